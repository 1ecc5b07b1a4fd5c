#include "beam/ZAVBeam.h"

#include "base/FilterGuard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <zavND/elements.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/BeamSupport.h"
#include "beam/PlacementCompare.h"
#include "definitions/DefinitionFrame.h"
#include "definitions/ZAVColumnDef.h"

ZAV_ENTITY_DEFINE(CZAVBeam, CZAVEntity)

namespace {

CZAVBeam::RemovalQueue g_removalQueue = nullptr;
BeamSupportReaders g_supports;
constexpr double kPi = 3.14159265358979323846;

void QueueForRemoval(CZAVBeam* b) {
  if (g_removalQueue) g_removalQueue(b);
}

double AngleDeg(double cx, double cy, double x, double y) {
  double a = std::atan2(y - cy, x - cx) * 180.0 / kPi;
  if (a < 0) a += 360.0;
  return a;
}

// Plan length of a grid (arc length for an arc); false when a node is missing.
bool GridPlanLength(const CZAVGrid* g, double& len, double& dirDeg) {
  const CZAVNode* n1 = g->GetNode1();
  const CZAVNode* n2 = g->GetNode2();
  if (!n1 || !n2) return false;
  double x1, y1, x2, y2;
  n1->GetXY(x1, y1);
  n2->GetXY(x2, y2);
  dirDeg = std::atan2(y2 - y1, x2 - x1) * 180.0 / kPi;
  const CZAVNode* c = g->IsArc() ? g->GetCenNode() : nullptr;
  if (c) {
    double cx, cy;
    c->GetXY(cx, cy);
    const double r = std::hypot(x1 - cx, y1 - cy);
    if (r >= 1.0) {
      const double a1 = AngleDeg(cx, cy, x1, y1);
      double a2 = AngleDeg(cx, cy, x2, y2);
      if (a1 >= a2) a2 += 360.0;
      len = (a2 - a1) * r * 0.0174533;
      return true;
    }
  }
  len = std::hypot(x2 - x1, y2 - y1);
  return true;
}

// Support width at one end node: its first column, else its walls (the walls' own reader when
// set), else the member crossing on another grid line; 0 when nothing is known.
double SupportWidthAt(const CZAVBeam* beam, const CZAVGrid* grid, const CZAVNode* node, double gridDeg,
                      int beamHeight) {
  std::vector<CZAVEntity*> cols;
  node->GetConnectedEntities(11, cols);
  for (CZAVEntity* c : cols) {
    if (!c || c->isErased()) continue;
    double angle = 0;
    int sx = 0, sy = 0;
    if (!g_supports.column || !g_supports.column(c, angle, sx, sy)) {
      std::fprintf(stderr, "GetClearSpan: column supports not available\n");
      return 0.0;
    }
    return ColumnSupportWidth(angle, gridDeg, sx, sy);
  }
  if (g_supports.walls) return g_supports.walls(node, beamHeight);
  return BeamSupportWidth(beam, grid, gridDeg, beamHeight).WidthAt(node);
}

}  // namespace

void CZAVBeam::SetRemovalQueue(RemovalQueue q) { g_removalQueue = q; }
void CZAVBeam::QueueRepair() { QueueForRemoval(this); }
void SetBeamSupportReaders(const BeamSupportReaders& r) { g_supports = r; }
bool ColumnCorners(const CZAVEntity* column, m4vPoint2d out[4]) {
  return column && g_supports.columnCorners && g_supports.columnCorners(column, out);
}
int WallThickness(const CZAVEntity* wall) { return wall && g_supports.wallThickness ? g_supports.wallThickness(wall) : 0; }

int ColumnSupportWidth(double columnAngle, double gridAngle, int sizeX, int sizeY) {
  const double diff = columnAngle - gridAngle;
  // Rounded half away from zero, then brought into [0, 180) whatever the sign.
  long long deg = static_cast<long long>(diff < 0 ? -std::floor(-diff + 0.5) : std::floor(diff + 0.5));
  deg %= 180;
  if (deg < 0) deg += 180;
  return (deg <= 44 || deg >= 136) ? sizeX : sizeY;
}

