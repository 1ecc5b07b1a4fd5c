// CFile over stdio streams opened with POSIX flags, so that create/truncate/existing follow the
// Windows dispositions exactly.
#include <mfc/file.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <win32/codepage.h>
#include <win32/errors.h>
#include <win32/files.h>

namespace {

int CauseOf(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR: return CFileException::badPath;
    case EACCES: case EPERM: case EISDIR: case EROFS: return CFileException::accessDenied;
    case EMFILE: case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC: return CFileException::diskFull;
    default: return CFileException::genericException;
  }
}

LONG OsErrorOf(int cause) {
  switch (cause) {
    case CFileException::fileNotFound: return ERROR_FILE_NOT_FOUND;
    case CFileException::badPath: return ERROR_PATH_NOT_FOUND;
    case CFileException::accessDenied: return ERROR_ACCESS_DENIED;
    default: return -1;
  }
}

[[noreturn]] void Throw(int cause, const CString& name) {
  throw new CFileException(cause, OsErrorOf(cause), name.GetString());
}

CString FullPath(LPCTSTR name) {
  std::wstring full = zavplat::FullWindowsPath(name ? name : L"");
  return full.empty() ? CString(name) : CString(full);
}

}  // namespace

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (buffer && maxChars) buffer[0] = 0;
  return FALSE;
}

BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!buffer || maxChars == 0) return FALSE;
  static const wchar_t* const texts[] = {
      L"No error occurred.", L"An unspecified error occurred.", L"was not found.", L"contains an incorrect path.",
      L"could not be opened because there are too many open files.", L"Access to %s was denied.",
      L"An incorrect file handle was associated with %s.", L"could not be removed because it is the current directory.",
      L"could not be created because the directory is full.", L"Seek failed on %s", L"A hardware I/O error was reported while accessing %s.",
      L"A sharing violation occurred while accessing %s.", L"A locking violation occurred while locking %s.",
      L"Disk full while accessing %s.", L"An attempt was made to access %s past its end."};
  CString text;
  int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
  CString t(texts[cause]);
  if (t.Find(L"%s") >= 0) text.Format(t, m_strFileName);
  else if (cause >= fileNotFound) text = m_strFileName + L" " + t;
  else text = t;
  wcsncpy(buffer, text.GetString(), maxChars - 1);
  buffer[maxChars - 1] = 0;
  return TRUE;
}

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) Throw(error.m_cause, error.m_strFileName);
}

CFile::~CFile() {
  if (file_) std::fclose(file_);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  if (file_) Abort();
  flags_ = openFlags;
  path_ = FullPath(fileName);
  auto fail = [&](int cause) {
    if (error) {
      error->m_cause = cause;
      error->m_lOsError = OsErrorOf(cause);
      error->m_strFileName = fileName;
    }
    SetLastError(static_cast<DWORD>(OsErrorOf(cause) < 0 ? 0 : OsErrorOf(cause)));
    path_.Empty();
    return FALSE;
  };
  if (!fileName || !*fileName) return fail(CFileException::badPath);
  std::string host = zavplat::ToHostPath(fileName);
  if (host.empty()) return fail(CFileException::badPath);

  UINT access = openFlags & 3;
  int oflags = access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
  if (openFlags & modeCreate) oflags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
  int fd = ::open(host.c_str(), oflags | O_CLOEXEC, 0644);
  if (fd < 0) {
    int err = errno;
    int cause = CauseOf(err);
    if (err == ENOENT) {  // a missing folder is a bad path, a missing file is not found
      std::string folder = host.substr(0, host.find_last_of('/') == std::string::npos ? 0 : host.find_last_of('/'));
      struct stat st;
      if (!folder.empty() && ::stat(folder.c_str(), &st) != 0) cause = CFileException::badPath;
    }
    return fail(cause);
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail(CFileException::accessDenied);
  }
  file_ = ::fdopen(fd, access == modeWrite ? "wb" : access == modeReadWrite ? "r+b" : "rb");
  if (!file_) {
    ::close(fd);
    return fail(CFileException::genericException);
  }
  m_hFile = reinterpret_cast<HANDLE>(file_);
  last_ = LastOp::None;
  return TRUE;
}

void CFile::Check(bool ok, int cause) {
  if (!ok) Throw(cause, path_);
}

void CFile::Switch(LastOp op) {
  if (last_ != LastOp::None && last_ != op) std::fseek(file_, 0, SEEK_CUR);
  last_ = op;
}

