// Forming the serviceability combinations of a set (characteristic, frequent, quasi-permanent)
// and its nonlinear group.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "dsnReport.h"
#include "ghComBase.h"
#include "ghLDCaseEnv.h"
#include "ghLoadCombination.h"
#include "ghParaSPre.h"

namespace {

using C = ghLoadCombination;

ghLoadCombinationData* Add(ghLDCombArray& list, int columns, int kind, int cls, int& count,
                           std::initializer_list<std::pair<int, float>> factors) {
  auto* r = new ghLoadCombinationData(columns);
  r->m_nKind = kind;
  r->m_nSeisKind = cls;
  r->m_nNo = ++count;
  for (const auto& [column, value] : factors) r->SetCoe(column, value);
  list.push_back(r);
  return r;
}

bool On(int sw) { return sw == 1; }
bool Small(float f) { return std::fabs(f) < 0.001f; }

}  // namespace

void ghLoadCombination::FormLDCombStandard(int group, const ghLoadCombCoe* coe) {
  if (!coe) return;
  ClearLDCombArray(List(1, 2));
  ClearLDCombArray(List(3, 2));
  ghLDCombArray* target = List(group, 2);
  if (!target) return;
  const ghLoadCombCoe& k = *coe;
  const ghParaSPre& p = ghCurSPre();
  const int ck = ghCurCodeKind();
  int n = 0;
  auto add = [&](int cls, std::initializer_list<std::pair<int, float>> f) { Add(*target, m_nColCount, 3, cls, n, f); };
  const bool temp = On(k.m43), crane = On(k.m44), windInSeis = On(k.m45);
  const int tMax = temp ? 2 : 0, cMax = crane ? 2 : 0;

  // Block A: gravity.
  for (int i = 0; i <= 2; ++i)
    for (int t = 0; t <= tMax; ++t)
      for (int l = 0; l <= cMax; ++l) {
        if ((i == 2) + (t == 2) + (l == 2) != 1) continue;
        add(1, {{kDead, 1.0f},
                {kLive, i == 1 ? k.m15 : i == 2 ? 1.0f : 0.0f},
                {kTemp, t == 1 ? k.m17 : t == 2 ? 1.0f : 0.0f},
                {kCrane, l == 1 ? k.m18 : l == 2 ? 1.0f : 0.0f}});
      }
  // Block B: wind.
  if (On(k.m39))
    for (int i = 0; i <= 2; ++i)
      for (int t = 0; t <= tMax; ++t) {
        if ((t == 1 && i == 1) || (t > 0 && Small(k.m20))) continue;
        for (int l = 0; l <= cMax; ++l) {
          if (l == 1 && (i == 1 || t == 1)) continue;
          const bool leads = i == 1 || t == 1 || l == 1;
          for (int d = 0; d < 4; ++d)
            add(1, {{kDead, 1.0f},
                    {kLive, i == 1 ? 1.0f : i == 2 ? k.m15 : 0.0f},
                    {kTemp, t == 1 ? 1.0f : t == 2 ? k.m20 : 0.0f},
                    {kCrane, l == 1 ? 1.0f : l == 2 ? k.m18 : 0.0f},
                    {kWindPX + d, leads ? k.m16 : 1.0f}});
        }
      }

  // Effective seismic factors.
  float live = k.m23, cr = k.m25, tm = k.m26, wind = k.m24, H = 1.0f, V = 0.4f;
  if (p.m_nPerfDesign == 1) {
    if (p.m_nPerfCode == 160102) wind = 0, H = k.m13, V = 0.4f * k.m13;
    if (p.m_nPerfBySteelStd == 1) wind = 0, H = k.m14, V = 0.4f;
  }
  if (ck == 2) live = k.m32, cr = k.m35, tm = 0, wind = 0;
  auto skipW = [&](int w) {
    if (p.m_nPerfDesign == 0 && windInSeis) return w == 0;
    if (p.m_nPerfDesign == 1) return w != 0;
    return false;
  };
  const int wMax = windInSeis ? 2 : 0;
  auto windCol = [](int dir, int w) { return dir == 0 ? (w == 1 ? kWindPX : kWindNX) : (w == 1 ? kWindPY : kWindNY); };

  // Block C: horizontal seismic.
  if (On(k.m40))
    for (int w = 0; w <= wMax; ++w) {
      if (skipW(w)) continue;
      for (int dir = 0; dir <= 1; ++dir)
        for (int s = 0; s <= 1; ++s)
          add(2, {{kDead, 1.0f},
                  {kLive, live},
                  {kTemp, temp ? tm : 0.0f},
                  {kCrane, crane ? cr : 0.0f},
                  {dir == 0 ? kSeisX : kSeisY, s == 0 ? H : -H},
                  {windCol(dir, w), w ? wind : 0.0f}});
    }
  // Block D: horizontal with vertical seismic.
  if (On(k.m41) && ck != 2 && On(k.m40))
    for (int d = 0; d <= (On(k.m46) ? 1 : 0); ++d)
      for (int w = 0; w <= wMax; ++w) {
        if (skipW(w)) continue;
        for (int dir = 0; dir <= 1; ++dir)
          for (int s = 0; s <= 1; ++s)
            for (int second = 0; second <= 1; ++second) {
              const float vert = d == 0 ? V : H, hor = (d == 0 ? H : V) * (s == 0 ? 1.0f : -1.0f);
              add(second == 0 && d == 1 ? 3 : 2, {{kDead, 1.0f},
                                                  {kLive, live},
                                                  {kTemp, temp ? tm : 0.0f},
                                                  {kCrane, crane ? cr : 0.0f},
                                                  {kSeisZ, second == 0 ? vert : -vert},
                                                  {dir == 0 ? kSeisX : kSeisY, hor},
                                                  {windCol(dir, w), w ? wind : 0.0f}});
            }
      }
  // Block E: vertical seismic.
  if (On(k.m41))
    for (int twice = 0; twice <= 1; ++twice)
      for (int s = 0; s <= 1; ++s)
        add(4, {{kDead, 1.0f}, {kLive, live}, {kTemp, temp ? tm : 0.0f}, {kCrane, crane ? cr : 0.0f},
                {kSeisZ, s == 0 ? H : -H}});
  TidyLDCombArray(target);
}

