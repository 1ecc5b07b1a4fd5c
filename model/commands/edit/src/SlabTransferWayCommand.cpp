// "zav_modify_TransWay": the load-transfer way of picked rooms from the window 1313 "导荷方式"
// (words: mode=1 one-way "对边传导", 2 two-way "梯形三角形传导", 3 perimeter "周边布置"). One-way on
// one rectangular room asks for its bearing edge (edges 1 and 3 give +1, 2 and 4 give -1);
// one-way on several asks x or y for all rectangular ones; two-way takes rectangular rooms
// without precast slabs; perimeter empties the room's list of non-bearing edges and, on one
// room, appends each edge picked next until Esc or the right key. A switch of the window's mode
// drops the set just picked and goes back to picking rooms.
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <cadfw.h>
#include <commands/SelectionState.h>
#include <core/ModelInput.h>
#include <core/SlabGeneration.h>
#include <registration/CommandRegistration.h>
#include <slab/ZAVSlab.h>
#include <zavshost.h>

#include "arrange/ArrangeCommand.h"
#include "arrange/ToolWindowWords.h"
#include "edit/SlabCommands.h"

namespace {

constexpr double kEdgeReach = 500.0;

const ToolWindowWords kTransferWindow{1313, L"导荷方式", {{L"mode", FieldKind::Choice, {L"1", L"2", L"3"}}}};

int g_transferMode = 2;  // the window's radio buttons

bool English() { return QGetLanguageCode() == 1; }

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The edge (1 to 4) of a room with exactly four corners nearest the point within 500 mm; the
// earlier edge on equal distances; 0 without one.
int FindRectRoomEdgeAtPoint(const CZAVSlab* room, double x, double y) {
  std::vector<CZAVNode*> all, corners;
  room->GetRoomCorners(all, corners, 1.0);
  if (corners.size() != 4) return 0;
  int best = 0;
  double bestD = kEdgeReach;
  for (int i = 0; i < 4; ++i) {
    double ax, ay, bx, by;
    corners[i]->GetXY(ax, ay);
    corners[(i + 1) % 4]->GetXY(bx, by);
    const double d = SegmentDistance(x, y, ax, ay, bx, by);
    if (d < bestD) bestD = d, best = i + 1;
  }
  return best;
}

// The first grid line of the room, in the order of its grid list, passing within 500 mm of the
// point (not the nearest): its model ID, 0 without one.
int FindRoomGridAtPoint(const CZAVSlab* room, double x, double y) {
  for (int index : room->GetOutlineGridList()) {
    const auto* g = g_pModelProject->GetByIndex<CZAVGrid>(index);
    if (!IsLiveBlock(g) || !g->GetNode1() || !g->GetNode2()) continue;
    double ax, ay, bx, by;
    g->GetNode1()->GetXY(ax, ay);
    g->GetNode2()->GetXY(bx, by);
    if (SegmentDistance(x, y, ax, ay, bx, by) < kEdgeReach) return g->GetID();
  }
  return 0;
}

void SetWay(CZAVSlab* room, int way, bool clearEdges) {
  EntityWriteScope w(room);
  if (clearEdges) room->SetLoadTransList({});
  room->SetLoadTransWay(way);
}

class CZAVCmdModifySlabTransWay : public CZAVCmdArrange {
  ZAV_COMMAND_DECLARE(CZAVCmdModifySlabTransWay)
 public:
  CZAVCmdModifySlabTransWay() : CZAVCmdArrange(65, {65, 95}) {}

  void Do() override {
    CZAVCmd::Do();
    FormFloorSlabs(1, nullptr, 0);  // the rooms to pick, as the other slab commands do
    SetSelectModeValue(0);
    modeSeen_ = g_transferMode;
    stage_ = 0;
    room_ = nullptr;
    RunWithCallback(nullptr);
  }
  CString GetModePrompt(int) override {
    if (stage_ == 0) return English() ? L"select slab" : L"选择楼板";
    if (g_transferMode == 1) return English() ? L"Choose stressed side[ESC end]" : L"选择受力边[ESC结束]";
    return English() ? L"Choose side isn't stressed [ESC end]" : L"选择不受力边[ESC结束]";
  }
  int AcceptPickedSet() override {
    if (g_transferMode != modeSeen_) {
      modeSeen_ = g_transferMode;
      BackToRooms();
      return 0;
    }
    if (g_transferMode == 3 && stage_ == 1 && GetLastKey() == 2) {
      BackToRooms();
      return 0;
    }
    return 1;
  }
  void OnBegin() override {
    windowOpen_ = OpenToolWindow(kTransferWindow, [](const WindowValues& v) {
      if (auto m = v.find(L"mode"); m != v.end()) g_transferMode = static_cast<int>(m->second) + 1;
      return true;
    });
    modeSeen_ = g_transferMode;
    SetPickLayerList({65, 95});
    CZAVCmdArrange::OnBegin();
  }
  int IsBatchMode() override { return !windowOpen_ || CZAVCmdArrange::IsBatchMode(); }
  void OnModeShown(int) override {
    m4vInterfaceMgr::SetCmdLinePrompt(stage_ == 0 ? L"选择楼板"
                                      : g_transferMode == 1 ? L"请指定受力边"
                                                            : L"点取此房间的不受力边(ESC结束):");
  }
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override {
    if (stage_ == 0) PickRooms(entities);
    else if (!points.empty()) PickEdge(points.front(), entities);
    m4vInterfaceMgr::Regen();
    CZAVSelectCmd::ProcessSelection(entities, std::move(shown), points);
    return 1;
  }
  void OnEnd() override {
    CloseToolWindow();
    SetPickLayers(0);
    CZAVCmdArrange::OnEnd();
  }

