// The entity base's operations on its references (the inserts that show the block in natural
// storeys): state, selection, highlighting, drawing through the placements; the recording of
// changed entities.
#include <algorithm>

#include <ZAVEntity.h>
#include <ZAVInsert.h>
#include <m4vFilterView.h>
#include <testkit/transcript.h>

#include "base/ChangeRecording.h"

namespace zavrec {

namespace {
struct Recording {
  bool on = false;
  std::vector<CZAVEntity*> list;
};
Recording& R() {
  static Recording r;
  return r;
}
}  // namespace

void SetRecordingChanges(bool on) { R().on = on; }
bool IsRecordingChanges() { return R().on; }
std::vector<CZAVEntity*>& ChangedEntities() { return R().list; }

void LogNotAvailable(const wchar_t* what) {
  zavplat::Transcript::Instance().Record(L"log", std::wstring(what) + L": not available");
}

}  // namespace zavrec

namespace {

// The block's live references.
std::vector<m4vDbInsert*> LiveReferences(const m4vDbBlock* block) {
  std::vector<m4vDbInsert*> refs;
  block->Enum(refs);
  refs.erase(std::remove_if(refs.begin(), refs.end(), [](m4vDbInsert* r) { return !r || r->isErased(); }), refs.end());
  return refs;
}

bool ShownAndFree(const m4vDbInsert* r) {
  return (r->GetState() & kDbShown) && !(r->GetState() & kDbHiddenOrLocked);
}

}  // namespace

// The operations on references answer the number of references, erased ones included.
int CZAVEntity::SetReferencesState(unsigned flag, int value) {
  for (m4vDbInsert* r : LiveReferences(this)) r->SetState(flag, value != 0);
  return GetCiteCount();
}

int CZAVEntity::SelectReferences(int mode) {
  for (m4vDbInsert* r : LiveReferences(this))
    if (ShownAndFree(r)) r->Select(mode != 0);
  return GetCiteCount();
}

int CZAVEntity::HighlightReferences(int on) {
  for (m4vDbInsert* r : LiveReferences(this)) {
    if (!ShownAndFree(r)) continue;
    const bool opened = !(r->GetState() & kDbOpenForWrite) && r->OpenforWrite();
    r->Highlight(on != 0);
    if (opened) r->Close();
  }
  return GetCiteCount();
}

void CZAVEntity::SetReferencesVisible(bool visible) {
  for (m4vDbInsert* r : LiveReferences(this)) r->Visible(visible);
}

std::vector<CZAVInsert*> CZAVEntity::GetReferences() const {
  std::vector<CZAVInsert*> out;
  for (m4vDbInsert* r : LiveReferences(this))
    if (auto* ins = dynamic_cast<CZAVInsert*>(r)) out.push_back(ins);
  return out;
}

CZAVInsert* CZAVEntity::CollectReferencesOnFloor(int zrcIndex, std::vector<CZAVInsert*>* out) const {
  CZAVInsert* first = nullptr;
  for (CZAVInsert* ins : GetReferences()) {
    if (ins->GetZrcIndex() != zrcIndex) continue;
    if (!first) first = ins;
    if (out) out->push_back(ins);
  }
  return first;
}

void CZAVEntity::SetReferenceVisibleOnFloor(int zrcIndex, bool visible) {
  std::vector<CZAVInsert*> refs;
  CollectReferencesOnFloor(zrcIndex, &refs);
  for (CZAVInsert* r : refs) r->Visible(visible);
}

void CZAVEntity::SelectReferencesOnFloor(int zrcIndex) {
  for (CZAVInsert* r : GetReferences())
    if (zrcIndex == -1 || r->GetZrcIndex() == zrcIndex) r->Select(true);
}

CZAVInsert* CZAVEntity::FindReference(int zrcKey) const {
  for (CZAVInsert* r : GetReferences())
    if (zrcKey == 0 || r->GetZrcID() == zrcKey) return r;
  return nullptr;
}

int CZAVEntity::CheckReferencesUnique(bool repair) {
  const auto refs = GetReferences();
  std::vector<int> floors;
  int answer = 1;
  for (std::size_t i = refs.size(); i-- > 0;) {
    const int z = refs[i]->GetZrcIndex();
    if (std::find(floors.begin(), floors.end(), z) == floors.end()) {
      floors.push_back(z);
      continue;
    }
    answer = 0;
    if (!repair) break;
    refs[i]->Erase(true);
  }
  return answer;
}

