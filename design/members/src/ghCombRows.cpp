#include "ghCombRows.h"

#include <cstring>

uint64_t ghHashWords(const void* words, size_t count, uint64_t seed) {
  // Four independent lanes over pairs of words, mixed at the end.
  const auto* w = static_cast<const uint32_t*>(words);
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t lane[4] = {seed ^ count, seed + kMul, seed * 3 + 1, ~seed};
  size_t i = 0;
  for (; i + 8 <= count; i += 8)
    for (int k = 0; k < 4; ++k) {
      uint64_t v;
      std::memcpy(&v, w + i + 2 * k, sizeof v);
      lane[k] = (lane[k] ^ v) * kMul;
      lane[k] ^= lane[k] >> 29;
    }
  for (; i < count; ++i) lane[i & 3] = ((lane[i & 3] ^ w[i]) * kMul) ^ (lane[i & 3] >> 31);
  uint64_t h = lane[0];
  for (int k = 1; k < 4; ++k) h = ((h ^ lane[k]) * 0xFF51AFD7ED558CCDull) ^ (h >> 33);
  return h ^ (h >> 31);
}

void ghRowIndex::Reserve(size_t rows) {
  if (rows * 2 > slots_.size()) Grow(rows);
  ids_.reserve(rows);
  hashes_.reserve(rows);
}

void ghRowIndex::Clear() {
  slots_.clear();
  ids_.clear();
  hashes_.clear();
}

void ghRowIndex::Grow(size_t rows) {
  size_t size = 16;
  while (size < rows * 2) size *= 2;
  if (size <= slots_.size()) return;
  slots_.assign(size, 0);
  const size_t mask = size - 1;
  for (size_t k = 0; k < ids_.size(); ++k) {
    size_t s = hashes_[k] & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(k + 1);
  }
}

ghCombRows::Ref ghCombRows::Append(const Head& head, const float* from) {
  heads_.push_back(head);
  const size_t at = rows_.size();
  if (from) rows_.insert(rows_.end(), from, from + width_);
  else rows_.resize(at + width_, 0.0f);
  return Ref(heads_.back(), rows_.data() + at, width_);
}

bool ghCombRows::Commit() {
  if (unique_ == Unique::kNone || heads_.empty()) return true;
  const size_t last = heads_.size() - 1;
  const float* row = Row(last);
  bool added = false;
  if (unique_ == Unique::kExact) {
    const int kind = heads_[last].seisKind;
    const uint64_t h = ghHashWords(row, width_, static_cast<uint64_t>(kind));
    added = index_.InsertIfNew(h, static_cast<uint32_t>(last), [&](uint32_t id) {
      return heads_[id].seisKind == kind && std::memcmp(Row(id), row, width_ * sizeof(float)) == 0;
    });
  } else {
    const size_t at = keys_.size();
    keys_.resize(at + width_);
    int32_t* keys = keys_.data() + at;
    for (int i = 0; i < width_; ++i) keys[i] = ghFactorKey(row[i]);
    const uint64_t h = ghHashWords(keys, width_, 0);
    added = index_.InsertIfNew(h, static_cast<uint32_t>(last), [&](uint32_t id) {
      return std::memcmp(keys_.data() + size_t(id) * width_, keys, width_ * sizeof(int32_t)) == 0;
    });
    if (!added) keys_.resize(at);
  }
  if (!added) {
    heads_.pop_back();
    rows_.resize(rows_.size() - width_);
  }
  return added;
}

void ghCombRows::AppendTo(ghLDCombArray* list) const {
  list->reserve(list->size() + heads_.size());
  for (size_t i = 0; i < heads_.size(); ++i) {
    auto* r = new ghLoadCombinationData();
    ghCombRecordOf(heads_[i], Row(i), width_, *r);
    r->m_nSerialNo = static_cast<int>(i) + 1;
    list->push_back(r);
  }
}

void ghCombRecordOf(const ghCombRows::Head& head, const float* row, int width, ghLoadCombinationData& into) {
  into.m_nSeisKind = head.seisKind;
  into.m_nKind = head.kind;
  into.m_nNo = head.no;
  into.m_nSerialNo = 0;
  into.m_nColScheme = 2;
  into.m_nLinkNo = head.linkNo;
  into.m_arrCoe.assign(row, row + width);
}
