// "zav_layers" (the whole building), "zav_switch_linestate" (the members' drawing variant),
// "zav_showcustomprop", "zav_showlayer_exp". None changes the model.
#include "display_commands/DisplaySwitches.h"

#include <vector>

#include <afxwin.h>
#include <cadfw.h>
#include <vDrawInterfaceMgr.h>

#include "ModelInputExports.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "commands/CmdServices.h"
#include "commands/ZAVCmd.h"
#include "core/ModelInput.h"
#include "plugin/ProjectServices.h"
#include "registration/CommandRegistration.h"

namespace {

std::vector<int> CustomMaterialIds() {
  std::vector<int> ids;
  if (m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(86) : nullptr)
    for (const m4vUniqueID& uid : g->zIds())
      if (CZAVEntity* def = g_pModelProject->GetById<CZAVEntity>(uid); def && IsLiveBlock(def)) ids.push_back(def->GetID());
  return ids;
}

void SetVariant(int subKind, int state, const std::vector<int>& materials) {
  struct Kind {
    int kind;
    std::vector<int> values;
  };
  if (zavsvc::GetCurrentModule() != 4) {
    const Kind kinds[] = {{12, {6, 5, 10, 16}}, {14, {6, 5, 10, 16}}, {15, {6, 5, 10, 16}},
                          {1, {6, 1, 2, 3, 16}}, {21, {0}},           {169, {37, 38}}};
    for (const Kind& k : kinds)
      for (int v : k.values) SetKindLayerOpen(k.kind, v, subKind, state);
    for (int id : materials)
      for (int kind : {12, 14, 15, 1, 169}) SetKindLayerOpen(kind, id, subKind, state);
  }
  const Kind always[] = {{11, {1, 6, 5, 10, 16}}, {13, {6, 5, 10, 16}}, {65, {6}}};
  for (const Kind& k : always)
    for (int v : k.values) SetKindLayerOpen(k.kind, v, subKind, state);
  for (int id : materials)
    for (int kind : {11, 13, 65}) SetKindLayerOpen(kind, id, subKind, state);
}

}  // namespace

void SwitchLineState(int state) {
  state = state ? 1 : 0;
  const bool wasOpen = IsEntityEditOpen();
  if (!wasOpen) BeginEntityEdit();
  const std::vector<int> materials = CustomMaterialIds();
  SetVariant(2, state, materials);
  SetVariant(1, 1 - state, materials);
  if (wasOpen) m4vInterfaceMgr::Regen();
  else EndEntityEdit();
}

int GetLineStateShown() {
  if (zavsvc::GetCurrentModule() == 4) return GetMemberLayerState() ? 1 : 0;
  m4vDataBase* db = g_pModelProject ? g_pModelProject->GetDatabase() : nullptr;
  if (!db) return 0;
  static const int keys[][2] = {{12, 6}, {12, 5}, {11, 6}, {11, 5}, {1, 6}, {1, 5}, {13, 6}, {13, 5}};
  for (const auto& k : keys) {
    CString name;
    name.Format(L"ZAV_%d_%d_1", k[0], k[1]);
    if (const vDrawDbLayerTableRecord* layer = db->GetLayertable()->Find(name)) return layer->isOff() ? 0 : 1;
  }
  return 0;
}

namespace {

class CZAVCmdSwitchShowComponent : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdSwitchShowComponent)
  int IsCommandValid() override { return g_pModelProject ? 1 : 0; }
  void Do() override { SwitchLineState(GetLineStateShown()); }
};
ZAV_COMMAND_DEFINE(CZAVCmdSwitchShowComponent)
ZAV_REGISTER_COMMAND(CZAVCmdSwitchShowComponent, L"zav_switch_linestate")

// The whole building: every natural storey and the spatial storey's lowest one.
class CZAVCmdLayersDraw : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdLayersDraw)
  int IsCommandValid() override { return 1; }
  void Do() override {
    std::vector<int> indices;
    if (m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(-5) : nullptr)
      for (const m4vUniqueID& uid : g->zIds())
        if (CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid); z && IsLiveBlock(z))
          indices.push_back(GetBlockIdIndex(z));
    if (indices.empty()) {
      AfxMessageBox(L"请进行楼层组装", MB_OK);
      return;
    }
    const int natural = static_cast<int>(indices.size());
    zavsvc::ClearAnnotations(1);
    zavsvc::ClearAnnotations(0);
    if (zavsvc::GetCurrentModule() != 12) {
      m4vInterfaceMgr::RunCmdFromName(L"unslsh", 0, 0);
      if (CZAVBzcInfo* space = g_pModelProject->GetSpaceBzc())
        if (CZAVZrcInfo* lowest = space->GetLowestZrc()) indices.push_back(GetBlockIdIndex(lowest));
    }
    CModelProject::SetDisplayedZrcRange(1, natural);
    g_pModelProject->ShowZrcs(indices, zavsvc::GetCurrentModule() == 12 ? 0 : 1);
    vDrawInterfaceMgr::switchFloor(0);
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdLayersDraw)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdLayersDraw, L"zav_layers", 34)

}  // namespace
