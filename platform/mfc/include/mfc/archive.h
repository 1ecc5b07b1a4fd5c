// CArchive: little-endian binary stream over a CFile. Numbers are written with their Windows
// sizes (wchar_t as 2 bytes, bool as 1); strings carry MFC's length prefix: a length below 255 as
// one byte, else 0xFF and a WORD below 0xFFFE, else 0xFFFF and a DWORD. Wide strings are preceded
// by the marker 0xFF 0xFFFE and stored as UTF-16LE; narrow ones are ANSI (GBK) bytes. Loading
// converts a string of the other width. A read past the end throws CArchiveException*.
#pragma once
#include <cstring>
#include <type_traits>

#include "afxstr.h"
#include "mfc/file.h"

class CArchiveException : public CException {
 public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr) : m_cause(cause), m_strFileName(fileName) {}
  int m_cause;
  CString m_strFileName;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  ~CArchive();

  BOOL IsLoading() const { return loading_; }
  BOOL IsStoring() const { return !loading_; }
  CFile* GetFile() const { return file_; }
  void Flush() {}
  void Close() { file_ = nullptr; }
  void Abort() { file_ = nullptr; }

  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  void WriteString(LPCTSTR text);  // characters only (UTF-16LE), no prefix and no terminator

  template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
  CArchive& operator<<(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      unsigned char b = value ? 1 : 0;
      Write(&b, 1);
    } else if constexpr (std::is_same_v<T, wchar_t>) {
      WORD w = static_cast<WORD>(value);
      Write(&w, 2);
    } else {
      Write(&value, sizeof value);
    }
    return *this;
  }
  template <class T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, int> = 0>
  CArchive& operator>>(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      unsigned char b = 0;
      ReadExact(&b, 1);
      value = b != 0;
    } else if constexpr (std::is_same_v<T, wchar_t>) {
      WORD w = 0;
      ReadExact(&w, 2);
      value = static_cast<wchar_t>(w);
    } else {
      ReadExact(&value, sizeof value);
    }
    return *this;
  }
  CArchive& operator<<(const CString& text);
  CArchive& operator<<(const CStringA& text);
  CArchive& operator>>(CString& text);
  CArchive& operator>>(CStringA& text);

 private:
  void ReadExact(void* buffer, UINT count);
  void WriteLength(std::uint64_t length, bool wide);
  std::uint64_t ReadLength(bool* wide);
  std::string ReadText(bool* wide);
  CFile* file_;
  bool loading_;
};
