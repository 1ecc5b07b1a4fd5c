// Stored forms of the storey, node, grid, reference and project information entities at
// the current version and at the older versions whose layout differs.
#include <GlobalOtherInfo.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>

#include "ModelTestSupport.h"

using zavtest::Load;
using zavtest::Store;

namespace {

// The entity base's part of an object's stored form, as an older writer left it.
void WriteBasePart(m4vSerializeFilter& f, CZAVEntity& e) {
  e.m4vDbBlockMesh::Serialize_basic(f);
  e.CZAVEntity::Serialize(f);
}

}  // namespace

TEST(StoreyStoredForm, StandardStoreyRoundTrip) {
  int params[30];
  for (int i = 0; i < 30; ++i) params[i] = 100 + i;
  CZAVBzcInfo src(1002, 4.5, 2.5, params), dst;
  src.SetHeight(3600);
  src.SetSortNo(3);
  src.SetLLReduce(1);
  src.SetAssembled(1);
  src.AddZrcID(40);
  src.AddZrcID(41);
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetID(), 1002);
  EXPECT_EQ(dst.GetHeight(), 3600);
  EXPECT_EQ(dst.GetSortNo(), 3);
  EXPECT_EQ(dst.GetLLReduce(), 1);
  EXPECT_EQ(dst.IsAssembled(), 1);
  EXPECT_EQ(dst.GetZrcList(), (std::vector<zavND::IdNew>{40, 41}));
  EXPECT_EQ(0, memcmp(dst.GetDataRef().DataVect, params, sizeof params));
  EXPECT_EQ(dst.GetGroupIdCount(), 33);
}

TEST(StoreyStoredForm, OlderStandardStoreysFollowTheirVersionGates) {
  struct Case { int version; int expect0; int expect15; int expect23; int expect24; bool hasBuild; };
  const Case cases[] = {
      {1, 9999, 250, 0, 235, false},   // v<2: covers unset; v<6: late defaults, 23 stays 0
      {5, 7, 250, 0, 235, false},      // v<6: 60 bytes only
      {100, 7, 15, 23, 21, false},     // full array, 24..27 from index 21, no lists
      {136, 7, 15, 23, 21, true},
      {137, 7, 15, 23, 24, true},      // 24..27 kept from v137 on
  };
  for (const Case& c : cases) {
    CZAVBzcInfo shell(1002, 5.0, 2.0, nullptr), dst;
    dst.AddZrcID(99);
    vDrawBinaryData b;
    m4vSerializeFilter f(&b, true, c.version);
    WriteBasePart(f, shell);
    int params[30];
    for (int i = 0; i < 30; ++i) params[i] = i;
    params[0] = 7;
    f << std::int32_t(1002) << 5.0 << 2.0 << std::int32_t(3000) << std::int32_t(0) << std::int32_t(0);
    f.WriteBytes(params, c.version < 6 ? 60 : 120);
    if (c.version > 100) {
      f << std::int32_t(1) << std::int32_t(1) << std::uint32_t(50) << std::int32_t(26);
      for (int i = 0; i < 26; ++i) f << std::uint32_t(200 + i);
    }
    ASSERT_TRUE(Load(dst, b, c.version)) << c.version;
    const auto& v = dst.GetDataRef().DataVect;
    EXPECT_EQ(v[0], c.expect0) << c.version;
    EXPECT_EQ(v[15], c.expect15) << c.version;
    EXPECT_EQ(v[23], c.expect23) << c.version;
    EXPECT_EQ(v[24], c.expect24) << c.version;
    EXPECT_EQ(dst.IsAssembled(), c.hasBuild ? 1 : 0) << c.version;
    if (c.hasBuild) {
      EXPECT_EQ(dst.GetZrcList(), std::vector<zavND::IdNew>{50});
      EXPECT_EQ(dst.GetGroupIds()[25], 225u);
      EXPECT_EQ(dst.GetGroupIds()[26], 0xFFFFFFFFu);  // a short list is completed with "none"
    } else {
      EXPECT_TRUE(dst.GetZrcList().empty()) << c.version;
    }
  }
}

TEST(StoreyStoredForm, SpaceStoreyReadsHeightZero) {
  CZAVBzcInfo src(-1, 5.0, 2.0, nullptr), dst;
  src.SetHeight(3000);
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetHeight(), 0);
  EXPECT_EQ(dst.IsSpace(), 1);
}

