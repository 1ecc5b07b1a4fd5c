#include "ghComBaseExpand.h"

#include <atomic>
#include <cmath>
#include <vector>

#include "dsnReport.h"
#include "ghComBase.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghProData.h"

// ---- second pass ----

ghStandardCases::ghStandardCases(const ghLDCase& cases) : cases_(cases) {
  for (int s = 0; s < static_cast<int>(design_.size()); ++s) design_[s] = cases.GetLDCaseByLDCaseOld(s);
}

int ghStandardCases::Lookup(int standard) const { return cases_.GetLDCaseByLDCaseOld(standard); }

float ghCaseFactorPass::Map::At(int ldcase) const {
  if (!source) return 1.0f;
  if (ldcase >= 0 && ldcase < static_cast<int>(dense.size())) return dense[ldcase];
  const auto it = source->find(ldcase);
  return it == source->end() ? 0.0f : it->second;
}

ghCaseFactorPass::ghCaseFactorPass(const ghComBase& com, int category, const ghStandardCases& design)
    : com_(com), cases_(ghCurProData().m_LDCase), design_(design) {
  category_ = category >= 2 && category <= 5 ? category : 2;
  dead_ = design_(100);
  general_ = ghCurProData().m_SPre.m_nGeneralCode == 1;
  bool hasFoundation = false;
  for (const auto& [n, r] : cases_.Records()) hasFoundation = hasFoundation || r->IsJC();
  const int p1009 = ghMethod::IntPara(1009);
  auto variants = [&](bool byFoundation) {
    if (byFoundation && !hasFoundation) return std::vector<int>{0};
    if (p1009 == 100901) return std::vector<int>{0};
    if (p1009 == 100902) return std::vector<int>{1, 2};
    return std::vector<int>{0, 1, 2};
  };
  variantsGravity_ = variants(true);
  variantsSeismic_ = variants(false);
}

// The maps of a custom table, read at its first use; an empty table reads as one map of 1.0 for
// every case (an empty table would otherwise give the member no combination at all, without a
// word).
const std::vector<ghCaseFactorPass::Map>& ghCaseFactorPass::TableMaps(int table) {
  std::vector<Map>& maps = tables_[table];
  if (tableRead_[table]) return maps;
  tableRead_[table] = true;
  const int n = cases_.GetCount();
  for (const auto& row : ghCurSPre().m_LDCombGrpCoe.m_Tables[table]) {
    Map m;
    m.source = row.get();
    if (m.source) {
      m.dense.assign(n + 1, 0.0f);
      for (const auto& [ldcase, f] : *m.source)
        if (ldcase >= 0 && ldcase <= n) m.dense[ldcase] = f;
    }
    maps.push_back(std::move(m));
  }
  if (maps.empty()) {
    maps.emplace_back();
    readEmptyTable_ = true;
    ghWarnEmptyCaseFactorTables();
  }
  return maps;
}

void ghWarnEmptyCaseFactorTables() {
  if (!ghCaseFactorWarned().exchange(true))
    dsnReport(dsnLog::kWarn, L"custom combination tables empty: every load case takes factor 1.0 in them");
}

// All maps when the family factor counts, else the first only.
ghCaseFactorPass::Maps ghCaseFactorPass::Used(int table, float familyFactor) {
  const std::vector<Map>& maps = TableMaps(table);
  if (std::fabs(familyFactor) >= 0.001f || maps.size() <= 1) return Maps{maps.data(), maps.size()};
  return Maps{maps.data(), 1};
}

float ghCaseFactorPass::FactorOf(ghCombRows::Ref x, int standard) const {
  const int n = design_(standard);
  return n > 0 ? x.Coe(n - 1) : 0.0f;
}

namespace {
const int kWindStd[4] = {41, 44, 51, 54};
const int kWindTable[4] = {7, 11, 15, 19};
}  // namespace

// Permanent cases with one dead map.
void ghCaseFactorPass::SetPermanent(ghCombRows::Ref r, const Map* md, const Factors& f, bool seismic) const {
  for (const ghLDCaseData* p : *cases_.GetKindList(1)) {
    const int i = p->m_nLDCase - 1;
    if (p->IsDeadImperfection()) {
      if (general_ && std::fabs(r.Coe(i)) > 0.0f) r.SetCoe(i, seismic ? 0.5f : 1.0f);
      continue;
    }
    float v = md->At(p->IsPRES() ? dead_ : p->m_nLDCase) * f.D;
    if (seismic && !p->IsPMUser()) v *= p->m_fMassCoe;
    r.SetCoe(i, v);
  }
}

