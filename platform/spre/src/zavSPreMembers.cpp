// The member families and storey data of "spre.json" beyond the storey and tower queries.
#include "zavSPreMembers.h"

#include <algorithm>
#include <set>

#include <jsonfile/JsonFile.h>

#include "zavSPre.h"

namespace {

template <std::size_t N>
void Doubles(const zavplat::JsonIn& v, std::array<double, N>& out) {
  for (std::size_t i = 0; i < N && i < v.Size(); ++i) out[i] = v[static_cast<unsigned>(i)].Double();
}

SPreElement ReadElement(const zavplat::JsonIn& m) {
  SPreElement e;
  e.storey = m["storey"].Int();
  e.tower = m["tower"].Int();
  e.noInStorey = m["noInStorey"].Int();
  e.modelNo = m["modelNo"].Int();
  e.modelPos = m["modelPos"].Int();
  e.nodes = m["nodes"].Ints();
  e.upper = m["upperNodes"].Ints();
  e.lower = m["lowerNodes"].Ints();
  for (const auto w : m["walls"]) e.walls.push_back(w[0u].Int()), e.wallPos.push_back(w[1u].Int());
  if (m.Has("arcCentre")) {
    e.arc = 1;
    Doubles(m["arcCentre"], e.centre);
  }
  Doubles(m["rigidOffsets"], e.offsets);
  Doubles(m["eccentricity"], e.eccentricity);
  e.exterior = m["exterior"].Int();
  e.civilDefenceFree = m["civilDefenceFree"].Int();
  e.civilDefenceLoad = m["civilDefenceLoad"].Double();
  return e;
}

}  // namespace

void SPreMembers::Read(const zavplat::JsonIn& root) {
  static const char* const keys[6] = {"", "beams", "columns", "braces", "wallBeams", "wallColumns"};
  for (int f = SPreBeam; f <= SPreWallColumn; ++f)
    for (const auto m : root[keys[f]]) family[f][m["number"].Int()] = ReadElement(m);
  std::map<int, std::set<int>> nodesOf;
  for (const auto s : root["storeys"]) {
    const int storey = s["number"].Int();
    for (const auto t : s["towers"]) {
      std::vector<double>& items = loads[{storey, t["tower"].Int()}];
      for (const auto item : t["loads"]) items.push_back(item[0u].Double()), items.push_back(item[1u].Double());
      for (const auto n : t["nodes"]) nodesOf[storey].insert(n.Int());
    }
  }
  // A node's storey is its own field, else the first storey whose towers list it.
  for (const auto n : root["nodes"]) {
    const int number = n["number"].Int();
    if (n.Has("storey")) nodesOf[n["storey"].Int()].insert(number);
  }
  for (const auto& [storey, nodes] : nodesOf) {
    storeyNodes[storey].assign(nodes.begin(), nodes.end());
    for (int node : nodes) nodeStorey.emplace(node, storey);
  }
  for (const auto n : root["nodes"])
    if (n.Has("storey")) nodeStorey[n["number"].Int()] = n["storey"].Int();
}

const SPreElement* SPreMembers::Find(int f, int number) const {
  if (f < SPreBeam || f > SPreWallColumn) return nullptr;
  const auto it = family[f].find(number);
  return it == family[f].end() ? nullptr : &it->second;
}

// ---- FP operations over the extension (every answer 0 or empty without data) ----

namespace {
int Hand(std::vector<int>& keep, const std::vector<int>& v, int*& p) {
  keep = v;
  p = keep.empty() ? nullptr : keep.data();
  return static_cast<int>(keep.size());
}
const SPreElement* Elem(FP& fp, int f, int n) {
  const SPreMembers* m = fp.Members();
  return m ? m->Find(f, n) : nullptr;
}
// A field of an element; 0 for an unknown element.
template <typename T>
T Field(FP& fp, int f, int n, T SPreElement::*field) {
  const SPreElement* e = Elem(fp, f, n);
  return e ? e->*field : T{};
}
}  // namespace

int FP::GetStoreyLoadItems(int storey, int tower, double*& values) {
  values = nullptr;
  SPreMembers* m = Members();
  if (!m) return 0;
  const auto it = m->loads.find({storey, tower});
  m->outValues = it == m->loads.end() ? std::vector<double>{} : it->second;
  if (!m->outValues.empty()) values = m->outValues.data();
  return static_cast<int>(m->outValues.size() / 2);
}

int FP::GetStoreyNodeList(int storey, int*& nodes) {
  SPreMembers* m = Members();
  if (!m) return Hand(NoNodes(), {}, nodes);
  const auto it = m->storeyNodes.find(storey);
  return Hand(m->out, it == m->storeyNodes.end() ? std::vector<int>{} : it->second, nodes);
}

