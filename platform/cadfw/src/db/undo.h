// Undo steps of one database: before-images of changed objects, restored in place.
#pragma once
#include <algorithm>
#include <unordered_set>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "m4vDataBase.h"

namespace zavplat {

struct UndoImage {
  bool hasImage = false;
  std::vector<std::uint8_t> bytes;
  unsigned state = 0;
};

// The after-image exists once the step has been undone (redo puts it back).
struct UndoRecord {
  vDrawDbObject* obj = nullptr;
  UndoImage before;
  std::unique_ptr<UndoImage> after;
};

// A step's objects carry its serial number (process-wide, never reused), so "recorded in this
// step already?" is a look at the object, whatever the step's size.
// Records in a deque: a step of many objects grows without moving the ones it holds.
struct UndoStep {
  UndoStep();
  CString name;
  std::deque<UndoRecord> records;
  std::uint64_t serial;
};

class UndoManager {
 public:
  explicit UndoManager(m4vDataBase* db) : db_(db) {}
  bool StepOpen() const { return open_ != nullptr; }
  UndoStep* Open() { return open_.get(); }
  void OpenStep(const CString& name);
  void CloseStep();
  void RecordBefore(vDrawDbObject* obj);
  void RecordCreated(vDrawDbObject* obj);
  int Undo(CString& name);
  int Redo(CString& name);
  void Clear();
  int UndoCount() const { return static_cast<int>(undo_.size()); }
  int RedoCount() const { return static_cast<int>(redo_.size()); }
  bool Restoring() const { return restoring_; }

  static void Capture(vDrawDbObject* obj, UndoImage& img);
  static void Restore(vDrawDbObject* obj, const UndoImage& img);

 private:
  void Apply(UndoStep& step, bool toBefore);
  int Step(std::vector<std::unique_ptr<UndoStep>>& from, std::vector<std::unique_ptr<UndoStep>>& to, bool undo,
           CString& name);
  m4vDataBase* db_;
  std::unique_ptr<UndoStep> open_;
  std::vector<std::unique_ptr<UndoStep>> undo_, redo_;
  bool restoring_ = false;
};

struct ReactorBatch {
  // [kind 0 block / 1 entity][what 0 append / 1 modify / 2 erase], in the order queued; the sets
  // answer "already queued?" at once, so a long edit bracket stays linear.
  std::vector<vDrawDbObject*> lists[2][3];
  std::unordered_set<const vDrawDbObject*> queued[2][3];
  bool Has(int kind, int what, const vDrawDbObject* o) const { return queued[kind][what].count(o) != 0; }
  void Add(int kind, int what, vDrawDbObject* o) {
    if (queued[kind][what].insert(o).second) lists[kind][what].push_back(o);
  }
  void Remove(const vDrawDbObject* o) {
    for (int k = 0; k < 2; ++k)
      for (int w = 0; w < 3; ++w)
        if (queued[k][w].erase(o)) {
          auto& l = lists[k][w];
          l.erase(std::remove(l.begin(), l.end(), o), l.end());
        }
  }
  bool Empty() const {
    for (auto& k : lists)
      for (auto& l : k)
        if (!l.empty()) return false;
    return true;
  }
};

}  // namespace zavplat