void ghCaseFactorPass::SetWind(ghCombRows::Ref r, const Map* const wm[4], const Factors& f) const {
  for (const ghLDCaseData* w : *cases_.GetKindList(3))
    for (int k = 0; k < 4; ++k)
      if (w->m_nLDCaseOld == kWindStd[k] || (w->IsPMUser() && w->m_nBaseCase == kWindStd[k]))
        r.SetCoe(w->m_nLDCase - 1, wm[k]->At(w->m_nLDCase) * f.wind[k]);
}

void ghCaseFactorPass::Expand(ghCombRows::Ref x, ghCombRows& out) {
  const int type = x.head().seisKind;
  Factors f{};
  f.D = FactorOf(x, 100), f.L = FactorOf(x, 101), f.W = FactorOf(x, 110);
  for (int k = 0; k < 4; ++k) f.wind[k] = FactorOf(x, kWindStd[k]);
  const bool seismic = type >= 2 && type <= 4;
  if (type != 1 && type != 5 && !seismic) {
    out.Append(x.head(), x.row());
    out.Commit();
    return;
  }
  const int c = category_;
  const std::vector<Map>& dead = TableMaps(seismic ? 1 : 0);
  // The families in nesting order: dead, live, wind +X, -X, +Y, -Y, then seismic X, Y, Z.
  Maps families[9];
  families[0] = Maps{dead.data(), dead.size()};
  families[1] = Used(c == 2 ? (seismic ? 3 : 2) : 4 + (c - 3), f.L);
  for (int k = 0; k < 4; ++k) families[2 + k] = Used(kWindTable[k] + (c - 2), f.wind[k]);
  f.EX = FactorOf(x, 1), f.EY = FactorOf(x, 21), f.EZ = FactorOf(x, 104);
  families[6] = Used(23 + (c - 2), f.EX);
  families[7] = Used(27 + (c - 2), f.EY);
  families[8] = Used(31 + (c - 2), f.EZ);
  const ghLDCase::List& air = *cases_.GetKindList(6);
  f.AD = FactorOf(x, 105);
  if (design_(105) == 0 && !air.empty()) f.AD = x.Coe(air.front()->m_nLDCase - 1);
  const Maps ads = Used(35, f.AD);

  if (type == 5) {
    for (const Map& md : dead)
      for (size_t a = 0; a < ads.count; ++a) {
        ghCombRows::Ref r = out.Append(x.head(), x.row());
        SetPermanent(r, &md, f, false);
        for (const ghLDCaseData* ad : air) r.SetCoe(ad->m_nLDCase - 1, ads.first[a].At(ad->m_nLDCase) * f.AD);
        out.Commit();
      }
    return;
  }
  // Every combination of the maps of the families (the last one turning fastest), then the
  // water variants.
  const int levels = seismic ? 9 : 6;
  const std::vector<int>& vs = seismic ? variantsSeismic_ : variantsGravity_;
  size_t at[9] = {};
  const Map* chosen[9] = {};
  for (;;) {
    for (int l = 0; l < levels; ++l) chosen[l] = families[l].first + at[l];
    for (int v : vs) Leaf(x, chosen, v, seismic, f, out);
    int l = levels - 1;
    while (l >= 0 && ++at[l] == families[l].count) at[l--] = 0;
    if (l < 0) break;
  }
}

