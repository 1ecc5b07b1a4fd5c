// What a person reads and sees of the two-storey model: the lines of "dump model" for each kind
// and the plan picture's symbols, measured in millimetres.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <display/PlanView.h>
#include <m4vFilterView.h>

#include <core/PlaoCreators.h>
#include <plao/ZAVPlaoDef.h>

#include "TwoStoreyProject.h"
#include "api/PluginExports.h"

extern "C" int zavDrawCurrentView(void* displayList);

namespace {

using zavtest::TwoStoreyProject;

bool HasLine(const std::wstring& text, const std::wstring& line) {
  std::wistringstream in(text);
  for (std::wstring l; std::getline(in, l);)
    if (l == line) return true;
  return false;
}

std::wstring Id(const CZAVEntity* e) { return std::to_wstring(e->GetID()); }

class ModelPage : public TwoStoreyProject {};

TEST_F(ModelPage, EachMemberHasALineWithWhatDefinesIt) {
  const zavtest::StoreyParts& s1 = storeys[0];
  const zavtest::StoreyParts& s2 = storeys[1];
  // Storey 2's slab takes the storey's thickness and loads; storey 1's keeps its own.
  {
    EntityWriteScope w(s1.slab);
    s1.slab->SetDeadLive(4.5, 2.5);
  }
  {
    EntityWriteScope w(s2.slab);
    s2.slab->SetThickness(9999);
    s2.slab->SetDeadLive(9999, 9999);
  }
  int params[CZAVBzcInfo::kParams];
  s2.bzc->GetFloorParams(params);
  const std::wstring top = std::to_wstring(s1.bzc->GetHeight());
  const std::wstring dump = DumpModelText();
  const std::vector<std::wstring> lines = {
      L"  column " + Id(s1.columns[0]) + L" at (0, 0): section 500x500, offsets ex 0, ey 0, ez 0 mm, angle 0",
      L"  column " + Id(s1.columns[1]) + L" at (6000, 0): section 500x500, offsets ex 10, ey -5, ez 0 mm, angle 15",
      L"  column " + Id(s1.columns[3]) + L" at (0, 4000): section " + std::wstring(circleDef->GetSectionFullText().GetString()) +
          L", offsets ex 30, ey -15, ez 0 mm, angle 45",
      L"  wall " + Id(s1.walls[0]) + L": (0, 0) - (6000, 0), thickness 200 mm, offset 50 mm, bottom -100 / 0 mm, top " +
          top + L" / " + top + L" mm",
      // Top offsets of 20 and 30 at the ends.
      L"  wall " + Id(s1.walls[1]) + L": (6000, 4000) - (0, 4000), thickness 200 mm, offset 0 mm, bottom 0 / 0 mm, top " +
          std::to_wstring(s1.bzc->GetHeight() + 20) + L" / " + std::to_wstring(s1.bzc->GetHeight() + 30) + L" mm",
      // The door 600 from the line's start; the window 800 from its end (6000 - 800 - 1500).
      L"  opening " + Id(s1.openings[0]) + L" in wall " + Id(s1.walls[0]) +
          L": width 1000 mm, height 2100 mm, at 600 mm along the wall, sill 0 mm",
      L"  opening " + Id(s1.openings[1]) + L" in wall " + Id(s1.walls[0]) +
          L": width 1500 mm, height 1500 mm, at 3700 mm along the wall, sill 900 mm",
      // Own values, the value in effect in brackets; "default" where the storey's applies.
      L"  slab " + Id(s1.slab) +
          L": thickness 120 (120) mm, drop 0 mm, dead 4.5 (4.5), live 2.5 (2.5) kN/m², transfer way 0",
      L"    room (6000, 0) - (6000, 4000) - (0, 4000) - (0, 0)",
      L"  slab " + Id(s2.slab) + L": thickness default (" + std::to_wstring(params[1]) +
          L") mm, drop 0 mm, dead default (6), live default (3.5) kN/m², transfer way 0",
      L"  slab defaults: thickness " + std::to_wstring(params[1]) + L" mm, dead 6 kN/m2, live 3.5 kN/m2",
      L"  load " + Id(g_pModelProject->GetById<CZAVEntity>(s1.bzc->GetGroup(71)->zIds().front())) + L" on beam " +
          Id(s1.beams[0]) + L": case 1, kind 均布 (shape 1), values 12.5",
  };
  for (const std::wstring& line : lines) EXPECT_TRUE(HasLine(dump, line)) << "missing: " << line << "\nin:\n" << dump;
  EXPECT_EQ(dump.find(L"standard storey spatial"), std::wstring::npos) << "an empty spatial storey is left out";
}

TEST_F(ModelPage, ASpatialStoreyWithMembersIsPrinted) {
  AddNode(g_pModelProject->GetSpaceBzc(), 0, 1000, 2000, 0, 0, 1);
  const std::wstring dump = DumpModelText();
  const std::size_t at = dump.find(L"\nstandard storey spatial (id -1)");
  ASSERT_NE(at, std::wstring::npos) << dump;
  const std::wstring storey = dump.substr(at, dump.find(L"\n\n", at + 1) - at);
  EXPECT_TRUE(HasLine(storey, L"  1 nodes")) << storey;
}

// The plan of storey 1 by colour: what each kind's symbol covers, as a box in millimetres.
class PlanPicture : public TwoStoreyProject {
 protected:
  struct Box {
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    void Add(const m4vPoint3d& p) { x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y); }
  };
  void Draw() {
    g_pModelProject->SetCurrentBzcId(storeys[0].bzc->GetID());
    ASSERT_GT(zavDrawCurrentView(&list), 0);
  }
  std::vector<const zavplat::DisplayItem*> Items(int colour, const wchar_t* kind) const {
    std::vector<const zavplat::DisplayItem*> out;
    for (const auto& item : list.Items())
      if (item.color == colour && item.kind == kind) out.push_back(&item);
    return out;
  }
  static Box BoxOf(const zavplat::DisplayItem& item) {
    Box b;
    for (const auto& p : item.points) b.Add(p);
    return b;
  }
  zavplat::DisplayList list;
};

