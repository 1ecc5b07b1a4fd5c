#include <base/EntityProperties.h>
#include <definitions/ZAVColumnDef.h>
#include <zavND/base.h>
#include <zavND/elements.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;
using zavtest::ProjectTest;

TEST(EntityProperties, TypedSettersStoreTheirTypeAndFindPropertyReadsIt) {
  KindEntity e(12);
  SetIntProperty(&e, L"i", 7, 1);
  SetDoubleProperty(&e, L"r", 2.5);
  SetTextProperty(&e, L"t", L"文字");
  SetVectorProperty(&e, L"v", {1.0, 2.0});
  SetPropertyByType(&e, L"r4", 4, 0, 3.5);
  SetPropertyByType(&e, L"none", 8, 1, 1.0);  // text needs the text form
  SetPropertyByTypeText(&e, L"t2", 8, 0, 0, L"x");
  const struct { const wchar_t* name; int type; int i; double r; size_t n; } cases[] = {
      {L"i", 3, 7, 0, 0}, {L"R", 5, 0, 2.5, 0}, {L"t", 8, 0, 0, 0}, {L"v", 27, 0, 0, 2},
      {L"r4", 5, 0, 3.5, 0}, {L"none", 0, 0, 0, 0}, {L"t2", 8, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int type = -9, i = -9, inherit = -9;
    double r = -9;
    std::vector<double> v;
    FindProperty(&e, c.name, type, i, r, inherit, v);
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(i, c.i) << c.name;
    EXPECT_EQ(r, c.r) << c.name;
    EXPECT_EQ(v.size(), c.n) << c.name;
    if (c.type == 0) {
      EXPECT_EQ(inherit, -9);  // absent: inherit left alone
    }
  }
  CString text;
  GetTextProperty(&e, L"T", text);
  EXPECT_EQ(text, CString(L"文字"));
  GetTextProperty(&e, L"i", text);  // another type counts as absent
  EXPECT_TRUE(text.IsEmpty());
}

TEST(EntityProperties, OldRealTypeReadsAsReal) {
  KindEntity e(12);
  zavND::CProperty p(CString(L"old"), 4.25);
  p.SetType(4);
  e.GetPropertiesRef().push_back(p);
  int type, i, inherit = 0;
  double r;
  GetProperty(&e, L"old", type, i, r, inherit);
  EXPECT_EQ(type, 4);
  EXPECT_EQ(r, 4.25);
}

TEST(EntityProperties, SettingANameInOtherCaseReplacesIt) {
  KindEntity e(12);
  e.SetName(L"KL1");
  SetCustomName(&e, L"first");
  SetCustomName(&e, L"second");
  SetTextProperty(&e, L"customname", L"third", 1);
  ASSERT_EQ(GetPropertyCount(&e), 1);
  EXPECT_EQ(e.GetDisplayName(), CString(L"third"));
  SetCustomName(&e, L"");
  EXPECT_EQ(GetPropertyCount(&e), 0);
  EXPECT_EQ(e.GetDisplayName(), CString(L"KL1"));
}

TEST(EntityProperties, NamedAccessorsAnswerTheirDefaultsWhenAbsent) {
  KindEntity e(12);
  EXPECT_EQ(GetPinSegment(&e), -1);
  EXPECT_EQ(GetPVSegment(&e), 0);
  EXPECT_FALSE(e.IsSupport());
  CString t;
  EXPECT_FALSE(GetOverrunText(&e, t));
  SetPinSegment(&e, 41);
  SetPVSegment(&e, 3);
  SetIntProperty(&e, L"support", 0);
  SetTextProperty(&e, L"Overrun", L"超限");
  EXPECT_EQ(GetPinSegment(&e), 41);
  EXPECT_EQ(GetPVSegment(&e), 3);
  EXPECT_TRUE(e.IsSupport());
  EXPECT_TRUE(GetOverrunText(&e, t));
}

TEST(EntityProperties, PortalMemberMarksByKind) {
  KindEntity e(12);
  SetPortalMemberKind(&e, 150);
  EXPECT_TRUE(IsPortalMemberKind(&e, 150));
  EXPECT_FALSE(IsPortalMemberKind(&e, 151));
  EXPECT_FALSE(IsPortalMemberKind(&e, 999));
  SetPortalMemberKind(&e, 42);
  EXPECT_TRUE(IsPortalMemberKind(&e, 999));  // every other kind is "LaTiao"
}

TEST(EntityProperties, PortalSpecialParamsSetOneDigit) {
  const struct { int kind; const wchar_t* name; size_t at; double before; double after; } cases[] = {
      {12, L"SpBeam", 5, 20, 21}, {12, L"SpBeam", 5, 37, 31}, {11, L"SpColm", 2, 2045, 2145}, {11, L"SpColm", 2, 2145, 2145}};
  for (const auto& c : cases) {
    KindEntity e(c.kind);
    std::vector<double> v(10, 0.0);
    v[c.at] = c.before;
    SetVectorProperty(&e, c.name, v);
    SetPortalSpecialParams(&e);
    int type, i, inherit = 0;
    double r;
    std::vector<double> out;
    FindProperty(&e, c.name, type, i, r, inherit, out);
    EXPECT_EQ(out[c.at], c.after) << c.before;
    EXPECT_EQ(inherit, 1);
  }
  KindEntity beam(12), col(11);
  SetPortalSpecialParams(&beam);
  SetPortalSpecialParams(&col);
  int type, i, inherit;
  double r;
  std::vector<double> bv, cv;
  FindProperty(&beam, L"SpBeam", type, i, r, inherit, bv);
  FindProperty(&col, L"SpColm", type, i, r, inherit, cv);
  ASSERT_EQ(bv.size(), 31u);
  EXPECT_EQ(bv[5], 1);
  EXPECT_EQ(bv[7], -1);
  ASSERT_EQ(cv.size(), 23u);
  EXPECT_EQ(cv[2], 100);
  EXPECT_EQ(cv[4], -1);
  EXPECT_TRUE(HasSpecialParams(&beam));
  SetVectorProperty(&beam, L"SpBeam", {});
  EXPECT_FALSE(HasSpecialParams(&beam));
}

TEST(EntityProperties, CopiesToAndFromTheDataModelAreExact) {
  KindEntity e(12);
  zavND::CZavData_Node data(7, 1001, 0, 1002);
  data.GetPropRef().emplace_back(CString(L"Overrun"), CString(L"old text"));
  CopyPropertiesToData(&e, &data);  // the entity has none now: the stale text must go
  EXPECT_TRUE(data.GetPropRef().empty());

  SetIntProperty(&e, L"a", 1);
  CopyPropertiesToData(&e, &data);
  ASSERT_EQ(data.GetPropRef().size(), 1u);

  zavND::CZavData_Node empty(8, 1003, 0, 1002);
  CopyPropertiesFromData(&e, &empty);
  EXPECT_EQ(GetPropertyCount(&e), 0);

  SetIntProperty(&e, L"b", 2);
  data.GetPropRef().emplace_back(CString(L"B"), 5);
  MergePropertiesFromData(&e, &data);
  ASSERT_EQ(GetPropertyCount(&e), 2);  // "b" replaced by "B", "a" appended
  EXPECT_EQ(GetPropertyAt(&e, 0)->GetIntVal(), 5);

  KindEntity target(12);
  SetIntProperty(&target, L"stale", 1);
  KindEntity bare(12);
  target.CopyCustomProperties(&bare);
  EXPECT_EQ(GetPropertyCount(&target), 0);
}

TEST_F(ProjectTest, DefinitionColourOnlyFromLiveSectionDefinitions) {
  auto* def = Add(new CZAVColumnDef(1, 400, 600, 0, 0, 0, 0, 0, 30, 0, 1101));
  auto* other = Add(new KindEntity(12, 1102));
  SetIntProperty(other, L"color", 5);
  EXPECT_EQ(GetEntityColorProperty(1101), -1);  // no colour yet
  SetIntProperty(def, L"color", 0xFF00);
  EXPECT_EQ(GetEntityColorProperty(1101), 0xFF00);
  EXPECT_EQ(GetEntityColorProperty(1102), -1);  // not a section definition
  EXPECT_EQ(GetEntityColorProperty(4242), -1);
  KindEntity beam(12);
  EXPECT_EQ(GetDefinitionColor(&beam, GetBlockIdIndex(def)), 0xFF00);
  EXPECT_EQ(GetDefinitionColor(&beam, -1), -1);
  def->Destroy();
  EXPECT_EQ(GetEntityColorProperty(1101), -1);
}
