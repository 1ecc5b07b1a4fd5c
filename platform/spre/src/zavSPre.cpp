// The pre-processing data of the open project, read from "spre.json" in the project folder.
#include "zavSPre.h"
#include "zavSPreMembers.h"

#include <filesystem>
#include <functional>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include <jsonfile/JsonFile.h>

#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/files.h>

namespace {

struct StoreyTower {
  double height = 0, bottom = 0;
  double addMass = 0, deadMass = 0, liveMassFull = 0, liveMass = 0, windX = 0, windY = 0;
  std::vector<int> signs, nodes;
  std::vector<int> aboveStoreys, aboveTowers, belowStoreys, belowTowers;
  std::vector<std::pair<double, double>> outline;
  int marker = 0;
};
struct Member {
  int storey = 0, tower = 0, noInStorey = 0, modelNo = 0, first = 0, second = 0;
  std::vector<int> attributes;
  int excluded = 0;
  std::map<std::string, double> props;  // properties by their database column names
};
struct Node {
  std::array<double, 3> xyz{};
  int modelNo = 0;
  double mass1 = 0, mass2 = 0;
};

class Data : public FP {
 public:
  std::map<int, std::vector<int>> storeyTowers;               // storey -> towers
  std::map<std::pair<int, int>, StoreyTower> st;              // (storey, tower)
  std::map<int, int> systems;                                 // tower -> structure system
  std::map<int, Node> nodes;
  std::map<int, std::pair<std::vector<int>, std::vector<int>>> segments;  // tower -> first, last
  std::map<int, int> elemParts, planarParts;
  std::map<int, Member> beams, columns;
  std::vector<int> subNumbers;
  std::map<int, std::wstring> subFolders;
  std::map<std::pair<int, int>, std::wstring> kindFolders;
  std::wstring fewWall, underground;
  int singleFrames = 0;
  int storeyCount = 0;
  std::map<int, int> standard;  // natural storey -> standard storey
  std::map<int, std::vector<int>> wallNodes;  // storey -> nodes of its walls
  SPreMembers members;                        // the other families and storey data
  SPreMembers* Members() override { return &members; }

