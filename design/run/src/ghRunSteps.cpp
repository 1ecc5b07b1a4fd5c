#include "ghRunSteps.h"

#include "dsnLog.h"
#include "dsnReport.h"

namespace {

// Step lines of the driver steps (10 blanks each in the log).
const std::map<std::wstring, std::wstring>& Lines() {
  static const std::map<std::wstring, std::wstring> lines = {
      {L"ghDesign_Beam::Read", L"读取梁数据"},
      {L"ghDesign_Beam::FormMainMembers", L"生成主梁数据"},
      {L"ghDesign_Beam::AdjustStdForces", L"梁标准内力调整"},
      {L"ghDesign_Beam::FormDesignData", L"生成梁设计数据"},
      {L"ghDesign_Beam::Design", L"梁设计"},
      {L"ghDesign_SubBeam::Read", L"读取次梁数据"},
      {L"ghDesign_SubBeam::AdjustStdForces", L"次梁标准内力调整"},
      {L"ghDesign_SubBeam::FormDesignData", L"生成次梁设计数据"},
      {L"ghDesign_SubBeam::Design", L"次梁设计"},
      {L"ghDesign_RibBeam::Read", L"读取肋梁数据"},
      {L"ghDesign_RibBeam::AdjustStdForces", L"肋梁标准内力调整"},
      {L"ghDesign_RibBeam::FormDesignData", L"生成肋梁设计数据"},
      {L"ghDesign_RibBeam::Design", L"肋梁设计"},
      {L"ghDesign_GradeBeam::Read", L"生成地基梁数据"},
      {L"ghDesign_GradeBeam::FormMainMembers", L"生成地基主梁数据"},
      {L"ghDesign_GradeBeam::AdjustStdForces", L"地基梁标准内力调整"},
      {L"ghDesign_GradeBeam::FormDesignData", L"生成地基梁设计数据"},
      {L"ghDesign_GradeBeam::Design", L"地基梁设计"},
      {L"ghDesign_Column::Read", L"读取柱数据"},
      {L"ghDesign_Column::FormWallColumnLinks", L"生成柱周边墙柱连接关系"},
      {L"ghDesign_Column::FormJoints", L"生成梁柱节点数据"},
      {L"ghDesign_Column::FormMainMembers", L"生成主柱数据"},
      {L"ghDesign_Column::FormFloorRecords", L"生成本层柱记录信息，供下层柱设计时用"},
      {L"ghDesign_Column::AdjustStdForces", L"柱标准内力调整"},
      {L"ghDesign_Column::FormDesignData", L"生成柱设计数据"},
      {L"ghDesign_Column::Design", L"柱设计"},
      {L"ghDesign_Column::UpdateEndColumnFlags", L"更新端柱标志，端柱与一个或多个方向墙连接，需要在墙柱设计后执行"},
      {L"ghDesign_Brace::Read", L"读取支撑数据"},
      {L"ghDesign_Brace::FormJoints", L"生成梁柱节点数据"},
      {L"ghDesign_Brace::FormFloorRecords", L"生成本层支撑记录信息，供下层柱设计时用"},
      {L"ghDesign_Brace::AdjustStdForces", L"支撑标准内力调整"},
      {L"ghDesign_Brace::FormDesignData", L"生成支撑设计数据"},
      {L"ghDesign_Brace::Design", L"支撑设计"},
      {L"ghDesign_WallBeam::Read", L"读取墙梁数据"},
      {L"ghDesign_WallBeam::FormMainMembers", L"生成墙梁主梁数据"},
      {L"ghDesign_WallBeam::AdjustStdForces", L"墙梁标准内力调整"},
      {L"ghDesign_WallBeam::FormDesignData", L"生成墙梁设计数据"},
      {L"ghDesign_WallBeam::Design", L"墙梁设计"},
      {L"ghDesign_WallColumn::Read", L"读取墙柱数据"},
      {L"ghDesign_WallColumn::FormLandingWalls", L"生成墙柱对应的落地墙数据"},
      {L"ghDesign_WallColumn::FormEndColumns", L"生成墙柱两端柱数据"},
      {L"ghDesign_WallColumn::FormTopBeams", L"生成墙柱顶部梁数据"},
      {L"ghDesign_WallColumn::AdjustStdForces", L"墙柱标准内力调整"},
      {L"ghDesign_WallColumn::FormDesignData", L"生成墙柱设计数据"},
      {L"ghDesign_WallColumn::Design", L"墙柱设计"},
      {L"ghDesignRun::CalcFloorStiffness", L"计算三种层刚度"},
  };
  return lines;
}

}  // namespace

