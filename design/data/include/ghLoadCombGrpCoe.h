// The 36 custom combination tables of the analysis parameters: each table an ordered array of
// rows, each row a map from load-case design number to factor (a missing row is null). Rows are
// owned; copies are deep (a missing row is copied as an empty row). File form: the tables in the
// order 0, 2, 6, 4, 5, 7 .. 35, 1, 3; each a row count, each row a presence flag and its pairs.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

class CFile;

class ghLoadCombGrpCoe {
 public:
  static constexpr int kTables = 36;
  using Row = std::map<int, float>;
  using Table = std::vector<std::unique_ptr<Row>>;

  ghLoadCombGrpCoe() = default;
  ghLoadCombGrpCoe(const ghLoadCombGrpCoe& other) { *this = other; }
  ghLoadCombGrpCoe& operator=(const ghLoadCombGrpCoe& other);
  virtual ~ghLoadCombGrpCoe() = default;
  virtual void Clear();
  void Copy(const ghLoadCombGrpCoe& other) { *this = other; }
  virtual int Write(CFile& f) const;
  // Clears first; 0 (with every table empty) for a damaged file.
  virtual int Read(CFile& f);
  // The order of the tables in a file.
  static const std::array<int, kTables>& FileOrder();
  bool IsEmpty() const {
    for (const Table& t : m_Tables)
      if (!t.empty()) return false;
    return true;
  }

  std::array<Table, kTables> m_Tables;
};
