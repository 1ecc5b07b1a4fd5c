// What the floor drivers fill in a designed beam or column before its design: identity, ends,
// kind codes and the standard (per load case) internal forces at the member's sections. The
// record is written to and read back from the member result file by the member itself.
#pragma once
#include <map>
#include <vector>

#include "ghComBase.h"
#include "ghMemberResultFile.h"
#include "ghSect.h"

class ghComFrameMember : public ghComBase, public ghResultRecord {
 public:
  static constexpr int kComponents = 6;  // Mx, My, Vx, Vy, N, T at a section

  // ---- identity: the member base's, under the names the drivers use ----
  int& m_nFloor = m_nFlr;      // natural storey, from 1
  int& m_nNo = m_nComNo;       // member number in the storey
  int& m_nWholeNo = m_nAllNo;  // whole-building number (the pre-processing element number)
  int& m_nId = m_nAuxNo;       // model object number
  // ---- kind, materials, grades (pre-processing properties) ----
  int m_nComKind = 1;   // material code (6 for g = 101, else PMMatType)
  int m_nSectType = 1;  // section type: 1 concrete, 2 steel, 3, 10 steel-reinforced, 101 ...
  int m_nConGrade = 0;
  int m_nSteelKind = 0;
  int& m_nKZDJ = m_nSeisGrade;  // seismic grade (70101-70106): the base's field
  int m_nKZDJGZ = 0;    // seismic grade of the detailing measures
  int m_nMainBar = 0;
  int m_nHoopBar = 0;
  // Performance targets (normal section, inclined section): the base's fields.
  int& m_nTarget1 = m_nPerfTarget1;
  int& m_nTarget2 = m_nPerfTarget2;
  int m_nPrecast = 0;
  // The design section, from the model member's definition.
  ghSect m_Sect;
  // 0 until the member's own design ran; the drivers leave it 0 while member design is not built.
  int m_nDesigned = 0;
  // ---- standard forces: per design load case the sections' Mx, My, Vx, Vy, N, T ----
  ghNL m_NL;

  int ResultFloor() const override { return m_nFloor; }
  int ResultNumber() const override { return m_nWholeNo; }
  void Write(CFile& file) const override;
  // 0 on a short read (the member is then left cleared).
  int Read(CFile& file);
  // Sizes the force record for `caseCount` load cases of the member's sections and takes the
  // standard forces of `cases` (design numbers) through ghMethod::GetComStdForce; a case without
  // forces of the member stays zero.
  void ReadForces(const std::vector<int>& cases, int caseCount);
  // The forces of a case at a section (0 outside the record).
  float Force(int ldcase, int section, int component) const;
  // Everything of another member of the kind (the base without its own combination set).
  void CopyFrameMember(const ghComFrameMember& o);
  // Sections per load case of the force table.
  virtual int SectionCount() const = 0;

 protected:
  // The kind's own fields after the common ones.
  virtual void WriteOwn(CFile& file) const = 0;
  virtual bool ReadOwn(CFile& file) = 0;
};
