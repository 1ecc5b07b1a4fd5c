// A design test that writes records into one result file of its temporary folder and reads
// them back.
#pragma once
#include "DesignTestSupport.h"

namespace dsntest {

class ResultFileTest : public DesignTest {
 protected:
  CString Path() const { return CString(zavplat::WideFromUtf8(dir_ + "/r.data").c_str()); }
  // The bytes that `write` puts into the file.
  template <class W>
  std::string Written(W write) {
    {
      CFile f(Path(), CFile::modeCreate | CFile::modeWrite);
      write(f);
    }
    return ReadFile(dir_ + "/r.data");
  }
  template <class R>
  int ReadBack(R read) {
    CFile f(Path(), CFile::modeRead);
    return read(f);
  }
};

}  // namespace dsntest
