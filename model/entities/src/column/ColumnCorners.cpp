// The column's footprint corners, used where loads and marks stand on the column's faces.
#include <cmath>

#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVColumnDef.h>

bool CZAVColumn::GetCorners(double xs[4], double ys[4]) const {
  const CZAVNode* node = GetNode();
  const CZAVColumnDef* def = GetSectionDef();
  if (!node || !def) return false;
  const double a = GetAG() * 3.14159265358979323846 / 180.0;
  const double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
  double nx, ny;
  node->GetXY(nx, ny);
  const double cx = nx + GetEX() * ux + GetEY() * vx, cy = ny + GetEX() * uy + GetEY() * vy;
  // Half sizes as whole millimetres, as the footprint is stored.
  const int hb = CZAVColumnDef::GetSectionSizeX(def) / 2, ht = CZAVColumnDef::GetSectionSizeY(def) / 2;
  static const int kSign[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    xs[i] = cx + kSign[i][0] * hb * ux + kSign[i][1] * ht * vx;
    ys[i] = cy + kSign[i][0] * hb * uy + kSign[i][1] * ht * vy;
  }
  return true;
}
