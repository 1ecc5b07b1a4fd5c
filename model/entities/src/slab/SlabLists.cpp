// The slab's holes, loads, outline grids and precast definition indexes; pending property
// changes; the information text.
#include <algorithm>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <base/EntityProperties.h>
#include <definitions/DefinitionFrame.h>
#include <slab/ZAVSlab.h>

void CZAVSlab::RemoveHoleID(int index) {
  const unsigned v = static_cast<unsigned>(index);
  auto& list = rec_.HoleList;
  if (std::find(list.begin(), list.end(), v) == list.end()) return;
  zavdef::WriteBracket bracket(this);
  list.erase(std::remove(list.begin(), list.end(), v), list.end());
}

void CZAVSlab::AddOutlineGrid(int gridIndex, CModelProject* project) {
  auto& ring = rec_.GridIndices;
  if (std::find(ring.begin(), ring.end(), gridIndex) != ring.end()) return;
  ring.push_back(gridIndex);
  CZAVGrid* g = project ? project->GetByIndex<CZAVGrid>(gridIndex)
                        : CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, gridIndex));
  if (g) g->AddSlabID(GetBlockIdIndex(this));
}

void CZAVSlab::GetIDArray3(std::vector<int>& out) const {
  out.clear();
  for (unsigned i : rec_.PrecastDefIndices)
    if (i != 0xFFFFFFFFu) out.push_back(static_cast<int>(i));
}

void CZAVSlab::SetIDArray3(const int* indexes, int count) {
  if (count <= 0 || !indexes) return;
  for (int i = 0; i < 3; ++i) rec_.PrecastDefIndices[i] = i < count ? static_cast<unsigned>(indexes[i]) : 0xFFFFFFFFu;
}

int CZAVSlab::HasLoad(int index) const {
  return std::find(rec_.LoadList.begin(), rec_.LoadList.end(), index) != rec_.LoadList.end() ? 1 : 0;
}

int CZAVSlab::IsPrefabricated() const { return rec_.HasPrecastLayout(0) ? 1 : 0; }

void CZAVSlab::ApplyPropertyChanges(int& thicknessChanged) {
  std::vector<CString> applied;
  for (const auto& p : GetProperties()) {
    if (p.GetName().CompareNoCase(L"CHG_B") == 0 && p.IsReal()) {
      if (thicknessChanged == 0) thicknessChanged = 1;
      zavdef::WriteBracket bracket(this);
      rec_.Thick = static_cast<int>(p.GetDoubleVal());
      applied.push_back(p.GetName());
    } else if (p.GetName().CompareNoCase(L"CHG_EZ") == 0 && (p.IsReal() || p.IsInt())) {
      zavdef::WriteBracket bracket(this);
      rec_.CC = p.IsInt() ? p.GetIntVal() : static_cast<int>(p.GetDoubleVal());
      applied.push_back(p.GetName());
    }
  }
  for (const CString& name : applied) RemoveProperty(this, name);
}

CString CZAVSlab::GetInfoText(const m4vDbBlockTable* table) const {
  CString s;
  s.Format(L"楼板 厚度:%d 错层值:%d", GetThickness(table), rec_.CC);
  return s;
}

void CZAVSlab::GetHolesAndEmbeddedParts(std::vector<CZAVEntity*>& out) const {
  for (unsigned h : rec_.HoleList)
    if (CZAVEntity* e = GetEntityByIndexInOwnerDb(this, static_cast<int>(h)); e && (e->GetKind() == 22 || e->GetKind() == 96))
      out.push_back(e);
}

void CZAVSlab::RemoveAllHoles(std::vector<CZAVEntity*>* removed) {
  std::vector<CZAVEntity*> holes;
  GetHolesAndEmbeddedParts(holes);
  zavdef::WriteBracket bracket(this);
  for (CZAVEntity* e : holes) e->Remove(removed, 0, -1);
  rec_.HoleList.clear();
}
