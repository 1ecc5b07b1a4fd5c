// The model into the building data model and back: a model built from the data project of
// another converts into the same data project (ids kept, or fresh ids through the merge map),
// and the conversion's array rules (compacted definitions and storeys, member positions kept).
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <cadfw.h>
#include <zavND/column.h>
#include <zavND/wall.h>
#include <zavND/zavND.h>

#include "DataModelFactories.h"
#include "GlobalOtherInfo.h"
#include "MergeProject.h"
#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "StoreyTestSupport.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "column/ZAVColumn.h"
#include "core/BeamCreators.h"
#include "core/ModelInput.h"
#include "definitions/ZAVColumnDef.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWallDef.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/WallOpeningCreators.h"
#include "defservices/DefinitionReuse.h"
#include "ExpDataGrp.h"
#include "api/MemberGroupExports.h"

namespace {

class DataModelRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    Release();
    m4vDbAdministrator::GetWorkingDataBase()->Clear();
  }
  void Release() {
    g_pModelProject = nullptr;
    g_pGlobalOtherInfo = nullptr;
    delete project;
    project = nullptr;
  }
  void Fresh() {
    Release();
    m4vDbAdministrator::GetWorkingDataBase()->Clear();
    project = zavtest::NewBoundProject();
  }
  static CZAVBzcInfo* NewStorey(int height) { return zavtest::NewStoreyOfHeight(height); }
  // Two standard storeys, each a 6000 x 4000 bay: columns, beams on three sides, a wall with a
  // window on the fourth; three natural storeys.
  void BuildFrame() {
    int id = 0;
    const int col = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
    const int beam = GetBlockIdIndex(FindOrAddBeamDef(1, 250, 600, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
    const int wall = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
    const int window = GetBlockIdIndex(FindOrAddWindowDef(1, 1500, 1500, id, 1));
    for (int s = 0; s < 2; ++s) {
      CZAVBzcInfo* f = NewStorey(3300 + 300 * s);
      const double xy[4][2] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
      CZAVNode* n[4];
      for (int i = 0; i < 4; ++i) n[i] = AddNode(f, 0, xy[i][0], xy[i][1], 0, 0, 1);
      CZAVGrid* g[4];
      for (int i = 0; i < 4; ++i) g[i] = AddGrid(f, 0, n[i], n[(i + 1) % 4], nullptr, nullptr, 1);
      for (int i = 0; i < 4; ++i) AddColumn(f, 0, col, n[i], 10 * i, 0, 0, 15.0 * s, 1);
      for (int i = 0; i < 3; ++i) AddBeam(f, 0, beam, g[i], 50 * i, 0, 0, 0.0, 1);
      AddWall(f, 0, wall, g[3], 0, 0, 0, 0, 1);
      AddWindow(f, 0, window, g[3], 600, 900, 1, 1);
      for (int z = 0; z < (s == 0 ? 2 : 1); ++z)
        AddZrcInfo(f, 0, f->GetHeight(), (s * 2 + z) * 3300, 0, CString(std::to_wstring(s * 2 + z + 1).c_str()), 1);
      EntityWriteScope w(f);
      f->SetAssembled(1);
    }
  }

  CModelProject* project = nullptr;
};

std::string Point(const zavND::CZavProj& p, zavND::IdNew node) {
  const auto* n = zavND::CZavData_Node::Cast(p.FindEnt(node));
  if (!n) return "(?)";
  std::ostringstream s;
  s << "(" << n->GetX() << "," << n->GetY() << ")";
  return s.str();
}

std::string GridText(const zavND::CZavProj& p, zavND::IdNew grid) {
  const auto* g = zavND::CZavData_Grid::Cast(p.FindEnt(grid));
  return g ? Point(p, g->GetDataRef().Node1idNew) + "-" + Point(p, g->GetDataRef().Node2idNew) : "(no grid)";
}

int DefK(const zavND::CZavProj& p, const zavND::CZavData_App* app) {
  const auto* d = zavND::CZavData_Def::Cast(p.FindEnt(app->GetDefidNew()));
  return d ? d->GetK() : -999;
}

// The data project as text: values and links (resolved to geometry), ids only when asked.
std::string Describe(zavND::CZavProj& p, bool withIds) {
  std::ostringstream s;
  for (int kind : {11, 12, 1, 21, 13, 71, 67, 83}) {
    s << "defs " << kind << ":";
    if (zavND::ObjArray* a = p.GetGlobalPtr(kind))
      for (auto* d : *a) {
        const auto* def = zavND::CZavData_Def::Cast(d);
        s << " [K" << (def ? def->GetK() : -1);
        if (withIds) s << " id" << d->GetID();
        s << "]";
      }
    s << "\n";
  }
  if (zavND::ObjArray* zrcs = p.GetGlobalPtr(-5))
    for (auto* d : *zrcs) {
      const auto* z = zavND::CZavData_Zrc::Cast(d);
      s << "zrc " << z->GetName().GetLength() << " h" << z->GetDataRef().Height << " l"
        << z->GetDataRef().Level << (withIds ? " bzc" + std::to_string(z->GetDataRef().BzcID) : "") << "\n";
    }
  zavND::ObjArray* storeys = p.GetGlobalPtr(-4);
  for (auto* d : storeys ? *storeys : zavND::ObjArray{}) {
    auto* b = zavND::CZavData_Bzc::Cast(d);
    s << "storey" << (withIds ? " id" + std::to_string(b->GetID()) : "") << " h" << b->GetHeight() << "\n";
    auto each = [&](int kind, auto&& f) {
      if (const zavND::containers* list = b->GetGjPtr(kind))
        for (zavND::IdNew i : *list)
          if (zavND::CZavData_Base* m = i == zavND::kNoIdNew ? nullptr : p.FindEnt(i)) f(m);
    };
    each(-1, [&](auto* m) { s << " node " << Point(p, m->GetidNew()) << "\n"; });
    each(-2, [&](auto* m) { s << " grid " << GridText(p, m->GetidNew()) << "\n"; });
    each(11, [&](auto* m) {
      const auto* c = zavND::CZavData_Column::Cast(m);
      s << " column " << Point(p, c->GetDataRef().NodeidNew) << " ex" << c->GetDataRef().EX << " ag"
        << c->GetDataRef().AG << " K" << DefK(p, c) << "\n";
    });
    each(12, [&](auto* m) {
      const auto* c = zavND::CZavData_Beam::Cast(m);
      s << " beam " << GridText(p, c->GetGrididNew()) << " ea" << c->GetEA() << " K" << DefK(p, c) << "\n";
    });
    each(1, [&](auto* m) {
      const auto* c = zavND::CZavData_Wall::Cast(m);
      s << " wall " << GridText(p, c->GetDataRef().GrididNew) << " K" << DefK(p, c) << "\n";
    });
    each(21, [&](auto* m) {
      const auto* c = zavND::CZavData_Window::Cast(m);
      s << " window " << GridText(p, c->GetDataRef().GrididNew) << " ec" << c->GetDataRef().EC << " ez"
        << c->GetDataRef().EZ << " dr" << c->GetDataRef().DR << " K" << DefK(p, c) << "\n";
    });
  }
  return s.str();
}

TEST_F(DataModelRoundTrip, EmptyProjectGivesEmptyArraysTheSourceCodeAndFlag8) {
  zavND::CZavProj target;
  project->ConvertToDataModel(&target);
  EXPECT_EQ(target.GetDataResource(), 20190520);
  EXPECT_TRUE(target.GetState(zavND::STATE_CONVERTED));
  EXPECT_NE(target.GetGlobalDataPtr(), nullptr);
  for (int kind : {11, 12, 1, 21, 71, -4, -5}) EXPECT_TRUE(target.GetGlobalPtr(kind)->empty()) << kind;
}

TEST_F(DataModelRoundTrip, ErasedEntriesCompactDefinitionsAndStoreysButKeepMemberPositions) {
  int id = 0;
  CZAVColumnDef* defs[3];
  for (int i = 0; i < 3; ++i) defs[i] = FindOrAddColumnDef(1, 400 + 100 * i, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  CZAVBzcInfo* storeys[3] = {NewStorey(3000), NewStorey(3000), NewStorey(3000)};
  CZAVColumn* columns[3];
  for (int i = 0; i < 3; ++i)
    columns[i] = AddColumn(storeys[0], 0, GetBlockIdIndex(defs[0]),
                           AddNode(storeys[0], 0, 1000.0 * i, 0, 0, 0, 1), 0, 0, 0, 0.0, 1);
  defs[1]->Erase();
  columns[1]->Erase();
  storeys[1]->Erase();
  zavND::CZavProj target;
  project->ConvertToDataModel(&target);
  ASSERT_EQ(target.GetGlobalPtr(11)->size(), 2u);
  EXPECT_EQ((*target.GetGlobalPtr(11))[1]->GetID(), defs[2]->GetID());
  zavND::ObjArray* bzcs = target.GetGlobalPtr(-4);
  ASSERT_EQ(bzcs->size(), 2u);
  EXPECT_EQ((*bzcs)[1]->GetID(), storeys[2]->GetID());
  const zavND::containers* cols = zavND::CZavData_Bzc::Cast((*bzcs)[0])->GetGjPtr(11);
  ASSERT_NE(cols, nullptr);
  ASSERT_EQ(cols->size(), 3u);
  EXPECT_EQ((*cols)[0], static_cast<zavND::IdNew>(GetBlockIdIndex(columns[0])));
  EXPECT_EQ(target.FindEnt((*cols)[1]), nullptr) << "the erased column's place stays unfilled";
  EXPECT_EQ((*cols)[2], static_cast<zavND::IdNew>(GetBlockIdIndex(columns[2])));
}

TEST_F(DataModelRoundTrip, ConvertingIntoACallersProjectLeavesTheContainersOwnAlone) {
  zavND::CZavProj own;
  zavND::CZavProj* previous = nullptr;
  zavND::GetProjPtr(previous);
  zavND::SetProjPtr(&own);
  own.SetState(zavND::STATE_CONVERTED);
  own.SetDataResource(7);
  zavND::CZavProj caller;
  NewStorey(3000);
  project->ConvertToDataModel(&caller);
  EXPECT_EQ(own.GetDataResource(), 7);
  EXPECT_TRUE(own.GetState(zavND::STATE_CONVERTED));
  EXPECT_EQ(caller.GetGlobalPtr(-4)->size(), 1u);
  zavND::SetProjPtr(previous);
}

TEST_F(DataModelRoundTrip, ModelBuiltFromTheDataProjectConvertsToTheSameData) {
  BuildFrame();
  zavND::CZavProj first;
  project->ConvertToDataModel(&first);
  const std::string before = Describe(first, true);
  ASSERT_NE(before.find(" window "), std::string::npos) << before;

  Fresh();
  MERGE::CMergeProj merge(&first, 1);
  ASSERT_EQ(merge.Run(), 1);
  zavND::CZavProj second;
  project->ConvertToDataModel(&second);
  EXPECT_EQ(Describe(second, true), before);
}

TEST_F(DataModelRoundTrip, FreshIdsThroughTheMergeMapGiveTheSameModel) {
  BuildFrame();
  zavND::CZavProj first;
  project->ConvertToDataModel(&first);
  const std::string before = Describe(first, false);

  Fresh();
  // Ids already in use in the receiving project: every object of the source gets a new one.
  for (int i = 0; i < 50; ++i) NormaliseNewId(0);
  MERGE::CMergeProj merge(&first, 1);
  ASSERT_EQ(merge.Run(true), 1);
  EXPECT_GT(merge.MappedCount(), 0);
  zavND::CZavProj second;
  project->ConvertToDataModel(&second);
  EXPECT_EQ(Describe(second, false), before);
  const zavND::ObjArray* a = first.GetGlobalPtr(-4);
  const zavND::ObjArray* b = second.GetGlobalPtr(-4);
  ASSERT_EQ(a->size(), b->size());
  EXPECT_NE((*a)[0]->GetID(), (*b)[0]->GetID());
}

TEST_F(DataModelRoundTrip, FactoriesSetTheDefinitionLinkOnlyForElementsThatReferToOne) {
  zavND::CZavData_Bzc storey(5, 40);
  auto* node = CreateDataApp<zavND::CZavData_Node>(&storey, 9, 100, 7, 12);
  EXPECT_EQ(node->GetLayeridNew(), 5u);
  EXPECT_EQ(node->GetLayerID(), 40);
  auto* beam = CreateDataApp<zavND::CZavData_Beam>(&storey, 10, 101, 7, 12);
  EXPECT_EQ(beam->GetDefidNew(), 7u);
  EXPECT_EQ(beam->GetDefID(), 12);
  delete node;
  delete beam;
}

}  // namespace

TEST_F(DataModelRoundTrip, MemberGroupsTravelThroughTheDataModelByTheirIds) {
  BuildFrame();
  CZAVBzcInfo* first = project->GetLiveOfKind<CZAVBzcInfo>(-4).front();
  CExpData_Grp* g = project->AddMemberGroup(L"columns");
  for (const m4vUniqueID& uid : first->GetGroup(11)->zIds()) g->AddBlockInserts(project->GetById<CZAVEntity>(uid));
  ASSERT_GT(g->GetCount(), 4);  // four columns on two natural storeys
  zavND::CZavProj data;
  project->ConvertToDataModel(&data);
  ASSERT_EQ(data.GetGrpCount(), 1);
  const zavND::clsGroupInfo sent = *data.GetGrp(0);
  EXPECT_EQ(sent.List1.size(), static_cast<std::size_t>(g->GetCount()));

  Fresh();
  project->AddMemberGroup(L"replaced");
  zavCreateProj(&data);
  std::vector<zavND::clsGroupInfo> back;
  EXPECT_EQ(zavGetGrpInfo(&back), &back);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Name, CString(L"columns"));
  EXPECT_EQ(back[0].Ids.size(), sent.Ids.size());
  zavND::CZavProj again;
  project->ConvertToDataModel(&again);
  ASSERT_EQ(again.GetGrpCount(), 1);
  // The same (member, storey) pairs; their order follows the new CAD indices.
  auto pairs = [](const zavND::clsGroupInfo& r) {
    std::multiset<std::pair<int, int>> out;
    for (std::size_t i = 0; i < r.List1.size() && i < r.List2.size(); ++i) out.insert({r.List1[i], r.List2[i]});
    return out;
  };
  EXPECT_EQ(pairs(*again.GetGrp(0)), pairs(sent));

  zavCreateProj(nullptr);  // changes nothing
  back.clear();
  zavGetGrpInfo(&back);
  EXPECT_EQ(back.size(), 1u);
}
