// The designed frame beam: the fields the beam floor driver fills. Its design steps come with
// the beam member design; until then a beam read by the driver stays not designed.
#pragma once
#include "ghComFrameMember.h"

class ghComMainBeam;

class ghComBeam : public ghComFrameMember {
 public:
  static constexpr int kSections = 9;

  // 3 frame beam, 4 non-frame beam / cantilever span, 5 coupling beam, 6 wall-supporting and
  // 7 column-supporting transfer beam, 8 portal-frame beam, 9 energy-dissipating beam, 10
  // composite beam, 14 crane beam.
  int m_nBeamType = 3;
  int m_nEndSupI = 1;   // 1 nothing, 2 a beam, 3 column, 4 boundary, 5 transfer column, 6-8 braces, 9 wall
  int m_nEndSupJ = 1;
  int m_nNodeI = 0;     // model joints of the two ends (pre-processing node numbers)
  int m_nNodeJ = 0;
  float m_fLb = 0;      // length, m
  int m_nCantilever = 0;  // cantilever sign: 0 not a cantilever span, 1, -1 marked by the second flag
  int m_nRedistBeam = 0;
  int m_nXJKind = 0;        // diagonal-bar kind of a coupling beam
  int m_nTransferBeam = 0;  // 1 for a transfer beam (kinds 6, 7)
  ghComMainBeam* m_pMainBeam = nullptr;  // the chain holding the beam (not owned; not recorded)

  int SectionCount() const override { return kSections; }
  int GetComKindCode() const override { return 1; }

 protected:
  void WriteOwn(CFile& file) const override;
  bool ReadOwn(CFile& file) override;
};
