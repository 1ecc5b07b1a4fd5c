// The records of a project and what its blocks draw stay what they were when the fixtures were
// written: every object of the working database (class, state, stored form) and every
// sub-entity a block draws (class, layer, stored form), listed in CAD-index order and compared
// line by line with a listing kept in model/testsupport/fixtures. A mismatch writes the listing
// made now beside the project, for a diff.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <cadfw.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"
#include "testkit/utf8.h"

#include "ProjectFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = ZAV_MODEL_FIXTURES;

// FNV-1a of an object's stored form at the current version.
std::uint64_t StoredFormHash(vDrawDbObject* o) {
  vDrawBinaryData buf;
  {
    vDrawMemStream f(&buf, true);
    o->serialize(f);
  }
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : buf.bytes()) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::string LayerName(m4vDataBase* db, const m4vUniqueID& id) {
  const vDrawDbLayerTableRecord* l = db->GetLayertable()->GetLayer(id);
  return l ? zavplat::Utf8FromWide(l->getName().str()) : "-";
}

// Every object in CAD-index order with the sub-entities of blocks, then the current layer.
std::string Listing(m4vDataBase* db) {
  std::ostringstream out;
  for (int i = 0; i < db->zSlotCount(); ++i) {
    vDrawDbObject* o = db->GetObject(i);
    if (!o) continue;
    out << i << ' ' << zavplat::Utf8FromWide(o->getClassName().str()) << " state " << o->GetState() << " form "
        << std::hex << StoredFormHash(o) << std::dec << '\n';
    if (auto* b = m4vDbBlock::cast(o))
      for (int k = 0; k < b->GetCountofEntities(); ++k) {
        vDrawDbEntity* e = b->GetEntities(k);
        out << "  " << zavplat::Utf8FromWide(e->getClassName().str()) << " on " << LayerName(db, e->GetLayerId())
            << " form " << std::hex << StoredFormHash(e) << std::dec << '\n';
      }
  }
  out << "current layer " << LayerName(db, db->GetLayertable()->GetCurrentLayer()) << '\n';
  return out.str();
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProjectRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = zavtest::NewProjectFolder("zav_records_");
    base = CString((dir / "p").wstring().c_str());
  }
  void TearDown() override { zavtest::CloseProjectFolder(dir); }

  // The listing of the working database against the fixture listing, first difference named.
  void ExpectListing(const char* fixture) {
    const std::string now = Listing(m4vDbAdministrator::GetWorkingDataBase());
    const std::string before = ReadText(kFixtures / fixture);
    if (now == before) return;
    std::ofstream(dir.parent_path() / (std::string(fixture) + ".now"), std::ios::binary) << now;
    std::istringstream a(before), b(now);
    std::string la, lb;
    int line = 1;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
    ADD_FAILURE() << fixture << " differs at line " << line << ": was \"" << la << "\", now \"" << lb
                  << "\" (listing written to " << (dir.parent_path() / fixture).string() << ".now)";
  }

  fs::path dir;
  CString base;
};

// A project written by the code before the data-structure changes opens with the same objects,
// the same drawing and the same layers, and is written again byte for byte.
TEST_F(ProjectRecords, EarlierProjectOpensWithTheSameRecordsAndDrawingAndSavesTheSameBytes) {
  fs::copy_file(kFixtures / "records_frame.zav", dir / "p.zav");
  ASSERT_EQ(OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0), 1);
  ExpectListing("records_frame.listing");
  ASSERT_EQ(WriteProjectFile(base), 1);
  EXPECT_EQ(ReadText(dir / "p.zav"), ReadText(kFixtures / "records_frame.zav"));
}

// Members placed through the creators (sections of several kinds, straight and arc grid lines,
// offsets, end heights, turns) draw and store as before; the saved project reads back to the
// same listing.
TEST_F(ProjectRecords, PlacedMembersDrawAndStoreAsBeforeAndReadBackTheSame) {
  CreateNewProject(base, 0);
  CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
  ASSERT_NE(floor, nullptr);
  struct BeamCase {
    int kind, b, h, u, t, d, f;
    int ea, ez1, ez2;
    double ag;
    bool arc;
  };
  const BeamCase beams[] = {
      {1, 300, 600, 0, 0, 0, 0, 0, 0, 0, 0.0, false},     {1, 250, 500, 0, 0, 0, 0, 100, -50, 20, 15.0, false},
      {2, 200, 400, 100, 10, 150, 12, 0, 0, 0, 0.0, false}, {3, 400, 0, 0, 0, 0, 0, 0, -100, -100, 0.0, false},
      {21, 300, 600, 300, 400, 0, 0, 0, 0, 0, 0.0, false},  {1, 300, 700, 0, 0, 0, 0, 0, 0, -300, 0.0, true},
  };
  int column = 0, id = 0;
  const int columnDef = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
  for (const BeamCase& c : beams) {
    const double x = 8000.0 * column++;
    CZAVNode* a = AddNode(floor, 0, x, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, x + 6000, 0, 0, 0, 1);
    CZAVNode* centre = c.arc ? AddNode(floor, 0, x + 3000, -2000, 0, 0, 1) : nullptr;
    CZAVGrid* g = AddGrid(floor, 0, a, b, centre, nullptr, 1);
    const int def = GetBlockIdIndex(FindOrAddBeamDef(c.kind, c.b, c.h, c.u, c.t, c.d, c.f, 0, 6, 0, id, 1, L""));
    ASSERT_NE(AddBeam(floor, 0, def, g, c.ea, c.ez1, c.ez2, c.ag, 1), nullptr);
    AddColumn(floor, 0, columnDef, a, 0, 0, 0, 0.0, 1);
  }
  ExpectListing("placed_members.listing");
  ASSERT_EQ(zavSaveProject(0), 1);
  ASSERT_EQ(OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0), 1);
  ExpectListing("placed_members_reopened.listing");
}

}  // namespace
