#include "ghMat.h"

#include "ghLDCaseEnv.h"
#include "ghResultIO.h"

using ghResultIO::Get;
using ghResultIO::Put;

ghMat& ghMat::operator=(const ghMat& o) {
  if (this == &o) return *this;
  MatKind = o.MatKind;
  PMMatKind = o.PMMatKind;
  ConGrade = o.ConGrade;
  ConGradeIn = o.ConGradeIn;
  SteelKind = o.SteelKind;
  SteelKind2 = o.SteelKind2;
  return *this;
}

int ghMat::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghMat::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

int ghMat::WriteVersion(CFile& f, int version) const {
  Put(f, MatKind);
  Put(f, PMMatKind);
  Put(f, ConGrade);
  Put(f, SteelKind);
  if (version > 20140409) Put(f, ConGradeIn);
  if (version > 20201021) Put(f, SteelKind2);
  return 1;
}

int ghMat::ReadVersion(CFile& f, int version) {
  Clear();
  bool ok = Get(f, MatKind) && Get(f, PMMatKind) && Get(f, ConGrade) && Get(f, SteelKind);
  if (ok && version > 20140409) ok = Get(f, ConGradeIn);
  if (ok && version > 20201021) ok = Get(f, SteelKind2);
  if (!ok) Clear();
  return ok ? 1 : 0;
}
