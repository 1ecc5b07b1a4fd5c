#include "MergeProject.h"

#include <functional>

#include <zavND/column.h>
#include <zavND/defcolcap.h>
#include <zavND/defloadgk.h>
#include <zavND/wall.h>
#include <zavND/zavND.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/EntityProperties.h"
#include "column/ZAVColumn.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "core/WallOpeningCreators.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "loadcase/ZAVLoadGkDef.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "plugin/ProjectServices.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace MERGE {

namespace {

// Definition kinds the model can build from data, in build order (referenced kinds first).
struct DefinitionMaker {
  int kind;
  std::function<CZAVEntity*()> make;
};

const std::vector<DefinitionMaker>& DefinitionMakers() {
  static const std::vector<DefinitionMaker> table = {
      {71, [] { return new CZAVLoadDef(); }},     {11, [] { return new CZAVColumnDef(); }},
      {67, [] { return new CZAVColCapDef(); }},   {12, [] { return new CZAVBeamDef(); }},
      {1, [] { return new CZAVWallDef(); }},      {21, [] { return new CZAVWindowDef(); }},
      {13, [] { return new CZAVBraceDef(); }},    {83, [] { return new CZAVLoadGkDef(); }},
  };
  return table;
}

// Kinds of the data model the build knows, beside the definitions above.
bool IsBuiltMemberKind(int kind) {
  switch (kind) {
    case -1: case -2: case 11: case 1: case 12: case 21:
      return true;
    default:
      return false;
  }
}

}  // namespace

CMergeProj::CMergeProj(zavND::CZavProj* source, int mode) : source_(source), mode_(mode) {}

bool CMergeProj::GetNewId(unsigned oldIndex, unsigned& newIndex) const {
  const auto it = map_.find(oldIndex);
  if (it == map_.end()) return false;
  newIndex = it->second;
  return true;
}

int CMergeProj::IdFor(const zavND::CZavData_Base* data) const {
  return NormaliseNewId(fresh_ ? 0 : data->GetID());
}

void CMergeProj::Record(const zavND::CZavData_Base* data, CZAVEntity* block) {
  if (data && block) map_[data->GetidNew()] = static_cast<unsigned>(GetBlockIdIndex(block));
}

template <class T>
T* CMergeProj::Mapped(unsigned idNew) const {
  unsigned index = 0;
  if (!GetNewId(idNew, index) || !g_pModelProject) return nullptr;
  return g_pModelProject->GetByIndex<T>(static_cast<int>(index));
}

int CMergeProj::Run(bool freshIds) {
  if (!source_ || mode_ != 1 || !g_pModelProject) return 0;
  fresh_ = freshIds;
  map_.clear();
  storeyById_.clear();
  EntityEditScope edit;
  CGlobalOtherInfo* info = g_pModelProject->GetInfoBlock();
  if (!fresh_ && info && source_->GetGlobalDataPtr()) info->FromDataModel(source_->GetGlobalDataPtr());
  for (const DefinitionMaker& d : DefinitionMakers()) g_pModelProject->EraseAllOfKind(d.kind);
  g_pModelProject->EraseAllOfKind(-5);
  g_pModelProject->EraseAllOfKind(-4);
  CreateDefinitions();
  CreateStoreys();
  return 1;
}

void CMergeProj::CreateDefinitions() {
  for (const DefinitionMaker& d : DefinitionMakers()) {
    zavND::ObjArray* objects = source_->GetGlobalPtr(d.kind);
    m4vDbGroup* group = g_pModelProject->GetGroupByKind(d.kind);
    if (!objects || !group) continue;
    for (zavND::CZavData_Base* data : *objects) {
      if (!data) continue;
      CZAVEntity* def = d.make();
      def->ReadFromData(data);
      def->SetID(IdFor(data));
      AddToDatabase(def);
      AppendBlockToGroup(group, def);
      g_pModelProject->IndexObject(def->GetID(), def);
      Record(data, def);
    }
  }
  // Kinds the model cannot build yet are reported, never dropped silently.
  static const int others[] = {99, 62, 22, 96, 81, 41, 66, 84, 86, 87, 88, 89, 93, 94, 180, 92, 104, 102, 103, 169, 106, 105};
  for (int kind : others)
    if (zavND::ObjArray* objects = source_->GetGlobalPtr(kind); objects && !objects->empty())
      zavsvc::NotAvailable((L"building definitions of kind " + std::to_wstring(kind) + L" from the data model").c_str());
}

