// Rooms (the slabs of kind 65 of the current standard storey): count, ids, edges, thickness,
// drop, loads in effect, civil-defence load, reference point, load transfer, precast values,
// hollow-slab definition, corners; and their setters. Setters open the slab for writing, so a
// change is recorded for undo and marks the model changed.
#include <algorithm>
#include <cmath>
#include <vector>

#include <testkit/transcript.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ModelAccess.h"
#include "api/RoomExports.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"
#include "core/ModelInput.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "slab/ZAVSlab.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kUnset = 9999;
// Floor parameter holding the storey's default slab thickness ("板厚").
constexpr int kSlabThicknessParam = 1;

CZAVSlab* RoomAt(int n) {
  CZAVEntity* e = GetBzcMemberByNo(65, n);
  return e && IsLiveBlock(e) ? CZAVSlab::Cast(e) : nullptr;
}

CZAVSlab* RoomById(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  return e && IsLiveBlock(e) ? CZAVSlab::Cast(e) : nullptr;
}

const CZAVBzcInfo* StoreyOf(const CZAVSlab* slab) {
  const CZAVBzcInfo* b = slab->GetStdFloorInfo();
  return b ? b : CModelProject::GetCurrentBzc();
}

// Writes the grid numbers (or model ids) of the outline; a grid line that no longer exists
// gives 0 in its place. grids null: the count only.
void WriteOutline(const CZAVSlab* slab, int* count, int* grids, bool asIds) {
  const std::vector<int>& outline = slab->GetOutlineGridList();
  if (count) *count = static_cast<int>(outline.size());
  if (!grids) return;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const CZAVEntity* g = GetLiveByIndex(outline[i]);
    grids[i] = g && CZAVGrid::Cast(const_cast<CZAVEntity*>(g)) ? (asIds ? g->GetID() : g->GetNo()) : 0;
  }
}

void WriteRoomData(const CZAVSlab* slab, int* count, int* grids, int* thick, int* drop, double* live, double* dead) {
  WriteOutline(slab, count, grids, false);
  if (thick) *thick = IsRoomHole(slab) ? 0 : SlabThicknessInEffect(slab);
  if (drop) *drop = slab->GetRecord().CC;
  double d = 0, l = 0;
  SlabLoadsInEffect(slab, d, l);
  if (live) *live = l;
  if (dead) *dead = d;
}

template <class F>
void Change(CZAVSlab* slab, F&& change) {
  if (!slab) return;
  EntityWriteScope w(slab);
  change(*slab);
}

}  // namespace

// ---------------------------------------------------------------- values in effect

bool IsRoomHole(const CZAVSlab*) {
  // Slab holes (kind 22) are not built: no room is opened by a whole-room hole yet.
  return false;
}

int SlabThicknessInEffect(const CZAVSlab* slab) {
  if (!slab) return 0;
  const CZAVEntity* hollow = GetLiveByIndex(slab->GetHollowDefIndex());
  if (const CZAVHollowSlabDef* h = hollow ? CZAVHollowSlabDef::Cast(const_cast<CZAVEntity*>(hollow)) : nullptr)
    return h->GetTotalThickness();
  const int own = slab->GetRecord().Thick;
  if (own != kUnset) return own;
  const CZAVBzcInfo* b = StoreyOf(slab);
  if (!b) return own;
  int params[CZAVBzcInfo::kParams];
  b->GetFloorParams(params);
  return params[kSlabThicknessParam];
}

void SlabLoadsInEffect(const CZAVSlab* slab, double& dead, double& live) {
  dead = live = 0.0;
  if (!slab || IsRoomHole(slab)) return;
  double defDead = 0, defLive = 0;
  if (const CZAVBzcInfo* b = StoreyOf(slab)) b->GetDeadLive(defDead, defLive);
  const SlabData& r = slab->GetRecord();
  dead = std::fabs(r.Dead - kUnset) < 1e-5 ? defDead : r.Dead;
  live = std::fabs(r.Live - kUnset) < 1e-5 ? defLive : r.Live;
}

// ---------------------------------------------------------------- counting and identification

ZAV_EXPORT void zavGetRoomCnt(int* count) {
  if (!count) return;
  const CZAVBzcInfo* b = CModelProject::GetCurrentBzc();
  const m4vDbGroup* g = b ? b->GetGroup(65) : nullptr;
  *count = g ? g->GetCount() : 0;
}

ZAV_EXPORT void zavGetRoomId(int position, int* ids) {
  if (!ids) return;
  int count = 0;
  zavGetRoomCnt(&count);
  if (position == 0) {
    for (int n = 1; n <= count; ++n) {
      const CZAVSlab* s = RoomAt(n);
      ids[n - 1] = s ? s->GetID() : 0;
    }
  } else if (position >= 1 && position <= count) {
    const CZAVSlab* s = RoomAt(position);
    ids[0] = s ? s->GetID() : 0;
  }
}

