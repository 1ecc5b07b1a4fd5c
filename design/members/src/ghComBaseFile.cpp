// The member base's record in the result files: identity, then each group of fields only when
// the project version is later than its date (20120813 ... 20220215). Files of 20130915 and
// older hold the material inline (kind, concrete grade, steel grade) after the second grade.
#include "ghComBase.h"
#include "ghLDCaseEnv.h"
#include "ghResultIO.h"

using ghResultIO::Get;
using ghResultIO::Put;

int ghComObject::WriteVersion(CFile& f, int version) const {
  for (int v : {m_nFlr, m_nTower, m_nComNo, m_nAllNo}) Put(f, v);
  if (version > 20191223) Put(f, m_nAuxNo);
  return 1;
}

int ghComObject::ReadVersion(CFile& f, int version) {
  for (int* v : {&m_nFlr, &m_nTower, &m_nComNo, &m_nAllNo})
    if (!Get(f, *v)) return 0;
  return version > 20191223 ? (Get(f, m_nAuxNo) ? 1 : 0) : 1;
}

void ghComObject::CopyIdentity(const ghComObject& o) {
  Clear();
  m_nFlr = o.m_nFlr;
  m_nTower = o.m_nTower;
  m_nComNo = o.m_nComNo;
  m_nAllNo = o.m_nAllNo;
  m_nAuxNo = o.m_nAuxNo;
}

void ghComBase::Clear() {
  FreeOwnLoadCombination();
  m_Mat.Clear();
  m_arrFloatPara.clear();
  m_mapNLData.clear();
  m_arrIntList.clear();
  m_fOffset[0] = m_fOffset[1] = m_fOffset[2] = 0;
  m_pProp.reset();
  m_pXNSJBLSign.reset();
}

void ghComBase::Copy(const ghComBase& o) {
  if (this == &o) return;
  CopyIdentity(o);  // clears first
  m_Mat = o.m_Mat;
  m_arrFloatPara = o.m_arrFloatPara;
  m_fSeisCoe = o.m_fSeisCoe;
  m_fAdjCoe3 = o.m_fAdjCoe3;
  m_fLiveReduceCoe = o.m_fLiveReduceCoe;
  m_fGravLiveCoe = o.m_fGravLiveCoe;
  m_fExtCoe1 = o.m_fExtCoe1;
  m_mapCaseCoe = o.m_mapCaseCoe;
  m_fCombPara901 = o.m_fCombPara901;
  m_fCombCoeScale = o.m_fCombCoeScale;
  m_fExtCoe2 = o.m_fExtCoe2;
  m_nExtInt1 = o.m_nExtInt1;
  m_nSeisCalc = o.m_nSeisCalc;
  m_nSeisGrade = o.m_nSeisGrade;
  m_nSeisGrade2 = o.m_nSeisGrade2;
  m_nCode811A = o.m_nCode811A;
  m_nCode811B = o.m_nCode811B;
  m_nExtInt2 = o.m_nExtInt2;
  m_nSpecial = o.m_nSpecial;
  m_nExtInt3 = o.m_nExtInt3;
  m_nMatClass = o.m_nMatClass;
  m_nExtInt4 = o.m_nExtInt4;
  m_nPerfTarget1 = o.m_nPerfTarget1;
  m_nPerfTarget2 = o.m_nPerfTarget2;
  m_nPerfCategory = o.m_nPerfCategory;
  m_nPerfCategory2 = o.m_nPerfCategory2;
  m_nPerfCategory3 = o.m_nPerfCategory3;
  m_nExtInt5 = o.m_nExtInt5;
  m_nExtInt6 = o.m_nExtInt6;
  m_nExtInt7 = o.m_nExtInt7;
  m_nExtInt8 = o.m_nExtInt8;
  m_nExtInt9 = o.m_nExtInt9;
  m_nExtInt12 = o.m_nExtInt12;
  for (const auto& [key, arr] : o.m_mapNLData)
    m_mapNLData[key] = arr ? std::make_unique<std::vector<ghNLData>>(*arr) : nullptr;
  m_nCode347 = o.m_nCode347;
  m_nExtInt13 = o.m_nExtInt13;
  m_nCode377 = o.m_nCode377;
  m_nExtInt10 = o.m_nExtInt10;
  m_nCode750 = o.m_nCode750;
  m_nCode1611 = o.m_nCode1611;
  m_fCombCoe1614 = o.m_fCombCoe1614;
  m_nExtInt11 = o.m_nExtInt11;
  if (o.m_pProp) m_pProp = std::make_unique<ghComProp>(*o.m_pProp);
  if (o.m_pXNSJBLSign) m_pXNSJBLSign = std::make_unique<ghXNSJBLSign>(*o.m_pXNSJBLSign);
  m_arrIntList = o.m_arrIntList;
  m_nFire = o.m_nFire;
  m_nMatKind = o.m_nMatKind;
  for (int i = 0; i < 8; ++i) m_fOffset[i] = o.m_fOffset[i];
}