  int GetStoreyCount() override { return storeyCount; }
  int GetTowerStructSystem(int tower) override {
    const auto it = systems.find(tower);
    return it == systems.end() ? 0 : it->second;
  }
  int GetStoreyTowers(int storey, int*& towers) override {
    const auto it = storeyTowers.find(storey);
    if (it == storeyTowers.end()) return Out(towers, {});
    return Out(towers, it->second);
  }
  void GetStoreysAbove(int storey, int tower, int& n, int*& storeys, int*& towers) override {
    const StoreyTower* s = Find(storey, tower);
    n = s ? static_cast<int>(s->aboveStoreys.size()) : 0;
    Out(storeys, s ? s->aboveStoreys : std::vector<int>{});
    Out2(towers, s ? s->aboveTowers : std::vector<int>{});
  }
  void GetStoreysBelow(int storey, int tower, int& n, int*& storeys, int*& towers) override {
    const StoreyTower* s = Find(storey, tower);
    n = s ? static_cast<int>(s->belowStoreys.size()) : 0;
    Out(storeys, s ? s->belowStoreys : std::vector<int>{});
    Out2(towers, s ? s->belowTowers : std::vector<int>{});
  }
  int GetNodeCount() override { return static_cast<int>(nodes.size()); }
  int GetNodeCoord(int node, double& x, double& y, double& z) override {
    const auto it = nodes.find(node);
    if (it == nodes.end()) return 0;
    x = it->second.xyz[0], y = it->second.xyz[1], z = it->second.xyz[2];
    return 1;
  }
  int GetNodeModelNo(int node) override {
    const auto it = nodes.find(node);
    return it == nodes.end() ? 0 : it->second.modelNo;
  }
  int GetNodeMass(int node, double& m1, double& m2) override {
    const auto it = nodes.find(node);
    if (it == nodes.end()) return 0;
    m1 = it->second.mass1, m2 = it->second.mass2;
    return 1;
  }
  int GetTowerAdjustSegments(int tower, int& n, int*& first, int*& last) override {
    const auto it = segments.find(tower);
    n = Out(first, it == segments.end() ? std::vector<int>{} : it->second.first);
    Out2(last, it == segments.end() ? std::vector<int>{} : it->second.second);
    return n;
  }
  int GetStoreySign(int storey, int tower, int which) override {
    const StoreyTower* s = Find(storey, tower);
    return s && std::find(s->signs.begin(), s->signs.end(), which) != s->signs.end() ? 1 : 0;
  }
  int GetStoreyNodes(int storey, int tower, int*& out) override {
    const StoreyTower* s = Find(storey, tower);
    return Out(out, s ? s->nodes : std::vector<int>{});
  }
  double GetStoreyAddMass(int storey, int tower) override { return Get(storey, tower, &StoreyTower::addMass); }
  double GetStoreyDeadMass(int storey, int tower) override { return Get(storey, tower, &StoreyTower::deadMass); }
  double GetStoreyLiveMassFull(int storey, int tower) override {
    return Get(storey, tower, &StoreyTower::liveMassFull);
  }
  double GetStoreyLiveMass(int storey, int tower) override { return Get(storey, tower, &StoreyTower::liveMass); }
  double GetStoreyWindLoad(int storey, int tower, int direction) override {
    return Get(storey, tower, direction == 0 ? &StoreyTower::windX : &StoreyTower::windY);
  }
  int IsColumnAttr(int column, int attribute) override {
    const auto& a = M(columns, column).attributes;
    return std::find(a.begin(), a.end(), attribute) != a.end() ? 1 : 0;
  }
  int GetStoreyWallNodes(int storey, int*& out) override {
    const auto it = wallNodes.find(storey);
    return Out(out, it == wallNodes.end() ? std::vector<int>{} : it->second);
  }
  int GetStoreyStandard(int storey) override {
    const auto it = standard.find(storey);
    return it == standard.end() ? storey : it->second;
  }
  int IsElemExcluded(int element) override {
    const Member* m = Elem(element);
    return m && m->excluded ? 1 : 0;
  }
  int GetElemProp(int element, const char* name, double& value) override {
    const Member* m = Elem(element);
    const auto it = m && name ? m->props.find(name) : std::map<std::string, double>::const_iterator{};
    if (!m || !name || it == m->props.end()) return 0;
    value = it->second;
    return 1;
  }
  const Member* Elem(int element) const {
    for (const auto* map : {&columns, &beams}) {
      const auto it = map->find(element);
      if (it != map->end()) return &it->second;
    }
    return nullptr;
  }
  int GetElemPartNo(int element) override {
    const auto it = elemParts.find(element);
    return it == elemParts.end() ? 0 : it->second;
  }
  int GetPlanarPartNo(int planar) override {
    const auto it = planarParts.find(planar);
    return it == planarParts.end() ? 0 : it->second;
  }
  double GetStoreyHeight(int storey, int tower) override {
    const StoreyTower* s = Find(storey, tower);
    return s ? s->height : 0.0;
  }
  double GetStoreyBottomElev(int storey, int tower) override {
    const StoreyTower* s = Find(storey, tower);
    return s ? s->bottom : 0.0;
  }
  int GetSubModelNumbers(int*& numbers) override { return Out(numbers, subNumbers); }
  const wchar_t* GetSubModelFolder(int number) override {
    const auto it = subFolders.find(number);
    return it == subFolders.end() ? nullptr : it->second.c_str();
  }
  const wchar_t* GetSubModelFolderByKind(int level, int kind) override {
    const auto it = kindFolders.find({level, kind});
    return it == kindFolders.end() ? nullptr : it->second.c_str();
  }
  const wchar_t* GetFewWallFolder() override { return fewWall.empty() ? nullptr : fewWall.c_str(); }
  const wchar_t* GetUndergroundFolder() override { return underground.empty() ? nullptr : underground.c_str(); }
  int GetStoreyBeams(int storey, int*& out) override { return OfStorey(beams, storey, out); }
  int GetBeamStorey(int beam) override { return M(beams, beam).storey; }
  int GetBeamTower(int beam) override { return M(beams, beam).tower; }
  int GetBeamNoInStorey(int beam) override { return M(beams, beam).noInStorey; }
  int GetBeamModelNo(int beam) override { return M(beams, beam).modelNo; }
  void GetBeamNodes(int beam, int& first, int& second) override {
    first = M(beams, beam).first;
    second = M(beams, beam).second;
  }
  int GetStoreyColumns(int storey, int*& out) override { return OfStorey(columns, storey, out); }
  int GetColumnStorey(int column) override { return M(columns, column).storey; }
  int GetColumnTower(int column) override { return M(columns, column).tower; }
  int GetColumnModelNo(int column) override { return M(columns, column).modelNo; }
  int GetColumnNoInStorey(int column) override { return M(columns, column).noInStorey; }
  void GetColumnNodes(int column, int& upper, int& lower) override {
    upper = M(columns, column).first;
    lower = M(columns, column).second;
  }