// ---------------------------------------------------------------- room data

ZAV_EXPORT void zavGetRoomDefaultById(int id, int* count, int* grids, int* thick, int* drop, double* live,
                                      double* dead) {
  if (const CZAVSlab* s = RoomById(id)) WriteRoomData(s, count, grids, thick, drop, live, dead);
}

ZAV_EXPORT void zavGetRoomDefault(int position, int* count, int* grids, int* id, int* thick, int* drop, double* live,
                                  double* dead) {
  const CZAVSlab* s = RoomAt(position);
  if (!s) return;
  if (id) *id = s->GetID();
  WriteRoomData(s, count, grids, thick, drop, live, dead);
}

ZAV_EXPORT void zavGetRoom(int position, int* count, int* grids, int* id, int* thick, int* drop, double* live,
                           double* dead) {
  zavGetRoomDefault(position, count, grids, id, thick, drop, live, dead);
}

ZAV_EXPORT void zavGetRoomById(int id, int* count, int* grids, int* thick, int* drop, double* live, double* dead) {
  zavGetRoomDefaultById(id, count, grids, thick, drop, live, dead);
}

ZAV_EXPORT void zavGetRoomEdge(int position, int* count, int* grids) {
  if (const CZAVSlab* s = RoomAt(position)) WriteOutline(s, count, grids, false);
}

ZAV_EXPORT void zavGetRoomEdgeId(int position, int* count, int* gridIds) {
  if (const CZAVSlab* s = RoomAt(position)) WriteOutline(s, count, gridIds, true);
}

ZAV_EXPORT int zavGetRoomThick(int position, int* thick) {
  const CZAVSlab* s = RoomAt(position);
  if (!s) return 0;
  const int t = SlabThicknessInEffect(s);
  if (thick) *thick = t;
  return t;
}

ZAV_EXPORT int zavGetRoomCc(int position, int* drop) {
  const CZAVSlab* s = RoomAt(position);
  if (!s) return 0;
  if (drop) *drop = s->GetRecord().CC;
  return s->GetRecord().CC;
}

ZAV_EXPORT int zavGetRoomShape(int position, int* shape) {
  const CZAVSlab* s = RoomAt(position);
  if (!s) return 0;
  if (shape) *shape = s->GetShape();
  return s->GetShape();
}

ZAV_EXPORT int zavRoomIsHole(int position, int* flag) {
  const CZAVSlab* s = RoomAt(position);
  const int v = s && IsRoomHole(s) ? 1 : 0;
  if (flag) *flag = v;
  return v;
}

ZAV_EXPORT void zavGetRoomCenter(int position, double* x, double* y) {
  const CZAVSlab* s = RoomAt(position);
  if (!s || !x || !y) return;
  s->GetInsidePoint(*x, *y);
}

ZAV_EXPORT void zavGetRoomCenterById(int id, double* x, double* y, int* found) {
  const CZAVSlab* s = RoomById(id);
  if (found) *found = s ? 1 : 0;
  if (s && x && y) s->GetInsidePoint(*x, *y);
}

ZAV_EXPORT void zavGetRoomDeadLoad(int position, double* dead) {
  if (!dead) return;
  *dead = 0.0;
  double live = 0;
  if (const CZAVSlab* s = RoomAt(position)) SlabLoadsInEffect(s, *dead, live);
}

ZAV_EXPORT void zavGetRoomLiveLoad(int position, double* live) {
  if (!live) return;
  *live = 0.0;
  double dead = 0;
  if (const CZAVSlab* s = RoomAt(position)) SlabLoadsInEffect(s, dead, *live);
}

ZAV_EXPORT void zavGetRoomDeaultDeadLoad(double* dead) {
  double live = 0;
  if (const CZAVBzcInfo* b = CModelProject::GetCurrentBzc(); b && dead) b->GetDeadLive(*dead, live);
}

ZAV_EXPORT void zavGetRoomDeaultLiveLoad(double* live) {
  double dead = 0;
  if (const CZAVBzcInfo* b = CModelProject::GetCurrentBzc(); b && live) b->GetDeadLive(dead, *live);
}

ZAV_EXPORT void zavGetRoomRf(int position, double* load) {
  const CZAVSlab* s = RoomAt(position);
  if (!s || !load) return;
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(s, L"roomrf", type, i, r, inherit);
  if (type != 0) {
    *load = r;
    return;
  }
  *load = 0.0;
  if (const CZAVBzcInfo* b = CModelProject::GetCurrentBzc()) {
    GetProperty(b, L"dbrfdxhz", type, i, r, inherit);
    if (type == zavND::CProperty::kReal) *load = r;
  }
}

