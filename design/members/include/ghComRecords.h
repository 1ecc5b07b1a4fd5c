// Small owned records of a designed member: its property record (two frame numbers) and its
// performance-design target flags (four grade codes). Each writes its ints in order.
#pragma once
#include <afx.h>
#include <mfc/file.h>

#include "ghResultIO.h"

class ghComProp {
 public:
  virtual ~ghComProp() = default;
  int Write(CFile& f) const {
    ghResultIO::Put(f, m_nValue1);
    ghResultIO::Put(f, m_nValue2);
    return 1;
  }
  int Read(CFile& f) { return ghResultIO::Get(f, m_nValue1) && ghResultIO::Get(f, m_nValue2) ? 1 : 0; }
  int m_nValue1 = 0, m_nValue2 = 0;
};

class ghXNSJBLSign {
 public:
  virtual ~ghXNSJBLSign() = default;
  int Write(CFile& f) const {
    for (int v : m_nGrade) ghResultIO::Put(f, v);
    return 1;
  }
  int Read(CFile& f) {
    for (int& v : m_nGrade)
      if (!ghResultIO::Get(f, v)) return 0;
    return 1;
  }
  int m_nGrade[4] = {70501, 70501, 70501, 70501};
};
