#include <functional>

#include <definitions/SectionLibrary.h>
#include <definitions/ZAVColumnDef.h>
#include <definitions/ZAVLoadDef.h>
#include <zavND/definitions.h>

#include "DefinitionTestSupport.h"

using zavdeftest::BlockList;
using zavdeftest::ListOf;
using zavdeftest::SetList;
using zavtest::Load;
using zavtest::ProjectTest;
using zavtest::Store;

namespace {

CZAVColumnDef WithSubSections(int n) {
  CZAVColumnDef d(204, 1, 2, 3, 4, 5, 6, 7, 5, 8, 77);
  std::vector<zavND::clsDefCol> cols(static_cast<size_t>(n));
  std::vector<zavND::clsDefCol::stuOtherInfo> infos(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    cols[i].kind = 12;
    cols[i].B = 100 + i;
    SetList(d, {i, i + 1});
    infos[i].value = 0.5 + i;
  }
  d.SetSubDefLists(cols, infos);
  SetList(d, {9, 8, 7});
  return d;
}

// Writes its entity part and then the given record fields, as an old program wrote them.
class RawColumnDef : public CZAVColumnDef {
 public:
  std::function<void(m4vSerializeFilter&)> fields;
  void Serialize(m4vSerializeFilter& f) override {
    CZAVEntity::Serialize(f);
    fields(f);
  }
};

vDrawBinaryData RawRecord(int version, int kind, const std::vector<int>& list, int k = -1, int m = -1) {
  RawColumnDef raw;
  raw.fields = [&](m4vSerializeFilter& f) {
    for (int v : {kind, 1, 2, 3, 4, 5, 6, 7, 5, 8}) f << static_cast<std::int32_t>(v);
    f << static_cast<std::int32_t>(list.size());
    if (!list.empty()) f.WriteBytes(list.data(), list.size() * 4);
    if (k < 0) return;
    f << static_cast<std::int32_t>(k);
    for (int i = 0; i < k; ++i) {
      for (int v : {12, 100 + i, 2, 3, 4, 5, 6, 7, 6, 8}) f << static_cast<std::int32_t>(v);
      f << static_cast<std::int32_t>(0);
    }
    f << static_cast<std::int32_t>(m);
    for (int i = 0; i < m; ++i) f << 1.5;
  };
  return Store(raw, version);
}

vDrawBinaryData RawInts(int version, std::initializer_list<int> values) {
  RawColumnDef raw;
  raw.fields = [&](m4vSerializeFilter& f) {
    for (int v : values) f << static_cast<std::int32_t>(v);
  };
  return Store(raw, version);
}

}  // namespace

TEST(ColumnSectionStorage, RoundTripAtCurrentVersionKeepsRecordListsAndSubSections) {
  CZAVColumnDef src = WithSubSections(3);
  src.SetName(L"KZ");
  CZAVColumnDef dst;
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_TRUE(dst.GetDataRecord().Equal(src.GetDataRecord()));
  EXPECT_EQ(ListOf(dst), (std::vector<int>{9, 8, 7}));
  EXPECT_EQ(dst.GetName(), CString(L"KZ"));
  EXPECT_EQ(dst.GetID(), 77);
}

TEST(ColumnSectionStorage, SubSectionsAreStoredFromVersion133Only) {
  CZAVColumnDef src = WithSubSections(2);
  for (int version : {132, 133}) {
    CZAVColumnDef dst;
    auto bytes = Store(src, version);
    ASSERT_TRUE(Load(dst, bytes, version)) << version;
    EXPECT_EQ(dst.GetDataRecord().HasColList(), version >= 133) << version;
    EXPECT_EQ(ListOf(dst), ListOf(src));
  }
  CZAVColumnDef plain;
  EXPECT_LT(Store(plain, 132).size(), Store(plain, 133).size());
}

TEST(ColumnSectionStorage, EmptyListWritesNoBlockAndReadsBackEmpty) {
  CZAVColumnDef src, dst;
  SetList(dst, {1, 2});
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_TRUE(ListOf(dst).empty());
}

