#include "ghComBaseExpand.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <vector>
#include <vector>

#include "dsnReport.h"
#include "ghComBase.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghProData.h"

namespace {

using Map = ghLoadCombGrpCoe::Row;
// A list of maps; a null map gives 1.0 to every case.
using Maps = std::vector<const Map*>;

// The maps of a custom table; an empty table reads as one map of 1.0 for every case (an empty
// table would otherwise give the member no combination at all, without a word).
Maps TableMaps(int table) {
  Maps maps;
  for (const auto& row : ghCurSPre().m_LDCombGrpCoe.m_Tables[table]) maps.push_back(row.get());
  if (maps.empty()) {
    maps.push_back(nullptr);
    if (!ghCaseFactorWarned().exchange(true))
      dsnReport(dsnLog::kWarn, L"custom combination tables empty: every load case takes factor 1.0 in them");
  }
  return maps;
}

// All maps when the family factor counts, else the first only.
Maps Used(const Maps& maps, float familyFactor) {
  if (std::fabs(familyFactor) >= 0.001f || maps.size() <= 1) return maps;
  return Maps{maps.front()};
}

float At(const Map* m, int ldcase) {
  if (!m) return 1.0f;
  const auto it = m->find(ldcase);
  return it == m->end() ? 0.0f : it->second;
}

}  // namespace

