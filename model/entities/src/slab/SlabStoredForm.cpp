// The slab's stored form: the current layout on writing; every earlier layout on reading,
// chosen by the stream's version. Counts read from the stream are bounded by the bytes left
// and by the record: the three precast definition IDs take at most three values.
#include <algorithm>
#include <cstring>

#include "base/FilterGuard.h"
#include "slab/ZAVSlab.h"

namespace {

constexpr int kMaxStoredList = 1 << 20;

// Points and vectors as three doubles.
void Put(m4vSerializeFilter& f, const zavND::clsPoint3d& p) { f << p.x << p.y << p.z; }
void Get(m4vSerializeFilter& f, zavND::clsPoint3d& p) { f >> p.x >> p.y >> p.z; }

// Integer list: its count, then the values as one raw block.
void PutIntList(m4vSerializeFilter& f, const std::vector<int>& v) {
  f << static_cast<std::int32_t>(v.size());
  if (!v.empty()) f.WriteBytes(v.data(), v.size() * sizeof(std::int32_t));
}

// The raw block of count values; a block of another length marks the stream damaged.
bool GetIntBlock(m4vSerializeFilter& f, std::int32_t count, std::vector<int>& out) {
  if (count <= 0) {
    out.clear();
    return !f.IsBad();
  }
  std::vector<std::uint8_t> raw;
  if (count > kMaxStoredList || !f.ReadBytes(raw) || raw.size() != static_cast<size_t>(count) * 4) {
    zavent::MarkFailed(f);
    return false;
  }
  std::vector<int> tmp(static_cast<size_t>(count));
  std::memcpy(tmp.data(), raw.data(), raw.size());
  out.swap(tmp);
  return true;
}

bool GetIntList(m4vSerializeFilter& f, std::vector<int>& out) {
  std::int32_t n = 0;
  f >> n;
  return !f.IsBad() && GetIntBlock(f, n, out);
}

void PutPiece(m4vSerializeFilter& f, const PrecastPiece& p) {
  f << std::int32_t(p.Values[0]) << std::int32_t(p.Values[1]) << std::int32_t(p.Values[2]) << std::uint32_t(p.DefIndex);
}

}  // namespace

bool SlabData::HasPrecastLayout(int flag) const {
  if (flag == 1) return std::any_of(std::begin(PrecastDefIDs), std::end(PrecastDefIDs), [](int id) { return id > 0; });
  const bool indexed = std::any_of(std::begin(PrecastDefIndices), std::end(PrecastDefIndices),
                                   [](unsigned i) { return i != 0xFFFFFFFFu; });
  return indexed && !ArrangedPrecastSlabs.empty();
}

void CZAVSlab::SerializePrecastParams(m4vSerializeFilter& f, SlabData& r, bool layout) {
  PrecastParams& p = r.Precast;
  if (f.IsStoring()) {
    f << std::int32_t(p.I[0]) << std::int32_t(p.I[1]) << p.D[0] << p.D[1] << p.D[2] << std::int32_t(p.K[0])
      << std::int32_t(p.K[1]) << std::int32_t(p.K[2]);
    if (layout) f << std::int32_t(r.PrecastSlabStyle_PK) << std::int32_t(p.I[2]);
    return;
  }
  const int v = f.GetSPVersion();
  f >> p.I[0] >> p.I[1] >> p.D[0] >> p.D[1] >> p.D[2] >> p.K[0] >> p.K[1] >> p.K[2];
  if (layout && v > 34) f >> r.PrecastSlabStyle_PK;
  if (layout && v > 35) f >> p.I[2];
}

