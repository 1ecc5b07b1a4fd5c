// The lock file "<file>.lock" beside a file marks the file as open in one process. The process
// that has it holds an advisory lock (flock) on it and writes its process id into it. The system
// drops an advisory lock when its process ends however it ends, so a lock file whose process is
// gone is free and is taken over by the next process that asks; a process id alone would not
// tell (ids are reused). Released, and at the end of the process, the lock file is removed.
#pragma once
#include <string>

namespace zavplat {

struct FileLockState {
  enum Kind {
    Held,         // this process has the lock (now or from before)
    Elsewhere,    // another running process has it: `pid` (0 when it has not written it yet)
    Unavailable,  // no lock file can be made there: `error` (errno), e.g. a read-only folder
    Free,         // (ProbeFileLock) nobody holds it
  };
  Kind kind = Unavailable;
  int pid = 0;
  int error = 0;
  int previousPid = 0;  // Held: the process id found in a lock file left by a process that is gone
};

// Takes the lock of the file at the host path for this process (a second take is no change).
FileLockState TakeFileLock(const std::string& hostPath);
// Removes this process's lock file of the file; nothing when it has none.
void ReleaseFileLock(const std::string& hostPath);
// The lock of the file without taking it: Held when this process has it, Elsewhere with the
// holder's id, Free when nobody holds it (or it cannot be told).
FileLockState ProbeFileLock(const std::string& hostPath);
// "<hostPath>.lock".
std::string LockFileOf(const std::string& hostPath);

}  // namespace zavplat
