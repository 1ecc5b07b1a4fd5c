// The verbs that act on the host: the storey combo box, the ribbon, stand-in commands, script
// parameters and script runs, undo, save, reopen and the model dump.
#include <string>
#include <vector>

#include "host.h"
#include "host/host.h"
#include "testkit/command_runner.h"
#include "testkit/transcript.h"
#include "zavshost.h"

namespace zavs {
namespace {

namespace zh = zavplat::host;

void NeedCount(const ScriptLine& line, std::size_t min, std::size_t max) {
  const std::size_t n = line.tokens.size() - 1;
  if (n < min || n > max) Host::Usage(L"wrong number of arguments");
}

long long Integer(const std::wstring& text) {
  if (text.empty()) Host::Usage(L"not an integer: " + text);
  wchar_t* end = nullptr;
  const long long v = std::wcstoll(text.c_str(), &end, 10);
  if (!end || *end) Host::Usage(L"not an integer: " + text);
  return v;
}

void Report(Host& host, const std::wstring& name, const zavplat::CommandResult& r) {
  if (r.status == zavplat::CommandStatus::Unknown) host.Fail(L"unknown command: " + name);
  if (r.status == zavplat::CommandStatus::Failed)
    host.Fail(L"command " + name + L" failed" + (r.message.empty() ? L"" : L": " + r.message));
}

// combo NAME N | combo NAME data=D: the user picks an item (N from 1), then message 51.
void ComboVerb(Host& host, const ScriptLine& line) {
  NeedCount(line, 2, 2);
  const std::wstring element = line.tokens[1].text;
  const std::wstring which = line.tokens[2].text;
  if (!QCuiComboBoxEdit::LoadElement(CString(element))) {
    host.Fail(L"no combo box " + element);
    return;
  }
  bool ok = false;
  if (which.rfind(L"data=", 0) == 0) {
    ok = zh::SelectComboItemByData(element, static_cast<intptr_t>(Integer(which.substr(5))));
  } else {
    ok = zh::SelectComboItem(element, static_cast<int>(Integer(which)) - 1);
  }
  if (!ok) host.Fail(L"combo box " + element + L" has no item " + which);
}

void RibbonVerb(Host&, const ScriptLine& line) {
  NeedCount(line, 1, 1);
  QSetCurrentRibbonLabel(CString(line.tokens[1].text), 1);
}

// stub NAME [set-state N]
void StubVerb(Host&, const ScriptLine& line) {
  NeedCount(line, 1, 3);
  const std::wstring name = line.tokens[1].text;
  if (line.tokens.size() == 2) {
    zh::AddStub(name);
    return;
  }
  if (line.tokens.size() != 4 || line.tokens[2].text != L"set-state") Host::Usage(L"stub NAME [set-state N]");
  zh::SetStubState(name, static_cast<int>(Integer(line.tokens[3].text)));
}

// param -NAME VALUE: a parameter for the next runscript.
void ParamVerb(Host&, const ScriptLine& line) {
  NeedCount(line, 1, 2);
  std::wstring param = line.tokens[1].text;
  if (line.tokens.size() == 3) param += L" " + line.tokens[2].text;
  zh::PushScriptParam(param);
}

// runscript NAME: runs the command in script mode with the queued parameters.
void RunScriptVerb(Host& host, const ScriptLine& line) {
  NeedCount(line, 1, 1);
  const std::wstring name = line.tokens[1].text;
  SetRunScript(true);
  const auto r = zavplat::RunCommandByName(name, {});
  SetRunScript(false);
  if (zh::PendingScriptParams() > 0) {
    host.Say(std::to_wstring(zh::PendingScriptParams()) + L" script parameter(s) left unread");
    zh::ClearScriptParams();
  }
  Report(host, name, r);
}

void UndoVerb(Host& host, const ScriptLine& line) {
  NeedCount(line, 0, 0);
  if (!host.Broadcast(112, nullptr, nullptr, 0)) host.Fail(L"undo: no plug-in loaded");
}

void SaveVerb(Host& host, const ScriptLine& line) {
  NeedCount(line, 0, 0);
  if (!zh::HasCommand(L"zav_save")) {
    host.Fail(L"save: not available (the model library is not loaded)");
    return;
  }
  Report(host, L"zav_save", zh::RunCommand(L"zav_save"));
}

void ReopenVerb(Host& host, const ScriptLine& line) {
  NeedCount(line, 0, 0);
  const std::wstring path = zh::Config().projectPath;
  if (path.empty()) {
    host.Fail(L"reopen: no project (send msg 7 or 8 with a file of kind zav first)");
    return;
  }
  zh::PlugInFileDescriptor file{L"zav", 0};
  if (!host.Broadcast(7, const_cast<wchar_t*>(path.c_str()), &file, 0)) host.Fail(L"reopen: no plug-in loaded");
}

}  // namespace

void RegisterHostVerbs(VerbRegistry& verbs) {
  verbs.Add({L"combo", L"combo NAME N|data=D  (the user picks item N, from 1; message 51)", ComboVerb});
  verbs.Add({L"ribbon", L"ribbon LABEL  (messages 80, 81, 82)", RibbonVerb});
  verbs.Add({L"stub", L"stub NAME [set-state N]", StubVerb});
  verbs.Add({L"param", L"param -NAME [VALUE]  (for the next runscript)", ParamVerb});
  verbs.Add({L"runscript", L"runscript NAME", RunScriptVerb});
  verbs.Add({L"undo", L"undo  (message 112)", UndoVerb});
  verbs.Add({L"save", L"save  (the model library's zav_save)", SaveVerb});
  verbs.Add({L"reopen", L"reopen  (message 7 with the current project)", ReopenVerb});
  // dump model joins the core dump verb.
  const Verb* core = verbs.Find(L"dump");
  VerbHandler previous = core ? core->run : VerbHandler();
  const std::wstring usage = core ? core->usage : L"dump";
  verbs.Add({L"dump", usage + L" | dump model", [previous](Host& host, const ScriptLine& line) {
               if (line.tokens.size() == 2 && line.tokens[1].text == L"model") {
                 std::wstring text;
                 if (zh::DumpModel(text)) {
                   Host::Print(L"--- model");
                   Host::Print(text);
                 } else {
                   host.Say(L"dump model: not available");
                 }
                 return;
               }
               if (previous) previous(host, line);
             }});
}

}  // namespace zavs
