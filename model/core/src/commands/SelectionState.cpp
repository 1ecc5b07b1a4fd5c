#include "commands/SelectionState.h"

#include "commands/CmdServices.h"

int SelectMode = 0;
int AcceptWindowPick = 0;
int ObjectPickMode = 1;
int AngleGridState = 0;
int NonInteractiveMode = 0;
int WholeSetForEditedFloors = 0;
int InterStoreyPassRunning = 0;
std::vector<CZAVEntity*> PickedSet;
int PreviewDrawing = 0;

void SetSelectModeValue(int mode) { SelectMode = (mode >= 0 && mode <= 3) ? mode : 0; }

void SetSelectMode(int mode) {
  const int m = (mode == 0 || mode == 1 || mode == 2) ? mode : 3;
  SetSelectModeValue(m);
  zavcmd::Services().SetGeneralSelectMode(m);
}

int GetSelectMode() { return SelectMode; }
void SetAcceptWindowPick(int flag) { AcceptWindowPick = flag; }
void SetPreviewDrawing(int flag) { PreviewDrawing = flag; }

int NextSelectMode(int mode) { return (mode >= 0 && mode < 3) ? mode + 1 : 0; }

void ResetSelectionState() {
  SelectMode = 0;
  AcceptWindowPick = 0;
  ObjectPickMode = 1;
  AngleGridState = 0;
  NonInteractiveMode = 0;
  WholeSetForEditedFloors = 0;
  InterStoreyPassRunning = 0;
  PickedSet.clear();
  PreviewDrawing = 0;
}
