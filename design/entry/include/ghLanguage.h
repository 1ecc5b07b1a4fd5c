// The translation table of the design library's texts: keyed text ("key&默认") to its Chinese
// and English wording, read from "Language/dsnLang.txt" beside the library. Translation runs in
// the parallel member loops and remembers misses, so the table keeps its own lock.
#pragma once
#include <map>
#include <mutex>
#include <string>

#include <afxstr.h>

class ghLanguage {
 public:
  using TextMap = std::map<std::wstring, std::wstring>;

  ghLanguage() = default;
  virtual ~ghLanguage() { Clear(); }
  virtual void Clear();
  virtual void ClearLang(int kind);
  virtual int Initialize() { return 1; }
  virtual int Reset() {
    Clear();
    return 1;
  }

  // Reads "Language/dsnLang.txt" in the library's folder; silent when it cannot be opened.
  void ReadFile();
  // Reads one file of the table's format (UTF-16 LE with or without mark, or UTF-8 with mark).
  // False when it cannot be opened.
  bool ReadFileAt(const CString& path);
  // The map of the current kind; null for a kind other than 1 and 2.
  TextMap* GetCurMap();
  // The wording of a keyed text in the current language; a miss is remembered with its default.
  CString Translate(const CString& text);

  int m_nKind = 1;  // 1 Chinese, 2 English
  TextMap m_mapChinese;
  TextMap m_mapEnglish;

 private:
  std::mutex lock_;
};
