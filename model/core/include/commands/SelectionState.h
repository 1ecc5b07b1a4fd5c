// Library-wide selection state: values commands set before they run the pick loop and that
// entities, dialogs and panels read. One instance each; user-interface thread only.
#pragma once
#include <vector>

class CZAVEntity;

// 0 target, 1 axis, 2 window, 3 polygon; kept between commands.
extern int SelectMode;
// While set, target, window and polygon picks also take a window and the loop keeps picking
// until the right button confirms; each non-empty pick replaces the picked set.
extern int AcceptWindowPick;
// 1: the target mode picks objects; 0: it asks for a point instead.
extern int ObjectPickMode;
// Column angle grid line: 0 off, 1 waiting for the grid line, above 1 the id of the one taken.
extern int AngleGridState;
// While set, the pick loop runs only the begin and end hooks.
extern int NonInteractiveMode;
// The loop hands the whole picked set once instead of one set per edited storey.
extern int WholeSetForEditedFloors;
// 1 while the loop runs the passes of the other storeys of the inter-storey edit list.
extern int InterStoreyPassRunning;
// The entities picked so far in the current loop.
extern std::vector<CZAVEntity*> PickedSet;
// Set while arrangement previews draw an entity during input.
extern int PreviewDrawing;

// Stores 0, 1 and 2 unchanged and every other value as 3; the general selection command
// follows the same mode.
void SetSelectMode(int mode);
// Stores the mode, any value outside 0..3 as 0.
void SetSelectModeValue(int mode);
int GetSelectMode();
void SetAcceptWindowPick(int flag);
void SetPreviewDrawing(int flag);

// The next mode of the Tab cycle: 0 -> 1 -> 2 -> 3 -> 0.
int NextSelectMode(int mode);

// Back to the values at load (tests, project close).
void ResetSelectionState();
