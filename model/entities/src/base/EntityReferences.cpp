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

int CZAVEntity::SetReferencesState(unsigned flag, int value) {
  const auto refs = LiveReferences(this);
  for (m4vDbInsert* r : refs) r->SetState(flag, value != 0);
  return static_cast<int>(refs.size());
}

int CZAVEntity::SelectReferences(int mode) {
  const auto refs = LiveReferences(this);
  for (m4vDbInsert* r : refs)
    if (ShownAndFree(r)) r->Select(mode != 0);
  return static_cast<int>(refs.size());
}

int CZAVEntity::HighlightReferences(int on) {
  const auto refs = LiveReferences(this);
  for (m4vDbInsert* r : refs) {
    if (!ShownAndFree(r)) continue;
    const bool opened = !(r->GetState() & kDbOpenForWrite) && r->OpenforWrite();
    r->Highlight(on != 0);
    if (opened) r->Close();
  }
  return static_cast<int>(refs.size());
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
