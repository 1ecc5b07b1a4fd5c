// The finished design-combination lists of members, shared by every member whose forming reads
// the same inputs. Every member of a kind with the same load cases and settings forms the same
// list, so the list is formed once and each member gets its own copy of its records.
//
// The key is the image of everything the forming reads: the member's kind, type, sub-kind,
// which load cases it has and its factors, grade, fire state and targets; the parameters and
// pre-processing values; the load-case table; the custom tables; the source list of the
// combination set with its column maps and nonlinear group. A change of any of these gives
// another key, so a list is never handed out for inputs it was not formed from. The lists are
// immutable once stored; the store is safe for the parallel member loops.
#pragma once
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "ghCombRows.h"

class ghComBase;
class ghLoadCombCoe;

struct ghMemberCombList {
  explicit ghMemberCombList(int width) : rows(width, ghCombRows::Unique::kNone) {}
  ghCombRows rows;             // the finished records (link numbers final, serial = position)
  bool readEmptyTable = false;  // the forming read an empty custom table (its warning is due)
};

class ghMemberCombCache {
 public:
  using Key = std::vector<uint32_t>;
  static ghMemberCombCache& Instance();

  // The image of the inputs of forming the list (type, sub-kind) of a member of kind `kind`
  // from the list `source` of combination set `set`, with the member's factors `coe` and the
  // image of the parameters the passes read besides (`parameters`), into `key`.
  static void KeyOf(const ghComBase& com, const ghLoadCombination& set, const ghLDCombArray& source, int kind,
                    int type, int sub, const ghLoadCombCoe& coe, const Key& parameters, Key& key);
  // The stored list of a key, null when none.
  std::shared_ptr<const ghMemberCombList> Find(const Key& key) const;
  // Stores a list (a list already stored under the key stays). When the store holds more than
  // its limits, it is emptied first (lists handed out stay valid).
  void Insert(const Key& key, std::shared_ptr<const ghMemberCombList> list);
  void Clear();
  size_t Size() const;

 private:
  struct Entry {
    Key key;
    std::shared_ptr<const ghMemberCombList> list;
  };
  static uint64_t HashOf(const Key& key);
  mutable std::shared_mutex mutex_;
  std::unordered_multimap<uint64_t, Entry> entries_;
  size_t words_ = 0;  // key words and factors held
};
