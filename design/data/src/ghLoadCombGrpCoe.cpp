#include "ghLoadCombGrpCoe.h"

#include "ghMethod.h"
#include "ghResultIO.h"

ghLoadCombGrpCoe& ghLoadCombGrpCoe::operator=(const ghLoadCombGrpCoe& other) {
  if (this == &other) return *this;
  for (int t = 0; t < kTables; ++t) ghMethod::CopyMapArray(other.m_Tables[t], m_Tables[t]);
  return *this;
}

void ghLoadCombGrpCoe::Clear() {
  for (Table& t : m_Tables) ghMethod::ClearMapArray(t);
}

const std::array<int, ghLoadCombGrpCoe::kTables>& ghLoadCombGrpCoe::FileOrder() {
  static const std::array<int, kTables> order = [] {
    std::array<int, kTables> o{};
    int n = 0;
    for (int t : {0, 2, 6, 4, 5}) o[n++] = t;
    for (int t = 7; t < kTables; ++t) o[n++] = t;
    o[n++] = 1;
    o[n++] = 3;
    return o;
  }();
  return order;
}

int ghLoadCombGrpCoe::Write(CFile& f) const {
  for (int t : FileOrder()) {
    ghResultIO::Put(f, static_cast<int>(m_Tables[t].size()));
    for (const auto& row : m_Tables[t]) {
      ghResultIO::Put(f, row ? 1 : 0);
      if (!row) continue;
      ghResultIO::Put(f, static_cast<int>(row->size()));
      for (const auto& [number, factor] : *row) {
        ghResultIO::Put(f, number);
        ghResultIO::Put(f, factor);
      }
    }
  }
  return 1;
}

int ghLoadCombGrpCoe::Read(CFile& f) {
  Clear();
  for (int t : FileOrder()) {
    int rows = 0;
    if (!ghResultIO::GetCount(f, rows, sizeof(int))) {
      Clear();
      return 0;
    }
    Table& table = m_Tables[t];
    table.resize(rows);
    for (auto& row : table) {
      int present = 0, entries = 0;
      if (!ghResultIO::Get(f, present)) {
        Clear();
        return 0;
      }
      if (present == 0) continue;
      if (!ghResultIO::GetCount(f, entries, 2 * sizeof(int))) {
        Clear();
        return 0;
      }
      row = std::make_unique<Row>();
      for (int i = 0; i < entries; ++i) {
        int number = 0;
        float factor = 0;
        if (!ghResultIO::Get(f, number) || !ghResultIO::Get(f, factor)) {
          Clear();
          return 0;
        }
        (*row)[number] = factor;
      }
    }
  }
  return 1;
}
