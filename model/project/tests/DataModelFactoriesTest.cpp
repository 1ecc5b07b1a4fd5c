// Factories of data-model objects over every class they serve, and the container's look-ups,
// pile-definition index and foundation-definition reuse for kinds not built yet.
#include <gtest/gtest.h>

#include <memory>

#include <zavND/column.h>
#include <zavND/defcolcap.h>
#include <zavND/defloadgk.h>
#include <zavND/plao.h>
#include <zavND/slab.h>
#include <zavND/wall.h>
#include <zavND/zavND.h>

#include "DataModelFactories.h"
#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "core/EntityFactory.h"

namespace {

using namespace zavND;

// One row of the placed-element table: class, whether it carries a definition link, kind.
template <class T, bool Linked, int Kind>
struct AppRow {
  using Type = T;
  static constexpr bool kLinked = Linked;
  static constexpr int kKind = Kind;
};

template <class Row>
class CreateDataAppTable : public ::testing::Test {};
using AppRows = ::testing::Types<
    AppRow<CZavData_Axis3D, false, -6>, AppRow<CZavData_Axis, false, -3>, AppRow<CZavData_Beam, true, 12>,
    AppRow<CZavData_Brace, true, 13>, AppRow<CZavData_Column, true, 11>, AppRow<CZavData_Crane, false, 81>,
    AppRow<CZavData_DJ, true, 106>, AppRow<CZavData_Dais, true, 105>, AppRow<CZavData_FBeam, true, 104>,
    AppRow<CZavData_FillerWall, true, 169>, AppRow<CZavData_Grid, false, -2>, AppRow<CZavData_Hole, true, 22>,
    AppRow<CZavData_JG, true, 90>, AppRow<CZavData_Load, true, 71>, AppRow<CZavData_MidSlab, false, 95>,
    AppRow<CZavData_Node, false, -1>, AppRow<CZavData_PSG, false, 108>, AppRow<CZavData_PetroDevice, true, 87>,
    AppRow<CZavData_Pile, true, 103>, AppRow<CZavData_Plao, true, 62>, AppRow<CZavData_Raft, false, 101>,
    AppRow<CZavData_Skin, false, 82>, AppRow<CZavData_Slab, false, 65>, AppRow<CZavData_Stair, true, 41>,
    AppRow<CZavData_SubBeam, true, 14>, AppRow<CZavData_Wall, true, 1>, AppRow<CZavData_Window, true, 21>,
    AppRow<CZavData_YMJ, true, 96>, AppRow<CZavData_YZGJ, false, 91>>;
TYPED_TEST_SUITE(CreateDataAppTable, AppRows);

TYPED_TEST(CreateDataAppTable, CarriesIdsStoreyAndOnlyItsOwnDefinitionLink) {
  using T = typename TypeParam::Type;
  CZavData_Bzc storey(5, 40);
  // Released through the base class: the data model's virtual destructor.
  std::unique_ptr<CZavData_Base> obj(CreateDataApp<T>(&storey, 9, 100, 7, 12));
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->GetidNew(), 9u);
  EXPECT_EQ(obj->GetID(), 100);
  EXPECT_EQ(obj->GetKind(), TypeParam::kKind);
  EXPECT_NE(T::Cast(obj.get()), nullptr);
  auto* app = CZavData_App_Base::Cast(obj.get());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->GetLayeridNew(), 5u);
  EXPECT_EQ(app->GetLayerID(), 40);
  auto* linked = CZavData_App::Cast(obj.get());
  EXPECT_EQ(linked != nullptr, TypeParam::kLinked);
  if (linked) {
    EXPECT_EQ(linked->GetDefidNew(), 7u);
    EXPECT_EQ(linked->GetDefID(), 12);
  }
}

template <class Row>
class CreateDataDefTable : public ::testing::Test {};
using DefRows = ::testing::Types<
    AppRow<CZavDataDef_Beam, false, 12>, AppRow<CZavDataDef_BeamJG, false, 89>,
    AppRow<CZavDataDef_BeamY, false, 180>, AppRow<CZavDataDef_Brace, false, 13>, AppRow<CZavDataDef_Col, false, 11>,
    AppRow<CZavDataDef_ColCap, false, 67>, AppRow<CZavDataDef_ColumnJG, false, 88>,
    AppRow<CZavDataDef_Crane, false, 81>, AppRow<CZavDataDef_CustomMaterial, false, 86>,
    AppRow<CZavDataDef_DJ, false, 106>, AppRow<CZavDataDef_Dais, false, 105>, AppRow<CZavDataDef_FBeam, false, 104>,
    AppRow<CZavDataDef_FillWall, false, 169>, AppRow<CZavDataDef_Hole, false, 22>,
    AppRow<CZavDataDef_HollowSlab, false, 66>, AppRow<CZavDataDef_Load, false, 71>,
    AppRow<CZavDataDef_LoadGK, false, 83>, AppRow<CZavDataDef_PetroDevice, false, 87>,
    AppRow<CZavDataDef_Pile, false, 103>, AppRow<CZavDataDef_Plao, false, 62>,
    AppRow<CZavDataDef_PrecastSlab, false, 93>, AppRow<CZavDataDef_ProfilingSteelSlab, false, 94>,
    AppRow<CZavDataDef_SkinLoad, false, 84>, AppRow<CZavDataDef_SlabY, false, 92>, AppRow<CZavDataDef_Stair, false, 41>,
    AppRow<CZavDataDef_Wall, false, 1>, AppRow<CZavDataDef_WallYMJ, false, 99>, AppRow<CZavDataDef_Window, false, 21>,
    AppRow<CZavDataDef_YMJ, false, 96>, AppRow<CZavDataDef_ZD, false, 102>, AppRow<CZavData_Bzc, false, -4>,
    AppRow<CZavData_Global, false, 80>, AppRow<CZavData_Zrc, false, -5>>;
