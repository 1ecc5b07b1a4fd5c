// Two small tables of user numbers read from "dsnparauser.txt" in the configuration folder once
// per run. A group holds at most 10 rows; further rows are read past and skipped.
#pragma once
#include <afxstr.h>

class ghParaUser {
 public:
  static constexpr int kRows = 10;
  ghParaUser() { Clear(); }
  virtual ~ghParaUser() = default;
  virtual void Clear();
  // Result files of the project data: the record is not stored there.
  virtual int Write(void* file) {
    (void)file;
    return 1;
  }
  virtual int Read(void* file) {
    (void)file;
    Clear();
    return 1;
  }
  // Reads the configuration folder's file; a missing file leaves the record cleared.
  void ReadUserPara();
  // Reads a given file (the same rules).
  void ReadUserParaFrom(const CString& path);

  int m_nRowNum[2];
  float m_fValue1[2][kRows];
  float m_fValue2[2][kRows];
  float m_fValue3[2][kRows];
};
