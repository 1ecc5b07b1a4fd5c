// CFile and CStdioFile over host files. Windows paths go through the virtual path layer of
// platform/win32 (drive roots, backslashes, names found without case). Sharing flags are accepted
// and ignored: one process owns the files. Failures throw CFileException* as MFC does (catch the
// pointer and call Delete()); Open reports them through its optional exception record instead.
#pragma once
#include <cstdio>

#include <windows.h>
#include "afxstr.h"
#include "mfc/object.h"

class CException : public CObject {
 public:
  virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  void Delete() { delete this; }
};

class CFileException : public CException {
 public:
  enum {
    none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
    removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull,
    endOfFile
  };
  explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

class CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
    shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020, shareDenyRead = 0x0030,
    shareDenyNone = 0x0040, modeNoInherit = 0x0080, modeCreate = 0x1000, modeNoTruncate = 0x2000,
    typeText = 0x4000, typeBinary = 0x8000
  };
  enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };
  static inline const HANDLE hFileNull = INVALID_HANDLE_VALUE;

  CFile() = default;
  CFile(LPCTSTR fileName, UINT openFlags);  // throws CFileException* when it cannot open
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  ~CFile() override;

  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual void Flush();
  virtual void Close();
  void Abort();  // closes without throwing
  BOOL IsOpen() const { return file_ != nullptr; }

  CString GetFilePath() const { return path_; }
  CString GetFileName() const;   // the name with its extension
  CString GetFileTitle() const;  // the name without its extension

  static void Rename(LPCTSTR oldName, LPCTSTR newName);  // throw CFileException* on failure
  static void Remove(LPCTSTR fileName);

  HANDLE m_hFile = INVALID_HANDLE_VALUE;  // hFileNull while closed

 protected:
  void Check(bool ok, int cause);  // throws for a failed operation on the open file
  std::FILE* file_ = nullptr;
  CString path_;
  UINT flags_ = 0;
  enum class LastOp { None, Read, Write } last_ = LastOp::None;
  void Switch(LastOp op);  // stdio needs a seek between reading and writing
};

// Text lines in the ANSI code page (GBK). In text mode (the default) lines end in CR LF on disk
// and "\n" in memory; with typeBinary they are stored as given.
class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR fileName, UINT openFlags);
  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // The next line without its line end; FALSE at the end of the file with nothing read.
  virtual BOOL ReadString(CString& line);
  virtual void WriteString(LPCTSTR text);

 private:
  bool text_ = true;
};
