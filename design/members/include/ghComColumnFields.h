// The designed column: the fields the column floor driver fills. Its design steps come with the
// column member design; until then a column read by the driver stays not designed.
#pragma once
#include "ghComFrameMember.h"

class ghComColumn : public ghComFrameMember {
 public:
  static constexpr int kSections = 2;  // top end first

  int m_nColKind = 4;   // member kind 4-11 (4 ordinary, 5 transfer, 6/7 frame-supported, 8 portal, 9 constructional)
  int m_nBK = 0;        // frame-supported column flag
  int m_nCorner = 1;    // corner code: 3 corner column, 1 otherwise
  float m_fBetaE = 1.0f;
  int m_nNodeTop = 0;   // model joints of the upper and lower ends
  int m_nNodeBottom = 0;
  float m_fLength = 0;  // m
  // Joints: the beams meeting the column's top and bottom joints (whole-building numbers).
  std::vector<int> m_TopBeams;
  std::vector<int> m_BottomBeams;

  // A copy of another column (the base without its own combination set).
  void CopyColumn(const ghComColumn& o);
  int SectionCount() const override { return kSections; }
  int GetComKindCode() const override { return 3; }

 protected:
  void WriteOwn(CFile& file) const override;
  bool ReadOwn(CFile& file) override;
};
