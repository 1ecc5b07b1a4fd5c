#include <gtest/gtest.h>

#include <cstring>

#include <sscs/sscs.h>

#include "beam/BeamTestSupport.h"
#include "definitions/SectionLibrary.h"
#include "defservices/DefinitionExports.h"

namespace {

class Exports : public beamtest::BeamProject {
 protected:
  void TearDown() override {
    SetSectionDialogRunner(nullptr);
    zavdef::SetIdListByKey(0, {});
    BeamProject::TearDown();
  }
};

class Member : public CZAVEntity {
 public:
  Member(int kind, int floor, int defId) : CZAVEntity(floor, 0), kind_(kind), def_(defId) {}
  int GetKind() const override { return kind_; }
  int GetDefinitionID() const override { return def_; }

 private:
  int kind_, def_;
};

TEST_F(Exports, DefinitionsInUseOncePerIdSecondaryBeamsIncluded) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  Place(g);
  Place(g);
  Register(new Member(14, 1, 555));
  Register(new Member(11, 1, 777));
  Register(new Member(11, 0, 888));  // no floor: not counted for a plain kind
  CArray<int, int> list;
  zavGetUseingDefID(12, list);
  ASSERT_EQ(list.GetSize(), 2);
  EXPECT_EQ(list[0], def->GetID());
  EXPECT_EQ(list[1], 555);
  zavGetUseingDefID(12, list);
  EXPECT_EQ(list.GetSize(), 2);
  CArray<int, int> cols;
  zavGetUseingDefID(11, cols);
  ASSERT_EQ(cols.GetSize(), 1);
  EXPECT_EQ(cols[0], 777);
}

TEST_F(Exports, OverrunMarksAreClearedFromEveryKind) {
  CZAVBeam* beam = Place(Grid(Node(0, 0), Node(6000, 0)));
  CZAVEntity* slab = Register(new Member(65, 1, 0));
  slab->SetID(NormaliseNewId(0));
  project->IndexBlock(slab);
  zavSetOverrunInfo(beam->GetID(), L"N>1.0");
  zavSetOverrunInfo(slab->GetID(), L"M");
  zavSetOverrunInfo(987654, L"ignored");
  ASSERT_EQ(beam->GetProperties().size(), 1u);
  EXPECT_EQ(beam->GetProperties()[0].GetStrVal(), CString(L"N>1.0"));
  EXPECT_EQ(beam->GetProperties()[0].GetInherit(), 1);
  zavSetOverrunInfo(beam->GetID(), L"again");
  ASSERT_EQ(beam->GetProperties().size(), 1u);
  ASSERT_EQ(slab->GetProperties().size(), 1u);
  zavClearAllOverrunInfo();
  EXPECT_TRUE(beam->GetProperties().empty());
  EXPECT_TRUE(slab->GetProperties().empty());  // a slab's mark does not outlive the run
}

int g_dialogCount = 0;
int OverlongDialog(int kind, SectionExchange& b) {
  EXPECT_EQ(kind, 12);
  EXPECT_EQ(b.outsideCall, 1);
  EXPECT_EQ(std::wstring(b.text()), L"11");
  for (int i = 0; i < SectionExchange::kParamCount; ++i) b.params()[i] = i + 1;
  b.count = g_dialogCount;
  b.chosen = L"H400";
  return 1;
}

TEST_F(Exports, SectionChoiceNeverWritesBeyondTheCallersArray) {
  SetSectionDialogRunner(&OverlongDialog);
  int params[91];
  std::fill(params, params + 91, -7);
  g_dialogCount = 5000;
  int count = 0;
  CString text;
  EXPECT_EQ(zavGetYHSJSec(12, count, text, params), 1);
  EXPECT_EQ(count, 90);
  EXPECT_EQ(params[0], 1);
  EXPECT_EQ(params[90], -7);
  EXPECT_EQ(text, CString(L"H400"));
  g_dialogCount = 3;
  EXPECT_EQ(zavGetYHSJSec(12, count, text, params), 1);
  EXPECT_EQ(count, 3);
}

TEST_F(Exports, SectionChoiceWithoutDialogIsRefused) {
  int params[90] = {};
  int count = 0, ten[10] = {};
  CString text;
  EXPECT_EQ(zavGetYHSJSec(11, count, text, params), 0);
  EXPECT_EQ(zavDefineSec(11, nullptr, count, params), 0);
  EXPECT_EQ(zavDefineSec(11, ten, count, params), 0);
}

TEST_F(Exports, LibrarySectionNameOnlyFromFortyThreeValues) {
  int values[43] = {};
  CString type = L"t", key = L"k";
  zavGetStsDefName(42, values, type, key);
  EXPECT_EQ(type, CString(L"t"));
  zavGetStsDefName(43, values, type, key);  // an empty block gives no section
  EXPECT_EQ(key, CString(L"k"));
}

TEST_F(Exports, CacheListAndTemplateName) {
  CArray<int, int> list;
  list.Add(4);
  list.Add(5);
  ZavSetCachePara(list);
  EXPECT_EQ(zavdef::GetIdListByKey(0), (std::vector<int>{4, 5}));
  CString name = L"stale";
  zavGetGKTemplateName(name);
  EXPECT_EQ(name, CString());
  project->GetInfoBlock()->GetPropertiesRef().push_back(zavND::CProperty(L"GKTemplateName", CString(L"Std")));
  zavGetGKTemplateName(name);
  EXPECT_EQ(name, CString(L"Std"));
}

}  // namespace
