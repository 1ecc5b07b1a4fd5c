#include "project/ProjectOnDisk.h"

#include <cstring>
#include <string>

#include <m4vFileLock.h>
#include <m4vFileStore.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <windows.h>
#include <zav_spara/zavspara.h>

#include "ProjectFiles.h"
#include "project/ProjectCommands.h"

namespace projectdisk {

namespace {

struct Project {
  std::string zav;  // host path of P.zav; empty when it cannot be resolved
  bool locked = false;
  bool readOnly = false;
  int otherPid = 0;
};

struct State {
  Project open;
  Project claim;
  bool claiming = false;
  zavplat::FileStamp stamp;  // the open project's P.zav as last read or written here
  bool stamped = false;
  bool isNew = false;
};

State& S() {
  static State s;
  return s;
}

void Record(const wchar_t* category, const std::wstring& text) { zavplat::Transcript::Instance().Record(category, text); }

std::string HostOf(const CString& base) { return zavplat::ToHostPath((base + L".zav").GetString()); }

std::wstring Errno(int err) { return zavplat::Utf8ToWide(std::strerror(err)); }

std::wstring InOtherProcess(int pid) {
  return pid > 0 ? L"the project is open in another process (pid " + std::to_wstring(pid) + L")"
                 : std::wstring(L"the project is open in another process");
}

bool Refuse(const wchar_t* action, const CString& base, const std::wstring& reason) {
  ReportProjectFileError(action, base + L".zav", CString(reason.c_str()));
  return false;
}

// The first save of a new project: its parameters go to disk now, and the side files of the
// project it replaces go (a stale P.zvb would merge into the new model at its next open).
void FinishReplacing(const CString& base) {
  S().isNew = false;
  zavplat::SParaHoldSaves(false);
  zavSParaSave();  // a failed write is an error entry of its own, naming the file and the reason
  for (const wchar_t* ext : {L".zg", L".pvp", L".zvb"}) {
    const CString side = base + ext;
    if (PathFileExistsW(side.GetString())) DeleteFileW(side.GetString());
  }
}

}  // namespace

bool Claim(const CString& base, Purpose purpose) {
  State& s = S();
  Abandon();
  const wchar_t* action = purpose == Purpose::Create ? L"cannot create" : L"cannot save";
  Project c;
  c.zav = HostOf(base);
  if (c.zav.empty()) {
    // Nothing on disk can be named: an open fails on its own, the others are refused here.
    if (purpose != Purpose::Open) return Refuse(action, base, L"the path cannot be resolved");
  } else if (c.zav == s.open.zav && s.open.locked) {
    c = s.open;
  } else {
    const zavplat::FileLockState lock = zavplat::TakeFileLock(c.zav);
    const std::wstring lockName = zavplat::Utf8ToWide(zavplat::LockFileOf(c.zav));
    switch (lock.kind) {
      case zavplat::FileLockState::Held:
        c.locked = true;
        if (lock.previousPid > 0 && lock.previousPid != lock.pid)
          Record(L"log", L"lock " + lockName + L" taken over: its process " + std::to_wstring(lock.previousPid) + L" has ended");
        break;
      case zavplat::FileLockState::Elsewhere:
        if (purpose != Purpose::Open) return Refuse(action, base, InOtherProcess(lock.pid));
        c.readOnly = true;
        c.otherPid = lock.pid;
        break;
      default:
        if (purpose != Purpose::Open)
          return Refuse(action, base, L"the folder cannot be written: " + lockName + L": " + Errno(lock.error));
        // A project in a folder nobody may write to can still be read; its saves fail on their own.
        Record(L"log", std::wstring(base.GetString()) + L".zav opened without a lock: " + lockName + L": " + Errno(lock.error));
        break;
    }
  }
  s.claim = c;
  s.claiming = true;
  return true;
}

void Commit(bool isNew, bool keepStamp) {
  State& s = S();
  if (!s.claiming) return;
  if (s.open.locked && s.open.zav != s.claim.zav) zavplat::ReleaseFileLock(s.open.zav);
  const bool sameFile = s.open.zav == s.claim.zav;
  s.open = s.claim;
  s.claim = Project();
  s.claiming = false;
  if (!keepStamp || !sameFile) {
    s.stamp = zavplat::StampOfFile(s.open.zav);
    s.stamped = !s.open.zav.empty();
  }
  s.isNew = isNew;
  zavplat::SParaHoldSaves(isNew);
  if (s.open.readOnly)
    Record(L"warning", zavplat::Utf8ToWide(s.open.zav) + L": " + InOtherProcess(s.open.otherPid) +
                           L"; opened read-only here, saves are refused");
}

void Abandon() {
  State& s = S();
  if (!s.claiming) return;
  if (s.claim.locked && s.claim.zav != s.open.zav) zavplat::ReleaseFileLock(s.claim.zav);
  s.claim = Project();
  s.claiming = false;
}

void Release() {
  Abandon();
  State& s = S();
  if (s.open.locked) zavplat::ReleaseFileLock(s.open.zav);
  s = State();
  zavplat::SParaHoldSaves(false);
}

bool MayWrite(const CString& base) {
  const State& s = S();
  const std::string zav = HostOf(base);
  if (zav.empty()) return true;  // the write itself says why it cannot be made
  const bool claimed = s.claiming && zav == s.claim.zav;
  const Project* p = claimed ? &s.claim : zav == s.open.zav ? &s.open : nullptr;
  if (p && p->readOnly)
    return Refuse(L"cannot save", base, InOtherProcess(p->otherPid) + L"; it was opened read-only here");
  const zavplat::FileLockState lock = zavplat::ProbeFileLock(zav);
  if (lock.kind == zavplat::FileLockState::Elsewhere) return Refuse(L"cannot save", base, InOtherProcess(lock.pid));
  // While P is being read again, the file on disk is the one being read.
  if (!claimed && p == &s.open && s.stamped && zavplat::StampOfFile(zav) != s.stamp)
    return Refuse(L"cannot save", base,
                  L"the file changed on disk since it was read or saved here; saving would overwrite those changes");
  return true;
}

void Written(const CString& base) {
  State& s = S();
  const std::string zav = HostOf(base);
  if (zav.empty() || zav != s.open.zav || (s.claiming && zav == s.claim.zav)) return;
  s.stamp = zavplat::StampOfFile(zav);
  s.stamped = true;
  if (s.isNew) FinishReplacing(base);
}

bool IsReadOnly() { return S().open.readOnly; }
bool IsNewProject() { return S().isNew; }

}  // namespace projectdisk
