// The first pass of a member's design combinations: one record per admissible variant of every
// source record, factors per load case; then the passes of ghComBaseExpand.cpp and the finish.
#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include <zav_spara/zavspara.h>

#include "ghComBase.h"
#include "ghComBaseExpand.h"
#include "ghDesignRun.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMemberCombCache.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghProData.h"

namespace {
float ReductionOf102();
void SetMemberFactors(const ghComBase& com, float reduction, float p1614, ghLoadCombCoe* coe);
}  // namespace

const ghLoadCombination& ghComBase::GetLoadCombination() const {
  return m_pLoadComb ? *m_pLoadComb : ghCurProData().m_LDComb;
}

void ghComBase::FillDesignPara(ghLoadCombCoe* coe) const {
  if (!coe) return;
  ghMethod::GetLDCombCoeInf(coe);
  SetMemberFactors(*this, ReductionOf102(), ghMethod::FloatPara(1614), coe);
}

namespace {

float ReductionOf102() {
  if (ghMethod::IntPara(102) != 10207) return 1.0f;
  const int p = ghMethod::IntPara(1602);
  return p == 160203 ? 0.85f : p == 160204 ? 0.7f : p == 160205 ? 0.55f : 1.0f;
}

void SetMemberFactors(const ghComBase& com, float reduction, float p1614, ghLoadCombCoe* coe) {
  coe->m2 = com.m_fCombPara901;
  coe->m23 = com.m_fGravLiveCoe;
  coe->m13 = com.m_fCombCoeScale * reduction;
  coe->m14 = p1614 * com.m_fCombCoe1614;
  coe->m48 = com.GetCombLevel();
}

// The parameter values the forming reads, kept per thread and read again after any parameter
// changed: each read takes the parameter library's lock, on which the parallel member loops
// would otherwise queue (some fifty reads per list).
struct FormingParams {
  uint64_t generation = 0;
  ghLoadCombCoe coe;  // GetLDCombCoeInf
  float reduction = 1.0f, p1614 = 0.0f;
  ghMemberCombCache::Key image;  // the parameters the passes read, for the key
};

const FormingParams& CurrentParams() {
  thread_local FormingParams p;
  const uint64_t generation = zavplat::SParaGeneration();
  if (p.generation == generation) return p;
  p.generation = generation;
  ghMethod::GetLDCombCoeInf(&p.coe);
  p.reduction = ReductionOf102();
  p.p1614 = ghMethod::FloatPara(1614);
  p.image.clear();
  for (int n : {315, 216, 223, 317, 604, 1009, 915, 102, 1602}) p.image.push_back(ghMethod::IntPara(n));
  for (float f : {ghMethod::FloatPara(901), p.p1614}) p.image.push_back(std::bit_cast<uint32_t>(f));
  return p;
}

}  // namespace

void ghComBase::BuildOwnLoadCombination() {
  FreeOwnLoadCombination();
  const int p1607 = ghMethod::IntPara(1607), p1601 = ghMethod::IntPara(1601), p1609 = ghMethod::IntPara(1609);
  const bool steel = m_nMatKind == 2 || m_nMatKind == 6;
  bool differs = std::fabs(ghMethod::FloatPara(309) - m_fGravLiveCoe) > 0.01f ||
                 std::fabs(m_fCombPara901 - ghMethod::FloatPara(901)) > 0.001f ||
                 std::fabs(m_fCombCoeScale - 1.0f) > 0.001f || GetCombLevel() > 0 ||
                 std::fabs(ReductionOf102() - 1.0f) > 0.001f;
  if (p1607 == 1)
    differs = differs ||
              (p1601 == 160101 && (ghMethod::IntPara(705) != m_nPerfTarget1 || ghMethod::IntPara(1608) != m_nPerfTarget2)) ||
              p1601 == 160103 || (p1609 == 1 && steel) || p1601 == 160104;
  const bool isolation = ghMethod::IntPara(2501) != 0 && ghMethod::IntPara(2508) != 0;
  const bool damping = (ghMethod::IsDampingCodeMethod() && ghMethod::IsDampingModelRun()) || ghMethod::IsDampingGuideMethod();
  if (!differs && !isolation && !damping) return;
  m_pLoadComb = std::make_unique<ghLoadCombination>();
  ghLoadCombCoe coe;
  FillDesignPara(&coe);
  ghLoadCombXNSJCoe normal, oblique;
  for (ghLoadCombXNSJCoe* x : {&normal, &oblique}) {
    x->m_nIsolation = isolation ? 1 : 0;
    x->m_nDamping = damping ? 1 : 0;
    x->m_nPerfDesign = p1607;
    x->m_nPerfCode = p1601;
    x->m_nDissipating = p1609 == 1 && steel ? 1 : 0;
  }
  normal.m_nPerfTarget = m_nPerfTarget1;
  oblique.m_nPerfTarget = m_nPerfTarget2;
  m_pLoadComb->FormLDCombByCoe(1, &normal, &oblique, &coe);
  const ghLoadCombination& project = ghCurProData().m_LDComb;
  if (project.HasGroup()) m_pLoadComb->m_CombGroup = project.m_CombGroup;
}

