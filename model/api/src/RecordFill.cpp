// One entity to one read-buffer record. References become 1-based numbers (the entity's
// position in its group, which is its record position in that kind's buffer).
#include <cmath>
#include <cwctype>

#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ModelAccess.h"
#include "api/ReadBuffers.h"
#include "axis/ZAVAxis.h"
#include "beam/ZAVBeam.h"
#include "column/ZAVColumn.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace zavread {

namespace {

// Which of B, H, U, T, D, F, L, P a section shape keeps.
enum : unsigned { kB = 1, kH = 2, kU = 4, kT = 8, kD = 16, kF = 32, kL = 64, kP = 128 };

unsigned KeptValues(int kind) {
  switch (kind) {
    case 1: case 4: case 8: case 12: return kB | kH;
    case 3: return kB;
    case 2: case 5: case 6: case 7: case 9: case 13: case 14: case 15: case 24: case 25: case 103: case -14:
      return kB | kH | kU | kT | kD | kF;
    case 11: return kB | kH | kT | kF;
    case 21: case 104: return kB | kH | kU;
    case 28: case 29: return kB | kH | kD | kF;
    case 102: return kB | kH | kU | kT;
    default: return kB | kH | kU | kT | kD | kF | kL | kP;
  }
}

// Values a member load of a type keeps (the type code is V[0] rounded).
int KeptLoadValues(int type) {
  switch (type) {
    case 1: case 21: case 81: return 2;
    case 2: case 3: case 4: case 6: case 7: case 8: case 24: case 61: case 64: case 71: return 3;
    case 5: case 10: case 74: return 4;
    case 11: return 5;
    default: return ZAV_LOD_VALUES;
  }
}

// Custom material definitions are not built: no entity is one, so a code naming one is never
// backed by a live definition.
bool IsCustomMaterialDef(const CZAVEntity*) { return false; }

}  // namespace

void KeepSectionValuesOfKind(Col& r) {
  const unsigned keep = KeptValues(r.Kind);
  int32_t* fields[] = {&r.B, &r.H, &r.U, &r.T, &r.D, &r.F, &r.L, &r.P};
  for (int i = 0; i < 8; ++i)
    if (!(keep & (1u << i))) *fields[i] = 0;
}

void TrimLoadValues(Lod& r) {
  if (r.Kind == -1 || r.Kind == 65) return;
  const int keep = KeptLoadValues(static_cast<int>(std::lround(r.V[0])));
  for (int i = keep; i < ZAV_LOD_VALUES; ++i) r.V[i] = 0.0;
}

int CheckMaterialCode(int code) {
  if (code < 1000) return code;
  const CZAVEntity* e = GetModelBlockById(code);
  return e && IsLiveBlock(e) && IsCustomMaterialDef(e) ? code : 6;
}

void AxisNameField(const CString& name, wchar_t out[ZAV_AXIS_NAME]) {
  std::wstring s = name.GetString();
  if (s.size() > 4) s.resize(4);
  while (!s.empty() && std::iswspace(s.back())) s.pop_back();
  for (int i = 0; i < ZAV_AXIS_NAME; ++i) out[i] = i < static_cast<int>(s.size()) ? s[i] : L'\0';
}

// ---------------------------------------------------------------- definitions

bool FillWal(const CZAVEntity* e, Wal& r) {
  const CZAVWallDef* d = CZAVWallDef::Cast(const_cast<CZAVEntity*>(e));
  if (!d) return false;
  r.Kind = d->GetSectionKind();
  r.B = d->GetThickness();
  r.H = r.Kind >= 11 ? d->GetSteelPlateThickness() : 0;
  r.M = CheckMaterialCode(d->GetMaterial());
  r.ID = d->GetID();
  return true;
}

bool FillWdr(const CZAVEntity* e, Wdr& r) {
  const CZAVWindowDef* d = CZAVWindowDef::Cast(const_cast<CZAVEntity*>(e));
  if (!d) return false;
  r.Kind = d->GetSectionKind();
  r.B = d->GetWidth();
  r.H = d->GetHeight();
  r.ID = d->GetID();
  return true;
}

bool FillCol(const CZAVEntity* e, Col& r) {
  const CZAVColumnDef* d = CZAVColumnDef::Cast(const_cast<CZAVEntity*>(e));
  if (!d) return false;
  int kind, b, h, u, t, dd, f, l, m, p, id;
  CZAVColumnDef::GetSectionParams(d, kind, b, h, u, t, dd, f, l, m, p, id);
  r = Col{kind, b, h, u, t, dd, f, l, CheckMaterialCode(m), p, d->GetID()};
  KeepSectionValuesOfKind(r);
  return true;
}

