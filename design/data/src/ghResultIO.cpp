#include "ghResultIO.h"

#include <vector>

#include <win32/codepage.h>

namespace ghResultIO {

void WriteString(CFile& f, const CString& text) {
  const std::string ansi = zavplat::WideToAnsi(text.GetString());
  Put(f, static_cast<int>(ansi.size() + 1));
  f.Write(ansi.c_str(), static_cast<UINT>(ansi.size() + 1));
}

int ReadString(CFile& f, CString& text) {
  text.Empty();
  int n = 0;
  if (!GetCount(f, n, 1)) return 0;
  std::vector<char> bytes(static_cast<std::size_t>(n) + 1, 0);
  if (n > 0 && f.Read(bytes.data(), static_cast<UINT>(n)) != static_cast<UINT>(n)) return 0;
  text = zavplat::AnsiToWide(bytes.data()).c_str();  // up to the first zero byte
  return 1;
}

}  // namespace ghResultIO