int FP::GetNodeStorey(int node) {
  const SPreMembers* m = Members();
  if (!m) return 0;
  const auto it = m->nodeStorey.find(node);
  return it == m->nodeStorey.end() ? 0 : it->second;
}

int FP::GetStoreyMembers(int f, int storey, int*& numbers) {
  SPreMembers* m = Members();
  std::vector<int> v;
  if (m && f >= SPreBeam && f <= SPreWallColumn)
    for (const auto& [n, e] : m->family[f])
      if (e.storey == storey) v.push_back(n);
  return Hand(m ? m->out : NoNodes(), v, numbers);
}

int FP::GetMemberStorey(int f, int n) { return Field(*this, f, n, &SPreElement::storey); }
int FP::GetMemberTower(int f, int n) { return Field(*this, f, n, &SPreElement::tower); }
int FP::GetMemberNoInStorey(int f, int n) { return Field(*this, f, n, &SPreElement::noInStorey); }
int FP::GetMemberModelNo(int f, int n) { return Field(*this, f, n, &SPreElement::modelNo); }
int FP::GetMemberModelPos(int f, int n) { return Field(*this, f, n, &SPreElement::modelPos); }
int FP::GetMemberEnds(int f, int n, int& first, int& second) {
  const SPreElement* e = Elem(*this, f, n);
  first = e && !e->nodes.empty() ? e->nodes.front() : 0;
  second = e && e->nodes.size() > 1 ? e->nodes[1] : 0;
  return first && second ? 1 : 0;
}
int FP::GetMemberNodes(int f, int n, int*& nodes) {
  const SPreElement* e = Elem(*this, f, n);
  return Hand(Members() ? Members()->out : NoNodes(), e ? e->nodes : std::vector<int>{}, nodes);
}
int FP::GetWallColumnUpperNodes(int n, int*& nodes) {
  const SPreElement* e = Elem(*this, SPreWallColumn, n);
  return Hand(Members() ? Members()->out : NoNodes(), e ? e->upper : std::vector<int>{}, nodes);
}
int FP::GetWallColumnLowerNodes(int n, int*& nodes) {
  const SPreElement* e = Elem(*this, SPreWallColumn, n);
  return Hand(Members() ? Members()->out : NoNodes(), e ? e->lower : std::vector<int>{}, nodes);
}
int FP::GetWallColumnWalls(int n, int*& walls, int*& positions) {
  const SPreElement* e = Elem(*this, SPreWallColumn, n);
  SPreMembers* m = Members();
  Hand(m ? m->outPositions : NoNodes(), e ? e->wallPos : std::vector<int>{}, positions);
  return Hand(m ? m->out : NoNodes(), e ? e->walls : std::vector<int>{}, walls);
}
int FP::GetMemberArc(int f, int n, double& x, double& y, double& z) {
  const SPreElement* e = Elem(*this, f, n);
  if (!e || !e->arc || f == SPreColumn || f == SPreBrace) return 0;
  x = e->centre[0], y = e->centre[1], z = e->centre[2];
  return 1;
}
int FP::GetBeamRigidOffsets(int beam, double first[3], double second[3]) {
  const SPreElement* e = Elem(*this, SPreBeam, beam);
  for (int i = 0; i < 3; ++i) {
    first[i] = e ? e->offsets[i] : 0.0;
    second[i] = e ? e->offsets[3 + i] : 0.0;
  }
  return e ? 1 : 0;
}
int FP::GetColumnEccentricity(int column, double& e1, double& e2) {
  const SPreElement* e = Elem(*this, SPreColumn, column);
  e1 = e ? e->eccentricity[0] : 0.0;
  e2 = e ? e->eccentricity[1] : 0.0;
  return e ? 1 : 0;
}
int FP::GetMemberIndex(int f, int number) { return GetMemberNoInStorey(f, number); }
int FP::IsWallColumnExterior(int n) { return Field(*this, SPreWallColumn, n, &SPreElement::exterior) ? 1 : 0; }
int FP::IsWallColumnCivilDefenceFree(int n) {
  return Field(*this, SPreWallColumn, n, &SPreElement::civilDefenceFree) ? 1 : 0;
}
double FP::GetWallColumnCivilDefenceLoad(int n) {
  return Field(*this, SPreWallColumn, n, &SPreElement::civilDefenceLoad);
}
std::vector<int>& FP::NoNodes() {
  static std::vector<int> none;
  return none;
}
