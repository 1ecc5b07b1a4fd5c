#include "arrange/Prototype.h"

#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <core/BeamCreators.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <core/WallOpeningCreators.h>
#include <edit/SlabCommands.h>
#include <load/ZAVLoad.h>
#include <zavshost.h>
#include <opening/ZAVWindow.h>
#include <testkit/transcript.h>
#include <wall/ZAVWall.h>
#include <ModelProject.h>
#include <core/PlaoCreators.h>
#include <plao/ZAVPlao.h>

#include "arrange/ArrangeParameters.h"
#include "arrange/LoadPlacement.h"
#include "arrange/PlacementHelpers.h"
#include "arrange/PlacementRun.h"

CZAVEntity* g_prototypeEntity = nullptr;

namespace {
// Offsets beyond 100 m are typing slips: stored as 0.
int WithinOffsetRange(int v) { return v > 100000 || v < -100000 ? 0 : v; }
}  // namespace

int g_axisAngleRef = 0;

CZAVEntity* CreatePrototypeEntity(int kind, int show) {
  if (show) ShowDefinitionManagerBar(nullptr);
  DestroyPrototypeEntity();
  switch (kind) {
    case 1: g_prototypeEntity = AddWall(nullptr, 0, -1, nullptr, 0, 0, 0, 0, 0); break;
    case 11: g_prototypeEntity = AddColumn(nullptr, 0, -1, nullptr, 0, 0, 0, 0.0, 0); break;
    case 12: g_prototypeEntity = AddBeam(nullptr, 0, -1, nullptr, 0, 0, 0, 0.0, 0); break;
    case 21: g_prototypeEntity = AddWindow(nullptr, 0, -1, nullptr, 0, 0, 0, 0); break;
    case 62: g_prototypeEntity = AddPlao(CModelProject::GetCurrentBzc(), 0, -1, -1, 0, 0, 0, 0); break;
    case 71: g_prototypeEntity = AddLoad(CModelProject::GetCurrentBzc(), 0, 0, -1, -1, 0); break;
    default:
      zavplat::Transcript::Instance().Record(L"log", L"placement prototype of kind " + std::to_wstring(kind) +
                                                      L": not available");
      break;
  }
  return g_prototypeEntity;
}

void DestroyPrototypeEntity() {
  delete g_prototypeEntity;
  g_prototypeEntity = nullptr;
}

int GetPrototypeKind() { return g_prototypeEntity ? g_prototypeEntity->GetKind() : 0; }

void SetPrototypeParam(int param, int value, double real, const int* index) {
  CZAVEntity* p = g_prototypeEntity;
  if (!p) return;
  if (param == 22) {
    const int idx = index ? *index : -1;
    p->SetDefinitionIndex(idx);
    if (p->GetKind() == 1 || p->GetKind() == 21) p->SetDefinition(idx, value);
  }
  if (auto* w = CZAVWall::Cast(p)) {
    switch (param) {
      case 16: w->SetEA(WithinOffsetRange(value)); break;
      case 17: w->SetEZ(value); break;
      case 18: w->SetEZ1(value); break;
      case 19: w->SetEZ2(value); break;
      case 33: w->SetEX1(value); break;
      case 36: w->SetEX2(value); break;
      case 61: w->SetEA1(value); break;
      case 110: w->SetEZ3(w->GetEZ()); break;
      default: break;
    }
  } else if (auto* c = CZAVColumn::Cast(p)) {
    switch (param) {
      case 7: c->SetEX(value); break;
      case 8: c->SetEY(value); break;
      case 9: c->SetEZ(value); break;
      case 10: c->SetAG(real); break;
      default: break;
    }
  } else if (auto* b = CZAVBeam::Cast(p)) {
    switch (param) {
      case 10: b->SetRotation(static_cast<double>(value)); break;
      case 16: b->SetOffset(WithinOffsetRange(value)); break;
      case 18: b->SetElevation1(value); break;
      case 19: b->SetElevation2(value); break;
      default: break;
    }
  } else if (auto* load = CZAVLoad::Cast(p)) {
    // The case: under a current custom load case its ID for dead and live, its negative else.
    const int custom = GetCurLoadCaseId();
    if (param == 54) load->SetLoadCase(custom <= 0 ? value : value == 1 || value == 2 ? custom : -custom);
  } else if (auto* slab = CZAVPlao::Cast(p)) {
    switch (param) {
      case 9: slab->SetEZ(value); break;
      case 20: slab->SetEC(value); break;
      default: break;
    }
  } else if (auto* o = CZAVWindow::Cast(p)) {
    switch (param) {
      case 9: o->SetEZ(value); break;
      case 20: o->SetEC(value); break;
      default: break;
    }
  }
}

void ResetPlacementState() {
  CloseArrParaDialog();
  DestroyPrototypeEntity();
  ReleaseDefinitionManagerWindow();
  g_axisAngleRef = 0;
  g_braceFirstEnd = 1;
  g_braceByGrid = 0;
  g_cantileverSlabKind = 0;
  g_fillerWallDefMode = 0;
  g_pointPlacementEnded = 0;
  ResetSlabCommandState();
  ResetLoadPlacement();
}

namespace {
// The grid line a pick designates: the grid itself, or the grid of a member on one.
CZAVGrid* GridOfPick(CZAVEntity* e) {
  if (CZAVGrid* g = CZAVGrid::Cast(e)) return g;
  if (!e) return nullptr;
  const int k = e->GetKind();
  if (k != 1 && k != 12 && k != 21 && k != 62) return nullptr;
  return CZAVGrid::Cast(GetEntityByIndexInOwnerDb(e, e->GetGridIndex()));
}
}  // namespace

int PlacePrototypeAt(CZAVEntity* target, const m4vPoint3d* pick, CZAVGrid* axisGrid) {
  CZAVEntity* p = g_prototypeEntity;
  // The column's reference grid line is still to be picked.
  if (!p || !IsLiveBlock(target) || g_axisAngleRef == 1) return 0;
  if (p->GetDefinitionIndex() == -1) return 0;  // no definition chosen
  switch (p->GetKind()) {
    case 11: {
      CZAVNode* node = CZAVNode::Cast(target);
      if (!node && target->GetKind() == 11) node = GetNodeByIndexInOwnerDb(target, CZAVColumn::Cast(target)->GetNodeIndex());
      return node ? PlaceColumnAtNode(node, pick, axisGrid) : 0;
    }
    case 12: return PlaceBeamOnGrid(GridOfPick(target), pick);
    case 1: return PlaceWallOnGrid(GridOfPick(target), pick);
    case 21: return PlaceWindowOnGrid(GridOfPick(target));
    case 62: return PlaceCantileverSlabOnGrid(GridOfPick(target), pick);
    case 71: {
      const int k = target->GetKind();
      if ((k == 1 || k == 12 || k == 14 || k == 21) && !LoadFitsMember(target, p->GetDefinitionIndex())) {
        m4vInterfaceMgr::SetCmdLinePrompt(QGetLanguageCode() == 1 ? L"Load out of range, can't arrangement!"
                                                                  : L"荷载超出范围，不能布置!");
        return 0;
      }
      return PlaceLoadOnEntity(target);
    }
    default: return 0;
  }
}
