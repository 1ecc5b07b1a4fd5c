// Forming the combinations of a set: the entry points, the custom combination table and the
// basic combinations (ultimate limit state, partial factors) of the Chinese, European and
// American codes.
#include <cmath>
#include <initializer_list>
#include <utility>

#include <zav_spara/zavspara.h>

#include "dsnReport.h"
#include "ghLDCaseEnv.h"
#include "ghLoadCombination.h"
#include "ghMethod.h"
#include "ghParaSPre.h"

using C = ghLoadCombination;

namespace {

// Appends records of one list with a running number.
class ListMaker {
 public:
  ListMaker(ghLDCombArray& list, int columns, int kind) : list_(list), columns_(columns), kind_(kind) {}
  ghLoadCombinationData* Add(int cls, std::initializer_list<std::pair<int, float>> factors, float scale = 1.0) {
    auto* r = new ghLoadCombinationData(columns_);
    r->m_nKind = kind_;
    r->m_nSeisKind = cls;
    r->m_nNo = ++count_;
    for (const auto& [column, value] : factors) r->SetCoe(column, static_cast<float>(value * scale));
    list_.push_back(r);
    return r;
  }

 private:
  ghLDCombArray& list_;
  int columns_, kind_, count_ = 0;
};

bool On(int sw) { return sw == 1; }

// Effective factors of the seismic blocks: gravity, live and crane shares, wind, horizontal and
// vertical seismic, after the performance, isolation, energy-dissipation, appraisal and code
// adjustments. `vertical`: the blocks with vertical seismic action (their own values of V and
// their own test of the energy-dissipation switch).
struct SeisFactors {
  float GE, EL, EC, W, H, V;
};
SeisFactors EffectiveSeisFactors(const ghLoadCombCoe& k, const ghLoadCombXNSJCoe& perf, const ghParaSPre& p, int ck,
                                 bool vertical) {
  SeisFactors e{k.m4, k.m23, k.m25, k.m6, k.m7, k.m8};
  const bool t70502 = perf.m_nPerfTarget == 70502;
  const float v04 = 0.4f;
  auto full = [&](float h, float v) { e.GE = 1, e.W = 0, e.H = h, e.V = v; };
  if (perf.m_nPerfDesign == 1) {
    if (t70502) full(1, v04);
    if (perf.m_nPerfCode == 160102) full(k.m13, v04 * k.m13);
    if (perf.m_nDissipating == 1) full(k.m14, v04);
    if (perf.m_nPerfCode == 160104 && t70502) full(1, v04);
  }
  const bool damping = vertical ? perf.m_nDamping == 1 : perf.m_nDamping != 0;
  for (bool sw : {perf.m_nIsolation == 1, damping})
    if (sw) {
      e.W = 0;
      if (t70502) e.GE = 1, e.H = 1, e.V = v04;
    }
  if (p.m_nAppraisal == 1 && p.m_nAppraisalStd == 160201) full(1, v04);
  if (ck == 2) e.GE = 1, e.EL = k.m32, e.EC = k.m35, e.W = 0, e.H = 1, e.V = 0.3f;
  if (ck == 3) e.EC = k.m18, e.W = 0, e.H = k.m7 * p.m_fRedundancy, e.V = k.m8;
  return e;
}

// The wind column of direction index 0..3 (+X, -X, +Y, -Y).
int WindColumn(int d) { return C::kWindPX + d; }

}  // namespace

void ghLoadCombination::FormLDComb(int group, const ghLoadCombCoe* coe) {
  ghCaseFactorWarned() = false;
  const ghParaSPre& p = ghCurSPre();
  ghLoadCombXNSJCoe normal, oblique;
  normal.m_nPerfDesign = oblique.m_nPerfDesign = p.m_nPerfDesign;
  normal.m_nPerfCode = oblique.m_nPerfCode = p.m_nPerfCode;
  normal.m_nPerfTarget = p.m_nPerfNormal;
  oblique.m_nPerfTarget = p.m_nPerfOblique;
  FormLDCombByCoe(group, &normal, &oblique, coe);
}