// --- construction ---

CZAVBeam::CZAVBeam() = default;

CZAVBeam::CZAVBeam(int floor) : CZAVEntity(floor) {}

CZAVBeam::CZAVBeam(int floor, int newId, int defId, int gridId, int ea, int ez1, int ez2, double ag)
    : CZAVEntity(floor, newId), defId_(defId) {
  rec_.GridID = gridId;
  SetPlacementValues(ea, ez1, ez2, ag);
}

CZAVBeam::CZAVBeam(const m4vDbBlock* floorBlock, int newId, int defIndex, int gridIndex, int ea, int ez1, int ez2,
                   double ag)
    : CZAVEntity(floorBlock) {
  id = newId;
  defIndex_ = static_cast<unsigned>(defIndex);
  const CZAVEntity* def = GetEntityByIndexInOwnerDb(floorBlock, defIndex);
  defId_ = def ? def->GetID() : -1;
  rec_.GrididNew = static_cast<unsigned>(gridIndex);
  const CZAVEntity* grid = GetEntityByIndexInOwnerDb(floorBlock, gridIndex);
  rec_.GridID = grid ? grid->GetID() : -1;
  SetPlacementValues(ea, ez1, ez2, ag);
}

CZAVBeam::CZAVBeam(const CZAVBeam& other) : CZAVEntity() { copyFrom(&other); }

// --- stored form ---

void CZAVBeam::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(defId_) << static_cast<std::int32_t>(rec_.GridID)
      << static_cast<std::int32_t>(rec_.EA) << static_cast<std::int32_t>(rec_.EZ1)
      << static_cast<std::int32_t>(rec_.EZ2) << rec_.AG;
    f << static_cast<std::uint32_t>(defIndex_) << static_cast<std::uint32_t>(rec_.GrididNew)
      << static_cast<std::uint32_t>(rec_.JGidNew) << static_cast<std::int32_t>(loads_.size());
    for (int l : loads_) f << static_cast<std::uint32_t>(l);
    f << static_cast<std::uint32_t>(rec_.YZGJidNew);
    for (unsigned h : rec_.BeamYidNew) f << static_cast<std::uint32_t>(h);
    return;
  }
  // Everything is read first, so a damaged stream leaves the beam as it was.
  std::int32_t defId = defId_, gridId = rec_.GridID, ea = rec_.EA, ez1 = rec_.EZ1, ez2 = rec_.EZ2;
  double ag = rec_.AG;
  f >> defId >> gridId >> ea >> ez1 >> ez2 >> ag;
  if (f.IsBad()) return;
  std::uint32_t defIndex = defIndex_, grid = rec_.GrididNew, jg = rec_.JGidNew, yzgj = rec_.YZGJidNew;
  ZavIndexList loads = loads_;
  std::uint32_t haunch[4] = {rec_.BeamYidNew[0], rec_.BeamYidNew[1], rec_.BeamYidNew[2], rec_.BeamYidNew[3]};
  if (f.GetSPVersion() >= kIndexVersion) {
    std::int32_t n = 0;
    f >> defIndex >> grid >> jg >> n;
    if (f.IsBad()) return;
    // A count no beam can carry means a damaged stream: the beam stays as it was.
    if (!zavent::CheckCount(f, n, kMaxStoredLoads, sizeof(std::uint32_t))) return;
    loads.clear();
    for (std::int32_t i = 0; i < n; ++i) {
      std::uint32_t l = 0;
      f >> l;
      loads.push_back(static_cast<int>(l));
    }
    f >> yzgj;
    if (f.IsBad()) return;
  }
  if (f.GetSPVersion() >= kHaunchVersion) {
    for (auto& h : haunch) f >> h;
    if (f.IsBad()) return;
  }
  defId_ = defId;
  rec_.GridID = gridId;
  rec_.EA = ea;
  rec_.EZ1 = ez1;
  rec_.EZ2 = ez2;
  rec_.AG = ag;
  defIndex_ = defIndex;
  rec_.GrididNew = grid;
  rec_.JGidNew = jg;
  rec_.YZGJidNew = yzgj;
  loads_.swap(loads);
  for (int i = 0; i < 4; ++i) rec_.BeamYidNew[i] = haunch[i];
}

