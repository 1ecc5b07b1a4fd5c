// The model as an engineer reads it (zavs "dump model"): the project, its data state, then per
// standard storey its number, height, default materials and members (grid lines and beams here,
// the other kinds in ModelDumpLines.cpp), then the assembled building and the member groups.
#include <algorithm>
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
#include "base/EntityProperties.h"
#include "beam/ZAVBeam.h"
#include "definitions/ZAVLoadDef.h"
#include "load/ZAVLoad.h"
#include "plugin/ProjectServices.h"
#include "ModelDumpLines.h"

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

using zavdump::Members;
using zavdump::Number;
using zavdump::Point;

int LiveCount(const CZAVBzcInfo* floor, int kind) {
  int n = 0;
  if (m4vDbGroup* g = floor->GetGroup(kind))
    for (const m4vUniqueID& uid : g->zIds())
      if (m4vDbBlock* b = g_pModelProject->GetBlockTable()->GetBlock(uid); b && !b->isErased()) ++n;
  return n;
}

// Members of the kinds whose lines do not list their loads, shown with the loads they carry.
void DumpLoadedMembers(std::wstring& out, const CZAVBzcInfo* floor) {
  static const std::pair<int, const wchar_t*> kinds[] = {
      {-1, L"node"}, {11, L"column"}, {1, L"wall"}, {21, L"wall opening"}};
  for (const auto& [kind, name] : kinds)
    for (CZAVEntity* e : Members<CZAVEntity>(floor, kind)) {
      std::wstring loads;
      zavdump::AppendLoadsOf(loads, e);
      if (!loads.empty()) out += L"\n  " + std::wstring(name) + L" " + std::to_wstring(e->GetID()) + L" carries" + loads;
    }
}

// The storey's civil-defence settings, when it has them.
std::wstring CivilDefence(const CZAVBzcInfo* floor) {
  int type = 0, level = 0, inherit = 0;
  double roof = 0, walls = 0, unused = 0;
  std::vector<double> v;
  FindProperty(floor, L"rfsjdj", type, level, unused, inherit, v);
  if (type != 3 || level <= 0) return std::wstring();
  FindProperty(floor, L"dbrfdxhz", type, level, roof, inherit, v);
  FindProperty(floor, L"wqrfdxhz", type, level, walls, inherit, v);
  FindProperty(floor, L"rfsjdj", type, level, unused, inherit, v);
  return L"civil defence: level " + std::to_wstring(level) + L", roof " + Number(roof) + L", exterior walls " +
         Number(walls) + L" kN/m²";
}

// The storey's defaults that its slabs take where they have no value of their own.
std::wstring SlabDefaults(const CZAVBzcInfo* floor) {
  int params[CZAVBzcInfo::kParams];
  floor->GetFloorParams(params);
  double dead = 0, live = 0;
  floor->GetDeadLive(dead, live);
  return L"slab defaults: thickness " + std::to_wstring(params[1]) + L" mm, dead " + zavdump::Number(dead) +
         L" kN/m2, live " + zavdump::Number(live) + L" kN/m2";
}

// A spatial storey with no member is left out.
void DumpStorey(std::wstring& out, const CZAVBzcInfo* floor, int number, bool current) {
  std::wstring counts;
  for (int pos = 0; pos < 33; ++pos) {
    const int kind = zavKind::KindAtStoreyPosition(pos);
    const int n = kind ? LiveCount(floor, kind) : 0;
    if (n) counts += (counts.empty() ? L"" : L", ") + std::to_wstring(n) + L" " + kCollectionNames[pos];
  }
  if (floor->IsSpace() && counts.empty()) return;
  out += L"\n\nstandard storey " + (floor->IsSpace() ? std::wstring(L"spatial") : std::to_wstring(number)) +
         L" (id " + std::to_wstring(floor->GetID()) + L")" + (current ? L", current" : L"") +
         L"\n  height " + std::to_wstring(floor->GetHeight()) + L" mm";
  out += L"\n  " + (counts.empty() ? std::wstring(L"empty") : counts);
  if (!floor->IsSpace()) {
    if (const std::wstring materials = zavdump::StoreyMaterials(floor); !materials.empty())
      out += L"\n  materials: " + materials;
    out += L"\n  " + SlabDefaults(floor);
    if (const std::wstring rf = CivilDefence(floor); !rf.empty()) out += L"\n  " + rf;
  }
  for (CZAVGrid* g : Members<CZAVGrid>(floor, -2))
    out += L"\n  grid line " + std::to_wstring(g->GetID()) + L": " + Point(g->GetNode1()) + L" - " + Point(g->GetNode2());
  for (CZAVBeam* b : Members<CZAVBeam>(floor, 12)) {
    const CString own = b->GetSectionText(0);
    const std::wstring section = own.IsEmpty() ? zavdump::SectionText(b->GetDef()) : std::wstring(own.GetString());
    out += L"\n  beam " + std::to_wstring(b->GetID()) + L": section " + section + L", offset " +
           std::to_wstring(b->GetOffset()) + L" mm, end heights " + std::to_wstring(b->GetElevation1()) + L" / " +
           std::to_wstring(b->GetElevation2()) + L" mm";
    zavdump::AppendLoadsOf(out, b);
  }
  zavdump::AppendMemberLines(out, floor);
  DumpLoadedMembers(out, floor);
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
