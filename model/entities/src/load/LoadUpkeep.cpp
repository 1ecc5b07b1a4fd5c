// Loads kept in step with their host: a member load re-expressed when its member is turned
// round, and the test of the load case.
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <core/ModelInput.h>
#include <defservices/DefinitionReuse.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <loadcase/ZAVLoadGkDef.h>

void ReverseLoadValues(double v[7], double L) {
  switch (static_cast<int>(std::lround(v[0]))) {
    case 2: v[0] = 3; break;
    case 3: v[0] = 2; break;
    case 4:
    case 9:
    case 24:
    case 64: v[2] = L - v[2]; break;
    case 10: v[2] = L - v[2] - 2 * v[3]; break;
    case 11:
      std::swap(v[1], v[2]);
      v[3] = L - v[3] - v[4];
      break;
    default: break;
  }
}

void CZAVLoad::Reverse() {
  CZAVEntity* host = GetLoadedEntity();
  const CZAVLoadDef* def = GetLoadDef();
  if (!host || !def) return;
  const int kind = host->GetKind();
  if (kind != 12 && kind != 1 && kind != 14) return;
  const CZAVGrid* grid = g_pModelProject ? g_pModelProject->GetByIndex<CZAVGrid>(host->GetGridIndex()) : nullptr;
  if (!grid) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const int shape = static_cast<int>(std::lround(v[0]));
  if (shape != 2 && shape != 3 && shape != 4 && shape != 10 && shape != 11 && shape != 24 && shape != 64) return;
  ReverseLoadValues(v, grid->GetLength(1) / 1000.0);
  int id = 0, created = 0;
  CZAVLoadDef* turned = FindOrAddLoadDef(kind, id, v, 2, created, CString(), 0.005);
  if (!turned) return;
  EntityWriteScope w(this);
  SetDefinitionIndex(GetBlockIdIndex(turned));
}

int CZAVLoad::IsLoadCaseValid() const {
  const int c = rec_.LoadType;
  if ((c >= 1 && c <= 16) || c == kMovingCase) return 1;
  if (std::abs(c) <= kCustomCaseBase || !g_pModelProject) return 0;
  m4vDbGroup* cases = g_pModelProject->GetGroupByKind(83);
  if (!cases) return 0;
  for (const m4vUniqueID& uid : cases->zIds()) {
    const auto* d = CZAVLoadGkDef::Cast(g_pModelProject->GetById<CZAVEntity>(uid));
    if (d && !d->isErased() && d->GetNumber() == std::abs(c)) return 1;
  }
  return 0;
}
