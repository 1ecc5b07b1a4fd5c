// Conversion of the whole CAD model into a project of the building data model: a full rebuild
// of the target, definitions and natural storeys in compacted arrays, standard storeys with
// their member arrays at the members' group positions.
#include <functional>
#include <set>

#include <zavND/column.h>
#include <zavND/defcolcap.h>
#include <zavND/defloadgk.h>
#include <zavND/wall.h>
#include <zavND/zavND.h>

#include "DataModelFactories.h"
#include "GlobalOtherInfo.h"
#include "ExpDataGrp.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/KindDispatch.h"
#include "beam/ZAVBeam.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "column/ZAVColumn.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "loadcase/ZAVLoadGkDef.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "plugin/ProjectServices.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace {

using zavND::IdNew;

// Block to data-model object, or null when the block is not of the writer's class.
using DefWriter = std::function<zavND::CZavData_Base*(CZAVEntity*)>;
using AppWriter = std::function<zavND::CZavData_Base*(CZAVEntity*, const zavND::CZavData_Bzc*)>;

IdNew IndexOf(const m4vDbBlock* b) { return static_cast<IdNew>(GetBlockIdIndex(b)); }

template <class Entity, class Data>
DefWriter Def(std::function<void(const Entity*, Data*)> write) {
  return [write](CZAVEntity* e) -> zavND::CZavData_Base* {
    const Entity* typed = Entity::Cast(e);
    if (!typed) return nullptr;
    Data* data = CreateDataDef<Data>(IndexOf(typed), typed->GetID());
    write(typed, data);
    return data;
  };
}

template <class Entity, class Data>
AppWriter App(std::function<void(const Entity*, Data*)> write) {
  return [write](CZAVEntity* e, const zavND::CZavData_Bzc* storey) -> zavND::CZavData_Base* {
    const Entity* typed = Entity::Cast(e);
    if (!typed) return nullptr;
    Data* data = CreateDataApp<Data>(storey, IndexOf(typed), typed->GetID(), typed->GetDefinitionIndex(),
                                     typed->GetDefinitionID());
    write(typed, data);
    return data;
  };
}

struct DefKind {
  int kind;
  const wchar_t* what;
  DefWriter write;  // empty: the kind's entities are not built yet
};

struct MemberKind {
  int kind;
  const wchar_t* what;
  AppWriter write;
};