void ghCaseFactorPass::Leaf(ghCombRows::Ref x, const Map* const chosen[9], int v, bool seismic, const Factors& f,
                            ghCombRows& out) const {
  ghCombRows::Ref r = out.Append(x.head(), x.row());
  SetPermanent(r, chosen[0], f, seismic);
  for (const ghLDCaseData* l : *cases_.GetKindList(2)) {
    const int i = l->m_nLDCase - 1;
    if (l->m_nLDCaseOld == 102 || l->m_nLDCaseOld == 103) continue;
    if (l->IsLiveImperfection()) {
      if (general_ && std::fabs(r.Coe(i)) > 0.0f) r.SetCoe(i, seismic ? 0.5f : 1.0f);
      continue;
    }
    if (!seismic) {
      r.SetCoe(i, chosen[1]->At(l->m_nLDCase) * f.L);
    } else if (com_.m_fGravLiveCoe > 0.001f) {
      if (l->IsPMUser()) {
        r.SetCoe(i, chosen[1]->At(l->m_nLDCase) * f.L);
      } else {
        const float rep = l->m_nLDCaseOld == 101 ? com_.m_fGravLiveCoe : l->m_fMassCoe;
        r.SetCoe(i, chosen[1]->At(l->m_nLDCase) * f.L * rep / com_.m_fGravLiveCoe);
      }
    }
  }
  SetWind(r, chosen + 2, f);
  const ghLDCase::List& water = *cases_.GetKindList(10);
  if (seismic) {
    for (const ghLDCaseData* e : *cases_.GetKindList(4)) {
      const int std = e->IsPMUser() ? e->m_nBaseCase : e->m_nLDCaseOld;
      if (std == 1) r.SetCoe(e->m_nLDCase - 1, chosen[6]->At(e->m_nLDCase) * f.EX);
      if (std == 21) r.SetCoe(e->m_nLDCase - 1, chosen[7]->At(e->m_nLDCase) * f.EY);
    }
    for (const ghLDCaseData* e : *cases_.GetKindList(5)) r.SetCoe(e->m_nLDCase - 1, chosen[8]->At(e->m_nLDCase) * f.EZ);
    for (const ghLDCaseData* w : water)
      if (w->IsJCWaterL()) r.SetCoe(w->m_nLDCase - 1, v == 2 && w->m_nLDCaseOld == 110 ? 0.0f : w->m_fMassCoe * f.W);
  } else {
    for (const ghLDCaseData* w : water) {
      if (w->IsJCWaterL()) continue;
      float share = 1.0f;
      if (v == 1 && w->IsJCWaterH()) share = 0.0f;
      if (v == 2 && w->m_nLDCaseOld == 110) share = 0.0f;
      r.SetCoe(w->m_nLDCase - 1, f.W * share);
    }
  }
  out.Commit();
}

// ---- third pass ----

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

ghUserCasePass::ghUserCasePass(const ghComBase& com, int sub, const ghStandardCases& design,
                               const ghLoadCombCoe& coe)
    : com_(com), cases_(ghCurProData().m_LDCase), design_(design), coe_(coe) {
  active_ = !(ghMethod::IntPara(915) == 1 || !cases_.HasUserCase());
  if (!active_) return;
  const ghProData& pro = ghCurProData();
  p901_ = ghMethod::FloatPara(901), p901m_ = com.m_fCombPara901;
  p905_ = pro.m_SPre.m_fLiveLifeAdjust, p913_ = pro.m_SPre.m_fWindAmplify;
  target_ = sub == 1 ? com.m_nPerfTarget1 : sub == 2 ? com.m_nPerfTarget2 : 70503;
  // The variable family (the user cases and the live case), then each wind direction's.
  const int windStd[4] = {41, 44, 51, 54};
  for (int fi = 0; fi < 5; ++fi) {
    Family fam;
    fam.standard = fi == 0 ? 101 : windStd[fi - 1];
    fam.plain = cases_.GetLDCaseDataByLDCaseOld(fam.standard);
    fam.psiLife = fi == 0 ? p905_ : p913_;
    for (const ghLDCaseData* c : *cases_.GetKindList(fi == 0 ? 2 : 3)) {
      const bool member = fi == 0 ? c->IsPMUser() || c->m_nLDCaseOld == 101
                                  : (c->IsPMUser() && c->m_nBaseCase == fam.standard) || c->m_nLDCaseOld == fam.standard;
      if (!member) continue;
      fam.members.push_back(c);
      fam.hasUser = fam.hasUser || c->IsPMUser();
    }
    families_.push_back(std::move(fam));
  }
}

void ghUserCasePass::Expand(const ghCombRows& in, ghCombRows& out) {
  for (size_t i = 0; i < in.Size(); ++i) {
    ghCombRecordOf(in.HeadAt(i), in.Row(i), in.Width(), record_);
    ExpandOne(in.HeadAt(i), record_, out);
  }
}

