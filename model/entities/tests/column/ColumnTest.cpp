// Columns: stored forms by version, placement operations, panel values, cap edits through
// another definition, data-model copies and the change requests of other modules.
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <beam/ZAVBeam.h>
#include <zavND/storey.h>
#include <column/ZAVColumn.h>
#include <core/CaseCapCreators.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <definitions/ZAVColumnDef.h>
#include <defservices/DefinitionReuse.h>
#include <defservices/ZAVCapSlabDefs.h>

#include <memory>

#include "ModelTestSupport.h"
#include "ShiftedIndexMap.h"

using zavtest::Load;
using zavtest::Store;

namespace {

using Outline = std::vector<zavND::clsPoint2d>;

// A column stored in the layout of version v: group 1, then what the version carries.
vDrawBinaryData OldColumn(int v) {
  CZAVColumn shell;
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, v);
  shell.m4vDbBlockMesh::Serialize_basic(f);
  shell.CZAVEntity::Serialize(f);
  f << std::int32_t(1005) << std::int32_t(1003) << std::int32_t(10) << std::int32_t(20) << std::int32_t(-30) << 45.0;
  if (v >= 12) f << std::int32_t(1010);
  if (v >= 22)
    for (int k = 0; k < 3; ++k) f << std::int32_t(1) << 1.5 << 2.5;
  if (v >= 38) f << std::int32_t(1020);
  if (v >= 101)
    f << std::uint32_t(3) << std::uint32_t(4) << std::uint32_t(5) << std::uint32_t(6) << std::uint32_t(7)
      << std::int32_t(1) << std::uint32_t(8) << std::uint32_t(9);
  if (v >= 137) f << std::int32_t(77);
  f << std::int32_t(0x5A5A);
  return b;
}

class ColumnProject : public zavtest::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    floor->SetHeight(3000);
    node = AddNode(floor, 0, 1000, 2000, 0, 0, 1);
    int id = 0;
    def = FindOrAddColumnDef(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, id, 0, CString());
  }
  CZAVColumn* NewColumn(CZAVColumnDef* d = nullptr) {
    return AddColumn(floor, 0, GetBlockIdIndex(d ? d : def), node, 0, 0, 0, 0.0, 1);
  }
  CZAVBzcInfo* floor = nullptr;
  CZAVNode* node = nullptr;
  CZAVColumnDef* def = nullptr;
};

}  // namespace

TEST(ColumnStoredForm, GroupsByVersion) {
  for (int v : {11, 12, 21, 22, 37, 38, 100, 101, 136, 137}) {
    CZAVColumn c;
    auto b = OldColumn(v);
    m4vSerializeFilter f(&b, false, v);
    c.serialize(f);
    ASSERT_FALSE(f.IsBad()) << v;
    std::int32_t tail = 0;
    f >> tail;
    EXPECT_EQ(tail, 0x5A5A) << v;
    const auto& r = c.GetRecord();
    EXPECT_EQ(c.GetDefID(), 1005);
    EXPECT_EQ(r.EZ, -30);
    EXPECT_EQ(r.CapDefID, v >= 12 ? 1010 : 0) << v;
    EXPECT_EQ(r.DropPanelCutPt.size(), v >= 22 ? 1u : 0u) << v;
    EXPECT_EQ(r.FootDefID, v >= 38 ? 1020 : 0) << v;
    EXPECT_EQ(c.GetNodeIndex(), v >= 101 ? 3 : -1) << v;
    EXPECT_EQ(c.GetDefinitionIndex(), v >= 101 ? 4 : -1) << v;
    EXPECT_EQ(c.GetPrefabIndex(), v >= 101 ? 9 : -1) << v;
    EXPECT_EQ(c.GetLoadList()->size(), v >= 101 ? 1u : 0u) << v;
    EXPECT_EQ(r.Reserved, v >= 137 ? 77 : 0) << v;
  }
}

TEST(ColumnStoredForm, FullRoundTripKeepsLoadsAndOutlines) {
  CZAVColumn src, dst;
  src.SetPlacement(1005, 10, -20, 300, 12.5);
  src.SetDefinition(4, 1005);
  src.SetNodeIndex(3);
  auto& r = src.GetRecordRef();
  r.CapBottomCutPt = {{1, 2}, {3, 4}};
  r.CapTopCutPt = {{5, 6}};
  r.DropPanelCutPt = {{-1, -2}, {0.5, 0.25}, {7, 8}};
  r.Reserved = 9;
  src.AddLoadIndex(40);
  src.AddLoadIndex(30);
  auto b = Store(src);
  ASSERT_TRUE(Load(dst, b));
  EXPECT_EQ(dst.GetRecord().DropPanelCutPt, r.DropPanelCutPt);
  EXPECT_EQ(dst.GetRecord().CapBottomCutPt, r.CapBottomCutPt);
  EXPECT_EQ(*dst.GetLoadList(), (ZavIndexList{40, 30}));
  EXPECT_EQ(dst.GetAG(), 12.5);
  EXPECT_EQ(dst.GetRecord().Reserved, 9);
  EXPECT_EQ(dst.GetDefinitionIndex(), 4);
}