 private:
  void BackToRooms() {
    stage_ = 0;
    room_ = nullptr;
    SetPickLayerList({65, 95});
  }
  void ToEdges(CZAVSlab* room) {
    room_ = room;
    stage_ = 1;
    SetPickLayerList({12, 1, 65, 95});
  }
  void PickRooms(const EntityList& entities) {
    // Picks that do not begin with a room take nothing.
    if (entities.empty() || !CZAVSlab::Cast(entities.front())) return;
    std::vector<CZAVSlab*> rooms;
    for (CZAVEntity* e : entities)
      if (auto* s = CZAVSlab::Cast(e); s && IsLiveBlock(s)) rooms.push_back(s);
    switch (g_transferMode) {
      case 1:
        if (rooms.size() > 1) OneWayByAxis(rooms);
        else if (rooms[0]->IsRectangular()) ToEdges(rooms[0]);
        else
          m4vInterfaceMgr::SetCmdLinePrompt(English() ? L"The rectangular room shall not apply!"
                                                      : L"非矩形房间只能按周边导荷方式");
        break;
      case 2: {
        EntityEditScope edit;
        for (CZAVSlab* r : rooms) {
          if (r->GetRecord().HasPrecastLayout(0)) {
            m4vInterfaceMgr::SetCmdLinePrompt(English() ? L"Have a precast slab in the boundary conduction mode only!"
                                                        : L"有预制板的房间只能按对边传导方式");
          } else if (r->IsRectangular()) {
            EntityWriteScope w(r);
            r->SetLoadTransfer(2, 1, 1);
          } else {
            m4vInterfaceMgr::SetCmdLinePrompt(English()
                                                  ? L"The rectangular room can only press surrounding guide charge mode!"
                                                  : L"非矩形房间只能按周边导荷方式");
          }
        }
        break;
      }
      case 3: {
        EntityEditScope edit;
        for (CZAVSlab* r : rooms) SetWay(r, 3, true);
        if (rooms.size() == 1) ToEdges(rooms[0]);
        break;
      }
      default: break;
    }
  }
  // Several rooms one-way: the bearing beams along x (-1) or y (+1) for every rectangular one.
  void OneWayByAxis(const std::vector<CZAVSlab*>& rooms) {
    CString answer;
    const CString prompt = English() ? L"X Beam for mechanical side(x)/Y Beam for mechanical side(Y)/Cancel"
                                     : L"X向梁为受力边(x)/y向梁为受力边(y)/取消";
    if (m4vInterfaceMgr::GetSCString(answer, prompt) != 1) return;
    answer.Trim();
    const int way = answer.CompareNoCase(L"x") == 0 ? -1 : answer.CompareNoCase(L"y") == 0 ? 1 : 0;
    if (!way) return;
    EntityEditScope edit;
    for (CZAVSlab* r : rooms)
      if (r->IsRectangular()) SetWay(r, way, false);
  }
  void PickEdge(const m4vPoint3d& at, const EntityList& entities) {
    if (!IsLiveBlock(room_)) return BackToRooms();
    if (g_transferMode == 1) {
      const int edge = FindRectRoomEdgeAtPoint(room_, at.x, at.y);
      if (!edge) return;
      {
        EntityEditScope edit;
        SetWay(room_, edge % 2 == 1 ? 1 : -1, false);
      }
      BackToRooms();
    } else if (g_transferMode == 3 && entities.size() == 1) {
      const int grid = FindRoomGridAtPoint(room_, at.x, at.y);
      if (!grid) return;
      EntityEditScope edit;
      EntityWriteScope w(room_);
      std::vector<int> edges = room_->GetLoadTransList();
      edges.push_back(grid);
      room_->SetLoadTransList(edges);
      room_->SetLoadTransWay(3);
    }
  }

  int stage_ = 0;
  int modeSeen_ = 0;
  CZAVSlab* room_ = nullptr;
  bool windowOpen_ = false;
};
ZAV_COMMAND_DEFINE(CZAVCmdModifySlabTransWay)
ZAV_REGISTER_COMMAND(CZAVCmdModifySlabTransWay, L"zav_modify_TransWay")

}  // namespace

void ResetTransferWayState() { g_transferMode = 2; }
