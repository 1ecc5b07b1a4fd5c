// Cantilever slabs carried onto other grid lines: the transfer after a grid edit, the copy onto
// a grid line, and the definition parameters of balconies and eaves.
#include <core/PlaoCreators.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>

#include "beam/BeamTestSupport.h"

namespace {

class PlaoCopies : public beamtest::BeamProject {
 protected:
  CZAVPlao* Slab(int width, int ec, int dr, int category = 0, std::vector<int> params = {}) {
    auto* d = Register(new CZAVPlaoDef(1, width, 1500, 120, 6, NormaliseNewId(0), category, params));
    source = Grid(Node(0, 0), Node(6000, 0));
    return AddPlao(floor, 0, GetBlockIdIndex(d), GetBlockIdIndex(source), ec, 0, dr, 1);
  }
  CZAVGrid* source = nullptr;
};

struct TransferCase {
  const char* what;
  int ec, operation, reversed;
  int expectedEc, expectedDr;
};

TEST_F(PlaoCopies, TransferRecomputesPositionAndSide) {
  const TransferCase cases[] = {
      {"reversed: start 500 becomes 4500", 500, 1, 1, 4500, 1},
      {"reversed from the end: start 4000 becomes 1000", -1000, 1, 1, 1000, 1},
      {"reversed flush start reaches the far end", 1, 1, 1, -1, 1},
      {"centred stays centred, mirror turns the side", 0, 4, 0, 0, -1},
      {"mirror with reversal keeps the side", 500, 4, 1, 4500, 1},
  };
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(c.what);
    CZAVPlao* p = Slab(1000, c.ec, 1);
    CZAVGrid* target = Grid(Node(0, 5000), Node(6000, 5000));
    CZAVPlao* moved = p->TransferToGrid(target, c.operation, c.reversed, {0, 0}, {6000, 0});
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(moved, p);
    EXPECT_EQ(moved->GetGridIndex(), GetBlockIdIndex(target));
    EXPECT_EQ(moved->GetEC(), c.expectedEc);
    EXPECT_EQ(moved->GetDR(), c.expectedDr);
    EXPECT_EQ(p->GetEC(), c.ec);  // the source keeps its place
  }
}

TEST_F(PlaoCopies, TransferOntoItsOwnLineChangesTheSlabItself) {
  CZAVPlao* p = Slab(1000, 500, 1);
  EXPECT_EQ(p->TransferToGrid(source, 1, 1, {0, 0}, {6000, 0}), p);
  EXPECT_EQ(p->GetEC(), 4500);
  int replaced = 0;
  EXPECT_EQ(p->CopyOntoGrid(floor, source, replaced, 0), nullptr);
  EXPECT_EQ(replaced, 1);
}

TEST_F(PlaoCopies, CopyOntoGridWithReplaceTakesThePlaceOfTheFirstSlab) {
  CZAVPlao* p = Slab(1000, 500, 1);
  CZAVGrid* first = source;
  CZAVPlao* other = Slab(800, 200, -1);
  int replaced = 0;
  CZAVPlao* copy = other->CopyOntoGrid(floor, first, replaced, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(p->isErased());
  EXPECT_EQ(copy->GetEC(), 200);
  EXPECT_EQ(copy->GetDR(), -1);
}

TEST_F(PlaoCopies, DefinitionParametersOnlyForBalconiesAndEaves) {
  std::vector<int> got{7};
  EXPECT_EQ(Slab(1000, 0, 1, 0, {5, 6})->GetDefParams(got), 0);
  EXPECT_EQ(got, std::vector<int>{7});
  EXPECT_EQ(Slab(1000, 0, 1, 2, {5, 6})->GetDefParams(got), 0);
  EXPECT_EQ(Slab(1000, 0, 1, 1, {60, 100, 400, 200})->GetDefParams(got), 4);
  EXPECT_EQ(got, (std::vector<int>{60, 100, 400, 200}));
  EXPECT_EQ(Slab(0, 0, 1, 3, {300, 80})->GetDefParams(got), 2);
}

}  // namespace
