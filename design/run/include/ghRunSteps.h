// The step table of a design run: every step that the whole-building sequence calls, by name.
// A step that is built is bound to its code; a step that is not built yet writes its step line,
// then "<step>: not available", counts itself and changes nothing. Tests bind recording doubles.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

class ghRunSteps {
 public:
  // A step gets the current natural storey (0 outside the storey walks).
  using Fn = std::function<void(int floor)>;

  // Binds a step; an empty function makes it "not available".
  void Bind(const std::wstring& name, Fn fn);
  // Replaces every step, bound or not, by one function (tests: a recording double); empty: the
  // bindings hold again.
  void OverrideAll(std::function<void(const std::wstring& name, int floor)> fn) { m_Override = std::move(fn); }
  // Calls a step. A bound step whose operation logged something "not available" counts itself.
  void Call(const std::wstring& name, int floor = 0);
  // Counts something that was not available outside the table (a member kind not designed, a
  // storey without detailing data), with a log line of its own already written.
  void NoteNotAvailable(const std::wstring& what);

  // What reported "not available" since the last ResetCounts, with how many times.
  const std::map<std::wstring, int>& NotAvailable() const { return m_NotAvailable; }
  void ResetCounts() { m_NotAvailable.clear(); }
  // Every call since the last ResetCalls (tests and the run's summary).
  const std::vector<std::wstring>& Calls() const { return m_Calls; }
  void ResetCalls() { m_Calls.clear(); }
  // Every step the table knows.
  std::vector<std::wstring> Names() const;
  // The design-log line a step writes when it starts ("          读取梁数据"); the name itself,
  // after 10 blanks, when the step has no line of its own.
  static std::wstring StepLine(const std::wstring& name);
  // The steps of the run that are not built yet (bound to "not available" at construction).
  static const std::vector<std::wstring>& LaterSteps();

  ghRunSteps();

 private:
  std::map<std::wstring, Fn> m_Steps;
  std::map<std::wstring, int> m_NotAvailable;
  std::vector<std::wstring> m_Calls;
  std::function<void(const std::wstring&, int)> m_Override;
};
