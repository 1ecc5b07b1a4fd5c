#include "ghDesignRun.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <omp.h>

#include <tqData.h>

#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/profile.h>
#include <win32/system.h>
#include <VPropertyProcess.h>
#include <zavshost.h>

#include "dsnReport.h"
#include "ghFeaData.h"
#include "ghMethod.h"

#include <api/zavModelApi.h>

namespace {

// The natural storey (from 1) whose standard storey carries a negative model identifier (the
// storey the run leaves out); 0 when there is none.
int ExcludedStoreyOfModel() {
  int* count = nullptr;
  int* bzcNos = nullptr;
  zavGetLayer(nullptr, nullptr, &count, &bzcNos, nullptr, nullptr, nullptr, nullptr, nullptr);
  const int storeys = count && bzcNos ? *count : 0;
  for (int i = 0; i < storeys; ++i) {
    int id = 0;
    zavGetBzcId(bzcNos[i], &id);
    if (id < 0) return i + 1;
  }
  return 0;
}

}  // namespace

ghDesignRun& DesignRun() {
  static ghDesignRun run;
  return run;
}

ghDesignRun::ghDesignRun() { m_pCurProData = &m_ProData; }

ghDesignRun::~ghDesignRun() {
  Release();
  DestroyResultReaders();
  CloseRunLog();
  CloseOptLog();
}

void ghDesignRun::PrepareRun() {
  if (!m_pCurProData) m_pCurProData = &m_ProData;
  m_nCurFloor = 0;
  m_nMemberSource = 0;
  ReadCustomVersion();
  m_ParaCtrl.m_nEdgeTextSwitch = m_nEdgeTextSwitch;
  m_ParaCtrl.ReadIni();
  m_ParaUser.ReadUserPara();
  ApplyHostSettings();
  m_nExcludedFloor = ExcludedStoreyOfModel();
  m_nCalcFlag = tqCalc3DFun::GetCalcFlag();
  m_strCalcPath = tqCalc3DFun::GetCurrentProPath();
}

void ghDesignRun::ReadCustomVersion() {
  const CString file = ghMethod::JoinPath(ghMethod::Instance().GetDllPath(), L"customversion.ini");
  const std::string path = zavplat::WideToAnsi(file.GetString());
  auto read = [&](const char* section, const char* key) {
    char buffer[1024] = {};
    GetPrivateProfileStringA(section, key, "0", buffer, sizeof buffer, path.c_str());
    return std::atoi(buffer);
  };
  m_nHostMode1 = read("MODE1", "MODE1");
  m_nQKMT = read("QKMT", "QKMT");
  m_nCustomMatSteel = read("CUSTOMMATSTEEL", "CUSTOMMATSTEEL");
  m_nHostMode4 = read("MODE4", "MODE4");
  m_nCalcType = read("CALCTYPE", "CALCTYPE");
}

void ghDesignRun::ApplyHostSettings() {
  m_ParaCtrl.m_nCodeKind = 1;
  switch (QGetBuildingCodeType()) {
    case 1: m_ParaCtrl.m_nCodeKind = 2; break;
    case 2: m_ParaCtrl.m_nCodeKind = 3; break;
    default: break;
  }
  m_Language.m_nKind = QGetLanguageCode() == 1 || m_ParaCtrl.m_nSign_Language_English == 1 ? 2 : 1;
  m_Language.ReadFile();
}

void ghDesignRun::SetThreadCount() {
  m_ParaCtrl.m_fCoverAdd = m_ParaCtrl.m_nCodeYear == 2002 ? 0.0f : 10.0f;
  const int p = std::max(1, static_cast<int>(zavplat::ProcessorCount()));
  const int t = m_ParaCtrl.m_nMaxThread;
  m_bDynamicThreads = t == 0;
  m_nThreadsUsed = std::max(1, t == 0 ? p : std::min(t, p));
  omp_set_dynamic(m_bDynamicThreads ? 1 : 0);
  omp_set_num_threads(m_nThreadsUsed);
}

namespace {

dsnLog::FileLogHandler* OpenLogIn(const CString& folder, const wchar_t* name) {
  std::error_code ec;
  std::filesystem::create_directories(zavplat::ToHostPath(folder.GetString()), ec);
  const CString path = ghMethod::JoinPath(folder, name);
  auto* handler = new dsnLog::FileLogHandler(path.GetString(), L"wt, ccs=UTF-8", 0);
  if (!handler->IsOpen()) dsnReport(dsnLog::kWarn, L"cannot open the log " + path);
  dsnLog::Logger::Instance().AddHandler(handler);
  dsnLog::Logger::Instance().threshold = 2;
  return handler;
}

void CloseLog(dsnLog::FileLogHandler*& handler) {
  if (!handler) return;
  dsnLog::Logger::Instance().Info(L"log输出结束");
  dsnLog::Logger::Instance().RemoveHandler(handler);
  delete handler;
  handler = nullptr;
}

}  // namespace