int ghComBase::Write(CFile& f) { return WriteBaseVersion(f, ghCurDataVersion()); }
int ghComBase::Read(CFile& f) { return ReadBaseVersion(f, ghCurDataVersion()); }

int ghComBase::WriteBaseVersion(CFile& f, int v) const {
  ghComObject::WriteVersion(f, v);
  Put(f, m_nExtInt1);
  Put(f, m_nSeisCalc);
  Put(f, m_fSeisCoe);
  Put(f, m_nSeisGrade);
  Put(f, m_nSeisGrade2);
  if (v < 20130916) {  // files of that age held the material inline; the reader expects it
    Put(f, m_Mat.MatKind);
    Put(f, m_Mat.ConGrade);
    Put(f, m_Mat.SteelKind);
  }
  Put(f, m_nCode811A);
  Put(f, m_nCode811B);
  if (v > 20120813) {
    Put(f, m_fLiveReduceCoe);
    Put(f, m_fGravLiveCoe);
    Put(f, m_pLoadComb ? 1 : 0);
    if (m_pLoadComb) m_pLoadComb->WriteVersion(f, v);
  }
  if (v > 20130409) Put(f, m_nExtInt12);
  if (v > 20130915) m_Mat.WriteVersion(f, v);
  if (v > 20131104) Put(f, m_fCombCoeScale);
  if (v > 20140400) {
    Put(f, m_nCode347);
    Put(f, m_nExtInt13);
  }
  if (v > 20150128)
    for (int x : {m_nExtInt2, m_nPerfTarget1, m_nPerfTarget2, m_nPerfCategory}) Put(f, x);
  if (v > 20150607) Put(f, m_nExtInt4);
  if (v > 20150608) Put(f, m_nSpecial);
  if (v > 20150706) {
    Put(f, static_cast<int>(m_mapNLData.size()));
    for (const auto& [key, arr] : m_mapNLData) {
      Put(f, key);
      Put(f, arr ? 1 : 0);
      if (!arr) continue;
      Put(f, static_cast<int>(arr->size()));
      for (const auto& r : *arr) r.Write(f);
    }
  }
  if (v > 20151123) Put(f, m_nMatClass);
  if (v > 20151220) Put(f, m_nExtInt6);
  if (v > 20160512) {
    Put(f, m_fAdjCoe3);
    Put(f, m_nExtInt7);
  }
  if (v > 20161023) Put(f, m_nExtInt8);
  if (v > 20161228) Put(f, m_nExtInt3);
  if (v > 20180628) {
    Put(f, m_nExtInt10);
    Put(f, m_nCode750);
    Put(f, m_nCode1611);
    Put(f, m_fCombCoe1614);
    Put(f, static_cast<int>(m_arrFloatPara.size()));
    for (float x : m_arrFloatPara) Put(f, x);
    Put(f, static_cast<int>(m_mapCaseCoe.size()));
    for (const auto& [k, x] : m_mapCaseCoe) {
      Put(f, k);
      Put(f, x);
    }
  }
  if (v > 20180918) {
    Put(f, static_cast<int>(m_arrIntList.size()));
    for (int x : m_arrIntList) Put(f, x);
    for (int i = 0; i < 3; ++i) Put(f, m_fOffset[i]);
  }
  if (v > 20181112)
    for (int i = 3; i < 8; ++i) Put(f, m_fOffset[i]);
  if (v > 20190512) {
    Put(f, m_pProp ? 1 : 0);
    if (m_pProp) m_pProp->Write(f);
  }
  if (v > 20191015) Put(f, m_nCode377);
  if (v > 20200211) {
    Put(f, m_nExtInt11);
    Put(f, m_fCombPara901);
  }
  if (v > 20200629) {
    Put(f, m_pXNSJBLSign ? 1 : 0);
    if (m_pXNSJBLSign) m_pXNSJBLSign->Write(f);
  }
  if (v > 20210203) {
    Put(f, m_nExtInt9);
    Put(f, m_fExtCoe1);
    Put(f, m_fExtCoe2);
  }
  if (v > 20210907) Put(f, m_nPerfCategory2);
  if (v > 20220104) Put(f, m_nExtInt5);
  if (v > 20220215) Put(f, m_nPerfCategory3);
  return 1;
}

namespace {

// A presence flag: 0 or 1; anything else is a damaged file.
bool GetFlag(CFile& f, bool& present) {
  int flag = 0;
  if (!Get(f, flag) || (flag != 0 && flag != 1)) return false;
  present = flag == 1;
  return true;
}

}  // namespace

