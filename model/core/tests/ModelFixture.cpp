#include "ModelFixture.h"

#include "ModelTestSupport.h"
#include "display/DisplayConfig.h"

ZAV_ENTITY_DEFINE(TestGridMember, CZAVEntity)

void ModelFixture::SetUp() {
  db = m4vDbAdministrator::GetWorkingDataBase();
  db->Clear();
  project = zavtest::NewBoundProject();
  info = project->GetInfoBlock();
  zavdisp::SetKindShown(65, 1);
  zavdisp::SetKindShown(12, 1);
}

void ModelFixture::TearDown() {
  g_pModelProject = nullptr;
  g_pGlobalOtherInfo = nullptr;
  delete project;
  db->Clear();
}

CZAVBzcInfo* ModelFixture::NewFloor(int height) {
  CZAVBzcInfo* f = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  f->OpenforWrite();
  f->SetHeight(height);
  f->Close();
  project->SetCurrentBzcId(f->GetID());
  return f;
}

CZAVEntity* ModelFixture::AddMember(CZAVBzcInfo* floor, CZAVGrid* grid, int kind) {
  auto* m = new TestGridMember(kind, GetBlockIdIndex(grid));
  m->SetID(NormaliseNewId(0));
  AddToDatabase(m);
  grid->AddMemberID(GetBlockIdIndex(m));
  floor->AddEntity(m);
  project->IndexObject(m->GetID(), m);
  return m;
}

void ModelFixture::BuildBays(CZAVBzcInfo* floor, int nx, int ny) {
  nodes.assign(ny + 1, std::vector<CZAVNode*>(nx + 1, nullptr));
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) nodes[j][i] = AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i < nx; ++i) AddMember(floor, AddGrid(floor, 0, nodes[j][i], nodes[j][i + 1], nullptr, nullptr, 1));
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j < ny; ++j) AddMember(floor, AddGrid(floor, 0, nodes[j][i], nodes[j + 1][i], nullptr, nullptr, 1));
}

CZAVGrid* ModelFixture::GridBetween(int i1, int j1, int i2, int j2) const {
  const int a = GetBlockIdIndex(nodes[j1][i1]), b = GetBlockIdIndex(nodes[j2][i2]);
  for (int idx : nodes[j1][i1]->GetConnectedIDs()) {
    CZAVGrid* g = project->GetByIndex<CZAVGrid>(idx);
    if (g && ((g->GetNode1idNew() == a && g->GetNode2idNew() == b) || (g->GetNode1idNew() == b && g->GetNode2idNew() == a)))
      return g;
  }
  return nullptr;
}

std::vector<CZAVEntity*> ModelFixture::Live(CZAVBzcInfo* floor, int kind) const {
  std::vector<CZAVEntity*> out;
  m4vDbGroup* g = floor->GetGroup(kind);
  if (!g) return out;
  for (const m4vUniqueID& uid : g->zIds()) {
    CZAVEntity* e = project->GetById<CZAVEntity>(uid);
    if (e && !e->isErased()) out.push_back(e);
  }
  return out;
}
