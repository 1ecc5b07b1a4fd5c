// Folders and files of the model, its sub-models and the section optimisation.
#include <filesystem>
#include <string>
#include <system_error>

#include <dlfcn.h>

#include <testkit/utf8.h>
#include <win32/files.h>
#include <zavSPre.h>
#include <DrwData.h>

#include <api/ProjectPathExport.h>
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace fs = std::filesystem;

namespace {

fs::path Host(const CString& path) { return fs::path(zavplat::ToHostPath(path.GetString())); }

// A sub-model folder name from the pre-processing data: it must be relative and stay inside the
// project folder, or the sub-model is skipped (a full path would move the project's files, and
// its "dsnctrl.ini" would be copied and written there).
}  // namespace

bool ghMethod::SafeSubFolder(const wchar_t* name, CString& out) {
  out.Empty();
  if (!name || !*name) return false;
  const std::wstring n = name;
  bool bad = n[0] == L'/' || n[0] == L'\\' || (n.size() > 1 && n[1] == L':');
  std::size_t start = 0;
  while (!bad && start <= n.size()) {
    std::size_t end = n.find_first_of(L"/\\", start);
    if (end == std::wstring::npos) end = n.size();
    if (n.compare(start, end - start, L"..") == 0) bad = true;
    start = end + 1;
  }
  if (bad) {
    dsnReport(dsnLog::kWarn, CString(L"sub-model folder refused (not inside the project folder): ") + name);
    return false;
  }
  out = name;
  return true;
}

namespace {

// Project folder + the pre-processing data's folder name (when there is one) + the type folder.
CString SubModelPath(const wchar_t* folderName, int type) {
  CString path = ghMethod::ProjectFolder();
  CString sub;
  if (ghMethod::SafeSubFolder(folderName, sub)) path = ghMethod::JoinPath(path, sub);
  return ghMethod::AppendTypeFolder(path, type);
}

const wchar_t* FolderByKind(int level, int kind) {
  FP* fp = GetFP();
  return fp ? fp->GetSubModelFolderByKind(level, kind) : nullptr;
}

}  // namespace

ghMethod& ghMethod::Instance() {
  static ghMethod one;
  return one;
}

CString ghMethod::JoinPath(const CString& base, const CString& more) {
  if (base.IsEmpty()) return more;
  std::wstring b = base.GetString();
  std::wstring m = more.GetString();
  while (!m.empty() && (m[0] == L'\\' || m[0] == L'/')) m.erase(0, 1);
  const wchar_t sep = b.find(L'/') != std::wstring::npos && b.find(L'\\') == std::wstring::npos ? L'/' : L'\\';
  if (b.back() != L'/' && b.back() != L'\\' && !m.empty()) b += sep;
  return CString((b + m).c_str());
}

CString ghMethod::AppendTypeFolder(const CString& folder, int type) {
  switch (type) {
    case 2: return JoinPath(folder, L"中间数据");
    case 3: return JoinPath(folder, L"设计结果");
    case 4: return JoinPath(folder, L"计算书");
    case 5: return JoinPath(JoinPath(folder, L"计算书"), L"上部");
    default: return folder;
  }
}

CString ghMethod::ProjectFolder() {
  wchar_t buffer[1024] = {};
  zavGetPrjPath(buffer);
  if (buffer[0]) return CString(buffer);
  wchar_t current[1024] = {};
  GetCurrentDirectoryW(1024, current);
  return CString(current);
}

CString ghMethod::GetAppConfigPath() { return vivIduvazaVazi::GetAppConfigPath(); }

void ghMethod::GetCurProPath(int type, CString& path) const {
  path.Empty();
  const ghDesignRun& run = DesignRun();
  if (run.m_nCalcFlag == 2)
    GetMasonryCurProPath(type, path);
  else if (run.m_nSQKJRunning == 1)
    GetSQKJCurProPath(type, path);
  else if (run.m_Portal.m_nCur > 0)
    GetSubModelCurProPath(run.m_Portal.m_nCur, type, path);
  else if (run.m_Single.m_nCur > 0)
    GetSubModelCurProPath(run.m_Single.m_nCur, type, path);
  else if (run.m_Env.m_nCur > 0)
    GetXNSJCurProPath(run.m_Env.m_nCur, type, path);
  else if (run.m_Iso.m_nCur > 0)
    GetXNSJGZCurProPath(run.m_Iso.m_nCur, type, path);
  else if (run.m_Damp.m_nCur > 0)
    GetJZCurProPath(run.m_Damp.m_nCur, type, path);
  else if (run.m_Pool.m_nCur > 0)
    GetPoolCurProPath(run.m_Pool.m_nCur, type, path);
  else
    GetSubModelCurProPath(run.m_Tower.m_nCur, type, path);
  // The optimisation folder always lies under the project folder.
  if (run.m_nOptRunning == 1) GetOptFolder(type, path);
}

