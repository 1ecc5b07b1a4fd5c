#include "ghComBaseExpand.h"

#include <atomic>
#include <cmath>
#include <functional>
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

ghLDCombArray ghExpandUserCases(const ghComBase& com, int sub, const ghLDCombArray& records) {
  (void)com;
  (void)sub;
  ghLDCombArray out;
  const bool applies = ghMethod::IntPara(915) != 1 && ghCurProData().m_LDCase.HasUserCase();
  // The leading-load rules of the user-defined cases come with the member design: until then
  // their factors stay those of the second pass, and the run says so.
  static std::atomic<bool> said{false};
  if (applies && !said.exchange(true)) dsnNotAvailable(L"own combination factors of user-defined load cases");
  for (const ghLoadCombinationData* r : records)
    if (r) out.push_back(new ghLoadCombinationData(*r));
  return out;
}
