// Sub-model names and numbers, run-state tests, damping methods and host editions.
#include <cstdlib>
#include <string>

#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/profile.h>
#include <zavSPre.h>
#include <zavshost.h>

#include "ghDesignRun.h"
#include "ghMethod.h"

// The names under which the host reports its special editions (information item 2).
const wchar_t* const ghMethod::kPoolEdition = L"ZAVPool";
const wchar_t* const ghMethod::kUndergroundEdition = L"ZAVUnderground";
const wchar_t* const ghMethod::kSubwayEdition = L"ZAVSubway";
const wchar_t* const ghMethod::kVornaEdition = L"ZAVVorna";
const wchar_t* const ghMethod::kQuirelEdition = L"ZAVQuirel";

namespace {

struct NamedNumber {
  int number;
  const wchar_t* name;
};
const NamedNumber kEnvNames[] = {{1, L"中震不屈服"}, {2, L"中震弹性"}, {3, L"大震不屈服"}, {4, L"大震弹性"}};
const NamedNumber kIsoNames[] = {{3, L"大震不屈服"}, {4, L"大震弹性"}, {11, L"非隔震"}};

template <std::size_t N>
int NumberOf(const NamedNumber (&table)[N], const CString& name) {
  for (const NamedNumber& row : table)
    if (name == row.name) return row.number;
  return 0;
}
template <std::size_t N>
CString NameOf(const NamedNumber (&table)[N], int number) {
  for (const NamedNumber& row : table)
    if (row.number == number) return row.name;
  return CString();
}

// A sub-model folder name is relative to the project folder.
int FolderExists(const wchar_t* name) {
  if (!name || !*name) return 0;
  return _waccess(ghMethod::JoinPath(ghMethod::ProjectFolder(), name).GetString(), 0) == 0 ? 1 : 0;
}

int HostIs(const wchar_t* edition) {
  CString text;
  if (!QGetZAVSInfo(text, 2)) return 0;
  return text == edition ? 1 : 0;  // exact, with case
}

}  // namespace

int ghMethod::GetXNSJBLNoByStr(const CString& name) { return NumberOf(kEnvNames, name); }
CString ghMethod::GetXNSJBLStrByNo(int number) { return NameOf(kEnvNames, number); }
int ghMethod::GetXNSJGZNoByStr(const CString& name) { return NumberOf(kIsoNames, name); }
CString ghMethod::GetXNSJGZStrByNo(int number) { return NameOf(kIsoNames, number); }

CString ghMethod::GetJZStrByNo(int number) { return number == 1 ? L"减震小震模型" : L""; }
CString ghMethod::GetPoolStrByNo(int number) { return number == 1 ? L"线性模型" : L""; }
CString ghMethod::GetUndergroundStructureStrByNo(int number) { return number == 1 ? L"线性模型" : L""; }
int ghMethod::GetJZNoByStr(const CString& name) { return name == L"减震小震模型" ? 1 : 0; }
int ghMethod::GetPoolNoByStr(const CString& name) { return name == L"线性模型" ? 1 : 0; }
int ghMethod::GetUndergroundStructureNoByStr(const CString& name) { return name == L"线性模型" ? 1 : 0; }

int ghMethod::HasJZChildModel() {
  FP* fp = GetFP();
  return fp ? FolderExists(fp->GetSubModelFolderByKind(0, 2)) : 0;
}

int ghMethod::HasUndergroundStructureChildModel() {
  FP* fp = GetFP();
  return fp ? FolderExists(fp->GetUndergroundFolder()) : 0;
}

int ghMethod::IsCalcUGSLinearModel() const {
  const CString file = JoinPath(GetDllPath(), L"customversion.ini");
  char buffer[1024] = {};
  GetPrivateProfileStringA("CALCTYPE", "CALCTYPE", "0", buffer, sizeof buffer,
                           zavplat::WideToAnsi(file.GetString()).c_str());
  return std::atoi(buffer) != 0 ? 1 : 0;
}

int ghMethod::IsDampingGuideMethod() { return IntPara(2584) == 1 && IntPara(2585) == 258502 ? 1 : 0; }
int ghMethod::IsDampingCodeMethod() {
  return IntPara(2584) == 1 && IntPara(2585) == 258503 && IntPara(2581) == 1 ? 1 : 0;
}

int ghMethod::IsSubModelRun() { return DesignRun().m_Env.m_nFlag == 1 && DesignRun().m_Env.m_nCur != 0 ? 1 : 0; }
int ghMethod::IsEnvMainModelRun() { return DesignRun().m_Env.m_nFlag == 1 && DesignRun().m_Env.m_nCur == 0 ? 1 : 0; }
int ghMethod::IsIsoSubModelRun() { return DesignRun().m_Iso.m_nFlag == 1 && DesignRun().m_Iso.m_nCur != 0 ? 1 : 0; }
int ghMethod::IsIsoMainModelRun() { return DesignRun().m_Iso.m_nFlag == 1 && DesignRun().m_Iso.m_nCur == 0 ? 1 : 0; }
int ghMethod::IsDampingSubModelRun() {
  return DesignRun().m_Damp.m_nFlag == 1 && DesignRun().m_Damp.m_nCur != 0 ? 1 : 0;
}
int ghMethod::IsDampingModelRun() { return DesignRun().m_Damp.m_nFlag == 1 && DesignRun().m_Damp.m_nCur == 0 ? 1 : 0; }

int ghMethod::IsPoolHost() { return HostIs(kPoolEdition); }
int ghMethod::IsUnderGroundHost() { return HostIs(kUndergroundEdition); }
int ghMethod::IsSubwayHost() { return HostIs(kSubwayEdition); }
int ghMethod::IsVornaHost() { return HostIs(kVornaEdition); }
int ghMethod::IsQuirelHost() { return HostIs(kQuirelEdition); }
