#include <set>

#include <gtest/gtest.h>

#include <registration/ClassRegistration.h>
#include <testkit/transcript.h>

namespace {

// Counted while this binary loads, after the library's own static registrations ran.
int CountAlreadyInitializedBoxes() {
  int n = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == L"msgbox" && e.text.find(L"is already initialized") != std::wstring::npos) ++n;
  return n;
}
const int g_boxesAtLoad = CountAlreadyInitializedBoxes();

}  // namespace

TEST(ClassRegistration, LoadingShowsNoAlreadyInitializedBox) { EXPECT_EQ(g_boxesAtLoad, 0); }

TEST(ClassRegistration, ParentsAreRegisteredBeforeTheirChildren) {
  for (const auto& e : zavreg::ModelClassTable()) {
    const vDrawRxClass* cls = zavplat::FindRxClass(e.name);
    if (!cls) continue;
    ASSERT_NE(cls->myParent(), nullptr) << e.name;
    EXPECT_LT(cls->myParent()->getObjClassIndex(), cls->getObjClassIndex()) << e.name;
  }
}

TEST(ClassRegistration, TableHoldsEveryClassOnceWithParentsFirst) {
  const auto& table = zavreg::ModelClassTable();
  EXPECT_EQ(table.size(), 94u);
  std::set<std::wstring> seen;
  const std::set<std::wstring> framework = {L"m4vDbBlockMesh", L"m4vDbBlock", L"m4vDbBlockGroup", L"m4vDbInsert",
                                            L"vDrawDataElement"};
  for (const auto& e : table) {
    EXPECT_TRUE(seen.insert(e.name).second) << e.name;
    EXPECT_TRUE(framework.count(e.parent) || seen.count(e.parent)) << e.name << " before " << e.parent;
  }
  EXPECT_EQ(std::wstring(zavreg::FindModelClassEntry(L"CZAVInsert")->secondName), L"CZAVInsert");
  EXPECT_EQ(std::wstring(zavreg::FindModelClassEntry(L"vDataElement")->secondName), L"dataElement");
  EXPECT_EQ(std::wstring(zavreg::FindModelClassEntry(L"CZAVBeamDef")->parent), L"CZAVColumnDef");
  EXPECT_EQ(zavreg::FindModelClassEntry(L"CZAVNoSuchClass"), nullptr);
}

TEST(ClassRegistration, RegisteredClassesHaveTheTableParentAndMakeTheirOwnObjects) {
  std::size_t registered = 0;
  for (const auto& c : zavreg::CheckModelClasses()) {
    if (c.status == zavreg::ModelClassCheck::kNotBuilt) continue;
    ++registered;
    EXPECT_NE(c.status, zavreg::ModelClassCheck::kWrongParent) << c.name.str() << ": " << c.detail.str();
    const vDrawRxClass* cls = zavplat::FindRxClass(c.name);
    ASSERT_NE(cls, nullptr);
    vDrawRxObjectPtr obj = cls->create();
    ASSERT_TRUE(obj) << c.name.str();
    EXPECT_EQ(obj->isA(), cls) << c.name.str();
  }
  EXPECT_EQ(registered, zavreg::RegisteredModelClassCount());
  // The definition classes of this library are among them.
  for (const wchar_t* n : {L"CZAVEntity", L"CZAVColumnDef", L"CZAVBeamDef", L"CZAVKneeBraceDef", L"CZAVLoadDef"})
    EXPECT_NE(zavplat::FindRxClass(n), nullptr) << n;
  EXPECT_TRUE(zavplat::FindRxClass(L"CZAVKneeBraceDef")->isDerivedFrom(zavplat::FindRxClass(L"CZAVColumnDef")));
}

TEST(ClassRegistration, DefinitionClassesCarryAnEmptySecondName) {
  for (const auto& c : zavreg::CheckModelClasses()) {
    if (c.name == L"CZAVColumnDef" || c.name == L"CZAVLoadDef" || c.name == L"CZAVBeamDef") {
      EXPECT_EQ(c.status, zavreg::ModelClassCheck::kOk) << c.name.str() << ": " << c.detail.str();
    }
  }
}

TEST(ClassRegistration, EveryBuiltClassHasTheTableParentAndSecondName) {
  for (const auto& c : zavreg::CheckModelClasses()) {
    if (c.status == zavreg::ModelClassCheck::kNotBuilt) continue;
    EXPECT_EQ(c.status, zavreg::ModelClassCheck::kOk) << c.name.str() << ": " << c.detail.str();
  }
  const vDrawRxClass* insert = zavplat::FindRxClass(L"CZAVInsert");
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->secondName(), CString(L"CZAVInsert"));
}

// Parents and second names as the class list of the library gives them, written out here so
// that a wrong entry in the code's table is caught.
TEST(ClassRegistration, BuiltClassesHaveTheirListedParentAndSecondName) {
  const struct {
    const wchar_t* name;
    const wchar_t* parent;
    const wchar_t* second;
  } rows[] = {
      {L"CZAVEntity", L"m4vDbBlockMesh", L""},   {L"CZAVBeam", L"CZAVEntity", L""},
      {L"CZAVAxis", L"CZAVEntity", L""},         {L"CZAVAxis3D", L"CZAVAxis", L""},
      {L"CZAVBeamDef", L"CZAVColumnDef", L""},   {L"CZAVColumnDef", L"CZAVEntity", L""},
      {L"CZAVBeamYDef", L"CZAVEntity", L""},     {L"CZAVSlab", L"CZAVEntity", L""},
      {L"CZAVGrid", L"CZAVEntity", L""},         {L"CZAVNode", L"CZAVEntity", L""},
      {L"CZAVInsert", L"m4vDbInsert", L"CZAVInsert"}, {L"CZAVLoadDef", L"CZAVEntity", L""},
  };
  for (const auto& r : rows) {
    const vDrawRxClass* cls = zavplat::FindRxClass(r.name);
    ASSERT_NE(cls, nullptr) << CString(r.name).GetString();
    ASSERT_NE(cls->myParent(), nullptr) << CString(r.name).GetString();
    EXPECT_EQ(cls->myParent()->name(), CString(r.parent)) << CString(r.name).GetString();
    EXPECT_EQ(cls->secondName(), CString(r.second)) << CString(r.name).GetString();
  }
}