void ghLoadCombination::FormLDCombByCoe(int group, const ghLoadCombXNSJCoe* normal, const ghLoadCombXNSJCoe* oblique,
                                        const ghLoadCombCoe* coe) {
  ClearLDCombArray(List(group, 0));
  ClearLDCombArray(List(group, 1));
  SetLDCaseColumns();
  if (ghMethod::IntPara(915) == 0) {
    FormLDCombBasic(group, normal, 1, coe);
    FormLDCombBasic(group, oblique, 2, coe);
  } else {
    FormLDCombCustom(group);
  }
  FormLDCombStandard(group, coe);
  FormLDCombFrequent(group, coe);
  FormLDCombQuasi(group, coe);
  FormNonlinearLDComb();
}

void ghLoadCombination::FormLDCombCustom(int group) {
  ghLDCombArray* normal = List(group, 0);
  ghLDCombArray* oblique = List(group, 1);
  if (!normal || !oblique) return;
  // Parameter 912: float array, its first value the count of the values after it, rows of 20.
  // A missing or mistyped table is a table of no rows; the rows never go past the array.
  const VARIANT* v = zavGetSPara(912);
  if (!v || v->vt != (VT_ARRAY | VT_R4) || !v->byref) {
    dsnReport(dsnLog::kWarn, L"custom combination table (parameter 912) missing: no combinations from it");
    return;
  }
  const float* e = static_cast<const float*>(v->byref);
  const zavSParaEntry* stored = zavplat::SParaFind(912);
  const int held = stored ? static_cast<int>(stored->floats().size()) - 1 : 0;  // values after element 0
  int rows = static_cast<int>(e[0] + 0.5f) / 20;
  if (rows * 20 > held) {
    dsnReport(dsnLog::kWarn, L"custom combination table (parameter 912) shorter than its count: the whole rows it holds are used");
    rows = held / 20;
  }
  for (int r = 0; r < rows; ++r) {
    const float* t = e + 1 + 20 * r - 1;  // t[1] .. t[20]
    auto* rec = new ghLoadCombinationData(m_nColCount);
    rec->m_nKind = 2;
    rec->m_nNo = r + 1;
    const int cols[12] = {kDead, kLive, kWindPX, kWindNX, kWindPY, kWindNY, kSeisX, kSeisY, kSeisZ, kAir, kTemp, kCrane};
    for (int c = 0; c < 12; ++c) rec->SetCoe(cols[c], t[c + 1]);
    rec->SetCoe(kSoil, t[1]);
    rec->SetCoe(kWater, t[2]);
    auto big = [](float x) { return std::fabs(x) > 0.001f; };
    if (big(t[10])) {
      rec->m_nSeisKind = 5;
    } else if (big(t[7]) || big(t[8]) || big(t[9])) {
      rec->m_nSeisKind = big(t[9]) ? ((std::fabs(t[7]) < 0.001f && std::fabs(t[8]) < 0.001f) ? 4 : 3) : 2;
    } else {
      rec->m_nSeisKind = 1;
      rec->m_nLinkNo = static_cast<int>(t[13] + 0.5f);
    }
    normal->push_back(rec);
    oblique->push_back(new ghLoadCombinationData(*rec));
  }
}