const std::vector<std::wstring>& ghRunSteps::LaterSteps() {
  static const std::vector<std::wstring> steps = {
      // project data preparation
      L"ghMat::LoadFromModel", L"ghComJGDef::LoadFromModel", L"ghPres::LoadFromModel", L"PstDb::LoadPst",
      L"PstDb::UnLoadPst",
      // whole-building statistics
      L"DisplacementNodePairs", L"DisplacementData", L"NodePairFile", L"PortalFrameRegistration",
      L"WindStoreyForces", L"WindTimeHistoryFile", L"StoreyShears", L"ghDesignRun::CalcFloorStiffness",
      L"PortalColumnCopies", L"PortalColumnLengths",
      L"RandomSimulationFactors", L"WeakStoreysByStiffness", L"MinimumSeismicShear",
      L"FrameShearAdjustment", L"IsolationBearings", L"PrescribedForceAnalysis",
      L"WeakStoreysByShearCapacity", L"ghDesignRun::FormCombinedAxialRatios",
      // driver steps of later member kinds and chains
      L"ghDesign_SubBeam::Read", L"ghDesign_RibBeam::Read", L"ghDesign_Beam::FormMainMembers",
      L"ghDesign_GradeBeam::Read", L"ghDesign_GradeBeam::FormMainMembers", L"ghDesign_Column::FormMainMembers",
      L"ghDesign_Brace::Read", L"ghDesign_Brace::FormJoints", L"ghDesign_Column::MarkBracedColumns",
      L"ghDesign_WallBeam::Read", L"ghDesign_WallBeam::FormMainMembers", L"ghDesign_WallColumn::Read",
      L"ghDesign_WallColumn::FormLandingWalls", L"ghDesign_WallColumn::FormEndColumns",
      L"ghDesign_WallColumn::FormTopBeams", L"ghDesign_Column::FormWallColumnLinks", L"FormWallAssemblies",
      L"FormCombinedEdgeMembers", L"ghDesignRun::FormSteelColumnCapacity",
      L"FrameSupportedColumnFactors", L"PrecastFactors",
      L"ghDesign_Beam::AdjustStdForces", L"ghDesign_SubBeam::AdjustStdForces", L"ghDesign_RibBeam::AdjustStdForces",
      L"ghDesign_GradeBeam::AdjustStdForces", L"ghDesign_Column::AdjustStdForces", L"ghDesign_Brace::AdjustStdForces",
      L"ghDesign_WallBeam::AdjustStdForces", L"ghDesign_WallColumn::AdjustStdForces", L"FormWallBiaxialData",
      L"ghDesign_SubBeam::FormDesignData", L"ghDesign_RibBeam::FormDesignData", L"ghDesign_GradeBeam::FormDesignData",
      L"ghDesign_Brace::FormDesignData", L"ghDesign_WallBeam::FormDesignData", L"ghDesign_WallColumn::FormDesignData",
      L"FormWallStabilityForms",
      L"ghDesign_SubBeam::Design", L"ghDesign_RibBeam::Design", L"ghDesign_GradeBeam::Design",
      L"ghDesign_Brace::Design", L"ghDesign_WallBeam::Design", L"ghDesign_WallColumn::Design",
      L"ghDesign_Column::UpdateEndColumnFlags", L"MarkWallAssemblies", L"CalcCombinedAxialRatios",
      L"FinishEdgeMembers", L"ghDesignRun::FormFloorShearCapacity", L"ghDesignRun::RedesignByShearCapacityRatio",
      L"ghDesign_Column::FormFloorRecords", L"ghDesign_Brace::FormFloorRecords",
      L"PortalLengthFactors",
      // reports and files
      L"WriteFloorForceReports", L"WriteFloorDesignReports", L"SaveFloorProjectRecords",
      L"WriteIsolationBearingStressFile", L"WriteIsolationLayerShearFile", L"StiffnessToGravityRatios",
      L"StoreyRotation", L"WriteBuildingReports", L"SaveProjectResults", L"TimeHistoryOutputFiles",
      L"ghProData::WriteComparisonData", L"ghProData::WriteOverrunToModel",
      // run entry
      L"EdgeMemberPass",
  };
  return steps;
}

ghRunSteps::ghRunSteps() {
  for (const auto& name : LaterSteps()) m_Steps[name] = nullptr;
}

void ghRunSteps::Bind(const std::wstring& name, Fn fn) { m_Steps[name] = std::move(fn); }

std::wstring ghRunSteps::StepLine(const std::wstring& name) {
  const auto it = Lines().find(name);
  return L"          " + (it == Lines().end() ? name : it->second);
}

void ghRunSteps::Call(const std::wstring& name, int floor) {
  m_Calls.push_back(name);
  if (m_Override) {
    m_Override(name, floor);
    return;
  }
  const auto it = m_Steps.find(name);
  if (it != m_Steps.end() && it->second) {
    // A built step whose operation reports part of its work as not available counts as not
    // available too (the run is then not complete).
    const long before = dsnNotAvailableCount();
    it->second(floor);
    if (dsnNotAvailableCount() != before) ++m_NotAvailable[name];
    return;
  }
  dsnLog::Logger::Instance().Info(L"%s", StepLine(name).c_str());
  dsnLog::Logger::Instance().Info(L"%s", (L"          " + name + L": not available").c_str());
  ++m_NotAvailable[name];
}

void ghRunSteps::NoteNotAvailable(const std::wstring& what) { ++m_NotAvailable[what]; }

std::vector<std::wstring> ghRunSteps::Names() const {
  std::vector<std::wstring> names;
  for (const auto& [name, fn] : m_Steps) names.push_back(name);
  return names;
}