// Table 1: definitions and natural storeys, in conversion order.
const std::vector<DefKind>& DefinitionKinds() {
  static const std::vector<DefKind> table = {
      {11, L"column sections",
       Def<CZAVColumnDef, zavND::CZavDataDef_Col>([](auto* e, auto* d) { CZAVColumnDef::ToDataModel(e, d); })},
      {12, L"beam sections",
       Def<CZAVColumnDef, zavND::CZavDataDef_Beam>([](auto* e, auto* d) { CZAVColumnDef::ToDataModel(e, d); })},
      {1, L"wall sections", Def<CZAVWallDef, zavND::CZavDataDef_Wall>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {21, L"wall-opening definitions",
       Def<CZAVWindowDef, zavND::CZavDataDef_Window>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {99, L"wall embedded-part definitions", nullptr},
      {62, L"cantilever-slab definitions", nullptr},
      {22, L"slab-hole definitions", nullptr},
      {96, L"embedded-part definitions", nullptr},
      {81, L"crane definitions", nullptr},
      {41, L"stair definitions", nullptr},
      {66, L"hollow-slab definitions", nullptr},
      {67, L"column-cap definitions",
       Def<CZAVColCapDef, zavND::CZavDataDef_ColCap>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {83, L"load-case definitions",
       Def<CZAVLoadGkDef, zavND::CZavDataDef_LoadGK>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {84, L"skin-load definitions", nullptr},
      {86, L"custom materials", nullptr},
      {87, L"petrochemical-equipment definitions", nullptr},
      {88, L"column strengthening definitions", nullptr},
      {89, L"beam strengthening definitions", nullptr},
      {93, L"precast-slab definitions", nullptr},
      {94, L"profiled steel-deck definitions", nullptr},
      {180, L"beam haunch definitions", nullptr},
      {92, L"slab haunch definitions", nullptr},
      {-5, L"natural storeys", [](CZAVEntity* e) -> zavND::CZavData_Base* {
         CZAVZrcInfo* z = CZAVZrcInfo::Cast(e);
         if (!z) return nullptr;
         auto* data = CreateDataDef<zavND::CZavData_Zrc>(IndexOf(z), z->EnsureID());
         z->ToDataModel(data);
         return data;
       }},
      {13, L"brace sections",
       Def<CZAVColumnDef, zavND::CZavDataDef_Brace>([](auto* e, auto* d) { CZAVColumnDef::ToDataModel(e, d); })},
      {71, L"load definitions",
       Def<CZAVLoadDef, zavND::CZavDataDef_Load>([](auto* e, auto* d) { CZAVLoadDef::ToDataModel(e, d); })},
      {104, L"foundation-beam definitions", nullptr},
      {102, L"column-pier definitions", nullptr},
      {103, L"pile definitions", nullptr},
      {169, L"architectural filler-wall definitions", nullptr},
      {106, L"isolated-footing definitions", nullptr},
      {105, L"pile-cap definitions", nullptr},
  };
  return table;
}

// Table 2: member kinds of a standard storey, in conversion order.
const std::vector<MemberKind>& MemberKinds() {
  static const std::vector<MemberKind> table = {
      {-1, L"nodes", App<CZAVNode, zavND::CZavData_Node>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {11, L"columns", App<CZAVColumn, zavND::CZavData_Column>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {13, L"braces", nullptr},
      {-2, L"grid lines", App<CZAVGrid, zavND::CZavData_Grid>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {12, L"beams", App<CZAVBeam, zavND::CZavData_Beam>([](auto* e, auto* d) { CZAVBeam::ToData(e, d); })},
      {14, L"secondary beams", nullptr},
      {1, L"walls", App<CZAVWall, zavND::CZavData_Wall>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {21, L"wall openings", App<CZAVWindow, zavND::CZavData_Window>([](auto* e, auto* d) { e->ToDataModel(d); })},
      {-3, L"axes", nullptr},
      {81, L"crane loads", nullptr},
      {22, L"slab holes", nullptr},
      {96, L"embedded parts", nullptr},
      {87, L"petrochemical equipment", nullptr},
      {62, L"cantilever slabs", nullptr},
      {82, L"skins", nullptr},
      {65, L"room slabs", nullptr},
      {95, L"mid-slabs", nullptr},
      {41, L"stairs", nullptr},
      {169, L"filler walls", nullptr},
      {91, L"precast components", nullptr},
      {104, L"foundation beams", nullptr},
      {101, L"rafts", nullptr},
      {103, L"piles", nullptr},
      {71, L"loads", nullptr},
      {-6, L"3-D axes", nullptr},
      {90, L"member strengthening", nullptr},
      {106, L"isolated footings", nullptr},
      {105, L"pile caps", nullptr},
      {108, L"lowered slabs", nullptr},
  };
  return table;
}

// Kinds whose entities exist in the model but have no data-model writer yet: each is reported
// once per conversion, never dropped without a word.
class MissingWriters {
 public:
  void Note(const wchar_t* what) {
    if (reported_.insert(what).second)
      zavsvc::NotAvailable((std::wstring(L"data-model conversion of ") + what).c_str());
  }

 private:
  std::set<std::wstring> reported_;
};

// A placed element through the entity classes' own converter, with the identifiers the
// conversion gives every placed element (its storey, its definition).
zavND::CZavData_Base* FromKindDispatch(CZAVEntity* e, const zavND::CZavData_Bzc* storey) {
  zavND::CZavData_Base* data = EntityToDataModel(e, nullptr, false);
  if (auto* app = zavND::CZavData_App_Base::Cast(data)) {
    app->SetLayeridNew(storey->GetidNew());
    app->SetLayerID(storey->GetID());
  }
  if (auto* app = zavND::CZavData_App::Cast(data)) {
    const int def = e->GetDefinitionIndex();
    app->SetDefidNew(def < 0 ? zavND::kNoIdNew : static_cast<IdNew>(def));
    app->SetDefID(e->GetDefinitionID());
  }
  return data;
}

template <class F>
void ForEachLive(m4vDbGroup* g, CModelProject& project, F&& f) {
  if (!g) return;
  for (int pos = 0; pos < g->GetCount(); ++pos) {
    CZAVEntity* e = project.GetById<CZAVEntity>(g->GetAt(pos));
    if (e && !e->isErased()) f(pos, e);
  }
}

}  // namespace

void CModelProject::ConvertToDataModel(zavND::CZavProj* target) {
  if (!target) target = GetDataProj();
  if (!target) return;
  target->ClearAll();
  GlobalToDataModel(target);
  target->SetDataResource(kDataSourceCode);
  MissingWriters missing;

  for (const DefKind& k : DefinitionKinds()) {
    m4vDbGroup* g = GetGroupByKind(k.kind);
    target->DefResize(k.kind, g ? g->GetCount() : 0);
    int stored = 0;
    ForEachLive(g, *this, [&](int, CZAVEntity* e) {
      zavND::CZavData_Base* data = k.write ? k.write(e) : nullptr;
      if (!data) {
        if (!k.write) missing.Note(k.what);
        return;
      }
      target->SetAtGrow(stored++, data);
      data->SetStateNULL();
    });
    target->DefResize(k.kind, stored);
  }

  m4vDbGroup* storeys = GetGroupByKind(-4);
  target->DefResize(-4, storeys ? storeys->GetCount() : 0);
  int stored = 0;
  ForEachLive(storeys, *this, [&](int, CZAVEntity* e) {
    CZAVBzcInfo* bzc = CZAVBzcInfo::Cast(e);
    if (!bzc) return;
    if (bzc->Is3DFloor()) {
      if (CZAVZrcInfo* lowest = bzc->GetLowestZrc()) {
        auto* zrc = CreateDataDef<zavND::CZavData_Zrc>(IndexOf(lowest), lowest->EnsureID());
        lowest->ToDataModel(zrc);
        target->SetSpaceZrc(zrc);
        zrc->SetStateNULL();
      }
    }
    auto* data = CreateDataDef<zavND::CZavData_Bzc>(IndexOf(bzc), bzc->GetID());
    bzc->ToDataModel(data);
    target->SetAtGrow(stored++, data);
    for (const MemberKind& k : MemberKinds()) {
      m4vDbGroup* members = bzc->GetGroup(k.kind);
      data->ResizeGj(k.kind, members ? members->GetCount() : 0, 1);
      ForEachLive(members, *this, [&](int pos, CZAVEntity* m) {
        // Kinds without a writer here go through the converters the entity classes register
        // (which report a class not built yet themselves).
        zavND::CZavData_Base* member = k.write ? k.write(m, data) : FromKindDispatch(m, data);
        if (!member) return;
        data->SetAtGrow(pos, member);
        member->SetStateNULL();
      });
    }
    data->SetStateNULL();
  });
  target->DefResize(-4, stored);
  // Member groups, in list order, with their id lists rebuilt; the target owns the copies.
  std::vector<CExpData_Grp*> groups;
  CollectMemberGroups(groups);
  for (std::size_t n = 0; n < groups.size(); ++n) {
    groups[n]->RefreshMemberLists();
    target->SetAtGrowGrp(static_cast<int>(n), new zavND::clsGroupInfo(groups[n]->GetInfo()));
  }
  target->SetState(zavND::STATE_CONVERTED);
}