ghLDCombArray ghExpandByCaseFactors(const ghComBase& com, int category, const ghLDCombArray& records) {
  ghLDCombArray out;
  const ghProData& pro = ghCurProData();
  const ghLDCase& cases = pro.m_LDCase;
  const int c = category >= 2 && category <= 5 ? category : 2;
  auto factorOf = [&](const ghLoadCombinationData& x, int standard) {
    const int n = cases.GetLDCaseByLDCaseOld(standard);
    return n > 0 ? x.Coe(n - 1) : 0.0f;
  };
  const int dead = cases.GetLDCaseByLDCaseOld(100);
  bool hasFoundation = false;
  for (const auto& [n, r] : cases.Records()) hasFoundation = hasFoundation || r->IsJC();
  const int p1009 = ghMethod::IntPara(1009);
  auto variants = [&](bool byFoundation) {
    if (byFoundation && !hasFoundation) return std::vector<int>{0};
    if (p1009 == 100901) return std::vector<int>{0};
    if (p1009 == 100902) return std::vector<int>{1, 2};
    return std::vector<int>{0, 1, 2};
  };
  const bool general = pro.m_SPre.m_nGeneralCode == 1;
  const ghLDCase::List& perm = *cases.GetKindList(1);
  const ghLDCase::List& vari = *cases.GetKindList(2);
  const ghLDCase::List& wind = *cases.GetKindList(3);
  const ghLDCase::List& water = *cases.GetKindList(10);
  const ghLDCase::List& air = *cases.GetKindList(6);
  const int windStd[4] = {41, 44, 51, 54};
  const int windTable[4] = {7, 11, 15, 19};

  for (const ghLoadCombinationData* x : records) {
    if (!x) continue;
    const int type = x->m_nSeisKind;
    const float FD = factorOf(*x, 100), FL = factorOf(*x, 101), FW = factorOf(*x, 110);
    float FWind[4];
    for (int k = 0; k < 4; ++k) FWind[k] = factorOf(*x, windStd[k]);
    const bool seismic = type >= 2 && type <= 4;
    if (type != 1 && type != 5 && !seismic) {
      out.push_back(new ghLoadCombinationData(*x));
      continue;
    }
    const Maps MDs = TableMaps(seismic ? 1 : 0);
    const Maps MLs = Used(TableMaps(c == 2 ? (seismic ? 3 : 2) : 4 + (c - 3)), FL);
    Maps windMaps[4];
    for (int k = 0; k < 4; ++k) windMaps[k] = Used(TableMaps(windTable[k] + (c - 2)), FWind[k]);
    const float FEX = factorOf(*x, 1), FEY = factorOf(*x, 21), FEZ = factorOf(*x, 104);
    const Maps EXs = Used(TableMaps(23 + (c - 2)), FEX), EYs = Used(TableMaps(27 + (c - 2)), FEY),
               EZs = Used(TableMaps(31 + (c - 2)), FEZ);
    float FAD = factorOf(*x, 105);
    if (cases.GetLDCaseByLDCaseOld(105) == 0 && !air.empty()) FAD = x->Coe(air.front()->m_nLDCase - 1);
    const Maps ADs = Used(TableMaps(35), FAD);

    // Permanent cases with one dead map.
    auto setPermanent = [&](ghLoadCombinationData& r, const Map* MD) {
      for (const ghLDCaseData* p : perm) {
        const int i = p->m_nLDCase - 1;
        if (p->IsDeadImperfection()) {
          if (general && std::fabs(r.Coe(i)) > 0.0f) r.SetCoe(i, seismic ? 0.5f : 1.0f);
          continue;
        }
        float f = At(MD, p->IsPRES() ? dead : p->m_nLDCase) * FD;
        if (seismic && !p->IsPMUser()) f *= p->m_fMassCoe;
        r.SetCoe(i, f);
      }
    };
    auto setWind = [&](ghLoadCombinationData& r, const Map* const wm[4]) {
      for (const ghLDCaseData* w : wind)
        for (int k = 0; k < 4; ++k)
          if (w->m_nLDCaseOld == windStd[k] || (w->IsPMUser() && w->m_nBaseCase == windStd[k]))
            r.SetCoe(w->m_nLDCase - 1, At(wm[k], w->m_nLDCase) * FWind[k]);
    };

    if (type == 5) {
      for (const Map* MD : MDs)
        for (const Map* MA : ADs) {
          auto* r = new ghLoadCombinationData(*x);
          setPermanent(*r, MD);
          for (const ghLDCaseData* a : air) r->SetCoe(a->m_nLDCase - 1, At(MA, a->m_nLDCase) * FAD);
          out.push_back(r);
        }
      continue;
    }
    // Every combination of the maps of the families, then the water variants.
    std::vector<const Map*> chosen;
    std::vector<const Maps*> families = {&MDs, &MLs, &windMaps[0], &windMaps[1], &windMaps[2], &windMaps[3]};
    if (seismic) families.insert(families.end(), {&EXs, &EYs, &EZs});
    const std::vector<int> vs = variants(!seismic);
    std::function<void(size_t)> nest = [&](size_t level) {
      if (level < families.size()) {
        for (const Map* m : *families[level]) {
          chosen.push_back(m);
          nest(level + 1);
          chosen.pop_back();
        }
        return;
      }
      for (int v : vs) {
        auto* r = new ghLoadCombinationData(*x);
        setPermanent(*r, chosen[0]);
        for (const ghLDCaseData* l : vari) {
          const int i = l->m_nLDCase - 1;
          if (l->m_nLDCaseOld == 102 || l->m_nLDCaseOld == 103) continue;
          if (l->IsLiveImperfection()) {
            if (general && std::fabs(r->Coe(i)) > 0.0f) r->SetCoe(i, seismic ? 0.5f : 1.0f);
            continue;
          }
          if (!seismic) {
            r->SetCoe(i, At(chosen[1], l->m_nLDCase) * FL);
          } else if (com.m_fGravLiveCoe > 0.001f) {
            if (l->IsPMUser()) {
              r->SetCoe(i, At(chosen[1], l->m_nLDCase) * FL);
            } else {
              const float rep = l->m_nLDCaseOld == 101 ? com.m_fGravLiveCoe : l->m_fMassCoe;
              r->SetCoe(i, At(chosen[1], l->m_nLDCase) * FL * rep / com.m_fGravLiveCoe);
            }
          }
        }
        const Map* wm[4] = {chosen[2], chosen[3], chosen[4], chosen[5]};
        setWind(*r, wm);
        if (seismic) {
          for (const ghLDCaseData* e : *cases.GetKindList(4)) {
            const int std = e->IsPMUser() ? e->m_nBaseCase : e->m_nLDCaseOld;
            if (std == 1) r->SetCoe(e->m_nLDCase - 1, At(chosen[6], e->m_nLDCase) * FEX);
            if (std == 21) r->SetCoe(e->m_nLDCase - 1, At(chosen[7], e->m_nLDCase) * FEY);
          }
          for (const ghLDCaseData* e : *cases.GetKindList(5))
            r->SetCoe(e->m_nLDCase - 1, At(chosen[8], e->m_nLDCase) * FEZ);
          for (const ghLDCaseData* w : water)
            if (w->IsJCWaterL()) r->SetCoe(w->m_nLDCase - 1, v == 2 && w->m_nLDCaseOld == 110 ? 0.0f : w->m_fMassCoe * FW);
        } else {
          for (const ghLDCaseData* w : water) {
            if (w->IsJCWaterL()) continue;
            float share = 1.0f;
            if (v == 1 && w->IsJCWaterH()) share = 0.0f;
            if (v == 2 && w->m_nLDCaseOld == 110) share = 0.0f;
            r->SetCoe(w->m_nLDCase - 1, FW * share);
          }
        }
        out.push_back(r);
      }
    };
    nest(0);
  }
  return out;
}