UINT CFile::Read(void* buffer, UINT count) {
  Check(file_ != nullptr, CFileException::invalidFile);
  if (count == 0) return 0;
  Check(buffer != nullptr, CFileException::genericException);
  Check((flags_ & 3) != modeWrite, CFileException::accessDenied);
  Switch(LastOp::Read);
  size_t n = std::fread(buffer, 1, count, file_);
  Check(!std::ferror(file_), CFileException::hardIO);
  return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count) {
  Check(file_ != nullptr, CFileException::invalidFile);
  if (count == 0) return;
  Check(buffer != nullptr, CFileException::genericException);
  Check((flags_ & 3) != modeRead, CFileException::accessDenied);
  Switch(LastOp::Write);
  Check(std::fwrite(buffer, 1, count, file_) == count, errno == ENOSPC ? CFileException::diskFull : CFileException::hardIO);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  Check(file_ != nullptr, CFileException::invalidFile);
  int whence = from == end ? SEEK_END : from == current ? SEEK_CUR : SEEK_SET;
  Check(::fseeko(file_, offset, whence) == 0, CFileException::badSeek);
  last_ = LastOp::None;
  return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
  if (!file_) Throw(CFileException::invalidFile, path_);
  off_t at = ::ftello(file_);
  return at < 0 ? 0 : static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetLength() const {
  if (!file_) Throw(CFileException::invalidFile, path_);
  std::fflush(file_);
  struct stat st;
  return ::fstat(::fileno(file_), &st) == 0 ? static_cast<ULONGLONG>(st.st_size) : 0;
}

void CFile::SetLength(ULONGLONG length) {
  Check(file_ != nullptr, CFileException::invalidFile);
  std::fflush(file_);
  Check(::ftruncate(::fileno(file_), static_cast<off_t>(length)) == 0, CFileException::accessDenied);
}

void CFile::Flush() {
  if (file_) Check(std::fflush(file_) == 0, CFileException::hardIO);
}

void CFile::Close() {
  if (!file_) return;
  int rc = std::fclose(file_);
  file_ = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;
  Check(rc == 0, CFileException::hardIO);
}

void CFile::Abort() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  m_hFile = INVALID_HANDLE_VALUE;
}

CString CFile::GetFileName() const {
  int cut = std::max(path_.ReverseFind(L'\\'), path_.ReverseFind(L'/'));
  return path_.Mid(cut + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
  std::string from = zavplat::ToHostPath(oldName ? oldName : L"");
  std::string to = zavplat::ToHostPath(newName ? newName : L"");
  if (from.empty() || to.empty()) Throw(CFileException::badPath, oldName);
  struct stat st;
  if (::stat(to.c_str(), &st) == 0) Throw(CFileException::accessDenied, oldName);  // Windows refuses to overwrite
  if (std::rename(from.c_str(), to.c_str()) != 0) Throw(CauseOf(errno), oldName);
}

void CFile::Remove(LPCTSTR fileName) {
  std::string host = zavplat::ToHostPath(fileName ? fileName : L"");
  if (host.empty()) Throw(CFileException::badPath, fileName);
  if (::unlink(host.c_str()) != 0) Throw(CauseOf(errno), fileName);
}

// ---- CStdioFile -----------------------------------------------------------------------------

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) Throw(error.m_cause, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  text_ = !(openFlags & typeBinary);
  return CFile::Open(fileName, openFlags, error);
}

BOOL CStdioFile::ReadString(CString& line) {
  Check(file_ != nullptr, CFileException::invalidFile);
  Switch(LastOp::Read);
  std::string bytes;
  int c;
  bool any = false;
  while ((c = std::fgetc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    bytes.push_back(static_cast<char>(c));
  }
  Check(!std::ferror(file_), CFileException::hardIO);
  if (text_ && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  line = CString(zavplat::AnsiToWide(bytes));
  return any ? TRUE : FALSE;
}

void CStdioFile::WriteString(LPCTSTR text) {
  if (!text) Throw(CFileException::genericException, path_);
  std::string bytes = zavplat::WideToAnsi(text);
  if (text_) {
    std::string crlf;
    crlf.reserve(bytes.size() + 8);
    for (char ch : bytes) {
      if (ch == '\n') crlf.push_back('\r');
      crlf.push_back(ch);
    }
    bytes.swap(crlf);
  }
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}
