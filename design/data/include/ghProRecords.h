// Records the project design data holds for later steps: the optimisation data of the project
// and the relation sets of compared projects. Their content comes with the section optimisation
// and the member correspondence; here they are constructed, emptied and owned.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class ghOptPro {
 public:
  virtual ~ghOptPro() = default;
  virtual void Clear() { m_mapSelSect.clear(); }
  bool IsEmpty() const { return m_mapSelSect.empty(); }
  // Chosen section number by member kind x 2^32 + whole-building number.
  std::map<std::uint64_t, int> m_mapSelSect;
};

// The correspondence with another project or floor: (floor, tower) pairs of the other side by
// tower x 2^32 + floor of this side.
class ghRel_Pro {
 public:
  virtual ~ghRel_Pro() = default;
  virtual void Clear() { m_mapFlrRel.clear(); }
  std::map<std::uint64_t, std::vector<int>> m_mapFlrRel;
};

class CFile;
struct ghMemberResultIndex;
// Who holds the members of the floor being designed (the run's floor drivers) answers the
// project design data's floor operations; without one the data holds no floor members.
class ghProFloorComs {
 public:
  virtual ~ghProFloorComs() = default;
  virtual void ClearDesignComs() = 0;
  virtual void ResetDesignComs() = 0;
  // Fills the drivers with the floor's members from the member result file at the positions of
  // the index's floor lists (the floor last read); 1 when read.
  virtual int ReadFloorComs(CFile& file, int floor, const ghMemberResultIndex& index) = 0;
  // A designed column or brace of the floor by element number; null when there is none.
  virtual const class ghComColumn* FindColumn(int no) const = 0;
  virtual const class ghComBase* FindBrace(int no) const = 0;
  // Every member of the floor with its slot: 0 beams, 1 columns, 2 braces, 3 wall beams, 4 wall
  // columns.
  virtual void ForEachMember(const std::function<void(int slot, class ghComBase& com)>& fn) = 0;
};