void ghLoadCombination::FormLDCombFrequent(int group, const ghLoadCombCoe* coe) {
  if (!coe) return;
  ClearLDCombArray(List(1, 3));
  ClearLDCombArray(List(3, 3));
  ghLDCombArray* target = List(group, 3);
  if (!target) return;
  const ghLoadCombCoe& k = *coe;
  const bool fire = k.m48 > 0;
  const bool wind = On(k.m39) && !(Small(k.m28) && Small(k.m33));
  const bool temp = fire || (On(k.m43) && !(Small(k.m29) && Small(k.m34)));
  const bool crane = On(k.m44) && !(Small(k.m30) && Small(k.m35));
  const float psiTW = fire ? 1.0f : k.m20, psifT = fire ? 1.0f : k.m29, psiqT = fire ? 1.0f : k.m34;
  int n = 0;
  auto add = [&](std::initializer_list<std::pair<int, float>> f) { Add(*target, m_nColCount, 4, 1, n, f); };
  auto value = [](int role, float q, float f) { return role == 1 ? q : role == 2 ? f : 0.0f; };
  const int tMin = fire ? 1 : 0, tMax = fire ? 1 : (temp ? 2 : 0), cMax = crane ? 2 : 0;

  for (int j = 0; j <= (fire ? 1 : 0); ++j) {
    const float dead = j == 0 ? 1.0f : 0.9f;
    // Block A: gravity.
    for (int i = fire ? 1 : 0; i <= 2; ++i)
      for (int t = tMin; t <= tMax; ++t)
        for (int l = 0; l <= cMax; ++l) {
          if ((i == 2) + (t == 2) + (l == 2) != 1) continue;
          add({{kDead, dead}, {kLive, value(i, k.m32, k.m27)}, {kTemp, value(t, psiqT, psifT)}, {kCrane, value(l, k.m35, k.m30)}});
        }
  }
  for (int j = 0; j <= (fire ? 1 : 0) && wind; ++j) {
    const float dead = j == 0 ? 1.0f : 0.9f;
    // Block B: wind.
    for (int i = fire ? 1 : 0; i <= 2; ++i)
      for (int t = tMin; t <= tMax; ++t) {
        if ((t == 2 && i == 2) || (t > 0 && Small(psiTW))) continue;
        for (int l = 0; l <= cMax; ++l) {
          if (l == 2 && (i == 2 || t == 2)) continue;
          const bool other = i == 2 || t == 2 || l == 2;
          for (int d = 0; d < 4; ++d)
            add({{kDead, dead},
                 {kLive, value(i, k.m32, k.m27)},
                 {kTemp, value(t, psiqT, psifT)},
                 {kCrane, value(l, k.m35, k.m30)},
                 {kWindPX + d, other ? k.m33 : k.m28}});
        }
      }
  }
  if (fire)
    for (ghLoadCombinationData* r : *target)
      for (float& f : r->m_arrCoe) f *= k.m47;
  TidyLDCombArray(target);
}

void ghLoadCombination::FormLDCombQuasi(int group, const ghLoadCombCoe* coe) {
  if (!coe) return;
  ClearLDCombArray(List(1, 4));
  ClearLDCombArray(List(3, 4));
  ghLDCombArray* target = List(group, 4);
  if (!target) return;
  const ghLoadCombCoe& k = *coe;
  const bool wind = On(k.m39) && !Small(k.m33);
  const bool temp = On(k.m43) && !Small(k.m34);
  const bool crane = On(k.m44) && !Small(k.m35);
  int n = 0;
  // Block A: gravity (dead alone never); block B: with wind.
  for (int withWind = 0; withWind <= (wind ? 1 : 0); ++withWind)
    for (int i = 0; i <= 1; ++i)
      for (int t = 0; t <= (temp ? 1 : 0); ++t)
        for (int l = 0; l <= (crane ? 1 : 0); ++l) {
          if (!withWind && i + t + l == 0) continue;
          if (withWind && t == 1 && Small(k.m20)) continue;
          for (int d = 0; d < (withWind ? 4 : 1); ++d)
            Add(*target, m_nColCount, 5, 1, n,
                {{kDead, 1.0f}, {kLive, k.m32 * i}, {kTemp, k.m34 * t}, {kCrane, k.m35 * l},
                 {kWindPX + d, withWind ? k.m33 : 0.0f}});
        }
  TidyLDCombArray(target);
}

void ghLoadCombination::FormNonlinearLDComb() {
  m_NLGroup.Clear();
  // The per-case combinations of every main list that holds a linked record, formed by a design
  // column (no own set: it works from the project's set).
  const auto main = m_MainGroup.Lists();
  const auto nl = m_NLGroup.Lists();
  const int types[5] = {2, 2, 3, 4, 5}, subs[5] = {1, 2, 1, 1, 1};
  ghComColumn column;
  for (int i = 0; i < 5; ++i) {
    bool linked = false;
    for (const ghLoadCombinationData* r : *main[i]) linked = linked || (r && r->m_nLinkNo != 0);
    if (linked) column.FormLDCombData(column.GetComKindCode(), types[i], subs[i], nl[i]);
  }
}
