#include "commands/CmdServices.h"

#include "draw/TempGridCurves.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include <host/property_window.h>
#include <testkit/transcript.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVEntity.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "controls/SelectModeDlg.h"
#include "plugin/ProjectServices.h"

namespace zavcmd {

namespace {

CmdServices* g_installed = nullptr;

CmdServices& Defaults() {
  static CmdServices d;
  return d;
}

constexpr double kCollinearDistance = 50.0;
constexpr double kParallelTolerance = 0.01;

bool NodeXY(const CZAVNode* n, double& x, double& y) {
  if (!n) return false;
  n->GetXY(x, y);
  return true;
}

double DistToLine(double px, double py, double ax, double ay, double ux, double uy) {
  return std::fabs((px - ax) * uy - (py - ay) * ux);
}

bool SameLine(const CZAVGrid* a, const CZAVGrid* b) {
  double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
  if (!NodeXY(a->GetNode1(), ax1, ay1) || !NodeXY(a->GetNode2(), ax2, ay2)) return false;
  if (!NodeXY(b->GetNode1(), bx1, by1) || !NodeXY(b->GetNode2(), bx2, by2)) return false;
  const double la = std::hypot(ax2 - ax1, ay2 - ay1), lb = std::hypot(bx2 - bx1, by2 - by1);
  if (la <= 0 || lb <= 0) return false;
  const double ux = (ax2 - ax1) / la, uy = (ay2 - ay1) / la;
  const double vx = (bx2 - bx1) / lb, vy = (by2 - by1) / lb;
  if (std::fabs(ux * vy - uy * vx) > kParallelTolerance) return false;
  return DistToLine(bx1, by1, ax1, ay1, ux, uy) <= kCollinearDistance &&
         DistToLine(bx2, by2, ax1, ay1, ux, uy) <= kCollinearDistance;
}

bool SameArc(const CZAVGrid* a, const CZAVGrid* b) {
  if (a->GetCenidNew() != b->GetCenidNew()) return false;
  double cx, cy, ax, ay, bx, by;
  if (!NodeXY(a->GetCenNode(), cx, cy) || !NodeXY(a->GetNode1(), ax, ay) || !NodeXY(b->GetNode1(), bx, by))
    return false;
  return std::fabs(std::hypot(ax - cx, ay - cy) - std::hypot(bx - cx, by - cy)) <= kCollinearDistance;
}

}  // namespace

void LogNotAvailable(const wchar_t* what) {
  zavplat::Transcript::Instance().Record(L"log", std::wstring(what) + L": not available");
}

CmdServices& Services() { return g_installed ? *g_installed : Defaults(); }

int RequireOpenProject() { return Services().HasProjectName() ? 1 : RefuseWithoutProject(); }

int RefuseWithoutProject() {
  zavplat::SetCommandRefusal(L"not valid now: no project is open");
  return 0;
}

CmdServices* SetServices(CmdServices* services) {
  CmdServices* old = g_installed;
  g_installed = services;
  return old;
}

int CmdServices::HasProjectName() { return zavsvc::GetProjectFileName().IsEmpty() ? 0 : 1; }

int CmdServices::GetCurrentModule() { return zavsvc::GetCurrentModule(); }

void CmdServices::RedrawFloorGridTemp() { FormGridFromTempCurves(nullptr); }

void CmdServices::ClearSelectionAndProperties() {
  if (m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase()) db->GetEntitytable()->ClearSelectObjects();
  m4vInterfaceMgr::Regen();
  QShowPropertyWnd(0, 2, nullptr);
}

// Tab in the pick loop shows the new mode on the selection-mode panel (or its stand-ins).
void CmdServices::ShowSelectModeInPanel(int mode) { ::ShowSelectModeInPanel(mode); }
void CmdServices::SetGeneralSelectMode(int) {}

namespace {

// The kind code that begins a model layer's name ("ZAV_<kind>_..."); false for other layers,
// whose locks the commands leave alone.
bool LayerKindCode(const CString& name, int& code) {
  return std::swscanf(static_cast<const wchar_t*>(name), L"ZAV_%d", &code) == 1;
}

// The codes left pickable by the last lock (empty: every layer).
std::vector<int>& UnlockedCodes() {
  static std::vector<int> codes;
  return codes;
}

// Pick locks (snapping stays): every model layer whose code is not in the list; an empty list
// releases them all.
void LockModelLayersExcept(const std::vector<int>& codes) {
  UnlockedCodes() = codes;
  m4vDbLayerTable* t = m4vInterfaceMgr::GetWorkingDataBase()->GetLayertable();
  for (vDrawDbLayerTableRecord* layer : t->zAll()) {
    int code = 0;
    if (layer && LayerKindCode(layer->getName(), code))
      layer->LockEx(!codes.empty() && std::find(codes.begin(), codes.end(), code) == codes.end());
  }
}

}  // namespace

// 0 releases every lock; -1000 (drawing) keeps nodes, grid lines and the underlay pickable;
// -3000 nodes, grid lines and the spatial grid; 10 and -10 only the temporary layers (which
// carry no kind code); any other value that kind only.
void CmdServices::LockLayersByMode(int mode) {
  switch (mode) {
    case 0: LockModelLayersExcept({}); break;
    case -1000: LockModelLayersExcept({-1, -2, -1000}); break;
    case -3000: LockModelLayersExcept({-1, -2, -6}); break;
    case 10:
    case -10: LockModelLayersExcept({0x7fffffff}); break;
    default: LockModelLayersExcept({mode}); break;
  }
}
void CmdServices::ReapplyWorkPanelSelectFilter() {}
void CmdServices::LockLayersExceptCodes(const std::vector<int>& codes, int, int) {
  LockModelLayersExcept(codes.empty() ? std::vector<int>{0x7fffffff} : codes);
  UnlockedCodes() = codes;
}
void CmdServices::GetUnlockedLayerCodes(std::vector<int>& out) { out = UnlockedCodes(); }
void CmdServices::LockAllButGridLayer() { LogNotAvailable(L"layer locks"); }

int CmdServices::GetInterStoreyEditCount() { return 0; }
int CmdServices::GetInterStoreyEditId(int) { return 0; }
int CmdServices::StepInterStoreyEdit(int, int) { return 1; }

void CmdServices::FindCollinearGrids(const CZAVGrid* grid, std::vector<CZAVGrid*>& out, int includeSelf) {
  if (!grid || !IsLiveBlock(grid)) return;
  CZAVGrid* self = const_cast<CZAVGrid*>(grid);
  if (includeSelf) out.push_back(self);
  CZAVBzcInfo* floor = grid->GetStdFloorInfo();
  m4vDbGroup* g = floor ? floor->GetGroup(-2) : nullptr;
  if (!g || !g_pModelProject) return;
  for (const m4vUniqueID& uid : g->zIds()) {
    CZAVGrid* other = g_pModelProject->GetById<CZAVGrid>(uid);
    if (!other || other == grid || !IsLiveBlock(other)) continue;
    if (grid->IsArc() != other->IsArc()) continue;
    if (grid->IsArc() ? SameArc(grid, other) : SameLine(grid, other)) out.push_back(other);
  }
}

void CmdServices::GetMembersOfKind(const CZAVGrid* grid, int kind, std::vector<CZAVEntity*>& out) {
  if (!grid) return;
  for (unsigned idx : grid->GetMemberIDs()) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(grid, static_cast<int>(idx));
    if (e && IsLiveBlock(e) && (kind == 0 || e->GetKind() == kind)) out.push_back(e);
  }
}

void CmdServices::SetUcsBase(const m4vPoint3d&, const m4vVector3d&, const m4vVector3d&) {
  LogNotAvailable(L"user coordinate system");
}

bool CmdServices::GetSlabOutlineWithLevel(const CZAVEntity*, std::vector<m4vPoint3d>&) {
  LogNotAvailable(L"slab outline with level");
  return false;
}

void CmdServices::SetDynInputPoints(const std::vector<m4vPoint3d>&) { LogNotAvailable(L"dynamic input points"); }

}  // namespace zavcmd
