// Civil-defence loads: "zav_rf_setup" stores the current standard storey's level and its default
// roof-slab and exterior-wall equivalent loads (the modal settings dialog 1158 "人防设置" stood in
// by one answer of words: level=0|40|45|50|51|60|61|65, roof=, wall=; a level alone takes its
// tabulated roof load); "zav_rf_modify" writes a room's own equivalent load "roomrf" into picked
// slabs and cantilever slabs (window 1160 "修改人防等效荷载": rf=, restore=1 for the storey's
// "dbrfdxhz"). Analysis parameter 623 tells the analysis that such loads exist; it is saved once
// per pass.
#include <cwchar>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <afxwin.h>
#include <base/EntityProperties.h>
#include <cadfw.h>
#include <core/ModelInput.h>
#include <display/MemberLabels.h>
#include <registration/CommandRegistration.h>
#include <slab/ZAVSlab.h>
#include <zav_spara/zavspara.h>

#include "arrange/ToolWindowWords.h"
#include "edit/SlabPickCommand.h"

namespace {

constexpr int kCivilDefenceParameter = 623;
const std::vector<std::wstring> kLevels = {L"0", L"40", L"45", L"50", L"51", L"60", L"61", L"65"};
constexpr double kRoofDefaults[] = {0, 360, 240, 100, 80, 55, 36, 35};

const ToolWindowWords kSetupDialog{1158,
                                   L"人防设置",
                                   {{L"level", FieldKind::Choice, kLevels},
                                    {L"roof", FieldKind::Real},
                                    {L"wall", FieldKind::Real}}};
const ToolWindowWords kModifyWindow{1160, L"修改人防等效荷载", {{L"rf", FieldKind::Real}, {L"restore", FieldKind::Whole}}};

double g_rfToApply = 0;
int g_rfRestore = 0;

bool RealOf(const CZAVEntity* e, const wchar_t* name, double& value) {
  int type = 0, i = 0, inherit = 0;
  std::vector<double> v;
  FindProperty(e, name, type, i, value, inherit, v);
  return type == 4 || type == 5;
}

int IntOf(const CZAVEntity* e, const wchar_t* name) {
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  std::vector<double> v;
  FindProperty(e, name, type, i, r, inherit, v);
  return type == 3 ? i : 0;
}

void SaveCivilDefenceSwitch(int on) {
  zavSetSPara(kCivilDefenceParameter, on);
  zavSParaSave();
}

class CZAVCmdRFSetup : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdRFSetup)
 public:
  void Do() override {
    if (!IsCommandValid()) return;
    CZAVBzcInfo* storey = CModelProject::GetCurrentBzc();
    CString text;
    if (!storey || m4vInterfaceMgr::GetSCString(text, CString(kSetupDialog.title) + L" (NAME=VALUE ...):") != 1) return;
    WindowValues v;
    std::wstring error;
    if (!ReadWindowWords(kSetupDialog, text.GetString(), v, error)) return RefuseWindowWords(error);
    const int choice = v.count(L"level") ? static_cast<int>(v.at(L"level")) : 0;
    const int level = std::stoi(kLevels[choice]);
    EntityEditScope edit;
    if (level > 0) {
      EntityWriteScope w(storey);
      SetIntProperty(storey, L"rfsjdj", level, 1);
      SetDoubleProperty(storey, L"dbrfdxhz", v.count(L"roof") ? v.at(L"roof") : kRoofDefaults[choice], 1);
      SetDoubleProperty(storey, L"wqrfdxhz", v.count(L"wall") ? v.at(L"wall") : 0.0, 1);
      SaveCivilDefenceSwitch(1);
      return;
    }
    if (AfxMessageBox(L"人防等级设为0后将清除本层已修改楼板的人防值，是否继续?", MB_YESNO) != IDYES) return;
    {
      EntityWriteScope w(storey);
      for (const wchar_t* name : {L"rfsjdj", L"dbrfdxhz", L"wqrfdxhz"}) RemoveProperty(storey, name);
    }
    for (int kind : {65, 62})
      if (m4vDbGroup* g = storey->GetGroup(kind))
        for (const m4vUniqueID& uid : g->zIds())
          if (auto* e = g_pModelProject->GetById<CZAVEntity>(uid); IsLiveBlock(e)) {
            EntityWriteScope w(e);
            RemoveProperty(e, L"roomrf");
          }
    bool anyLevel = false;
    if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4))
      for (const m4vUniqueID& uid : g->zIds())
        if (auto* s = g_pModelProject->GetById<CZAVBzcInfo>(uid); IsLiveBlock(s) && IntOf(s, L"rfsjdj") > 0) anyLevel = true;
    if (!anyLevel) SaveCivilDefenceSwitch(0);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdRFSetup)
ZAV_REGISTER_COMMAND(CZAVCmdRFSetup, L"zav_rf_setup")

class CZAVCmdModifySlabRF : public SlabPickCommand {
  ZAV_COMMAND_DECLARE(CZAVCmdModifySlabRF)
 public:
  CZAVCmdModifySlabRF() : SlabPickCommand({65, 62}, false) {}
  void OnBegin() override {
    g_rfRestore = 0;
    BeginWithWindow(kModifyWindow, [](const WindowValues& v) {
      if (auto it = v.find(L"rf"); it != v.end()) g_rfToApply = it->second;
      if (auto it = v.find(L"restore"); it != v.end()) g_rfRestore = it->second != 0;
      return true;
    });
    ShowMemberLabels(65, 17);
  }
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override {
    wrote_ = false;
    SlabPickCommand::ProcessSelection(entities, std::move(shown), points);
    if (wrote_) SaveCivilDefenceSwitch(1);  // once per pass
    return 1;
  }

 protected:
  void Write(CZAVEntity* e) override {
    const int kind = e->GetKind();
    if (kind != 65 && kind != 62) return;
    double value = g_rfToApply;
    const CZAVBzcInfo* storey = e->GetStdFloorInfo();
    if (g_rfRestore && !(storey && RealOf(storey, L"dbrfdxhz", value))) return;  // nothing to restore to
    {
      EntityWriteScope w(e);
      SetDoubleProperty(e, L"roomrf", value, 1);
    }
    wchar_t buf[48];
    std::swprintf(buf, 48, L"%.2f", value);
    Relabel(e, TrimTrailingZeros(buf), 0);
    wrote_ = true;
  }

 private:
  bool wrote_ = false;
};
ZAV_COMMAND_DEFINE(CZAVCmdModifySlabRF)
ZAV_REGISTER_COMMAND(CZAVCmdModifySlabRF, L"zav_rf_modify")

}  // namespace