TEST(StoreyStoredForm, HugeNaturalStoreyCountFailsCleanly) {
  CZAVBzcInfo shell(1002, 5.0, 2.0, nullptr), dst;
  dst.AddZrcID(7);
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true);
  WriteBasePart(f, shell);
  int params[30] = {};
  f << std::int32_t(1002) << 5.0 << 2.0 << std::int32_t(3000) << std::int32_t(0) << std::int32_t(0);
  f.WriteBytes(params, 120);
  f << std::int32_t(1) << std::int32_t(1 << 30);
  EXPECT_FALSE(Load(dst, b));
  EXPECT_EQ(dst.GetZrcList(), std::vector<zavND::IdNew>{7});
}

TEST(StoreyStoredForm, NaturalStoreyShownFlagFromVersion107) {
  CZAVBzcInfo bzc(1002, 5.0, 2.0, nullptr);
  CZAVZrcInfo src(&bzc, 1010, 3300, 6000, 1, L"3");
  src.SetShown(1);
  for (int version : {106, 107, 146}) {
    CZAVZrcInfo dst;
    auto bytes = Store(src, version);
    ASSERT_TRUE(Load(dst, bytes, version));
    int h = 0, level = 0;
    dst.GetHeightLevel(h, level);
    EXPECT_EQ(h, 3300);
    EXPECT_EQ(level, 6000);
    EXPECT_EQ(dst.GetBzcID(), 1002);
    EXPECT_EQ(dst.GetZrcName(), CString(L"3"));
    EXPECT_EQ(dst.GetShown(), version > 106 ? 1 : 0) << version;
  }
}

TEST(NodeStoredForm, ListsFromVersion101) {
  CZAVNode src(1002, 1003, 1500.5, -20.25, 300);
  src.AddConnectedID(5);
  src.AddConnectedID(6);
  src.AddLoadIndex(9);
  for (int version : {100, 101}) {
    CZAVNode dst;
    dst.AddConnectedID(77);
    auto bytes = Store(src, version);
    ASSERT_TRUE(Load(dst, bytes, version));
    double x, y, z;
    dst.GetXYEon(x, y, z);
    EXPECT_EQ(x, 1500.5);
    EXPECT_EQ(y, -20.25);
    EXPECT_EQ(z, 300);
    EXPECT_EQ(dst.GetConnectedIDs(), version > 100 ? (ZavIndexList{5, 6}) : (ZavIndexList{77}));
    EXPECT_EQ(dst.GetLoadList()->size(), version > 100 ? 1u : 0u);
  }
}

TEST(GridStoredForm, NodeIndicesFrom101AndSlabsFrom106) {
  CZAVGrid src;
  src.AddMemberID(8);
  src.AddSlabID(12);
  for (int version : {100, 105, 106}) {
    CZAVGrid dst;
    dst.AddSlabID(99);
    dst.AddMemberID(98);
    auto bytes = Store(src, version);
    ASSERT_TRUE(Load(dst, bytes, version));
    EXPECT_EQ(dst.HasMemberID(8), version >= 101) << version;
    EXPECT_EQ(dst.GetSlabIDs(), version >= 106 ? std::vector<unsigned>{12} : std::vector<unsigned>{99}) << version;
  }
}

TEST(ReferenceStoredForm, NaturalStoreyIndexFromVersion101) {
  CZAVInsert src;
  src.SetZrcID(1010);
  src.SetZrcIndex(44);
  for (int version : {100, 101}) {
    CZAVInsert dst;
    dst.SetZrcIndex(3);
    auto bytes = Store(src, version);
    ASSERT_TRUE(Load(dst, bytes, version));
    EXPECT_EQ(dst.GetZrcID(), 1010);
    EXPECT_EQ(dst.GetZrcIndex(), version > 100 ? 44 : 3);
  }
}

TEST(ProjectInformationStoredForm, RoundTripAtCurrentVersion) {
  CGlobalOtherInfo src(999), dst;
  src.ResetDefaults();
  src.SetMaxID(1234);
  src.SetCurrentBzcID(1002);
  src.SetDE(30);
  src.SetGroupIndex(37, 77);
  src.GetDataRef().TXYXXS = {1.0, 0.9, 0.8, 0.7};
  src.GetDataRef().PreJGPath = L"D:\\旧工程";
  src.GetDataRef().ListA = std::vector<zavND::clsGlobalOtherInfo::stuListA>(2);
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetMaxID(), 1234);
  EXPECT_EQ(dst.GetCurrentBzcID(), 1002);
  EXPECT_EQ(dst.GetDE(), 30);
  EXPECT_EQ(dst.GetGroupIndex(37), 77);
  EXPECT_EQ(dst.GetDataRef().TXYXXS, src.GetDataRef().TXYXXS);
  EXPECT_EQ(dst.GetDataRef().PreJGPath, src.GetDataRef().PreJGPath);
  ASSERT_TRUE(dst.GetDataRef().ListA.has_value());
  EXPECT_EQ(dst.GetDataRef().ListA->size(), 2u);
}