// --- placement ---

void CZAVBeam::GetPlacement(int& defId, int& gridId, int& ea, int& ez1, int& ez2, double& ag) const {
  defId = defId_;
  gridId = rec_.GridID;
  ea = rec_.EA;
  ez1 = rec_.EZ1;
  ez2 = rec_.EZ2;
  ag = rec_.AG;
}

void CZAVBeam::GetPlacementWithID(int& outId, int& defId, int& gridId, int& ea, int& ez1, int& ez2,
                                  double& ag) const {
  outId = id;
  GetPlacement(defId, gridId, ea, ez1, ez2, ag);
}

void CZAVBeam::GetPlacementByIndex(int& defIndex, int& gridIndex, int& ea, int& ez1, int& ez2, double& ag) const {
  defIndex = static_cast<int>(defIndex_);
  gridIndex = static_cast<int>(rec_.GrididNew);
  ea = rec_.EA;
  ez1 = rec_.EZ1;
  ez2 = rec_.EZ2;
  ag = rec_.AG;
}

void CZAVBeam::SetPlacement(int defId, int ea, int ez1, int ez2, double ag) {
  defId_ = defId;
  SetPlacementValues(ea, ez1, ez2, ag);
}

void CZAVBeam::SetPlacementValues(int ea, int ez1, int ez2, double ag) {
  rec_.EA = ea;
  rec_.EZ1 = ez1;
  rec_.EZ2 = ez2;
  rec_.AG = ag;
}

CZAVColumnDef* CZAVBeam::GetDef() const {
  return CZAVColumnDef::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(defIndex_)));
}

CZAVBeamDef* CZAVBeam::GetBeamDef(m4vDataBase* db) const {
  const int idx = static_cast<int>(defIndex_);
  if (idx == -1) return nullptr;
  if (db) return CZAVBeamDef::Cast(db->GetBlocktable()->GetBlock(idx));
  return g_pModelProject ? CZAVBeamDef::Cast(g_pModelProject->GetByIndex<CZAVEntity>(idx)) : nullptr;
}

int CZAVBeam::GetSectionWidth() const {
  const CZAVColumnDef* d = GetDef();
  return d ? CZAVColumnDef::GetSectionSizeX(d) : 0;
}

int CZAVBeam::GetSectionHeight() const {
  const CZAVColumnDef* d = GetDef();
  return d ? CZAVColumnDef::GetSectionSizeY(d) : 0;
}

CZAVGrid* CZAVBeam::GetGrid() const {
  return CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.GrididNew)));
}

int CZAVBeam::GetLength(double& length) const {
  length = 0.0;
  const CZAVGrid* g = GetGrid();
  if (!g) return 0;
  const CZAVNode* n1 = g->GetNode1();
  const CZAVNode* n2 = g->GetNode2();
  if (!n1 || !n2) return 0;
  if (g->IsArc() && g->GetCenNode()) {
    double len = 0, dir = 0;
    GridPlanLength(g, len, dir);
    double cx, cy, x1, y1;
    g->GetCenNode()->GetXY(cx, cy);
    n1->GetXY(x1, y1);
    if (std::hypot(x1 - cx, y1 - cy) >= 1.0) {
      length = len;
      return 1;
    }
  }
  double x1, y1, x2, y2;
  n1->GetXY(x1, y1);
  n2->GetXY(x2, y2);
  const double z1 = n1->GetEon() + rec_.EZ1;
  const double z2 = n2->GetEon() + rec_.EZ2;
  length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  return 1;
}

