#include "ghReplacingFile.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <unistd.h>

#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/safewrite.h>

#include "dsnReport.h"

namespace {

int CauseOf(int err) {
  switch (err) {
    case ENOENT: case ENOTDIR: return CFileException::badPath;
    case EACCES: case EPERM: case EROFS: return CFileException::accessDenied;
    case ENOSPC: case EDQUOT: case EFBIG: return CFileException::diskFull;
    default: return CFileException::genericException;
  }
}

void ReportKept(const std::string& target, const std::string& why) {
  dsnReport(dsnLog::kError,
            CString(zavplat::Utf8ToWide("cannot write " + target + ": " + why + "; the old file is kept").c_str()));
}

}  // namespace

ghReplacingFile::~ghReplacingFile() { Drop(); }

BOOL ghReplacingFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  Drop();
  const bool replace = (openFlags & modeCreate) && !(openFlags & modeNoTruncate) && (openFlags & 3) != modeRead;
  const std::string host = replace && fileName ? zavplat::ToHostPath(fileName) : std::string();
  if (host.empty()) return CFile::Open(fileName, openFlags, error);
  int err = 0;
  const std::string temporary = zavplat::WriteTemporaryBeside(host, std::string(), err);
  if (temporary.empty()) {
    if (error) {
      error->m_cause = CauseOf(err);
      error->m_lOsError = -1;
      error->m_strFileName = fileName;
    }
    return FALSE;
  }
  if (!CFile::Open(zavplat::FromHostPath(temporary).c_str(), openFlags, error)) {
    ::unlink(temporary.c_str());
    return FALSE;
  }
  target_ = host;
  temporary_ = temporary;
  failed_ = false;
  const std::wstring full = zavplat::FullWindowsPath(fileName);
  path_ = full.empty() ? CString(fileName) : CString(full.c_str());  // the file, not its temporary
  return TRUE;
}

void ghReplacingFile::Write(const void* buffer, UINT count) {
  try {
    CFile::Write(buffer, count);
  } catch (CFileException*) {
    failed_ = true;
    throw;
  }
}

void ghReplacingFile::SetLength(ULONGLONG length) {
  try {
    CFile::SetLength(length);
  } catch (CFileException*) {
    failed_ = true;
    throw;
  }
}

void ghReplacingFile::Flush() {
  try {
    CFile::Flush();
  } catch (CFileException*) {
    failed_ = true;
    throw;
  }
}

void ghReplacingFile::Close() { CloseAndReplace(); }

bool ghReplacingFile::CloseAndReplace() {
  if (temporary_.empty()) {
    CFile::Close();
    return true;
  }
  const std::string target = std::exchange(target_, {}), temporary = std::exchange(temporary_, {});
  int err = CloseTemporary(true);
  if (failed_ || err != 0) {
    ::unlink(temporary.c_str());
    ReportKept(target, failed_ ? "a write failed" : std::strerror(err));
    return false;
  }
  err = zavplat::ReplaceWithTemporary(temporary, target);
  if (err != 0) ReportKept(target, std::strerror(err));
  return err == 0;
}

void ghReplacingFile::Abandon() {
  if (temporary_.empty()) CFile::Abort();
  Drop();
}

void ghReplacingFile::Drop() {
  if (temporary_.empty()) return;
  CloseTemporary(false);
  ::unlink(temporary_.c_str());
  temporary_.clear();
  target_.clear();
}

int ghReplacingFile::CloseTemporary(bool toDisk) {
  int err = 0;
  if (toDisk && file_ && (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0)) err = errno;
  if (file_ && std::fclose(file_) != 0 && err == 0) err = errno;
  file_ = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;
  return err;
}
