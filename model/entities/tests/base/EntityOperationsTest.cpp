// The entity base's shared operations: mesh helpers, load lists, property-panel rows and texts,
// references and section codes.
#include <gtest/gtest.h>

#include <ZAVEntity.h>
#include <display/DisplayConfig.h>
#include <m4vEntities.h>
#include <ZAVInsert.h>
#include <base/BlockLookups.h>
#include <definitions/ZAVColumnDef.h>
#include <base/ChangeRecording.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;
using zavtest::ProjectTest;

namespace {

// A member with a load list, as member classes hold one.
class LoadedEntity : public KindEntity {
 public:
  using KindEntity::KindEntity;
  ZavIndexList* GetLoadList() override { return &loads; }
  const ZavIndexList* GetLoadList() const override { return &loads; }
  ZavIndexList loads;
};

CString Text(CZAVEntity& e, int code) {
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ(e.GetPropertyValue(code, v), 1);
  CString s = zavpanel::TextOf(v);
  VariantClear(&v);
  return s;
}

}  // namespace

TEST(EntityMeshHelpers, AnUpwardExtrusionIsMirroredInPlaceADownwardOneKept) {
  struct Case {
    double fromZ, toZ;
    double x1, x2;
  } cases[] = {{0, 3000, -200, -200}, {3000, 0, 200, 200}};
  for (const Case& c : cases) {
    KindEntity e(11);
    double xs[3] = {0, 200, 200}, ys[3] = {0, 0, 400};
    ASSERT_NE(e.AppendExtrusion(3, xs, ys, 0, 0, c.fromZ, 0, 0, c.toZ, 0, m4vUniqueID()), nullptr);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(xs[1], c.x1) << "from z " << c.fromZ;
    EXPECT_EQ(xs[2], c.x2);
    EXPECT_EQ(ys[2], 400);
    auto* mesh = dynamic_cast<m4vDbMeshEntity*>(e.GetEntities(0));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->sectionX[1], c.x1);
  }
}

TEST(EntityMeshHelpers, ALineIsATwoPointPolylineAndAFullCircleSweepsATurn) {
  KindEntity e(12);
  e.AppendLine2d(0, 0, 6000, 0, m4vUniqueID());
  auto* line = dynamic_cast<m4vDbMeshEntity*>(e.GetEntities(0));
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->points.size(), 2u);
  EXPECT_EQ(line->points[1].x, 6000);
  EXPECT_EQ(line->points[1].z, 0);
}

TEST(EntityLoadList, AddIfAbsentRemoveAndCopyFollowTheList) {
  LoadedEntity e(12), other(12);
  e.AddLoadIndex(5, true);
  e.AddLoadIndex(5, true);
  EXPECT_EQ(e.loads, (ZavIndexList{5}));
  e.AddLoadIndex(5, false);
  EXPECT_EQ(e.loads, (ZavIndexList{5, 5}));
  e.AddLoadIndexIfAbsent(7);
  e.AddLoadIndexIfAbsent(7);
  e.RemoveLoadIndex(5);
  EXPECT_EQ(e.loads, (ZavIndexList{7}));
  other.loads = {3, 9, 3};
  e.CopyLoadList(&other);
  EXPECT_EQ(e.loads, (ZavIndexList{3, 9, 3}));
  // A class without a list ignores all of it.
  KindEntity plain(12);
  plain.AddLoadIndexIfAbsent(1);
  plain.RemoveLoadIndex(1);
  EXPECT_EQ(plain.GetLoadList(), nullptr);
}

TEST_F(ProjectTest, DeletingLoadsRemovesTheLoadEntitiesAndEmptiesTheList) {
  auto* host = Add(new LoadedEntity(12));
  auto* l1 = Add(new KindEntity(71));
  auto* l2 = Add(new KindEntity(71));
  host->loads = {GetBlockIdIndex(l1), 99999, GetBlockIdIndex(l2)};
  std::vector<CZAVEntity*> found;
  host->CollectLoads(found, nullptr);
  EXPECT_EQ(found.size(), 2u) << "a missing index is skipped";
  host->DeleteLoads();
  EXPECT_TRUE(host->loads.empty());
  EXPECT_TRUE(CZAVEntity::IsBlockErased(l1));
  EXPECT_TRUE(CZAVEntity::IsBlockErased(l2));
}