int CZAVBeam::GetEndCoordinates(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const {
  CZAVEntity* def = g_pModelProject ? g_pModelProject->GetObjectById(defId_) : nullptr;
  if (!IsLiveBlock(def)) return 0;
  const CZAVGrid* g = GetGrid();
  if (!g) return 0;
  const CZAVNode* n1 = g->GetNode1();
  const CZAVNode* n2 = g->GetNode2();
  if (!n1 || !n2) return 0;
  n1->GetXY(x1, y1);
  n2->GetXY(x2, y2);
  const CZAVBzcInfo* bzc = GetStdFloorInfo();
  if (!bzc && g_pModelProject) bzc = CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(floorID));
  const double h = bzc ? bzc->GetHeight() : 0.0;
  z1 = h + n1->GetEon() + rec_.EZ1;
  z2 = h + n2->GetEon() + rec_.EZ2;
  const CZAVNode* c = g->IsArc() ? g->GetCenNode() : nullptr;
  if (c) {
    double cx, cy;
    c->GetXY(cx, cy);
    const double r = std::hypot(x1 - cx, y1 - cy);
    if (r >= 1.0) {
      const double a1 = AngleDeg(cx, cy, x1, y1);
      double a2 = AngleDeg(cx, cy, x2, y2);
      if (a2 < a1) a2 += 360.0;
      const double rr = r + rec_.EA;
      x1 = cx + rr * std::cos(a1 * kPi / 180.0);
      y1 = cy + rr * std::sin(a1 * kPi / 180.0);
      x2 = cx + rr * std::cos(a2 * kPi / 180.0);
      y2 = cy + rr * std::sin(a2 * kPi / 180.0);
      return 1;
    }
  }
  double dx = 0, dy = 0;
  if (std::fabs(x2 - x1) <= 5.0) {
    // Nearly vertical: taken as running +y whichever way it runs, as stored models expect.
    dy = 1.0;
  } else {
    const double len = std::hypot(x2 - x1, y2 - y1);
    dx = (x2 - x1) / len;
    dy = (y2 - y1) / len;
  }
  x1 -= rec_.EA * dy;
  y1 += rec_.EA * dx;
  x2 -= rec_.EA * dy;
  y2 += rec_.EA * dx;
  return 1;
}

double CZAVBeam::GetClearSpan() const {
  const CZAVGrid* g = GetGrid();
  if (!g) return 0.0;
  double len = 0, dir = 0;
  // A node missing: the grid's own length unchanged, which is 0 without both its nodes.
  if (!GridPlanLength(g, len, dir)) return 0.0;
  const CZAVNode* n1 = g->GetNode1();
  const CZAVNode* n2 = g->GetNode2();
  const int h = GetSectionHeight();
  return len - 0.5 * (SupportWidthAt(this, g, n1, dir, h) + SupportWidthAt(this, g, n2, dir, h));
}

double CZAVBeam::GetGridLength() const {
  const CZAVGrid* g = GetGrid();
  double len = 0, dir = 0;
  return g && GridPlanLength(g, len, dir) ? len : 0.0;
}

void CZAVBeam::ReverseEnds() {
  std::swap(rec_.BeamYidNew[0], rec_.BeamYidNew[1]);
  std::swap(rec_.BeamYidNew[2], rec_.BeamYidNew[3]);
  for (auto& p : properties) {
    if (p.GetName().CompareNoCase(L"SpBeam") != 0) continue;
    std::vector<double> v = p.GetDataVect();
    if (p.IsVector() && v.size() >= 2) {
      std::swap(v[0], v[1]);
      p.SetDataVect(v);
    }
    break;
  }
}

namespace {

const zavND::CProperty* FindProperty(const zavND::PropertyList& props, const wchar_t* name) {
  for (const auto& p : props)
    if (p.GetName().CompareNoCase(name) == 0) return &p;
  return nullptr;
}

const wchar_t* PvName(int selector) {
  if (selector == 0) return L"PVBeamKind";
  if (selector == 1) return L"PVBeamLoc";
  return nullptr;
}

}  // namespace

int CZAVBeam::GetSpaceMemberProperty() const {
  const zavND::CProperty* p = FindProperty(properties, L"SpBeam");
  if (!p || !p->IsVector() || p->GetDataVect().size() <= 22) return 0;
  return static_cast<int>(std::lround(p->GetDataVect()[22]));
}