void CZAVSlab::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  SlabData& r = rec_;
  if (f.IsStoring()) {
    f << std::int32_t(r.Thick) << std::int32_t(r.CC) << std::int32_t(r.LoadTransWay) << r.LoadTransPara1
      << r.LoadTransPara2 << r.Live << r.Dead << std::int32_t(r.Shape) << std::int32_t(r.YzbMark)
      << std::int32_t(r.YzbDefID) << r.Xc << r.Yc;
    PutIntList(f, r.GridIDs);
    PutIntList(f, r.EdgeLoadTrans);
    f << std::uint32_t(r.HollowDefIndex);
    if (r.HollowDefIndex != 0xFFFFFFFFu) {
      f << std::int32_t(r.BoxXLeftMargin) << std::int32_t(r.BoxXRemainder) << std::int32_t(r.BoxYBottomMargin)
        << std::int32_t(r.BoxYRemainder);
      Put(f, r.BoxOrigin);
      Put(f, r.BoxXAxis);
      Put(f, r.BoxYAxis);
      f << std::int32_t(r.BoxXStart) << std::int32_t(r.BoxYStart) << std::int32_t(r.BoxEdgeX) << std::int32_t(r.BoxEdgeY)
        << std::int32_t(r.BoxXRightMargin) << std::int32_t(r.BoxYTopMargin) << std::int32_t(r.BoxOption);
      PutIntList(f, r.BoxList);
    }
    f << std::int32_t(r.PrecastMode) << std::int32_t(3);
    for (int id : r.PrecastDefIDs) f << std::int32_t(id);
    f << std::int32_t(r.SingleSeamB) << std::int32_t(r.SingleSeamBMax) << std::int32_t(r.PairSeamB)
      << std::int32_t(r.PairSeamBMax) << std::int32_t(r.PrecastSlabRectIndex) << std::int32_t(r.PrecastSlabOffsetX)
      << std::int32_t(r.PrecastSlabOffsetY);
    Put(f, r.PrecastSlabX);
    Put(f, r.PrecastSlabY);
    f << static_cast<std::int32_t>(r.ArrangedPrecastSlabs.size());
    for (const PrecastPiece& p : r.ArrangedPrecastSlabs) PutPiece(f, p);
    f << r.RectRoomH << std::int32_t(r.PrecastRectLayout) << r.PrecastSlabBeginOffsetL << std::int32_t(r.PrecastValue);
    f << std::int32_t(r.DeckDefID) << std::int32_t(r.ArrageSteelAng) << std::int32_t(r.DeckDefID) << r.ConcreteW
      << r.WorkLoad << r.Bhou;
    f << std::uint32_t(r.HollowDefIndex);
    for (unsigned i : r.PrecastDefIndices) f << std::uint32_t(i);
    f << std::uint32_t(r.DeckDefIndex);
    PutIntList(f, r.GridIndices);
    zavent::WriteIndexList(f, r.HoleList);
    zavent::WriteIndexList(f, r.LoadList);
    const bool layout = r.HasPrecastLayout(0);
    SerializePrecastParams(f, r, layout);
    if (layout && r.Shape != 1) {
      Put(f, r.PtBeg);
      Put(f, r.PtEnd);
    }
    if (layout) f << std::int32_t(r.PrecastSlabSteelDrct);
    f << std::int32_t(r.Position);
    return;
  }
  ReadVersioned(f);
}

// Reading into a copy of the record: a damaged stream leaves the slab as it was.
void CZAVSlab::ReadVersioned(m4vSerializeFilter& f) {
  const int v = f.GetSPVersion();
  SlabData r = rec_;
  f >> r.Thick >> r.CC >> r.LoadTransWay >> r.LoadTransPara1 >> r.LoadTransPara2 >> r.Live >> r.Dead >> r.Shape >>
      r.YzbMark >> r.YzbDefID >> r.Xc >> r.Yc;
  if (f.IsBad() || !GetIntList(f, r.GridIDs) || !GetIntList(f, r.EdgeLoadTrans)) return;
  int needAxes = needBoxAxes_;
  auto readMargins = [&] { f >> r.BoxXLeftMargin >> r.BoxXRemainder >> r.BoxYBottomMargin >> r.BoxYRemainder; };
  auto readOldPoints = [&] {
    zavND::clsPoint3d second, third;
    Get(f, r.BoxOrigin);
    Get(f, second);
    Get(f, third);
    r.PtBeg = second;
    r.PtEnd = third;
    return std::make_pair(second, third);
  };
  bool tail = false;
  if (v > 107) {
    std::uint32_t h = 0;
    f >> h;
    r.HollowDefIndex = h;
    if (h != 0xFFFFFFFFu) {
      readMargins();
      Get(f, r.BoxOrigin);
      Get(f, r.BoxXAxis);
      Get(f, r.BoxYAxis);
      f >> r.BoxXStart >> r.BoxYStart;
      if (v > 21) f >> r.BoxEdgeX >> r.BoxEdgeY;
      if (v > 25) f >> r.BoxXRightMargin >> r.BoxYTopMargin;
      if (v > 26) f >> r.BoxOption;
      if (v > 139 && !GetIntList(f, r.BoxList)) return;
    }
    tail = true;
  } else if (v > 11) {
    f >> r.HollowDefID;
    if (r.HollowDefID > 0) {
      readMargins();
      const auto pts = readOldPoints();
      f >> r.BoxXStart >> r.BoxYStart;
      if (v > 21) f >> r.BoxEdgeX >> r.BoxEdgeY;
      if (v > 25) f >> r.BoxXRightMargin >> r.BoxYTopMargin;
      if (v > 26) f >> r.BoxOption;
      if (v < 28) {
        needAxes = 1;
      } else {
        r.BoxXAxis = pts.first;
        r.BoxYAxis = pts.second;
      }
    }
    tail = true;
  } else if (v == 11) {
    f >> r.HollowDefID;
    if (r.HollowDefID > 0) {
      readMargins();
      readOldPoints();
    }
  } else if (v == 10) {
    f >> r.HollowDefID;
    if (r.HollowDefID > 0) readMargins();
  } else if (v == 8 || v == 9) {
    std::int32_t dropped = 0;
    f >> r.HollowDefID >> dropped;
  }
  if (f.IsBad()) return;
  int swap = precastDirectionSwap_, beginFlag = precastBeginOffsetFlag_;
  if (tail && !ReadTail(f, r, swap, beginFlag)) return;
  if (v >= 117) f >> r.Position;
  if (f.IsBad()) return;
  rec_ = std::move(r);
  needBoxAxes_ = needAxes;
  precastDirectionSwap_ = swap;
  precastBeginOffsetFlag_ = beginFlag;
}

