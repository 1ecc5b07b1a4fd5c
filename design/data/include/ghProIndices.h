// Whole-building indices of the project design data: records by (storey, tower). The storey
// records carry what the run's storey step sets; the adjustment indices carry the factor lists
// the members read. Their statistics and file forms come with the whole-building indices.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// Records of one kind by storey and tower (owned).
template <class Data>
class ghProFloorIndex {
 public:
  static std::uint64_t Key(int storey, int tower) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tower)) << 32) | static_cast<std::uint32_t>(storey);
  }
  Data* Find(int storey, int tower) const {
    const auto it = m_mapData.find(Key(storey, tower));
    return it == m_mapData.end() ? nullptr : it->second.get();
  }
  // The record of (storey, tower), created with them when absent.
  Data* Add(int storey, int tower) {
    std::unique_ptr<Data>& d = m_mapData[Key(storey, tower)];
    if (!d) {
      d = std::make_unique<Data>();
      d->m_nFlr = storey;
      d->m_nTower = tower;
    }
    return d.get();
  }
  void Clear() { m_mapData.clear(); }
  bool IsEmpty() const { return m_mapData.empty(); }
  const std::map<std::uint64_t, std::unique_ptr<Data>>& Records() const { return m_mapData; }

 private:
  std::map<std::uint64_t, std::unique_ptr<Data>> m_mapData;
};

// The record of a storey and tower in an index, null when absent.
template <class Data>
Data* GetFloorTowerData(const ghProFloorIndex<Data>& index, int storey, int tower) {
  return index.Find(storey, tower);
}

class ghPro_FlrData {
 public:
  int m_nFlr = 0;
  int m_nTower = 0;
  float m_fLoad = 0;            // sum of the storey-tower's item loads
  float m_fCoeX = 1.0f;         // seismic adjustment factors of the storey
  float m_fCoeY = 1.0f;
  float m_fFurther[8] = {1, 1, 1, 1, 1, 1, 1, 1};  // two groups of four (second after strengthening)
  int m_nTowerKind = 1;         // 0 marker floor, 1 tower with marker value, 2 other
};
using ghPro_Flr = ghProFloorIndex<ghPro_FlrData>;

// Two factor lists per storey-tower (X and Y; the first value of each is the one applied).
class ghProFactorListsData {
 public:
  int m_nFlr = 0;
  int m_nTower = 0;
  std::vector<float> m_arrCoe1;
  std::vector<float> m_arrCoe2;
};
class ghPro_ShearGravityRatioData : public ghProFactorListsData {
 public:
  float m_fVertCoe = 1.0f;  // vertical seismic factor of the storey
};
using ghPro_WeekFloorAdjustData = ghProFactorListsData;
using ghPro_FrameWallAdjustData = ghProFactorListsData;
using ghPro_ShearGravityRatio = ghProFloorIndex<ghPro_ShearGravityRatioData>;
using ghPro_WeekFloorAdjust = ghProFloorIndex<ghPro_WeekFloorAdjustData>;
using ghPro_FrameWallAdjust = ghProFloorIndex<ghPro_FrameWallAdjustData>;

// The isolation supports: the columns and braces of the isolation storey (element numbers).
class ghPro_IsolationSupport {
 public:
  std::vector<int> m_arrColumn;
  std::vector<int> m_arrBrace;
  void Clear() {
    m_arrColumn.clear();
    m_arrBrace.clear();
  }
};
