// Design section in the member result files: the gates 20130410 (parameter blocks), 20160118
// (grade beams), 20160725 (source), 20201204..20210106 (kind-204 sub-definitions) and after
// 20210106 (composite kind).
#include <cstdint>

#include "api/zavModelApi.h"
#include "dsnReport.h"
#include "ghLDCaseEnv.h"
#include "ghResultIO.h"
#include "ghSect.h"

using ghResultIO::Get;
using ghResultIO::Put;

namespace {

int DefListCode(int type) {
  switch (type) {
    case 1: case 10: case 23: return 12;
    case 3: return 11;
    case 5: return 13;
    default: return 0;
  }
}

// The model's current parameter list of a definition (empty without one).
std::vector<int> ModelDefList(int code, int defNo) {
  int n = 0;
  zavGetDefParaLen(code, defNo, &n);
  if (n <= 0) return {};
  std::vector<int> list(static_cast<std::size_t>(n));
  int got = 0;
  if (zavGetDefParaSized(code, defNo, &got, list.data(), n) == 0 || got <= 0) return {};
  list.resize(static_cast<std::size_t>(std::min(got, n)));
  return list;
}

// The model's name of a model id (empty without one).
CString ModelIdName(int id) {
  wchar_t name[256] = {};
  zavGetIdNameSized(id, name, 256);
  return CString(name);
}

}  // namespace

int ghSect::SetFromModelDef(int type, int defNo) {
  const bool column = type == kColumn || type == kBrace;
  if (column && IsDefCombinedBox(type, defNo)) return BuildCombinedBox(type, defNo, 1);
  if (column && IsDefSubKind205(type, defNo)) return BuildComposite205(type, defNo, 1);
  const std::vector<int> list = ModelDefList(DefListCode(type), defNo);
  if (list.empty()) {
    Clear();
    return 0;
  }
  if (type == kBeam && list[0] == 206) return BuildBeam206(type, defNo, 1);
  SetSectPara(type, defNo, static_cast<int>(list.size()), list.data(), ModelIdName(list.back()));
  m_nSource = 1;
  return 1;
}

namespace {

void PutList(CFile& f, const std::vector<int>& list, const CString& name, bool withName) {
  Put(f, static_cast<int>(list.size()));
  for (int v : list) Put(f, v);
  if (withName && !list.empty() && list[0] == 26) ghResultIO::WriteString(f, name);
}

bool GetList(CFile& f, std::vector<int>& list, CString& name) {
  list.clear();
  name.Empty();
  int n = 0;
  if (!ghResultIO::GetCount(f, n, sizeof(int))) return false;
  list.resize(static_cast<std::size_t>(n));
  for (int& v : list)
    if (!Get(f, v)) return false;
  if (n > 0 && list[0] == 26 && !ghResultIO::ReadString(f, name)) return false;
  return true;
}

// The rib beam segment's seven values (shape code, first dimension, height, top flange width and
// thickness, bottom flange width and thickness). The detailing data holds no rib beam segments
// here: code 2 and zeros, as for a missing segment.
void RibValues(int /*floor*/, int /*segNo*/, short out[7]) {
  static thread_local bool said = false;
  if (!said) {
    said = true;
    dsnNotAvailable(L"detailing rib beam segments");
  }
  out[0] = 2;
  for (int i = 1; i < 7; ++i) out[i] = 0;
}

}  // namespace

int ghSect::Write(CFile& f) { return WriteVersion(f, ghCurDataVersion()); }
int ghSect::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

int ghSect::WriteVersion(CFile& f, int version) {
  Put(f, m_nDefNo);
  Put(f, m_nKind);
  Put(f, m_nComType);
  auto ownList = [&] {
    const std::vector<int> list = m_pGeo ? m_pGeo->GetZAVParas() : std::vector<int>{};
    PutList(f, list, m_pGeo ? CString(m_pGeo->Name().c_str()) : CString(), true);
  };
  auto modelList = [&] {
    const std::vector<int> list = ModelDefList(DefListCode(m_nComType), m_nDefNo);
    PutList(f, list, ghSect::LibraryNameKey(list), true);
  };
  if (version >= 20130410) {
    switch (m_nComType) {
      case 1: case 3: case 5:
        if (m_nDefNo != 0 && m_nSource == 1)
          modelList();
        else
          ownList();
        break;
      case 10: modelList(); break;
      case 12: {
        short v[7];
        RibValues(s_nRibFloor, m_nDefNo, v);
        Put(f, static_cast<std::int16_t>(6));
        for (short x : v) Put(f, static_cast<std::int16_t>(x));
        break;
      }
      case 23:
        if (version > 20160118) ownList();
        break;
      default: break;
    }
  }
  if (version > 20160725) Put(f, m_nSource);
  if (version >= 20201204 && version <= 20210106 && m_nKind == 204) WriteSubDefs(f);
  if (version > 20210106) {
    Put(f, m_nComposite);
    if (m_nComposite >= 1 && m_nComposite <= 3) WriteSubDefs(f);
  }
  return 1;
}

