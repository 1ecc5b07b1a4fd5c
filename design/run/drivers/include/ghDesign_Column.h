// The column floor driver: the designed columns of the storey, their chains and their joints.
#pragma once
#include <map>

#include <mfc/collections.h>

#include "ghComColumnFields.h"
#include "ghDriverFrame.h"
#include "ghMemberResultFile.h"

class ghDesign_Beam;

// A main-column chain: its number and its column segments (not owned).
class ghComMainColumn {
 public:
  virtual ~ghComMainColumn() = default;
  int m_nNo = 0;
  int m_nWholeNo = 0;
  int m_nFloor = 0;
  int m_nTower = 0;
  CArray<ghComColumn*, ghComColumn*> m_arrColumn;  // bottom to top
};

class ghDesign_Column {
 public:
  ghDesign_Column();
  virtual ~ghDesign_Column();
  ghDesign_Column(const ghDesign_Column&) = delete;
  ghDesign_Column& operator=(const ghDesign_Column&) = delete;

  void ClearColumns();
  void ClearMainColumns();
  void ClearJoints();
  virtual void Release();
  // Builds the storey's columns (identity, ends, length, member kind, forces of the cases at 2
  // sections, top end first); 1 when read.
  int Read(int floor, const ghFloorInputs& in);
  // Joints of the main columns with the beams at their top joints; tolerance 10 mm on the
  // elevations. The main columns come with the column chains: until they are built there are none.
  void FormJoints(const ghDesign_Beam& beams, const ghFloorInputs& in);
  // Rebuilds the main columns of the storey from its columns (bottom to top): on the run's
  // excluded storey a column joins a chain whose segment it meets end to end, elsewhere the chain
  // of the same model column (PMNo), in the order of the top nodes' elevations; then the index.
  void FormMainMembers(int floor, const ghFloorInputs& in);
  // Whole-building column number -> main column number.
  void FormColumnMainIndex();
  void FormDesignData();
  int Design(const ghMemberDesignFn<ghComColumn>& design = {});
  // Rebuilds the columns from the member result file at the positions of the index; 0 (and no
  // columns) when a record cannot be read.
  int ReadFromResultFile(CFile* file, const std::vector<ghSaveComData>& columns);

  CArray<ghComColumn*, ghComColumn*> m_arrColumn;
  CArray<ghComMainColumn*, ghComMainColumn*> m_arrMainColumn;
  std::map<int, int> m_mapColumnToMain;
  // Joint (model node of a main column's top) -> the main column's number.
  std::map<int, int> m_mapJointToMain;
};
