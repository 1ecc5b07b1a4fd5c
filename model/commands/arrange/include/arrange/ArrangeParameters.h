// Stand-in of the definition manager and the modeless arrangement-parameter dialog, which are
// not built: the placement and drawing commands take the prototype's section and placement
// values as one typed answer of words NAME=VALUE (mm, degrees), e.g. "b=300 h=600 ez1=-50".
//   column (11): b h ex ey ez ag        beam (12): b h ea ez1 ez2 ag
//   wall (1):    t ea ez ez1 ez2 ea1    opening (21): w h ec ez dr
//   cantilever slab (62): w (width along the grid line, 0 the whole line) l (projection)
//                         t (thickness, 0 that of the room) ec ez
// b/h (t, w/h, l) give a rectangular concrete section, found among the project's definitions or
// added like the definition manager's "add" does. Each value is read strictly and checked against
// its range in the one table (common/InputRanges.h) as it will be stored (whole millimetres).
// Refused, with nothing changed: an unknown word, a value that is not a number or lies outside
// its range, and a set without the sizes of the kind (column and beam b and h, wall t, opening
// w and h, cantilever slab l).
#pragma once
#include <afxstr.h>

class CZAVEntity;

// Applies the words to the prototype; false (nothing changed, reason in error) on a bad word.
bool ApplyArrangeParameters(CZAVEntity* prototype, const CString& words, CString& error);
// Asks for the words on the command line; false when cancelled or refused (the refusal is an
// `error` entry naming the word and its range; the answers the command would have taken go).
bool AskArrangeParameters(CZAVEntity* prototype);

// The open parameter "dialog" of the stand-in: the kind and variant it was opened for (0 when
// closed) and the selection mode it was last shown. Opening for another kind replaces it.
void ShowArrParaDialog(int kind, int variant);
void CloseArrParaDialog();
int GetArrParaDialogKind();
int GetArrParaDialogVariant();
// The selection mode goes to the open dialog, or to the selection-mode panel without one.
void ShowArrParaMode(int mode);
int GetArrParaShownMode();

// The definition manager's window stand-in, docked in a bar of the host (hidden at first):
// made on first use, gone with ReleaseDefinitionManagerWindow (the session's end).
void EnsureDefinitionManagerWindow();
void ReleaseDefinitionManagerWindow();
