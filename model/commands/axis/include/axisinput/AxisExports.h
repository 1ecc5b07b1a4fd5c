// Axes of a standard storey rebuilt from its grid lines, and the exports that rebuild or delete
// them and mirror the spatial storey into the data model.
#pragma once

class CZAVBzcInfo;

// The spatial storey: one axis per grid line (a grid line without both end nodes ends the walk).
// Other standard storeys need the axis chain operations, which are not built: logged
// "not available", the axes stay as they are. Nothing without an axis group.
void RebuildAxes(CZAVBzcInfo* storey);
// Removes every axis of the storey (its grid lines let go of it) and empties the axis group.
void DeleteAxes(CZAVBzcInfo* storey);

extern "C" {
// Rebuilds the axes of the standard storey with that model id, then mirrors the spatial storey's
// axes and grid lines into the data model; 0 when the id names no standard storey.
int zavFormAxisByBzcId(int bzcId);
// Removes the spatial storey's axes, then mirrors as above; 0 without a spatial storey.
int zavDelSpaceAxis();
// Redraws the current storey's temporary grid curves and runs its grid forming (which does
// nothing) inside the model edit bracket, then ends the entity edit.
void zavFormGridTz();
}

// "ShowAxis" and its helpers.
class CZAVAxis;
bool HasAnnotation(const CZAVAxis* axis);
// True when every axis of the current standard storey carries annotation (or it has none).
bool AllAxesLabelled();
void ShowAxisNameDlg();
void CloseAxisNameDlg();
// The command-life cleaner "ShowAxis" registers: closes the axis name dialog, answers 1.
int CloseAxisNameDialogOnCommandEnd(void* context);
