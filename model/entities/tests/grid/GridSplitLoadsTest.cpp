// Cutting a grid line at a node shares the beams' loads by length between the two pieces and
// leaves a cantilever slab on the piece that holds it.
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/LoadCreators.h>
#include <core/PlaoCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <defservices/DefinitionReuse.h>
#include <load/ZAVLoad.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>

#include "GridMembers.h"
#include "beam/BeamTestSupport.h"

namespace {

class GridSplitLoads : public beamtest::BeamProject {
 protected:
  void Load(CZAVEntity* on, std::initializer_list<double> values) {
    double v[CZAVLoadDef::kValueCount] = {};
    std::copy(values.begin(), values.end(), v);
    int id = 0, created = 0;
    CZAVLoadDef* d = FindOrAddLoadDef(12, id, v, 0, created, CString(), 0.005);
    AddLoad(floor, 0, 1, GetBlockIdIndex(d), GetBlockIdIndex(on), 1);
  }
  static std::vector<std::vector<double>> Loads(const CZAVGrid* g) {
    std::vector<CZAVEntity*> beams;
    g->GetMembersOfKind(12, beams);
    std::vector<std::vector<double>> out;
    for (CZAVEntity* b : beams)
      for (int idx : *b->GetLoadList()) {
        const CZAVLoad* l = GetLoadByIndex(b, idx);
        double v[CZAVLoadDef::kValueCount];
        l->GetLoadDef()->GetParams(v);
        out.push_back({v[0], v[1], v[2]});
      }
    return out;
  }
  static std::vector<CZAVPlao*> Slabs(const CZAVGrid* g) { return zavtest::LiveMembersOf<CZAVPlao>(g, 62); }
};

TEST_F(GridSplitLoads, BeamLoadsAndCantileverSlabFollowTheirPiece) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* beam = Place(g, 0, 0, 0);
  Load(beam, {1, 10});      // uniform 10 over the whole length
  Load(beam, {4, 30, 4.5});  // 30 at 4.5 m
  auto* def = Register(new CZAVPlaoDef(1, 1000, 1200, 120, 6, NormaliseNewId(0), 0, {}));
  AddPlao(floor, 0, GetBlockIdIndex(def), GetBlockIdIndex(g), 3000, 0, 1, 1);
  CZAVGrid* n = g->SplitAtNode(Node(2000, 0));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(Loads(g), (std::vector<std::vector<double>>{{1, 10, 0}}));
  EXPECT_EQ(Loads(n), (std::vector<std::vector<double>>{{1, 10, 0}, {4, 30, 2.5}}));
  EXPECT_TRUE(Slabs(g).empty());
  const auto moved = Slabs(n);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0]->GetEC(), 1000);
}

}  // namespace