void ghLoadCombination::FormLDCombBasic(int group, const ghLoadCombXNSJCoe* perf, int sub, const ghLoadCombCoe* coe) {
  if (!perf || !coe || (sub != 1 && sub != 2)) return;
  const int index = sub - 1;
  ClearLDCombArray(List(1, index));
  ClearLDCombArray(List(3, index));
  ghLDCombArray* target = List(group, index);
  if (!target) return;
  const ghLoadCombCoe& k = *coe;
  const ghParaSPre& p = ghCurSPre();
  const int ck = ghCurCodeKind();
  ListMaker make(*target, m_nColCount, 2);
  const float g0 = k.m2, gG = k.m3, gQ = k.m5, gW = k.m6, gT = k.m9, gC = k.m10;
  const float psiL = k.m15, psiW = k.m16, psiTL = k.m17, psiC = k.m18, psiTW = k.m20;
  const float gL = k.m21, betaW = k.m22, psiEW = k.m24, psiET = k.m26;
  const bool temp = On(k.m43), crane = On(k.m44), windInSeis = On(k.m45);
  const int tMax = temp ? 2 : 0, cMax = crane ? 2 : 0;

  // Block A: gravity.
  for (int g = 0; g <= 2; ++g) {
    if (g == 0 && (k.m1 == 1 || ck == 2)) continue;
    if (g == 2 && ck == 3) continue;
    const float dead = g == 0 ? (ck == 3 ? 1.4 : 1.35) : g == 1 ? gG : 1.0;
    for (int i = 0; i <= 2; ++i)
      for (int t = 0; t <= tMax; ++t)
        for (int l = 0; l <= cMax; ++l) {
          if (g == 0 && ck != 3 && (i > 1 || t > 1 || l > 1 || i + t + l == 0)) continue;
          if (g == 0 && ck == 3 && i + t + l != 0) continue;
          if (g > 0 && (i == 2) + (t == 2) + (l == 2) != 1) continue;
          make.Add(1,
                   {{kDead, dead},
                    {kLive, i == 1 ? psiL * gQ * gL : i == 2 ? gQ * gL : 0},
                    {kTemp, t == 1 ? psiTL * gT : t == 2 ? gT : 0},
                    {kCrane, l == 1 ? psiC * gC : l == 2 ? gC : 0}},
                   g0);
        }
  }

  // Block B: wind.
  if (On(k.m39))
    for (int h = 0; h <= 1; ++h) {
      const float dead = h == 0 ? gG : (ck == 3 ? 0.9 : 1.0);
      for (int i = 0; i <= 2; ++i) {
        if (ck == 3 && ((h == 0 && i != 2) || (h == 1 && i != 0))) continue;
        for (int t = 0; t <= tMax; ++t) {
          if ((t == 1 && i == 1) || (t > 0 && std::fabs(psiTW) < 0.001)) continue;
          for (int l = 0; l <= cMax; ++l) {
            if (l == 1 && (i == 1 || t == 1)) continue;
            const bool leads = i == 1 || t == 1 || l == 1;
            for (int d = 0; d < 4; ++d)
              make.Add(1,
                       {{kDead, dead},
                        {kLive, i == 1 ? gQ * gL : i == 2 ? (ck == 3 ? psiL : psiL * gQ * gL) : 0},
                        {kTemp, t == 1 ? gT : t == 2 ? gT * psiTW : 0},
                        {kCrane, l == 1 ? gC : l == 2 ? gC * psiC : 0},
                        {WindColumn(d), (leads ? psiW * gW : gW) * betaW}},
                       g0);
          }
        }
      }
    }

  // The wind roles of the seismic blocks.
  auto windRoleSkipped = [&](int w) {
    if (perf->m_nPerfDesign == 0 && windInSeis) return w == 0;
    if (perf->m_nPerfDesign == 1) return w != 0;
    return false;
  };
  const int wMax = windInSeis ? 2 : 0;

  // Block C: horizontal seismic.
  if (On(k.m40)) {
    const SeisFactors e = EffectiveSeisFactors(k, *perf, p, ck, false);
    const float GE = e.GE, EL = e.EL, EC = e.EC, W = e.W, Eh = e.H;
    for (int j = 0; j <= 1; ++j) {
      const float dead = j == 0 ? GE : (ck == 3 ? 0.9 : 1.0);
      const float live = ck == 3 ? (j == 0 ? psiL : 0.0) : dead * EL;
      for (int w = 0; w <= wMax; ++w) {
        if (windRoleSkipped(w)) continue;
        for (int dir = 0; dir <= 1; ++dir)
          for (int s = 0; s <= 1; ++s) {
            const int windCol = dir == 0 ? (w == 1 ? kWindPX : kWindNX) : (w == 1 ? kWindPY : kWindNY);
            make.Add(2, {{kDead, dead},
                         {kLive, live},
                         {kTemp, temp ? dead * psiET : 0},
                         {kCrane, crane ? dead * EC : 0},
                         {dir == 0 ? kSeisX : kSeisY, s == 0 ? Eh : -Eh},
                         {windCol, w ? W * psiEW * betaW : 0}});
          }
      }
    }
  }

  // Effective factors of blocks D and E.
  const SeisFactors e = EffectiveSeisFactors(k, *perf, p, ck, true);
  const float GE = e.GE, EL = e.EL, EC = e.EC, W = e.W, H = e.H, V = e.V;

  // Block D: horizontal with vertical seismic.
  if (On(k.m41) && On(k.m40) && ck != 2)
    for (int d = 0; d <= 1; ++d) {
      if (d == 1 && (!On(k.m46) || ck == 3)) continue;
      for (int j = 0; j <= 1; ++j) {
        const float dead = j == 0 ? GE : (ck == 3 ? 0.9 : 1.0);
        const float live = ck == 3 ? (j == 0 ? psiL : 0.0) : dead * EL;
        for (int w = 0; w <= wMax; ++w) {
          if (windRoleSkipped(w)) continue;
          for (int dir = 0; dir <= 1; ++dir)
            for (int s = 0; s <= 1; ++s) {
              const int windCol = dir == 0 ? (w == 1 ? kWindPX : kWindNX) : (w == 1 ? kWindPY : kWindNY);
              const float vert = d == 0 ? V : H, hor = (d == 0 ? H : V) * (s == 0 ? 1 : -1);
              for (int second = 0; second <= 1; ++second) {
                if (ck == 3 && second != j) continue;
                make.Add(second == 0 && d == 1 ? 3 : 2, {{kDead, dead},
                                                         {kLive, live},
                                                         {kTemp, temp ? dead * psiET : 0},
                                                         {kCrane, crane ? dead * EC : 0},
                                                         {kSeisZ, second == 0 ? vert : -vert},
                                                         {dir == 0 ? kSeisX : kSeisY, hor},
                                                         {windCol, w ? W * psiEW * betaW : 0}});
              }
            }
        }
      }
    }

  // Block E: vertical seismic.
  if (On(k.m41) && ck != 3)
    for (int j = 0; j <= 1; ++j) {
      const float dead = j == 0 ? GE : 1.0;
      for (int twice = 0; twice <= 1; ++twice)
        for (int s = 0; s <= 1; ++s)
          make.Add(4, {{kDead, dead},
                       {kLive, dead * EL},
                       {kTemp, temp ? dead * psiET : 0},
                       {kCrane, crane ? dead * EC : 0},
                       {kSeisZ, s == 0 ? H : -H}});
    }

  // Block F: bidirectional seismic by addition.
  if (ghMethod::IsBiDirSeis() == 1 && (ck == 2 || ck == 3) && p.m_nBiDirCombMethod == 37902) {
    ghLDCombArray taken;
    for (ghLoadCombinationData*& r : *target)
      if (r && r->m_nSeisKind >= 2 && r->m_nSeisKind <= 4) taken.push_back(r), r = nullptr;
    auto copy = [&](const ghLoadCombinationData* r, std::initializer_list<std::pair<int, float>> set) {
      auto* c = new ghLoadCombinationData(*r);
      for (const auto& [col, v] : set) c->SetCoe(col, static_cast<float>(v));
      target->push_back(c);
    };
    const bool variant = ck == 2 && On(k.m41);
    for (ghLoadCombinationData* r : taken) {
      const float x = r->Coe(kSeisX), y = r->Coe(kSeisY), z = r->Coe(kSeisZ);
      auto pair = [&](int other, float base) {
        for (float sign : {1.0, -1.0}) {
          if (variant) {
            copy(r, {{other, sign * 0.3 * base}, {kSeisZ, -0.3 * base}});
            copy(r, {{other, sign * 0.3 * base}, {kSeisZ, 0.3 * base}});
          } else {
            copy(r, {{other, sign * 0.3 * base}});
          }
        }
      };
      if (std::fabs(x) > 0.0001) pair(kSeisY, x);
      else if (std::fabs(y) > 0.0001) pair(kSeisX, y);
      else if (ck == 2 && std::fabs(z) > 0.0001)
        for (auto [a, b] : {std::pair{0.3, -0.3}, {0.3, 0.3}, {-0.3, -0.3}, {-0.3, 0.3}})
          copy(r, {{kSeisX, a * z}, {kSeisY, b * z}});
      delete r;
    }
  }

  // Block G: civil defence.
  if (On(k.m42)) {
    make.Add(5, {{kDead, gG}, {kAir, 1.0}});
    make.Add(5, {{kDead, 1.0}, {kAir, 1.0}});
  }
  TidyLDCombArray(target);
}