TEST_F(PlanPicture, EveryKindThatDrawsIsInThePicture) {
  Draw();
  // Openings: the span along the wall across the wall's 200 mm about its offset of 50.
  const auto openings = Items(zavview::kOpeningColour, L"polyline");
  ASSERT_EQ(openings.size(), 2u);
  const Box door = BoxOf(*openings[0]), window = BoxOf(*openings[1]);
  EXPECT_TRUE(openings[0]->closed);
  EXPECT_DOUBLE_EQ(door.x0, 600);
  EXPECT_DOUBLE_EQ(door.x1, 1600);
  EXPECT_DOUBLE_EQ(window.x0, 3700);
  EXPECT_DOUBLE_EQ(window.x1, 5200);
  EXPECT_DOUBLE_EQ(door.y0, -50);
  EXPECT_DOUBLE_EQ(door.y1, 150);
  // Columns: a closed footprint and two diagonals each; the first 500 x 500 about its node.
  const auto columns = Items(zavview::kColumnColour, L"polyline");
  ASSERT_EQ(columns.size(), 12u);
  const Box first = BoxOf(*columns[0]);
  EXPECT_TRUE(columns[0]->closed);
  EXPECT_NEAR(first.x0, -250, 1e-6);
  EXPECT_NEAR(first.x1, 250, 1e-6);
  EXPECT_NEAR(first.y1, 250, 1e-6);
  // The walls' bodies from above.
  EXPECT_FALSE(Items(zavview::kWallColour, L"polyline").empty());
  // The slab: its clear room inside the bay, the thickness at its middle.
  const auto slabs = Items(zavview::kSlabColour, L"polyline");
  ASSERT_EQ(slabs.size(), 1u);
  const Box room = BoxOf(*slabs[0]);
  EXPECT_TRUE(slabs[0]->closed);
  EXPECT_GT(room.x0, 0);
  EXPECT_LT(room.x1, 6000);
  EXPECT_GT(room.y0, 0);
  EXPECT_LT(room.y1, 4000);
  const auto slabTexts = Items(zavview::kSlabColour, L"text");
  ASSERT_EQ(slabTexts.size(), 1u);
  EXPECT_EQ(slabTexts[0]->text, L"h=120");
  EXPECT_TRUE(slabTexts[0]->centred);
  EXPECT_GT(slabTexts[0]->points[0].x, room.x0);
  EXPECT_LT(slabTexts[0]->points[0].x, room.x1);
  // The axis on the first grid line: its name in a bubble beyond each end.
  const auto names = Items(zavview::kAxisColour, L"text");
  const auto bubbles = Items(zavview::kAxisColour, L"circle");
  ASSERT_EQ(names.size(), 2u);
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(names[0]->text, L"A1-12");
  EXPECT_TRUE(names[0]->centred);
  EXPECT_DOUBLE_EQ(names[0]->points[0].x, -1000);
  EXPECT_DOUBLE_EQ(names[1]->points[0].x, 7000);
  EXPECT_DOUBLE_EQ(bubbles[0]->points[0].y, 0);
}

