// The built-in script verbs.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <cwchar>
#include <string>
#include <vector>

#include "host.h"
#include "testkit/answers.h"
#include "testkit/command_runner.h"
#include "testkit/scripted_input.h"
#include "testkit/transcript.h"
#include "testkit/utf8.h"

namespace zavs {
namespace {

namespace A = zavplat::answers;
using zavplat::ScriptedInput;
using zavplat::Transcript;

const std::vector<Token>& Args(const ScriptLine& line) { return line.tokens; }

void NeedCount(const ScriptLine& line, std::size_t min, std::size_t max) {
  const std::size_t n = line.tokens.size() - 1;
  if (n < min || n > max) Host::Usage(L"wrong number of arguments");
}

double Number(const Token& t) {
  if (!t.quoted && !t.text.empty()) {
    wchar_t* end = nullptr;
    double v = std::wcstod(t.text.c_str(), &end);
    if (end && *end == 0) return v;
  }
  Host::Usage(L"not a number: " + t.text);
}

bool IsInteger(const Token& t, long long& value) {
  if (t.quoted || t.text.empty()) return false;
  wchar_t* end = nullptr;
  value = std::wcstoll(t.text.c_str(), &end, 0);
  return end && *end == 0;
}

int Integer(const Token& t) {
  long long v = 0;
  if (!IsInteger(t, v) || v < INT32_MIN || v > INT32_MAX) Host::Usage(L"not an integer: " + t.text);
  return static_cast<int>(v);
}

// Key names accepted besides the numbers: the keys the blocking calls tell apart.
int KeyCode(const Token& t) {
  struct Named { const wchar_t* name; int code; };
  static const Named names[] = {{L"left", 1}, {L"right", 2}, {L"tab", 9},
                                {L"enter", 13}, {L"esc", 27}, {L"space", 32}};
  if (!t.quoted)
    for (const auto& n : names)
      if (t.text == n.name) return n.code;
  return Integer(t);
}

int ButtonId(const Token& t) {
  struct Named { const wchar_t* name; int id; };
  static const Named names[] = {{L"ok", 1}, {L"cancel", 2}, {L"abort", 3}, {L"retry", 4},
                                {L"ignore", 5}, {L"yes", 6}, {L"no", 7}};
  if (!t.quoted)
    for (const auto& n : names)
      if (t.text == n.name) return n.id;
  return Integer(t);
}

std::vector<double> Coords(const std::vector<Token>& a, std::size_t from) {
  std::vector<double> out;
  for (std::size_t i = from; i < a.size(); ++i) out.push_back(Number(a[i]));
  return out;
}

zavplat::Answer PickAnswer(const ScriptLine& line) {
  const auto& a = Args(line);
  if (a.size() < 3) Host::Usage(L"pick needs a reference or a shape");
  const Token& what = a[2];
  const std::size_t n = a.size() - 3;  // numbers after the shape word
  zavplat::Answer ans;
  ans.kind = zavplat::AnswerKind::Pick;
  if (!what.quoted && (what.text == L"window" || what.text == L"crossing")) {
    if (n != 4) Host::Usage(what.text + L" needs x0 y0 x1 y1");
    ans.pickShape = what.text == L"window" ? zavplat::PickShape::Window : zavplat::PickShape::Crossing;
    ans.coords = Coords(a, 3);
  } else if (!what.quoted && what.text == L"polygon") {
    if (n < 6 || n % 2 != 0) Host::Usage(L"polygon needs at least three x y pairs");
    ans.pickShape = zavplat::PickShape::Polygon;
    ans.coords = Coords(a, 3);
  } else if (!what.quoted && what.text == L"at") {
    if (n != 2 && n != 3) Host::Usage(L"pick at needs x y [aperture]");
    ans.pickShape = zavplat::PickShape::Point;
    ans.coords = {Number(a[3]), Number(a[4])};
    if (n == 3) ans.code = Integer(a[5]);
  } else {
    // By reference: the rest of the line, as the framework layer understands it.
    ans.pickShape = zavplat::PickShape::Reference;
    for (std::size_t i = 2; i < a.size(); ++i) {
      if (i > 2) ans.ref += L' ';
      ans.ref += a[i].text;
    }
  }
  return ans;
}

void AnswerVerb(Host&, const ScriptLine& line) {
  const auto& a = Args(line);
  if (a.size() < 2) Host::Usage(L"answer needs a kind");
  const std::wstring kind = a[1].text;
  zavplat::Answer ans;
  if (kind == L"point") {
    NeedCount(line, 3, 4);
    ans = A::Point(Number(a[2]), Number(a[3]), a.size() > 4 ? Number(a[4]) : 0);
  } else if (kind == L"pick") {
    ans = PickAnswer(line);
  } else if (kind == L"key") {
    NeedCount(line, 2, 3);
    if (a.size() == 4 && (a[3].quoted || a[3].text != L"ctrl")) Host::Usage(L"expected ctrl");
    ans = A::Key(KeyCode(a[2]), a.size() == 4);
  } else if (kind == L"value") {
    NeedCount(line, 2, 2);
    ans = A::Value(a[2].text);
  } else if (kind == L"msgbox") {
    NeedCount(line, 2, 2);
    ans = A::MsgBox(ButtonId(a[2]));
  } else if (kind == L"file") {
    NeedCount(line, 2, 2);
    if (!a[2].quoted && a[2].text == L"cancel") ans = A::File(L"");
    else if (a[2].text.empty()) Host::Usage(L"an empty file name: write cancel");
    else ans = A::File(a[2].text);
  } else if (kind == L"dialog") {
    NeedCount(line, 2, 2);
    ans = A::DialogAction(a[2].text);
  } else {
    Host::Usage(L"unknown answer kind: " + kind);
  }
  ScriptedInput::Instance().Push(std::move(ans));
}

void RunVerb(Host& host, const ScriptLine& line) {
  const auto& a = Args(line);
  if (a.size() < 2) Host::Usage(L"run needs a command name");
  std::vector<std::wstring> args;
  for (std::size_t i = 2; i < a.size(); ++i) args.push_back(a[i].text);
  const auto r = zavplat::RunCommandByName(a[1].text, args);
  switch (r.status) {
    case zavplat::CommandStatus::Done:
      host.Say(L"ran " + a[1].text);
      break;
    case zavplat::CommandStatus::Unknown:
      host.Fail(L"unknown command: " + a[1].text);
      break;
    case zavplat::CommandStatus::Failed:
      host.Fail(L"command " + a[1].text + L" failed" + (r.message.empty() ? L"" : L": " + r.message));
      break;
  }
}

// The file record messages 7 and 8 take: the kind of file (no dot) and a mode.
struct FileDescriptor {
  const wchar_t* kind;
  std::int64_t mode;
};

void MsgVerb(Host& host, const ScriptLine& line) {
  const auto& a = Args(line);
  if (a.size() < 2) Host::Usage(L"msg needs a message number");
  const int message = Integer(a[1]);
  // Argument storage lives until every plug-in has answered.
  std::vector<std::wstring> texts;
  texts.reserve(a.size());
  FileDescriptor file{nullptr, 0};
  std::wstring fileKind;
  bool haveFile = false;
  std::vector<std::intptr_t> slots;
  for (std::size_t i = 2; i < a.size(); ++i) {
    const Token& t = a[i];
    long long number = 0;
    if (!t.quoted && (t.text.rfind(L"kind=", 0) == 0 || t.text.rfind(L"mode=", 0) == 0)) {
      if (t.text[0] == L'k') {
        fileKind = t.text.substr(5);
      } else {
        Token m{t.text.substr(5), false};
        if (!IsInteger(m, number)) Host::Usage(L"mode= needs an integer");
        file.mode = number;
      }
      if (!haveFile) slots.push_back(reinterpret_cast<std::intptr_t>(&file));
      haveFile = true;
    } else if (!t.quoted && t.text == L"null") {
      slots.push_back(0);
    } else if (IsInteger(t, number)) {
      slots.push_back(static_cast<std::intptr_t>(number));
    } else {
      texts.push_back(t.text);
      slots.push_back(reinterpret_cast<std::intptr_t>(texts.back().c_str()));
    }
  }
  if (haveFile) file.kind = fileKind.c_str();
  if (slots.size() > 3) Host::Usage(L"a message takes at most three arguments");
  slots.resize(3, 0);
  if (!host.Broadcast(message, reinterpret_cast<void*>(slots[0]), reinterpret_cast<void*>(slots[1]),
                      slots[2]))
    host.Fail(host.plugins().empty() ? L"no plug-in loaded"
                                     : L"no loaded library offers PlugInMessageProc");
}

// expect file PATH TEXT: the next line of the file (after the one the previous expectation of the
// same file matched) that contains TEXT; the file is UTF-8, with or without a byte-order mark.
void ExpectFile(Host& host, const std::wstring& path, const std::wstring& text) {
  std::ifstream in(std::filesystem::path(zavplat::Utf8FromWide(path)), std::ios::binary);
  if (!in) {
    host.Unmet(L"no file " + path);
    return;
  }
  std::size_t& from = host.fileLineFrom[path];
  std::string raw;
  std::size_t number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (number <= from) continue;
    if (zavplat::WideFromUtf8(raw).find(text) != std::wstring::npos) {
      from = number;
      return;
    }
  }
  host.Unmet(L"no line containing \"" + text + L"\" in " + path + L" after line " + std::to_wstring(from));
}

void ExpectVerb(Host& host, const ScriptLine& line) {
  const auto& a = Args(line);
  if (a.size() < 2) Host::Usage(L"expect needs what to look for");
  const std::wstring what = a[1].text;
  if (what == L"file") {
    NeedCount(line, 3, 3);
    ExpectFile(host, a[2].text, a[3].text);
    return;
  }
  if (what == L"exists") {
    NeedCount(line, 2, 2);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(zavplat::Utf8FromWide(a[2].text)), ec))
      host.Unmet(L"no file " + a[2].text);
    return;
  }
  std::wstring category, text, shown;
  bool part = false;
  if (what == L"prompt" || what == L"msgbox") {
    NeedCount(line, 2, 2);
    category = what;
    text = a[2].text;
  } else if (what == L"transcript") {
    NeedCount(line, 3, 3);
    category = a[2].text;
    text = a[3].text;
  } else if (what == L"output") {
    NeedCount(line, 2, 2);
    text = a[2].text;
    part = true;
  } else {
    Host::Usage(L"unknown expectation: " + what);
  }
  const auto& entries = Transcript::Instance().Entries();
  for (std::size_t i = host.expectFrom; i < entries.size(); ++i) {
    const auto& e = entries[i];
    bool met = part ? (e.category + L": " + e.text).find(text) != std::wstring::npos
                    : (e.category == category && e.text == text);
    if (met) {
      host.expectFrom = i + 1;
      if (e.category == L"error") host.consumedErrors.insert(i);
      return;
    }
  }
  std::wstring message = part ? L"no output containing \"" + text + L"\""
                              : L"no " + category + L" \"" + text + L"\"";
  message += L" since the last met expectation; looked at:";
  if (host.expectFrom >= entries.size()) message += L" nothing";
  for (std::size_t i = host.expectFrom; i < entries.size(); ++i)
    message += L"\n    " + entries[i].category + L": " + entries[i].text;
  host.Unmet(message);
}

