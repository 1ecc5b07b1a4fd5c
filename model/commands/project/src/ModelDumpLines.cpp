// The member lines of the model dump: columns, walls, openings, slabs and loads of a standard
// storey, and the storey's default materials, as an engineer reads them (millimetres, kN/m2).
#include "ModelDumpLines.h"

#include <cmath>
#include <cstdio>

#include <afx.h>
#include <grades/MaterialGrades.h>

#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/EntityProperties.h"
#include "column/ZAVColumn.h"
#include "definitions/DefinitionFrame.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "load/ZAVLoad.h"
#include "opening/ZAVWindow.h"
#include "plao/ZAVPlao.h"
#include "plao/ZAVPlaoDef.h"
#include "slab/ZAVSlab.h"
#include "wall/ZAVWall.h"

namespace zavdump {

std::wstring Mm(double v) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%.0f", v);
  return buf;
}

std::wstring Number(double v) { return std::wstring(FormatTrimmedNumber(v).GetString()); }

std::wstring Point(const CZAVNode* n) {
  if (!n) return L"(?)";
  double x = 0, y = 0;
  n->GetXY(x, y);
  return L"(" + Mm(x) + L", " + Mm(y) + L")";
}

// A rectangle as "BxH" (as beams always read), other shapes by their kind's name and sizes.
std::wstring SectionText(const CZAVColumnDef* def) {
  if (!def) return L"?";
  if (def->GetSectionKind() == 1 && zavdef::GetCustomName(def).Trim().IsEmpty())
    return std::to_wstring(CZAVColumnDef::GetSectionSizeX(def)) + L"x" + std::to_wstring(CZAVColumnDef::GetSectionSizeY(def));
  return std::wstring(def->GetSectionFullText().GetString());
}

void AppendLoadsOf(std::wstring& out, const CZAVEntity* member) {
  const ZavIndexList* list = member->GetLoadList();
  if (!list) return;
  for (int index : *list) {
    const CZAVLoad* load = g_pModelProject->GetByIndex<CZAVLoad>(index);
    if (!load || load->isErased()) continue;
    out += L"\n    load " + std::to_wstring(load->GetID()) + L": case " + std::to_wstring(load->GetLoadCase()) +
           L", shape " + std::to_wstring(load->GetShapeCode());
    if (const CZAVLoadDef* def = load->GetLoadDef()) {
      double p[CZAVLoadDef::kValueCount] = {};
      def->GetParams(p);
      out += L", values";
      for (double v : p) out += L" " + Number(v);
    }
    out += L", definition " + std::to_wstring(load->GetDefinitionID());
  }
}

