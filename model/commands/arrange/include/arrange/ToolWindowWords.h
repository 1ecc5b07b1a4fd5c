// Stand-in of the modeless tool windows of the modification commands, which are not built: a
// window's fields are typed as words NAME=VALUE. The window asks one answer when it opens (an
// empty answer keeps what it shows); while it is open, a value answer queued where the pick loop
// waits for a pick is the user's edit of the window, and the loop asks for the pick again.
//   1154 "修改板厚":  t (thickness, mm), restore=1 ("恢复本层默认值": the storey default)
//   1156 "楼板错层":  cc (drop, mm, downward positive)
//   1140 "修改荷载":  dead, live (kN/m²), both=1 ("恒载活载同时输入"), restore=1
//   1446 "选择模式" with the load definitions of the manager: mode=add|replace ("叠加" / "覆盖"),
//        step (m, "下一集中荷载偏移(m)"); def=ID, or shape=N p1=... p6= (found or added)
// A word that names no field, a value that is not a finite number, a whole-number field given a
// fraction or a value beyond the integer range, and a choice not offered are refused by name:
// the window takes nothing and the command ends.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <common/InputRanges.h>

enum class FieldKind {
  Whole,   // an integer field (mm, switches)
  Real,
  Choice,  // one of the choices by name; its value is the choice's position
};

struct WindowField {
  const wchar_t* name;
  FieldKind kind;
  std::vector<std::wstring> choices = {};
  // Where set, the value is read and checked against the model's one table of input ranges.
  std::optional<zavrange::Quantity> range = std::nullopt;
};

struct ToolWindowWords {
  int dialog;
  const wchar_t* title;
  std::vector<WindowField> fields;
};

using WindowValues = std::map<std::wstring, double>;

// Reads every word of the text; false with the refusal in `error` (nothing read is kept).
bool ReadWindowWords(const ToolWindowWords& window, const std::wstring& text, WindowValues& values,
                     std::wstring& error);
// Says the refusal on the command line and records it as an error entry; the answers still
// queued for the command go with it.
void RefuseWindowWords(const std::wstring& message);

// What a window does with the values of one accepted answer; false when it refuses them (it
// says why with RefuseWindowWords).
using WindowApply = std::function<bool(const WindowValues&)>;

// Opens the window (the one slot: an open one closes first) and asks its opening answer; each
// accepted answer, that one and the edits between picks, goes to `apply`. False when the answer
// is cancelled or refused: the window is closed again.
bool OpenToolWindow(const ToolWindowWords& window, WindowApply apply);
void CloseToolWindow();
// The dialog number of the open window; 0 when none is open.
int GetOpenToolWindow();
