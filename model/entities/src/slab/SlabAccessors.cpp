// Plain accessors of the slab record and the copy of the values a re-formed slab keeps.
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <defservices/ZAVCapSlabDefs.h>
#include <grid/GridSupport.h>
#include <slab/ZAVSlab.h>

void CopySlabValues(zavND::clsAppSlab& to, const zavND::clsAppSlab& from) {
  to.Thick = from.Thick, to.CC = from.CC, to.LoadTransWay = from.LoadTransWay;
  to.LoadTransPara1 = from.LoadTransPara1, to.LoadTransPara2 = from.LoadTransPara2;
  to.Live = from.Live, to.Dead = from.Dead, to.Shape = from.Shape;
  to.YzbMark = from.YzbMark, to.YzbDefID = from.YzbDefID, to.Xc = from.Xc, to.Yc = from.Yc;
  to.BoxXLeftMargin = from.BoxXLeftMargin, to.BoxXRemainder = from.BoxXRemainder;
  to.BoxYBottomMargin = from.BoxYBottomMargin, to.BoxYRemainder = from.BoxYRemainder;
  to.BoxXStart = from.BoxXStart, to.BoxYStart = from.BoxYStart, to.BoxEdgeX = from.BoxEdgeX, to.BoxEdgeY = from.BoxEdgeY;
  to.BoxOrigin = from.BoxOrigin, to.BoxXAxis = from.BoxXAxis, to.BoxYAxis = from.BoxYAxis;
  to.BoxXRightMargin = from.BoxXRightMargin, to.BoxYTopMargin = from.BoxYTopMargin, to.BoxOption = from.BoxOption;
  to.BoxList = from.BoxList;
}

CZAVHollowSlabDef* GetHollowSlabDefInOwnerDb(const vDrawDbObject* owner, int index) {
  return CZAVHollowSlabDef::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

void CZAVSlab::GetDefinitionIndices(unsigned out[5]) const {
  out[0] = rec_.HollowDefIndex;
  for (int i = 0; i < 3; ++i) out[1 + i] = rec_.PrecastDefIndices[i];
  out[4] = rec_.DeckDefIndex;
}

void CZAVSlab::SetDefinitionIndices(const unsigned in[5]) {
  rec_.HollowDefIndex = in[0];
  for (int i = 0; i < 3; ++i) rec_.PrecastDefIndices[i] = in[1 + i];
  rec_.DeckDefIndex = in[4];
}

void CZAVSlab::GetDefinitionIDs(int out[5]) const {
  out[0] = rec_.HollowDefID;
  for (int i = 0; i < 3; ++i) out[1 + i] = rec_.PrecastDefIDs[i];
  out[4] = rec_.DeckDefID;
}

bool CZAVSlab::HasArcGrid() const {
  for (int g : rec_.GridIndices)
    if (const CZAVGrid* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, g)); grid && grid->IsArc()) return true;
  return false;
}

bool CZAVSlab::AreOutlineGridsValid() const {
  if (!IsLiveBlock(this)) return false;
  for (int g : rec_.GridIndices)
    if (!IsLiveBlock(CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, g)))) return false;
  return true;
}

bool CZAVSlab::HasOutlineGrid(int gridIndex) const {
  for (int g : rec_.GridIndices)
    if (g == gridIndex) return true;
  return false;
}
