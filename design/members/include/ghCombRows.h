// The records of one pass of a member's combination forming, in one block: per record a head
// (action class, combination kind, number, link number) and a row of factors, one per load case.
// The records of a forming need no identity until the finished list is handed out, so they are
// not heap objects of their own. A block can keep its records unique on insertion, found
// through a hash: by the duplicate-removal keys of their factors (a record whose factors agree
// with a kept one in the integer part of 1000 f is dropped, the first stays) or exactly (action
// class and every factor bit).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ghLoadCombination.h"

// The duplicate-removal key of a factor: the integer part of 1000 f.
inline int32_t ghFactorKey(float f) { return static_cast<int32_t>(1000.0f * f); }

// A hash of 32-bit words.
uint64_t ghHashWords(const void* words, size_t count, uint64_t seed);

// A hash set of rows named by ids: the caller gives a row's hash and tells whether an indexed
// id holds the same row.
class ghRowIndex {
 public:
  void Reserve(size_t rows);
  void Clear();
  // Indexes `id` unless `same(indexed id)` holds for an indexed row of the same hash; true
  // when indexed.
  template <class Same>
  bool InsertIfNew(uint64_t hash, uint32_t id, Same same) {
    if ((ids_.size() + 1) * 2 > slots_.size()) Grow(ids_.size() + 1);
    const size_t mask = slots_.size() - 1;
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
      const uint32_t at = slots_[s];
      if (at == 0) {
        slots_[s] = static_cast<uint32_t>(ids_.size() + 1);
        ids_.push_back(id);
        hashes_.push_back(hash);
        return true;
      }
      if (hashes_[at - 1] == hash && same(ids_[at - 1])) return false;
    }
  }

 private:
  void Grow(size_t rows);
  std::vector<uint32_t> slots_;  // 1 + position in ids_, 0 for an empty slot
  std::vector<uint32_t> ids_;
  std::vector<uint64_t> hashes_;
};

class ghCombRows {
 public:
  struct Head {
    int seisKind = 1;
    int kind = 2;
    int no = 0;
    int linkNo = 0;
  };
  // A record's head and factors with the checked access of ghLoadCombinationData.
  class Ref {
   public:
    Ref(const Head& head, float* row, int count) : head_(&head), row_(row), count_(count) {}
    float Coe(int i) const { return ghLoadCombinationData::CoeOf(row_, count_, i, head_->no, head_->kind); }
    void SetCoe(int i, float f) { ghLoadCombinationData::SetCoeOf(row_, count_, i, f, head_->no, head_->kind); }
    const Head& head() const { return *head_; }
    const float* row() const { return row_; }

   private:
    const Head* head_;
    float* row_;
    int count_;
  };

  enum class Unique { kNone, kFactorKeys, kExact };
  ghCombRows(int width, Unique unique) : width_(width > 0 ? width : 0), unique_(unique) {}
  int Width() const { return width_; }
  size_t Size() const { return heads_.size(); }
  const Head& HeadAt(size_t i) const { return heads_[i]; }
  const float* Row(size_t i) const { return rows_.data() + i * width_; }
  void SetLinkNo(size_t i, int link) { heads_[i].linkNo = link; }

  // Appends a record with a copy of `from` (width factors; zeros for null) and gives it to be
  // changed; Commit then keeps it (true) or, in a unique block holding an equal record, drops
  // it (false).
  Ref Append(const Head& head, const float* from);
  bool Commit();
  // Keeps the records a test accepts (in order); the block is no longer unique-indexed after.
  template <class Test>
  void KeepIf(Test keep) {
    size_t to = 0;
    for (size_t i = 0; i < heads_.size(); ++i) {
      if (!keep(heads_[i], Row(i))) continue;
      if (to != i) {
        heads_[to] = heads_[i];
        std::copy(Row(i), Row(i) + width_, rows_.begin() + to * width_);
      }
      ++to;
    }
    heads_.resize(to);
    rows_.resize(to * width_);
    index_.Clear();
    keys_.clear();
    unique_ = Unique::kNone;
  }
  // The records as the finished list: a ghLoadCombinationData each (column scheme 2, serial
  // numbers 1, 2, ... in block order), appended to a list.
  void AppendTo(ghLDCombArray* list) const;

 private:
  int width_;
  Unique unique_;
  std::vector<Head> heads_;
  std::vector<float> rows_;
  std::vector<int32_t> keys_;  // by factor keys: the keys of every kept record, row by row
  ghRowIndex index_;
};

// The copy of a block record as a ghLoadCombinationData (column scheme 2, serial number 0) for
// the tests that need one; `into` is reused.
void ghCombRecordOf(const ghCombRows::Head& head, const float* row, int width, ghLoadCombinationData& into);