namespace {

// Member kinds with storey materials, in the order they are listed.
struct MaterialKind {
  int kind;
  const wchar_t* name;
};
constexpr MaterialKind kMaterialKinds[] = {{11, L"columns"}, {12, L"beams"}, {1, L"walls"}, {65, L"slabs"}};

std::wstring ConcreteName(int grade) { return grade > 0 ? L"C" + std::to_wstring(grade) : std::wstring(); }

// The name of a stored main bar grade code; "" for none.
std::wstring BarName(int code) {
  if (code <= 0) return L"";
  DecodeRebarGradeCode(code);
  CStringArray names;
  return std::wstring(ListRebarGrades(names, code - 1).GetString());
}

// ", concrete C40" / ", bars HRB500" where the member's own grade differs from its storey's.
std::wstring OwnMaterials(const CZAVEntity* e, const CZAVBzcInfo* floor) {
  std::wstring out;
  const std::wstring concrete = ConcreteName(_wtoi(GetConcreteGradeText(e, floor).GetString()));
  if (!concrete.empty() && concrete != ConcreteName(floor->GetConcreteGrade(e->GetKind())))
    out += L", concrete " + concrete;
  const std::wstring bars(GetRebarGradeText(e, floor).GetString());
  if (!bars.empty() && bars != BarName(floor->GetMainBarGrade(e->GetKind()))) out += L", bars " + bars;
  return out;
}

std::wstring GridEnds(const CZAVGrid* g) {
  return g ? Point(g->GetNode1()) + L" - " + Point(g->GetNode2()) : std::wstring(L"(no grid line)");
}

void AppendColumn(std::wstring& out, const CZAVColumn* c, const CZAVBzcInfo* floor) {
  out += L"\n  column " + std::to_wstring(c->GetID()) + L" at " + Point(c->GetNode()) + L": section " +
         SectionText(c->GetSectionDef()) + L", offsets ex " + std::to_wstring(c->GetEX()) + L", ey " +
         std::to_wstring(c->GetEY()) + L", ez " + std::to_wstring(c->GetEZ()) + L" mm, angle " + Number(c->GetAG()) +
         OwnMaterials(c, floor);
}

// Bottom and top levels at the start and end, above the storey's base (the top follows the
// storey height, the top offsets and the end nodes' own offsets, as the wall's body does).
void AppendWall(std::wstring& out, CZAVWall* w, const CZAVBzcInfo* floor) {
  int top1 = 0, top2 = 0;
  w->GetEndElevations(top1, top2, true);
  const int h = floor->GetHeight();
  out += L"\n  wall " + std::to_wstring(w->GetID()) + L": " + GridEnds(w->GetGrid()) + L", thickness " +
         std::to_wstring(w->GetThickness()) + L" mm, offset " + std::to_wstring(w->GetEA()) + L" mm, bottom " +
         std::to_wstring(w->GetEZ()) + L" / " + std::to_wstring(w->GetEZ3()) + L" mm, top " +
         std::to_wstring(h + top1) + L" / " + std::to_wstring(h + top2) + L" mm" +
         (w->IsSloping() ? L", sloping" : L"") + OwnMaterials(w, floor);
}

// The span along the grid line from its start (width 0: the whole line), the sill above the
// storey's base.
void AppendOpening(std::wstring& out, const CZAVWindow* o) {
  double start = 0, end = 0;
  const bool placed = o->GetSpan(start, end);
  const CZAVWall* wall = o->GetWall();
  out += L"\n  opening " + std::to_wstring(o->GetID()) +
         (wall && !wall->isErased() ? L" in wall " + std::to_wstring(wall->GetID())
                                    : L" on grid line " + std::to_wstring(o->GetGridID()) + L" (no wall)") +
         L": width " + (placed ? Mm(end - start) : std::wstring(L"?")) + L" mm, height " +
         std::to_wstring(o->GetDefHeight()) + L" mm, at " + (placed ? Mm(start) : std::wstring(L"?")) +
         L" mm along the wall, sill " + std::to_wstring(o->GetEZ()) + L" mm";
}

bool IsUnset(double v) { return std::fabs(v - 9999.0) < 1e-5; }

// A stored value that may be the storey-default marker 9999.
std::wstring OwnValue(double v) { return IsUnset(v) ? std::wstring(L"default") : Number(v); }

// Own and in-effect values ("default (100)" where the storey's applies), drop, loads, transfer
// way and the civil-defence load; the room's corners on the line below, then the slab's loads.
void AppendSlab(std::wstring& out, const CZAVSlab* s, const CZAVBzcInfo* floor) {
  const SlabData& r = s->GetRecord();
  double dead = 0, live = 0, rf = 0;
  s->GetDeadLive(dead, live);
  const bool ownThickness = !(r.Thick == 9999 && s->GetHollowDefIndex() == -1);
  out += L"\n  slab " + std::to_wstring(s->GetID()) + L": thickness " +
         (ownThickness ? std::to_wstring(r.Thick) : std::wstring(L"default")) + L" (" +
         std::to_wstring(s->GetThickness()) + L") mm, drop " + std::to_wstring(r.CC) + L" mm, dead " +
         OwnValue(r.Dead) + L" (" + Number(dead) + L"), live " + OwnValue(r.Live) + L" (" + Number(live) +
         L") kN/m², transfer way " + std::to_wstring(r.LoadTransWay);
  if (!r.EdgeLoadTrans.empty()) {
    out += L", non-bearing grid lines";
    for (int id : r.EdgeLoadTrans) out += L" " + std::to_wstring(id);
  }
  if (s->GetCivilDefenceLoad(rf) == 1) out += L", roomrf " + Number(rf);
  out += OwnMaterials(s, floor);
  std::vector<m4vPoint2d> outline;
  if (s->GetOutlinePoints(outline) && !outline.empty()) {
    out += L"\n    room";
    for (std::size_t i = 0; i < outline.size(); ++i)
      out += (i ? L" - (" : L" (") + Mm(outline[i].x) + L", " + Mm(outline[i].y) + L")";
  }
  AppendLoadsOf(out, s);
}

// Definition sizes, placement and the plan outline (none for a section without one).
void AppendCantileverSlab(std::wstring& out, const CZAVPlao* p) {
  out += L"\n  cantilever slab " + std::to_wstring(p->GetID()) + L" on grid line " + std::to_wstring(p->GetGridID());
  const CZAVPlaoDef* def = p->GetDef();
  if (!def) {
    out += L": no definition";
    return;
  }
  out += L": width " + std::to_wstring(def->GetWidth()) + L" mm, out " + std::to_wstring(def->GetLength()) +
         L" mm, thickness " + std::to_wstring(p->GetThickness()) + L" mm, EC " + std::to_wstring(p->GetEC()) +
         L" mm, " + (p->GetDR() >= 0 ? L"left" : L"right") + L" side, EZ " + std::to_wstring(p->GetEZ()) + L" mm";
  int count = 0;
  if (!p->GetOutline(0, count, nullptr, nullptr, nullptr) || count == 0) return;
  std::vector<double> x(count), y(count), z(count);
  p->GetOutline(0, count, x.data(), y.data(), z.data());
  out += L", outline";
  for (int i = 0; i < count; ++i) out += (i ? L" - (" : L" (") + Mm(x[i]) + L", " + Mm(y[i]) + L")";
}

const wchar_t* TargetName(int kind) {
  switch (kind) {
    case -1: return L"node";
    case -2: return L"grid line";
    case 1: return L"wall";
    case 11: return L"column";
    case 12: return L"beam";
    case 21: return L"opening";
    case 62: return L"cantilever slab";
    case 65: return L"slab";
    default: return L"member";
  }
}

// Case number, kind (node load, or the shape's name and code) and the definition's values.
void AppendLoad(std::wstring& out, const CZAVLoad* l) {
  const CZAVEntity* target = l->GetTarget();
  out += L"\n  load " + std::to_wstring(l->GetID()) + L" on " +
         (target ? std::wstring(TargetName(target->GetKind())) + L" " + std::to_wstring(target->GetID())
                 : std::wstring(L"nothing")) +
         L": case " + std::to_wstring(l->GetLoadCase());
  const CZAVLoadDef* def = l->GetLoadDef();
  if (!def) {
    out += L", no definition";
    return;
  }
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const bool node = def->GetLoadKind() == -1;
  const int shape = def->GetSectionKind();
  const std::wstring name(GetLoadShapeName(shape).GetString());
  out += node ? std::wstring(L", kind node load")
              : L", kind " + (name.empty() ? std::wstring() : name + L" ") + L"(shape " + std::to_wstring(shape) + L")";
  const int count = node ? CZAVLoadDef::kValueCount : CZAVLoadDef::KeptValueCount(shape);
  out += L", values";
  for (int i = node ? 0 : 1; i < count; ++i) out += (i > (node ? 0 : 1) ? L" / " : L" ") + Number(v[i]);
}

}  // namespace

