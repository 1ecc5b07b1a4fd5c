// A result table that sends some requests to a reader of the general finite-element module's
// results: in the underground mode of the host, the cases that reader holds (map value 1), and
// the geometry requests whatever the case. Everything else goes to the base table. The adapter
// owns neither reader.
#pragma once
#include <map>
#include <utility>

#include <zavfea.h>

class KRTFeaResultReaderInterface : public FeaResultReaderInterface {
 public:
  ~KRTFeaResultReaderInterface() override;
  void Set(FeaResultReaderInterface* base, FeaResultReaderInterface* krt, const std::map<int, int>& cases);

  int GetEigenInfo(int& modeCount, double* periods, int capacity) override;
  bool GetNodeDisp(int node, int loadCase, double* disp6) override;
  bool GetLineMemberForce(int member, int loadCase, int sections, double* forces) override;
  bool GetStoreyForceCQC(int loadCase, int storey, int tower, double* values6) override;
  double GetMaxSeismicAngle() override;
  int GetMemberSectionCount(int member, int loadCase) override;

  int GetGlobalInfo(int* record20) override;
  bool GetNodeModeDisp(int node, int mode, double* disp6) override;
  bool GetNodeCaseModeDisp(int node, int loadCase, int mode, double* disp6) override;
  bool GetLineMemberModalForce(int member, int loadCase, int mode, int& sections, double* forces) override;
  bool GetWallBeamForce(int member, int loadCase, int& sections, double* forces) override;
  bool GetWallBeamModalForce(int member, int loadCase, int mode, int& sections, double* forces) override;
  bool GetWallColumnForce(int member, int loadCase, int& sections, double* forces) override;
  bool GetWallColumnModalForce(int member, int loadCase, int mode, int& sections, double* forces) override;
  bool GetStoreyForceOfMode(int loadCase, int mode, int storey, int tower, double* values6) override;
  bool GetLineMemberAxes(int member, double* axes9) override;
  bool GetStoreyMassStiff(int storey, int tower, double* massCentre3, double* stiffCentre3, double* mass3,
                          double* stiffness3, double* eccentricity3) override;
  bool GetTransferStoreyStiff(int storey, int tower, double* shearX, double* shearY, double* lateralX,
                              double* lateralY) override;
  double CombineCQC(int loadCase, const double* modalValues) override;
  int GetLocalVibrationInfo(int* modes) override;
  int GetLocalVibrationStoreys(int mode, int* storeys, int* towers) override;
  bool GetWallColumnAxes(int member, double* axes9) override;
  bool GetWallBeamAxes(int member, double* axes9) override;
  int GetDampingRatios(double* ratios) override;
  int GetPartNodeCoord(int group, int part, double* xyz, int* codes) override;
  int GetPartNodeStress(int group, int part, int loadCase, double* values12) override;
  int GetPartNodeStressSigma(int group, int part, int loadCase, int selector, double* values10) override;
  int GetPartNodeDisp(int group, int part, int loadCase, double* values6) override;
  int GetPartElements(int group, int part, int* ids, int* nodeCounts, int* nodes4, int* gaussCounts, int* gauss4,
                      int* centres, double* thickness) override;
  bool GetElementAxesEx(int group, int number, double* axis1, double* axis2, double* axis3, double* origin) override;
  bool GetElementAxes(int group, int number, double* axes9, int option) override;
  int GetBucklingEigen(double* factors, double* criticalValues) override;
  bool GetNodeBucklingDisp(int node, int mode, double* disp6) override;
  int GetElementStress(int element, int point, int loadCase, int flag, double* records12) override;
  bool GetElementForceByKind(int kind, int element, int loadCase, int mode, int& sections, double* forces) override;
  int GetStoreyTable(int kind, int* storeys, int* towers, double* values3) override;
  int GetBaseShear(int loadCase, int tower, int kind, double* values6) override;
  int GetRecordCount() override;
  bool GetRecordName(int index, char* name256) override;
  bool SelectRecord(const char* name) override;
  void EndRecords() override;
  bool GetStepCount(int& count, double* info5) override;
  bool GetStoreyStepValues(int storey, int tower, int step, double* values6) override;

  int GetCaseCount() override;
  int GetCaseNumbers(int* numbers) override;
  bool GetCaseNames(int number, wchar_t* keyword256, wchar_t* name256) override;
  int GetModeCount() override;
  int GetSeismicAngles(double* angles, int capacity) override;
  bool GetModalStoreyForce(int mode, int storey, int tower, double* values6) override;
  bool GetStoreyStiffness(int storey, int tower, double* values6) override;
  bool GetNodeModalDisp(int node, int mode, double* disp6) override;
  bool GetStoreyLateralForce(int loadCase, int storey, int tower, double* values6) override;
  bool GetVerticalSeismicForce(int storey, int tower, double& value) override;
  bool GetRandomShear(int storey, int tower, int direction, double& value) override;
  bool GetReferencePoint(double* xyz) override;
  int GetIsolator(int number, double* props, int capacity, int& known) override;
  int GetBlockCount() override;
  int SolveStoreyForces(int loadCase, const double* forces, int count) override;

  FeaResultReaderInterface* m_pBase = nullptr;
  FeaResultReaderInterface* m_pKRT = nullptr;
  std::map<int, int> m_mapCases;

 private:
  // The reader for a request of a load case: the general module's when it holds the case in
  // underground mode.
  FeaResultReaderInterface* ByCase(int loadCase) const;
  // The reader for a geometry request: the general module's in underground mode.
  FeaResultReaderInterface* ByGeometry() const;

  // Calls an operation on the chosen reader, or answers `failure` when there is none.
  template <class R, class... P, class... A>
  static R Call(FeaResultReaderInterface* reader, R (FeaResultReaderInterface::*op)(P...), R failure, A&&... args) {
    return reader ? (reader->*op)(std::forward<A>(args)...) : failure;
  }
};
