// Standard and natural storeys in a project: floor parameters, steel grade propagation,
// crane-load export, the height change with the storeys above, neighbours, comparison and the
// natural storey's data-model copy and reference placement.
#include <ZAVBzcInfo.h>
#include <LayerGJ.h>
#include <ZAVInsert.h>
#include <base/EntityProperties.h>
#include <core/EntityFactory.h>
#include <core/StoreyCreators.h>
#include <zavND/storey.h>

#include <memory>

#include "ModelTestSupport.h"

using zavtest::KindEntity;

namespace {

class StoreyProject : public zavtest::ProjectTest {
 protected:
  CZAVBzcInfo* NewStorey(int height = 3000) {
    CZAVBzcInfo* b = NewBzcInfo(0, 5.0, 2.0, nullptr, 1);
    b->SetHeight(height);
    return b;
  }
  CZAVZrcInfo* Zrc(CZAVBzcInfo* b, int height, int level) {
    return AddZrcInfo(b, 0, height, level, 0, CString(L"z"), 1);
  }
  static std::pair<int, int> HL(const CZAVZrcInfo* z) {
    int h = 0, l = 0;
    z->GetHeightLevel(h, l);
    return {h, l};
  }
  KindEntity* Member(CZAVBzcInfo* b, int kind) {
    auto* e = Add(new KindEntity(kind, 0));
    b->AddEntity(e);
    return e;
  }
};

std::vector<CraneRecord> TwoCranes(int) {
  std::vector<CraneRecord> v(2);
  for (auto& c : v) {
    for (auto& x : c) x.r = 7.5f;
    c[0].i = -1;
    c[1].i = -1;
    c[2].i = 3;
    c[18].i = 4;
  }
  return v;
}

}  // namespace

TEST(StandardStorey, RebarClassesStoredAbove10AndShownBack) {
  CZAVBzcInfo b(1002, 5, 2, nullptr);
  int p[30] = {};
  p[7] = 12;   // beam main bars
  p[8] = 3;
  p[12] = 50;  // already above 10: stored as 90, shown as 50
  b.ApplyFloorParams(p, 0);
  EXPECT_EQ(b.GetDataRef().DataVect[7], 52);
  EXPECT_EQ(b.GetMainBarGrade(12), 52);
  int shown[30];
  b.GetFloorParamsNormalized(shown);
  EXPECT_EQ(shown[7], 12);
  EXPECT_EQ(shown[8], 3);
  EXPECT_EQ(shown[12], 50);
  b.GetDataRef().DataVect[12] = 50;
  b.GetFloorParamsNormalized(shown);
  EXPECT_EQ(shown[12], 50);  // a stored 50 stays 50
}

TEST(StandardStorey, RepairsWorkOnTheCopyOnly) {
  for (int bad : {0, 10000}) {
    CZAVBzcInfo b(1002, 5, 2, nullptr);
    int p[30] = {};
    p[3] = 15;
    p[21] = 345;
    p[22] = bad;
    b.SetFloorParams(p);
    int out[30];
    b.GetFloorParams(out);
    EXPECT_EQ(out[22], 15);
    EXPECT_EQ(out[25], 345);
    EXPECT_EQ(b.GetDataRef().DataVect[22], bad);
    std::unique_ptr<zavND::CZavData_Bzc> d(b.ToDataModel());
    EXPECT_EQ(d->GetDataRef().DataVect[22], 15);
    EXPECT_EQ(d->GetCraneLoadCount(), 0);
  }
}

TEST(StandardStorey, GradesAndNamesByKind) {
  CZAVBzcInfo b(1002, 5, 2, nullptr);
  int p[30] = {};
  p[4] = 350;
  p[15] = 250;
  p[2] = 300;
  b.SetFloorParams(p);
  EXPECT_EQ(b.GetConcreteGrade(11), 35);
  EXPECT_EQ(b.GetConcreteGrade(13), 25);
  EXPECT_EQ(b.GetConcreteGrade(62), 30);
  EXPECT_EQ(b.GetConcreteGrade(99), -1);
  EXPECT_EQ(b.GetMainBarGrade(13), -1);
  EXPECT_EQ(CZAVBzcInfo::GetParamName(1), CString(L"板厚"));
  EXPECT_TRUE(CZAVBzcInfo::GetParamName(24).IsEmpty());
  EXPECT_TRUE(CZAVBzcInfo::GetParamName(-1).IsEmpty());
}

TEST_F(StoreyProject, SteelGradeFollowsOnlyMembersWithNegativeGangh) {
  CZAVBzcInfo* b = NewStorey();
  KindEntity* follows = Member(b, 12);
  KindEntity* own = Member(b, 12);
  SetDoubleProperty(follows, L"gangh", -235.0);
  SetDoubleProperty(own, L"gangh", 390.0);
  int p[30];
  b->GetFloorParamsNormalized(p);
  p[25] = 345;
  b->ApplyFloorParams(p, 1);
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(follows, L"gangh", type, i, r, inherit);
  EXPECT_EQ(r, -345.0);
  GetProperty(own, L"gangh", type, i, r, inherit);
  EXPECT_EQ(r, 390.0);
  EXPECT_EQ(b->GetDataRef().DataVect[25], 345);
}

