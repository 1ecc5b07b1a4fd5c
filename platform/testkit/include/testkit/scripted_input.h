// One queue answers every blocking call of the headless platform: point and object input,
// keys, typed values, message boxes, file dialogs and dialog actions. Tests and zavs fill it;
// the CAD framework, host and dialog stand-ins take from it.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zavplat {

enum class AnswerKind {
  Point,       // x, y, z
  Pick,        // by reference (ref) or geometrically (coords: point+aperture, window, polygon)
  Key,         // code: 1 left, 2 right, 9 Tab, 13 Enter, 27 Esc, 32 Space; ctrl
  Value,       // text typed at a prompt (numbers, keywords, strings)
  MessageBox,  // code: the button id (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7, ...)
  FileName,    // text: the chosen path; empty text = the dialog was cancelled
  Dialog,      // text: a dialog action for the dialog driver (its own small language)
  Action,      // no answer of its own: runs `during` while a call waits, then the wait goes on
};

const wchar_t* AnswerKindName(AnswerKind kind);

enum class PickShape { Reference, Point, Window, Crossing, Polygon };

struct Answer {
  AnswerKind kind = AnswerKind::Action;
  double x = 0, y = 0, z = 0;
  int code = 0;
  bool ctrl = false;
  std::wstring text;
  PickShape pickShape = PickShape::Reference;
  std::wstring ref;             // pick by reference: what the framework layer understands
  std::vector<double> coords;   // pick geometrically: x0 y0 [x1 y1 ...]; aperture in `code`
  std::function<void()> during; // runs while the call waits, before the answer is handed over
};

// One line naming the kind and payload, as zavs and failure messages show it.
std::wstring DescribeAnswer(const Answer& answer);

class ScriptedInput {
 public:
  static ScriptedInput& Instance();

  void Push(Answer answer);
  void Clear();
  std::size_t Pending() const;
  // The queued answers, next first (for dumps).
  const std::deque<Answer>& Queued() const;

  // Strict mode: an empty queue at a blocking call is a failure, not an Esc/Cancel.
  void SetStrict(bool strict);
  bool Strict() const;

  // Called by a blocking call with the kind it waits for and the prompt it shows.
  // Leading Action answers run first. Gives the next answer if its kind matches. An empty
  // queue gives nullopt (read as Esc/Cancel; a failure in strict mode). A kind that does not
  // match is a failure naming the pending prompt; the answer stays queued and nullopt returns.
  std::optional<Answer> Take(AnswerKind expected, const std::wstring& prompt);
  // Like Take, but accepts any of several kinds (a point-or-key prompt, say).
  std::optional<Answer> TakeAny(const std::vector<AnswerKind>& expected, const std::wstring& prompt);

  // Failures collected so far; the failure handler (if set) is called on each as it happens,
  // so a test can turn it into a test failure at once.
  const std::vector<std::wstring>& Failures() const;
  void ClearFailures();
  void SetFailureHandler(std::function<void(const std::wstring&)> handler);
  // A failure found by a layer acting on an answer (a dialog action on a hidden control, say).
  void ReportFailure(const std::wstring& message) { Fail(message); }

  // A value the person gave was refused (not a number, out of its range): the reason becomes an
  // `error` entry of the transcript, and the answers still queued, the rest of what the refused
  // command would have taken, are dropped with it (an `input` entry counts them), so that none
  // answers the next command. Until the next answer is queued or the next command starts, waits
  // answer "cancelled" without a strict-mode failure: the refused command winds down.
  void Refuse(const std::wstring& reason);
  // Refusals so far (the dialog driver stops a dialog's actions at one).
  std::size_t Refusals() const { return refusals_; }
  // The refused command has ended: waits take answers again.
  void EndRefusal() { refused_ = false; }

 private:
  ScriptedInput() = default;
  void Fail(const std::wstring& message);
  std::deque<Answer> queue_;
  bool strict_ = false;
  std::vector<std::wstring> failures_;
  std::function<void(const std::wstring&)> onFailure_;
  std::size_t refusals_ = 0;
  bool refused_ = false;
};

}  // namespace zavplat
