// The model as an engineer reads it (zavs "dump model"): the project, its data state, then per
// standard storey its number, height and members, with the geometry of grid lines, beams, slabs.
#include <algorithm>
#include <cstdio>
#include <string>

#include "GlobalOtherInfo.h"
#include "KindCodes.h"
#include "ExpDataGrp.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/PluginExports.h"
#include "beam/ZAVBeam.h"
#include "plugin/ProjectServices.h"
#include "slab/ZAVSlab.h"

namespace {

// Names of the storey collections, in collection order.
constexpr const wchar_t* kCollectionNames[33] = {
    L"nodes", L"axes", L"grid lines", L"walls", L"wall openings", L"beams", L"ring beams",
    L"secondary beams", L"columns", L"braces", L"cantilever slabs", L"slabs", L"slab openings",
    L"loads", L"cranes", L"stairs", L"skins", L"devices", L"strengthenings", L"foundation beams",
    L"rafts", L"piles", L"inter-storey slabs", L"embedded parts", L"precast parts", L"filler walls",
    L"prestress tendons", L"wall embedded parts", L"frames", L"spatial axes", L"pad footings",
    L"pile caps", L"dropped slabs",
};

std::wstring Mm(double v) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%.0f", v);
  return buf;
}

std::wstring Point(const CZAVNode* n) {
  if (!n) return L"(?)";
  double x = 0, y = 0;
  n->GetXY(x, y);
  return L"(" + Mm(x) + L", " + Mm(y) + L")";
}

template <class T>
std::vector<T*> Members(const CZAVBzcInfo* floor, int kind) {
  std::vector<T*> out;
  if (m4vDbGroup* g = floor->GetGroup(kind))
    for (const m4vUniqueID& uid : g->zIds())
      if (T* e = g_pModelProject->GetById<T>(uid); e && !e->isErased()) out.push_back(e);
  return out;
}

int LiveCount(const CZAVBzcInfo* floor, int kind) {
  int n = 0;
  if (m4vDbGroup* g = floor->GetGroup(kind))
    for (const m4vUniqueID& uid : g->zIds())
      if (m4vDbBlock* b = g_pModelProject->GetBlockTable()->GetBlock(uid); b && !b->isErased()) ++n;
  return n;
}

void DumpStorey(std::wstring& out, const CZAVBzcInfo* floor, int number, bool current) {
  out += L"\n\nstandard storey " + (floor->IsSpace() ? std::wstring(L"spatial") : std::to_wstring(number)) +
         L" (id " + std::to_wstring(floor->GetID()) + L")" + (current ? L", current" : L"") +
         L"\n  height " + std::to_wstring(floor->GetHeight()) + L" mm";
  std::wstring counts;
  for (int pos = 0; pos < 33; ++pos) {
    const int kind = zavKind::KindAtStoreyPosition(pos);
    const int n = kind ? LiveCount(floor, kind) : 0;
    if (n) counts += (counts.empty() ? L"" : L", ") + std::to_wstring(n) + L" " + kCollectionNames[pos];
  }
  out += L"\n  " + (counts.empty() ? std::wstring(L"empty") : counts);
  for (CZAVGrid* g : Members<CZAVGrid>(floor, -2))
    out += L"\n  grid line " + std::to_wstring(g->GetID()) + L": " + Point(g->GetNode1()) + L" - " + Point(g->GetNode2());
  for (CZAVBeam* b : Members<CZAVBeam>(floor, 12)) {
    CString section = b->GetSectionText(0);
    if (section.IsEmpty())
      section = CString((std::to_wstring(b->GetSectionWidth()) + L"x" + std::to_wstring(b->GetSectionHeight())).c_str());
    out += L"\n  beam " + std::to_wstring(b->GetID()) + L": section " + section.GetString() + L", offset " +
           std::to_wstring(b->GetOffset()) + L" mm, end heights " + std::to_wstring(b->GetElevation1()) + L" / " +
           std::to_wstring(b->GetElevation2()) + L" mm";
  }
  for (CZAVSlab* s : Members<CZAVSlab>(floor, 65))
    out += L"\n  slab " + std::to_wstring(s->GetID()) + L": thickness " + std::to_wstring(s->GetRecord().Thick) + L" mm";
}

// The building as assembled: each natural storey of the group, lowest first, with the standard
// storey it repeats.
void DumpAssembly(std::wstring& out) {
  m4vDbGroup* g = g_pModelProject->GetGroupByKind(-5);
  out += L"\n\nnatural storeys " + std::to_wstring(g ? g->GetCount() : 0);
  if (!g) return;
  const std::vector<CZAVBzcInfo*> storeys = GetStandardStoreys();
  int position = 0;
  for (const m4vUniqueID& uid : g->zIds()) {
    CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid);
    if (!z || z->isErased()) continue;
    int height = 0, level = 0;
    z->GetHeightLevel(height, level);
    const CZAVBzcInfo* b = g_pModelProject->GetByIndex<CZAVBzcInfo>(z->GetFloorIndex());
    const auto it = std::find(storeys.begin(), storeys.end(), b);
    out += L"\n  " + std::to_wstring(++position) + L" " + std::wstring(z->GetZrcName().GetString()) +
           L": standard storey " +
           (it == storeys.end() ? std::wstring(L"spatial") : std::to_wstring(it - storeys.begin() + 1)) +
           L", level " + std::to_wstring(level) + L" mm, height " + std::to_wstring(height) + L" mm";
  }
}

}  // namespace

std::wstring DumpModelText() {
  if (!g_pModelProject) return L"no project";
  const int state = zavsvc::GetModuleDataState();
  std::wstring out = L"project " + std::wstring(zavsvc::GetProjectFileName().GetString());
  out += L"\nmodule data state " + std::to_wstring(state) + (state >= 100 ? L" (saved)" : L" (unsaved)");
  if (zavsvc::GetCurrentModule() == 7) out += L"\nmodel outside the view";
  const CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
  const int currentNo = GetCurrentBzcNo();
  out += L"\ncurrent standard storey " + (currentNo ? std::to_wstring(currentNo) : std::wstring(L"none"));
  int number = 0;
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4)) {
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
      if (!b || b->isErased()) continue;
      DumpStorey(out, b, b->IsSpace() ? 0 : ++number, b == current);
    }
  }
  DumpAssembly(out);
  std::vector<CExpData_Grp*> groups;
  g_pModelProject->CollectMemberGroups(groups);
  for (const CExpData_Grp* g : groups)
    out += L"\nmember group " + std::wstring(g->GetName().GetString()) + L": " + std::to_wstring(g->GetCount()) +
           L" references";
  return out;
}
