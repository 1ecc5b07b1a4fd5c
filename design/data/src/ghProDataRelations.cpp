// Member relations above and below: adjacency of members by node from the pre-processing data,
// then for every column, brace and wall column the members that continue it above and below.
#include <set>

#include <zavSModRel.h>
#include <zavSPre.h>
#include <zavSPreMembers.h>

#include "dsnReport.h"
#include "ghProData.h"

namespace {

std::vector<int> Copy(int n, const int* v) { return v && n > 0 ? std::vector<int>(v, v + n) : std::vector<int>(); }

void Append(ghProData::IntArrayMap& map, int key, int value) {
  std::unique_ptr<std::vector<int>>& list = map[key];
  if (!list) list = std::make_unique<std::vector<int>>();
  list->push_back(value);
}

const std::vector<int>* Find(const ghProData::IntArrayMap& map, int key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.get();
}

// The members of a family in a storey.
std::vector<int> Members(FP& fp, int family, int storey) {
  int* v = nullptr;
  const int n = fp.GetStoreyMembers(family, storey, v);
  return Copy(n, v);
}

double NodeZ(FP& fp, int node) {
  double x = 0, y = 0, z = 0;
  fp.GetNodeCoord(node, x, y, z);
  return z;
}

}  // namespace

void ghProData::FormRelation() {
  for (IntArrayMap* m : {&m_mapBeamAtNode, &m_mapColAtNode, &m_mapBraceAtNode, &m_mapWallBeamAtNode,
                         &m_mapWallColAtNode, &m_mapColUpCol, &m_mapColDwCol, &m_mapColUpBrace, &m_mapColDwBrace,
                         &m_mapBraceUpBrace, &m_mapBraceDwBrace, &m_mapBraceUpCol, &m_mapBraceDwCol, &m_mapWallColUp,
                         &m_mapWallColDw})
    m->clear();
  void* storeyRelation = nullptr;
  StructModelRelationExport::RelUpFlr(1, &storeyRelation);
  FP* fp = GetFP();
  if (!fp) {
    dsnNotAvailable(L"member relations without pre-processing data");
    return;
  }
  const int storeys = fp->GetStoreyCount();
  // Pass 1: the members at each node.
  for (int f = 1; f <= storeys; ++f) {
    for (auto [family, map] : {std::pair{SPreBeam, &m_mapBeamAtNode}, std::pair{SPreColumn, &m_mapColAtNode},
                               std::pair{SPreBrace, &m_mapBraceAtNode}})
      for (int m : Members(*fp, family, f)) {
        int a = 0, b = 0;
        fp->GetMemberEnds(family, m, a, b);
        Append(*map, a, m);
        Append(*map, b, m);
      }
    for (int m : Members(*fp, SPreWallBeam, f)) {
      int* v = nullptr;
      const int n = fp->GetMemberNodes(SPreWallBeam, m, v);
      for (int node : Copy(n, v)) Append(m_mapWallBeamAtNode, node, m);
    }
    for (int m : Members(*fp, SPreWallColumn, f)) {
      int* v = nullptr;
      int n = fp->GetWallColumnUpperNodes(m, v);
      for (int node : Copy(n, v)) Append(m_mapWallColAtNode, node, m);
      n = fp->GetWallColumnLowerNodes(m, v);
      for (int node : Copy(n, v)) Append(m_mapWallColAtNode, node, m);
    }
  }
  // Pass 2: relations through the joint nodes. A member with no candidate at a joint would be
  // continued through the model-relation library (members on another node numbering).
  int throughLibrary = 0;
  const auto relate = [&](int family, int self, int joint, bool above, const IntArrayMap& atNode, IntArrayMap& out) {
    const std::vector<int>* at = Find(atNode, joint);
    const double zj = NodeZ(*fp, joint);
    bool found = false;
    const int candFamily = &atNode == &m_mapColAtNode ? SPreColumn : SPreBrace;
    for (int cand : at ? *at : std::vector<int>()) {
      if (candFamily == family && cand == self) continue;
      int a = 0, b = 0;
      fp->GetMemberEnds(candFamily, cand, a, b);
      const int far = a == joint ? b : a;
      const double zf = NodeZ(*fp, far);
      if (above ? !(zj > zf) : zj > zf) {
        Append(out, self, cand);
        found = true;
      }
    }
    if (!found) ++throughLibrary;
  };
  for (int f = 1; f <= storeys; ++f) {
    for (int c : Members(*fp, SPreColumn, f)) {
      int upper = 0, lower = 0;
      fp->GetMemberEnds(SPreColumn, c, upper, lower);
      relate(SPreColumn, c, upper, true, m_mapColAtNode, m_mapColUpCol);
      relate(SPreColumn, c, lower, false, m_mapColAtNode, m_mapColDwCol);
      relate(SPreColumn, c, upper, true, m_mapBraceAtNode, m_mapColUpBrace);
      relate(SPreColumn, c, lower, false, m_mapBraceAtNode, m_mapColDwBrace);
    }
    for (int b : Members(*fp, SPreBrace, f)) {
      int p = 0, q = 0;
      fp->GetMemberEnds(SPreBrace, b, p, q);
      relate(SPreBrace, b, p, true, m_mapColAtNode, m_mapBraceUpCol);
      relate(SPreBrace, b, q, false, m_mapColAtNode, m_mapBraceDwCol);
      relate(SPreBrace, b, p, true, m_mapBraceAtNode, m_mapBraceUpBrace);
      relate(SPreBrace, b, q, false, m_mapBraceAtNode, m_mapBraceDwBrace);
    }
    for (int w : Members(*fp, SPreWallColumn, f)) {
      int* v = nullptr;
      int n = fp->GetWallColumnWalls(w, v, v);
      const int wall = n > 0 && v ? v[0] : 0;
      for (bool above : {true, false}) {
        n = above ? fp->GetWallColumnUpperNodes(w, v) : fp->GetWallColumnLowerNodes(w, v);
        std::set<int> taken;
        for (int node : Copy(n, v)) {
          const std::vector<int>* at = Find(m_mapWallColAtNode, node);
          for (int other : at ? *at : std::vector<int>()) {
            if (other == w || taken.count(other)) continue;
            int* ow = nullptr;
            int* op = nullptr;
            const int on = fp->GetWallColumnWalls(other, ow, op);
            if ((on > 0 && ow ? ow[0] : 0) == wall) continue;
            taken.insert(other);
            Append(above ? m_mapWallColUp : m_mapWallColDw, w, other);
          }
        }
      }
    }
  }
  if (throughLibrary > 0) {
    CString text;
    text.Format(L"%d member relations through the model-relation library (storeys and joints of the model "
                L"members above and below)",
                throughLibrary);
    dsnNotAvailable(text.GetString());
  }
}
