// The cross-section of one designed member: which model definition it comes from, its section
// kind, the member type and its owned section geometry (geBeamSect for beam-like members,
// geColSect for column-like ones). Composite sections also keep the sub-definitions they are
// assembled from. Written to and read from the member result files with version gates.
#pragma once
#include <memory>
#include <vector>

#include <afxstr.h>
#include <mfc/file.h>
#include <zavND/records/defs.h>

#include "DrwGeo/geSect.h"

class ghSect {
 public:
  // Member types of the design library.
  enum { kBeam = 1, kColumn = 3, kBrace = 5, kWallBeam = 6, kWallColumn = 7, kSecBeam = 10,
         kRibBeam = 12, kGradeBeam = 23 };
  static bool IsBeamLike(int type) { return type == 1 || type == 10 || type == 12 || type == 23; }
  static bool IsColumnLike(int type) { return type == 3 || type == 5; }
  static bool IsLibraryKind(int k) { return k == 26 || (k >= 301 && k <= 304); }
  // The section library's name key of a library-kind parameter list; empty when none.
  static CString LibraryNameKey(const std::vector<int>& list);

  ghSect() = default;
  ghSect(const ghSect& o) { *this = o; }
  ghSect& operator=(const ghSect& o);
  virtual ~ghSect() { Clear(); }

  // Drops geometry, composite kind, parameter list and lists; numbers, kind, type, source stay.
  virtual void Clear();
  // Layout of the result file of the current project design data's version.
  virtual int Write(CFile& f);
  virtual int Read(CFile& f);
  virtual int WriteSubDefs(CFile& f);
  virtual int ReadSubDefs(CFile& f);
  // Member type, definition number, twelve values (material, kind, ten dimensions), name.
  virtual int SetSectValue12(int type, int defNo, const short values[12], const CString& name);
  // Member type, definition number, parameter list (kind first), name.
  virtual int SetSectPara(int type, int defNo, int count, const int* list, const CString& name);
  // The section of model definition `defNo` for a member type (beam-like: the beam definitions,
  // 3: columns, 5: braces): through the definition itself when it is a combined box, a 205
  // composite or a 206 beam, else from its parameter list named by its last value's model name.
  // 0 (the section cleared) when the model has no such definition.
  int SetFromModelDef(int type, int defNo);
  virtual int IsDefCombinedBox(int type, int defNo);
  virtual int BuildCombinedBox(int type, int defNo, int fromModel);
  virtual int IsDefSubKind205(int type, int defNo);
  virtual int BuildComposite205(int type, int defNo, int fromModel);
  virtual int IsKind206() const { return m_nKind == 206 ? 1 : 0; }
  virtual int BuildBeam206(int type, int defNo, int fromModel);
  int IsKind201or202() const { return (m_nKind == 201 || m_nKind == 202) ? 1 : 0; }
  // The first sub-section of a 205 composite as a new section the caller owns; null when none.
  geColSect* FirstSubSection() const;
  // A sub-definition's section as a new section the caller owns; null for an empty list.
  static geColSect* SubSection(const zavND::clsDefCol& def);
  // The sub-definitions' tubes into the slots of a combined box's tube shape (204).
  void PlaceTubes();

  // Explicit version (the file's); Write/Read use the current project's.
  int WriteVersion(CFile& f, int version);
  int ReadVersion(CFile& f, int version);

  double Area() const { return m_pGeo ? m_pGeo->Area() : 0.0; }
  const geSect* Geo() const { return m_pGeo.get(); }

  int m_nDefNo = 0;
  int m_nKind = 0;
  int m_nComType = 0;
  std::unique_ptr<geSect> m_pGeo;
  int m_nSource = 1;  // 1: the model definition of m_nDefNo; otherwise its own parameters
  int m_nComposite = 0;  // 0 plain, 1 sub-kind 205, 2 combined box (204), 3 beam 206
  std::vector<int> m_arrPara;
  std::vector<zavND::clsDefCol> m_arrSubDef;
  std::vector<zavND::clsDefCol::stuOtherInfo> m_arrOtherInfo;

  // The storey whose detailing rib-beam segments a rib beam section is written from.
  static thread_local int s_nRibFloor;

 private:
  void NewGeo(int type);
  int BuildFromList(int type);
};

// Section record of a wall column: its section type code.
class ghSect_Wall {
 public:
  virtual ~ghSect_Wall() = default;
  virtual void Clear() { m_nType = 0; }
  virtual int Write(CFile& f);
  virtual int Read(CFile& f);
  int m_nType = 0;
};

// Section of a thin-walled steel wall: type code, steel grade 1 to 4, four values of the wall
// definition.
class ghSect_Wall_BBXG : public ghSect_Wall {
 public:
  void Clear() override;
  int Write(CFile& f) override;
  int Read(CFile& f) override;
  int HasValue3() const { return m_nValue3 != 0 ? 1 : 0; }
  int HasValue4() const { return m_nValue4 != 0 ? 1 : 0; }
  int m_nGrade = 1;
  int m_nValue3 = 0, m_nValue4 = 0, m_nValue5 = 0, m_nValue6 = 1;
};

// Sections ordered by area, equal areas in their given order.
void ghSortSectByArea(std::vector<ghSect*>& sects);