void StrictVerb(Host&, const ScriptLine& line) {
  NeedCount(line, 1, 1);
  const Token& t = line.tokens[1];
  if (t.text != L"on" && t.text != L"off") Host::Usage(L"strict on or strict off");
  ScriptedInput::Instance().SetStrict(t.text == L"on");
}

void EchoVerb(Host&, const ScriptLine& line) {
  NeedCount(line, 1, 1);
  Transcript::Instance().Record(L"echo", line.tokens[1].text);
}

void DumpVerb(Host&, const ScriptLine& line) {
  NeedCount(line, 1, 1);
  const std::wstring what = line.tokens[1].text;
  if (what == L"transcript") {
    const auto& t = Transcript::Instance();
    Host::Print(L"--- transcript (" + std::to_wstring(t.Entries().size()) + L" entries)");
    if (!t.Entries().empty()) Host::Print(t.Dump());
  } else if (what == L"queue") {
    const auto& q = ScriptedInput::Instance().Queued();
    Host::Print(L"--- queue (" + std::to_wstring(q.size()) + L" answers)");
    for (const auto& ans : q) Host::Print(zavplat::DescribeAnswer(ans));
  } else {
    Host::Usage(L"nothing to dump called " + what);
  }
}

}  // namespace

void RegisterCoreVerbs(VerbRegistry& verbs) {
  verbs.Add({L"answer",
             L"answer point X Y [Z] | pick REF... | pick window|crossing X0 Y0 X1 Y1 | "
             L"pick polygon X Y X Y X Y... | pick at X Y [APERTURE] | key N|NAME [ctrl] | "
             L"value TEXT | msgbox ok|cancel|yes|no|ID | file PATH|cancel | dialog ACTION",
             AnswerVerb});
  verbs.Add({L"run", L"run NAME [ARGS...]", RunVerb});
  verbs.Add({L"msg", L"msg N [ARG [ARG [ARG]]]  (ARG: \"text\", integer, null, kind=K [mode=M])",
             MsgVerb});
  verbs.Add({L"expect",
             L"expect prompt TEXT | msgbox TEXT | transcript CATEGORY TEXT | output TEXT | "
             L"file PATH TEXT | exists PATH",
             ExpectVerb});
  verbs.Add({L"strict", L"strict on|off", StrictVerb});
  verbs.Add({L"echo", L"echo TEXT", EchoVerb});
  verbs.Add({L"dump", L"dump transcript|queue", DumpVerb});
}

}  // namespace zavs
