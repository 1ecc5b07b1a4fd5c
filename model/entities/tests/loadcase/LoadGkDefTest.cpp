// Load-case definitions: stored forms by version, default factors of old files, data-model
// copies, and the find-or-add creator with its numbering.
#include <core/CaseCapCreators.h>
#include <loadcase/LoadCaseDefaults.h>
#include <loadcase/ZAVLoadGkDef.h>

#include <cstring>
#include <zavND/defcolcap.h>
#include <memory>

#include "ModelTestSupport.h"

using zavtest::Load;
using zavtest::Store;

namespace {

const double kFactors[9] = {0.5, 1.5, 1.5, 1.2, 1.0, 0.7, 0.5, 0.6, 0.5};

// A case written in the layout of version v, kind 1 unless given.
vDrawBinaryData OldCase(int v, int kind = 1) {
  CZAVLoadGkDef shell;
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, v);
  shell.m4vDbBlockMesh::Serialize_basic(f);
  shell.CZAVEntity::Serialize(f);
  f << std::int32_t(10003) << CString(L"设备") << 0.5f;
  if (v >= 20) f << std::int32_t(kind);
  if (v >= 23) f << 0.9f;
  if (v >= 24) f << 0.8f;
  if (v >= 25) f << 0.7f;
  if (v >= 42) f.WriteBytes(kFactors, sizeof kFactors);
  if (v > 126) f << true;
  f << std::int32_t(0x5A5A);
  return b;
}

}  // namespace

TEST(LoadCaseStoredForm, ItemsByVersion) {
  struct Case {
    int v;
    int kind;
    float wall, main, secondary;
    bool exclusive;
  };
  const Case cases[] = {{19, 0, 1, 1, 1, false},       {20, 1, 1, 1, 1, false},       {23, 1, 0.9f, 1, 1, false},
                        {24, 1, 0.9f, 0.8f, 1, false}, {41, 1, 0.9f, 0.8f, 0.7f, false}, {126, 1, 0.9f, 0.8f, 0.7f, false},
                        {127, 1, 0.9f, 0.8f, 0.7f, true}};
  for (const Case& c : cases) {
    CZAVLoadGkDef d;
    auto b = OldCase(c.v);
    m4vSerializeFilter f(&b, false, c.v);
    d.serialize(f);
    ASSERT_FALSE(f.IsBad()) << c.v;
    std::int32_t tail = 0;
    f >> tail;
    EXPECT_EQ(tail, 0x5A5A) << c.v;
    const auto& r = d.GetRecord();
    EXPECT_EQ(r.Number, 10003);
    EXPECT_EQ(r.Kind, c.kind) << c.v;
    EXPECT_EQ(r.WallColumnReduce, c.wall) << c.v;
    EXPECT_EQ(r.MainBeamReduce, c.main) << c.v;
    EXPECT_EQ(r.SecondaryBeamReduce, c.secondary) << c.v;
    EXPECT_EQ(r.Exclusive, c.exclusive) << c.v;
    const double* expected = c.v >= 42 ? kFactors : zavload::GetLoadGkDefaultRow(c.kind);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.Factors[i], expected[i]) << c.v << " " << i;
  }
}

TEST(LoadCaseStoredForm, LiveCaseOfVersion41TakesTheLiveRowAndUnknownKindsBecomeDead) {
  CZAVLoadGkDef d;
  auto b = OldCase(41, 1);
  ASSERT_TRUE(Load(d, b, 41));
  EXPECT_EQ(d.GetRecord().Factors[7], 0.6);
  auto b2 = OldCase(41, 12);
  ASSERT_TRUE(Load(d, b2, 41));
  EXPECT_EQ(d.GetCaseKind(), 0);
  EXPECT_EQ(d.GetRecord().Factors[1], 1.3);
}

TEST(LoadCaseStoredForm, CurrentRoundTripIsBitExact) {
  const double odd[9] = {0.1, 1.0 / 3.0, 1e-300, -0.0, 2.5, 7.0, 0.385, 1.35, 0.7};
  CZAVLoadGkDef src(1200, 10008, L"活载2", 0.5f, 1, 0.85f, 0.9f, 0.95f, odd), dst;
  src.SetExclusive(true);
  auto b = Store(src);
  ASSERT_TRUE(Load(dst, b));
  EXPECT_EQ(std::memcmp(dst.GetRecord().Factors, odd, sizeof odd), 0);
  EXPECT_EQ(dst.GetCaseName(), CString(L"活载2"));
  EXPECT_TRUE(dst.IsExclusive());
  EXPECT_EQ(dst.GetID(), 1200);
}

TEST(LoadCaseDataModel, CopiesTheRecordAndIgnoresOtherObjects) {
  CZAVLoadGkDef src(1200, 10008, L"活载2", 0.5f, 1, 0.85f, 0.9f, 0.95f, kFactors);
  std::unique_ptr<zavND::CZavDataDef_LoadGK> d(src.ToDataModel());
  EXPECT_EQ(d->GetDataRef().Number, 10008);
  EXPECT_EQ(d->GetK(), 1);
  d->SetName(L"n");
  CZAVLoadGkDef dst;
  EXPECT_EQ(dst.FromDataModel(d.get()), 1);
  EXPECT_EQ(dst.GetNumber(), 10008);
  EXPECT_EQ(dst.GetName(), CString(L"n"));
  zavND::CZavDataDef_ColCap other(1, 2);
  CZAVLoadGkDef untouched;
  EXPECT_EQ(untouched.FromDataModel(&other), 1);
  EXPECT_EQ(untouched.GetNumber(), 0);
}

class LoadCaseProject : public zavtest::ProjectTest {};

TEST_F(LoadCaseProject, NumbersFollowParityAndNamesStayUnique) {
  EXPECT_EQ(NextLoadGkNumber(0), 10001);
  EXPECT_EQ(NextLoadGkNumber(1), 10002);
  int id = 0, number = 0, created = 0;
  CZAVLoadGkDef* a = FindOrAddLoadGkDef(id, number, L"恒", 1.0f, 0, 1, 1, 1, kFactors, 0, created);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(number, 10001);
  EXPECT_EQ(created, 1);
  number = 10006;
  FindOrAddLoadGkDef(id, number, L"活", 0.5f, 1, 1, 1, 1, kFactors, 0, created);
  EXPECT_EQ(number, 10006);
  EXPECT_EQ(NextLoadGkNumber(0), 10007);
  EXPECT_EQ(NextLoadGkNumber(1), 10008);
  // Search: the same even case is reused; a different one takes the next even number.
  number = 1;
  CZAVLoadGkDef* b = FindOrAddLoadGkDef(id, number, L"活", 0.5f, 1, 1, 1, 1, kFactors, 1, created);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(number, 10006);
  EXPECT_EQ(id, b->GetID());
  number = 10010;
  CZAVLoadGkDef* c = FindOrAddLoadGkDef(id, number, L"活", 0.7f, 1, 1, 1, 1, kFactors, 1, created);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(number, 10008);
  EXPECT_EQ(c->GetCaseName(), CString(L"活1"));
}
