#include "KRTFeaResultReaderInterface.h"

#include "ghMethod.h"

using FRI = FeaResultReaderInterface;

KRTFeaResultReaderInterface::~KRTFeaResultReaderInterface() {
  m_mapCases.clear();
  m_pBase = nullptr;
  m_pKRT = nullptr;
}

void KRTFeaResultReaderInterface::Set(FRI* base, FRI* krt, const std::map<int, int>& cases) {
  m_pBase = base;
  m_pKRT = krt;
  m_mapCases = cases;
}

FRI* KRTFeaResultReaderInterface::ByCase(int loadCase) const {
  if (ghMethod::IsUnderGroundHost() && m_pKRT) {
    const auto it = m_mapCases.find(loadCase);
    if (it != m_mapCases.end() && it->second == 1) return m_pKRT;
  }
  return m_pBase;
}

FRI* KRTFeaResultReaderInterface::ByGeometry() const {
  return ghMethod::IsUnderGroundHost() && m_pKRT ? m_pKRT : m_pBase;
}

// ---- by load case ----

bool KRTFeaResultReaderInterface::GetNodeDisp(int node, int loadCase, double* disp6) {
  return Call(ByCase(loadCase), &FRI::GetNodeDisp, false, node, loadCase, disp6);
}
bool KRTFeaResultReaderInterface::GetLineMemberForce(int member, int loadCase, int sections, double* forces) {
  return Call(ByCase(loadCase), &FRI::GetLineMemberForce, false, member, loadCase, sections, forces);
}
int KRTFeaResultReaderInterface::GetMemberSectionCount(int member, int loadCase) {
  return Call(ByCase(loadCase), &FRI::GetMemberSectionCount, 0, member, loadCase);
}
int KRTFeaResultReaderInterface::GetPartNodeStress(int group, int part, int loadCase, double* values12) {
  return Call(ByCase(loadCase), &FRI::GetPartNodeStress, 0, group, part, loadCase, values12);
}
int KRTFeaResultReaderInterface::GetPartNodeStressSigma(int group, int part, int loadCase, int selector, double* values10) {
  return Call(ByCase(loadCase), &FRI::GetPartNodeStressSigma, 0, group, part, loadCase, selector, values10);
}
int KRTFeaResultReaderInterface::GetPartNodeDisp(int group, int part, int loadCase, double* values6) {
  return Call(ByCase(loadCase), &FRI::GetPartNodeDisp, 0, group, part, loadCase, values6);
}
int KRTFeaResultReaderInterface::GetElementStress(int element, int point, int loadCase, int flag, double* records12) {
  return Call(ByCase(loadCase), &FRI::GetElementStress, 0, element, point, loadCase, flag, records12);
}

// ---- geometry ----

bool KRTFeaResultReaderInterface::GetLineMemberAxes(int member, double* axes9) {
  return Call(ByGeometry(), &FRI::GetLineMemberAxes, false, member, axes9);
}
bool KRTFeaResultReaderInterface::GetWallColumnAxes(int member, double* axes9) {
  return Call(ByGeometry(), &FRI::GetWallColumnAxes, false, member, axes9);
}
bool KRTFeaResultReaderInterface::GetWallBeamAxes(int member, double* axes9) {
  return Call(ByGeometry(), &FRI::GetWallBeamAxes, false, member, axes9);
}
int KRTFeaResultReaderInterface::GetPartNodeCoord(int group, int part, double* xyz, int* codes) {
  return Call(ByGeometry(), &FRI::GetPartNodeCoord, 0, group, part, xyz, codes);
}
bool KRTFeaResultReaderInterface::GetElementAxesEx(int group, int number, double* axis1, double* axis2, double* axis3,
                                                   double* origin) {
  return Call(ByGeometry(), &FRI::GetElementAxesEx, false, group, number, axis1, axis2, axis3, origin);
}
bool KRTFeaResultReaderInterface::GetElementAxes(int group, int number, double* axes9, int option) {
  return Call(ByGeometry(), &FRI::GetElementAxes, false, group, number, axes9, option);
}
int KRTFeaResultReaderInterface::GetPartElements(int group, int part, int* ids, int* nodeCounts, int* nodes4,
                                                 int* gaussCounts, int* gauss4, int* centres, double* thickness) {
  return Call(ByGeometry(), &FRI::GetPartElements, 0, group, part, ids, nodeCounts, nodes4, gaussCounts, gauss4, centres,
              thickness);
}

// ---- everything else: the base table ----