// Mode, parameters and the per-edge list's length; the list itself either as a copy kept by the
// library until the next call (the pointer form: callers never hold the slab's own list) or
// copied into the caller's array (the sized form, at most capacity values).
static void ReadLoadTrans(int id, int* mode, double* p1, double* p2, int* count, int** edges, int* buffer,
                          int capacity, int* found) {
  static std::vector<int> handedOut;
  const CZAVSlab* s = RoomById(id);
  if (found) *found = s ? 1 : 0;
  if (!s) return;
  const SlabData& r = s->GetRecord();
  if (mode) *mode = r.LoadTransWay;
  if (p1) *p1 = r.LoadTransPara1;
  if (p2) *p2 = r.LoadTransPara2;
  const std::vector<int>& list = s->GetLoadTransList();
  if (count) *count = static_cast<int>(list.size());
  if (edges && !list.empty()) {
    handedOut = list;
    *edges = handedOut.data();
  }
  if (buffer)
    for (int i = 0; i < capacity && i < static_cast<int>(list.size()); ++i) buffer[i] = list[static_cast<std::size_t>(i)];
}

ZAV_EXPORT void zavGetRoomLoadTransById(int id, int* mode, double* p1, double* p2, int* count, int** edges,
                                        int* found) {
  ReadLoadTrans(id, mode, p1, p2, count, edges, nullptr, 0, found);
}

ZAV_EXPORT void zavGetRoomLoadTransByIdSized(int id, int* mode, double* p1, double* p2, int* count, int* edges,
                                             int capacity, int* found) {
  ReadLoadTrans(id, mode, p1, p2, count, nullptr, edges, capacity, found);
}

ZAV_EXPORT void zavGetRoomLoadTrans(int position, int* mode, double* p1, double* p2, int* count, int** edges,
                                    int* found) {
  if (const CZAVSlab* s = RoomAt(position)) zavGetRoomLoadTransById(s->GetID(), mode, p1, p2, count, edges, found);
}

ZAV_EXPORT int zavGetRoomYzbInfo(int position, int* first, int* second) {
  const CZAVSlab* s = RoomAt(position);
  if (!s) return 0;
  if (first) *first = s->GetRecord().BoxLayoutCount;
  if (second) *second = s->GetRecord().PrecastLayoutCount;
  return s->GetRecord().PrecastLayoutCount;
}

// ---------------------------------------------------------------- corners

void GetRoomCorners(const CZAVSlab* slab, std::vector<int>& all, std::vector<int>& simplified) {
  all.clear();
  simplified.clear();
  if (!slab) return;
  const std::vector<int>& ids = slab->GetRecord().GridIDs;
  const std::size_t n = ids.size();
  std::vector<const CZAVNode*> corners;
  for (std::size_t i = 0; i < n; ++i) {
    const CZAVEntity* ge = GetModelBlockById(ids[i]);
    const CZAVEntity* ne = GetModelBlockById(ids[(i + 1) % n]);
    const CZAVGrid* g = ge && IsLiveBlock(ge) ? CZAVGrid::Cast(const_cast<CZAVEntity*>(ge)) : nullptr;
    const CZAVGrid* next = ne && IsLiveBlock(ne) ? CZAVGrid::Cast(const_cast<CZAVEntity*>(ne)) : nullptr;
    if (!g || !next) return;
    const int end = g->GetNode2idNew();
    const bool endShared = end == next->GetNode1idNew() || end == next->GetNode2idNew();
    const CZAVEntity* c = GetLiveByIndex(endShared ? g->GetNode1idNew() : end);
    const CZAVNode* node = c ? CZAVNode::Cast(const_cast<CZAVEntity*>(c)) : nullptr;
    if (!node) return;
    corners.push_back(node);
  }
  for (const CZAVNode* c : corners) all.push_back(c->GetID());
  // Corners within 10 mm of the chord between their kept neighbours are dropped.
  constexpr double kTolerance = 10.0;
  std::vector<const CZAVNode*> kept;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const CZAVNode* prev = kept.empty() ? corners.back() : kept.back();
    const CZAVNode* next = corners[(i + 1) % corners.size()];
    double px, py, x, y, nx, ny;
    prev->GetXY(px, py);
    corners[i]->GetXY(x, y);
    next->GetXY(nx, ny);
    const double len = std::hypot(nx - px, ny - py);
    const double dist = len > 0 ? std::fabs((nx - px) * (py - y) - (px - x) * (ny - py)) / len : std::hypot(x - px, y - py);
    if (dist > kTolerance && std::hypot(x - px, y - py) > kTolerance) kept.push_back(corners[i]);
  }
  for (const CZAVNode* c : kept) simplified.push_back(c->GetID());
}