bool CZAVSlab::ReadTail(m4vSerializeFilter& f, SlabData& r, int& swap, int& beginFlag) {
  const int v = f.GetSPVersion();
  if (v >= 32) {
    std::int32_t count = 0;
    f >> r.PrecastMode >> count;
    if (!zavent::CheckCount(f, count, kMaxStoredList, 4)) return false;
    // The record holds three IDs: further stored values are read and dropped.
    for (std::int32_t i = 0; i < count; ++i) {
      std::int32_t id = 0;
      f >> id;
      if (i < 3) r.PrecastDefIDs[i] = id;
    }
    f >> r.SingleSeamB >> r.SingleSeamBMax >> r.PairSeamB >> r.PairSeamBMax >> r.PrecastSlabRectIndex >>
        r.PrecastSlabOffsetX >> r.PrecastSlabOffsetY;
    Get(f, r.PrecastSlabX);
    Get(f, r.PrecastSlabY);
    std::int32_t pieces = 0;
    f >> pieces;
    if (!zavent::CheckCount(f, pieces, kMaxStoredList, 12)) return false;
    std::vector<PrecastPiece> laid(static_cast<size_t>(pieces));
    for (PrecastPiece& p : laid) {
      f >> p.Values[0] >> p.Values[1] >> p.Values[2];
      if (v > 100) f >> p.DefIndex;
    }
    r.ArrangedPrecastSlabs.swap(laid);
    f >> r.RectRoomH >> r.PrecastRectLayout >> r.PrecastSlabBeginOffsetL >> r.PrecastValue;
    if (v <= 101) {
      SerializePrecastParams(f, r, r.HasPrecastLayout(1));
    }
    if (r.PrecastSlabBeginOffsetL > 0) beginFlag = 1;
  }
  if (v >= 33) {
    std::int32_t angle = 0, firstDeck = 0;
    f >> firstDeck >> angle >> r.DeckDefID >> r.ConcreteW >> r.WorkLoad >> r.Bhou;
    r.ArrageSteelAng = angle;
    if (r.DeckDefID == 0) swap = (angle == 0 || angle == 1) ? angle : 0;
  }
  if (v >= 101) {
    f >> r.HollowDefIndex;
    for (unsigned& i : r.PrecastDefIndices) f >> i;
    f >> r.DeckDefIndex;
    std::int32_t n = static_cast<std::int32_t>(r.GridIDs.size());
    if (v >= 104) f >> n;
    if (f.IsBad() || !GetIntBlock(f, n, r.GridIndices)) return false;
    if (!zavent::ReadIndexList(f, r.HoleList, kMaxStoredList)) return false;
    if (!zavent::ReadIndexList(f, r.LoadList, kMaxStoredList)) return false;
  }
  if (v >= 102) {
    SerializePrecastParams(f, r, r.HasPrecastLayout(0));
    if (r.HasPrecastLayout(0) && r.Shape != 1) {
      Get(f, r.PtBeg);
      Get(f, r.PtEnd);
    }
  }
  // Only the current hollow-slab layout (above 107) is followed by the steel direction.
  if (v >= 110 && r.HasPrecastLayout(0)) f >> r.PrecastSlabSteelDrct;
  return !f.IsBad();
}