namespace {

bool Big(float f) { return std::fabs(f) > 0.001f; }

// The list of a set for a type and sub-kind; null for any other pair.
const ghLDCombArray* SourceList(const ghLoadCombination& s, int group, int type, int sub) {
  if (type == 2) return sub == 1 || sub == 2 ? s.List(group, sub - 1) : nullptr;
  return type >= 3 && type <= 5 ? s.List(group, type - 1) : nullptr;
}

struct Member {
  const ghComBase& com;
  const ghStandardCases& design;
  // Whether the member has the case of a standard number.
  bool Has(int standard) const {
    const int n = design(standard);
    return n != 0 && com.HasLDCase(n);
  }
  bool HasAny(int first, int last) const {
    for (int s = first; s <= last; ++s)
      if (Has(s)) return true;
    return false;
  }
};

// Sets the factor of the case of a standard number (a number the project lacks is skipped).
void SetStd(ghCombRows::Ref r, const ghStandardCases& design, int standard, float f) {
  const int n = design(standard);
  if (n > 0) r.SetCoe(n - 1, f);
}

}  // namespace

void ghComBase::FormLDCombData(int ch, int t, int sub, ghLDCombArray* out) const {
  if (!out) return;
  out->clear();
  const ghLoadCombination& S = GetLoadCombination();
  if (S.HasGroup()) {
    if (const ghLDCombArray* g = SourceList(S, 3, t, sub)) ghLoadCombination::CopyLDCombArray(g, out);
    RemoveLDCombOfCaseKind(ch, out);
    return;
  }
  const ghLDCombArray* L = SourceList(S, 1, t, sub);
  if (!L) return;
  const FormingParams& params = CurrentParams();
  ghLoadCombCoe coe = params.coe;
  SetMemberFactors(*this, params.reduction, params.p1614, &coe);
  // Members whose forming reads the same inputs share one list.
  ghMemberCombCache& cache = ghMemberCombCache::Instance();
  thread_local ghMemberCombCache::Key key;  // reused: a key is a few thousand words
  ghMemberCombCache::KeyOf(*this, S, *L, ch, t, sub, coe, params.image, key);
  std::shared_ptr<const ghMemberCombList> list = cache.Find(key);
  if (list) {
    if (list->readEmptyTable) ghWarnEmptyCaseFactorTables();
  } else {
    list = FormLDCombList(ch, t, sub, S, *L, coe);
    cache.Insert(key, list);
  }
  list->rows.AppendTo(out);
}