TEST(ColumnSectionStorage, OldTenValueListOfKind101IsWidenedOthersAreKept) {
  const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 6};
  struct Case {
    int version, kind;
    bool widened;
  } cases[] = {
      {140, 101, true},   // the old layout of the asymmetric cross
      {120, 101, true},
      {146, 101, false},  // written by this program: kept as it is
      {140, 1, false},    // a rectangle has no list layout to upgrade
      {140, 99, false},   // a triangle has exactly ten values
      {140, 201, false},
      {140, 105, false},
  };
  for (const auto& c : cases) {
    auto bytes = c.version >= 133 ? RawRecord(c.version, c.kind, ten, 0, 0) : RawRecord(c.version, c.kind, ten);
    CZAVColumnDef dst;
    ASSERT_TRUE(Load(dst, bytes, c.version));
    if (c.widened)
      EXPECT_EQ(ListOf(dst), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 6}));
    else
      EXPECT_EQ(ListOf(dst), ten) << c.kind << " v" << c.version;
  }
}

TEST(ColumnSectionStorage, SubSectionsAreKeptWhenTheEntryCountDiffers) {
  struct Case {
    int k, m;
  } cases[] = {{2, 0}, {2, 1}, {2, 3}};
  for (const auto& c : cases) {
    auto bytes = RawRecord(140, 204, {}, c.k, c.m);
    CZAVColumnDef dst;
    ASSERT_TRUE(Load(dst, bytes, 140)) << c.k << "/" << c.m;
    std::vector<zavND::clsDefCol> cols;
    std::vector<zavND::clsDefCol::stuOtherInfo> infos;
    dst.GetSubDefLists(cols, infos);
    ASSERT_EQ(cols.size(), 2u);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(cols[1].B, 101);
    EXPECT_DOUBLE_EQ(infos[0].value, c.m > 0 ? 1.5 : 0.0);
  }
}

TEST(ColumnSectionStorage, CopyOverADefinitionWithSubSectionsDropsThem) {
  CZAVColumnDef src;
  CZAVColumnDef dst = WithSubSections(2);
  dst.copyFrom(&src);
  EXPECT_FALSE(dst.GetDataRecord().HasColList());
}

TEST(ColumnSectionStorage, DamagedCountsFailWithoutHugeAllocations) {
  for (int bad : {-1, 0x7fffffff}) {
    auto bytes = RawInts(146, {1, 1, 2, 3, 4, 5, 6, 7, 5, 8, bad});
    CZAVColumnDef dst(7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_FALSE(Load(dst, bytes));
    EXPECT_EQ(dst.GetSectionKind(), 7);
  }
  // A sub-section count beyond what the stream holds.
  auto bytes = RawInts(140, {204, 1, 2, 3, 4, 5, 6, 7, 5, 8, 0, 4000});
  CZAVColumnDef dst;
  EXPECT_FALSE(Load(dst, bytes, 140));
  EXPECT_FALSE(dst.GetDataRecord().HasColList());
}

TEST(ColumnSectionCompare, SameSectionByKind) {
  struct Case {
    int kind;
    int a[8];
    int b[8];
    bool same;
  } cases[] = {
      {1, {400, 600, 0, 0, 0, 0, 0, 0}, {400, 600, 50, 0, 0, 0, 0, 0}, true},
      {1, {400, 600, 0, 0, 0, 0, 0, 0}, {400, 650, 0, 0, 0, 0, 0, 0}, false},
      {11, {400, 600, 1, 0, 1, 0, 0, 0}, {400, 600, 2, 0, 2, 0, 0, 0}, true},
      // Kinds whose dimensions used to be ignored: a changed dimension is a different section.
      {24, {400, 600, 10, 10, 10, 10, 0, 0}, {400, 600, 10, 12, 10, 10, 0, 0}, false},
      {24, {400, 600, 10, 10, 10, 10, 0, 0}, {400, 600, 10, 10, 10, 10, 0, 0}, true},
      {25, {400, 600, 10, 10, 10, 10, 0, 0}, {400, 600, 10, 10, 10, 11, 0, 0}, false},
      {30, {400, 300, 380, 280, 0, 0, 0, 0}, {400, 300, 380, 290, 0, 0, 0, 0}, false},
      {206, {400, 300, 380, 25, 25, 25, 10, 0}, {400, 300, 380, 25, 25, 30, 10, 0}, false},
      {405, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 9}, false},
  };
  for (const auto& c : cases) {
    CZAVColumnDef a(c.kind, c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5], c.a[6], 6, c.a[7], 0);
    CZAVColumnDef b(c.kind, c.b[0], c.b[1], c.b[2], c.b[3], c.b[4], c.b[5], c.b[6], 6, c.b[7], 0);
    EXPECT_EQ(a.IsSameSection(&b), c.same ? 1 : 0) << "kind " << c.kind;
  }
  CZAVColumnDef concrete(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, 0), steel(1, 400, 600, 0, 0, 0, 0, 0, 5, 0, 0);
  EXPECT_EQ(concrete.IsSameSection(&steel), 0);
}