bool FillLod(const CZAVEntity* e, Lod& r) {
  const CZAVLoadDef* d = CZAVLoadDef::Cast(const_cast<CZAVEntity*>(e));
  if (!d) return false;
  r.Kind = d->GetLoadKind();
  r.ID = d->GetID();
  d->GetParams(r.V);
  TrimLoadValues(r);
  return true;
}

// ---------------------------------------------------------------- members

bool FillJd(const CZAVEntity* e, Jd& r) {
  const CZAVNode* n = CZAVNode::Cast(const_cast<CZAVEntity*>(e));
  if (!n) return false;
  int id = 0, eon = 0;
  n->GetData(r.X, r.Y, id, eon);
  r.ID = id;
  r.Eon = eon;
  return true;
}

bool FillZx(const CZAVEntity* e, Zx& r) {
  const CZAVAxis* a = CZAVAxis::Cast(const_cast<CZAVEntity*>(e));
  if (!a) return false;
  const int n1 = NumberOfIndex(a->GetNode1Index());
  const int n2 = NumberOfIndex(a->GetNode2Index());
  if (n1 == 0 || n2 == 0) return false;
  r.Node1 = a->IsArc() ? n1 : -n1;
  r.Node2 = n2;
  r.Kind = a->GetKind();
  r.ID = a->GetID();
  AxisNameField(a->GetName(), r.Name);
  return true;
}

bool FillWg(const CZAVEntity* e, Wg& r) {
  const CZAVGrid* g = CZAVGrid::Cast(const_cast<CZAVEntity*>(e));
  if (!g) return false;
  r.Axis = g->GetAxisidNew() == static_cast<int>(CZAVGrid::kNone) ? 0 : NumberOfIndex(g->GetAxisidNew());
  r.Node1 = NumberOfIndex(g->GetNode1idNew());
  r.Node2 = NumberOfIndex(g->GetNode2idNew());
  r.ID = g->GetID();
  return true;
}

bool FillWall(const CZAVEntity* e, Wall& r) {
  const CZAVWall* w = CZAVWall::Cast(const_cast<CZAVEntity*>(e));
  if (!w) return false;
  r = Wall{w->GetDefinitionNo(), NumberOfIndex(w->GetGridIndex()), w->GetEA(), w->GetEZ(), w->GetEZ1(),
           w->GetEZ2(), w->GetID(), w->GetEA1(), w->GetEX1(), w->GetEX2(), w->IsSloping() ? 1 : 0, w->GetEZ3()};
  return true;
}

bool FillColm(const CZAVEntity* e, Colm& r) {
  const CZAVColumn* c = CZAVColumn::Cast(const_cast<CZAVEntity*>(e));
  if (!c) return false;
  r.Def = c->GetDefinitionNo();
  r.Node = NumberOfIndex(c->GetNodeIndex());
  r.EX = c->GetEX();
  r.EY = c->GetEY();
  r.EZ = c->GetEZ();
  r.AG = c->GetAG();
  r.ID = c->GetID();
  const CZAVEntity* cap = GetLiveByIndex(c->GetCapDefIndex());
  r.CapDefID = cap ? cap->GetID() : 0;
  r.FootDefID = c->GetRecord().FootDefID > 0 ? c->GetRecord().FootDefID : 0;
  return true;
}

bool FillBeam(const CZAVEntity* e, Beam& r) {
  const CZAVBeam* b = CZAVBeam::Cast(const_cast<CZAVEntity*>(e));
  if (!b) return false;
  r.Def = b->GetDefinitionNo();
  r.Grid = NumberOfIndex(b->GetGridIndex());
  r.EA = b->GetOffset();
  r.EZ1 = b->GetElevation1();
  r.AG = b->GetRotation();
  r.EZ2 = b->GetElevation2();
  r.ID = b->GetID();
  return true;
}

bool FillWndr(const CZAVEntity* e, Wndr& r) {
  const CZAVWindow* w = CZAVWindow::Cast(const_cast<CZAVEntity*>(e));
  if (!w) return false;
  const int grid = NumberOfIndex(w->GetGridIndex());
  r = Wndr{w->GetDefinitionNo(), grid > 0 ? grid : -1, w->GetEC(), w->GetEZ(), w->IsInFillerWall() ? 1 : 0,
           w->GetID()};
  return true;
}

}  // namespace zavread
