// Loading the parameter copy from the parameter library.
#include <algorithm>
#include <cmath>

#include <zav_spara/zavspara.h>

#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghLDCase.h"
#include "ghMethod.h"
#include "ghParaSPre.h"

namespace {

int Round(float v) { return static_cast<int>(v + 0.5f); }

// The elements of a float-array parameter (element 0 included), empty when it is not one.
std::vector<float> Floats(int number) {
  const VARIANT* v = zavGetSPara(number);
  if (!v || v->vt != SPARA_VT_R4_ARRAY || !v->byref) return {};
  const float* e = static_cast<const float*>(v->byref);
  const int n = Round(e[0]);
  return std::vector<float>(e, e + 1 + std::max(n, 0));
}
std::vector<int> Ints(int number) {
  const VARIANT* v = zavGetSPara(number);
  if (!v || v->vt != SPARA_VT_I4_ARRAY || !v->byref) return {};
  const int* e = static_cast<const int*>(v->byref);
  return std::vector<int>(e, e + 1 + std::max(e[0], 0));
}
float At(const std::vector<float>& a, int i) { return i >= 0 && i < static_cast<int>(a.size()) ? a[i] : 0.0f; }

// A factor matrix: rows of columns.
struct Matrix {
  int columns = 0, rows = 0;
  std::vector<float> e;
  float Value(int r, int c) const { return At(e, 3 + r * columns + c); }
};
Matrix ReadMatrix(int number) {
  Matrix m;
  m.e = Floats(number);
  if (m.e.size() < 3) return m;
  m.columns = Round(m.e[1]);
  m.rows = Round(m.e[2]);
  // Never more rows than the array holds.
  if (m.columns <= 0 || m.rows <= 0) m.rows = m.columns = 0;
  else m.rows = std::min<int>(m.rows, static_cast<int>((m.e.size() - 3) / m.columns));
  return m;
}

void LoadDampList(int method, int codes, int values, std::vector<float>& out) {
  if (ghMethod::IntPara(method) != 32502) return;
  float ratio[3] = {0, 0, 0};  // concrete, steel, steel-reinforced concrete
  const std::vector<int> c = Ints(codes);
  const std::vector<float> v = Floats(values);
  for (int i = 1; i < static_cast<int>(c.size()); ++i) {
    if (c[i] == 6) ratio[0] = At(v, i);
    else if (c[i] == 5) ratio[1] = At(v, i);
    else if (c[i] == 56) ratio[2] = At(v, i);
  }
  out.assign(ratio, ratio + 3);
}

}  // namespace

