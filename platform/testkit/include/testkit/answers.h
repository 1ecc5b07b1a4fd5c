// Short builders for queued answers, shared by tests and zavs.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "testkit/scripted_input.h"

namespace zavplat::answers {

inline Answer Point(double x, double y, double z = 0) {
  Answer a;
  a.kind = AnswerKind::Point;
  a.x = x; a.y = y; a.z = z;
  return a;
}

inline Answer PickRef(std::wstring ref) {
  Answer a;
  a.kind = AnswerKind::Pick;
  a.pickShape = PickShape::Reference;
  a.ref = std::move(ref);
  return a;
}

// A pick at a point (the framework's pick aperture around it).
inline Answer PickAt(double x, double y, int aperture = 2) {
  Answer a;
  a.kind = AnswerKind::Pick;
  a.pickShape = PickShape::Point;
  a.coords = {x, y};
  a.code = aperture;
  return a;
}

inline Answer PickWindow(double x0, double y0, double x1, double y1) {
  Answer a;
  a.kind = AnswerKind::Pick;
  a.pickShape = PickShape::Window;
  a.coords = {x0, y0, x1, y1};
  return a;
}

inline Answer Key(int code, bool ctrl = false) {
  Answer a;
  a.kind = AnswerKind::Key;
  a.code = code;
  a.ctrl = ctrl;
  return a;
}

inline Answer Value(std::wstring text) {
  Answer a;
  a.kind = AnswerKind::Value;
  a.text = std::move(text);
  return a;
}

inline Answer MsgBox(int buttonId) {
  Answer a;
  a.kind = AnswerKind::MessageBox;
  a.code = buttonId;
  return a;
}

// An empty path is a cancelled file dialog.
inline Answer File(std::wstring path) {
  Answer a;
  a.kind = AnswerKind::FileName;
  a.text = std::move(path);
  return a;
}

inline Answer DialogAction(std::wstring action) {
  Answer a;
  a.kind = AnswerKind::Dialog;
  a.text = std::move(action);
  return a;
}

inline Answer Action(std::function<void()> during) {
  Answer a;
  a.kind = AnswerKind::Action;
  a.during = std::move(during);
  return a;
}

// Any answer with a callable that runs while the call waits, before the answer is handed over.
inline Answer With(Answer a, std::function<void()> during) {
  a.during = std::move(during);
  return a;
}

}  // namespace zavplat::answers
