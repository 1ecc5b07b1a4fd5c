#include "ghParaCtrl.h"

#include <cwchar>
#include <string>

#include <windows.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/profile.h>

#include "dsnReport.h"
#include "ghMethod.h"

namespace {

const wchar_t kIniName[] = L"dsnctrl.ini";

std::string Ansi(const CString& text) { return zavplat::WideToAnsi(text.GetString()); }

bool FileExists(const CString& path) { return _waccess(path.GetString(), 0) == 0; }

// _wtoi: leading blanks and a sign, digits up to the first other character; no digits gives 0.
int ToInt(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }
double ToReal(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

CString ReadProfile(const CString& path, const wchar_t* section, const wchar_t* key, const wchar_t* defaultText) {
  char buffer[1024] = {};
  GetPrivateProfileStringA(Ansi(section).c_str(), Ansi(key).c_str(), Ansi(defaultText).c_str(), buffer,
                           sizeof buffer, Ansi(path).c_str());
  return CString(zavplat::AnsiToWide(buffer).c_str());
}

bool WriteProfile(const CString& path, const wchar_t* section, const wchar_t* key, const CString& value) {
  return WritePrivateProfileStringA(Ansi(section).c_str(), Ansi(key).c_str(), Ansi(value).c_str(),
                                    Ansi(path).c_str()) != FALSE;
}

}  // namespace

const ghParaCtrl::Key* ghParaCtrl::Keys() {
#define ZAV_KEY_int(field) &ghParaCtrl::field, nullptr
#define ZAV_KEY_float(field) nullptr, &ghParaCtrl::field
#define ZAV_KEY_kSwitch(field) ZAV_KEY_int(field)
#define ZAV_KEY_kInteger(field) ZAV_KEY_int(field)
#define ZAV_KEY_kCode(field) ZAV_KEY_int(field)
#define ZAV_KEY_kReal(field) ZAV_KEY_float(field)
#define ZAV_KEY_kTolerance(field) nullptr, nullptr
#define ZAV_PARA_KEY(number, section, key, field, kind, def, format) \
  {number, section, key, kind, def, format, ZAV_KEY_##kind(field)},
  static const Key keys[kKeyCount] = {
#include "ParaCtrlKeys.inc"
  };
#undef ZAV_PARA_KEY
  return keys;
}

ghParaCtrl::ghParaCtrl() { SetDefault(); }

const wchar_t* ghParaCtrl::DefaultTextOf(const Key& key) const {
  if (key.intField == &ghParaCtrl::m_nSign_Edge) return m_nEdgeTextSwitch == 1 ? L"1" : L"0";
  return key.defaultText;
}

void ghParaCtrl::StoreKey(const Key& key, const CString& text) {
  if (key.intField) {
    this->*key.intField = ToInt(text);
  } else if (key.floatField) {
    this->*key.floatField = static_cast<float>(ToReal(text));
  } else {
    m_xtol_ProCompare.SetA(ToReal(text));  // only the absolute part is kept in the file
  }
}

CString ghParaCtrl::FormatKey(const Key& key) const {
  CString text;
  if (key.intField)
    text.Format(L"%d", this->*key.intField);
  else if (key.floatField)
    text.Format(key.format, static_cast<double>(this->*key.floatField));
  else
    text.Format(L"%.3f", m_xtol_ProCompare.A());
  return text;
}

void ghParaCtrl::SetDefault() {
  const Key* keys = Keys();
  for (int i = 0; i < kKeyCount; ++i) StoreKey(keys[i], keys[i].defaultText);
  m_nSign_Edge = 0;
  m_xtol_ProCompare.SetA(50.0);
  m_xtol_ProCompare.SetR(0.01);
  m_nCal_MassHasBase = 1;
  m_nDsnSel_ColBiAxialFlr = 0;
  m_nDsnSel_ColBiAxialNo = 0;
  m_nDsnSel_EdgeNo = 0;
  m_nDsnSel_ComTotNo = 0;
  m_nDsnSel_DoStat = 1;
  m_nDsnSel_PJFlr = 0;
  m_nCodeYear = 2010;
  m_fCoverAdd = 10.0f;
}

CString ghParaCtrl::ProjectIniPath() {
  CString folder;
  ghMethod::Instance().GetCurProPath(1, folder);
  return ghMethod::JoinPath(folder, kIniName);
}

CString ghParaCtrl::ConfigIniPath() { return ghMethod::JoinPath(ghMethod::GetAppConfigPath(), kIniName); }

void ghParaCtrl::EnsureIniFile() {
  const CString project = ProjectIniPath();
  if (FileExists(project)) return;
  const CString config = ConfigIniPath();
  if (!FileExists(config)) return;
  if (!CopyFileW(config.GetString(), project.GetString(), TRUE))
    dsnReport(dsnLog::kWarn, L"dsnctrl.ini: cannot copy " + config + L" to " + project);
}

void ghParaCtrl::ReadIni() {
  EnsureIniFile();
  const CString path = ProjectIniPath();
  const Key* keys = Keys();
  for (int i = 0; i < kKeyCount; ++i)
    StoreKey(keys[i], ReadProfile(path, keys[i].section, keys[i].key, DefaultTextOf(keys[i])));
}

void ghParaCtrl::WriteKeys(const CString& path) const {
  const Key* keys = Keys();
  for (int i = 0; i < kKeyCount; ++i) {
    if (!WriteProfile(path, keys[i].section, keys[i].key, FormatKey(keys[i]))) {
      dsnReport(dsnLog::kWarn, L"dsnctrl.ini: cannot write " + path);
      return;
    }
  }
}

void ghParaCtrl::WriteIni(CString path) {
  EnsureIniFile();
  WriteKeys(path);
}

void ghParaCtrl::SaveIni(int alsoConfig) {
  WriteIni(ProjectIniPath());
  if (alsoConfig == 1) WriteIni(ConfigIniPath());
}

void ghParaCtrl::ReadAnalysisIni() {
  EnsureIniFile();
  m_nCal_MassHasBase = ToInt(ReadProfile(ProjectIniPath(), L"Analysis", L"m_nCal_MassHasBase", L"1"));
}

void ghParaCtrl::WriteAnalysisIni(CString path) {
  EnsureIniFile();
  CString text;
  text.Format(L"%d", m_nCal_MassHasBase);
  if (!WriteProfile(path, L"Analysis", L"m_nCal_MassHasBase", text))
    dsnReport(dsnLog::kWarn, L"dsnctrl.ini: cannot write " + path);
}

void ghParaCtrl::SaveAnalysisIni(int alsoConfig) {
  WriteAnalysisIni(ProjectIniPath());
  if (alsoConfig == 1) WriteAnalysisIni(ConfigIniPath());
}