void CZAVBeam::SetSpBeamItem(int item, double value) {
  auto* p = const_cast<zavND::CProperty*>(FindProperty(properties, L"SpBeam"));
  if (!p || !p->IsVector() || item < 0 || static_cast<std::size_t>(item) >= p->GetDataVect().size()) return;
  std::vector<double> v = p->GetDataVect();
  v[item] = value;
  p->SetDataVect(v);
}

void CZAVBeam::SetPvBeamProperty(int selector, int value) {
  const wchar_t* name = PvName(selector);
  if (!name) return;
  if (auto* p = const_cast<zavND::CProperty*>(FindProperty(properties, name))) {
    p->SetIntVal(value);
    p->SetInherit(1);
    return;
  }
  zavND::CProperty p(name, value);
  p.SetInherit(1);
  properties.push_back(p);
}

int CZAVBeam::GetPvBeamProperty(int selector) const {
  const wchar_t* name = PvName(selector);
  const zavND::CProperty* p = name ? FindProperty(properties, name) : nullptr;
  return (p && p->IsInt()) ? p->GetIntVal() : 0;
}

// --- overrides ---

void CZAVBeam::Update(int flags) {
  if (flags == 2) CZAVEntity::UpdateLoads();
  CZAVEntity::Update(flags);
}

void CZAVBeam::UpdateLoads() { UpdateListedEntities(loads_); }

int CZAVBeam::GetDefinitionNo() const {
  const CZAVColumnDef* d = GetDef();
  return d ? d->GetNo() : 0;
}

int CZAVBeam::GetSectionKind() const {
  const CZAVColumnDef* d = GetDef();
  return d ? d->GetSectionKind() : 0;
}

int CZAVBeam::GetMaterial() const {
  const CZAVColumnDef* d = GetDef();
  return d ? d->GetMaterial() : 0;
}

void CZAVBeam::SetDefinition(int index, int defId) {
  defIndex_ = static_cast<unsigned>(index);
  defId_ = defId;
}

void CZAVBeam::GetEndElevations(int& first, int& second, bool withNodes) const {
  first = rec_.EZ1;
  second = rec_.EZ2;
  if (!withNodes) return;
  const CZAVGrid* g = GetGrid();
  const CZAVNode* n1 = g ? g->GetNode1() : nullptr;
  const CZAVNode* n2 = g ? g->GetNode2() : nullptr;
  if (n1) first += n1->GetEon();
  if (n2) second += n2->GetEon();
}

void CZAVBeam::SetEndElevations(int first, int second) {
  rec_.EZ1 = first;
  rec_.EZ2 = second;
}

void CZAVBeam::CopyDefLinkFrom(const CZAVEntity* grid) {
  if (!grid) return;
  rec_.GrididNew = static_cast<unsigned>(GetBlockIdIndex(grid));
  rec_.GridID = grid->GetID();
}

int CZAVBeam::HasLoad(int index) const {
  return std::find(loads_.begin(), loads_.end(), index) != loads_.end() ? 1 : 0;
}

void CZAVBeam::GetHaunchIds(unsigned out[4]) const {
  for (int i = 0; i < 4; ++i) out[i] = rec_.BeamYidNew[i];
}

void CZAVBeam::SetHaunchId(int pos, unsigned index) {
  if (pos >= 0 && pos < 4) rec_.BeamYidNew[pos] = index;
}

int CZAVBeam::GetPrecastMemberIds(int& count, std::vector<int>& ids) const {
  count = 0;
  ids.clear();
  if (rec_.YZGJidNew == kNone) return 0;
  CZAVEntity* part = GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.YZGJidNew));
  if (!IsLiveBlock(part)) return 0;
  // The precast part keeps its members as its extra links.
  const ZavIndexList* members = part->GetExtraList();
  if (!members) return 0;
  for (int m : *members) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(this, m);
    ids.push_back(e ? e->GetID() : 0);
  }
  count = static_cast<int>(ids.size());
  return 1;
}

