#include "testkit/scripted_input.h"

#include <cwchar>
#include <utility>

#include "testkit/transcript.h"

namespace zavplat {

const wchar_t* AnswerKindName(AnswerKind kind) {
  switch (kind) {
    case AnswerKind::Point: return L"point";
    case AnswerKind::Pick: return L"pick";
    case AnswerKind::Key: return L"key";
    case AnswerKind::Value: return L"value";
    case AnswerKind::MessageBox: return L"msgbox";
    case AnswerKind::FileName: return L"file";
    case AnswerKind::Dialog: return L"dialog";
    case AnswerKind::Action: return L"action";
  }
  return L"?";
}

namespace {
std::wstring Num(double v) {
  // Shortest text that reads back the same value; whole numbers without a decimal point.
  wchar_t buf[64];
  for (int precision = 6; precision <= 17; ++precision) {
    std::swprintf(buf, 64, L"%.*g", precision, v);
    if (std::wcstod(buf, nullptr) == v) break;
  }
  return buf;
}

const wchar_t* ShapeName(PickShape shape) {
  switch (shape) {
    case PickShape::Reference: return L"ref";
    case PickShape::Point: return L"point";
    case PickShape::Window: return L"window";
    case PickShape::Crossing: return L"crossing";
    case PickShape::Polygon: return L"polygon";
  }
  return L"?";
}
}  // namespace

std::wstring DescribeAnswer(const Answer& a) {
  std::wstring out = AnswerKindName(a.kind);
  switch (a.kind) {
    case AnswerKind::Point:
      out += L" " + Num(a.x) + L" " + Num(a.y) + L" " + Num(a.z);
      break;
    case AnswerKind::Pick:
      out += L" ";
      out += ShapeName(a.pickShape);
      if (a.pickShape == PickShape::Reference) {
        out += L" \"" + a.ref + L"\"";
      } else {
        for (double c : a.coords) out += L" " + Num(c);
        if (a.code) out += L" aperture " + std::to_wstring(a.code);
      }
      break;
    case AnswerKind::Key:
    case AnswerKind::MessageBox:
      out += L" " + std::to_wstring(a.code);
      if (a.ctrl) out += L" ctrl";
      break;
    case AnswerKind::FileName:
      out += a.text.empty() ? std::wstring(L" cancel") : L" \"" + a.text + L"\"";
      break;
    case AnswerKind::Value:
    case AnswerKind::Dialog:
      out += L" \"" + a.text + L"\"";
      break;
    case AnswerKind::Action:
      break;
  }
  if (a.during && a.kind != AnswerKind::Action) out += L" (with action)";
  return out;
}

ScriptedInput& ScriptedInput::Instance() {
  static ScriptedInput instance;
  return instance;
}

void ScriptedInput::Push(Answer answer) {
  refused_ = false;
  queue_.push_back(std::move(answer));
}

void ScriptedInput::Clear() {
  queue_.clear();
  refused_ = false;
}

void ScriptedInput::Refuse(const std::wstring& reason) {
  ++refusals_;
  refused_ = true;
  Transcript::Instance().Record(L"error", reason);
  if (queue_.empty()) return;
  const std::size_t dropped = queue_.size();
  queue_.clear();
  Transcript::Instance().Record(L"input", std::to_wstring(dropped) + L" unused answer(s) dropped with the refusal");
}

std::size_t ScriptedInput::Pending() const { return queue_.size(); }

const std::deque<Answer>& ScriptedInput::Queued() const { return queue_; }

void ScriptedInput::SetStrict(bool strict) { strict_ = strict; }

bool ScriptedInput::Strict() const { return strict_; }

std::optional<Answer> ScriptedInput::Take(AnswerKind expected, const std::wstring& prompt) {
  return TakeAny({expected}, prompt);
}

std::optional<Answer> ScriptedInput::TakeAny(const std::vector<AnswerKind>& expected,
                                             const std::wstring& prompt) {
  if (refused_) return std::nullopt;
  // Every answer leaves the queue before its callable runs: a callable may take answers of
  // its own (nested input inside a dialog), and must see the queue without the current one.
  while (!queue_.empty() && queue_.front().kind == AnswerKind::Action) {
    Answer action = std::move(queue_.front());
    queue_.pop_front();
    if (action.during) action.during();
  }
  if (queue_.empty()) {
    if (strict_) Fail(L"no answer for: " + prompt);
    return std::nullopt;
  }
  const AnswerKind queued = queue_.front().kind;
  bool matches = false;
  for (AnswerKind k : expected)
    if (k == queued) matches = true;
  if (!matches) {
    std::wstring names;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (i) names += L" or ";
      names += AnswerKindName(expected[i]);
    }
    if (names.empty()) names = L"nothing";
    Fail(L"expected a " + names + L" answer but a " + AnswerKindName(queued) +
         L" answer is queued, for: " + prompt);
    return std::nullopt;
  }
  Answer answer = std::move(queue_.front());
  queue_.pop_front();
  if (answer.during) {
    // Handed over without its callable, which has run: nobody can run it twice.
    auto during = std::move(answer.during);
    answer.during = nullptr;
    during();
  }
  return answer;
}

const std::vector<std::wstring>& ScriptedInput::Failures() const { return failures_; }

void ScriptedInput::ClearFailures() { failures_.clear(); }

void ScriptedInput::SetFailureHandler(std::function<void(const std::wstring&)> handler) {
  onFailure_ = std::move(handler);
}

void ScriptedInput::Fail(const std::wstring& message) {
  failures_.push_back(message);
  if (onFailure_) onFailure_(message);
}

}  // namespace zavplat
