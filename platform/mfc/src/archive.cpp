#include <mfc/archive.h>

#include <win32/codepage.h>

CArchive::CArchive(CFile* file, UINT mode, int, void*) : file_(file), loading_((mode & load) != 0) {}

CArchive::~CArchive() = default;

UINT CArchive::Read(void* buffer, UINT count) {
  if (!loading_) throw new CArchiveException(CArchiveException::writeOnly);
  if (!file_) throw new CArchiveException(CArchiveException::genericException);
  return file_->Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count) {
  if (loading_) throw new CArchiveException(CArchiveException::readOnly);
  if (!file_) throw new CArchiveException(CArchiveException::genericException);
  file_->Write(buffer, count);
}

void CArchive::ReadExact(void* buffer, UINT count) {
  if (Read(buffer, count) != count) throw new CArchiveException(CArchiveException::endOfFile, file_->GetFilePath());
}

void CArchive::WriteString(LPCTSTR text) {
  std::string bytes = zavplat::WideToUtf16Le(text ? text : L"");
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void CArchive::WriteLength(std::uint64_t length, bool wide) {
  if (wide) *this << BYTE(0xff) << WORD(0xfffe);
  if (length < 0xff) {
    *this << static_cast<BYTE>(length);
    return;
  }
  *this << BYTE(0xff);
  if (length < 0xfffe) {
    *this << static_cast<WORD>(length);
    return;
  }
  *this << WORD(0xffff);
  if (length < 0xffffffffu) {
    *this << static_cast<DWORD>(length);
    return;
  }
  *this << DWORD(0xffffffffu) << static_cast<ULONGLONG>(length);
}

std::uint64_t CArchive::ReadLength(bool* wide) {
  *wide = false;
  BYTE b;
  *this >> b;
  if (b < 0xff) return b;
  WORD w;
  *this >> w;
  if (w == 0xfffe) {
    *wide = true;
    *this >> b;
    if (b < 0xff) return b;
    *this >> w;
  }
  if (w < 0xffff) return w;
  DWORD d;
  *this >> d;
  if (d < 0xffffffffu) return d;
  ULONGLONG q;
  *this >> q;
  return q;
}

std::string CArchive::ReadText(bool* wide) {
  std::uint64_t length = ReadLength(wide);
  std::uint64_t bytes = *wide ? length * 2 : length;
  if (bytes > file_->GetLength()) throw new CArchiveException(CArchiveException::endOfFile, file_->GetFilePath());
  std::string raw(static_cast<size_t>(bytes), '\0');
  if (bytes) ReadExact(raw.data(), static_cast<UINT>(bytes));
  return raw;
}

CArchive& CArchive::operator<<(const CString& text) {
  std::string bytes = zavplat::WideToUtf16Le(text.str());
  WriteLength(bytes.size() / 2, true);
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
  return *this;
}

CArchive& CArchive::operator<<(const CStringA& text) {
  WriteLength(text.str().size(), false);
  Write(text.str().data(), static_cast<UINT>(text.str().size()));
  return *this;
}

CArchive& CArchive::operator>>(CString& text) {
  bool wide;
  std::string raw = ReadText(&wide);
  text = wide ? CString(zavplat::Utf16LeToWide(raw)) : CString(zavplat::AnsiToWide(raw));
  return *this;
}

CArchive& CArchive::operator>>(CStringA& text) {
  bool wide;
  std::string raw = ReadText(&wide);
  text = wide ? CStringA(zavplat::WideToAnsi(zavplat::Utf16LeToWide(raw))) : CStringA(raw);
  return *this;
}
