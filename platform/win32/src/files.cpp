// File functions over the virtual path layer.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "paths_internal.h"
#include "win32/codepage.h"
#include "win32/errors.h"
#include "win32/files.h"

namespace zavplat {

DWORD CopyOut(const std::wstring& text, DWORD bufferLength, wchar_t* buffer) {
  if (buffer == nullptr || bufferLength < text.size() + 1) return static_cast<DWORD>(text.size() + 1);
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

}  // namespace zavplat

namespace {

using zavplat::ToHostPath;

DWORD ErrnoToError(int e, bool parentMissing = false) {
  switch (e) {
    case ENOENT: return parentMissing ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EACCES: case EPERM: case EISDIR: return ERROR_ACCESS_DENIED;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    default: return ERROR_ACCESS_DENIED;
  }
}

bool ParentExists(const std::string& host) {
  size_t slash = host.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return true;
  struct stat st;
  return stat(host.substr(0, slash).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

BOOL FailErrno(const std::string& host) { return Fail(ErrnoToError(errno, !ParentExists(host))); }

bool IsFile(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CopyBytes(const std::string& from, const std::string& to) {
  FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  FILE* out = std::fopen(to.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  char buf[65536];
  bool ok = true;
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
    if (std::fwrite(buf, 1, n, out) != n) ok = false;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  return ok;
}

}  // namespace

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer) {
  return zavplat::CopyOut(zavplat::CurrentFolder(), bufferLength, buffer);
}

BOOL SetCurrentDirectoryW(LPCWSTR path) {
  if (path == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string host = ToHostPath(path);
  if (host.empty()) return FALSE;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return FailErrno(host);
  if (!S_ISDIR(st.st_mode)) return Fail(ERROR_PATH_NOT_FOUND);
  zavplat::SetCurrentFolder(zavplat::FullWindowsPath(path));
  return TRUE;
}

DWORD GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer, LPWSTR* filePart) {
  if (fileName == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::wstring full = zavplat::FullWindowsPath(fileName);
  if (full.empty()) return Fail(ERROR_INVALID_NAME);
  DWORD r = zavplat::CopyOut(full, bufferLength, buffer);
  if (filePart) {
    *filePart = nullptr;
    if (r < bufferLength && buffer) {
      wchar_t* slash = std::wcsrchr(buffer, L'\\');
      if (slash && slash[1]) *filePart = slash + 1;
    }
  }
  return r;
}

DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer) {
  const char* tmp = std::getenv("TMPDIR");
  std::wstring w = zavplat::FromHostPath(tmp && *tmp ? tmp : "/tmp");
  if (w.back() != L'\\') w += L'\\';
  return zavplat::CopyOut(w, bufferLength, buffer);
}

DWORD GetFileAttributesW(LPCWSTR path) {
  if (path == nullptr) return Fail(ERROR_INVALID_PARAMETER), INVALID_FILE_ATTRIBUTES;
  std::string host = ToHostPath(path);
  if (host.empty()) return INVALID_FILE_ATTRIBUTES;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return FailErrno(host), INVALID_FILE_ATTRIBUTES;
  DWORD a = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (access(host.c_str(), W_OK) != 0) a |= FILE_ATTRIBUTE_READONLY;
  return a;
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  if (path == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string host = ToHostPath(path);
  if (host.empty()) return FALSE;
  if (mkdir(host.c_str(), 0777) != 0) return errno == ENOENT ? Fail(ERROR_PATH_NOT_FOUND) : FailErrno(host);
  return TRUE;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  if (path == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string host = ToHostPath(path);
  if (host.empty()) return FALSE;
  if (rmdir(host.c_str()) != 0) return FailErrno(host);
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR path) {
  if (path == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string host = ToHostPath(path);
  if (host.empty()) return FALSE;
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return FailErrno(host);
  if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (unlink(host.c_str()) != 0) return FailErrno(host);
  return TRUE;
}

BOOL CopyFileW(LPCWSTR existingFile, LPCWSTR newFile, BOOL failIfExists) {
  if (existingFile == nullptr || newFile == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string from = ToHostPath(existingFile);
  std::string to = ToHostPath(newFile);
  if (from.empty() || to.empty()) return FALSE;
  if (!IsFile(from)) return FailErrno(from);
  struct stat st;
  if (stat(to.c_str(), &st) == 0) {
    if (failIfExists) return Fail(ERROR_FILE_EXISTS);
    if (S_ISDIR(st.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  }
  if (!ParentExists(to)) return Fail(ERROR_PATH_NOT_FOUND);
  if (!CopyBytes(from, to)) return Fail(ERROR_ACCESS_DENIED);
  return TRUE;
}

BOOL MoveFileExW(LPCWSTR existingFile, LPCWSTR newFile, DWORD flags) {
  if (existingFile == nullptr || newFile == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  std::string from = ToHostPath(existingFile);
  std::string to = ToHostPath(newFile);
  if (from.empty() || to.empty()) return FALSE;
  struct stat st;
  if (stat(from.c_str(), &st) != 0) return FailErrno(from);
  if (stat(to.c_str(), &st) == 0 && !(flags & MOVEFILE_REPLACE_EXISTING))
    return Fail(ERROR_ALREADY_EXISTS);
  if (!ParentExists(to)) return Fail(ERROR_PATH_NOT_FOUND);
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    if (errno != EXDEV || !CopyBytes(from, to) || unlink(from.c_str()) != 0) return FailErrno(to);
  }
  return TRUE;
}

BOOL MoveFileW(LPCWSTR existingFile, LPCWSTR newFile) { return MoveFileExW(existingFile, newFile, 0); }

BOOL PathFileExistsW(LPCWSTR path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

BOOL PathIsDirectoryW(LPCWSTR path) {
  DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? FILE_ATTRIBUTE_DIRECTORY : FALSE;
}

BOOL PathAppendW(LPWSTR path, LPCWSTR more) {
  if (path == nullptr || more == nullptr) return FALSE;
  std::wstring out = path;
  std::wstring m = more;
  while (!m.empty() && m[0] == L'\\') m.erase(0, 1);
  if (!out.empty() && out.back() != L'\\' && !m.empty()) out += L'\\';
  out += m;
  if (out.size() + 1 > MAX_PATH) return FALSE;
  std::wmemcpy(path, out.c_str(), out.size() + 1);
  return TRUE;
}

void PathRemoveExtensionW(LPWSTR path) {
  if (path == nullptr) return;
  wchar_t* dot = std::wcsrchr(path, L'.');
  if (dot == nullptr) return;
  for (wchar_t* p = dot; *p; ++p)
    if (*p == L'\\' || *p == L'/' || *p == L' ') return;
  *dot = 0;
}

int _waccess(const wchar_t* path, int mode) {
  if (path == nullptr) return errno = EINVAL, -1;
  std::string host = ToHostPath(path);
  if (host.empty()) return errno = ENOENT, -1;
  int m = F_OK;
  if (mode & 2) m |= W_OK;
  if (mode & 4) m |= R_OK;
  return access(host.c_str(), m) == 0 ? 0 : -1;
}

int _access(const char* path, int mode) {
  if (path == nullptr) return errno = EINVAL, -1;
  return _waccess(zavplat::AnsiToWide(path).c_str(), mode);
}
