#include "SelectCmdFixture.h"

ZAV_ENTITY_DEFINE(LineMember, CZAVEntity)

void LineMember::ReDraw() {
  CZAVGrid* g = g_pModelProject ? g_pModelProject->GetByIndex<CZAVGrid>(grid_) : nullptr;
  CZAVNode* a = g ? g->GetNode1() : nullptr;
  CZAVNode* b = g ? g->GetNode2() : nullptr;
  if (!a || !b) return;
  double x[2], y[2], z[2] = {0, 0};
  a->GetXY(x[0], y[0]);
  b->GetXY(x[1], y[1]);
  AppendPolyLine(2, x, y, z, m4vUniqueID());
}

int FakeServices::StepInterStoreyEdit(int i, int keptId) {
  if (i <= 0 || i > static_cast<int>(editList.size())) {
    g_pModelProject->SetCurrentBzcId(keptId);
    return 1;
  }
  if (editList[i - 1] == keptId) return 1;
  g_pModelProject->SetCurrentBzcId(editList[i - 1]);
  return 0;
}

int RecordingCmd::ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) {
  ProcessedSet s;
  s.entities = entities;
  s.shown = shown.size();
  s.points = points.size();
  CZAVBzcInfo* cur = CModelProject::GetCurrentBzc();
  s.currentStoreyId = cur ? cur->GetID() : 0;
  s.interStoreyPass = InterStoreyPassRunning;
  sets.push_back(s);
  return CZAVSelectCmd::ProcessSelection(entities, shown, points);
}

void SelectCmdTest::SetUp() {
  ModelFixture::SetUp();
  previous = zavcmd::SetServices(&services);
  ResetSelectionState();
  zavplat::ScriptedInput::Instance().Clear();
  zavplat::ScriptedInput::Instance().ClearFailures();
  zavplat::Transcript::Instance().Clear();
  m4vInterfaceMgr::SetPickState(0u);
  m4vInterfaceMgr::enableChangeSelectMethodbyTab(true);
}

void SelectCmdTest::TearDown() {
  EXPECT_EQ(zavplat::ScriptedInput::Instance().Pending(), 0u) << "answers left unused";
  EXPECT_TRUE(zavplat::ScriptedInput::Instance().Failures().empty());
  zavplat::ScriptedInput::Instance().Clear();
  zavcmd::SetServices(previous);
  ResetSelectionState();
  ModelFixture::TearDown();
}

CZAVEntity* SelectCmdTest::AddLineMember(CZAVBzcInfo* floor, CZAVGrid* grid, int kind) {
  auto* m = new LineMember(kind, GetBlockIdIndex(grid));
  m->SetIdentity(NormaliseNewId(0), floor);
  AddToDatabase(m);
  grid->AddMemberID(GetBlockIdIndex(m));
  floor->AddEntity(m);
  project->IndexObject(m->GetID(), m);
  Show(floor, m, kind);
  return m;
}

void SelectCmdTest::Show(CZAVBzcInfo* floor, CZAVEntity* block, int kind) {
  for (zavND::IdNew zi : floor->GetZrcList())
    if (CZAVZrcInfo* z = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(zi))) z->SetShown(1);
  InsertBlockIntoZrcs(floor, kind, block);
}

void SelectCmdTest::PickRef(const CZAVEntity* block, bool ctrl) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Pick;
  a.ref = L"block:" + std::to_wstring(GetBlockIdIndex(block));
  a.ctrl = ctrl;
  zavplat::ScriptedInput::Instance().Push(a);
}

void SelectCmdTest::PickWindow(double x0, double y0, double x1, double y1) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Pick;
  a.pickShape = zavplat::PickShape::Window;
  a.coords = {x0, y0, x1, y1};
  zavplat::ScriptedInput::Instance().Push(a);
}

void SelectCmdTest::PickPolygon(const std::vector<double>& coords) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Pick;
  a.pickShape = zavplat::PickShape::Polygon;
  a.coords = coords;
  zavplat::ScriptedInput::Instance().Push(a);
}

void SelectCmdTest::PressKey(int code) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Key;
  a.code = code;
  zavplat::ScriptedInput::Instance().Push(a);
}

void SelectCmdTest::GivePoint(double x, double y) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Point;
  a.x = x;
  a.y = y;
  zavplat::ScriptedInput::Instance().Push(a);
}
