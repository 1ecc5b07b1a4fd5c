// The numbered result files of one project design data: text reports of "设计结果" (1-15, 104,
// 105, written in the ANSI code page through CghFile) and data files of "中间数据" (101-109, 201,
// 301). Writers and readers ask the registry for a number; nobody builds a path.
#pragma once
#include <afxstr.h>
#include <mfc/file.h>

#include "ghReplacingFile.h"

// A text report: Write takes a NUL-terminated wide text (the count is ignored) and writes its
// bytes in the ANSI code page without the terminator.
class CghFile : public ghReplacingFile {
 public:
  ~CghFile() override;
  void Write(const void* buffer, UINT count) override;
};

class ghResultFileSet {
 public:
  static constexpr int kSlots = 26;

  ghResultFileSet() = default;
  ~ghResultFileSet();
  // Closes every file and frees the base folder (destruction with the project data).
  void DestroyResultFileSet();
  ghResultFileSet(const ghResultFileSet&) = delete;
  ghResultFileSet& operator=(const ghResultFileSet&) = delete;

  // Opens number `number` (index fills %d of its name) with CFile flags; null on failure or for
  // a number outside the table. A file of that number already open is closed first. A file
  // created (modeCreate) is written whole: it replaces the old one when it is closed
  // (ghReplacingFile), and until then the old one stays.
  CFile* OpenResultFile(int number, int index, UINT flags);
  CFile* GetResultFile(int number) const;
  void CloseResultFile(int number);
  // Closes every file in slot order; empties the base folder; result source back to 101.
  void CloseAllResultFiles();
  // Puts an open file into the number's slot (the registry owns it); 0 for a number outside the
  // table (the caller keeps the object).
  int SetResultFile(int number, CFile* file);

  // Slot of a number, -1 outside the table.
  static int SlotOf(int number);
  // File name of a number with its index; empty outside the table.
  static CString FileName(int number, int index);
  // 1 for the text reports of "设计结果", 2 for the data files of "中间数据", 0 outside the table.
  static int FolderKind(int number);

  CString m_strBaseFolder;  // empty: the current project folder at the next open
  int m_nResultSource = 101;

 private:
  CFile* m_pFile[kSlots] = {};
};
