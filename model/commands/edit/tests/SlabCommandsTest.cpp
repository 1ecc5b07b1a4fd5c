// The slab modification commands run by name on two rooms with cantilever slabs in front: the
// window's words and their refusals, thickness into slabs and cantilever-slab definitions, and
// the dead, live and combined load commands with their restore and combined boxes.
#include <gtest/gtest.h>

#include <cwchar>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <arrange/PlacementRun.h>
#include <arrange/ToolWindowWords.h>
#include <core/SlabGeneration.h>
#include <display/MemberLabels.h>
#include <edit/SlabCommands.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <base/EntityProperties.h>
#include <plugin/ProjectServices.h>
#include <slab/ZAVSlab.h>
#include <testkit/answers.h>
#include <testkit/scripted_input.h>

#include "StoreyFixture.h"

namespace {

namespace answers = zavplat::answers;

class SlabCommands : public StoreyFixture {
 protected:
  // Two 6000 x 5000 rooms along x with beams round them, storey defaults 110 mm, dead 5, live 2;
  // a cantilever slab (t 120) in front of each room, both of one definition.
  void SetUp() override {
    StoreyFixture::SetUp();
    // In the test's temporary folder: the civil-defence switch is saved beside the project.
    const std::string folder = ::testing::TempDir();
    zavsvc::SetProjectFileName(CString(std::wstring(folder.begin(), folder.end()).c_str()) + L"slab-test");
    int params[CZAVBzcInfo::kParams] = {};
    params[1] = 110;
    floor->OpenforWrite();
    floor->SetFloorParams(params);
    floor->Close();
    CZAVNode* n[6];
    for (int i = 0; i < 3; ++i) {
      n[i] = AddNode(floor, 0, 6000.0 * i, 0, 0, 0, 1);
      n[3 + i] = AddNode(floor, 0, 6000.0 * i, 5000, 0, 0, 1);
    }
    std::vector<CZAVGrid*> grids;
    for (int i = 0; i < 2; ++i) {
      grids.push_back(AddGrid(floor, 0, n[i], n[i + 1], nullptr, nullptr, 1));
      grids.push_back(AddGrid(floor, 0, n[3 + i], n[4 + i], nullptr, nullptr, 1));
    }
    for (int i = 0; i < 3; ++i) grids.push_back(AddGrid(floor, 0, n[i], n[3 + i], nullptr, nullptr, 1));
    Prototype(12, L"b=250 h=500");
    for (CZAVGrid* g : grids) PlacePrototypeAt(g, nullptr);
    FormFloorSlabs(0, floor, 0);
    Prototype(62, L"w=2000 l=1200 t=120 ec=500");
    PlacePrototypeAt(grids[0], nullptr);
    PlacePrototypeAt(grids[2], nullptr);
    DestroyPrototypeEntity();
    floor->ShowLowestZrc();  // what the storey box does: the plan shows what can be picked
  }
  void TearDown() override {
    zavplat::ScriptedInput::Instance().Clear();
    zavsvc::SetProjectFileName(L"");
    StoreyFixture::TearDown();
  }
  // Runs the command with the window's words and one pick per reference ("X Y": a pick at that
  // point), then Esc; `whileOpen` runs after the picks, while the window is still open.
  void Run(const wchar_t* command, const wchar_t* words, std::initializer_list<const wchar_t*> picks,
           std::function<void()> whileOpen = [] {}) {
    auto& input = zavplat::ScriptedInput::Instance();
    input.Push(answers::Value(words));
    for (const wchar_t* p : picks) {
      double x = 0, y = 0;
      input.Push(std::swscanf(p, L"%lf %lf", &x, &y) == 2 ? answers::PickAt(x, y) : answers::PickRef(p));
    }
    input.Push(answers::With(answers::Key(27), std::move(whileOpen)));
    m4vInterfaceMgr::RunCmdFromName(command);
    EXPECT_EQ(input.Pending(), 0u) << command << " " << words;
    input.Clear();
  }
  CZAVSlab* Room(double x) {
    for (CZAVSlab* s : Live<CZAVSlab>(65))
      if (s->ContainsPoint(x, 2500) == 1) return s;
    return nullptr;
  }
  // The label texts of the entity (and the level of the first).
  static std::vector<std::wstring> Labels(const CZAVEntity* e, double* z = nullptr) {
    std::vector<std::wstring> out;
    for (const AnnotationText* a : GetAnnotationTexts(e)) out.push_back(a->text);
    if (z && !GetAnnotationTexts(e).empty()) *z = GetAnnotationTexts(e).front()->z;
    return out;
  }
  // The cantilever slab on the front grid line of the room at x.
  CZAVPlao* Cantilever(double x) {
    for (CZAVPlao* p : Live<CZAVPlao>(62)) {
      double gx = 0, gy = 0;
      if (auto* g = project->GetByIndex<CZAVGrid>(p->GetGridIndex())) g->GetNode1()->GetXY(gx, gy);
      if (gx <= x && x <= gx + 6000) return p;
    }
    return nullptr;
  }
};

TEST_F(SlabCommands, ThicknessAndDropAreCheckedAgainstTheInputRanges) {
  const ToolWindowWords window{1154,
                               L"修改板厚",
                               {{L"t", FieldKind::Whole, {}, zavrange::Quantity::SizeOrZero},
                                {L"cc", FieldKind::Whole, {}, zavrange::Quantity::ElevationOffset}}};
  struct Case { const wchar_t* text; bool ok; };
  const Case cases[] = {{L"t=0", true},          {L"t=120", true},     {L"t=100000", true}, {L"t=-200", false},
                        {L"t=100001", false},   {L"t=abc", false},    {L"cc=-50", true},   {L"cc=200000", false}};
  for (const Case& c : cases) {
    WindowValues values;
    std::wstring error;
    EXPECT_EQ(ReadWindowWords(window, c.text, values, error), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(error.rfind(c.text, 0), 0u) << error;  // the refusal names the word and value
    }
  }
}

TEST_F(SlabCommands, WindowWordsAreReadWholeOrRefusedByName) {
  const ToolWindowWords window{1154,
                               L"修改板厚",
                               {{L"t", FieldKind::Whole},
                                {L"restore", FieldKind::Whole},
                                {L"dead", FieldKind::Real},
                                {L"mode", FieldKind::Choice, {L"add", L"replace"}}}};
  struct Case { const wchar_t* text; const wchar_t* refusal; };
  const Case cases[] = {
      {L"t=150 restore=1 dead=5.25 mode=replace", nullptr},
      {L"  ", nullptr},
      {L"b=150", L"unknown word: b=150 (window 1154 \"修改板厚\" takes t, restore, dead, mode)"},
      {L"mode=over", L"mode=over: not one of add or replace"},
      {L"mode=1", L"mode=1: not one of add or replace"},
      {L"t150", L"unknown word: t150"},
      {L"t=", L"t=: not a finite number"},
      {L"t=12x", L"t=12x: not a finite number"},
      {L"dead=nan", L"dead=nan: not a finite number"},
      {L"dead=1e400", L"dead=1e400: not a finite number"},
      {L"t=2.5", L"t=2.5: not a whole number within the integer range"},
      {L"t=1e12", L"t=1e12: not a whole number within the integer range"},
      {L"t=-2147483649", L"t=-2147483649: not a whole number within the integer range"},
  };
  for (const Case& c : cases) {
    WindowValues values{{L"t", 7}};
    std::wstring error;
    // A refusal anywhere keeps what was read before it out of the values.
    const bool ok = ReadWindowWords(window, std::wstring(L"t=99 ") + c.text, values, error);
    EXPECT_EQ(ok, c.refusal == nullptr) << c.text;
    if (c.refusal) {
      EXPECT_EQ(error.rfind(c.refusal, 0), 0u) << error;
      EXPECT_EQ(values.at(L"t"), 7) << c.text;
    }
  }
}

TEST_F(SlabCommands, ThicknessGoesIntoSlabsAndRepointsOneCantileverSlab) {
  CZAVPlao* left = Cantilever(3000);
  CZAVPlao* right = Cantilever(9000);
  ASSERT_TRUE(left && right && left != right);
  const int shared = left->GetDefinitionIndex();
  ASSERT_EQ(right->GetDefinitionIndex(), shared);

  Run(L"zav_modify_Slab_Thick", L"t=180", {L"room@3000,2500", L"plao@3000,0"});
  EXPECT_EQ(Room(3000)->GetOwnThickness(), 180);
  EXPECT_EQ(Room(9000)->GetOwnThickness(), 9999);
  EXPECT_EQ(left->GetDef()->GetDim3(), 180);
  EXPECT_EQ(left->GetDef()->GetWidth(), 2000);
  EXPECT_EQ(right->GetDefinitionIndex(), shared);  // the other user keeps the old definition
  EXPECT_EQ(right->GetDef()->GetDim3(), 120);

  // Restore: the slab stores the marker, the cantilever slab takes the storey's default.
  Run(L"zav_modify_Slab_Thick", L"restore=1", {L"room@3000,2500", L"plao@9000,0"});
  EXPECT_EQ(Room(3000)->GetOwnThickness(), 9999);
  EXPECT_EQ(Room(3000)->GetThickness(), 110);
  EXPECT_EQ(right->GetDef()->GetDim3(), 110);
  EXPECT_EQ(GetSlabThickToApply(), 0);  // closing the window forgets the value

  Run(L"zav_modify_Slab_cc", L"cc=50", {L"room@9000,2500", L"plao@3000,0"});
  EXPECT_EQ(Room(9000)->GetCC(), 50);
  EXPECT_EQ(GetSlabCcToApply(), 50);  // the drop is offered again next time
}

TEST_F(SlabCommands, LoadCommandsWriteTheirValuesAndBoxes) {
  struct Case {
    const wchar_t* command;
    const wchar_t* words;
    double dead, live;           // the room's own values afterwards (from 3 / 1)
    double plaoDead, plaoLive;   // the cantilever slab's (from 4 / 1.5)
  };
  const double D = 9999;
  const Case cases[] = {
      {L"zav_modify_load_slab_dead", L"dead=6", 6, 1, 6, 1.5},
      {L"zav_modify_load_slab_dead", L"dead=6 live=4 both=1", 6, 4, 6, 4},
      {L"zav_modify_load_slab_dead", L"restore=1", D, 1, D, 1.5},
      {L"zav_modify_load_slab_dead", L"restore=1 both=1", D, D, D, D},
      {L"zav_modify_load_slab_live", L"live=4", 3, 4, 4, 4},
      {L"zav_modify_load_slab_live", L"restore=1", 3, D, 4, D},
      {L"zav_modify_load_slab_deadlive", L"dead=6 live=4", 6, 4, 6, 4},
      // The combined command reads as the live one: restore clears the live load only, and
      // leaves a cantilever slab's live load as it was; the dead value is the window's default.
      {L"zav_modify_load_slab_deadlive", L"restore=1", 5, D, 5, 1.5},
      {L"zav_modify_load_slab_deadlive", L"restore=1 both=1", D, D, 4, 1.5},
  };
  for (const Case& c : cases) {
    CZAVSlab* room = Room(3000);
    CZAVPlao* cantilever = Cantilever(3000);
    room->SetDeadLive(3, 1);
    cantilever->SetOwnDeadLive(4, 1.5);
    Run(c.command, c.words, {L"room@3000,2500", L"plao@3000,0"});
    EXPECT_DOUBLE_EQ(room->GetRecord().Dead, c.dead) << c.command << " " << c.words;
    EXPECT_DOUBLE_EQ(room->GetRecord().Live, c.live) << c.command << " " << c.words;
    double dead = 0, live = 0;
    cantilever->GetOwnDeadLive(dead, live);
    EXPECT_DOUBLE_EQ(dead, c.plaoDead) << c.command << " " << c.words;
    EXPECT_DOUBLE_EQ(live, c.plaoLive) << c.command << " " << c.words;
    EXPECT_EQ(GetOpenToolWindow(), 0);
  }
}

// Transfer ways: the bearing edge's parity gives the sign of one-way (a point at a corner takes
// the lower-numbered edge), two-way sets its parameters, perimeter lists each non-bearing edge
// picked (by a member on it, at the point the pick carries), the same one twice included.
TEST_F(SlabCommands, TransferWayByEdgesAndModes) {
  CZAVSlab* room = Room(3000);
  std::vector<int> ways;
  for (const wchar_t* edge : {L"3000 10", L"10 2500", L"3000 4990", L"10 10"}) {
    Run(L"zav_modify_TransWay", L"mode=1", {L"room@3000,2500", edge});
    ways.push_back(room->GetLoadTransWay());
  }
  EXPECT_EQ(ways[0], ways[2]);  // opposite edges bear alike
  EXPECT_EQ(ways[0], -ways[1]);
  EXPECT_EQ(std::abs(ways[0]), 1);
  // At the corner (0, 0) both edges are as near: the one numbered lower, by the room's corners.
  std::vector<CZAVNode*> all, corners;
  room->GetRoomCorners(all, corners, 1.0);
  ASSERT_EQ(corners.size(), 4u);
  int at = 0;
  for (int i = 0; i < 4; ++i) {
    double x, y;
    corners[i]->GetXY(x, y);
    if (x == 0 && y == 0) at = i;
  }
  const int lowerEdge = at == 0 ? 1 : at;  // edges at corner i: i (ending) and i + 1 (starting)
  EXPECT_EQ(ways[3], lowerEdge % 2 == 1 ? 1 : -1);

  Run(L"zav_modify_TransWay", L"mode=2", {L"room@3000,2500"});
  double p1 = 0, p2 = 0;
  room->GetLoadTransParams(p1, p2);
  EXPECT_EQ(room->GetLoadTransWay(), 2);
  EXPECT_EQ(p1 + p2, 2.0);

  Run(L"zav_modify_TransWay", L"mode=3", {L"room@3000,2500", L"beam@6000,2500", L"beam@6000,2600", L"beam@3000,5000"});
  EXPECT_EQ(room->GetLoadTransWay(), 3);
  const std::vector<int>& edges = room->GetLoadTransList();
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(edges[0], edges[1]);
  EXPECT_NE(edges[1], edges[2]);
  Run(L"zav_modify_TransWay", L"mode=3", {L"room@3000,2500"});
  EXPECT_TRUE(room->GetLoadTransList().empty());  // picked again: the list starts empty
}

// Civil-defence loads: the room's own load and its label; restore takes the storey's default, and
// without one the room keeps its load.
TEST_F(SlabCommands, CivilDefenceLoadsAndTheirRestore) {
  CZAVSlab* room = Room(3000);
  const auto roomrf = [&] {
    double v = -1;
    int type = 0, i = 0, inherit = 0;
    std::vector<double> unused;
    FindProperty(room, L"roomrf", type, i, v, inherit, unused);
    return v;
  };
  std::vector<std::wstring> seen;
  const auto label = [&] {
    for (const AnnotationText* a : GetAnnotationTexts(room)) seen.push_back(a->text);
  };
  Run(L"zav_rf_modify", L"rf=7", {L"room@3000,2500"});
  Run(L"zav_rf_modify", L"restore=1", {L"room@3000,2500"});
  EXPECT_EQ(roomrf(), 7);  // the storey has no default to restore
  auto& input = zavplat::ScriptedInput::Instance();
  input.Push(answers::Value(L"level=50"));
  m4vInterfaceMgr::RunCmdFromName(L"zav_rf_setup");
  Run(L"zav_rf_modify", L"rf=0.5", {L"room@3000,2500"}, label);
  EXPECT_EQ(roomrf(), 0.5);
  Run(L"zav_rf_modify", L"rf=12.00", {L"room@3000,2500"}, label);
  EXPECT_EQ(roomrf(), 12);
  Run(L"zav_rf_modify", L"restore=1", {L"room@3000,2500"}, label);
  EXPECT_EQ(roomrf(), 100);  // level 50's tabulated roof load
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"0.5", L"12", L"100"}));
}

// The labels the windows show while a command runs: every slab and cantilever slab of the storey
// shows the value in effect, rewritten in place by each pick, and none is left after the run.
TEST_F(SlabCommands, LabelsShowTheValuesInEffectWhileTheWindowIsOpen) {
  using Texts = std::vector<std::wstring>;
  CZAVSlab* left = Room(3000);
  CZAVSlab* right = Room(9000);
  right->SetDeadLive(9999, 9999);
  int looked = 0;  // the checks below ran while the windows were open
  Run(L"zav_modify_Slab_Thick", L"t=180", {L"room@3000,2500"}, [&] {
    ++looked;
    EXPECT_EQ(Labels(left), Texts{L"180"});
    EXPECT_EQ(Labels(right), Texts{L"110"});  // the storey default in effect
    EXPECT_EQ(Labels(Cantilever(3000)), Texts{L"120"});
  });
  EXPECT_TRUE(Labels(left).empty());
  Run(L"zav_modify_Slab_Thick", L"restore=1", {L"room@3000,2500"}, [&] {
    ++looked;
    EXPECT_EQ(Labels(left), Texts{L"110"});
  });

  double z0 = 1, z1 = 1;
  Run(L"zav_modify_Slab_cc", L"cc=50", {L"room@3000,2500"}, [&] {
    ++looked;
    EXPECT_EQ(Labels(left, &z1), Texts{L"50"});  // follows the slab 50 down
    EXPECT_EQ(Labels(right, &z0), Texts{L""});   // no drop: an empty label
  });
  EXPECT_DOUBLE_EQ(z0 - z1, 50);

  struct Case { const wchar_t* command; const wchar_t* words; Texts left, right; };
  const Case cases[] = {
      {L"zav_modify_load_slab_dead", L"dead=5.5", {L"5.5"}, {L"5"}},  // 9999: the storey's 5
      {L"zav_modify_load_slab_live", L"live=2.25", {L"2.25"}, {L"2"}},
      {L"zav_modify_load_slab_dead", L"dead=6 live=2 both=1", {L"6.00(2.00)"}, {L"5.00(2.00)"}},
      {L"zav_modify_load_slab_deadlive", L"dead=5 live=2", {L"5.00(2.00)"}, {L"5.00(2.00)"}},
  };
  for (const Case& c : cases)
    Run(c.command, c.words, {L"room@3000,2500"}, [&] {
      ++looked;
      EXPECT_EQ(Labels(left), c.left) << c.command << " " << c.words;
      EXPECT_EQ(Labels(right), c.right) << c.command << " " << c.words;
    });
  EXPECT_EQ(looked, 7);
  EXPECT_EQ(TrimTrailingZeros(L"5.50"), L"5.5");
  EXPECT_EQ(TrimTrailingZeros(L"120"), L"120");
}

}  // namespace