void ghParaSPre::LoadFromSPara() {
  Clear();
  const float tus[3] = {m_fTusWallSeisAmplify, m_fTusAxialLimit, m_fTusDriftLimit};
#define ZAV_SPRE_INT(field, number, init) \
  if (number > 0) field = ghMethod::GetIntVariant(zavGetSPara(number));
#define ZAV_SPRE_FLOAT(field, number, init) \
  if (number > 0) field = ghMethod::GetFloatVariant(zavGetSPara(number));
#define ZAV_SPRE_LIST(field, type)
#define ZAV_SPRE_TEXT(field)
#define ZAV_SPRE_MAP(field)
#define ZAV_SPRE_COMB(field)
#include "ParaSPreFields.inc"
#undef ZAV_SPRE_INT
#undef ZAV_SPRE_FLOAT
#undef ZAV_SPRE_LIST
#undef ZAV_SPRE_TEXT
#undef ZAV_SPRE_MAP
#undef ZAV_SPRE_COMB
  // Fields read only for one structure system, and the exceptions of single fields.
  if (m_nStructSystem != 10118) {
    m_fTusWallSeisAmplify = tus[0];
    m_fTusAxialLimit = tus[1];
    m_fTusDriftLimit = tus[2];
  }
  m_nIsoDirectDesign = ghMethod::IntPara(2508) == 250802 ? 1 : 0;
  if (m_fWeakFlrAmplify < 1.0f) m_fWeakFlrAmplify = 1.0f;

  // Lists.
  const int strengthen = ghMethod::IntPara(110);
  const std::vector<float> flr = Floats(111);
  for (int i = 1; i <= strengthen; ++i) m_arrStrengthenFlr.push_back(static_cast<int>(At(flr, i)));
  const std::vector<float> wind = Floats(217), seis = Floats(316);
  for (int i = 1; i <= m_nWindAngleNum; ++i) m_arrWindAngle.push_back(At(wind, i));
  for (int i = 1; i <= m_nSeisAngleNum; ++i) m_arrSeisAngle.push_back(At(seis, i));
  if (m_nSeisAmplifyMethod == 52402) {
    const std::vector<float> t = Floats(525);
    if (t.size() >= 4) {
      const int storeys = Round(t[1]), towers = Round(t[2]), cols = Round(t[3]);
      for (int g = 1; g <= storeys && cols >= 3; ++g)
        for (int k = 1; k <= towers; ++k) {
          const int row = 4 + ((g - 1) * towers + (k - 1)) * cols;
          if (row + 2 >= static_cast<int>(t.size())) break;
          const ULONGLONG key = (static_cast<ULONGLONG>(k) << 32) + static_cast<ULONGLONG>(g);
          m_mapSeisAmplify.emplace(key, std::make_pair(t[row + 1], t[row + 2]));
        }
    }
  }
  LoadDampList(2231, 2234, 2235, m_arrMidNYDamp);
  LoadDampList(2241, 2244, 2245, m_arrMidELDamp);
  LoadDampList(2261, 2264, 2265, m_arrRareNYDamp);
  LoadDampList(2271, 2274, 2275, m_arrRareELDamp);
  LoadDampList(2561, 2564, 2565, m_arrIsoNYDamp);
  LoadDampList(2571, 2574, 2575, m_arrIsoELDamp);

  // The envelope table.
  const std::vector<int> p1503 = Ints(1503);
  for (size_t i = 1; i < p1503.size(); ++i) m_arrPara1503.push_back(p1503[i]);
  std::vector<std::wstring> paths;
  zavGetStringVectorSPara(1506, paths);
  const Matrix env = ReadMatrix(1507);
  for (int r = 0; r < env.rows && env.columns >= 6; ++r) {
    if (r >= static_cast<int>(paths.size())) {
      dsnReport(dsnLog::kError, L"envelope table: a row without its project path (parameter 1506); the rest is not read");
      break;
    }
    m_arrEnvPath.push_back(paths[r].c_str());
    m_arrEnvDX.push_back(env.Value(r, 0));
    m_arrEnvDY.push_back(env.Value(r, 1));
    m_arrEnvDZ.push_back(env.Value(r, 2));
    m_arrEnvAngle.push_back(env.Value(r, 3));
    m_arrEnvNormal.push_back(Round(env.Value(r, 4)));
    m_arrEnvOblique.push_back(Round(env.Value(r, 5)));
  }

  // Overrides of the sub-model runs.
  const ghDesignRun& run = DesignRun();
  if (ghMethod::IsSubModelRun()) {
    const int k = run.m_Env.m_nCur;
    m_nPerfDesign = 1;
    m_nPerfCode = 160101;
    if (k == 1 || k == 3) m_nPerfNormal = m_nPerfOblique = 70502;
    if (k == 2 || k == 4) m_nPerfNormal = m_nPerfOblique = 70503;
    if (k == 1 || k == 2) m_nEqLevel = 160301, m_fAlphaMax = m_fMidAlphaMax;
    if (k == 3 || k == 4) m_nEqLevel = 160302, m_fAlphaMax = m_fRareAlphaMax;
    m_nPerfBySteelStd = 0;
  }
  if (ghMethod::IsIsoSubModelRun()) {
    const int k = run.m_Iso.m_nCur;
    m_nPerfDesign = 1;
    m_nPerfCode = 160101;
    if (k == 3) m_nPerfNormal = m_nPerfOblique = 70502;
    if (k == 4) m_nPerfNormal = m_nPerfOblique = 70503;
    if (k == 3 || k == 4) m_nEqLevel = 160302, m_fAlphaMax = m_fIsoRareAlphaMax;
    m_nPerfBySteelStd = 0;
  }
  if (ghMethod::IsDampingSubModelRun() && ghMethod::IsDampingCodeMethod()) {
    m_nEqLevel = 0;
    m_fAlphaMax = ghMethod::FloatPara(2586);
  }
}

void ghParaSPre::LoadLDCombPara(const ghLDCase& cases) {
  m_LDCombGrpCoe.Clear();
  auto names = [](int number) {
    std::vector<std::wstring> v;
    zavGetStringVectorSPara(number, v);
    return v;
  };
  // 969 and 970 stand back for 920 and 922 when the library lacks them.
  const int m969 = zavGetSPara(969) ? 969 : 920, m970 = zavGetSPara(970) ? 970 : 922;
  struct Pair {
    int names, factors, first, count;
  };
  const Pair pairs[] = {{919, 920, 0, 1},   {919, m969, 1, 1},  {921, 922, 2, 1},  {921, m970, 3, 1},
                        {921, 926, 4, 1},   {921, 927, 5, 1},   {921, 923, 6, 1},  {951, 961, 7, 4},
                        {952, 962, 11, 4},  {953, 963, 15, 4},  {954, 964, 19, 4}, {955, 965, 23, 4},
                        {956, 966, 27, 4},  {958, 968, 31, 4},  {957, 967, 35, 1}};
  for (const Pair& p : pairs) {
    const std::vector<std::wstring> n = names(p.names);
    const Matrix m = ReadMatrix(p.factors);
    std::vector<int> numbers;
    for (int c = 0; c < m.columns; ++c) {
      if (c >= static_cast<int>(n.size())) {
        CString text;
        text.Format(L"combination parameter %d: column %d has no load-case name in parameter %d; the tables are not read further",
                    p.factors, c + 1, p.names);
        dsnReport(dsnLog::kError, text);
        return;
      }
      numbers.push_back(cases.GetLDCaseByName_EN(n[c].c_str()));
    }
    for (int t = p.first; t < p.first + p.count; ++t)
      for (int r = 0; r < m.rows; ++r) {
        auto row = std::make_unique<ghLoadCombGrpCoe::Row>();
        for (int c = 0; c < m.columns; ++c) (*row)[numbers[c]] = m.Value(r, c);
        m_LDCombGrpCoe.m_Tables[t].push_back(std::move(row));
      }
  }
}