TEST(ColumnStoredForm, DamagedOutlineCountLeavesTheColumnUnchanged) {
  CZAVColumn shell, dst;
  vDrawBinaryData b;
  {
    m4vSerializeFilter f(&b, true, 146);
    shell.m4vDbBlockMesh::Serialize_basic(f);
    shell.CZAVEntity::Serialize(f);
    f << std::int32_t(1) << std::int32_t(2) << std::int32_t(3) << std::int32_t(4) << std::int32_t(5) << 6.0;
    f << std::int32_t(0) << std::int32_t(0x7FFFFFFF);
  }
  dst.SetEX(99);
  EXPECT_FALSE(Load(dst, b, 146));
  EXPECT_EQ(dst.GetEX(), 99);
}

TEST(Column, RotateWrapsOnce) {
  struct Case {
    double ag, delta, expected;
  };
  for (const Case& c : {Case{350, 30, 20}, Case{10, -30, 340}, Case{360, 0, 360}, Case{0, 0, 0}}) {
    CZAVColumn col;
    col.SetAG(c.ag);
    col.Rotate(c.delta);
    EXPECT_EQ(col.GetAG(), c.expected) << c.ag << " " << c.delta;
  }
}

TEST(Column, SpecialParametersStartFromTheirDefaults) {
  CZAVColumn c;
  CZAVColumn::SetSpColmBottom(&c, 5);
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  std::vector<double> v;
  FindProperty(&c, L"SpColm", type, i, r, inherit, v);
  ASSERT_EQ(v.size(), 23u);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 5);
  EXPECT_EQ(v[4], -1);
  EXPECT_EQ(v[5], -1);
  EXPECT_EQ(inherit, 1);
  CZAVColumn::SetPVMark(&c, 1, 3);
  EXPECT_EQ(CZAVColumn::GetPVMark(&c, 1), 3);
  EXPECT_EQ(CZAVColumn::GetPVMark(&c, 0), 0);
}

TEST_F(ColumnProject, FactoryPlacesTheColumnOnItsNodeAndStorey) {
  CZAVColumn* c = NewColumn();
  ASSERT_NE(c, nullptr);
  EXPECT_GT(c->GetID(), 1000);
  EXPECT_EQ(c->GetNodeID(), node->GetID());
  EXPECT_EQ(c->GetDefID(), def->GetID());
  EXPECT_EQ(c->GetFloorID(), floor->GetID());
  EXPECT_EQ(floor->GetGroup(11)->GetCount(), 1);
  EXPECT_EQ(node->GetConnectedIDs().back(), GetBlockIdIndex(c));
  EXPECT_EQ(project->GetObjectById(c->GetID()), c);
  EXPECT_EQ(AddColumn(floor, 0, -1, nullptr, 0, 0, 0, 0, 0)->GetNodeIndex(), -1);
}

TEST_F(ColumnProject, WebShapesShowEyFromTheWeb) {
  struct Case {
    int h, f, stored, shown, entered, storedAfter;
  };
  for (const Case& k : {Case{400, 100, 0, -150, 50, 200}, Case{-400, 100, 0, 150, 0, -150}}) {
    int id = 0;
    CZAVColumnDef* web = FindOrAddColumnDef(28, 200, k.h, 0, 0, 0, k.f, 0, 5, 0, id, 0, CString());
    CZAVColumn* c = NewColumn(web);
    c->SetEY(k.stored);
    int type = 0, i = 0;
    double r = 0;
    ASSERT_TRUE(c->GetRowValue(CZAVColumn::kRowEY, type, i, r));
    EXPECT_EQ(i, k.shown);
    c->ChangeRowValue(CZAVColumn::kRowEY, k.entered);
    EXPECT_EQ(c->GetEY(), k.storedAfter);
  }
}