 private:
  // Arrays handed out stay valid until the next call.
  std::vector<int> out_, out2_;
  int Out(int*& p, const std::vector<int>& v) {
    out_ = v;
    p = out_.empty() ? nullptr : out_.data();
    return static_cast<int>(out_.size());
  }
  void Out2(int*& p, const std::vector<int>& v) {
    out2_ = v;
    p = out2_.empty() ? nullptr : out2_.data();
  }
  double Get(int storey, int tower, double StoreyTower::*field) const {
    const StoreyTower* s = Find(storey, tower);
    return s ? s->*field : 0.0;
  }
  const StoreyTower* Find(int storey, int tower) const {
    const auto it = st.find({storey, tower});
    return it == st.end() ? nullptr : &it->second;
  }
  static const Member& M(const std::map<int, Member>& map, int n) {
    static const Member none;
    const auto it = map.find(n);
    return it == map.end() ? none : it->second;
  }
  int OfStorey(const std::map<int, Member>& map, int storey, int*& p) {
    std::vector<int> v;
    for (const auto& [n, m] : map)
      if (m.storey == storey) v.push_back(n);
    return Out(p, v);
  }
};

Member ReadMember(const zavplat::JsonIn& m) {
  Member r;
  r.storey = m["storey"].Int();
  r.tower = m["tower"].Int();
  r.noInStorey = m["noInStorey"].Int();
  r.modelNo = m["modelNo"].Int();
  const std::vector<int> ends = m["nodes"].Ints();
  r.first = ends.size() > 0 ? ends[0] : 0;
  r.second = ends.size() > 1 ? ends[1] : 0;
  r.attributes = m["attributes"].Ints();
  r.excluded = m["excluded"].Int();
  const zavplat::JsonIn props = m["props"];
  for (const auto& name : props.MemberNames()) r.props[name] = props[name.c_str()].Double();
  return r;
}

// The storeys are numbered 1 to the count of their records, each once (the design walks them
// by number up to the count): any other number refuses the file.
int ReadStoreyNumber(const zavplat::JsonIn& s, unsigned storeys, std::vector<bool>& seen) {
  const zavplat::JsonIn number = s["number"];
  const int storey = number.Int();
  if (storey < 1 || static_cast<unsigned>(storey) > storeys)
    number.Refuse("storey " + std::to_string(storey) + " is not between 1 and " + std::to_string(storeys) +
                  " (the storeys the file holds)");
  if (seen[static_cast<std::size_t>(storey)]) number.Refuse("storey " + std::to_string(storey) + " is listed twice");
  seen[static_cast<std::size_t>(storey)] = true;
  return storey;
}

void ReadStoreys(const zavplat::JsonIn& list, Data& d) {
  std::vector<bool> seen(list.Size() + 1u, false);
  for (const auto s : list) {
    const int storey = ReadStoreyNumber(s, list.Size(), seen);
    d.storeyCount = std::max(d.storeyCount, storey);
    d.standard[storey] = s["standard"].Int(storey);
    for (const auto t : s["towers"]) {
      const int tower = t["tower"].Int();
      d.storeyTowers[storey].push_back(tower);
      StoreyTower& x = d.st[{storey, tower}];
      x.height = t["height"].Double();
      x.bottom = t["bottom"].Double();
      for (const auto a : t["above"]) x.aboveStoreys.push_back(a[0u].Int()), x.aboveTowers.push_back(a[1u].Int());
      for (const auto b : t["below"]) x.belowStoreys.push_back(b[0u].Int()), x.belowTowers.push_back(b[1u].Int());
      x.signs = t["signs"].Ints();
      for (const auto p : t["outline"]) x.outline.emplace_back(p[0u].Double(), p[1u].Double());
      x.marker = t["marker"].Int();
      x.nodes = t["nodes"].Ints();
      const zavplat::JsonIn m = t["masses"];
      x.addMass = m["add"].Double();
      x.deadMass = m["dead"].Double();
      x.liveMassFull = m["liveFull"].Double();
      x.liveMass = m["live"].Double();
      x.windX = t["wind"][0u].Double();
      x.windY = t["wind"][1u].Double();
    }
  }
}

void Read(const zavplat::JsonIn& root, Data& d) {
  ReadStoreys(root["storeys"], d);
  for (const auto t : root["towers"]) {
    const int tower = t["tower"].Int();
    d.systems[tower] = t["system"].Int();
    for (const auto seg : t["segments"])
      d.segments[tower].first.push_back(seg[0u].Int()), d.segments[tower].second.push_back(seg[1u].Int());
  }
  for (const auto w : root["walls"]) {
    const int storey = w["storey"].Int();
    for (const auto n : w["nodes"]) d.wallNodes[storey].push_back(n.Int());
  }
  for (const auto n : root["nodes"]) {
    Node& node = d.nodes[n["number"].Int()];
    node.xyz = {n["x"].Double(), n["y"].Double(), n["z"].Double()};
    node.modelNo = n["modelNo"].Int();
    node.mass1 = n["mass"][0u].Double();
    node.mass2 = n["mass"][1u].Double();
  }
  for (const auto e : root["elementParts"]) d.elemParts[e[0u].Int()] = e[1u].Int();
  for (const auto e : root["planarParts"]) d.planarParts[e[0u].Int()] = e[1u].Int();
  for (const auto b : root["beams"]) d.beams[b["number"].Int()] = ReadMember(b);
  for (const auto c : root["columns"]) d.columns[c["number"].Int()] = ReadMember(c);
  for (const auto s : root["subModels"]) {
    const int number = s["number"].Int();
    d.subNumbers.push_back(number);
    d.subFolders[number] = zavplat::WideFromUtf8(s["folder"].String());
  }
  for (const auto k : root["kindFolders"])
    d.kindFolders[{k["level"].Int(), k["kind"].Int()}] = zavplat::WideFromUtf8(k["folder"].String());
  d.fewWall = zavplat::WideFromUtf8(root["fewWallFolder"].String());
  d.underground = zavplat::WideFromUtf8(root["undergroundFolder"].String());
  d.singleFrames = root["singleFrames"].Int();
  d.members.Read(root);
}

// A file that cannot be read as the module writes it is refused as a whole (an `error` entry
// naming the file and the first wrong value): no part of it is served.
std::unique_ptr<Data> Parse(const std::string& path) {
  auto d = std::make_unique<Data>();
  if (!zavplat::ReadOutsideJsonFile(path, [&](const zavplat::JsonIn& root) { Read(root, *d); })) return nullptr;
  return d;
}

struct Cache {
  std::wstring folder;                     // set by tests; empty: the folder source's answer
  std::function<std::wstring()> source;    // the project folder
  std::string path;
  std::filesystem::file_time_type stamp{};
  std::unique_ptr<Data> data;
};
Cache& C() {
  static Cache c;
  return c;
}

std::string SPrePath() {
  std::wstring folder = C().folder;
  if (folder.empty() && C().source) folder = C().source();
  if (folder.empty()) return {};
  std::string host = zavplat::ToHostPath(folder);
  if (host.back() != '/') host += '/';
  return host + "spre.json";
}

}  // namespace

