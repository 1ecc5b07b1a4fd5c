// Copies of the slab's record lists into caller buffers and back, its basic values in one
// piece, and the load text of the floor drawing.
#include <algorithm>

#include <base/ChangeRecording.h>
#include <slab/ZAVSlab.h>

namespace {

int CopyBounded(const std::vector<int>& from, int* buffer, int capacity) {
  if (buffer && capacity > 0)
    std::copy_n(from.begin(), std::min(from.size(), static_cast<size_t>(capacity)), buffer);
  return static_cast<int>(from.size());
}

}  // namespace

CZAVProfilingSteelSlabDef* GetDeckDefById(const m4vUniqueID&) {
  zavrec::LogNotAvailable(L"profiled steel-deck definition");
  return nullptr;
}

int CZAVSlab::CopyLoadTransFlags(int* buffer, int capacity) const {
  return CopyBounded(rec_.EdgeLoadTrans, buffer, capacity);
}

void CZAVSlab::SetLoadTransFlags(int count, const int* buffer) {
  rec_.EdgeLoadTrans.assign(buffer && count > 0 ? buffer : nullptr, buffer && count > 0 ? buffer + count : nullptr);
}

void CZAVSlab::GetRoomGridIDList(int& count, const int*& first) const {
  count = static_cast<int>(rec_.GridIDs.size());
  if (count > 0) first = rec_.GridIDs.data();
}

int CZAVSlab::CopyRoomGridIDs(int* buffer, int capacity) const { return CopyBounded(rec_.GridIDs, buffer, capacity); }

void CZAVSlab::GetBasicValues(SlabBasicValues& out) const {
  out.Thick = rec_.Thick, out.CC = rec_.CC, out.LoadTransWay = rec_.LoadTransWay;
  out.LoadTransPara1 = rec_.LoadTransPara1, out.LoadTransPara2 = rec_.LoadTransPara2;
  out.Live = rec_.Live, out.Dead = rec_.Dead, out.Shape = rec_.Shape;
  out.YzbMark = rec_.YzbMark, out.YzbDefID = rec_.YzbDefID;
  out.GridIDs = rec_.GridIDs, out.EdgeLoadTrans = rec_.EdgeLoadTrans;
}

void CZAVSlab::FormatLoadText(int which, CString& text) const {
  double dead = 0, live = 0;
  GetDeadLive(dead, live);
  if (which == 1) text.Format(L"%.2f", dead);
  else text.Format(L"(%.2f)", live);
}