void ghMethod::GetOptFolder(int type, CString& path) const {
  path = AppendTypeFolder(JoinPath(ProjectFolder(), L"dsnOpt"), type);
}

void ghMethod::GetSubModelCurProPath(int number, int type, CString& path) const {
  const wchar_t* name = nullptr;
  if (number != 0) {
    FP* fp = GetFP();
    name = fp ? fp->GetSubModelFolder(number) : nullptr;
  }
  path = SubModelPath(name, type);
}

void ghMethod::GetMasonryCurProPath(int type, CString& path) const {
  path = AppendTypeFolder(DesignRun().m_strCalcPath, type);
}

void ghMethod::GetSQKJCurProPath(int type, CString& path) const {
  FP* fp = GetFP();
  path = SubModelPath(fp ? fp->GetFewWallFolder() : nullptr, type);
}

void ghMethod::GetJZCurProPath(int number, int type, CString& path) const {
  path = SubModelPath(number != 0 ? FolderByKind(0, 2) : nullptr, type);
}

void ghMethod::GetPoolCurProPath(int number, int type, CString& path) const {
  const wchar_t* name = nullptr;
  if (number != 0) {
    FP* fp = GetFP();
    name = fp ? fp->GetUndergroundFolder() : nullptr;
  }
  path = SubModelPath(name, type);
}

void ghMethod::GetXNSJCurProPath(int number, int type, CString& path) const {
  const int level = number == 1 || number == 2 ? 1 : 2;
  const int kind = number == 1 || number == 3 ? 2 : 1;
  path = SubModelPath(number != 0 ? FolderByKind(level, kind) : nullptr, type);
}

void ghMethod::GetXNSJGZCurProPath(int number, int type, CString& path) const {
  int level = 2, kind = 1;
  if (number == 3) kind = 2;
  if (number == 11) level = 0;
  path = SubModelPath(number != 0 ? FolderByKind(level, kind) : nullptr, type);
}

CString ghMethod::GetDllPath() const {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<const void*>(&ghMethod::Instance), &info) || !info.dli_fname) return CString();
  std::wstring file = zavplat::WideFromUtf8(info.dli_fname);
  const auto slash = file.find_last_of(L"/\\");
  return CString(slash == std::wstring::npos ? file.c_str() : file.substr(0, slash + 1).c_str());
}

BOOL ghMethod::CopyFolder(CString source, CString target, BOOL failIfExists) const {
  if (source.IsEmpty()) {
    dsnReport(dsnLog::kWarn, L"源文件名为空，无法进行拷贝!");
    return FALSE;
  }
  std::error_code ec;
  const fs::path from = Host(source), to = Host(target);
  if (!fs::exists(to, ec)) fs::create_directory(to, ec);
  BOOL result = FALSE;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path dest = to / it->path().filename();
    const CString src16(zavplat::WideFromUtf8(it->path().string()).c_str());
    const CString dst16(zavplat::WideFromUtf8(dest.string()).c_str());
    if (it->is_symlink(ec)) continue;  // never follow a link out of the tree
    if (it->is_directory(ec)) {
      // A created (possibly empty) sub-folder counts as copied, so the rest of the parent goes on.
      result = CopyFolder(src16, dst16, failIfExists) || fs::is_directory(dest, ec);
    } else {
      result = CopyFileW(src16.GetString(), dst16.GetString(), failIfExists);
    }
    if (!result) break;
  }
  return result;
}

void ghMethod::CopyFeaFiles(CString source, CString target) const {
  std::error_code ec;
  if (!fs::exists(Host(target), ec)) fs::create_directories(Host(target), ec);
  for (const wchar_t* name : {L"fea.dat", L"fea_esb.dat", L"basement.dat", L"linkkece_update.dat"}) {
    const CString from = JoinPath(source, name);
    if (_waccess(from.GetString(), 0) != 0) continue;
    CopyFileW(from.GetString(), JoinPath(target, name).GetString(), FALSE);
  }
}

BOOL ghMethod::DeleteFolder(CString folder) const {
  std::error_code ec;
  const fs::path root = Host(folder);
  if (fs::is_symlink(root, ec)) return FALSE;  // a link is not followed out of the tree
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    if (it->is_directory(e2) && !it->is_symlink(e2))
      DeleteFolder(CString(zavplat::WideFromUtf8(it->path().string()).c_str()));
    else
      fs::remove(it->path(), e2);
  }
  fs::remove(root, ec);
  return !fs::exists(root, ec);
}

bool ghMethod::HasComResultFile(CString folder) const {
  const CString file = JoinPath(JoinPath(folder, L"中间数据"), L"dsncompj.data");
  return _waccess(file.GetString(), 0) == 0;
}