namespace {

using F = ghLDCaseData;

// The design option for unfavourable combinations between user-defined cases (off until the
// design options exist): off makes every variable and wind case take its leading form.
int UserCaseUnfavourableOption() { return 0; }

// Sign of a factor (0 below 0.001) times its ratio to the family factor (no ratio when the
// family factor is not above 0.001).
float SignRatio(float f, float family, bool withRatio) {
  if (std::fabs(f) < 0.001f) return 0.0f;
  const float sign = f < 0 ? -1.0f : 1.0f;
  if (!withRatio || std::fabs(family) <= 0.001f) return sign;
  return sign * std::fabs(f / family);
}

bool Near(float a, float b) { return std::fabs(std::fabs(a) - b) < 0.01f; }

}  // namespace

ghLDCombArray ghExpandUserCases(const ghComBase& com, int sub, const ghLDCombArray& records) {
  ghLDCombArray out;
  const ghProData& pro = ghCurProData();
  const ghLDCase& cases = pro.m_LDCase;
  if (ghMethod::IntPara(915) == 1 || !cases.HasUserCase()) {
    for (const ghLoadCombinationData* r : records)
      if (r) out.push_back(new ghLoadCombinationData(*r));
    return out;
  }
  const float P901 = ghMethod::FloatPara(901), P901m = com.m_fCombPara901;
  const float P905 = pro.m_SPre.m_fLiveLifeAdjust, P913 = pro.m_SPre.m_fWindAmplify;
  const int target = sub == 1 ? com.m_nPerfTarget1 : sub == 2 ? com.m_nPerfTarget2 : 70503;
  const bool option = UserCaseUnfavourableOption() != 0;
  const ghLDCase::List& perm = *cases.GetKindList(1);
  const ghLDCase::List& vari = *cases.GetKindList(2);
  const ghLDCase::List& wind = *cases.GetKindList(3);
  const int windStd[4] = {41, 44, 51, 54};
  auto at = [&](const ghLoadCombinationData& r, const ghLDCaseData* c) { return r.Coe(c->m_nLDCase - 1); };
  auto stdFactor = [&](const ghLoadCombinationData& r, int standard) {
    const int n = cases.GetLDCaseByLDCaseOld(standard);
    return n > 0 ? r.Coe(n - 1) : 0.0f;
  };
  ghLoadCombCoe coe;
  com.FillDesignPara(&coe);

  for (const ghLoadCombinationData* R : records) {
    if (!R) continue;
    const int type = R->m_nSeisKind, cat = R->m_nKind;
    const bool seismic = type >= 2 && type <= 4;
    if (type != 1 && type != 5 && !seismic) {
      out.push_back(new ghLoadCombinationData(*R));
      continue;
    }
    // Classifications of the record.
    const float FD = stdFactor(*R, 100);
    const ghLDCaseData* dead = cases.GetLDCaseDataByLDCaseOld(100);
    auto firstPartial = [&](const ghLDCaseData& c) {
      return cat == 2 ? c.m_fFactors[F::kGama1] * (seismic ? 1.0f : P901) : 1.0f;
    };
    const bool K1 = type == 1 && cat == 2 && (Near(FD, 1.35f * P901) || [&] {
                      for (const ghLDCaseData* p : perm)
                        if (Near(at(*R, p), 1.35f * P901)) return true;
                      return false;
                    }());
    const bool K2 = dead && Near(FD, firstPartial(*dead));
    bool K3 = false;
    for (const ghLDCaseData* p : perm) K3 = K3 || Near(at(*R, p), firstPartial(*p));
    const bool K23 = K2 || K3;

    auto* base = new ghLoadCombinationData(*R);
    // Permanent user cases.
    for (const ghLDCaseData* p : perm) {
      if (!p->IsPMUser()) continue;
      const float s = SignRatio(at(*R, p), FD, !seismic);
      const float* c = p->m_fFactors;
      float f = at(*R, p);
      if (type == 5) {
        if (cat == 2) f = s * (K23 ? c[F::kGamaA1] : c[F::kGamaA2]);
        else if (cat == 3 && !K23) f = s * c[F::kPsiC];
        else if (cat == 4) f = s * (K23 ? c[F::kPsiF] : c[F::kPsiQ]);
        else if (cat == 5) f = s * c[F::kPsiQ];
      } else if (seismic) {
        if (cat == 2 && target != 70502) f = s * (K23 ? c[F::kGamaE1] : c[F::kGamaE2]) * c[F::kPsiE];
        else if (cat <= 4) f = s * c[F::kPsiE];
      } else {
        if (cat == 2 && !K1) f = s * (K23 ? c[F::kGama1] : c[F::kGama2]) * P901m;
        else if (cat == 3 && !K23) f = s * c[F::kPsiC];
        else if (cat == 4) f = s * (K23 ? c[F::kPsiF] : c[F::kPsiQ]);
        else if (cat == 5) f = s * c[F::kPsiQ];
      }
      base->SetCoe(p->m_nLDCase - 1, f);
    }
    if (type == 5) {
      const float FA = stdFactor(*R, 105);
      for (const ghLDCaseData* a : *cases.GetKindList(6)) {
        if (!a->IsPMUser()) continue;
        const float s = SignRatio(at(*R, a), FA, true);
        const float* c = a->m_fFactors;
        float f = at(*R, a);
        if (cat == 2) f = s * (K23 ? c[F::kGamaA1] : c[F::kGamaA2]);
        else if (cat == 3 && !K23) f = s * c[F::kPsiA];
        else if (cat == 4) f = s * (K23 ? c[F::kPsiF] : c[F::kPsiQ]);
        else if (cat == 5) f = s * c[F::kPsiQ];
        base->SetCoe(a->m_nLDCase - 1, f);
      }
      out.push_back(base);
      continue;
    }
    if (seismic) {
      const float FL = stdFactor(*R, 101);
      for (const ghLDCaseData* v : vari) {
        if (!v->IsPMUser() || cat == 5) continue;
        const float s = SignRatio(at(*R, v), FL, false);
        const float* c = v->m_fFactors;
        base->SetCoe(v->m_nLDCase - 1, cat == 2 && target != 70502
                                           ? s * (K23 ? c[F::kGamaE1] : c[F::kGamaE2]) * c[F::kPsiE]
                                           : s * c[F::kPsiE]);
      }
      for (const ghLDCaseData* w : wind) {
        if (!w->IsPMUser() || cat == 5) continue;
        const float s = SignRatio(at(*R, w), stdFactor(*R, w->m_nBaseCase), true);
        const float* c = w->m_fFactors;
        float f = s * c[F::kPsiE];
        if (cat == 2) f = (target != 70502 ? s * (K23 ? c[F::kGamaE1] : c[F::kGamaE2]) * c[F::kPsiE] : s * c[F::kPsiE]) * P913;
        base->SetCoe(w->m_nLDCase - 1, f);
      }
      if (cat == 2 && target != 70502)
        for (int kind : {4, 5})
          for (const ghLDCaseData* e : *cases.GetKindList(kind)) {
            if (!e->IsPMUser()) continue;
            const float s = SignRatio(at(*R, e), stdFactor(*R, e->m_nBaseCase), true);
            const float* c = e->m_fFactors;
            base->SetCoe(e->m_nLDCase - 1,
                         R->IsSeisFull(e->m_nBaseCase) ? s * c[F::kGamaE1] : s * c[F::kGamaE2] * c[F::kPsiE]);
          }
      out.push_back(base);
      continue;
    }

    // Non-seismic: the leading case of the variable family and of each wind direction.
    struct Family {
      std::vector<const ghLDCaseData*> members;  // user cases and the plain built-in case
      const ghLDCaseData* plain = nullptr;
      float factor = 0;
      float psiLife = 1;
      bool leads = false;
      bool hasUser = false;
    };
    std::vector<Family> families;
    {
      Family v;
      v.plain = cases.GetLDCaseDataByLDCaseOld(101);
      v.factor = stdFactor(*R, 101);
      v.psiLife = P905;
      for (const ghLDCaseData* c : vari)
        if (c->IsPMUser() || c->m_nLDCaseOld == 101) v.members.push_back(c), v.hasUser = v.hasUser || c->IsPMUser();
      v.leads = R->IsLiveLeading(&coe, 101) || R->IsLiveLeadingAll(&coe, 101);
      families.push_back(v);
    }
    for (int k = 0; k < 4; ++k) {
      Family w;
      w.plain = cases.GetLDCaseDataByLDCaseOld(windStd[k]);
      w.factor = stdFactor(*R, windStd[k]);
      w.psiLife = P913;
      for (const ghLDCaseData* c : wind)
        if ((c->IsPMUser() && c->m_nBaseCase == windStd[k]) || c->m_nLDCaseOld == windStd[k])
          w.members.push_back(c), w.hasUser = w.hasUser || c->IsPMUser();
      w.leads = R->IsWindLeading(&coe, windStd[k]) || R->IsWindLeadingAll(&coe, windStd[k]);
      families.push_back(w);
    }
    // The choices of leading indices (one per family that leads and has user cases).
    std::vector<std::vector<int>> choices = {{}};
    for (const Family& fam : families) {
      std::vector<std::vector<int>> next;
      const int n = fam.hasUser && fam.leads ? static_cast<int>(fam.members.size()) : 1;
      for (const auto& c : choices)
        for (int i = 0; i < n; ++i) {
          auto d = c;
          d.push_back(fam.hasUser && fam.leads ? i : -1);
          next.push_back(d);
        }
      choices.swap(next);
    }
    for (const auto& choice : choices) {
      auto* r = new ghLoadCombinationData(*base);
      bool discard = false;
      for (size_t fi = 0; fi < families.size(); ++fi) {
        const Family& fam = families[fi];
        const int chosen = choice[fi];
        int present = 0;
        for (const ghLDCaseData* c : fam.members) present += std::fabs(at(*R, c)) > 0.001f ? 1 : 0;
        bool userChosen = chosen >= 0 && fam.members[chosen]->IsPMUser();
        for (size_t mi = 0; mi < fam.members.size(); ++mi) {
          const ghLDCaseData* c = fam.members[mi];
          const float rf = at(*R, c);
          const float s = SignRatio(rf, fam.factor, true);
          const float* k = c->m_fFactors;
          bool leading = static_cast<int>(mi) == chosen || (present == 1 && std::fabs(rf) > 0.001f) || !option;
          if (c == fam.plain && !userChosen) leading = leading || fi > 0;
          if (static_cast<int>(mi) == chosen && fam.leads && std::fabs(rf) <= 0.001f) discard = true;
          const float G = K2 ? k[F::kGama1] : k[F::kGama2];
          float f = rf;
          if (cat == 2) {
            if (K1 && fi == 0) f = s * k[F::kGama1] * k[F::kPsiC] * P901m * fam.psiLife;
            else if (fam.leads && leading) f = s * G * P901m * fam.psiLife;
            else f = s * G * k[F::kPsiC] * P901m * fam.psiLife;
          } else if (cat == 3) {
            if (!(fam.leads && leading)) f = s * k[F::kPsiC];
          } else if (cat == 4) {
            f = fam.leads && leading ? s * k[F::kPsiF] : s * k[F::kPsiQ];
          } else if (cat == 5) {
            f = s * k[F::kPsiQ];
          }
          r->SetCoe(c->m_nLDCase - 1, f);
        }
      }
      if (discard) delete r;
      else out.push_back(r);
    }
    delete base;
  }
  return out;
}