FP* GetFP() {
  Cache& c = C();
  const std::string path = SPrePath();
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) {
    c.data.reset();
    c.path.clear();
    return nullptr;
  }
  const auto stamp = std::filesystem::last_write_time(path, ec);
  if (c.data && c.path == path && c.stamp == stamp) return c.data.get();
  c.data = Parse(path);
  c.path = path;
  c.stamp = stamp;
  return c.data.get();
}

int StructureTowerInfo::Init() { return GetFP() ? 1 : 0; }

int StructureTowerInfo::CalcSingleFrames() {
  FP* fp = GetFP();
  return fp ? static_cast<Data*>(fp)->singleFrames : 0;
}

STow* StructureTowerInfo::GetSTow(int storey, int tower) {
  static STow record;
  FP* fp = GetFP();
  if (!fp) return nullptr;
  const auto it = static_cast<Data*>(fp)->st.find({storey, tower});
  if (it == static_cast<Data*>(fp)->st.end()) return nullptr;
  record = {storey, tower, it->second.outline, it->second.marker};
  return &record;
}

int StructureTowerInfo::GetSTowPara(int storey, int tower) { return GetSTow(storey, tower) ? 1 : 0; }

int StructureTowerInfo::GetJDTower(int node) {
  FP* fp = GetFP();
  if (!fp) return 0;
  auto* d = static_cast<Data*>(fp);
  for (const auto& [n, c] : d->columns)
    if (c.first == node || c.second == node) return c.tower;
  for (const auto& [n, b] : d->beams)
    if (b.first == node || b.second == node) return b.tower;
  return 0;
}

namespace zavplat {
void SPreSetFolderSource(std::function<std::wstring()> source) {
  C().source = std::move(source);
  C().data.reset();
}
void SPreSetFolder(const std::wstring& folder) {
  C().folder = folder;
  C().data.reset();
}
}  // namespace zavplat

namespace {
int g_selection[3] = {0, 0, 0};
}  // namespace

void FPSelectModel(int kind, int a, int b) {
  g_selection[0] = kind;
  g_selection[1] = a;
  g_selection[2] = b;
  zavplat::Transcript::Instance().Record(
      L"spre", L"select model " + std::to_wstring(kind) + L" " + std::to_wstring(a) + L" " + std::to_wstring(b));
}

void FPGetSelectedModel(int& kind, int& a, int& b) {
  kind = g_selection[0];
  a = g_selection[1];
  b = g_selection[2];
}