void ghDesignRun::OpenRunLog() {
  if (m_pRunLog) return;
  CString folder;
  ghMethod::Instance().GetCurProPath(2, folder);
  m_pRunLog = OpenLogIn(folder, L"dsnlog.log");
}

void ghDesignRun::CloseRunLog() { CloseLog(m_pRunLog); }

void ghDesignRun::OpenOptLog() {
  if (m_pOptLog) return;
  CString folder;
  ghMethod::Instance().GetOptFolder(2, folder);
  m_pOptLog = OpenLogIn(folder, L"dsnOptlog.log");
}

void ghDesignRun::CloseOptLog() { CloseLog(m_pOptLog); }

void ghDesignRun::CreateResultReaders() {
  if (m_mapFeaData.empty()) CreateFeaResultReaders(m_mapFeaData);
  const auto find = [&](int key) -> ghFeaData* {
    const auto it = m_mapFeaData.find(key);
    return it == m_mapFeaData.end() ? nullptr : it->second;
  };
  // The results library speaks the language of the run.
  for (auto& [key, set] : m_mapFeaData) set->SetLanguage(m_Language.m_nKind == 2 ? L"en_US" : L"zh_CN");
  m_pFeaData = find(1);
  m_pFeaDataCombSeis = find(2);
}

void ghDesignRun::DestroyResultReaders() {
  DeleteFeaResultReaders(m_mapFeaData);
  m_pFeaData = nullptr;
  m_pFeaDataCombSeis = nullptr;
}

int ghDesignRun::OpenMainResults(ghFeaData* set, const CString& folder) {
  if (!set || !set->OpenFiles(L"fea.dat", folder)) return 0;
  set->SelectResults(0, ghMethod::IntPara(660) == 1 ? 1 : 0);
  // Handle i of the run takes the set's slot: the third handle is the combined-seismic table.
  const int slotOfHandle[12] = {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 12; ++i)
    if (slotOfHandle[i] >= 0) m_pReader[i] = set->Reader(slotOfHandle[i]);
  return 1;
}

int ghDesignRun::OpenCombSeisResults(ghFeaData* set, const CString& folder) {
  if (!set || !set->OpenFiles(L"fea_cb.dat", folder)) return 0;
  set->SelectResults(0, 1);
  m_pReader[2] = set->Reader(0);
  return 1;
}

int ghDesignRun::ReleaseResultData() {
  if (m_pFeaData) m_pFeaData->ReleaseData();
  if (m_pFeaDataCombSeis) m_pFeaDataCombSeis->ReleaseData();
  return 1;
}

void ghDesignRun::ClearResultTables() { std::fill(std::begin(m_pReader), std::end(m_pReader), nullptr); }

void ghDesignRun::ResetCalcMode() {
  m_nCalcFlag = 0;
  m_strCalcPath.Empty();
}

void ghDesignRun::DeleteLoopData() {
  // The loop's member force data comes with the design loops; nothing is held here yet.
  m_nInLoop = 0;
}

void ghDesignRun::DeleteProDataMap(std::map<int, ghProData*>& map) {
  for (auto& [number, data] : map) delete data;
  map.clear();
}

void ghDesignRun::Release() {
  m_pCurProData = nullptr;
  m_ProData.Clear();
  DeleteProDataMap(m_Tower.m_mapProData);
  delete m_pSQKJProData;
  m_pSQKJProData = nullptr;
  DeleteProDataMap(m_Portal.m_mapProData);
  DeleteProDataMap(m_Single.m_mapProData);
  delete m_pOptProData;
  m_pOptProData = nullptr;
  DeleteProDataMap(m_mapEnvProData);
  for (ghSubModelSel* s : {&m_Env, &m_Iso, &m_Damp, &m_Pool, &m_Linear}) DeleteProDataMap(s->m_mapProData);
  ResetCalcMode();
  DeleteLoopData();
  ClearResultTables();
  m_pCurProData = &m_ProData;
}

std::set<int> ghDesignRun::ParseFloorText(const CString& text) {
  std::set<int> floors;
  for (const CString& item : ghMethod::SplitTokens(text, L", ")) {
    const std::wstring s = item.GetString();
    const auto dash = s.find(L'-', 1);
    if (dash != std::wstring::npos) {
      const int a = std::wcstol(s.c_str(), nullptr, 10);
      const int b = std::wcstol(s.c_str() + dash + 1, nullptr, 10);
      for (int i = a; i <= b; ++i) floors.insert(i);
    } else {
      floors.insert(static_cast<int>(std::wcstol(s.c_str(), nullptr, 10)));
    }
  }
  return floors;
}