TEST(StandardStorey, ApplyWithoutMemberCollectionStillStoresTheValues) {
  CZAVBzcInfo b(1002, 5, 2, nullptr);
  int p[30] = {};
  p[24] = 390;
  b.ApplyFloorParams(p, 1);
  EXPECT_EQ(b.GetDataRef().DataVect[24], 390);
}

TEST_F(StoreyProject, CraneExportFillsEveryPositionAndUsesTheProjectFactors) {
  CZAVBzcInfo* b = NewStorey();
  int count = -7;
  b->FillFloorCraneLoads(count, nullptr);
  EXPECT_EQ(count, -7);  // no crane load: nothing asked, nothing changed
  Member(b, 81);
  SetFloorCraneRecordsService(&TwoCranes);
  project->GetInfoBlock()->SetCraneLoadFactors(0.9f, 0.8f);
  std::unique_ptr<zavND::CZavData_Bzc> d(b->ToDataModel());
  SetFloorCraneRecordsService(nullptr);
  ASSERT_EQ(d->GetCraneLoadCount(), 2);
  const auto& v = d->GetCraneLoads();
  EXPECT_FLOAT_EQ(v[0], 7.5f);
  EXPECT_FLOAT_EQ(v[14], 0.0f);  // missing node
  EXPECT_FLOAT_EQ(v[16], 3.0f);
  EXPECT_FLOAT_EQ(v[17], 0.9f);
  EXPECT_FLOAT_EQ(v[18], 0.8f);
  EXPECT_FLOAT_EQ(v[19], 4.0f);
  EXPECT_FLOAT_EQ(v[26], 7.5f);
  for (int k = 27; k < 30; ++k) EXPECT_EQ(v[30 + k], 0.0f) << k;
}

TEST_F(StoreyProject, ChangeHeightMovesTheStoreysAbove) {
  struct Case {
    int heights[3];
    int levels[3];
    int other;
    int expHeights[3];
    int expLevels[3];
    int expOther;
  };
  const Case cases[] = {
      {{3000, 3000, 3000}, {0, 3000, 6000}, 9000, {3300, 3300, 3300}, {0, 3300, 6600}, 9900},
      {{3000, 4000, 3000}, {0, 3000, 7000}, 10000, {3300, 4000, 3000}, {0, 3300, 7300}, 10300},
  };
  for (const Case& c : cases) {
    CZAVBzcInfo* s = NewStorey(3000);
    CZAVBzcInfo* other = NewStorey(3000);
    CZAVZrcInfo* z[3];
    for (int k = 0; k < 3; ++k) z[k] = Zrc(s, c.heights[k], c.levels[k]);
    CZAVZrcInfo* o = Zrc(other, 3000, c.other);
    s->ChangeHeight(3300);
    EXPECT_EQ(s->GetHeight(), 3300);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(HL(z[k]).first, c.expHeights[k]) << k;
      EXPECT_EQ(HL(z[k]).second, c.expLevels[k]) << k;
    }
    EXPECT_EQ(HL(o).second, c.expOther);
    s->ChangeHeight(3301);  // within 1 mm: nothing
    EXPECT_EQ(s->GetHeight(), 3300);
    EXPECT_EQ(HL(o).second, c.expOther);
  }
}

TEST_F(StoreyProject, NeighboursLookFromTheHighestAndLowestNaturalStorey) {
  CZAVBzcInfo* a = NewStorey();
  CZAVBzcInfo* b = NewStorey();
  Zrc(a, 3000, 0);
  Zrc(a, 3000, 3000);  // a assembled twice running
  Zrc(b, 3000, 6000);
  EXPECT_EQ(a->GetUpperBzc(), b);
  EXPECT_EQ(b->GetLowerBzc(), a);
  EXPECT_EQ(a->GetLowerBzc(), nullptr);
  EXPECT_EQ(b->GetUpperBzc(), nullptr);
  EXPECT_EQ(a->GetLowestZrcLevel(), 0);
  EXPECT_EQ(HL(a->GetHighestZrc()).second, 3000);
}

TEST_F(StoreyProject, RemovingTheOnlyNaturalStoreyKeepsItAndClearsBuild) {
  CZAVBzcInfo* a = NewStorey();
  CZAVZrcInfo* z = Zrc(a, 3000, 0);
  a->SetAssembled(1);
  EXPECT_EQ(a->AddZrcID(GetBlockIdIndex(z)), 0);
  a->RemoveZrcID(GetBlockIdIndex(z));
  EXPECT_EQ(a->GetZrcList().size(), 1u);
  EXPECT_EQ(a->IsAssembled(), 0);
}

TEST_F(StoreyProject, ComparisonReportsTheFirstDifference) {
  CZAVBzcInfo* a = NewStorey(3000);
  CZAVBzcInfo* b = NewStorey(3000);
  Zrc(a, 3000, 0);
  CString msg;
  EXPECT_EQ(CZAVBzcInfo::CompareStoreyWith(a, b, msg), 6);
  EXPECT_EQ(msg, CString(L"存在标准层对应自然层数量不同的情况！"));
  Zrc(b, 3000, 3000);
  b->SetHeight(3100);
  EXPECT_EQ(CZAVBzcInfo::CompareStoreyWith(a, b, msg), 6);
  EXPECT_EQ(msg, CString(L"存在标准层高度不同的情况!"));
  b->SetHeight(3000);
  EXPECT_EQ(CZAVBzcInfo::CompareStoreyWith(a, b, msg), 1);
  CZAVBzcInfo space(-1, 5, 2, nullptr);
  space.GetDataRef().ZrcList = {1};
  EXPECT_EQ(CZAVBzcInfo::CompareStoreyWith(a, &space, msg), 6);
  EXPECT_EQ(msg, CString(L"标准层排序不同！"));
}

TEST_F(StoreyProject, TitleNamesTheLowestNaturalStorey) {
  CZAVBzcInfo* a = NewStorey();
  AddZrcInfo(a, 0, 3000, 0, 0, CString(L"首层"), 1);
  CString t;
  a->GetTitle(t);
  CString expected;
  expected.Format(L"第%d标准层 首层", a->GetUserNo());
  EXPECT_EQ(t, expected);
  CZAVBzcInfo space(-1, 5, 2, nullptr);
  space.GetTitle(t);
  EXPECT_EQ(t, CString(L"空间层"));
}

TEST_F(StoreyProject, NaturalStoreyNameIsOneFieldAndStaleBzcIdIsRepairedInTheCopy) {
  CZAVBzcInfo* a = NewStorey();
  CZAVZrcInfo* z = AddZrcInfo(a, 0, 3000, 0, 0, CString(L"2F"), 1);
  int h, l, ll;
  CString n;
  z->GetValues(h, l, ll, n);
  EXPECT_EQ(n, CString(L"2F"));
  z->SetBzcID(4711);  // stale
  std::unique_ptr<zavND::CZavData_Zrc> d(z->ToDataModel());
  EXPECT_EQ(d->GetBzcID(), a->GetID());
  EXPECT_EQ(d->GetBzcidNew(), static_cast<zavND::IdNew>(GetBlockIdIndex(a)));
  EXPECT_EQ(d->GetName(), CString(L"2F"));
  EXPECT_EQ(z->GetBzcID(), 4711);  // the entity is not changed
  const int before = z->GetID();
  EXPECT_EQ(z->EnsureID(), before);
  z->SetID(0);  // as older data left it
  EXPECT_GT(z->EnsureID(), before);
}

TEST_F(StoreyProject, RelocationScalesMembersAndLiftsBeams) {
  CZAVBzcInfo* a = NewStorey(3000);
  Member(a, 11);
  Member(a, 12);
  CZAVZrcInfo* z = Zrc(a, 3000, 0);
  z->RelocateInserts(6000, 1.2, 3600);
  std::vector<m4vDbInsert*> refs;
  int ids[CZAVBzcInfo::kGroupIds];
  a->GetGroupIdsAsInt(ids);
  a->GetLayerGJ()->CollectReferencesInZrc(GetBlockIdIndex(z), ids, &refs);
  ASSERT_EQ(refs.size(), 2u);
  for (m4vDbInsert* r : refs) {
    const auto* m = CZAVEntity::Cast(project->GetBlockTable()->GetBlock(r->GetBlockId()));
    const double zz = r->GetMatrix().Apply(m4vPoint3d(0, 0, 1000)).z;
    EXPECT_DOUBLE_EQ(zz, m->GetKind() == 12 ? 7600.0 : 7200.0);
  }
}

TEST_F(StoreyProject, StandardStoreyFromItsDataModelCopy) {
  CZAVBzcInfo* src = NewStorey(3600);
  int p[30];
  src->GetFloorParamsNormalized(p);
  p[7] = 12;
  src->ApplyFloorParams(p, 0);
  src->SetAssembled(1);
  std::unique_ptr<zavND::CZavData_Bzc> d(src->ToDataModel());
  d->SetID(4321);
  project->GetInfoBlock()->SetMaxID(5000);  // as a rebuild restores the counter first
  CZAVBzcInfo* made = AddBzcInfoFromData(d.get(), 1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetID(), 4321);
  EXPECT_EQ(made->GetHeight(), 3600);
  EXPECT_EQ(made->GetMainBarGrade(12), 52);
  EXPECT_EQ(made->IsAssembled(), 1);
  zavND::CZavData_Zrc other(1, 2);
  EXPECT_EQ(AddBzcInfoFromData(&other, 1), nullptr);
}