TEST(ColumnSectionCompare, ListKindsCompareTheirListsAndPolygonsTheirPoints) {
  CZAVColumnDef a(50, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0), b(50, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(a, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  SetList(b, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(a.IsSameSection(&b), 0);
  CZAVColumnDef p(99, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0), q(99, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(p, {0, 0, 300, 0, 100, 250, 0, 0, 50, 50});
  SetList(q, {0, 0, 300, 0, 100, 260, 0, 0, 50, 50});
  EXPECT_EQ(p.IsSameSection(&q), 0);
  SetList(q, {0, 0, 300, 0, 100, 250, 0, 0, 50, 50});
  EXPECT_EQ(p.IsSameSection(&q), 1);
}

TEST(ColumnSectionCompare, LibrarySectionsCompareThroughTheSectionLibrary) {
  const auto hn = BlockList("HN400x200x8x13");
  const auto hw = BlockList("HW200x200x8x12");
  ASSERT_EQ(hn.size(), 40u);
  ASSERT_EQ(hw.size(), 40u);
  CZAVColumnDef a(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0), b(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(a, hn);
  SetList(b, hn);
  EXPECT_EQ(a.IsSameSection(&b), 1);
  SetList(b, hw);
  EXPECT_EQ(a.IsSameSection(&b), 0);
  SetList(b, {1, 2, 3});  // no section object: different
  EXPECT_EQ(a.IsSameSection(&b), 0);

  unsigned char block[zavplat::kSscsBlockBytes];
  zavplat::SscsBlockFrom40Ints(hn.data(), block);
  EXPECT_EQ(a.IsSameLibraryBlock(block), 1);
  CZAVColumnDef rect;
  EXPECT_EQ(rect.IsSameLibraryBlock(block), 0);

  zavdef::SetIdListByKey(0, {});
  EXPECT_EQ(a.IsSameLibrarySection(26), 0);
  zavdef::SetIdListByKey(0, hn);
  EXPECT_EQ(a.IsSameLibrarySection(26), 1);
  EXPECT_EQ(a.IsSameLibrarySection(301), 0);
  zavdef::SetIdListByKey(0, hw);
  EXPECT_EQ(a.IsSameLibrarySection(26), 0);
  zavdef::SetIdListByKey(0, {});
}

TEST(ColumnSectionCompare, RebuildRenewsTheBlockOfALibrarySection) {
  CZAVColumnDef a(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  a.SetName(L"HN400x200x8x13");
  SetList(a, {31});  // a short list: found by name
  a.RebuildSectionBlock();
  EXPECT_EQ(ListOf(a), BlockList("HN400x200x8x13"));
  CZAVColumnDef none(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  none.SetName(L"no such section");
  none.RebuildSectionBlock();
  EXPECT_TRUE(ListOf(none).empty());
  CZAVColumnDef rect;
  rect.RebuildSectionBlock();
  EXPECT_TRUE(ListOf(rect).empty());
}

TEST(DefinitionFrame, CastFollowsTheClassTreeAndKindsAreTheClasses) {
  CZAVBeamDef beam;
  CZAVKneeBraceDef knee;
  CZAVLoadDef load;
  EXPECT_EQ(CZAVColumnDef::Cast(&beam), &beam);
  EXPECT_EQ(CZAVColumnDef::Cast(&knee), &knee);
  EXPECT_EQ(CZAVColumnDef::Cast(&load), nullptr);
  EXPECT_EQ(CZAVBeamDef::Cast(static_cast<CZAVColumnDef*>(nullptr)), nullptr);
  EXPECT_EQ(knee.GetKind(), 150);
  EXPECT_EQ(CZAVPurLineDef().GetKind(), 151);
  EXPECT_EQ(CZAVBraceDef().GetKind(), 13);
  EXPECT_EQ(CZAVRingBeamDef().GetKind(), 15);
  EXPECT_EQ(load.GetKind(), 71);
}

TEST(DefinitionFrame, SecondRegistrationShowsTheMessageAndKeepsTheClass) {
  zavplat::Transcript::Instance().Clear();
  vDrawRxClass* before = CZAVColumnDef::desc();
  const unsigned index = before->getObjClassIndex();
  CZAVColumnDef::desc();  // the ensure step never complains
  EXPECT_TRUE(zavplat::Transcript::Instance().Entries().empty());
  CZAVColumnDef::RegisterClass();
  EXPECT_EQ(CZAVColumnDef::desc(), before);
  EXPECT_EQ(CZAVColumnDef::desc()->getObjClassIndex(), index);
  int boxes = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == L"msgbox" && e.text.find(L"Class [\"CZAVColumnDef\"] is already initialized.") != std::wstring::npos)
      ++boxes;
  EXPECT_EQ(boxes, 1);
}

TEST(DefinitionFrame, CloneAndCopySerialiseEqually) {
  CZAVBeamDef src(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 42);
  src.SetName(L"HN400x200x8x13");
  src.GetPropertiesRef().emplace_back(CString(L"CustomName"), CString(L"L1"));
  SetList(src, BlockList("HN400x200x8x13"));
  vDrawRxObjectPtr p = src.clone();
  auto* copy = CZAVBeamDef::Cast(p.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->isA(), CZAVBeamDef::desc());
  EXPECT_EQ(Store(*copy).bytes(), Store(src).bytes());
  CZAVBeamDef viaCtor(src);
  EXPECT_EQ(Store(viaCtor).bytes(), Store(src).bytes());
}

TEST_F(ProjectTest, ReadFromDataKeepsTheBlockStateAndRefusesOtherKinds) {
  auto* def = Add(new CZAVColumnDef());
  zavND::CZavDataDef_Col data(0, 9);
  data.GetDataRef().kind = 7;
  data.GetDataRef().B = 650;
  data.SetName(L"box");
  data.AddProperty(zavND::CProperty(CString(L"CustomName"), CString(L"GZ")));
  ASSERT_FALSE(CZAVEntity::IsBlockOpenForWrite(def));
  EXPECT_EQ(def->ReadFromData(&data), 1);
  EXPECT_FALSE(CZAVEntity::IsBlockOpenForWrite(def));
  EXPECT_EQ(def->GetDataRecord().B, 650);
  EXPECT_EQ(def->GetName(), CString(L"box"));
  ASSERT_EQ(def->GetProperties().size(), 1u);

  ASSERT_TRUE(def->OpenforWrite());
  zavND::CZavDataDef_Load other(0, 9);
  EXPECT_EQ(def->ReadFromData(&other), 0);
  EXPECT_TRUE(CZAVEntity::IsBlockOpenForWrite(def));
  EXPECT_EQ(def->GetDataRecord().B, 650);
  def->Close();
}

TEST_F(ProjectTest, ToDataModelNamesLibrarySectionsByTheirLibraryName) {
  auto* lib = Add(new CZAVColumnDef(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 31));
  lib->SetName(L"my steel");
  SetList(*lib, BlockList("HN400x200x8x13"));
  std::unique_ptr<zavND::CZavDataDef_Col> a(CZAVColumnDef::ToDataModel(lib));
  EXPECT_EQ(a->GetName(), CString(L"HN400x200x8x13"));
  EXPECT_EQ(a->GetID(), 31);
  EXPECT_EQ(static_cast<int>(a->GetidNew()), GetBlockIdIndex(lib));
  EXPECT_EQ(a->GetPara(), 40);

  auto* rect = Add(new CZAVBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, 32));
  rect->SetName(L"KL");
  std::unique_ptr<zavND::CZavDataDef_Col> b(CZAVColumnDef::ToDataModel(rect));
  EXPECT_EQ(b->GetName(), CString(L"KL"));
  EXPECT_NE(zavND::CZavDataDef_Beam::Cast(b.get()), nullptr);
  EXPECT_EQ(b->GetH(), 600);
}