ZAV_EXPORT void zavGetRoomCorner(int position, std::vector<int>* all, std::vector<int>* corners) {
  if (!all || !corners) return;
  all->clear();
  corners->clear();
  GetRoomCorners(RoomAt(position), *all, *corners);
}

// ---------------------------------------------------------------- setters

ZAV_EXPORT void zavSetRoomThick(int position, int thick) {
  Change(RoomAt(position), [&](CZAVSlab& s) { s.SetThickDrop(thick, s.GetRecord().CC); });
}

ZAV_EXPORT void zavSetRoomCc(int position, int drop) {
  Change(RoomAt(position), [&](CZAVSlab& s) { s.SetThickDrop(s.GetRecord().Thick, drop); });
}

ZAV_EXPORT void zavSetRoomShape(int position, int shape) {
  Change(RoomAt(position), [&](CZAVSlab& s) { s.SetShape(shape); });
}

ZAV_EXPORT void zavSetRoomCenter(int position, double x, double y) {
  Change(RoomAt(position), [&](CZAVSlab& s) { s.SetInsidePoint(x, y); });
}

// Setting one load stores the other's value in effect with it (an unset load becomes an
// explicit copy of the storey default at this moment).
ZAV_EXPORT void zavSetRoomDeadLoad(int position, double dead) {
  Change(RoomAt(position), [&](CZAVSlab& s) {
    double d = 0, l = 0;
    SlabLoadsInEffect(&s, d, l);
    s.SetDeadLive(dead, l);
  });
}

ZAV_EXPORT void zavSetRoomLiveLoad(int position, double live) {
  Change(RoomAt(position), [&](CZAVSlab& s) {
    double d = 0, l = 0;
    SlabLoadsInEffect(&s, d, l);
    s.SetDeadLive(d, live);
  });
}

ZAV_EXPORT void zavSetRoomRf(int position, double load) {
  Change(RoomAt(position), [&](CZAVSlab& s) { SetPropertyByType(&s, L"roomrf", zavND::CProperty::kReal, 0, load); });
}

ZAV_EXPORT void zavSetRoomEdge(int position, int count, const int* gridIds) {
  if (count < 0 || (count > 0 && !gridIds)) return;
  Change(RoomAt(position), [&](CZAVSlab& s) { s.GetRecordRef().GridIDs.assign(gridIds, gridIds + count); });
}

ZAV_EXPORT void zavSetRoom(int position, int count, const int* gridIds, int, int thick, int drop, double live,
                           double dead) {
  CZAVSlab* slab = RoomAt(position);
  if (!slab) return;
  zavSetRoomEdge(position, count, gridIds);
  Change(slab, [&](CZAVSlab& s) {
    s.SetThickDrop(thick, drop);
    s.SetDeadLive(dead, live);
  });
}

ZAV_EXPORT void zavSetRoomById(int id, int count, const int* gridIds, int thick, int drop, double live,
                               double dead) {
  const CZAVSlab* s = RoomById(id);
  if (s) zavSetRoom(s->GetNo(), count, gridIds, id, thick, drop, live, dead);
}

ZAV_EXPORT void zavSetRoomLoadTransById(int id, int mode, double p1, double p2, int count, const int* edges) {
  CZAVSlab* slab = RoomById(id);
  if (!slab) return;
  const std::vector<int> list = count > 0 && edges ? std::vector<int>(edges, edges + count) : std::vector<int>();
  Change(slab, [&](CZAVSlab& s) {
    s.SetLoadTransfer(mode, p1, p2);
    s.SetLoadTransList(list);
  });
}

ZAV_EXPORT void zavSetRoomLoadTrans(int position, int mode, double p1, double p2, int count, const int* edges) {
  if (const CZAVSlab* s = RoomAt(position)) zavSetRoomLoadTransById(s->GetID(), mode, p1, p2, count, edges);
}

ZAV_EXPORT void zavSetRoomYZBInfo(int position, int first, int second) {
  Change(RoomAt(position), [&](CZAVSlab& s) { s.SetLayoutCounts(first, second); });
}

ZAV_EXPORT void zavSetRoomHollowSlabID(int position, int hollowId) {
  CZAVEntity* e = GetModelBlockById(hollowId);
  const CZAVHollowSlabDef* def = e && IsLiveBlock(e) ? CZAVHollowSlabDef::Cast(e) : nullptr;
  if (!def) return;
  Change(RoomAt(position), [&](CZAVSlab& s) {
    s.GetRecordRef().HollowDefIndex = static_cast<unsigned>(GetBlockIdIndex(def));
    s.SetDeckDefIndex(-1);
  });
}