std::wstring StoreyMaterials(const CZAVBzcInfo* floor) {
  std::wstring concrete, bars;
  for (const MaterialKind& k : kMaterialKinds) {
    if (const std::wstring c = ConcreteName(floor->GetConcreteGrade(k.kind)); !c.empty())
      concrete += (concrete.empty() ? L"" : L", ") + std::wstring(k.name) + L" " + c;
    if (const std::wstring b = BarName(floor->GetMainBarGrade(k.kind)); !b.empty())
      bars += (bars.empty() ? L"" : L", ") + std::wstring(k.name) + L" " + b;
  }
  std::wstring out;
  if (!concrete.empty()) out += L"concrete " + concrete;
  if (!bars.empty()) out += (out.empty() ? L"" : L"; ") + std::wstring(L"main bars ") + bars;
  return out;
}

void AppendMemberLines(std::wstring& out, const CZAVBzcInfo* floor) {
  for (CZAVColumn* c : Members<CZAVColumn>(floor, 11)) AppendColumn(out, c, floor);
  for (CZAVWall* w : Members<CZAVWall>(floor, 1)) AppendWall(out, w, floor);
  for (CZAVWindow* o : Members<CZAVWindow>(floor, 21)) AppendOpening(out, o);
  for (CZAVSlab* s : Members<CZAVSlab>(floor, 65)) AppendSlab(out, s, floor);
  for (CZAVPlao* p : Members<CZAVPlao>(floor, 62)) AppendCantileverSlab(out, p);
  for (CZAVLoad* l : Members<CZAVLoad>(floor, 71)) AppendLoad(out, l);
}

}  // namespace zavdump
