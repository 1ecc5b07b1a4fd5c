// Haunch positions of a beam: kind checks, clearing, the automatic mark, the consistency check
// against older haunch properties and the move after a definition changed its kind.
#include <beam/ZAVBeamYDef.h>

#include "BeamTestSupport.h"

using beamtest::BeamProject;

namespace {

class BeamHaunch : public BeamProject {
 protected:
  int Haunch(int kind, std::vector<int> params) {
    return GetBlockIdIndex(Register(new CZAVBeamYDef(NormaliseNewId(0), kind, params)));
  }
  bool HasProp(const CZAVBeam* b, const wchar_t* name) {
    for (const auto& p : b->GetProperties())
      if (p.GetName() == CString(name)) return true;
    return false;
  }
};

}  // namespace

TEST_F(BeamHaunch, APositionTakesOnlyADefinitionOfItsKind) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  const int horizontal = Haunch(1, {800, 200, 0, 0, 0, 0});
  b->GetPropertiesRef().emplace_back(CString(L"beamjy2sp"), std::vector<double>{1, 800, 200, 0, 0, 1, 0, 0});
  EXPECT_EQ(b->SetHaunch(1, horizontal, 0), 0);
  EXPECT_EQ(b->GetHaunchId(1), -1);
  EXPECT_EQ(b->SetHaunch(3, horizontal, 0), 1);
  EXPECT_EQ(b->GetHaunchId(3), horizontal);
  EXPECT_FALSE(HasProp(b, L"beamjy2sp"));
  EXPECT_EQ(b->SetHaunch(0, 99999, 0), 0) << "no definition";
  EXPECT_EQ(b->SetHaunch(4, horizontal, 0), 0);
  EXPECT_EQ(b->GetHaunchId(4), -1);
  EXPECT_EQ(b->GetHaunchId(-1), -1);
}

TEST_F(BeamHaunch, ParamsGiveEightValuesAndMarkAutomaticOnes) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  ASSERT_EQ(b->SetHaunch(2, Haunch(1, {800, 200, 100, 700, 150, 50}), 1), 1);
  std::vector<double> v;
  b->GetHaunchParams(2, v);
  EXPECT_EQ(v, (std::vector<double>{1, 800, 200, 700, 150, 0, 100, 50}));
  EXPECT_EQ(b->IsHaunchAuto(), 1);
  b->GetHaunchParams(0, v);
  EXPECT_TRUE(v.empty());
}

TEST_F(BeamHaunch, ClearingEveryPositionLeavesNoStaleAutomaticMark) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  const int vertical = Haunch(0, {600, 200, 0});
  ASSERT_EQ(b->SetHaunch(0, vertical, 1), 1);
  b->ClearHaunch(-1);
  EXPECT_EQ(b->HasHaunch(), 0);
  EXPECT_EQ(b->IsHaunchAuto(), 0);
  ASSERT_EQ(b->SetHaunch(1, vertical, 0), 1);
  EXPECT_EQ(b->IsHaunchAuto(), 0) << "a manual haunch after clearing all is not automatic";
  // Clearing one position removes the mark.
  ASSERT_EQ(b->SetHaunch(0, vertical, 1), 1);
  b->ClearHaunch(0);
  EXPECT_EQ(b->IsHaunchAuto(), 0);
}

TEST_F(BeamHaunch, OlderPropertiesMustAgreeWithTheDefinitionWithinHalfAMillimetre) {
  struct Case {
    std::vector<int> def;
    int answer;
  } cases[] = {{{600, 200, 0}, 1}, {{600, 201, 0}, 0}};
  for (const Case& c : cases) {
    CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
    ASSERT_EQ(b->SetHaunch(0, Haunch(0, c.def), 0), 1);
    b->GetPropertiesRef().emplace_back(CString(L"beamjy1"), std::vector<double>{0, 600, 200, 0, 0, 1, 0, 0});
    EXPECT_EQ(b->CheckHaunches(0), c.answer);
    EXPECT_EQ(b->CheckHaunches(1), 1);
    EXPECT_EQ(b->GetHaunchId(0) == -1, c.answer == 0) << "the repair clears an inconsistent position";
  }
  // A property without a definition index is inconsistent.
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  b->GetPropertiesRef().emplace_back(CString(L"beamjy2"), std::vector<double>{0, 600, 200, 0, 0, 1, 0, 0});
  EXPECT_EQ(b->CheckHaunches(0), 0);
}

TEST_F(BeamHaunch, ADefinitionTurnedHorizontalMovesToTheHorizontalPositions) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  const int idx = Haunch(0, {600, 200, 0});
  ASSERT_EQ(b->SetHaunch(0, idx, 0), 1);
  ASSERT_EQ(b->SetHaunch(1, idx, 0), 1);
  auto* def = CZAVBeamYDef::Cast(GetEntityByIndexInOwnerDb(b, idx));
  def->SetHaunchKind(1);
  b->ReassignHaunchDefinition(idx);
  EXPECT_EQ(b->GetHaunchId(0), -1);
  EXPECT_EQ(b->GetHaunchId(1), -1);
  EXPECT_EQ(b->GetHaunchId(2), idx);
  EXPECT_EQ(b->GetHaunchId(3), idx);
}

TEST(BeamHaunchDef, StoredFormRoundTripsAndRefusesADamagedCount) {
  CZAVBeamYDef def(7, 1, {800, 200, 100, 700, 150, 50}), back;
  auto bytes = zavtest::Store(def);
  ASSERT_TRUE(zavtest::Load(back, bytes));
  EXPECT_EQ(back.GetHaunchKind(), 1);
  EXPECT_EQ(back.GetParamList(), def.GetParamList());
  bytes.bytes().resize(bytes.size() - 8);
  CZAVBeamYDef cut;
  EXPECT_FALSE(zavtest::Load(cut, bytes));
  EXPECT_TRUE(cut.GetParamList().empty());
}