void CZAVEntity::SetReferencesColor(COLORREF colour) {
  const m4vDbColor c = m4vDbColor::fromRGB(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  for (m4vDbInsert* r : LiveReferences(this))
    if (r->GetState() & kDbShown) r->SetColor(c);
  ColourSubEntitiesByBlock();
}

m4vUniqueID CZAVEntity::SetEntityMaterialColor(COLORREF colour) {
  m4vDataBase* db = database() ? database() : m4vInterfaceMgr::GetWorkingDataBase();
  m4vUniqueID material;
  if (db) {
    // Colour components are whole numbers: a tolerance of 0.8 finds only the same colour.
    material = db->GetMaterialTable()->findbyColor(colour, 0);
    if (material.IsErr()) material = db->GetMaterialTable()->createMaterialbyColor(colour);
  }
  const m4vDbColor c = m4vDbColor::fromRGB(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  for (m4vDbInsert* r : LiveReferences(this)) {
    const bool opened = !(r->GetState() & kDbOpenForWrite) && r->OpenforWrite();
    r->SetColor(c);
    if (opened) r->Close();
  }
  return material;
}

void CZAVEntity::ResetReferenceColors() {
  m4vDbColor byLayer;
  byLayer.setColorMethod(m4vDbColor::kByLayer);
  for (m4vDbInsert* r : LiveReferences(this)) r->SetColor(byLayer);
}

void CZAVEntity::ColourSubEntitiesByBlock() {
  m4vDbColor byBlock;
  byBlock.setColorMethod(m4vDbColor::kByBlock);
  for (int i = 0; i < GetCountofEntities(); ++i)
    if (vDrawDbEntity* e = GetEntities(i)) e->SetColor(byBlock);
}

namespace zavrec {
namespace {
bool& OverrunDisplay() {
  static bool on = false;
  return on;
}
bool& TrussDisplay() {
  static bool on = false;
  return on;
}
}  // namespace
void SetOverrunDisplay(bool on) { OverrunDisplay() = on; }
void SetTrussPropertyDisplay(bool on) { TrussDisplay() = on; }
bool IsTrussPropertyDisplayOn() { return TrussDisplay(); }
bool IsOverrunDisplayOn() { return OverrunDisplay(); }
}  // namespace zavrec

CString CZAVEntity::GetOverrunText() const {
  for (const auto& p : properties)
    if (p.IsText() && p.GetName().CompareNoCase(L"Overrun") == 0) return p.GetStrVal();
  return CString();
}

// With the over-limit display on, a member with an over-limit text shows its references' colour.
void CZAVEntity::ReDraw() {
  if (zavrec::IsOverrunDisplayOn() && !GetOverrunText().IsEmpty()) ColourSubEntitiesByBlock();
}

int CZAVEntity::AnyReferenceState(unsigned flag) const {
  for (m4vDbInsert* r : LiveReferences(this))
    if (r->GetState() & flag) return static_cast<int>(r->GetState() & flag);
  return 0;
}

int CZAVEntity::GetReferenceStateOnFloor(unsigned flag, int zrcIndex) const {
  std::vector<m4vDbInsert*> refs;
  Enum(refs);
  for (m4vDbInsert* r : refs) {
    auto* ins = dynamic_cast<CZAVInsert*>(r);
    if (ins && ins->GetZrcIndex() == zrcIndex) return (ins->GetState() & flag) ? 1 : 0;
  }
  return 0;
}

void CZAVEntity::RecordChanged() {
  if (!zavrec::IsRecordingChanges()) return;
  auto& list = zavrec::ChangedEntities();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CZAVEntity::DrawTransformed(m4vFilterView* view, int colour, int) {
  if (!view) return;
  view->SetColor(colour);
  for (m4vDbInsert* r : LiveReferences(this)) {
    if (!(r->GetState() & kDbShown)) continue;
    std::vector<std::vector<m4vPoint3d>> outl;
    r->GetOutlines(outl);
    for (const auto& pl : outl)
      if (!pl.empty()) view->DrawPolyline(static_cast<int>(pl.size()), pl.data(), false);
  }
}

int CZAVEntity::DrawReferences(m4vFilterView* view, int colour, int material) {
  DrawTransformed(view, colour, material);
  return static_cast<int>(LiveReferences(this).size());
}
