// The analysis pre-processing module zavSPre as the design library reads it: the pre-processing
// model of the open project (storeys, towers, nodes, members, sub-models), read-only. Here it is
// served from the module's own file "spre.json" in the project folder (README). Arrays that an
// operation returns belong to the object until its next call.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct SPreMembers;

class FP {
 public:
  virtual ~FP() = default;
  // ---- storeys and towers (both from 1) ----
  virtual int GetStoreyCount() = 0;
  virtual int GetTowerStructSystem(int tower) = 0;
  virtual int GetStoreyTowers(int storey, int*& towers) = 0;
  virtual void GetStoreysAbove(int storey, int tower, int& n, int*& storeys, int*& towers) = 0;
  virtual void GetStoreysBelow(int storey, int tower, int& n, int*& storeys, int*& towers) = 0;
  // Vertical adjustment segments of a tower: first and last storeys of each; the count.
  virtual int GetTowerAdjustSegments(int tower, int& n, int*& firstStoreys, int*& lastStoreys) = 0;
  // ---- nodes (whole-building numbers from 1; coordinates in m) ----
  virtual int GetNodeCount() = 0;
  virtual int GetNodeCoord(int node, double& x, double& y, double& z) = 0;
  virtual int GetNodeModelNo(int node) = 0;
  // Two masses of a node, t; 0 when unknown.
  virtual int GetNodeMass(int node, double& mass1, double& mass2) = 0;
  // ---- per storey-tower (m) ----
  virtual double GetStoreyHeight(int storey, int tower) = 0;
  virtual double GetStoreyBottomElev(int storey, int tower) = 0;
  // 1 when the storey-tower carries the sign `which` (the file's list "signs").
  virtual int GetStoreySign(int storey, int tower, int which) = 0;
  virtual int GetStoreyNodes(int storey, int tower, int*& nodes) = 0;
  // Masses of a storey-tower, t (the file's "masses": add, dead, liveFull, live).
  virtual double GetStoreyAddMass(int storey, int tower) = 0;
  virtual double GetStoreyDeadMass(int storey, int tower) = 0;
  virtual double GetStoreyLiveMassFull(int storey, int tower) = 0;
  virtual double GetStoreyLiveMass(int storey, int tower) = 0;
  // Wind load of a storey-tower in a direction (0 x, 1 y), kN.
  virtual double GetStoreyWindLoad(int storey, int tower, int direction) = 0;
  // ---- sub-models ----
  // Numbers of the numbered sub-models (towers, portal frames, single frames).
  virtual int GetSubModelNumbers(int*& numbers) = 0;
  // Folder name of a numbered sub-model (relative to the project folder); null when unknown.
  virtual const wchar_t* GetSubModelFolder(int number) = 0;
  // Folder name of the sub-model of a kind pair (level, kind); null when the model has none.
  virtual const wchar_t* GetSubModelFolderByKind(int level, int kind) = 0;
  // Folder name of the few-wall frame model; null when the model has none.
  virtual const wchar_t* GetFewWallFolder() = 0;
  // Folder name of the underground-structure (linear) sub-model; null when the model has none.
  virtual const wchar_t* GetUndergroundFolder() = 0;
  // ---- member families: count and numbers of a storey, storey, tower, number in storey, ends ----
  virtual int GetStoreyBeams(int storey, int*& beams) = 0;
  virtual int GetBeamStorey(int beam) = 0;
  virtual int GetBeamTower(int beam) = 0;
  virtual int GetBeamNoInStorey(int beam) = 0;
  virtual int GetBeamModelNo(int beam) = 0;
  virtual void GetBeamNodes(int beam, int& first, int& second) = 0;
  virtual int GetStoreyColumns(int storey, int*& columns) = 0;
  virtual int GetColumnStorey(int column) = 0;
  virtual int GetColumnTower(int column) = 0;
  virtual int GetColumnModelNo(int column) = 0;
  // The column's number on its storey ("noInStorey"; 0 when the data has none).
  virtual int GetColumnNoInStorey(int column) = 0;
  // A column's upper end first.
  virtual void GetColumnNodes(int column, int& upper, int& lower) = 0;
  // 1 when the column has the attribute (3: portal-frame column).
  virtual int IsColumnAttr(int column, int attribute) = 0;
  // The nodes of the walls of a storey (the file's "walls": storey and nodes); their count.
  virtual int GetStoreyWallNodes(int storey, int*& nodes) = 0;
  // The standard storey of a natural storey (the file's "standard"; the storey itself without).
  virtual int GetStoreyStandard(int storey) = 0;
  // 1 when the element is excluded from the design (the readers skip it).
  virtual int IsElemExcluded(int element) = 0;
  // A property of an element (beam or column) by its database column name ("KZDJ", "ConGrade",
  // "PMMatType", "Tran", "BK", "HN", "BetaE", "ZZXJM" ...); 0 when the element has none.
  virtual int GetElemProp(int element, const char* name, double& value) = 0;
  // Model part of an element (a negated number: a beam), of a planar member; below 1: none.
  virtual int GetElemPartNo(int element) = 0;
  virtual int GetPlanarPartNo(int planar) = 0;

