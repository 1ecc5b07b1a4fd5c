#include "ghLanguage.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <win32/files.h>

#include "ghMethod.h"

namespace {

// Decodes the whole file: UTF-8 when it starts with the UTF-8 mark, UTF-16 LE otherwise (its mark
// dropped when present).
std::wstring Decode(const std::string& bytes) {
  std::wstring out;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    std::size_t i = 3;
    while (i < bytes.size()) {
      const unsigned char c = static_cast<unsigned char>(bytes[i]);
      char32_t cp = c;
      int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
      if (extra) cp = c & (0x3F >> extra);
      ++i;
      for (; extra > 0 && i < bytes.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
      out += static_cast<wchar_t>(cp);
    }
    return out;
  }
  std::size_t i = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                          static_cast<unsigned char>(bytes[1]) == 0xFE
                      ? 2
                      : 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t u = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t lo = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
      if (lo >= 0xDC00 && lo < 0xE000) {
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      }
    }
    out += static_cast<wchar_t>(u);
  }
  return out;
}

}  // namespace

void ghLanguage::Clear() {
  std::lock_guard<std::mutex> hold(lock_);
  m_mapChinese.clear();
  m_mapEnglish.clear();
}

void ghLanguage::ClearLang(int kind) {
  std::lock_guard<std::mutex> hold(lock_);
  if (kind == 1) m_mapChinese.clear();
  if (kind == 2) m_mapEnglish.clear();
}

ghLanguage::TextMap* ghLanguage::GetCurMap() {
  if (m_nKind == 1) return &m_mapChinese;
  if (m_nKind == 2) return &m_mapEnglish;
  return nullptr;
}

void ghLanguage::ReadFile() {
  CString path = ghMethod::JoinPath(ghMethod::Instance().GetDllPath(), L"Language");
  ReadFileAt(ghMethod::JoinPath(path, L"dsnLang.txt"));
}

bool ghLanguage::ReadFileAt(const CString& path) {
  std::ifstream in(zavplat::ToHostPath(path.GetString()), std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::wstring text = Decode(bytes);
  std::lock_guard<std::mutex> hold(lock_);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = text.substr(start, end - start);
    start = end + 1;
    const std::vector<CString> fields = ghMethod::SplitTokens(CString(line.c_str()), L"$");
    // A row of fewer than four fields is skipped (it would take fields of the row before).
    if (fields.size() < 4) continue;
    std::wstring english = fields[3].GetString();
    while (!english.empty() && (english.back() == L'\r' || english.back() == L'\n')) english.pop_back();
    const std::wstring key = fields[1].GetString();
    if (m_mapChinese.count(key)) continue;  // the first row of a key wins
    m_mapChinese[key] = fields[2].GetString();
    m_mapEnglish[key] = english;
  }
  return true;
}

CString ghLanguage::Translate(const CString& text) {
  if (text.IsEmpty()) return CString();
  const std::wstring whole = text.GetString();
  const auto amp = whole.find(L'&');
  const std::wstring def = amp == std::wstring::npos ? whole : whole.substr(amp + 1);
  if (def.empty()) return CString();
  std::lock_guard<std::mutex> hold(lock_);
  TextMap* map = GetCurMap();
  if (!map) return CString(def.c_str());
  const auto it = map->find(whole);
  if (it != map->end()) return CString(it->second.c_str());
  (*map)[whole] = def;  // remembered: later calls find it
  return CString(def.c_str());
}
