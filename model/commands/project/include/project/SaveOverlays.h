// The over-limit display and the skin normals: overlays on the model view that a save takes off
// before it writes the file (and puts the normals back afterwards).
#pragma once
#include <vector>

#include <afxstr.h>

class CZAVEntity;

// 1 while the over-limit display is on (entities with an "Overrun" text draw in colour 193).
extern int ShowOverrunFlag;

// Live walls, columns, beams, braces and secondary beams whose "Overrun" text is not empty, from
// the working block table (outside the modelling modules: the external one when it exists).
std::vector<CZAVEntity*> CollectOverrunMembers();
// Switches the display on: their shown references turn red, the members are redrawn.
void ShowOverrunMembers();
// Switches it off and gives the references their own colours back (nothing while it is off).
void CloseOverrunDisplay();

// The skin-normal flag (set by the command that shows the normals).
bool IsSkinNormalShown();
void SetSkinNormalShown(bool shown);
// Arrows on the skins of the spatial storey, on the temporary layer "temp_skin".
void DrawSkinNormals();
void ClearSkinNormals();
// Deletes every live entity of the layer (nothing without a database or such a layer).
void ClearLayerEntities(const CString& layerName);
