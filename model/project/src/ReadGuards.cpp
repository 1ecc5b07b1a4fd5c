#include "ReadGuards.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include <cadfw.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>
#include <win32/files.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "plugin/Reactors.h"

DetachedProjects::DetachedProjects(ModelProjectHolder& holder)
    : holder_(holder), held_(holder.Get()), global_(g_pModelProject), info_(g_pGlobalOtherInfo) {
  if (!holder_.IsGlobal()) holder_.Set(nullptr);
  g_pModelProject = nullptr;
  g_pGlobalOtherInfo = nullptr;
}

void DetachedProjects::Restore() {
  if (!holder_.IsGlobal()) holder_.Set(held_);
  g_pModelProject = global_;
  g_pGlobalOtherInfo = info_;
}

void DetachedProjects::Release() {
  if (holder_.IsGlobal() && global_) UnregisterDbReactor();
  if (held_ != global_) delete held_;
  delete global_;
  held_ = global_ = nullptr;
  info_ = nullptr;
}

namespace {

std::wstring Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  wchar_t text[32];
  std::wcsftime(text, sizeof text / sizeof text[0], L"%Y%m%d-%H%M%S", &t);
  return text;
}

// Renames `from` to the first free name of `stem`, `stem-2`, `stem-3` ...; the target is
// claimed by the rename itself (no replace), so two processes never take the same name.
bool MoveToFreeName(const std::wstring& from, const std::wstring& stem, std::wstring& to, std::wstring& why) {
  const std::string source = zavplat::ToHostPath(from);
  for (int k = 1; k <= 1000; ++k) {
    to = k == 1 ? stem : stem + L"-" + std::to_wstring(k);
    const std::string target = zavplat::ToHostPath(to);
    if (source.empty() || target.empty()) break;
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EEXIST) {
      why = zavplat::Utf8ToWide(std::strerror(errno));
      return false;
    }
  }
  why = L"no free name";
  return false;
}

}  // namespace

void SetAsideUnreadablePendingFile(const CString& zvb) {
  const std::wstring file = zvb.GetString();
  const CString reason = m4vInterfaceMgr::GetLastFileError();
  std::wstring text = L"cannot merge " + file + L": " + (reason.IsEmpty() ? L"unknown reason" : reason.GetString());
  std::wstring aside, why;
  if (MoveToFreeName(file, file + L".unreadable-" + Stamp(), aside, why))
    text += L"; set aside as " + aside;
  else
    text += L"; kept, it could not be set aside (" + why + L")";
  zavplat::Transcript::Instance().Record(L"warning", text);
}
