// "zav_modify_Slab_Thick" and "zav_modify_Slab_cc": the thickness or level drop of picked rooms.
// A slab stores the value as given (9999 takes the storey default); a cantilever slab has no
// own thickness and is re-pointed to a definition of the new thickness (found or added), others
// sharing the old one keep it. Rooms carrying a hollow-slab definition keep their thickness.
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <cadfw.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <display/MemberLabels.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <registration/CommandRegistration.h>
#include <slab/ZAVSlab.h>

#include "edit/SlabCommands.h"
#include "edit/SlabPickCommand.h"

namespace {

int g_slabThickToApply = 0;
int g_slabCcToApply = 0;

int StoreyDefaultThickness(const CZAVBzcInfo* storey) {
  if (!storey) return 0;
  int params[CZAVBzcInfo::kParams];
  storey->GetFloorParams(params);
  return params[1];
}

// The cantilever-slab definition like `like` with another thickness, found or added.
CZAVPlaoDef* FindOrAddPlaoDefLike(const CZAVPlaoDef& like, int thickness) {
  m4vDbGroup* group = g_pModelProject->GetGroupByKind(62);
  std::vector<int> params, other;
  like.GetCategoryParams(params);
  if (group)
    for (const m4vUniqueID& uid : group->zIds())
      if (auto* d = g_pModelProject->GetById<CZAVPlaoDef>(uid);
          IsLiveBlock(d) && d->GetSectionKind() == like.GetSectionKind() && d->GetWidth() == like.GetWidth() &&
          d->GetLength() == like.GetLength() && d->GetCategory() == like.GetCategory() && d->GetDim3() == thickness &&
          (d->GetCategoryParams(other), other == params))
        return d;
  const int id = NormaliseNewId(0);
  auto* def = new CZAVPlaoDef(like.GetSectionKind(), like.GetWidth(), like.GetLength(), thickness, like.GetMaterial(),
                              id, like.GetCategory(), params);
  g_pModelProject->IndexObject(id, def);
  SetModelInputMode(1);
  AddToDatabase(def);
  AppendBlockToGroup(group, def);
  return def;
}

// Writes the thickness; answers the label text ("%d" of the value in effect), empty when the
// entity keeps its value.
std::wstring WriteThickness(CZAVEntity* e, int value) {
  const int shown = value == 9999 ? StoreyDefaultThickness(e->GetStdFloorInfo()) : value;
  if (auto* slab = CZAVSlab::Cast(e)) {
    if (slab->GetHollowDefIndex() != -1) return {};  // the hollow-slab definition sets it
    EntityWriteScope w(slab);
    slab->SetThickness(value);
  } else if (auto* plao = CZAVPlao::Cast(e)) {
    const CZAVPlaoDef* old = plao->GetDef();
    if (!old) return {};
    CZAVPlaoDef* def = FindOrAddPlaoDefLike(*old, shown);
    EntityWriteScope w(plao);
    plao->SetDefinition(GetBlockIdIndex(def), def->GetID());
  } else {
    return {};
  }
  return std::to_wstring(shown);
}

const ToolWindowWords kThicknessWindow{1154,
                                       L"修改板厚",
                                       {{L"t", FieldKind::Whole, {}, zavrange::Quantity::SizeOrZero}, {L"restore", FieldKind::Whole}}};
const ToolWindowWords kDropWindow{1156, L"楼板错层", {{L"cc", FieldKind::Whole, {}, zavrange::Quantity::ElevationOffset}}};

class CZAVCmdModifySlabThick : public SlabPickCommand {
  ZAV_COMMAND_DECLARE(CZAVCmdModifySlabThick)
 public:
  CZAVCmdModifySlabThick() : SlabPickCommand({65, 62}, false) {}
  void OnBegin() override {
    if (g_slabThickToApply == 0) g_slabThickToApply = StoreyDefaultThickness(CModelProject::GetCurrentBzc());
    BeginWithWindow(kThicknessWindow, [](const WindowValues& v) {
      if (auto t = v.find(L"t"); t != v.end()) g_slabThickToApply = static_cast<int>(t->second);
      if (auto r = v.find(L"restore"); r != v.end() && r->second != 0) g_slabThickToApply = 9999;
      return true;
    });
    ShowMemberLabels(65, 7);
  }

 protected:
  void Write(CZAVEntity* e) override {
    const std::wstring label = WriteThickness(e, g_slabThickToApply);
    if (label.empty()) return;
    Relabel(e, label, 7);
    if (auto* slab = CZAVSlab::Cast(e)) slab->MarkHolesModified();
  }
  void AfterWindowClosed() override { g_slabThickToApply = 0; }
};
ZAV_COMMAND_DEFINE(CZAVCmdModifySlabThick)
ZAV_REGISTER_COMMAND(CZAVCmdModifySlabThick, L"zav_modify_Slab_Thick")

class CZAVCmdModifySlabCc : public SlabPickCommand {
  ZAV_COMMAND_DECLARE(CZAVCmdModifySlabCc)
 public:
  CZAVCmdModifySlabCc() : SlabPickCommand({65}, false) {}
  void OnBegin() override {
    BeginWithWindow(kDropWindow, [](const WindowValues& v) {
      if (auto c = v.find(L"cc"); c != v.end()) g_slabCcToApply = static_cast<int>(c->second);
      return true;
    });
    ShowMemberLabels(65, 8);
  }

 protected:
  // Slabs only; their labels follow them down by the change of the drop.
  void Write(CZAVEntity* e) override {
    auto* slab = CZAVSlab::Cast(e);
    if (!slab) return;
    const int delta = g_slabCcToApply - slab->GetCC();
    {
      EntityWriteScope w(slab);
      slab->SetCC(g_slabCcToApply);
    }
    Relabel(slab, std::to_wstring(g_slabCcToApply), 8, delta);
    slab->MarkHolesModified();
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdModifySlabCc)
ZAV_REGISTER_COMMAND(CZAVCmdModifySlabCc, L"zav_modify_Slab_cc")

}  // namespace

void SetSlabThickToApply(int thickness) { g_slabThickToApply = thickness; }
int GetSlabThickToApply() { return g_slabThickToApply; }
void SetSlabCcToApply(int drop) { g_slabCcToApply = drop; }
int GetSlabCcToApply() { return g_slabCcToApply; }