TEST_F(ColumnProject, AngleRoundsInThePanelAndKeepsTwoDecimalsInTheText) {
  CZAVColumn* c = NewColumn();
  int type = 0, i = 0;
  double r = 0;
  for (double ag : {12.5, -12.5}) {
    c->SetAG(ag);
    ASSERT_TRUE(c->GetRowValue(CZAVColumn::kRowAG, type, i, r));
    EXPECT_EQ(type, 5);
    EXPECT_EQ(r, ag > 0 ? 13.0 : -13.0);
  }
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ(c->GetPropertyValue(CZAVColumn::kRowAG, v), 1);
  EXPECT_EQ(v.vt, VT_R8);
  EXPECT_EQ(v.dblVal, -13.0);
  zavpanel::PropertyRows rows;
  EXPECT_EQ(c->GetPropertiesArray(rows), 1);
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0].name, CString(L"布置信息"));
  c->SetAG(12.5);
  EXPECT_NE(c->GetRecordText().Find(L"轴转角:12.50 "), -1) << c->GetRecordText().GetString();
  EXPECT_EQ(c->GetRecordText().Find(L"柱 类型:"), c->GetRecordText().Find(L"柱"));
  CZAVColumn bare;
  EXPECT_TRUE(bare.GetRecordText().IsEmpty());
}

TEST_F(ColumnProject, CapEditMovesTheColumnAndLeavesTheSharedDefinition) {
  int id = 0;
  CZAVColCapDef* cap = FindOrAddColCapDef(1, 1400, 1200, 300, 1300, 2000, 200, id, 0);
  CZAVColumn* a = NewColumn();
  CZAVColumn* b = NewColumn();
  a->SetCapDef(GetBlockIdIndex(cap));
  b->SetCapDef(GetBlockIdIndex(cap));
  EXPECT_EQ(a->GetCapDefID(), cap->GetID());
  int type = 0, i = 0;
  double r = 0;
  ASSERT_TRUE(a->GetRowValue(CZAVColumn::kRowCapFirst + 2, type, i, r));
  EXPECT_EQ(i, 300);  // H
  EXPECT_EQ(a->ChangeCapRows({CZAVColumn::kRowCapFirst + 2}, {450}), 1);
  EXPECT_NE(a->GetCapDefIndex(), GetBlockIdIndex(cap));
  EXPECT_EQ(a->GetCapDef()->GetRecord().H, 450);
  EXPECT_EQ(a->GetCapDef()->GetRecord().W, 1400);
  EXPECT_EQ(cap->GetRecord().H, 300);
  EXPECT_EQ(b->GetCapDefIndex(), GetBlockIdIndex(cap));
  a->SetCapDef(-1);
  EXPECT_EQ(a->GetCapDefID(), 0);
}

TEST_F(ColumnProject, DataModelRoundTripAndMergeMapping) {
  CZAVColumn* c = NewColumn();
  c->SetPlacement(def->GetID(), 5, 6, 7, 8.5);
  c->GetRecordRef().CapTopCutPt = {{1, 2}, {3, 4}};
  c->AddLoadIndex(70);
  c->AddLoadIndex(71);
  SetIntProperty(c, L"mark", 2);
  std::unique_ptr<zavND::CZavData_Column> d(c->ToDataModel());
  EXPECT_EQ(d->GetLayerID(), floor->GetID());
  EXPECT_EQ(d->GetDefID(), def->GetID());
  CZAVColumn fresh;
  EXPECT_EQ(fresh.ReadDataModel(d.get()), 1);
  EXPECT_EQ(fresh.GetRecord().CapTopCutPt, c->GetRecord().CapTopCutPt);
  EXPECT_EQ(*fresh.GetLoadList(), (ZavIndexList{70, 71}));
  EXPECT_EQ(fresh.GetDefinitionIndex(), c->GetDefinitionIndex());
  EXPECT_EQ(fresh.GetAG(), 8.5);
  EXPECT_EQ(GetPropertyCount(&fresh), 1);

  const zavtest::ShiftedIndexMap shift(100);
  CZAVColumn merged;
  EXPECT_EQ(merged.FromDataModel(d.get(), &shift), 1);
  EXPECT_EQ(merged.GetNodeIndex(), c->GetNodeIndex() + 100);
  EXPECT_EQ(*merged.GetLoadList(), (ZavIndexList{170, 171}));
  EXPECT_EQ(merged.GetCapDefIndex(), -1);  // none stays none
  EXPECT_EQ(d->GetDataRef().NodeidNew, static_cast<zavND::IdNew>(c->GetNodeIndex()));  // source untouched
  zavND::CZavData_Zrc other(1, 2);
  EXPECT_EQ(merged.FromDataModel(&other, nullptr), 0);
}

