// Records of a cantilever slab (kind 62) and of its definition.
#pragma once
#include <zavND/ids.h>
#include <vector>

namespace zavND {

struct clsAppPlao {
  int GridID = 0;
  int EC = 0;  // positioning distance: + from the start, 0 centred, - from the end
  int EZ = 0;  // top elevation offset, positive downward
  int DR = 0;  // side of the grid line: only the sign counts, 0 as positive
  int SteelSlabAngle = 0;
  int SteelSlabDefID = 0;
  double WetConcreteWeight = 25.0;
  double ConstructionLoad = 1.5;
  double SteelSlabParam4 = 100.0;
  int GrididNew = -1;
  int SteelSlabDefidNew = -1;
  std::vector<IdNew> LoadList;
};

struct clsDefPlao {
  int K = 1;    // section kind: 1 rectangle, 99 polygon
  int B = 0;    // width along the grid line, 0 the whole grid line
  int H = 900;  // projection length
  int T = 0;    // thickness, 0 that of the adjacent slab
  int M = 6;    // material
  int SubKind = 0;  // 0 cantilever slab, 1 precast balcony, 2 air-conditioner slab, 3 eaves
  std::vector<int> CategoryParams;
  std::vector<int> ParamList;

  int GetK() const { return K; }
  int GetB() const { return B; }
  int GetH() const { return H; }
  int GetT() const { return T; }
  int GetM() const { return M; }
  int GetSubKind() const { return SubKind; }
};

}  // namespace zavND