void CZAVBeam::SetGrid(int mode, CZAVGrid* grid) {
  if (mode != 2 || !grid) return;
  CopyDefLinkFrom(grid);
  const int own = GetBlockIdIndex(this);
  if (own == -1) return;
  zavdef::WriteBracket bracket(grid);
  grid->AddMemberID(own);
}

void CZAVBeam::RemoveLoadID(int index) { loads_.erase(std::remove(loads_.begin(), loads_.end(), index), loads_.end()); }

int CZAVBeam::CheckBeforeChange(int repair) {
  if (isErased()) return 1;
  const int own = GetBlockIdIndex(this);
  // A beam outside its storey's group has no group number.
  CZAVBzcInfo* bzc = GetStdFloorInfo();
  m4vDbGroup* group = bzc ? bzc->GetGroup(12) : nullptr;
  bool grouped = false;
  if (group)
    for (const m4vUniqueID& uid : group->zIds())
      if (uid.GetIdindex() == own) grouped = true;
  // Nor is a beam that no natural storey shows.
  std::vector<m4vDbInsert*> refs;
  Enum(refs);
  const bool referenced = std::any_of(refs.begin(), refs.end(), [](m4vDbInsert* r) { return r && !r->isErased(); });
  if (!grouped || !referenced) {
    QueueForRemoval(this);
    return 0;
  }
  CZAVGrid* g = GetGrid();
  bool sound = g != nullptr;
  if (g && !g->HasMemberID(own)) {
    if (g->GetFloorIndex() == GetFloorIndex()) {
      zavdef::WriteBracket bracket(g);
      g->AddMemberID(own);
    } else {
      sound = false;
    }
  }
  if (sound && !GetDef()) sound = false;
  if (sound && !CheckHaunches(repair)) sound = false;
  if (!sound) {
    QueueForRemoval(this);
    return 0;
  }
  // Loads: a dead entry makes the answer 0; with repair it is dropped.
  int answer = 1;
  ZavIndexList kept;
  for (int l : loads_) {
    if (IsLiveBlock(GetEntityByIndexInOwnerDb(this, l))) kept.push_back(l);
    else answer = 0;
  }
  if (!answer && repair) {
    zavdef::WriteBracket bracket(this);
    loads_.swap(kept);
  }
  return answer;
}

void CZAVBeam::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  auto lookup = [&](unsigned idx) -> int {
    if (idx == kNone) return 0;
    CZAVEntity* e = project ? project->GetByIndex<CZAVEntity>(static_cast<int>(idx))
                            : GetEntityByIndexInOwnerDb(this, static_cast<int>(idx));
    return e ? e->GetID() : 0;
  };
  defId_ = lookup(defIndex_);
  rec_.GridID = lookup(rec_.GrididNew);
}

void CZAVBeam::Remove(std::vector<CZAVEntity*>* removed, int detach, int keptHost) {
  if (isErased()) return;
  {
    zavdef::WriteBracket bracket(this);
    const ZavIndexList loads = loads_;
    for (int l : loads)
      if (CZAVEntity* e = GetEntityByIndexInOwnerDb(this, l)) e->Remove(removed, 0, -1);
    loads_.clear();
    if (detach) {
      CZAVGrid* g = GetGrid();
      if (g && GetBlockIdIndex(g) != keptHost) {
        zavdef::WriteBracket gb(g);
        g->RemoveMemberID(GetBlockIdIndex(this));
      }
    }
    if (rec_.YZGJidNew != kNone) {
      CZAVEntity* part = GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.YZGJidNew));
      if (IsLiveBlock(part)) part->Remove(removed, 0, -1);
    }
    if (rec_.JGidNew != kNone) {
      if (CZAVEntity* jg = GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.JGidNew))) jg->Remove(removed, 0, -1);
      rec_.JGidNew = kNone;
    }
  }
  Destroy();
}

// --- data model ---

