// Deleting standard storeys: the natural storeys above close up by the removed heights, storeys
// of petrochemical equipment keep their levels, and the removed storey goes whole.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StoreyAssembly.h"
#include "StoreyTestSupport.h"
#include "ZAVBzcInfo.h"
#include "base/EntityProperties.h"

namespace {

class StoreyDeletionTest : public zavtest::StoreyProjectTest {
 protected:
  // Natural storeys A (S1, 3000), B (S2, 3300), C (S1, 3000), D (S3, 2800), stacked from 0.
  void Assemble() {
    s[1] = zavtest::NewStoreyOfHeight(3000);
    s[2] = zavtest::NewStoreyOfHeight(3300);
    s[3] = zavtest::NewStoreyOfHeight(2800);
    CStoreyRows rows;
    rows.rows = {CStoreyRows::MakeRow(s[1], 3000, 0, L"A"), CStoreyRows::MakeRow(s[2], 3300, 3000, L"B"),
                 CStoreyRows::MakeRow(s[1], 3000, 6300, L"C"), CStoreyRows::MakeRow(s[3], 2800, 9300, L"D")};
    rows.WriteAssembly();
  }
  // Level of each natural storey left in the natural-storey group, by name.
  std::map<std::wstring, int> Levels() const {
    std::map<std::wstring, int> out;
    for (const m4vUniqueID& uid : project->GetGroupByKind(-5)->zIds())
      if (auto* z = project->GetById<CZAVZrcInfo>(uid); z && !z->isErased()) {
        int h = 0, level = 0;
        z->GetHeightLevel(h, level);
        out[z->GetZrcName().GetString()] = level;
      }
    return out;
  }
  CZAVBzcInfo* s[4] = {};
};

TEST_F(StoreyDeletionTest, NaturalStoreysAboveCloseUpUnlessEitherStoreyHoldsEquipment) {
  struct Case {
    const char* what;
    std::vector<int> deleted;
    int device;  // standard storey marked "PetroDevice" 1, 0 for none
    std::map<std::wstring, int> levels;
  } cases[] = {
      {"S2: C and D lower by 3300", {2}, 0, {{L"A", 0}, {L"C", 3000}, {L"D", 6000}}},
      {"S1: B lower by 3000, D by 3000 + C's 3000", {1}, 0, {{L"B", 0}, {L"D", 3300}}},
      {"S1 and S3 at once", {1, 3}, 0, {{L"B", 0}}},
      {"a device storey lowers nothing", {2}, 2, {{L"A", 0}, {L"C", 6300}, {L"D", 9300}}},
      {"a device storey is never lowered", {2}, 3, {{L"A", 0}, {L"C", 3000}, {L"D", 9300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Assemble();
    if (c.device) SetIntProperty(s[c.device], L"PetroDevice", 1);
    std::vector<CZAVBzcInfo*> list;
    for (int n : c.deleted) list.push_back(s[n]);
    project->DeleteBzcs(list);
    EXPECT_EQ(Levels(), c.levels);
    for (CZAVBzcInfo* b : list) {
      EXPECT_TRUE(b->isErased());
      EXPECT_EQ(project->GetGroupByKind(-4)->Find(GetBlockIdIndex(b)), -1) << "out of the storey group";
    }
  }
}

}  // namespace