void CMergeProj::CreateStoreys() {
  zavND::ObjArray* storeys = source_->GetGlobalPtr(-4);
  if (storeys) {
    for (zavND::CZavData_Base* data : *storeys) {
      const auto* bzcData = zavND::CZavData_Bzc::Cast(data);
      if (!bzcData) continue;
      const zavND::clsBzc& rec = bzcData->GetDataRef();
      const int id = bzcData->Is3D() ? -1 : IdFor(bzcData);
      CZAVBzcInfo* bzc = AddBzcInfo(id, rec.Dead, rec.Live, rec.DataVect, bzcData->Is3D() ? 1 : 0);
      if (!bzc) continue;
      {
        EntityWriteScope w(bzc);
        if (!bzcData->Is3D()) bzc->SetHeight(rec.Height);
        bzc->SetLLReduce(rec.LLReduce);
        bzc->SetSortNo(rec.SortNo);
        bzc->SetAssembled(rec.Build);
      }
      // The default natural storey goes: the source's natural storeys take its place.
      std::vector<CZAVZrcInfo*> defaults;
      bzc->GetZrcList(defaults);
      for (CZAVZrcInfo* z : defaults) {
        EntityWriteScope w(bzc);
        bzc->RemoveZrcID(GetBlockIdIndex(z));
        z->Destroy();
      }
      CopyPropertiesFromData(bzc, bzcData);
      storeyById_[bzcData->GetID()] = bzc;
      Record(bzcData, bzc);
    }
  }
  if (zavND::ObjArray* zrcs = source_->GetGlobalPtr(-5)) {
    for (zavND::CZavData_Base* data : *zrcs) {
      const auto* zrcData = zavND::CZavData_Zrc::Cast(data);
      if (!zrcData) continue;
      const zavND::clsZrc& rec = zrcData->GetDataRef();
      const auto it = storeyById_.find(rec.BzcID);
      if (it == storeyById_.end()) continue;
      CZAVZrcInfo* z =
          AddZrcInfo(it->second, IdFor(zrcData), rec.Height, rec.Level, rec.LLReduce, zrcData->GetName(), 1);
      if (z) {
        CopyPropertiesFromData(z, zrcData);
        Record(zrcData, z);
      }
    }
  }
  for (const auto& [id, bzc] : storeyById_)
    if (bzc->GetZrcList().empty()) NewDefaultZrc(bzc);
  if (storeys)
    for (zavND::CZavData_Base* data : *storeys)
      if (const auto* bzcData = zavND::CZavData_Bzc::Cast(data))
        if (const auto it = storeyById_.find(bzcData->GetID()); it != storeyById_.end())
          CreateStoreyMembers(bzcData, it->second);
  // The current storey: the one the source's information names, else the first.
  if (fresh_ && !storeyById_.empty()) g_pModelProject->SetCurrentBzcId(storeyById_.begin()->second->GetID());
}

