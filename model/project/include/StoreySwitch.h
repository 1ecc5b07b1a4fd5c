// The storey combo box's pieces that belong to the storeys: the natural-storey range text of a
// standard storey, selecting an item by its data, and adding a standard storey from the add
// item (copy all, partial copy, grid only).
#pragma once
#include <afxstr.h>

class CZAVBzcInfo;

// "(第1-3、5、7-8自然层)": the 1-based positions in the natural-storey group of the natural
// storeys built from the storey, by level; empty when the storey is not assembled.
CString GetZrcRangeText(const CZAVBzcInfo* bzc);
// The text of a storey's combo item: "第%d标准层 %s" (English "TypeFlr %d %s") with the
// position and the name of its lowest natural storey, then the range text.
CString FloorComboItemText(const CZAVBzcInfo* bzc, int position, bool english);
// Selects the first combo item whose data equals the value and applies it; nothing when none.
void SelectFloorComboItem(int data);

// The add-storey dialog (1128 "添加标准层"): 0 copy all, 1 partial copy, 2 grid only, -1 cancel.
using PickBzcDialogFn = int (*)();
void SetPickBzcDialog(PickBzcDialogFn fn);
// The add item of the combo box: asks how to copy the current standard storey and adds the
// copy (partial copy runs "zav_addlayerpart"); cancelling reselects the current storey.
void AddStoreyFromCombo();

// Makes the standard storey current (id -1: the spatial storey): the project's current id, the
// current storey height and elevation offset and the work plane from its lowest natural storey
// (plane 0 without one; height and offset 0 for the spatial storey), a redraw when the view
// asks for one, that natural storey shown alone, and the view told the storey's number.
void MakeStoreyCurrent(CZAVBzcInfo* storey, int id);
