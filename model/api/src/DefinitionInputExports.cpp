// Model input of definitions: member sections, walls and openings found or added by their
// values (the id in and out, the flag asks for reuse); and the column-cap readers.
#include "ModelProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "column/ZAVColumn.h"
#include "core/CaseCapCreators.h"
#include "core/WallOpeningCreators.h"
#include "defservices/DefinitionReuse.h"
#include "defservices/ZAVCapSlabDefs.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Kind (11 read as 1), L, W, H, LS, WS, HS and the id; eight zeros for no definition.
void WriteCapValues(const CZAVColCapDef* def, int out[8]) {
  for (int i = 0; i < 8; ++i) out[i] = 0;
  if (!def) return;
  const zavND::clsDefColCap& r = def->GetRecord();
  const int values[8] = {r.kind == 11 ? 1 : r.kind, r.L, r.W, r.H, r.LS, r.WS, r.HS, def->GetID()};
  for (int i = 0; i < 8; ++i) out[i] = values[i];
}

}  // namespace

ZAV_EXPORT void zavAddColumnDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int* id,
                                int flag) {
  if (!id) return;
  FindOrAddColumnDef(kind, b, h, u, t, d, f, l, m, p, *id, flag, CString());
}

ZAV_EXPORT void zavAddBeamDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int* id,
                              int flag) {
  if (!id) return;
  FindOrAddBeamDef(kind, b, h, u, t, d, f, l, m, p, *id, flag, CString());
}

ZAV_EXPORT void zavAddBraceDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int* id,
                               int flag) {
  if (!id) return;
  FindOrAddBraceDef(kind, b, h, u, t, d, f, l, m, p, *id, flag, CString());
}

ZAV_EXPORT void zavAddWallDef(int kind, int thickness, int fourth, int* id, int flag) {
  if (!id) return;
  FindOrAddWallDef(kind, thickness, 0, fourth, *id, flag);
}

ZAV_EXPORT void zavAddWindowDef(int kind, int width, int height, int* id, int flag) {
  if (!id) return;
  FindOrAddWindowDef(kind, width, height, *id, flag);
}

ZAV_EXPORT void zavGeColCapDefCount(int* count) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(67) : nullptr;
  if (count) *count = g ? g->GetCount() : 0;
}

ZAV_EXPORT void zavGetColCapDef(int n, int out[8]) {
  if (out) WriteCapValues(CZAVColCapDef::Cast(GetProjectItemByNo(67, n + 1)), out);
}

ZAV_EXPORT void zavGetOneColCapInx(int columnId, int out[8]) {
  if (!out) return;
  CZAVEntity* e = GetModelBlockById(columnId);
  const CZAVColumn* column = e && IsLiveBlock(e) ? CZAVColumn::Cast(e) : nullptr;
  const CZAVColCapDef* def = column ? GetColCapDefByIndex(column->GetCapDefIndex()) : nullptr;
  WriteCapValues(def && IsLiveBlock(def) ? def : nullptr, out);
}
