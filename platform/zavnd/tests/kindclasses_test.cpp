// The data-model classes that carry only ids, storey and definition links: a project holds them
// under their kind, finds them, clones them and frees them through the base pointer.
#include <gtest/gtest.h>
#include <zavND/zavND.h>

#include <type_traits>

using namespace zavND;

namespace {

template <class T>
struct Counting : T {
  static int& Live() {
    static int n = 0;
    return n;
  }
  template <class... A>
  explicit Counting(A... a) : T(a...) { ++Live(); }
  Counting(const Counting& o) : T(o) { ++Live(); }
  ~Counting() override { --Live(); }
};

template <class T>
class PlacedKind : public ::testing::Test {};
using PlacedClasses =
    ::testing::Types<CZavData_Brace, CZavData_SubBeam, CZavData_Hole, CZavData_Stair, CZavData_PetroDevice,
                     CZavData_JG, CZavData_YMJ, CZavData_Pile, CZavData_FBeam, CZavData_Dais, CZavData_DJ,
                     CZavData_FillerWall, CZavData_Crane, CZavData_Skin, CZavData_YZGJ, CZavData_MidSlab,
                     CZavData_Raft, CZavData_PSG>;
TYPED_TEST_SUITE(PlacedKind, PlacedClasses);

TYPED_TEST(PlacedKind, StoreyHoldsItAndProjectFreesIt) {
  using T = TypeParam;
  Counting<T>::Live() = 0;
  {
    CZavProj p;
    auto* storey = new CZavData_Bzc(5, 40);
    p.SetAtGrow(0, storey);
    auto* obj = new Counting<T>(IdNew(9), 100, IdNew(5), 40);
    ASSERT_EQ(storey->SetAtGrow(2, obj), 2);
    ASSERT_NE(storey->GetGjPtr(T::kKind), nullptr);
    EXPECT_EQ((*storey->GetGjPtr(T::kKind))[2], 9u);
    EXPECT_EQ(p.FindEnt(9), obj);
    EXPECT_EQ(p.GetEntityFromID(100), obj);
    EXPECT_EQ(T::Cast(p.FindEnt(9)), obj);
    EXPECT_EQ(T::Cast(storey), nullptr);
    EXPECT_EQ(obj->GetBzc(), storey);

    std::unique_ptr<CZavData_Base> copy(obj->Clone());
    EXPECT_EQ(copy->GetKind(), T::kKind);
    EXPECT_NE(T::Cast(copy.get()), nullptr);
    EXPECT_EQ(copy->GetidNew(), 9u);
    EXPECT_EQ(copy->GetProjPtr(), &p);
    copy.reset();
    EXPECT_EQ(Counting<T>::Live(), 1);
    p.ClearAll();
    EXPECT_EQ(Counting<T>::Live(), 0);
    EXPECT_EQ(p.FindEnt(9), nullptr);
  }
}

template <class T>
class DefinitionKind : public ::testing::Test {};
using DefinitionClasses =
    ::testing::Types<CZavDataDef_Hole, CZavDataDef_Stair, CZavDataDef_HollowSlab, CZavDataDef_Crane,
                     CZavDataDef_SkinLoad, CZavDataDef_CustomMaterial, CZavDataDef_PetroDevice, CZavDataDef_ColumnJG,
                     CZavDataDef_BeamJG, CZavDataDef_SlabY, CZavDataDef_PrecastSlab,
                     CZavDataDef_ProfilingSteelSlab, CZavDataDef_YMJ, CZavDataDef_ZD, CZavDataDef_Pile,
                     CZavDataDef_FBeam, CZavDataDef_Dais, CZavDataDef_DJ, CZavDataDef_FillWall, CZavDataDef_BeamY,
                     CZavDataDef_Plao>;
TYPED_TEST_SUITE(DefinitionKind, DefinitionClasses);

TYPED_TEST(DefinitionKind, ProjectListsItUnderItsKindAndFreesIt) {
  using T = TypeParam;
  static_assert(std::is_base_of_v<CZavData_Def, T>);
  Counting<T>::Live() = 0;
  {
    CZavProj p;
    auto* def = new Counting<T>(IdNew(7), 12);
    def->SetName("D1");
    ASSERT_EQ(p.SetAtGrow(1, def), 1);
    const int kind = def->GetKind();
    ASSERT_EQ(p.GetGlobalPtr(kind)->size(), 2u);
    EXPECT_EQ((*p.GetGlobalPtr(kind))[1], def);
    EXPECT_EQ(p.FindEnt(7), def);
    EXPECT_EQ(T::Cast(p.GetEntityFromID(12)), def);

    // A copy added to the project goes to the end of the kind's list and equals the original.
    CZavData_Base* added = p.AddEntity(def, 0, 0);
    ASSERT_EQ(p.GetGlobalPtr(kind)->back(), added);
    EXPECT_EQ(CZavData_Def::Cast(added)->GetName(), CString("D1"));
    EXPECT_EQ(def->Equal(CZavData_Def::Cast(added), 0), 1);
    EXPECT_EQ(Counting<T>::Live(), 1);
  }
  EXPECT_EQ(Counting<T>::Live(), 0);
}

TEST(MemberGroupRecord, CopyTakesEverythingAndStaysApart) {
  clsGroupInfo src;
  src.Ids = {3, 1, 2};
  src.List1 = {10, 20};
  src.List2 = {7};
  src.Name = "G";
  clsGroupInfo copy = clsGroupInfo::clsGroupInfo_Copy(src);
  EXPECT_EQ(copy.Ids, src.Ids);
  EXPECT_EQ(copy.List1, src.List1);
  EXPECT_EQ(copy.List2, src.List2);
  EXPECT_EQ(copy.Name, src.Name);
  copy.List1.push_back(30);
  copy.Ids.insert(4);
  EXPECT_EQ(src.List1.size(), 2u);
  EXPECT_EQ(src.Ids.size(), 3u);

  // From an empty record: everything empty, nothing left over.
  EXPECT_TRUE(clsGroupInfo::clsGroupInfo_Copy(clsGroupInfo{}).Ids.empty());
}

}  // namespace
