// A result table of the stand-in: reads what one result file holds.
#pragma once
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ResultData.h"
#include "zavfea.h"

namespace zavfea {

class ResultReader : public FeaResultReaderInterface {
 public:
  explicit ResultReader(const ResultData& data) : data_(data) {}
  int GetEigenInfo(int& modeCount, double* periods, int capacity) override;
  bool GetNodeDisp(int node, int loadCase, double* disp6) override;
  bool GetLineMemberForce(int member, int loadCase, int sections, double* forces) override;
  bool GetStoreyForceCQC(int loadCase, int storey, int tower, double* values6) override;
  double GetMaxSeismicAngle() override { return data_.maxSeismicAngle; }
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
  void EndRecords() override { current_ = -1; }
  bool GetStepCount(int& count, double* info5) override;
  bool GetStoreyStepValues(int storey, int tower, int step, double* values6) override;

  int GetCaseCount() override { return static_cast<int>(data_.cases.size()); }
  int GetCaseNumbers(int* numbers) override;
  bool GetCaseNames(int number, wchar_t* keyword256, wchar_t* name256) override;

  int GetModeCount() override { return static_cast<int>(data_.periods.size()); }
  int GetSeismicAngles(double* angles, int capacity) override;
  bool GetModalStoreyForce(int mode, int storey, int tower, double* v) override;
  bool GetStoreyStiffness(int storey, int tower, double* v) override;
  bool GetNodeModalDisp(int node, int mode, double* v) override;
  bool GetStoreyLateralForce(int loadCase, int storey, int tower, double* v) override;
  bool GetVerticalSeismicForce(int storey, int tower, double& value) override;
  bool GetRandomShear(int storey, int tower, int direction, double& value) override;
  bool GetReferencePoint(double* xyz) override;
  int GetIsolator(int number, double* props, int capacity, int& known) override;
  int GetBlockCount() override { return data_.blocks; }
  int SolveStoreyForces(int loadCase, const double* forces, int count) override;

 private:
  // True when the file holds the table; otherwise logs once per operation that it is not available.
  bool Holds(const char* table, const char* operation) const;
  // The row of a keyed table, or null (logged when the table is missing).
  const std::vector<double>* Row(const char* table, const std::vector<int>& key, const char* operation) const;
  // Copies `n` values of a keyed table's row (missing values 0); false without the row.
  bool Fill(const char* table, const std::vector<int>& key, double* out, int n, const char* operation = nullptr) const;
  // Section records of a keyed table into `forces` (up to 50 sections).
  bool Sections(const char* table, const std::vector<int>& key, int& sections, double* forces, const char* operation) const;
  const Part* FindPart(int group, int part, const char* operation) const;
  const TimeRecord* Current(const char* operation) const;

  const ResultData& data_;
  mutable std::mutex mutex_;
  mutable std::set<std::string> reported_;
  int current_ = -1;  // the selected time-history record
};

}  // namespace zavfea
