// Placement of member loads: the load-arrangement dialog (1446 "选择模式", stood in by words,
// ToolWindowWords.h) with the load list of the definition manager, and the placement of one
// copy of the load prototype (kind 71) on a picked member or node.
#pragma once

class CZAVEntity;

struct LoadArrangement {
  // The member kind whose load list the definition manager shows (12 beams and walls, 11
  // columns, -1 nodes, 14 secondary beams, 21 openings); 0 when none.
  int targetKind = 0;
  // "布置同类别荷载方式": 0 "叠加" adds to the loads there, 1 "覆盖" replaces those of the same
  // case and shape.
  int replace = 0;
  // "下一集中荷载偏移(m)": the step by which a concentrated load moves after each placement
  // (0: none).
  double step = 0;
};
LoadArrangement& LoadDialog();

// The definition last chosen for a target kind's load list (CAD index, -1 none).
int RememberedLoadDef(int targetKind);
void RememberLoadDef(int targetKind, int defIndex);

// Puts one copy of the load prototype on the target: it must be of the target kind (a wall for
// the beam list too), live and of a live standard storey. The prototype's case follows a current
// custom load case; in replace mode the target's loads of the same case and shape go first
// (loads from skins stay); after a concentrated load (shapes 4, 24, 64) the prototype's
// definition moves on by the dialog's step. 1 when a load was placed.
int PlaceLoadOnEntity(CZAVEntity* target);

// Everything above back to its start (the session's end; tests).
void ResetLoadPlacement();
