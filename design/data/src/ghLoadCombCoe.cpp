#include "ghLoadCombCoe.h"

#include <cstring>
#include <vector>

#include "ghLDCaseEnv.h"
#include "ghResultIO.h"

namespace {

// The four-byte fields present in a file of version v, in file order.
template <class R, class P>
std::vector<P> Fields(R& r, int v) {
  std::vector<P> f = {&r.m3,  &r.m4,  &r.m5,  &r.m6,  &r.m7,  &r.m8,  &r.m9,  &r.m10, &r.m15,
                      &r.m16, &r.m17, &r.m18, &r.m21, &r.m23, &r.m24, &r.m25, &r.m26, &r.m37,
                      &r.m38, &r.m39, &r.m40, &r.m41, &r.m42, &r.m43, &r.m44, &r.m45, &r.m46};
  if (v > 20120829) f.insert(f.end(), {&r.m11, &r.m12, &r.m19});
  if (v > 20121127) f.push_back(&r.m19);
  if (v > 20131018)
    f.insert(f.end(), {&r.m27, &r.m28, &r.m29, &r.m30, &r.m31, &r.m32, &r.m33, &r.m34, &r.m35, &r.m36});
  if (v > 20131104) f.push_back(&r.m13);
  if (v > 20160725) f.insert(f.end(), {&r.m2, &r.m22});
  if (v > 20180628) f.push_back(&r.m14);
  if (v > 20180823) f.push_back(&r.m47);
  if (v > 20180918) f.push_back(&r.m48);
  if (v > 20190312) f.push_back(&r.m1);
  return f;
}

// Each field is four bytes (int or float): copied as raw words.
using CPtr = const void*;
using Ptr = void*;

}  // namespace

int ghLoadCombCoe::WriteVersion(CFile& f, int v) const {
  for (CPtr p : Fields<const ghLoadCombCoe, CPtr>(*this, v)) f.Write(p, 4);
  return 1;
}

int ghLoadCombCoe::ReadVersion(CFile& f, int v) {
  for (Ptr p : Fields<ghLoadCombCoe, Ptr>(*this, v)) {
    char word[4];
    if (f.Read(word, 4) != 4) return 0;
    std::memcpy(p, word, 4);
  }
  return 1;
}

int ghLoadCombCoe::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghLoadCombCoe::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

int ghLoadCombXNSJCoe::WriteVersion(CFile& f, int v) const {
  for (int x : {m_nPerfDesign, m_nPerfTarget, m_nPerfCode}) ghResultIO::Put(f, x);
  if (v > 20180628) ghResultIO::Put(f, m_nDissipating);
  if (v > 20210907) ghResultIO::Put(f, m_nIsolation);
  if (v > 20220215) ghResultIO::Put(f, m_nDamping);
  return 1;
}

int ghLoadCombXNSJCoe::ReadVersion(CFile& f, int v) {
  *this = ghLoadCombXNSJCoe();
  bool ok = ghResultIO::Get(f, m_nPerfDesign) && ghResultIO::Get(f, m_nPerfTarget) && ghResultIO::Get(f, m_nPerfCode);
  if (ok && v > 20180628) ok = ghResultIO::Get(f, m_nDissipating);
  if (ok && v > 20210907) ok = ghResultIO::Get(f, m_nIsolation);
  if (ok && v > 20220215) ok = ghResultIO::Get(f, m_nDamping);
  return ok ? 1 : 0;
}

int ghLoadCombXNSJCoe::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghLoadCombXNSJCoe::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }
