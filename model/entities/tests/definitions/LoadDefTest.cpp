#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include <definitions/ZAVLoadDef.h>
#include <zavND/definitions.h>

#include <ZAVBzcInfo.h>
#include <core/EntityFactory.h>

#include "ModelTestSupport.h"

using zavtest::Load;
using zavtest::ProjectTest;
using zavtest::Store;

namespace {

CZAVLoadDef Def(int kind, std::initializer_list<double> v) {
  double a[7] = {};
  int i = 0;
  for (double x : v) a[i++] = x;
  return CZAVLoadDef(kind, 0, a);
}

CString Text(const CZAVLoadDef& d, int index = 0) {
  CString s;
  d.GetText(index, s);
  return s;
}

// Writes its entity part and then the given fields, as an old program wrote them.
class RawLoadDef : public CZAVLoadDef {
 public:
  std::function<void(m4vSerializeFilter&)> fields;
  void Serialize(m4vSerializeFilter& f) override {
    CZAVEntity::Serialize(f);
    fields(f);
  }
};

}  // namespace

TEST(LoadDefinition, ValueConstructorStoresZeroForValuesOutOfRange) {
  auto d = Def(12, {1, 1e10, std::numeric_limits<double>::quiet_NaN(), -2e9, 5});
  const auto& v = d.GetDataRecord().Val;
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 0.0);
  EXPECT_EQ(v[3], 0.0);
  EXPECT_EQ(v[4], 5.0);
  EXPECT_EQ(d.GetFloorID(), 0);
}

TEST(LoadDefinition, ParamsKeepOnlyTheValuesOfTheShape) {
  double v[7];
  Def(12, {1, 5, 2, 3, 4, 5, 6}).GetParams(v);
  EXPECT_EQ(v[1], 5.0);
  for (int i = 2; i < 7; ++i) EXPECT_EQ(v[i], 0.0) << i;
  Def(-1, {1, 2, 3, 4, 5, 6, 7}).GetParams(v);
  EXPECT_EQ(v[6], 7.0);
  Def(12, {99, 1, 2, 3, 4, 5, 6}).GetParams(v);
  EXPECT_EQ(v[6], 6.0);
}

TEST(LoadDefinition, ShapeCodeRoundsHalvesAwayFromZero) {
  EXPECT_EQ(Def(12, {4.5}).GetSectionKind(), 5);
  EXPECT_EQ(Def(-1, {4.5}).GetSectionKind(), -1);
}

TEST(LoadDefinition, ValueTexts) {
  EXPECT_EQ(Text(Def(-1, {10})), CString(L"P=10 "));
  EXPECT_EQ(Text(Def(-1, {10, 2.5, 0, 3})), CString(L"10*2.5*0*3*0*0*0"));
  EXPECT_EQ(Text(Def(-1, {})), CString(L"0"));
  EXPECT_EQ(Text(Def(12, {4, 25.5, 2})), CString(L"25.5*2"));
  auto trap = Def(12, {11, 5, 8, 1, 2});
  EXPECT_EQ(Text(trap, 0), CString(L"5*8*1*2"));
  EXPECT_EQ(Text(trap, 2), CString(L"8*1*2"));
  EXPECT_EQ(Text(Def(12, {42, 1})), CString());
}

TEST(LoadDefinition, DescriptionsAndLabels) {
  EXPECT_EQ(Def(-1, {10}).GetDescription(), CString(L"节点竖向力：10.00(kN)"));
  auto p = Def(12, {4, 25.5, 2});
  EXPECT_EQ(p.GetDescription(), CString(L"集中荷载 集中荷载P:25.50(kN)距离X:2.0(m)"));
  EXPECT_EQ(p.GetLabel(), CString(L"集中荷载P:25.50 X:2.0"));
  EXPECT_EQ(Def(65, {71, 3, 1.5}).GetLabel(), CString(L"楼板线荷载 P=3.00 B=1.50"));
  EXPECT_EQ(Def(1, {79, 1, 2, 3, 4}).GetLabel(), CString(L"斜墙面外(法向）荷载 q=1.00 q1=2.00 X=3.00 X1=4.00"));
  EXPECT_EQ(Def(1, {79, 1, 2, 3, 4}).GetDescription(), CString(L"斜墙面外(法向） q=1.00 q1=2.00 X=3.00 X1=4.00"));
  EXPECT_EQ(Def(-1, {0, 0, 0, 0, 0, 0, 30}).GetLabel(), CString(L"角：30.0"));
  EXPECT_EQ(Def(12, {42, 1}).GetLabel(), CString());
}

TEST(LoadDefinition, MirrorAlongAMember) {
  struct Case {
    std::vector<double> in;
    double len;
    int keep;
    std::vector<double> out;
    int result;
  } cases[] = {
      {{4, 10, 2}, 6, 0, {4, 10, 4}, 1},
      {{4, 10, 7}, 6, 0, {4, 10, 7}, 0},
      {{24, 10, 2}, 6, 0, {24, -10, 4}, 1},
      {{24, 10, 7}, 6, 0, {24, 10, 7}, 0},  // not reflected: the sign stays too
      {{64, 3, 7}, 6, 0, {64, 3, 7}, 0},
      {{11, 5, 8, 1, 2}, 6, 0, {11, 8, 5, 3, 2}, 1},
      {{2, 5, 1}, 0.5, 0, {3, 5, 1}, 1},
      {{75, 5, 8}, 6, 0, {75, -5, -8}, 1},
      {{75, 5, 8}, 6, 1, {75, 5, 8}, 1},
      {{1, 5}, 6, 0, {1, 5}, 0},
  };
  for (const auto& c : cases) {
    double a[7] = {};
    for (size_t i = 0; i < c.in.size(); ++i) a[i] = c.in[i];
    CZAVLoadDef d(12, 0, a);
    EXPECT_EQ(d.MirrorAlongMember(c.len, c.keep), c.result) << c.in[0];
    for (size_t i = 0; i < c.out.size(); ++i) EXPECT_DOUBLE_EQ(d.GetDataRecord().Val[i], c.out[i]) << c.in[0];
  }
}

TEST(LoadDefinition, SameLoadDefWithinTolerenceAndOfTheSameKind) {
  auto a = Def(12, {1, 5.0});
  auto b = Def(12, {1, 5.015});
  auto c = Def(12, {1, 5.03});
  auto other = Def(11, {1, 5.0});
  EXPECT_EQ(CZAVLoadDef::IsSameLoadDef(&a, &b), 1);
  EXPECT_EQ(CZAVLoadDef::IsSameLoadDef(&a, &c), 0);
  EXPECT_EQ(CZAVLoadDef::IsSameLoadDef(&a, &other), 0);
}

TEST(LoadDefinition, StoredFormRoundTripAndOldVersions) {
  auto src = Def(12, {4, 25.5, 2, 0, 0, 7, 9});
  src.SetName(L"L1");
  CZAVLoadDef dst;
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(dst.GetDataRecord().Val[i], src.GetDataRecord().Val[i]);
  EXPECT_EQ(dst.GetName(), CString(L"L1"));

  // Version 40: six values; the seventh keeps its default.
  CZAVLoadDef old;
  auto oldBytes = Store(src, 40);
  ASSERT_TRUE(Load(old, oldBytes, 40));
  EXPECT_EQ(old.GetDataRecord().Val[5], 7.0);
  EXPECT_EQ(old.GetDataRecord().Val[6], 0.0);

  // A stored kind 1 reads as 12 and a Txy beyond 1e8 as 0.
  RawLoadDef raw;
  raw.fields = [](m4vSerializeFilter& f) {
    f << static_cast<std::int32_t>(1);
    const double v[6] = {0, 0, 0, 0, 0, 2e8};
    f.WriteBytes(v, sizeof v);
  };
  auto rawBytes = Store(raw, 40);
  CZAVLoadDef fixed;
  ASSERT_TRUE(Load(fixed, rawBytes, 40));
  EXPECT_EQ(fixed.GetLoadKind(), 12);
  EXPECT_EQ(fixed.GetDataRecord().Val[5], 0.0);
}

TEST(LoadDefinition, DataModelExchangeCopiesKindValuesNameAndProperties) {
  auto d = Def(1, {1, 5});
  d.SetName(L"q5");
  d.GetPropertiesRef().emplace_back(CString(L"CustomName"), CString(L"dead"));
  std::unique_ptr<zavND::CZavDataDef_Load> data(CZAVLoadDef::ToDataModel(&d));
  EXPECT_EQ(data->GetDataRef().Kind, 1);
  EXPECT_EQ(data->GetDataRef().Val[1], 5.0);
  EXPECT_EQ(data->GetName(), CString(L"q5"));
  CZAVLoadDef back;
  EXPECT_EQ(back.ReadFromData(data.get()), 1);
  EXPECT_EQ(back.GetLoadKind(), 1);  // no 1-to-12 change from the data model
  EXPECT_EQ(back.GetProperties().size(), 1u);
  zavND::CZavDataDef_Col col(0, 1);
  EXPECT_EQ(back.ReadFromData(&col), 0);
}

TEST(LoadDefinition, ReadsInParallelGiveTheSameTexts) {
  std::vector<CZAVLoadDef> defs;
  for (int i = 0; i < 64; ++i) defs.push_back(Def(i % 2 ? -1 : 12, {double(i % 2 ? 3 : 4), 1.25 * i, 2.0}));
  std::vector<CString> expected;
  for (const auto& d : defs) expected.push_back(d.GetLabel() + Text(d) + d.GetDescription());
  std::vector<std::vector<CString>> got(4);
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&, w] {
      for (int round = 0; round < 50; ++round)
        for (size_t i = w * 16; i < (w + 1) * 16u; ++i) {
          const auto& d = defs[i];
          CString s = d.GetLabel() + Text(d) + d.GetDescription();
          if (round == 0) got[w].push_back(s);
        }
    });
  for (auto& t : workers) t.join();
  for (int w = 0; w < 4; ++w)
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(got[w][i], expected[w * 16 + i]);
}

namespace {

class LoadDefProject : public ProjectTest {
 protected:
  CZAVLoadDef* AddDef(int kind, std::initializer_list<double> v, const wchar_t* custom = nullptr) {
    double a[7] = {};
    int i = 0;
    for (double x : v) a[i++] = x;
    auto* d = Add(new CZAVLoadDef(kind, 0, a));
    if (custom) d->GetPropertiesRef().emplace_back(CString(L"CustomName"), CString(custom));
    project->GetGroupByKind(71)->Append(d->Getid());
    return d;
  }
  CZAVLoadDef* Find(int kind, std::initializer_list<double> v, const wchar_t* name = L"") {
    double a[7] = {};
    int i = 0;
    for (double x : v) a[i++] = x;
    CZAVLoadDef* found = nullptr;
    return CZAVLoadDef::FindEqualLoadDef(kind, a, CString(name), &found) ? found : nullptr;
  }
};

std::vector<m4vDbBlock*> g_queued;
void Queue(m4vDbBlock* b) { g_queued.push_back(b); }

}  // namespace

TEST_F(LoadDefProject, FindEqualMatchesKindNameShapeAndComparedValues) {
  ASSERT_NE(project->GetGroupByKind(71), nullptr);
  auto* q5 = AddDef(12, {1, 5});
  auto* named = AddDef(12, {1, 5}, L"live");
  auto* col = AddDef(11, {1, 5});
  EXPECT_EQ(Find(12, {1, 5.005}), q5);
  EXPECT_EQ(Find(12, {1, 5.02}), nullptr);
  EXPECT_EQ(Find(12, {1, 5}, L"live"), named);
  EXPECT_EQ(Find(12, {1, 5}, L"LIVE"), nullptr);
  EXPECT_EQ(Find(11, {1, 5}), col);
  EXPECT_EQ(Find(12, {2, 5}), nullptr);
  q5->Destroy();
  EXPECT_EQ(Find(12, {1, 5}), nullptr);
}