int KRTFeaResultReaderInterface::GetEigenInfo(int& modeCount, double* periods, int capacity) {
  modeCount = 0;
  return Call(m_pBase, &FRI::GetEigenInfo, 0, modeCount, periods, capacity);
}
bool KRTFeaResultReaderInterface::GetStoreyForceCQC(int loadCase, int storey, int tower, double* values6) {
  return Call(m_pBase, &FRI::GetStoreyForceCQC, false, loadCase, storey, tower, values6);
}
double KRTFeaResultReaderInterface::GetMaxSeismicAngle() { return Call(m_pBase, &FRI::GetMaxSeismicAngle, 0.0); }
int KRTFeaResultReaderInterface::GetGlobalInfo(int* record20) { return Call(m_pBase, &FRI::GetGlobalInfo, 0, record20); }
bool KRTFeaResultReaderInterface::GetNodeModeDisp(int node, int mode, double* disp6) {
  return Call(m_pBase, &FRI::GetNodeModeDisp, false, node, mode, disp6);
}
bool KRTFeaResultReaderInterface::GetNodeCaseModeDisp(int node, int loadCase, int mode, double* disp6) {
  return Call(m_pBase, &FRI::GetNodeCaseModeDisp, false, node, loadCase, mode, disp6);
}
bool KRTFeaResultReaderInterface::GetLineMemberModalForce(int member, int loadCase, int mode, int& sections,
                                                          double* forces) {
  sections = 0;
  return Call(m_pBase, &FRI::GetLineMemberModalForce, false, member, loadCase, mode, sections, forces);
}
bool KRTFeaResultReaderInterface::GetWallBeamForce(int member, int loadCase, int& sections, double* forces) {
  sections = 0;
  return Call(m_pBase, &FRI::GetWallBeamForce, false, member, loadCase, sections, forces);
}
bool KRTFeaResultReaderInterface::GetWallBeamModalForce(int member, int loadCase, int mode, int& sections,
                                                        double* forces) {
  sections = 0;
  return Call(m_pBase, &FRI::GetWallBeamModalForce, false, member, loadCase, mode, sections, forces);
}
bool KRTFeaResultReaderInterface::GetWallColumnForce(int member, int loadCase, int& sections, double* forces) {
  sections = 0;
  return Call(m_pBase, &FRI::GetWallColumnForce, false, member, loadCase, sections, forces);
}
bool KRTFeaResultReaderInterface::GetWallColumnModalForce(int member, int loadCase, int mode, int& sections,
                                                          double* forces) {
  sections = 0;
  return Call(m_pBase, &FRI::GetWallColumnModalForce, false, member, loadCase, mode, sections, forces);
}
bool KRTFeaResultReaderInterface::GetStoreyForceOfMode(int loadCase, int mode, int storey, int tower, double* values6) {
  return Call(m_pBase, &FRI::GetStoreyForceOfMode, false, loadCase, mode, storey, tower, values6);
}
bool KRTFeaResultReaderInterface::GetStoreyMassStiff(int storey, int tower, double* massCentre3, double* stiffCentre3,
                                                     double* mass3, double* stiffness3, double* eccentricity3) {
  return Call(m_pBase, &FRI::GetStoreyMassStiff, false, storey, tower, massCentre3, stiffCentre3, mass3, stiffness3,
              eccentricity3);
}
bool KRTFeaResultReaderInterface::GetTransferStoreyStiff(int storey, int tower, double* shearX, double* shearY,
                                                         double* lateralX, double* lateralY) {
  return Call(m_pBase, &FRI::GetTransferStoreyStiff, false, storey, tower, shearX, shearY, lateralX, lateralY);
}
double KRTFeaResultReaderInterface::CombineCQC(int loadCase, const double* modalValues) {
  return Call(m_pBase, &FRI::CombineCQC, 0.0, loadCase, modalValues);
}
int KRTFeaResultReaderInterface::GetLocalVibrationInfo(int* modes) {
  return Call(m_pBase, &FRI::GetLocalVibrationInfo, 0, modes);
}
int KRTFeaResultReaderInterface::GetLocalVibrationStoreys(int mode, int* storeys, int* towers) {
  return Call(m_pBase, &FRI::GetLocalVibrationStoreys, 0, mode, storeys, towers);
}
int KRTFeaResultReaderInterface::GetDampingRatios(double* ratios) { return Call(m_pBase, &FRI::GetDampingRatios, 0, ratios); }
int KRTFeaResultReaderInterface::GetBucklingEigen(double* factors, double* criticalValues) {
  return Call(m_pBase, &FRI::GetBucklingEigen, 0, factors, criticalValues);
}
bool KRTFeaResultReaderInterface::GetNodeBucklingDisp(int node, int mode, double* disp6) {
  return Call(m_pBase, &FRI::GetNodeBucklingDisp, false, node, mode, disp6);
}
bool KRTFeaResultReaderInterface::GetElementForceByKind(int kind, int element, int loadCase, int mode, int& sections,
                                                        double* forces) {
  sections = 0;
  return Call(m_pBase, &FRI::GetElementForceByKind, false, kind, element, loadCase, mode, sections, forces);
}
int KRTFeaResultReaderInterface::GetStoreyTable(int kind, int* storeys, int* towers, double* values3) {
  return Call(m_pBase, &FRI::GetStoreyTable, 0, kind, storeys, towers, values3);
}
int KRTFeaResultReaderInterface::GetBaseShear(int loadCase, int tower, int kind, double* values6) {
  return Call(m_pBase, &FRI::GetBaseShear, 0, loadCase, tower, kind, values6);
}
int KRTFeaResultReaderInterface::GetRecordCount() { return Call(m_pBase, &FRI::GetRecordCount, 0); }
bool KRTFeaResultReaderInterface::GetRecordName(int index, char* name256) {
  return Call(m_pBase, &FRI::GetRecordName, false, index, name256);
}
bool KRTFeaResultReaderInterface::SelectRecord(const char* name) { return Call(m_pBase, &FRI::SelectRecord, false, name); }
void KRTFeaResultReaderInterface::EndRecords() {
  if (m_pBase) m_pBase->EndRecords();
}
bool KRTFeaResultReaderInterface::GetStepCount(int& count, double* info5) {
  count = 0;
  return Call(m_pBase, &FRI::GetStepCount, false, count, info5);
}
bool KRTFeaResultReaderInterface::GetStoreyStepValues(int storey, int tower, int step, double* values6) {
  return Call(m_pBase, &FRI::GetStoreyStepValues, false, storey, tower, step, values6);
}
int KRTFeaResultReaderInterface::GetCaseCount() { return Call(m_pBase, &FRI::GetCaseCount, 0); }
int KRTFeaResultReaderInterface::GetCaseNumbers(int* numbers) { return Call(m_pBase, &FRI::GetCaseNumbers, 0, numbers); }
bool KRTFeaResultReaderInterface::GetCaseNames(int number, wchar_t* keyword256, wchar_t* name256) {
  return Call(m_pBase, &FRI::GetCaseNames, false, number, keyword256, name256);
}
int KRTFeaResultReaderInterface::GetModeCount() { return Call(m_pBase, &FRI::GetModeCount, 0); }
int KRTFeaResultReaderInterface::GetSeismicAngles(double* angles, int capacity) {
  return Call(m_pBase, &FRI::GetSeismicAngles, 0, angles, capacity);
}
bool KRTFeaResultReaderInterface::GetModalStoreyForce(int mode, int storey, int tower, double* values6) {
  return Call(m_pBase, &FRI::GetModalStoreyForce, false, mode, storey, tower, values6);
}
bool KRTFeaResultReaderInterface::GetStoreyStiffness(int storey, int tower, double* values6) {
  return Call(m_pBase, &FRI::GetStoreyStiffness, false, storey, tower, values6);
}
bool KRTFeaResultReaderInterface::GetNodeModalDisp(int node, int mode, double* disp6) {
  return Call(m_pBase, &FRI::GetNodeModalDisp, false, node, mode, disp6);
}
bool KRTFeaResultReaderInterface::GetStoreyLateralForce(int loadCase, int storey, int tower, double* values6) {
  return Call(m_pBase, &FRI::GetStoreyLateralForce, false, loadCase, storey, tower, values6);
}
bool KRTFeaResultReaderInterface::GetVerticalSeismicForce(int storey, int tower, double& value) {
  return Call(m_pBase, &FRI::GetVerticalSeismicForce, false, storey, tower, value);
}
bool KRTFeaResultReaderInterface::GetRandomShear(int storey, int tower, int direction, double& value) {
  return Call(m_pBase, &FRI::GetRandomShear, false, storey, tower, direction, value);
}
bool KRTFeaResultReaderInterface::GetReferencePoint(double* xyz) { return Call(m_pBase, &FRI::GetReferencePoint, false, xyz); }
int KRTFeaResultReaderInterface::GetIsolator(int number, double* props, int capacity, int& known) {
  known = 0;
  return Call(m_pBase, &FRI::GetIsolator, 0, number, props, capacity, known);
}
int KRTFeaResultReaderInterface::GetBlockCount() { return Call(m_pBase, &FRI::GetBlockCount, 0); }
int KRTFeaResultReaderInterface::SolveStoreyForces(int loadCase, const double* forces, int count) {
  return Call(m_pBase, &FRI::SolveStoreyForces, -1, loadCase, forces, count);
}
