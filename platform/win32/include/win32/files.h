// Virtual paths and the small file functions. Windows paths ("C:\a\b.ini", "a/b", "\x") resolve to
// host paths only at the file system: each drive letter maps to a host folder that the host or a
// test sets, relative paths resolve against an emulated current folder, and a name that does not
// exist with its exact spelling is looked up without case, one component at a time.
#pragma once
#include <string>
#include <string_view>
#include "win32/types.h"

namespace zavplat {
// Maps drive `letter` to the host folder `hostFolder` (UTF-8); an empty folder removes the mapping.
void SetDriveRoot(wchar_t letter, const std::string& hostFolder);
// Maps every drive X without its own mapping to hostFolder/X (the upper-case letter).
void SetDrivesRoot(const std::string& hostFolder);
// Removes every mapping (drive paths then fail with ERROR_PATH_NOT_FOUND) and sets the current
// folder back to the host's working folder.
void ClearDriveRoots();

// The absolute Windows form of `path` ("C:\a\b"; "\usr\x" for a host path outside every drive),
// with "." and ".." applied (never above the root). Empty for a path that cannot be resolved.
std::wstring FullWindowsPath(std::wstring_view path);
// The UTF-8 host path for `path`, components found without case where the exact one is missing.
// Empty (and ERROR_PATH_NOT_FOUND) when the path's drive is not mapped.
std::string ToHostPath(std::wstring_view path);
// The Windows form of a host path: under a drive root it gets its drive letter, otherwise its
// folders are written with backslashes and no drive.
std::wstring FromHostPath(std::string_view hostPath);
}  // namespace zavplat

#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(0xFFFFFFFF))
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define MOVEFILE_REPLACE_EXISTING 0x00000001

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);
DWORD GetFullPathNameW(LPCWSTR fileName, DWORD bufferLength, LPWSTR buffer, LPWSTR* filePart);
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);
DWORD GetFileAttributesW(LPCWSTR path);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES attributes);
BOOL RemoveDirectoryW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
BOOL CopyFileW(LPCWSTR existingFile, LPCWSTR newFile, BOOL failIfExists);
BOOL MoveFileW(LPCWSTR existingFile, LPCWSTR newFile);
BOOL MoveFileExW(LPCWSTR existingFile, LPCWSTR newFile, DWORD flags);

// Path helpers of the shell library.
BOOL PathFileExistsW(LPCWSTR path);
BOOL PathIsDirectoryW(LPCWSTR path);  // FILE_ATTRIBUTE_DIRECTORY or FALSE, as the original
BOOL PathAppendW(LPWSTR path, LPCWSTR more);  // buffer of MAX_PATH characters
void PathRemoveExtensionW(LPWSTR path);

// C run-time existence and permission test (mode 0 exists, 2 write, 4 read, 6 both): 0 or -1.
int _waccess(const wchar_t* path, int mode);
int _access(const char* path, int mode);  // path in the ANSI code page
