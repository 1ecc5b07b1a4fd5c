// The smaller load commands: the load drawing's size with the zoom, the outside load-explosion
// program, and the custom load-case choice (not built).
#include <algorithm>
#include <string>

#include <cadfw.h>
#include <win32/modules.h>
#include <win32/process.h>
#include <zavshost.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "commands/CmdServices.h"
#include "commands/ZAVCmd.h"
#include "core/ModelInput.h"
#include "display/DisplayConfig.h"
#include "load/ZAVLoad.h"
#include "load_commands/LoadScale.h"
#include "registration/CommandRegistration.h"

std::vector<CZAVBzcInfo*> StoreysOfShownRange(int first, int last) {
  std::vector<CZAVBzcInfo*> out;
  if (!g_pModelProject) return out;
  if (first <= 0) {
    if (CZAVBzcInfo* current = CModelProject::GetCurrentBzc()) out.push_back(current);
    return out;
  }
  last = std::max(last, first);
  int number = 0;
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-5))
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid);
      if (!z || !IsLiveBlock(z) || ++number < first || number > last) continue;
      CZAVBzcInfo* b = g_pModelProject->GetByIndex<CZAVBzcInfo>(z->GetFloorIndex());
      if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    }
  if (CZAVBzcInfo* space = g_pModelProject->GetSpaceBzc()) out.push_back(space);
  return out;
}

void RedrawLoadsAtTextScale() {
  if (!g_pModelProject || !IsAnyLoadLayerVisible()) return;
  const double s = m4vInterfaceMgr::getTextScale();
  g_LoadArrowSpacing = 600 * s;
  g_LoadArrowLength = 400 * s;
  int first = 0, last = 0;
  CModelProject::GetDisplayedZrcRange(first, last);
  EntityEditScope edit;
  for (CZAVBzcInfo* floor : StoreysOfShownRange(first, last))
    if (m4vDbGroup* g = floor->GetGroup(71))
      for (const m4vUniqueID& uid : g->zIds())
        if (CZAVEntity* load = g_pModelProject->GetById<CZAVEntity>(uid); load && IsLiveBlock(load)) load->Update(0);
}

namespace {

// Zooms with the host's command, then draws the loads at the new text scale.
class LoadScaleCmd : public CZAVCmd {
 public:
  explicit LoadScaleCmd(const wchar_t* zoom) : zoom_(zoom) {}
  void Do() override {
    QRunCommandEx(zoom_, L"", 1);
    RedrawLoadsAtTextScale();
  }

 private:
  const wchar_t* zoom_;
};

class CZAVCmdModifyLoadScaleB : public LoadScaleCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdModifyLoadScaleB)
  CZAVCmdModifyLoadScaleB() : LoadScaleCmd(L"_Zot") {}
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdModifyLoadScaleB)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdModifyLoadScaleB, L"zav_ModifyLoadScaleB", 1)

class CZAVCmdModifyLoadScaleS : public LoadScaleCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdModifyLoadScaleS)
  CZAVCmdModifyLoadScaleS() : LoadScaleCmd(L"_Zit") {}
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdModifyLoadScaleS)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdModifyLoadScaleS, L"zav_ModifyLoadScaleS", 1)

// "UseQxWe.exe" in the host program's folder, started without waiting (the launcher records it).
class CZAVCmdExploadLoad : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdExploadLoad)
  int IsCommandValid() override { return 1; }
  void Do() override {
    wchar_t exe[1024] = {};
    GetModuleFileNameW(nullptr, exe, 1024);
    std::wstring folder = exe;
    const auto sep = folder.find_last_of(L"\\/");
    folder = sep == std::wstring::npos ? std::wstring() : folder.substr(0, sep + 1);
    ShellExecuteW(nullptr, L"", (folder + L"UseQxWe.exe").c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdExploadLoad)
ZAV_REGISTER_COMMAND(CZAVCmdExploadLoad, L"zav_explodeload")

class CZAVCmdLoadGkDefine : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdLoadGkDefine)
  int IsCommandValid() override { return 1; }
  void Do() override { zavcmd::LogNotAvailable(L"custom load-case list"); }
};
ZAV_COMMAND_DEFINE(CZAVCmdLoadGkDefine)
ZAV_REGISTER_COMMAND(CZAVCmdLoadGkDefine, L"zav_loadgksetup")

}  // namespace
