#include <unistd.h>

#include <cwctype>
#include <filesystem>

#include <afxwin.h>
#include <mfc/ui/window.h>

#include "state.h"
#include "testkit/transcript.h"
#include "testkit/utf8.h"

namespace zavplat::host {

FrameworkCommands g_framework;

namespace {
bool g_connected = false;
}

State& S() {
  static State state = [] {
    State s;
    s.combos[L"id_floors"] = std::make_unique<QCuiComboBoxEdit>(L"ID_Floors");
    return s;
  }();
  if (!g_connected) {
    g_connected = true;
    ConnectFramework();
  }
  return state;
}

Settings& Config() {
  static Settings settings;
  return settings;
}

std::wstring Lower(const std::wstring& s) {
  std::wstring out(s);
  for (auto& c : out) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return out;
}

bool SameText(const std::wstring& a, const std::wstring& b) { return Lower(a) == Lower(b); }

void Record(const std::wstring& category, const std::wstring& text) {
  Transcript::Instance().Record(category, text);
}

std::wstring W(const CString& s) { return s.str(); }

void ResetState() {
  State& s = S();
  s.viewRect = RECT{0, 0, 1600, 900};
  s.ribbonLabel.clear();
  s.hidden.clear();
  s.disabled.clear();
  s.combos.clear();
  s.combos[L"id_floors"] = std::make_unique<QCuiComboBoxEdit>(L"ID_Floors");
  s.lastBox = MessageBoxRecord{};
  s.runScript = false;
  s.scriptUserState = 0;
  s.scriptParams.clear();
  s.cleaners.clear();
  s.floatingWindows.clear();
  s.sections.clear();
  s.groupCommands.clear();
  s.stubs.clear();
  s.depth = 0;
  s.inBoundary = false;
  s.processOpen = false;
}

void ResetHost() {
  Config() = Settings{};
  ResetState();
}

void SetActiveViewRect(const RECT& rect) {
  S().viewRect = rect;
  ::MoveWindow(QGetActiveViewhWnd(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

}  // namespace zavplat::host

using namespace zavplat::host;

int QGetLanguageCode() { return Config().language; }
int QGetBuildingCodeType() { return Config().codeType; }
int QGetPlatformID() { return Config().platformId; }

int QGetZAVSInfo(CString& text, int item) {
  const Settings& c = Config();
  switch (item) {
    case 1: text = c.hostName; return 1;
    case 2: text = c.edition; return 1;
    case 3: text = c.version; return 1;
    default: text.Empty(); return 0;
  }
}

CString QGetAppDataPath() {
  std::wstring path = Config().appDataPath;
  if (path.empty()) {
    // A folder of the host's own, so that files written there never land in the working folder.
    State& s = S();
    if (s.appDataDefault.empty()) {
      std::error_code ec;
      auto dir = std::filesystem::temp_directory_path(ec) / ("zavs-appdata-" + std::to_string(::getpid()));
      std::filesystem::create_directories(dir, ec);
      s.appDataDefault = zavplat::WideFromUtf8(dir.string());
    }
    path = s.appDataDefault;
  }
  if (path.back() != L'/' && path.back() != L'\\') path += L'/';
  return CString(path);
}

int QGetCurrentProject(CString& path, CString& name) {
  const Settings& c = Config();
  path = c.projectPath;
  name = c.projectName;
  return c.projectPath.empty() ? 0 : 1;
}

// The host's windows are records of the window layer, so that dialogs can be owned by them and
// handles can be checked like any other.
HWND QGetMainhWnd() { return zavplat::ui::MainWindow(); }
HWND QGetActiveViewhWnd() {
  static HWND view = zavplat::ui::CreateWindowRec(L"ZavsView", L"", WS_CHILD | WS_VISIBLE, 0, S().viewRect,
                                                  zavplat::ui::MainWindow(), 0);
  return view;
}

int QGetActiveViewRect(LPRECT rect) {
  if (!rect) return 0;
  *rect = S().viewRect;
  return 1;
}

void QSetTitleString(const CString& title, int mode) {
  Record(L"ui", L"title " + W(title) + L" (mode " + std::to_wstring(mode) + L")");
}

void QRegOpenFile(const CString& file) { Record(L"ui", L"recent " + W(file)); }
