#include "arrange/LoadPlacement.h"

#include <cmath>
#include <map>
#include <vector>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <core/ModelInput.h>
#include <definitions/DefinitionFrame.h>
#include <definitions/ZAVLoadDef.h>
#include <defservices/DefinitionReuse.h>
#include <load/ZAVLoad.h>

#include "arrange/Prototype.h"

namespace {

// Never destroyed: the session's end resets it from the application's destructor, after the
// statics of this file may have gone.
std::map<int, int>& RememberedDefs() {
  static auto* defs = new std::map<int, int>;
  return *defs;
}

// The prototype's case under a current custom load case: a positive standard case becomes the
// custom case, a custom reference of another case (below -10000) its negative.
int CaseUnderCustomCase(int loadCase) {
  const int custom = GetCurLoadCaseId();
  if (custom <= 10000) return loadCase;
  if (loadCase > 0 && loadCase != custom) return custom;
  if (loadCase < -10000 && -loadCase != custom) return -custom;
  return loadCase;
}

// Removes the target's loads of the case whose definition has the shape (or kind -1); loads
// that come from skins stay.
void RemoveLoadsLike(CZAVEntity* target, int loadCase, int shape) {
  const ZavIndexList* list = target->GetLoadList();
  if (!list) return;
  std::vector<int> gone;
  for (int index : *list) {
    CZAVLoad* l = GetLoadByIndex(target, index);
    if (!IsLiveBlock(l) || l->GetLoadCase() != loadCase) continue;
    int skin = 0;
    if (zavdef::GetIntProperty(l, L"skinload", skin) && skin == 1) continue;
    const CZAVLoadDef* def = l->GetLoadDef();
    if (def && def->GetLoadKind() != -1 && def->GetSectionKind() != shape) continue;
    gone.push_back(index);
  }
  if (gone.empty()) return;
  // Opened first, so that undo keeps the list as it was before the removal.
  EntityWriteScope write(target);
  for (int index : gone) {
    GetLoadByIndex(target, index)->Remove(nullptr, 1, -1);
    target->RemoveLoadIndex(index);  // the base removal leaves the host's list alone
  }
}

// After a concentrated load the next one goes a step further along the member.
void StepConcentratedLoad(CZAVLoad* proto, int targetKind) {
  const double step = LoadDialog().step;
  const CZAVLoadDef* def = proto->GetLoadDef();
  if (std::fabs(step) <= 0.01 || !def) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const int shape = static_cast<int>(v[0] + 0.5);
  if (shape != 4 && shape != 24 && shape != 64) return;
  v[2] += step;
  int id = 0, created = 0;
  CZAVLoadDef* next = FindOrAddLoadDef(targetKind, id, v, 2, created, CString(), 0.005);
  if (!next) return;
  const int index = GetBlockIdIndex(next);
  SetPrototypeParam(22, next->GetID(), 0.0, &index);
  RememberLoadDef(targetKind, index);
}

}  // namespace

LoadArrangement& LoadDialog() {
  static LoadArrangement d;
  return d;
}

int RememberedLoadDef(int targetKind) {
  const auto it = RememberedDefs().find(targetKind);
  return it == RememberedDefs().end() ? -1 : it->second;
}

void RememberLoadDef(int targetKind, int defIndex) { RememberedDefs()[targetKind] = defIndex; }

int PlaceLoadOnEntity(CZAVEntity* target) {
  auto* proto = CZAVLoad::Cast(g_prototypeEntity);
  const int targetKind = LoadDialog().targetKind;
  if (!proto || !IsLiveBlock(target)) return 0;
  const int kind = target->GetKind();
  if (kind == 65 || (kind != targetKind && !(targetKind == 12 && kind == 1))) return 0;
  CZAVBzcInfo* storey = target->GetStdFloorInfo();
  if (!IsLiveBlock(storey)) return 0;
  proto->SetLoadCase(CaseUnderCustomCase(proto->GetLoadCase()));
  const int loadCase = proto->GetLoadCase();
  if (LoadDialog().replace) {
    const CZAVLoadDef* def = proto->GetLoadDef();
    RemoveLoadsLike(target, loadCase, def ? def->GetSectionKind() : 0);
  }
  CZAVLoad* load = AddLoad(storey, 0, loadCase, proto->GetDefinitionIndex(), GetBlockIdIndex(target), 1);
  if (!load) return 0;
  InsertBlockIntoZrcs(storey, 71, load);
  StepConcentratedLoad(proto, targetKind);
  return 1;
}

void ResetLoadPlacement() {
  LoadDialog() = {};
  RememberedDefs().clear();
}