TEST_F(LoadDefProject, SlabLineAndPointLoadsAreFoundOnlyWithTheirOwnValues) {
  auto* line = AddDef(12, {71, 3, 1.5});
  auto* point = AddDef(12, {74, 3, 1.5, 2});
  EXPECT_EQ(Find(12, {71, 3, 1.5}), line);
  EXPECT_EQ(Find(12, {71, 4, 1.5}), nullptr);
  EXPECT_EQ(Find(12, {74, 3, 1.5, 2}), point);
  EXPECT_EQ(Find(12, {74, 3, 1.5, 2.5}), nullptr);
  // A shape outside the table compares every parameter.
  auto* odd = AddDef(12, {42, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Find(12, {42, 1, 2, 3, 4, 5, 6}), odd);
  EXPECT_EQ(Find(12, {42, 1, 2, 3, 4, 5, 7}), nullptr);
}

TEST_F(LoadDefProject, NodeAndSlabLoadsCompareTheirOwnValueRanges) {
  auto* node = AddDef(-1, {10, 0, 0, 0, 0, 0, 45});
  EXPECT_EQ(Find(-1, {10, 0, 0, 0, 0, 0, 45}), node);
  EXPECT_EQ(Find(-1, {10, 0, 0, 0, 0, 0, 46}), nullptr);
  auto* slab = AddDef(65, {1, 2, 3, 9});
  EXPECT_EQ(Find(65, {7, 2, 3, 4}), nullptr);  // shape 7 compares value 3 too
  EXPECT_EQ(Find(65, {1, 2, 3, 4}), slab);     // shape code not compared, values 1 and 2
}

TEST_F(LoadDefProject, DuplicateTestComparesTheSecondDefinitionsValues) {
  auto* a = AddDef(12, {1, 5});
  auto* b = AddDef(12, {1, 5.004});
  auto* c = AddDef(12, {1, 6});
  auto* d = AddDef(11, {1, 5});
  EXPECT_EQ(CZAVLoadDef::FindDuplicateLoadDef(a, b), 1);
  EXPECT_EQ(CZAVLoadDef::FindDuplicateLoadDef(a, c), 0);
  EXPECT_EQ(CZAVLoadDef::FindDuplicateLoadDef(a, d), 0);
  EXPECT_EQ(CZAVLoadDef::FindDuplicateLoadDef(a, a), 0);
}

TEST_F(LoadDefProject, IntegrityCheckQueuesFaultyDefinitionsOnlyWhenCollecting) {
  g_queued.clear();
  CZAVLoadDef::SetRemovalQueue(&Queue);
  auto* good = AddDef(12, {1, 5});
  auto* noShape = AddDef(12, {0, 5});
  auto* node = AddDef(-1, {0, 0, 0, 0, 0, 0, 30});  // the angle alone carries no load
  EXPECT_EQ(good->CheckIntegrity(1), 1);
  EXPECT_EQ(noShape->CheckIntegrity(0), 0);
  EXPECT_TRUE(g_queued.empty());
  EXPECT_EQ(noShape->CheckIntegrity(1), 0);
  EXPECT_EQ(node->CheckIntegrity(1), 0);
  EXPECT_EQ(g_queued.size(), 2u);
  noShape->Destroy();
  EXPECT_EQ(noShape->CheckIntegrity(1), 1);
  // Outside every group: faulty.
  double v[7] = {1, 5};
  auto* loose = Add(new CZAVLoadDef(12, 0, v));
  EXPECT_EQ(loose->CheckIntegrity(0), 0);
  CZAVLoadDef::SetRemovalQueue(nullptr);
}

namespace {

// A placed load of kind 71 that refers to a definition by CAD index.
class PlacedLoad : public CZAVEntity {
 public:
  explicit PlacedLoad(int defIndex) : defIndex_(defIndex) {}
  int GetKind() const override { return 71; }
  int GetDefinitionIndex() const override { return defIndex_; }

 private:
  int defIndex_;
};

}  // namespace

TEST_F(LoadDefProject, CollectLoadsOfDefWalksEveryStandardFloorAndAppends) {
  auto* def = AddDef(12, {1, 5});
  auto* other = AddDef(12, {1, 6});
  const int idx = GetBlockIdIndex(def);
  std::vector<CZAVEntity*> expected;
  for (int f = 0; f < 2; ++f) {
    CZAVBzcInfo* floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    ASSERT_NE(floor, nullptr);
    for (int target : {idx, GetBlockIdIndex(other), idx}) {
      auto* load = Add(new PlacedLoad(target));
      floor->AddEntity(load);
      if (target == idx) expected.push_back(load);
    }
  }
  CZAVEntity* keep = def;
  std::vector<CZAVEntity*> out{keep};
  CZAVLoadDef::CollectLoadsOfDef(idx, out);
  ASSERT_EQ(out.size(), expected.size() + 1);
  EXPECT_EQ(out[0], keep);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin() + 1));
}