TEST_F(ColumnProject, SectionAndAngleRequestsOfModeZero) {
  CZAVColumn* c = NewColumn();
  SetVectorProperty(c, L"CHG_SECT", {0.6, 400.7, 600.2, 0, 6, 9});
  SetIntProperty(c, L"CHG_AG", 30);              // wrong type: stays
  SetVectorProperty(c, L"MPC_COL", {1, 200, 300});  // mode 1 only
  int changed = 0;
  CZAVColumn::ApplyChangeRequests(c, changed, 0);
  EXPECT_EQ(changed, 1);
  const CZAVColumnDef* d = c->GetSectionDef();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetDataRecord().B, 400);
  EXPECT_EQ(d->GetDataRecord().H, 600);
  EXPECT_EQ(d->GetMaterial(), 6);
  EXPECT_EQ(GetPropertyCount(c), 2);
  EXPECT_EQ(c->GetAG(), 0.0);
  SetDoubleProperty(c, L"chg_ag", 33.0);  // replaces the integer request by name
  CZAVColumn::ApplyChangeRequests(c, changed, 0);
  EXPECT_EQ(c->GetAG(), 33.0);
  EXPECT_EQ(GetPropertyCount(c), 1);  // MPC_COL stays for mode 1
}

TEST_F(ColumnProject, ShortOrUnknownSectionRequestsStay) {
  CZAVColumn* c = NewColumn();
  for (const std::vector<double>& v : {std::vector<double>{}, {1, 400}, {2, 400, 600, 6, 0}}) {
    ClearProperties(c);
    SetVectorProperty(c, L"CHG_SECT", v);
    int changed = 0;
    CZAVColumn::ApplyChangeRequests(c, changed, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(GetPropertyCount(c), 1) << v.size();
    EXPECT_EQ(c->GetSectionDef(), def);
  }
}

namespace {

struct FakePrecast {
  static inline int created = 0, destroyed = -1, updatedIndex = -1;
  static inline std::vector<int> values;
  static int Create(CZAVColumn*, const std::vector<int>& v) {
    ++created;
    values = v;
    return 500 + created;
  }
  static void Set(int index, const std::vector<int>& v) {
    updatedIndex = index;
    values = v;
  }
  static void Destroy(int index) { destroyed = index; }
};

}  // namespace

TEST_F(ColumnProject, PrecastRequestsCreateUpdateAndRemove) {
  SetPrecastComponentService({&FakePrecast::Create, &FakePrecast::Set, &FakePrecast::Destroy});
  CZAVColumn* c = NewColumn();
  int changed = 0;
  // A removal request on a column without a component creates nothing.
  SetVectorProperty(c, L"MPC_COL", {0, 200, 300});
  CZAVColumn::ApplyChangeRequests(c, changed, 1);
  EXPECT_EQ(FakePrecast::created, 0);
  EXPECT_EQ(c->IsPrefabricated(), 0);
  EXPECT_EQ(GetPropertyCount(c), 0);
  SetVectorProperty(c, L"MPC_COL", {1, 200, 3300});
  CZAVColumn::ApplyChangeRequests(c, changed, 1);
  EXPECT_EQ(FakePrecast::values, (std::vector<int>{200, 0}));  // longer than the column: 0
  EXPECT_EQ(c->GetPrefabIndex(), 501);
  SetVectorProperty(c, L"MPC_COL", {2, 200, 300, 1800});
  CZAVColumn::ApplyChangeRequests(c, changed, 1);
  EXPECT_EQ(FakePrecast::updatedIndex, 501);
  EXPECT_EQ(FakePrecast::values, (std::vector<int>{200, 1800}));
  SetVectorProperty(c, L"MPC_COL", {1, 200, 300, 1800});
  CZAVColumn::ApplyChangeRequests(c, changed, 1);
  EXPECT_EQ(FakePrecast::values, (std::vector<int>{200, 2700}));
  SetVectorProperty(c, L"MPC_COL", {0, 200, 300});
  CZAVColumn::ApplyChangeRequests(c, changed, 1);
  EXPECT_EQ(FakePrecast::destroyed, 501);
  EXPECT_EQ(c->IsPrefabricated(), 0);
  SetPrecastComponentService({});
  SetVectorProperty(c, L"MPC_COL", {1, 200, 300});
  CZAVColumn::ApplyChangeRequests(c, changed, 1);
  EXPECT_EQ(GetPropertyCount(c), 1);  // no component service: the request waits
}
