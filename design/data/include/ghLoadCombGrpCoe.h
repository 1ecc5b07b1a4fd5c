// The 36 custom combination tables of the analysis parameters: each table an ordered array of
// rows, each row a map from load-case design number to factor (a missing row is null). Rows are
// owned; copies are deep. The filling and the file form come with the load combinations.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

class ghLoadCombGrpCoe {
 public:
  static constexpr int kTables = 36;
  using Row = std::map<int, float>;
  using Table = std::vector<std::unique_ptr<Row>>;

  ghLoadCombGrpCoe() = default;
  ghLoadCombGrpCoe(const ghLoadCombGrpCoe& other) { *this = other; }
  ghLoadCombGrpCoe& operator=(const ghLoadCombGrpCoe& other) {
    if (this == &other) return *this;
    for (int t = 0; t < kTables; ++t) {
      m_Tables[t].clear();
      for (const auto& row : other.m_Tables[t]) m_Tables[t].push_back(row ? std::make_unique<Row>(*row) : nullptr);
    }
    return *this;
  }
  virtual ~ghLoadCombGrpCoe() = default;
  virtual void Clear() {
    for (Table& t : m_Tables) t.clear();
  }
  bool IsEmpty() const {
    for (const Table& t : m_Tables)
      if (!t.empty()) return false;
    return true;
  }

  std::array<Table, kTables> m_Tables;
};