void CMergeProj::CreateStoreyMembers(const zavND::CZavData_Base* storeyData, CZAVBzcInfo* storey) {
  const auto* bzcData = zavND::CZavData_Bzc::Cast(storeyData);
  auto members = [&](int kind, auto&& make) {
    const zavND::containers* list = bzcData->GetGjPtr(kind);
    if (!list) return;
    for (zavND::IdNew idNew : *list) {
      zavND::CZavData_Base* data = idNew == zavND::kNoIdNew ? nullptr : source_->FindEnt(idNew);
      if (!data) continue;
      if (CZAVEntity* block = make(data)) {
        Record(data, block);
        InsertBlockIntoZrcs(storey, kind, block);
      }
    }
  };
  members(-1, [&](zavND::CZavData_Base* data) -> CZAVEntity* {
    const auto* n = zavND::CZavData_Node::Cast(data);
    if (!n) return nullptr;
    CZAVNode* node = AddNode(storey, IdFor(n), n->GetX(), n->GetY(), n->GetEon(), 0, 1);
    if (node) node->ReadFromData(n);
    return node;
  });
  members(-2, [&](zavND::CZavData_Base* data) -> CZAVEntity* {
    const auto* g = zavND::CZavData_Grid::Cast(data);
    if (!g) return nullptr;
    const zavND::clsAppGrid& r = g->GetDataRef();
    CZAVNode* a = Mapped<CZAVNode>(r.Node1idNew);
    CZAVNode* b = Mapped<CZAVNode>(r.Node2idNew);
    CZAVNode* c = r.IsArc() ? Mapped<CZAVNode>(r.CenidNew) : nullptr;
    if (!a || !b || (r.IsArc() && !c)) return nullptr;
    CZAVGrid* grid = AddGrid(storey, IdFor(g), a, b, c, nullptr, 1);
    if (grid) CopyPropertiesFromData(grid, g);
    return grid;
  });
  members(11, [&](zavND::CZavData_Base* data) -> CZAVEntity* {
    const auto* d = zavND::CZavData_Column::Cast(data);
    CZAVNode* node = d ? Mapped<CZAVNode>(d->GetDataRef().NodeidNew) : nullptr;
    if (!node) return nullptr;
    auto* column = new CZAVColumn(storey);
    column->FromDataModel(d, this);
    column->SetID(IdFor(d));
    return RegisterNewColumn(storey, node, column->GetID(), column);
  });
  members(1, [&](zavND::CZavData_Base* data) -> CZAVEntity* {
    const auto* d = zavND::CZavData_Wall::Cast(data);
    CZAVGrid* grid = d ? Mapped<CZAVGrid>(d->GetDataRef().GrididNew) : nullptr;
    if (!grid) return nullptr;
    auto* wall = new CZAVWall(storey);
    wall->FromDataModelMapped(d, this);
    wall->SetID(IdFor(d));
    return RegisterNewWall(storey, grid, wall->GetID(), wall);
  });
  members(12, [&](zavND::CZavData_Base* data) -> CZAVEntity* {
    const auto* d = zavND::CZavData_Beam::Cast(data);
    CZAVGrid* grid = d ? Mapped<CZAVGrid>(d->GetGrididNew()) : nullptr;
    if (!grid) return nullptr;
    auto* beam = new CZAVBeam();
    beam->SetFloorID(storey->GetID());
    CZAVBeam::ApplyData(beam, d, this);
    beam->SetID(IdFor(d));
    return RegisterNewBeam(storey, grid, beam->GetID(), beam);
  });
  members(21, [&](zavND::CZavData_Base* data) -> CZAVEntity* {
    const auto* d = zavND::CZavData_Window::Cast(data);
    CZAVGrid* grid = d ? Mapped<CZAVGrid>(d->GetDataRef().GrididNew) : nullptr;
    if (!grid) return nullptr;
    auto* window = new CZAVWindow(storey->GetID());
    window->ReadFromDataMapped(d, static_cast<const CadIndexRemap*>(this));
    window->SetID(IdFor(d));
    return RegisterNewWindow(storey, grid, window->GetID(), window);
  });
  // Member kinds the model cannot build yet are reported, never dropped silently.
  for (int kind : {13, 169, 14, 65, 95, 62, 22, 96, 41, 87, 91, 71, 81, -6, 90, 104, 103, 101, 105, 106, 108, -3}) {
    if (IsBuiltMemberKind(kind)) continue;
    const zavND::containers* list = bzcData->GetGjPtr(kind);
    bool any = false;
    if (list)
      for (zavND::IdNew i : *list) any = any || (i != zavND::kNoIdNew && source_->FindEnt(i));
    if (any) zavsvc::NotAvailable((L"building members of kind " + std::to_wstring(kind) + L" from the data model").c_str());
  }
}

}  // namespace MERGE