int ghComBase::ReadBaseVersion(CFile& f, int v) {
  Clear();
  auto fail = [this] {
    Clear();
    return 0;
  };
  if (!ghComObject::ReadVersion(f, v)) return fail();
  if (!(Get(f, m_nExtInt1) && Get(f, m_nSeisCalc) && Get(f, m_fSeisCoe) && Get(f, m_nSeisGrade) &&
        Get(f, m_nSeisGrade2)))
    return fail();
  if (v < 20130916) {  // the material inline: kind, concrete grade, steel grade code
    int kind = 0, steel = 0;
    float grade = 0;
    if (!(Get(f, kind) && Get(f, grade) && Get(f, steel))) return fail();
    m_Mat.MatKind = kind;
    m_Mat.ConGrade = grade;
    m_Mat.SteelKind = steel;
  }
  if (!(Get(f, m_nCode811A) && Get(f, m_nCode811B))) return fail();
  bool present = false;
  if (v > 20120813) {
    if (!(Get(f, m_fLiveReduceCoe) && Get(f, m_fGravLiveCoe) && GetFlag(f, present))) return fail();
    if (present) {
      m_pLoadComb = std::make_unique<ghLoadCombination>();
      if (!m_pLoadComb->ReadVersion(f, v)) return fail();
    }
  }
  if (v > 20130409 && !Get(f, m_nExtInt12)) return fail();
  if (v > 20130915 && !m_Mat.ReadVersion(f, v)) return fail();
  if (v > 20131104 && !Get(f, m_fCombCoeScale)) return fail();
  if (v > 20140400 && !(Get(f, m_nCode347) && Get(f, m_nExtInt13))) return fail();
  if (v > 20150128 &&
      !(Get(f, m_nExtInt2) && Get(f, m_nPerfTarget1) && Get(f, m_nPerfTarget2) && Get(f, m_nPerfCategory)))
    return fail();
  if (v > 20150607 && !Get(f, m_nExtInt4)) return fail();
  if (v > 20150608 && !Get(f, m_nSpecial)) return fail();
  if (v > 20150706) {
    int n = 0;
    if (!ghResultIO::GetCount(f, n, 2 * sizeof(int))) return fail();
    for (int i = 0; i < n; ++i) {
      int key = 0;
      if (!Get(f, key) || !GetFlag(f, present)) return fail();
      if (!present) {
        m_mapNLData[key] = nullptr;
        continue;
      }
      int m = 0;
      if (!ghResultIO::GetCount(f, m, 6 * sizeof(float))) return fail();
      auto arr = std::make_unique<std::vector<ghNLData>>(static_cast<std::size_t>(m));
      for (auto& r : *arr)
        if (!r.Read(f)) return fail();
      m_mapNLData[key] = std::move(arr);
    }
  }
  if (v > 20151123 && !Get(f, m_nMatClass)) return fail();
  if (v > 20151220 && !Get(f, m_nExtInt6)) return fail();
  if (v > 20160512 && !(Get(f, m_fAdjCoe3) && Get(f, m_nExtInt7))) return fail();
  if (v > 20161023 && !Get(f, m_nExtInt8)) return fail();
  if (v > 20161228 && !Get(f, m_nExtInt3)) return fail();
  if (v > 20180628) {
    if (!(Get(f, m_nExtInt10) && Get(f, m_nCode750) && Get(f, m_nCode1611) && Get(f, m_fCombCoe1614)))
      return fail();
    int n = 0;
    if (!ghResultIO::GetCount(f, n, sizeof(float))) return fail();
    m_arrFloatPara.assign(static_cast<std::size_t>(n), 0.0f);
    for (float& x : m_arrFloatPara)
      if (!Get(f, x)) return fail();
    if (!ghResultIO::GetCount(f, n, sizeof(int) + sizeof(float))) return fail();
    m_mapCaseCoe.clear();
    for (int i = 0; i < n; ++i) {
      int k = 0;
      float x = 0;
      if (!(Get(f, k) && Get(f, x))) return fail();
      m_mapCaseCoe[k] = x;
    }
  }
  if (v > 20180918) {
    int n = 0;
    if (!ghResultIO::GetCount(f, n, sizeof(int))) return fail();
    m_arrIntList.assign(static_cast<std::size_t>(n), 0);
    for (int& x : m_arrIntList)
      if (!Get(f, x)) return fail();
    for (int i = 0; i < 3; ++i)
      if (!Get(f, m_fOffset[i])) return fail();
  }
  if (v > 20181112)
    for (int i = 3; i < 8; ++i)
      if (!Get(f, m_fOffset[i])) return fail();
  if (v > 20190512) {
    if (!GetFlag(f, present)) return fail();
    if (present && !(m_pProp = std::make_unique<ghComProp>())->Read(f)) return fail();
  }
  if (v > 20191015 && !Get(f, m_nCode377)) return fail();
  if (v > 20200211 && !(Get(f, m_nExtInt11) && Get(f, m_fCombPara901))) return fail();
  if (v > 20200629) {
    if (!GetFlag(f, present)) return fail();
    if (present && !(m_pXNSJBLSign = std::make_unique<ghXNSJBLSign>())->Read(f)) return fail();
  }
  if (v > 20210203 && !(Get(f, m_nExtInt9) && Get(f, m_fExtCoe1) && Get(f, m_fExtCoe2))) return fail();
  if (v > 20210907 && !Get(f, m_nPerfCategory2)) return fail();
  if (v > 20220104 && !Get(f, m_nExtInt5)) return fail();
  if (v > 20220215 && !Get(f, m_nPerfCategory3)) return fail();
  return 1;
}
