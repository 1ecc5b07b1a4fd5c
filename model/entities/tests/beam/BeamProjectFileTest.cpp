// A beam placed through the factory goes through a project file and back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include <cadfw.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"

#include "ProjectFolder.h"

namespace {

namespace fs = std::filesystem;

class BeamFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = zavtest::NewProjectFolder("zav_beamfile_");
    base = CString((dir / "beams").wstring().c_str());
  }
  void TearDown() override {
    zavtest::CloseProjectFolder(dir);
  }
  fs::path dir;
  CString base;
};

std::vector<CZAVBeam*> BeamsOf(CZAVBzcInfo* floor) {
  std::vector<CZAVBeam*> out;
  if (m4vDbGroup* g = floor->GetGroup(12))
    for (const m4vUniqueID& uid : g->zIds())
      if (CZAVBeam* b = g_pModelProject->GetById<CZAVBeam>(uid); b && !b->isErased()) out.push_back(b);
  return out;
}

TEST_F(BeamFile, FactoryBeamSavesAndReopensWithEveryField) {
  CreateNewProject(base, 0);
  ASSERT_NE(g_pModelProject, nullptr);
  CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
  ASSERT_NE(floor, nullptr);
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  int defId = 0;
  CZAVBeamDef* def = FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L"");
  CZAVBeam* beam = AddBeam(floor, 0, GetBlockIdIndex(def), g, 150, -20, 30, 5.0, 1);
  ASSERT_NE(beam, nullptr);
  beam->OpenforWrite();
  beam->SetHaunchId(2, 77);
  beam->AddLoadID(88);
  beam->Close();
  const int beamId = beam->GetID();
  double len = 0;
  ASSERT_EQ(beam->GetLength(len), 1);
  EXPECT_DOUBLE_EQ(len, std::sqrt(6000.0 * 6000.0 + 50.0 * 50.0));  // ends 50 mm apart in height

  ASSERT_EQ(zavSaveProject(0), 1);
  ASSERT_EQ(OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0), 1);
  CZAVBeam* back = CZAVBeam::Cast(g_pModelProject->GetObjectById(beamId));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetOffset(), 150);
  EXPECT_EQ(back->GetElevation1(), -20);
  EXPECT_EQ(back->GetElevation2(), 30);
  EXPECT_DOUBLE_EQ(back->GetRotation(), 5.0);
  EXPECT_EQ(back->GetDefinitionID(), defId);
  EXPECT_EQ(*back->GetLoadList(), (ZavIndexList{88}));
  unsigned h[4];
  back->GetHaunchIds(h);
  EXPECT_EQ(h[2], 77u);
  CZAVGrid* grid = back->GetGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->HasMemberID(GetBlockIdIndex(back)));
  ASSERT_EQ(back->GetLength(len), 1);
  EXPECT_DOUBLE_EQ(len, std::sqrt(6000.0 * 6000.0 + 50.0 * 50.0));  // ends 50 mm apart in height
  EXPECT_EQ(back->GetSectionHeight(), 600);
  CZAVBzcInfo* floorBack = back->GetStdFloorInfo();
  ASSERT_NE(floorBack, nullptr);
  EXPECT_EQ(BeamsOf(floorBack).size(), 1u);
}

}  // namespace