TEST_F(PlanPicture, CantileverSlabsShowTheirPlanOutline) {
  // 1000 wide, 1200 out, centred on the first grid line (0,0)-(6000,0), to the right of it;
  // a slab of section kind 99 has no outline and draws nothing.
  zavtest::StoreyParts& s = storeys[0];
  auto def = [&](int section, int id) {
    auto* d = new CZAVPlaoDef(section, 1000, 1200, 100, 6, id, 0, {});
    g_pModelProject->IndexObject(id, d);
    AddToDatabase(d);
    AppendBlockToGroup(g_pModelProject->GetGroupByKind(62), d);
    return GetBlockIdIndex(d);
  };
  ASSERT_NE(AddPlao(s.bzc, 0, def(1, NormaliseNewId(0)), GetBlockIdIndex(s.grids[0]), 0, 0, -1, 1), nullptr);
  ASSERT_NE(AddPlao(s.bzc, 0, def(99, NormaliseNewId(0)), GetBlockIdIndex(s.grids[1]), 0, 0, 1, 1), nullptr);
  const std::wstring dump = DumpModelText();
  for (const wchar_t* line : {L": width 1000 mm, out 1200 mm, thickness 100 mm, EC 0 mm, right side, EZ 0 mm, outline "
                              L"(2500, 0) - (3500, 0) - (3500, -1200) - (2500, -1200)",
                              L": width 1000 mm, out 1200 mm, thickness 100 mm, EC 0 mm, left side, EZ 0 mm\n"})
    EXPECT_NE(dump.find(line), std::wstring::npos) << "missing: " << line << "\nin:\n" << dump;
  Draw();
  const auto slabs = Items(zavview::kCantileverColour, L"polyline");
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_TRUE(slabs[0]->closed);
  const Box box = BoxOf(*slabs[0]);
  EXPECT_NEAR(box.x0, 2500, 1e-6);
  EXPECT_NEAR(box.x1, 3500, 1e-6);
  EXPECT_NEAR(box.y0, -1200, 1e-6);
  EXPECT_NEAR(box.y1, 0, 1e-6);
}

TEST_F(PlanPicture, DrawingLeavesTheCurrentLayerAsItWas) {
  // Members without meshes are rebuilt for the picture, which makes their layers current; the
  // current layer is saved with the project, so a picture must not move it.
  for (CZAVWall* w : storeys[0].walls) w->ClearEntities();
  m4vDbLayerTable* layers = g_pModelProject->GetDatabase()->GetLayertable();
  const m4vUniqueID before = layers->GetCurrentLayer();
  Draw();
  EXPECT_EQ(layers->GetCurrentLayer(), before);
}

}  // namespace