namespace {

// Project information written in the layout of an older version.
vDrawBinaryData OldInfo(int v, int listACount = 0) {
  CGlobalOtherInfo shell(999);
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, v);
  WriteBasePart(f, shell);
  f << std::int32_t(1500) << std::int32_t(50) << std::int32_t(1) << std::int32_t(1002) << std::int32_t(1)
    << std::int32_t(0);
  f << std::int32_t(0) << std::int32_t(50) << std::int32_t(0) << std::int32_t(0) << std::int32_t(0);
  f << 0.95f << 0.85f << std::int32_t(0) << std::int32_t(1002) << false;
  if (v >= 29) f << std::int32_t(2) << 0.8 << 0.9 << CString(L"p") << std::int32_t(0);
  if (v >= 101) {
    f << std::int32_t(38);
    for (int i = 0; i < 38; ++i) f << std::uint32_t(i);
    if (v == 116) f << std::int32_t(-12345);
  }
  if (v >= 137) f << std::uint32_t(5);
  if (v >= 144) {
    f << std::int32_t(listACount);
    for (int i = 0; i < listACount; ++i) f << std::int32_t(1) << 2.0 << std::int32_t(3) << std::int32_t(4);
    f << std::int32_t(0);
  }
  f << std::int32_t(0x5A5A);  // whatever follows in the file
  return b;
}

}  // namespace

TEST(ProjectInformationStoredForm, VersionGatesOfOlderFiles) {
  for (int v : {28, 29, 115, 116, 117, 143, 144}) {
    CGlobalOtherInfo dst;
    dst.GetDataRef().TXYXXS = {9.0};
    dst.GetDataRef().ListA = std::vector<zavND::clsGlobalOtherInfo::stuListA>(3);
    auto b = OldInfo(v);
    m4vSerializeFilter f(&b, false, v);
    dst.serialize(f);
    ASSERT_FALSE(f.IsBad()) << v;
    std::int32_t tail = 0;
    f >> tail;
    EXPECT_EQ(tail, 0x5A5A) << v;  // every field of the version consumed, no more
    EXPECT_EQ(dst.GetMaxID(), 1500);
    if (v < 29) {
      EXPECT_EQ(dst.GetDataRef().JGCategory, 0);
      EXPECT_EQ(dst.GetDataRef().SeismicReduction, 1.0);
      EXPECT_TRUE(dst.GetDataRef().PreJGPath.IsEmpty());
      EXPECT_TRUE(dst.GetDataRef().TXYXXS.empty());
    } else {
      EXPECT_EQ(dst.GetDataRef().JGCategory, 2);
    }
    EXPECT_EQ(dst.GetGroupIndex(3), v >= 101 ? 3 : 0) << v;
    // Older files carry no lists: the held list stays. A stored count of 0 is an empty list
    // (keeping the held records would leave stale ones in a copy).
    EXPECT_EQ(dst.GetDataRef().ListA->size(), v >= 144 ? 0u : 3u) << v;
  }
}

TEST(ProjectInformationStoredForm, ListWithRecordsReplacesTheHeldList) {
  CGlobalOtherInfo dst;
  dst.GetDataRef().ListA = std::vector<zavND::clsGlobalOtherInfo::stuListA>(3);
  auto b = OldInfo(144, 1);
  ASSERT_TRUE(Load(dst, b, 144));
  ASSERT_EQ(dst.GetDataRef().ListA->size(), 1u);
  EXPECT_EQ((*dst.GetDataRef().ListA)[0].i3, 4);
}

TEST(ProjectInformation, ModuleStateChangeMarksModifiedOnce) {
  CGlobalOtherInfo info(999);
  info.SetModuleDataState(3500);
  EXPECT_EQ(info.IsModified(), 1);
  info.SetModuleDataState(0);
  EXPECT_EQ(info.IsModified(), 1);
  CGlobalOtherInfo::SetChangeTracking(false);
  info.SetModuleDataState(7);
  EXPECT_EQ(info.GetModuleDataState(), 0);
  CGlobalOtherInfo::SetChangeTracking(true);
}