TYPED_TEST_SUITE(CreateDataDefTable, DefRows);

TYPED_TEST(CreateDataDefTable, CarriesBothIdsAndIsNoPlacedElement) {
  using T = typename TypeParam::Type;
  std::unique_ptr<CZavData_Base> obj(CreateDataDef<T>(7, 12));
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->GetidNew(), 7u);
  EXPECT_EQ(obj->GetID(), 12);
  EXPECT_EQ(obj->GetKind(), TypeParam::kKind);
  EXPECT_NE(T::Cast(obj.get()), nullptr);
  EXPECT_EQ(CZavData_App_Base::Cast(obj.get()), nullptr);
}

class UnbuiltKinds : public zavtest::ProjectTest {
 protected:
  size_t NotAvailableLogs() const {
    size_t n = 0;
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.category == L"log" && e.text.find(L"not available") != std::wstring::npos) ++n;
    return n;
  }
};

TEST_F(UnbuiltKinds, LookUpsRefuseWithNullAndSaySo) {
  CZAVEntity* block = Add(new zavtest::KindEntity(105, 77));
  const int index = GetBlockIdIndex(block);
  EXPECT_EQ(project->GetDJDefByUid(index), nullptr);
  EXPECT_EQ(project->GetDaisDefByUid(index), nullptr);
  EXPECT_EQ(project->GetJGByUid(index), nullptr);
  EXPECT_EQ(project->GetPetroDeviceByUid(index), nullptr);
  EXPECT_EQ(project->GetPSGByUid(index), nullptr);
  EXPECT_EQ(project->GetJGByIndex(index), nullptr);
  EXPECT_EQ(project->GetCraneByUid(index), nullptr);
  EXPECT_EQ(project->GetFillWallByUid(index), nullptr);
  EXPECT_EQ(project->GetFillWallDefByUid(index), nullptr);
  EXPECT_EQ(project->GetFillWallDefByIndex(index), nullptr);
  EXPECT_EQ(project->GetStairByUid(index), nullptr);
  EXPECT_EQ(project->GetPileByUid(index), nullptr);
  EXPECT_EQ(project->GetYZGJByUid(index), nullptr);
  EXPECT_EQ(project->GetYzgjByIndex(index), nullptr);
  EXPECT_EQ(project->GetSkinByIndex(index), nullptr);
  EXPECT_EQ(project->GetColFootDefByIndex(index), nullptr);
  EXPECT_EQ(project->GetPrecastSlabDefByIndex(index), nullptr);
  EXPECT_EQ(NotAvailableLogs(), 17u);

  // Without a block table there is nothing to look in: null, nothing to report.
  zavplat::Transcript::Instance().Clear();
  CModelProject unbound(0);
  EXPECT_EQ(unbound.GetDJDefByUid(index), nullptr);
  EXPECT_EQ(NotAvailableLogs(), 0u);
}

TEST_F(UnbuiltKinds, FoundationDefinitionReuseAnswersNoneByKind) {
  struct Case {
    int kind;
    size_t logs;
  };
  for (const Case c : {Case{103, 1}, Case{105, 1}, Case{106, 1}, Case{11, 0}, Case{104, 0}}) {
    SCOPED_TRACE(c.kind);
    zavplat::Transcript::Instance().Clear();
    CZAVEntity* def = Add(new zavtest::KindEntity(c.kind, 0));
    CZAVEntity* result = def;
    EXPECT_EQ(project->FindEqualFoundationDef(def, result), 0);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(NotAvailableLogs(), c.logs);
  }
  CZAVEntity* result = nullptr;
  EXPECT_EQ(project->FindEqualFoundationDef(nullptr, result), 0);
}

TEST_F(UnbuiltKinds, CurrentPileDefinitionLivesInTheInformationBlock) {
  EXPECT_EQ(project->GetCurrentPileDefIndex(), -1);
  project->SetCurrentPileDefIndex(14);
  EXPECT_EQ(project->GetCurrentPileDefIndex(), 14);
  EXPECT_EQ(project->GetInfoBlock()->GetDataRef().CurPileDefIndex, 14);

  CModelProject bare(0);  // no information block: nothing stored, -1 read
  bare.SetCurrentPileDefIndex(3);
  EXPECT_EQ(bare.GetCurrentPileDefIndex(), -1);
}

}  // namespace