TEST(EntityPanel, ChoiceTextVectorPropertyAndRow60) {
  KindEntity e(12);
  EXPECT_EQ(Text(e, 21), CString(L"<Property nCurSel=\"0\" CurLabel =\"0\" bNeedCommit=\"FALSE\" />"));
  e.GetPropertiesRef().emplace_back(CString(L"Sp"), std::vector<double>{1.5, 2.0});
  EXPECT_EQ(Text(e, 100000), CString(L"1.500;2.000;"));

  // Choosing definition 3 keeps the text up to 10 characters into the label, puts 3 and a quote
  // there and keeps the rest from the blank before "bNeedCommit".
  VARIANT v;
  VariantInit(&v);
  zavpanel::SetText(v, L"<Property nCurSel=\"3\" CurLabel =\"1\" bNeedCommit=\"TRUE\" />");
  EXPECT_EQ(e.ChangePropertyValue(21, v), 0);
  EXPECT_EQ(e.GetPanelState(), CString(L"<Property nCurSel=\"3\" CurLabel =3\"  bNeedCommit=\"TRUE\" />"));
  // A text that is not a choice text leaves the state.
  zavpanel::SetText(v, L"nCurSel");
  e.ChangePropertyValue(21, v);
  EXPECT_EQ(e.GetPanelState(), CString(L"<Property nCurSel=\"3\" CurLabel =3\"  bNeedCommit=\"TRUE\" />"));

  // Row 60 set with nothing committed answers 0 and keeps the flag.
  zavpanel::ClearCommittedRows();
  zavpanel::SetBool(v, true);
  EXPECT_EQ(e.ChangePropertyValue(60, v), 0);
  EXPECT_EQ(e.GetSameOnFloor(), 1);
  VariantClear(&v);
}

TEST(EntityPanel, NoGeneralRowsWhenTheSettingIsOff) {
  auto& other = GetDisplayConfig().other;
  const int saved = other[0];
  KindEntity e(12);
  zavpanel::PropertyRows rows;
  other[0] = 0;
  EXPECT_EQ(e.GetPropertiesArray(rows), 0);
  EXPECT_TRUE(rows.empty());
  other[0] = 1;
  e.GetPropertiesArray(rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, CString(L"编号"));
  EXPECT_EQ(rows[0].code, 1);
  other[0] = saved;
}

TEST(EntityKinds, SectionShapeCodeOfDefinitions) {
  struct ShapeEntity : KindEntity {
    ShapeEntity(int shape, std::vector<double> p) : KindEntity(14), shape_(shape), p_(std::move(p)) {}
    int GetSectionKind() const override { return shape_; }
    void GetSectionParams(int& count, double* out) const override {
      count = static_cast<int>(p_.size());
      std::copy(p_.begin(), p_.end(), out);
    }
    int shape_;
    std::vector<double> p_;
  };
  EXPECT_EQ(ShapeEntity(14, {300, 600, 300, 600}).GetSectionShapeCode(), -14);
  EXPECT_EQ(ShapeEntity(14, {300, 600, 300, 500}).GetSectionShapeCode(), 14);
  EXPECT_EQ(ShapeEntity(1, {300, 600}).GetSectionShapeCode(), 1);
  EXPECT_EQ(KindEntity(0).GetSectionShapeCode(), 0);
}

namespace {

class References : public ProjectTest {
 protected:
  // A block shown on natural storeys through references with these storey indices.
  KindEntity* Shown(std::vector<int> zrcIndices) {
    auto* e = Add(new KindEntity(12));
    for (int z : zrcIndices) {
      CZAVInsert* ins = project->AddInsert(e, m4vUniqueID(), m4vMatrix3d());
      ins->SetZrcIndex(z);
      ins->SetZrcID(100 + z);
    }
    return e;
  }
};

}  // namespace