zavND::CZavData_Beam* CZAVBeam::ToData(const CZAVBeam* beam, zavND::CZavData_Beam* data) {
  if (!beam) return data;
  if (!data) {
    data = new zavND::CZavData_Beam(static_cast<zavND::IdNew>(GetBlockIdIndex(beam)), beam->GetID(),
                                    static_cast<zavND::IdNew>(beam->GetFloorIndex()), beam->GetFloorID());
    data->SetDefidNew(beam->defIndex_);
    data->SetDefID(beam->defId_);
  }
  zavND::clsAppBeam& r = data->GetDataRef();
  r = beam->rec_;
  r.LoadList.clear();
  for (int l : beam->loads_) r.LoadList.push_back(static_cast<zavND::IdNew>(l));
  zavdef::CopyPropertiesToData(beam, data);
  return data;
}

CZAVBeam* CZAVBeam::CreateFromData(const zavND::CZavData_Base* data) {
  if (!zavND::CZavData_Beam::Cast(data)) return nullptr;
  auto* beam = new CZAVBeam();
  beam->SetID(data->GetID());
  if (auto* app = zavND::CZavData_App_Base::Cast(data)) beam->SetFloorID(app->GetLayerID());
  ApplyData(beam, data, nullptr);
  return beam;
}

int CZAVBeam::ApplyData(CZAVBeam* beam, const zavND::CZavData_Base* data, const CadIndexRemap* map) {
  const auto* src = zavND::CZavData_Beam::Cast(data);
  if (!beam || !src) return 0;
  const zavND::CZavData_Beam* use = src;
  zavND::CZavData_Beam* clone = nullptr;
  if (map) {
    clone = static_cast<zavND::CZavData_Beam*>(src->Clone());
    auto remap = [map](zavND::IdNew v) {
      unsigned out = v;
      return map->GetNewId(v, out) ? static_cast<zavND::IdNew>(out) : v;
    };
    for (auto& l : clone->GetLoadListRef()) l = remap(l);
    clone->SetDefidNew(remap(clone->GetDefidNew()));
    clone->SetGrididNew(remap(clone->GetGrididNew()));
    clone->SetJGidNew(remap(clone->GetJGidNew()));
    clone->SetYZGJidNew(remap(clone->GetYZGJidNew()));
    for (int i = 0; i < 4; ++i) clone->SetBeamYidNewByIdx(i, remap(clone->GetBeamYidNewByIdx(i)));
    use = clone;
  }
  {
    zavdef::WriteBracket bracket(beam);
    beam->rec_ = use->GetDataRef();
    beam->rec_.LoadList.clear();
    zavdef::CopyPropertiesFromData(beam, use);
    beam->loads_.clear();
    for (zavND::IdNew l : use->GetDataRef().LoadList) beam->loads_.push_back(static_cast<int>(l));
    beam->defId_ = use->GetDefID();
    beam->defIndex_ = use->GetDefidNew();
  }
  delete clone;
  return 1;
}

int CZAVBeam::ReadFromData(const zavND::CZavData_Base* data) { return ApplyData(this, data, nullptr); }

int CZAVBeam::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) {
  return ApplyData(this, data, static_cast<const CadIndexRemap*>(map));
}

// --- helpers ---

CZAVBeam* CZAVBeam::FindBeamAtSameLevel(const CZAVBeam* beam, const CZAVGrid* grid) {
  if (!beam || !grid) return nullptr;
  for (unsigned idx : grid->GetMemberIDs()) {
    CZAVBeam* other = CZAVBeam::Cast(GetEntityByIndexInOwnerDb(grid, static_cast<int>(idx)));
    if (!other || other->isErased() || other->GetKind() != beam->GetKind()) continue;
    if (BeamLevelsOverlap(other, beam)) return other;
  }
  return nullptr;
}

void CZAVBeam::CopyHaunchProperties(CZAVBeam* to, const CZAVEntity* from) {
  if (!to || !from) return;
  for (const auto& p : from->GetProperties())
    if (p.GetName().Find(L"beamjy") >= 0) to->GetPropertiesRef().push_back(p);
}

int GetDefMaterial(const m4vDbBlock* block) {
  const CZAVEntity* e = CZAVEntity::Cast(block);
  return e ? e->GetMaterial() : 0;
}