void ghUserCasePass::ExpandOne(const ghCombRows::Head& head, const ghLoadCombinationData& record, ghCombRows& out) {
  const ghLoadCombinationData* R = &record;
  const ghLDCase& cases = cases_;
  const float P901 = p901_, P901m = p901m_, P913 = p913_;
  const int target = target_;
  const bool option = UserCaseUnfavourableOption() != 0;
  const ghLDCase::List& perm = *cases.GetKindList(1);
  const ghLDCase::List& vari = *cases.GetKindList(2);
  const ghLDCase::List& wind = *cases.GetKindList(3);
  auto at = [&](const ghLoadCombinationData& r, const ghLDCaseData* c) { return r.Coe(c->m_nLDCase - 1); };
  auto stdFactor = [&](const ghLoadCombinationData& r, int standard) {
    const int n = design_(standard);
    return n > 0 ? r.Coe(n - 1) : 0.0f;
  };
  const ghLoadCombCoe& coe = coe_;
  auto keep = [&](const float* row) {
    out.Append(head, row);
    out.Commit();
  };
  {
    const int type = R->m_nSeisKind, cat = R->m_nKind;
    const bool seismic = type >= 2 && type <= 4;
    if (type != 1 && type != 5 && !seismic) {
      keep(R->m_arrCoe.data());
      return;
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

    ghLoadCombinationData* base = &base_;
    base_.m_arrCoe = R->m_arrCoe;
    base_.m_nNo = R->m_nNo, base_.m_nKind = R->m_nKind;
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
      keep(base->m_arrCoe.data());
      return;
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
      keep(base->m_arrCoe.data());
      return;
    }

    // Non-seismic: the leading case of the variable family and of each wind direction.
    const size_t nf = families_.size();
    float factor[5];
    bool leads[5];
    int present[5], count[5], index[5];
    for (size_t fi = 0; fi < nf; ++fi) {
      const Family& fam = families_[fi];
      factor[fi] = stdFactor(*R, fam.standard);
      leads[fi] = fi == 0 ? R->IsLiveLeading(&coe, 101) || R->IsLiveLeadingAll(&coe, 101)
                          : R->IsWindLeading(&coe, fam.standard) || R->IsWindLeadingAll(&coe, fam.standard);
      present[fi] = 0;
      for (const ghLDCaseData* c : fam.members) present[fi] += std::fabs(at(*R, c)) > 0.001f ? 1 : 0;
      // The choices of the leading index (when the family leads and has user cases).
      count[fi] = fam.hasUser && leads[fi] ? static_cast<int>(fam.members.size()) : 1;
      index[fi] = 0;
    }
    // Every choice, the last family turning fastest.
    for (bool more = true; more;) {
      choice_.m_arrCoe = base->m_arrCoe;
      choice_.m_nNo = R->m_nNo, choice_.m_nKind = R->m_nKind;
      ghLoadCombinationData* r = &choice_;
      bool discard = false;
      for (size_t fi = 0; fi < nf; ++fi) {
        const Family& fam = families_[fi];
        const int chosen = fam.hasUser && leads[fi] ? index[fi] : -1;
        bool userChosen = chosen >= 0 && fam.members[chosen]->IsPMUser();
        for (size_t mi = 0; mi < fam.members.size(); ++mi) {
          const ghLDCaseData* c = fam.members[mi];
          const float rf = at(*R, c);
          const float s = SignRatio(rf, factor[fi], true);
          const float* k = c->m_fFactors;
          bool leading = static_cast<int>(mi) == chosen || (present[fi] == 1 && std::fabs(rf) > 0.001f) || !option;
          if (c == fam.plain && !userChosen) leading = leading || fi > 0;
          if (static_cast<int>(mi) == chosen && leads[fi] && std::fabs(rf) <= 0.001f) discard = true;
          const float G = K2 ? k[F::kGama1] : k[F::kGama2];
          float f = rf;
          if (cat == 2) {
            if (K1 && fi == 0) f = s * k[F::kGama1] * k[F::kPsiC] * P901m * fam.psiLife;
            else if (leads[fi] && leading) f = s * G * P901m * fam.psiLife;
            else f = s * G * k[F::kPsiC] * P901m * fam.psiLife;
          } else if (cat == 3) {
            if (!(leads[fi] && leading)) f = s * k[F::kPsiC];
          } else if (cat == 4) {
            f = leads[fi] && leading ? s * k[F::kPsiF] : s * k[F::kPsiQ];
          } else if (cat == 5) {
            f = s * k[F::kPsiQ];
          }
          r->SetCoe(c->m_nLDCase - 1, f);
        }
      }
      if (!discard) keep(r->m_arrCoe.data());
      size_t fi = nf;
      while (fi > 0 && ++index[fi - 1] == count[fi - 1]) index[--fi] = 0;
      more = fi > 0;
    }
  }
}