std::shared_ptr<const ghMemberCombList> ghComBase::FormLDCombList(int ch, int t, int sub, const ghLoadCombination& S,
                                                                  const ghLDCombArray& source,
                                                                  const ghLoadCombCoe& coe) const {
  const ghLDCombArray* L = &source;
  const bool numbersNonlinear = S.HasNonlinearLDComb(1, t, sub) != 0;
  const ghProData& pro = ghCurProData();
  const ghLDCase& cases = pro.m_LDCase;
  const ghStandardCases design(cases);
  const Member m{*this, design};
  const int A = ghMethod::IntPara(315), W = ghMethod::IntPara(216), P223 = ghMethod::IntPara(223);
  const int ck = ghCurCodeKind();
  const bool bidir = ghMethod::IsBiDirSeis() == 1;
  const int N = cases.GetCount();
  const bool additive = bidir && (ck == 2 || ck == 3) && pro.m_SPre.m_nBiDirCombMethod == 37902;

  // What the member has.
  ghLDCase::List deadImp, liveImp;
  cases.GetDeadImperfectionCases(deadImp);
  cases.GetLiveImperfectionCases(liveImp);
  const bool HD = m.HasAny(319, 322), HL = m.HasAny(323, 326), HA = m.Has(102) || m.Has(103);
  const bool HT = m_nFire > 0 ? m.Has(112) : (m.Has(107) || m.Has(108));
  ghLDCase::List otherTemp;
  for (ghLDCaseData* c : *cases.GetKindList(8))
    if (c->m_nLDCaseOld != 107 && c->m_nLDCaseOld != 108 && c->m_nLDCaseOld != 112) otherTemp.push_back(c);
  const bool HF = !otherTemp.empty() && HasLDCase(otherTemp[0]->m_nLDCase);
  const bool columnLike = ch == 3 || ch == 5 || ch == 7;
  const bool beamLike = ch == 1 || ch == 6 || ch == 10 || ch == 12 || ch == 14;
  const bool HC = columnLike ? m.Has(145) : m.Has(141);
  std::vector<int> crane, braking;
  if (beamLike)
    for (int k = 0; k < 4; ++k) crane.push_back(141 + k), braking.push_back(121 + k);
  if (columnLike)
    for (int k = 0; k < 14; ++k) crane.push_back(145 + k), braking.push_back(125 + k);
  const bool HE = m.Has(3), E8 = ghMethod::IntPara(317) != 0;
  const bool H42 = m.Has(42), H43 = m.Has(43), H311 = m.Has(311), H312 = m.Has(312), H316 = m.Has(316);
  const bool HAD = m.Has(105);
  bool HCD = HAD;
  for (const ghLDCaseData* c : *cases.GetKindList(6)) HCD = HCD || HasLDCase(c->m_nLDCase);

  const int NB = columnLike ? 1 : 3, NW = m_nFire > 0 ? 1 : 2;
  const int NF = m_nFire > 0 ? 1 : std::max<int>(1, static_cast<int>(otherTemp.size()));
  const int NC = columnLike ? 14 : 4, NS = A + 4, NJ = W + 1 + (ck == 3 ? 1 : 0);
  const bool seismicAllowed = !(m_nSeisGrade == 70106 && ghMethod::IntPara(604) == 60402);

  // Each first-pass record goes at once through the second pass into a block that keeps its
  // records unique. Many variants give the same record (a variant whose factor is 0): a record
  // equal to an earlier one in action class and every factor would only give records equal to
  // that one's, all dropped, so it is not expanded again.
  ghCaseFactorPass second(*this, t, design);
  ghCombRows firstRows(N, ghCombRows::Unique::kExact);
  ghCombRows unique(N, ghCombRows::Unique::kFactorKeys);
  auto col = [&](const ghLoadCombinationData& R, int standard) {
    const int c = S.GetColumn(standard);
    return c >= 0 ? R.Coe(c) : 0.0f;
  };
  for (const ghLoadCombinationData* R : *L) {
    if (!R) continue;
    const int type = R->m_nSeisKind;
    if (type == 5 && !HCD) continue;
    if (!seismicAllowed && type >= 2 && type <= 4) continue;
    const float FD = col(*R, 100), FL = col(*R, 101), FWXp = col(*R, 41), FWXn = col(*R, 44), FWYp = col(*R, 51),
                FWYn = col(*R, 54), FEX = col(*R, 1), FEY = col(*R, 21), FEZ = col(*R, 104), FAD = col(*R, 105),
                FT = col(*R, 106), FC = col(*R, 120);
    const bool G = R->HasWind(&S) != 0;
    // Imperfection directions a wind or seismic factor selects.
    std::vector<int> dirs = {0};
    if (HD) {
      bool allowed[4] = {true, true, true, true};
      auto only = [&](int d) {
        for (int k = 0; k < 4; ++k) allowed[k] = allowed[k] && k == d;
      };
      if (Big(FWXp) || (!G && FEX > 0.001f)) only(0);
      if (Big(FWXn) || (!G && FEX < -0.001f)) only(1);
      if (Big(FWYp) || (!G && FEY > 0.001f)) only(2);
      if (Big(FWYn) || (!G && FEY < -0.001f)) only(3);
      dirs.clear();
      for (int k = 0; k < 4; ++k)
        if (allowed[k]) dirs.push_back(k);
    }
    float V = 0;
    for (float f : {FWYn, FWYp, FWXn, FWXp})
      if (std::fabs(f) > 0.01f) {
        V = f;
        break;
      }
    // A variant of a factor that is 0 only writes zeros where the first variant wrote them: its
    // records equal those of the first variant (formed before it) and would all be dropped as
    // duplicates, so only the first variant is formed.
    const bool noWind = FWXp == 0.0f && FWXn == 0.0f && FWYp == 0.0f && FWYn == 0.0f;
    const size_t nDirs = FD == 0.0f && FL == 0.0f ? std::min<size_t>(dirs.size(), 1) : dirs.size();
    const int nB = HA && FL != 0.0f ? NB : 1, nW = HT && FT != 0.0f ? NW : 1, nF = HF && FT != 0.0f ? NF : 1;
    const int nC = HC && FC != 0.0f ? NC : 1, nS = FEX == 0.0f && FEY == 0.0f ? 1 : NS, nJ = noWind ? 1 : NJ;
    for (size_t di = 0; di < nDirs; ++di)
      for (int b = 0, d = dirs[di]; b < nB; ++b)
        // Without live-load imperfection cases every direction keeps the dead-load case alone.
        for (int e : {HL ? d : 0})
          for (int w = 0; w < nW; ++w)
            for (int f = 0; f < nF; ++f)
              for (int c = 0; c < nC; ++c)
                for (int a = 0; a < nS; ++a) {
                  if (a > 0 && type != 2 && type != 3) break;
                  if ((a == 1 || a == 2) && !HE) continue;
                  if (a == 3 && !E8) continue;
                  if (a > 3 && A <= 0) continue;
                  for (int j = 0; j < nJ; ++j) {
                    if (ck == 3 && j == 1 && P223 == 1) continue;
                    const int iMax = noWind ? 0 : ck == 3 ? 2 : 6;
                    for (int i = 0; i <= iMax; ++i) {
                      if (ck == 3 && P223 == 1 && i != 0) continue;
                      if (ck != 3) {
                        if ((i == 1 || i == 2) && !H42) continue;
                        if ((i == 3 || i == 4) && !H43) continue;
                        if (i == 5 && !H311) continue;
                        if (i == 6 && ((!H312 && (Big(FWXp) || Big(FWXn))) || (!H316 && (Big(FWYp) || Big(FWYn)))))
                          continue;
                      }
                      const ghCombRows::Head head{type, R->m_nKind, R->m_nNo, R->m_nLinkNo};
                      ghCombRows::Ref r = firstRows.Append(head, nullptr);
                      // Gravity.
                      SetStd(r, design, 100, FD);
                      SetStd(r, design, 111, FD);
                      if (HD && d < static_cast<int>(deadImp.size())) r.SetCoe(deadImp[d]->m_nLDCase - 1, FD);
                      SetStd(r, design, 101 + b, FL);
                      if (HL && e < static_cast<int>(liveImp.size())) r.SetCoe(liveImp[e]->m_nLDCase - 1, FL);
                      // Temperature.
                      if (m_nFire < 1) {
                        SetStd(r, design, w == 0 ? 107 : 108, FT);
                        if (f < static_cast<int>(otherTemp.size())) r.SetCoe(otherTemp[f]->m_nLDCase - 1, FT);
                      } else {
                        SetStd(r, design, 112, m_nFire == 1 ? 0.0f : FT);
                      }
                      // Crane.
                      const std::vector<int>& cl = type == 1 ? braking : crane;
                      if (c < static_cast<int>(cl.size())) SetStd(r, design, cl[c], FC);
                      // Horizontal seismic.
                      const int sx = a == 0 ? 1 : a == 1 ? 3 : a == 2 ? 5 : a == 3 ? 8 : a + 7;
                      const int sy = sx + 20;
                      if ((a == 1 || a == 2) && additive) {
                        if (std::fabs(FEY) < std::fabs(FEX)) SetStd(r, design, sx, FEX);
                        if (std::fabs(FEY) > std::fabs(FEX)) SetStd(r, design, sy, FEY);
                      } else {
                        SetStd(r, design, sx, FEX);
                        SetStd(r, design, sy, FEY);
                      }
                      if (a <= 2) {
                        if (FEX > 0.001f) SetStd(r, design, 9, std::fabs(FEX)), SetStd(r, design, 327, std::fabs(FEX));
                        if (FEX < -0.001f) SetStd(r, design, 10, std::fabs(FEX)), SetStd(r, design, 328, std::fabs(FEX));
                        if (FEY > 0.001f) SetStd(r, design, 29, std::fabs(FEY)), SetStd(r, design, 329, std::fabs(FEY));
                        if (FEY < -0.001f) SetStd(r, design, 30, std::fabs(FEY)), SetStd(r, design, 330, std::fabs(FEY));
                      }
                      SetStd(r, design, 104, FEZ);
                      // Wind.
                      const float dirF[4] = {FWXp, FWXn, FWYp, FWYn};
                      const int plain[4] = {41, 44, 51, 54};
                      if (ck != 3) {
                        if (j == 0) {
                          for (int k = 0; k < 4; ++k) {
                            const int cross = plain[k] + 1, torsion = plain[k] + 2;
                            const int i1 = 311 + 2 * k, i2 = 312 + 2 * k;
                            switch (i) {
                              case 0: SetStd(r, design, plain[k], dirF[k]); break;
                              case 1:
                              case 2:
                                SetStd(r, design, cross, i == 1 ? dirF[k] : -dirF[k]);
                                SetStd(r, design, plain[k], 0.6f * dirF[k]);
                                break;
                              case 3:
                              case 4: SetStd(r, design, torsion, i == 3 ? dirF[k] : -dirF[k]); break;
                              case 5: SetStd(r, design, i1, dirF[k]); break;
                              case 6: SetStd(r, design, i2, dirF[k]); break;
                            }
                          }
                        } else {
                          switch (i) {
                            case 0: SetStd(r, design, j + 160, V); break;
                            case 1:
                            case 2:
                              SetStd(r, design, j + 160, 0.6f * V);
                              SetStd(r, design, j + 210, i == 1 ? V : -V);
                              break;
                            case 3:
                            case 4: SetStd(r, design, j + 260, i == 3 ? V : -V); break;
                            default: break;
                          }
                        }
                      } else if (j == 0) {
                        const int ecc[2][4] = {{47, 49, 57, 59}, {48, 50, 58, 60}};
                        for (int k = 0; k < 4; ++k) SetStd(r, design, i == 0 ? plain[k] : ecc[i - 1][k], dirF[k]);
                      } else if (j == 1) {
                        const int bases[8] = {61, 64, 67, 70, 73, 76, 79, 82};
                        for (int k = 0; k < 8; ++k) SetStd(r, design, bases[k] + i, dirF[k % 4]);
                      } else if (i == 0) {
                        SetStd(r, design, j + 159, std::fabs(FWYn) > 0.01f ? FWYn : V);
                      }
                      // Civil defence, soil, water.
                      if (HAD) {
                        SetStd(r, design, 105, FAD);
                      } else {
                        for (const ghLDCaseData* cd : *cases.GetKindList(6)) r.SetCoe(cd->m_nLDCase - 1, FAD);
                      }
                      SetStd(r, design, 109, FD);
                      SetStd(r, design, 110, FL);
                      if (firstRows.Commit()) second.Expand(r, unique);
                    }
                  }
                }
  }

  // Third pass (its records unique too), the secondary and rib beam filter, the link numbers.
  ghUserCasePass third(*this, sub, design, coe);
  ghCombRows thirdRows(N, ghCombRows::Unique::kFactorKeys);
  if (third.Active()) third.Expand(unique, thirdRows);
  ghCombRows& rows = third.Active() ? thirdRows : unique;
  ghLoadCombinationData r;
  // Secondary and rib beams keep gravity and civil-defence combinations only.
  if (ch == 10 || ch == 12)
    rows.KeepIf([&](const ghCombRows::Head& h, const float* f) {
      ghCombRecordOf(h, f, N, r);
      const bool gravity = r.m_nSeisKind == 1 && !r.HasWind() && !r.HasTemp() && !r.HasCrane();
      return gravity || r.HasAir();
    });
  if (numbersNonlinear && m_nAllNo != 0)
    for (size_t i = 0; i < rows.Size(); ++i) {
      if (rows.HeadAt(i).linkNo == 0) continue;
      ghCombRecordOf(rows.HeadAt(i), rows.Row(i), N, r);
      int link = 0;
      for (const ghLoadCombinationData* n : S.m_NLGroup.m_arrBasic)
        if (n && n->m_nLinkNo != 0 && n->IsSameFactors(&r)) {
          link = n->m_nSerialNo;
          break;
        }
      rows.SetLinkNo(i, link);
    }
  auto list = std::make_shared<ghMemberCombList>(N);
  list->rows = std::move(rows);
  list->readEmptyTable = second.ReadEmptyTable();
  return list;
}