  // ---- member families and storey data (zavSPreMembers.cpp; family: SPreFamily) ----
  // Load items of a storey-tower: their count, two values each (values[2i], values[2i+1]).
  int GetStoreyLoadItems(int storey, int tower, double*& values);
  // The nodes of a storey (all its towers), ascending; their count.
  int GetStoreyNodeList(int storey, int*& nodes);
  int GetNodeStorey(int node);
  // Elements of a family in a storey: count and whole-building numbers.
  int GetStoreyMembers(int family, int storey, int*& numbers);
  int GetMemberStorey(int family, int number);
  int GetMemberTower(int family, int number);
  int GetMemberNoInStorey(int family, int number);
  // 1-based position in the standard storey's table of the family.
  int GetMemberModelNo(int family, int number);
  // Position of the element in the model's table.
  int GetMemberModelPos(int family, int number);
  // Two end nodes (a column's upper end first); 1 when both exist (node 0: none).
  int GetMemberEnds(int family, int number, int& first, int& second);
  // Node list of an element (a wall beam's or wall column's nodes); its count.
  int GetMemberNodes(int family, int number, int*& nodes);
  int GetWallColumnUpperNodes(int wallColumn, int*& nodes);
  int GetWallColumnLowerNodes(int wallColumn, int*& nodes);
  // The model walls (1-based) of a wall column and its position on each; their count.
  int GetWallColumnWalls(int wallColumn, int*& walls, int*& positions);
  // 1 and the centre (m) for an arc beam, wall beam or wall column.
  int GetMemberArc(int family, int number, double& x, double& y, double& z);
  // Rigid end offsets of a beam, x, y, z of each end (m).
  int GetBeamRigidOffsets(int beam, double first[3], double second[3]);
  int GetColumnEccentricity(int column, double& e1, double& e2);
  // The number within its storey of a member given by its whole-building number.
  int GetMemberIndex(int family, int number);
  int IsWallColumnExterior(int wallColumn);
  int IsWallColumnCivilDefenceFree(int wallColumn);
  double GetWallColumnCivilDefenceLoad(int wallColumn);
  // The extension data of this object; null when it has none.
  virtual SPreMembers* Members() { return nullptr; }

  // Names of other modules' callers.
  int GetFloorNum() { return GetStoreyCount(); }
  int GetNodeXYZ(int node, double& x, double& y, double& z) { return GetNodeCoord(node, x, y, z); }
  int GetFloorTowers(int storey, int*& towers) { return GetStoreyTowers(storey, towers); }

 private:
  static std::vector<int>& NoNodes();
};

// The pre-processing data of the open project; null when the project folder has no "spre.json"
// or it cannot be read (a log line names the file). Read again when the file changed.
FP* GetFP();

// Makes the pre-processing data show a model: kind 0 the whole model, 1 the separate calculation
// project, 2 the few-wall frame model, 3 tower or frame a, 4 the performance sub-model (a, b),
// 5 the linear model. The file holds one model: every selection answers from it (recorded).
void FPSelectModel(int kind, int a, int b);
// The last selection (kind, a, b).
void FPGetSelectedModel(int& kind, int& a, int& b);

// Tower record of a storey-tower.
struct STow {
  int storey = 0;
  int tower = 0;
  std::vector<std::pair<double, double>> outline;  // plan points of the tower's outline, m
  int marker = 0;                                  // the tower's marker value (0: none)
};

class StructureTowerInfo {
 public:
  // Prepares the tower records of the open project's pre-processing data; 0 without data.
  static int Init();
  static int CalcSingleFrames();
  static STow* GetSTow(int storey, int tower);
  static int GetSTowPara(int storey, int tower);
  static int GetJDTower(int node);
};

namespace zavplat {
// Where the project folder comes from (the library that reads the data installs it).
void SPreSetFolderSource(std::function<std::wstring()> source);
// A fixed folder whose "spre.json" GetFP reads (tests); empty: the folder source's answer.
void SPreSetFolder(const std::wstring& folder);
}  // namespace zavplat
