// A small plug-in for the host's tests and the zavs script test: the model-library handshake,
// the grouped-plug-in handshake with one group command, and a command that asks for a point.
#include <string>

#include "drwCmdMng.h"
#include "testkit/scripted_input.h"
#include "testkit/transcript.h"
#include "zavshost.h"
#ifdef ZAV_HOST_HAS_CADFW
#include "cadfw.h"
#endif

namespace {

void Note(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"plugin", text); }

// Asks for one point, as a drawing command does.
void PointCommand() {
#ifdef ZAV_HOST_HAS_CADFW
  m4vPoint3d p;
  if (m4vInterfaceMgr::GetSCPoint(p, nullptr, L"Pick a point") == kInputCancel) {
    Note(L"point cancelled");
    return;
  }
  Note(L"point " + std::to_wstring(static_cast<int>(p.x)) + L" " + std::to_wstring(static_cast<int>(p.y)));
#else
  zavplat::Transcript::Instance().Record(L"prompt", L"Pick a point");
  auto a = zavplat::ScriptedInput::Instance().Take(zavplat::AnswerKind::Point, L"Pick a point");
  if (!a) {
    Note(L"point cancelled");
    return;
  }
  Note(L"point " + std::to_wstring(static_cast<int>(a->x)) + L" " + std::to_wstring(static_cast<int>(a->y)));
#endif
}

class TestPlugin : public PluginBase {
 public:
  CString GetPluginName() override { return L"hosttest"; }
  int GetPluginVersion() override { return 20110101; }
  int RegisterCommands() override {
    return CommandFunc::AddCommand(GetPluginName(), L"Point", PointCommand, 0x800000, L"", nullptr, -1, nullptr);
  }
  int UnregisterCommands() override { return CommandFunc::RemoveCmdGroup(GetPluginName()); }
  int OnRibbonSwitchOut(const wchar_t* label) override {
    Note(L"switch out " + std::wstring(label ? label : L""));
    return 0;
  }
  int OnRibbonSwitchIn(const wchar_t* previous, const wchar_t* label) override {
    (void)previous;
    Note(L"switch in " + std::wstring(label ? label : L""));
    return 0;
  }
};

TestPlugin g_plugin;

}  // namespace

extern "C" {

int m4vDllMain(int arg) { return arg; }
int GetDllVersion() { return 201206214; }

intptr_t PlugInMessageProc(int message, void* first, void* second, intptr_t third) {
  (void)third;
  auto text = [](void* p) { return p ? std::wstring(static_cast<const wchar_t*>(p)) : std::wstring(L"-"); };
  if (message == 80 || message == 81 || message == 82 || message == 51) {
    Note(L"message " + std::to_wstring(message) + L" " + text(first) + L" " + text(second));
    // The test keeps the ribbon on "IDModule_Keep" when asked to leave it.
    if (message == 80 && text(first) == L"IDModule_Keep") return 1;
    return 0;
  }
  if (message == 10514 && second) {
    std::wstring label = L"label " + std::to_wstring(reinterpret_cast<intptr_t>(first));
    label.copy(static_cast<wchar_t*>(second), label.size());
    static_cast<wchar_t*>(second)[label.size()] = 0;
    return 1;
  }
  Note(L"message " + std::to_wstring(message));
#ifdef ZAV_HOST_HAS_CADFW
  // A run-time command of the framework, as the model library adds its own.
  if (message == 2) vDrawCmdAdministrator::AddCommand(L"HostFw_Point", PointCommand, nullptr, nullptr, nullptr, 0);
#endif
  return 0;
}

int zavPluginRegistry(int* version, int* flag, wchar_t** name) {
  if (!version || !flag || !name) return kPluginRegistryBadPointer;
  *version = g_plugin.GetPluginVersion();
  *flag = 0;
  static wchar_t pluginName[] = L"hosttest";
  *name = pluginName;
  return 0;
}

intptr_t zavEntryPoint(unsigned long code, void* data) { return g_plugin.EntryPoint(code, data); }

}  // extern "C"
