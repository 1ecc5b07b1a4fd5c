// What outlives one pick of a placement run: the placement switches the dialogs and commands
// share, the end of a run (which keeps the definition manager's bar open only for another
// placement command), the skin and load layers hidden while members are placed in the spatial
// module, and the loads shown for one member kind and load case.
#pragma once

// 1 while the next node the brace placement takes is the first end of a new brace.
extern int g_braceFirstEnd;
// Brace placement way of the brace dialog: 0 by nodes, 1 by grid lines.
extern int g_braceByGrid;
// Cantilever slab sub-kind being placed: 0 cantilever slab, 1 balcony, 2 air-conditioner
// slab, 3 eaves.
extern int g_cantileverSlabKind;
// Set while filler walls are placed (the section dialog then edits filler-wall values).
extern int g_fillerWallDefMode;
// Set when the point-by-point placement of the slab-hole dialog ended: the pick loop then
// skips picking.
extern int g_pointPlacementEnded;

void ResetBraceFirstEnd();

// Ends the placement run: the parameter dialog closes, the prototype goes; the definition
// manager's bar stays open only when the next command is another "zav_arrange_..." command.
void EndArrangeSession();
// Shows (hides) the docked bar of the definition manager; nothing without a manager window.
// The argument is not read. Both answer 0.
int ShowDefinitionManagerBar(void* unused);
int HideDefinitionManagerBar(void* unused);

// Switches the skin layers (flags bit 1) and the load layers (bit 2) to on, only in the
// spatial module (code 6); refresh regenerates the view afterwards.
void ShowLoadModuleLayers(int flags, int on, int refresh);
// Shows the load references of one member kind (0 all) and load case reference, hides the
// other loads; walls and secondary beams count as beams, cantilever slabs as rooms.
void ShowLoadsForTarget(int targetKind, int caseRef, int unused = 0);

// Rebuilds one node of the work tree (4097 beams, 4098 columns, ...); nothing while the work
// tree is closed.
void RebuildWorkTreeNode(int code);