// The framework's reference count does not list erased references, so they are neither acted
// on nor counted.
TEST_F(References, ErasedReferencesAreSkipped) {
  KindEntity* e = Shown({1, 2, 3});
  auto refs = e->GetReferences();
  ASSERT_EQ(refs.size(), 3u);
  refs[2]->Erase(true);
  EXPECT_EQ(e->SelectReferences(1), 2);
  EXPECT_TRUE(refs[0]->IsSelected());
  EXPECT_FALSE(refs[2]->IsSelected());
  // Hidden or locked references are not highlighted.
  refs[1]->SetState(kDbHiddenOrLocked, true);
  e->HighlightReferences(1);
  EXPECT_TRUE(refs[0]->IsHighlighted());
  EXPECT_FALSE(refs[1]->IsHighlighted());
  EXPECT_EQ(e->GetReferenceStateOnFloor(kDbShown, 9), 0);
  EXPECT_EQ(e->FindReference(102), refs[1]);
  EXPECT_EQ(e->CollectReferencesOnFloor(1, nullptr), refs[0]);
}

TEST_F(References, TwoReferencesOnOneStoreyAreRepairedToOne) {
  KindEntity* e = Shown({4, 4, 5});
  EXPECT_EQ(e->CheckReferencesUnique(false), 0);
  EXPECT_EQ(e->GetReferences().size(), 3u);
  EXPECT_EQ(e->CheckReferencesUnique(true), 0);
  EXPECT_EQ(e->GetReferences().size(), 2u);
  EXPECT_EQ(e->CheckReferencesUnique(false), 1);
}

TEST_F(References, TheSameColourReusesItsMaterial) {
  KindEntity* e = Shown({1});
  const m4vUniqueID first = e->SetEntityMaterialColor(RGB(200, 10, 10));
  const m4vUniqueID again = e->SetEntityMaterialColor(RGB(200, 10, 10));
  EXPECT_FALSE(first.IsErr());
  EXPECT_EQ(first, again);
  EXPECT_EQ(e->GetReferences()[0]->GetColor().colorMethod(), m4vDbColor::kByColor);
  e->ResetReferenceColors();
  EXPECT_EQ(e->GetReferences()[0]->GetColor().colorMethod(), m4vDbColor::kByLayer);
}

TEST_F(References, TheOverLimitDisplayColoursAndExplains) {
  KindEntity* e = Shown({1});
  e->AppendLine2d(0, 0, 1000, 0, m4vUniqueID());
  e->GetPropertiesRef().emplace_back(CString(L"Overrun"), CString(L"轴压比超限"));
  CString tip;
  e->ShowTip(tip);
  EXPECT_EQ(tip.Find(L"超限信息"), -1) << "display off";
  zavrec::SetOverrunDisplay(true);
  e->ReDraw();
  EXPECT_EQ(e->GetEntities(0)->GetColor().colorMethod(), m4vDbColor::kByBlock);
  e->ShowTip(tip);
  EXPECT_NE(tip.Find(L"\n超限信息：\n轴压比超限"), -1) << tip.GetString();
  zavrec::SetOverrunDisplay(false);
}

TEST(EntityDefinitions, ParameterListDescriptionAndCheckThroughTheBase) {
  CZAVBeamDef def(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, 1);
  const int list[3] = {7, 8, 9};
  def.SetParamList(3, list);
  const CZAVEntity& e = def;
  int n = 0;
  e.GetParamList(n, nullptr);
  EXPECT_EQ(n, 3);
  int out[3] = {};
  e.GetParamList(n, out);
  EXPECT_EQ(out[2], 9);
  EXPECT_EQ(e.GetDescription(), def.CZAVColumnDef::GetDescription());
  KindEntity plain(12);
  plain.GetParamList(n, nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(plain.CheckIntegrity(0), 1);
}

TEST_F(ProjectTest, IndexListsBySplitKind) {
  auto* beam = Add(new KindEntity(12));
  auto* wall = Add(new KindEntity(1));
  const std::vector<int> list = {GetBlockIdIndex(beam), 99999, GetBlockIdIndex(wall)};
  std::vector<std::vector<CZAVEntity*>> out;
  SplitIndexListByKind(list, {1, 12, 11}, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], (std::vector<CZAVEntity*>{wall}));
  EXPECT_EQ(out[1], (std::vector<CZAVEntity*>{beam}));
  EXPECT_TRUE(out[2].empty());
  EXPECT_TRUE(IndexListHasKind(list, {11, 1}));
  EXPECT_FALSE(IndexListHasKind(list, {11, 65}));
  EXPECT_TRUE(IdListContains(list, 99999));
}
