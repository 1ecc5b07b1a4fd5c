#include "DrwData.h"

#include <zavshost.h>
#include <testkit/transcript.h>

namespace {
struct DrwState {
  int precast = 0;
  int codeFamily = 0;
};
DrwState& S() {
  static DrwState s;
  return s;
}
void Note(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"drwdata", text); }
}  // namespace

CString vivIduvazaVazi::GetAppConfigPath() { return QGetAppDataPath(); }

void drwProjectInfo::ClearData() {
  S() = DrwState{};
  Note(L"ClearData");
}
int drwProjectInfo::LoadProjectInfo(const wchar_t* path) {
  Note(std::wstring(L"LoadProjectInfo ") + (path ? path : L"(current)"));
  return 1;
}
void drwProjectInfo::SetUsePrecastModule(int on) {
  S().precast = on;
  Note(L"SetUsePrecastModule " + std::to_wstring(on));
}
int drwProjectInfo::NumFloor() { return 0; }
int drwProjectInfo::LoadOrRegenRcCntColBrace() { return 1; }
void drwProjectInfo::InitRcBeamFlrs(int flag) { Note(L"InitRcBeamFlrs " + std::to_wstring(flag)); }
void* drwProjectInfo::FloorAt(int) { return nullptr; }
void drwProjectInfo::SetCodeFamily(int family) {
  S().codeFamily = family;
  Note(L"SetCodeFamily " + std::to_wstring(family));
}
int drwProjectInfo::UsePrecastModule() { return S().precast; }
int drwProjectInfo::CodeFamily() { return S().codeFamily; }
