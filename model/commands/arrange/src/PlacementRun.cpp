#include "arrange/PlacementRun.h"

#include <algorithm>

#include <QControlBar.h>
#include <ModelProject.h>
#include <ZAVInsert.h>
#include <cadfw.h>
#include <controls/ControlNeighbours.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <plugin/ProjectServices.h>
#include <ZAVBzcInfo.h>
#include <zavshost.h>

#include "arrange/ArrangeParameters.h"
#include "arrange/Prototype.h"

int g_braceFirstEnd = 1;
int g_braceByGrid = 0;
int g_cantileverSlabKind = 0;
int g_fillerWallDefMode = 0;
int g_pointPlacementEnded = 0;

void ResetBraceFirstEnd() { g_braceFirstEnd = 1; }

void EndArrangeSession() {
  if (g_prototypeEntity) {
    CloseArrParaDialog();
    DestroyPrototypeEntity();
  }
  CString next;
  m4vInterfaceMgr::GetNextCmdName(next);
  if (next.GetLength() > 12 && next.Left(12).CompareNoCase(L"zav_arrange_") == 0) return;
  HideDefinitionManagerBar(nullptr);
}

int ShowDefinitionManagerBar(void*) {
  // Looked up from the manager's window each time: a bar that went with its window is never
  // reached through a kept pointer.
  QControlBar* bar = QGetControlBar(zavctl::GetDefinitionManagerWnd());
  if (!bar || QIsVisible(bar)) return 0;
  QShowControlBar(bar, TRUE, FALSE);
  QAdjustFloatWnd(bar);
  return 0;
}

int HideDefinitionManagerBar(void*) {
  QControlBar* bar = QGetControlBar(zavctl::GetDefinitionManagerWnd());
  if (bar && QIsVisible(bar)) QShowControlBar(bar, FALSE, FALSE);
  return 0;
}

void ShowLoadModuleLayers(int flags, int on, int refresh) {
  if (zavsvc::GetCurrentModule() != 6) return;
  if (flags & 1) {
    zavdisp::SetKindShown(82, on);
    SetKindLayerOpen(82, 0, 1, on);
    SetKindLayerOpen(82, -1, 0, on);
    SetKindLayerOpen(85, 0, 1, on);
    zavdisp::SetKindLoadShown(82, on);
  }
  if (flags & 2) {
    zavdisp::SetShowLoadDead(on);
    zavdisp::SetShowLoadLive(on);
    for (int s = 1; s <= 4; ++s) SetKindLayerOpen(71, 0, s, on);
    SetKindLayerOpen(81, 0, 1, on);
    for (int d = 1; d <= 8; ++d)
      for (int s = 1; s <= 4; ++s) SetKindLayerOpen(71, d, s, on);
    SetKindLayerOpen(71, 78, 4, on);
  }
  if (refresh) m4vInterfaceMgr::Regen();
}

namespace {

// Walls and secondary beams are shown with beams, cantilever slabs with rooms.
int FoldKind(int k) { return k == 1 || k == 14 ? 12 : k == 62 ? 65 : k; }

// Whether a load of case c on an element of kind k is shown for target T and case reference C
// (wanted: C as the current custom case makes it). shown: the display switch that applies.
bool LoadVisible(int T, int C, int wanted, int k, int c, bool shown) {
  const int folded = FoldKind(k), target = FoldKind(T);
  if ((target == folded || T == 0) && c == wanted) return shown;
  if (target == folded && wanted == 0) return shown;
  if (k == 11 && (T == 11 || T == 0)) {
    // Wind cases on columns: each direction shows its two column cases.
    static const int pairs[4][2] = {{9, 13}, {10, 14}, {11, 15}, {12, 16}};
    if (C >= 5 && C <= 8) return (c == pairs[C - 5][0] || c == pairs[C - 5][1]) && shown;
    return ((c % 2 == 0) == (wanted % 2 == 0)) && shown;
  }
  return c == 78 && C == 2;
}

}  // namespace

void ShowLoadsForTarget(int targetKind, int caseRef, int) {
  int wanted = caseRef;
  if (const int custom = GetCurLoadCaseId(); custom > 0) wanted = caseRef == 3 ? -custom : custom;
  m4vDbObjectTable* table = m4vInterfaceMgr::GetWorkingDataBase()->GetEntitytable();
  std::vector<vDrawDbEntity*> all;
  table->Enum(all);
  for (vDrawDbEntity* obj : all) {
    auto* ins = dynamic_cast<CZAVInsert*>(obj);
    if (!ins || ins->isErased()) continue;
    CZAVZrcInfo* zrc = ins->GetZrcInfo();
    if (!zrc) continue;  // in no natural storey: left as it is
    ins->SetZrcID(zrc->GetID());
    const auto* load = CZAVLoad::Cast(ins->GetBlock());
    if (!IsLiveBlock(load)) continue;
    if (std::find(g_ShownZrcIds.begin(), g_ShownZrcIds.end(), ins->GetZrcID()) == g_ShownZrcIds.end()) {
      ins->Visible(false);
      continue;
    }
    const CZAVEntity* element = load->GetLoadedEntity();
    const int k = element ? element->GetKind() : 0;
    const bool shown = zavdisp::IsKindLoadShown(targetKind != 0 ? targetKind : k) != 0;
    ins->Visible(LoadVisible(targetKind, caseRef, wanted, k, load->GetLoadCase(), shown));
  }
  m4vInterfaceMgr::Regen();
}

void RebuildWorkTreeNode(int code) {
  if (code == 0 || !zavctl::GetWorkTreeBar()) return;  // no node, or the work tree is closed
  CString what;
  what.Format(L"work-tree node %d", code);
  zavctl::LogNotAvailable(what);
}
