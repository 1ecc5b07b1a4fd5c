// The slab modification commands: thickness and level drop ("zav_modify_Slab_Thick",
// "zav_modify_Slab_cc"), the surface loads ("zav_modify_load_slab_dead", "..._live",
// "..._deadlive") and the load-transfer way ("zav_modify_TransWay"). Each runs the arrangement pick loop over the rooms of the current standard
// storey with its tool window open (arrange/ToolWindowWords.h) and writes into every picked
// room the value the window holds at the moment of the pick, one undo step per picked set.
#pragma once

// Thickness the thickness command writes: 0 none chosen yet (the storey default is offered),
// 9999 the storey default. Back to 0 when its window closes.
void SetSlabThickToApply(int thickness);
int GetSlabThickToApply();
// Drop the drop command writes (mm, downward positive); kept when its window closes.
void SetSlabCcToApply(int drop);
int GetSlabCcToApply();

// The slab-load window's values: dead and live (kN/m²), the combined box ("恒载活载同时输入")
// and the restore box ("恢复本层默认值").
struct SlabLoadWindowValues {
  double dead = 0, live = 0;
  int both = 0, restore = 0;
};
SlabLoadWindowValues& SlabLoadWindow();
// The values a pick writes for a load type (1 dead, 2 live; the combined command reads as live):
// with restore ticked the combined box makes both 9999, otherwise the type's own value.
void GetSlabLoadValues(int loadType, double& dead, double& live);

// The transfer-way window's mode (1 one-way, 2 two-way, 3 perimeter) back to two-way.
void ResetTransferWayState();

// Every value above back to its start, and no label left (the host session's end; tests between
// cases).
void ResetSlabCommandState();