int ghSect::ReadVersion(CFile& f, int version) {
  Clear();
  int defNo = 0, kind = 0, type = 0;
  if (!Get(f, defNo) || !Get(f, kind) || !Get(f, type)) return 0;
  m_nDefNo = defNo;
  m_nKind = kind;
  m_nComType = type;
  switch (type) {
    case 1: case 3: case 5: case 10: {
      std::vector<int> list;
      CString name;
      if (version < 20130410) {
        list = ModelDefList(DefListCode(type), defNo);
        name = ghSect::LibraryNameKey(list);
      } else if (!GetList(f, list, name)) {
        return 0;
      }
      if (kind != 204) SetSectPara(type, defNo, static_cast<int>(list.size()), list.data(), name);
      break;
    }
    case 12: {
      short v[12] = {6};
      if (version < 20130410) {
        RibValues(s_nRibFloor, defNo, v + 1);
        if (v[1] == 2 && v[6] == 0 && v[7] == 0 && v[4] != 0) v[1] = 29;  // a T shape
      } else {
        std::int16_t lead = 0;
        if (!Get(f, lead)) return 0;
        v[0] = lead;
        for (int i = 1; i <= 7; ++i) {
          std::int16_t x = 0;
          if (!Get(f, x)) return 0;
          v[i] = x;
        }
      }
      if (kind != 204) SetSectValue12(12, defNo, v, CString());
      break;
    }
    case 23:
      if (version > 20160118) {
        std::vector<int> list;
        CString name;
        if (!GetList(f, list, name)) return 0;
        if (kind != 204) SetSectPara(23, defNo, static_cast<int>(list.size()), list.data(), name);
      }
      break;
    default: break;
  }
  m_nKind = kind;  // the stored kind stays, also for a section whose list was empty
  if (version > 20160725 && !Get(f, m_nSource)) return 0;
  if (version >= 20201204 && version <= 20210106 && kind == 204) {
    if (!ReadSubDefs(f)) return 0;
    BuildCombinedBox(type, defNo, 0);
  }
  if (version > 20210106) {
    int composite = 0;
    if (!Get(f, composite)) return 0;
    m_nComposite = composite;
    if (composite >= 1 && composite <= 3 && !ReadSubDefs(f)) return 0;
    if (kind == 204) BuildCombinedBox(type, defNo, 0);
    if (kind == 206) BuildBeam206(type, defNo, 0);
    if (m_nComposite == 1) BuildComposite205(type, defNo, 0);
  }
  return 1;
}

int ghSect::WriteSubDefs(CFile& f) {
  Put(f, static_cast<int>(m_arrSubDef.size()));
  for (const auto& d : m_arrSubDef) {
    int v[10];
    d.GetValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    for (int x : v) Put(f, x);
    const std::vector<int>& p = d.GetParams();
    Put(f, static_cast<int>(p.size()));
    for (int x : p) Put(f, x);
  }
  Put(f, static_cast<int>(m_arrOtherInfo.size()));
  for (const auto& o : m_arrOtherInfo) Put(f, o.value);
  Put(f, static_cast<int>(m_arrPara.size()));
  for (int x : m_arrPara) Put(f, x);
  return 1;
}

int ghSect::ReadSubDefs(CFile& f) {
  m_arrSubDef.clear();
  m_arrOtherInfo.clear();
  m_arrPara.clear();
  auto fail = [&] {
    m_arrSubDef.clear();
    m_arrOtherInfo.clear();
    m_arrPara.clear();
    return 0;
  };
  int n = 0;
  if (!ghResultIO::GetCount(f, n, 11 * sizeof(int))) return fail();
  for (int i = 0; i < n; ++i) {
    int v[10];
    for (int& x : v)
      if (!Get(f, x)) return fail();
    int m = 0;
    if (!ghResultIO::GetCount(f, m, sizeof(int))) return fail();
    std::vector<int> p(static_cast<std::size_t>(m));
    for (int& x : p)
      if (!Get(f, x)) return fail();
    zavND::clsDefCol d;
    d.SetKind(v[0]).SetB(v[1]).SetH(v[2]).SetValue1(v[3]).SetValue2(v[4]).SetValue3(v[5]).SetValue4(v[6])
        .SetValue5(v[7]).SetMaterial(v[8]).SetValue6(v[9]);
    d.SetParamList(m, p.data());
    m_arrSubDef.push_back(d);
  }
  if (!ghResultIO::GetCount(f, n, sizeof(double))) return fail();
  m_arrOtherInfo.resize(static_cast<std::size_t>(n));
  for (auto& o : m_arrOtherInfo)
    if (!Get(f, o.value)) return fail();
  if (!ghResultIO::GetCount(f, n, sizeof(int))) return fail();
  m_arrPara.resize(static_cast<std::size_t>(n));
  for (int& x : m_arrPara)
    if (!Get(f, x)) return fail();
  return 1;
}

int ghSect_Wall::Write(CFile& f) {
  Put(f, m_nType);
  return 1;
}
int ghSect_Wall::Read(CFile& f) { return Get(f, m_nType) ? 1 : 0; }

void ghSect_Wall_BBXG::Clear() {
  ghSect_Wall::Clear();
  m_nGrade = 1;
  m_nValue3 = m_nValue4 = m_nValue5 = 0;
  m_nValue6 = 1;
}
int ghSect_Wall_BBXG::Write(CFile& f) {
  for (int v : {m_nType, m_nGrade, m_nValue3, m_nValue4, m_nValue5, m_nValue6}) Put(f, v);
  return 1;
}
int ghSect_Wall_BBXG::Read(CFile& f) {
  for (int* v : {&m_nType, &m_nGrade, &m_nValue3, &m_nValue4, &m_nValue5, &m_nValue6})
    if (!Get(f, *v)) return 0;
  return 1;
}
