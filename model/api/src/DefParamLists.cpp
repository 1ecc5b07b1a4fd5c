// Definitions to one flat integer list and back (read form: S, values, model id; write form:
// the values alone with S apart), and the steel numbers of steel definitions.
#include "api/DefParamLists.h"

#include <array>
#include <cstdint>

#include <sscs/sscs.h>

#include "ModelProject.h"
#include "api/IdExports.h"
#include "api/ModelAccess.h"
#include "definitions/SectionLibrary.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWallDef.h"

namespace {

// Places of the member values: B, H, V1 to V6, M.
enum Slot { B, H, V1, V2, V3, V4, V5, V6, M, kSlots };
using Values = std::array<int, kSlots>;

const std::vector<Slot>& MemberLayout(int s) {
  static const std::vector<Slot> none, bhm{B, H, M}, bm{B, M}, six{B, H, V1, V2, V3, V4, M},
      ten{B, H, V2, V4, V1, V3, V5, V6, M}, eleven{B, H, V2, V4, M}, one{B, H, V1, M},
      twentytwo{V3, V1, H, V5, B, V4, V2, M}, twentythree{B, H, V1, V2, V3, M}, twentyeight{B, H, V3, V4, M},
      thirty{B, H, V1, V2, M}, onethree{B, V1, V2, V3, V4, M};
  switch (s) {
    case 1: case 4: case 8: case 12: return bhm;
    case 2: case 5: case 6: case 7: case 9: case 13: case 14: case -14: case 15: case 25: case 24: return six;
    case 3: return bm;
    case 10: return ten;
    case 11: return eleven;
    case 21: case 104: return one;
    case 22: return twentytwo;
    case 23: return twentythree;
    case 28: case 29: return twentyeight;
    case 30: case 102: return thirty;
    case 103: return onethree;
    default: return none;
  }
}

bool IsListKind(int s) {
  switch (s) {
    case 26: case 50: case 51: case 99: case 101: case 105: case 301: case 302: case 303: case 304: case 405:
      return true;
    default:
      return false;
  }
}

void AppendMember(std::vector<int>& out, int s, const Values& v, const std::vector<int>* params) {
  if (IsListKind(s)) {
    if (params) out.insert(out.end(), params->begin(), params->end());
    return;
  }
  for (Slot slot : MemberLayout(s)) out.push_back(v[slot]);
}

// Wall values after S.
void AppendWall(std::vector<int>& out, int s, int t, int m, int p) {
  switch (s) {
    case 1: case 11: case 12: out.insert(out.end(), {t, m, p}); return;
    case 21: case 22: out.insert(out.end(), {t, m}); return;
    case 23: case 24: {
      const int low = p & 0xFFFF, high = (p >> 16) & 0xFFFF;
      out.insert(out.end(), {low, high, t - low - high, m});
      return;
    }
    default: {
      Values v{};
      v[B] = t, v[H] = p, v[M] = m;
      AppendMember(out, s, v, nullptr);
    }
  }
}

// The write form's value i (1-based), 0 beyond the count.
struct Written {
  const std::vector<int>& list;
  int count;
  int operator()(int i) const { return i >= 1 && i <= count && i <= static_cast<int>(list.size()) ? list[i - 1] : 0; }
};

Values MemberValuesFrom(int s, const Written& L) {
  Values v{};
  const std::vector<Slot>& layout = MemberLayout(s);
  for (std::size_t i = 0; i < layout.size(); ++i) v[layout[i]] = L(static_cast<int>(i) + 1);
  return v;
}

template <class T, class F>
void Edit(T* def, F&& change) {
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(def) && def->OpenforWrite();
  change(*def);
  if (opened) def->Close();
}

}  // namespace

std::vector<int> DefinitionParamList(const CZAVColumnDef* d) {
  if (!d) return {};
  int n = 0;
  d->GetParamList(n, nullptr);
  std::vector<int> list(static_cast<std::size_t>(std::max(n, 0)));
  if (n > 0) d->GetParamList(n, list.data());
  return list;
}

void GetDefParamList(const CZAVEntity* block, int& count, std::vector<int>& list) {
  count = 0;
  if (!block) return;
  CZAVEntity* e = const_cast<CZAVEntity*>(block);
  std::vector<int> out;
  const int kind = block->GetKind();
  if (const CZAVWallDef* w = kind == 1 ? CZAVWallDef::Cast(e) : nullptr) {
    out.push_back(w->GetSectionKind());
    AppendWall(out, w->GetSectionKind(), w->GetThickness(), w->GetMaterial(), w->GetSteelPlateThickness());
  } else if (const CZAVColumnDef* d =
                 (kind == 11 || kind == 12 || kind == 13 || kind == 15) ? CZAVColumnDef::Cast(e) : nullptr) {
    Values v{};
    int s = 0, id = 0;
    CZAVColumnDef::GetSectionParams(d, s, v[B], v[H], v[V1], v[V2], v[V3], v[V4], v[V5], v[M], v[V6], id);
    const std::vector<int> params = DefinitionParamList(d);
    out.push_back(s);
    AppendMember(out, s, v, &params);
  } else if (const CZAVWindowDef* o = kind == 21 ? CZAVWindowDef::Cast(e) : nullptr) {
    Values v{};
    v[B] = o->GetWidth(), v[H] = o->GetHeight();
    out.push_back(o->GetSectionKind());
    AppendMember(out, o->GetSectionKind(), v, nullptr);
  } else if (const CZAVHollowSlabDef* h = kind == 66 ? CZAVHollowSlabDef::Cast(e) : nullptr) {
    // P1 to P7 in the setter's order: D, L, core height, Bw, Bh, top, bottom.
    const int s = h->GetSectionKind();
    auto P = [h](int i) { return h->GetValue(i); };
    out.push_back(s);
    if (s == 1) out.insert(out.end(), {P(3) + P(6) + P(7), P(6), P(7), P(1), P(2), P(4), P(5)});
    if (s == 2) out.insert(out.end(), {P(3) + P(6), P(6), P(1), P(2), P(4), P(5)});
    if (s == 3) out.insert(out.end(), {P(6), P(7), P(1), P(2), P(4), P(5)});
  } else if (const CZAVColCapDef* c = kind == 67 ? CZAVColCapDef::Cast(e) : nullptr) {
    const zavND::clsDefColCap& r = c->GetRecord();
    const int s = r.kind == 11 ? 1 : r.kind;
    const int a = s < 0 ? -s : s;
    out.push_back(s);
    if (a == 1 || a == 4 || a == 5) out.insert(out.end(), {r.L, r.W, r.H, r.LS, r.WS, r.HS});
    if (a == 2) out.insert(out.end(), {r.L, r.W, r.H});
    if (a == 3) out.insert(out.end(), {r.LS, r.WS, r.HS});
  } else {
    // A kind without a layout here (slab holes, embedded parts, cantilever slabs and filler
    // walls are not built yet): S 0 and model id 0.
    list.assign({0, 0});
    count = 2;
    return;
  }
  out.push_back(block->GetID());
  list = std::move(out);
  count = static_cast<int>(list.size());
}

void SetDefParamList(CZAVEntity* block, int s, int count, std::vector<int>& list) {
  if (!block) return;
  const Written L{list, count};
  const int kind = block->GetKind();
  if (CZAVWallDef* w = kind == 1 ? CZAVWallDef::Cast(block) : nullptr) {
    int t = 0, m = 0, p = 0;
    switch (s) {
      case 1: case 21: case 22: t = L(1), m = L(2); break;
      case 11: case 12: t = L(1), m = L(2), p = L(3); break;
      case 23: case 24:
        t = L(1) + L(2) + L(3);
        p = (L(1) & 0xFFFF) | (L(2) << 16);
        m = L(4);
        break;
      default: {
        const Values v = MemberValuesFrom(s, L);
        t = v[B], m = v[M];
      }
    }
    Edit(w, [&](CZAVWallDef& d) {
      d.SetData(s, t, m);
      d.SetT1(p);
    });
    if (m != 6) SetProjectQikFlag(1);
  } else if (CZAVColumnDef* d = (kind == 11 || kind == 12 || kind == 13) ? CZAVColumnDef::Cast(block) : nullptr) {
    Values v{};
    std::vector<int> params;
    if (IsListKind(s)) {
      params.assign(list.begin(), list.begin() + std::clamp(count, 0, static_cast<int>(list.size())));
      if (s == 26 || (s >= 301 && s <= 304)) v[M] = 5;
      if (s == 50 || s == 51 || s == 105) v[M] = L(10);
      if (s == 101) v[M] = L(11);
    } else {
      v = MemberValuesFrom(s, L);
      if (s == 30) params.assign(list.begin(), list.begin() + std::clamp(count, 0, static_cast<int>(list.size())));
    }
    Edit(d, [&](CZAVColumnDef& def) {
      CZAVColumnDef::SetSectionParams(&def, s, v[B], v[H], v[V1], v[V2], v[V3], v[V4], v[V5], v[M], v[V6]);
      def.SetParamList(static_cast<int>(params.size()), params.data());
    });
    if (s == 26) {
      CString pending;
      const int pendingKey = -1, index = GetBlockIdIndex(d);
      GetObjectName(&pendingKey, pending);
      SetObjectName(&index, pending);
    }
  } else if (CZAVWindowDef* o = kind == 21 ? CZAVWindowDef::Cast(block) : nullptr) {
    const Values v = MemberValuesFrom(s, L);
    Edit(o, [&](CZAVWindowDef& def) { def.SetData(s, v[B], v[H]); });
  } else if (CZAVHollowSlabDef* h = kind == 66 ? CZAVHollowSlabDef::Cast(block) : nullptr) {
    std::array<int, 8> P{};  // P[1] to P[7]
    if (s == 1) P = {0, L(4), L(5), L(1) - L(2) - L(3), L(6), L(7), L(2), L(3)};
    if (s == 2) P = {0, L(3), L(4), L(1) - L(2), L(5), L(6), L(2), 0};
    if (s == 3) P = {0, L(3), L(4), 0, L(5), L(6), L(1), L(2)};
    Edit(h, [&](CZAVHollowSlabDef& def) { def.SetParams(s, P[1], P[2], P[3], P[4], P[5], P[6], P[7]); });
  } else if (CZAVColCapDef* c = kind == 67 ? CZAVColCapDef::Cast(block) : nullptr) {
    const int a = s < 0 ? -s : s;
    std::array<int, 6> X{};
    if (a == 1 || a == 4 || a == 5) X = {L(1), L(2), L(3), L(4), L(5), L(6)};
    if (a == 2) X = {L(1), L(2), L(3), 0, 0, 0};
    if (a == 3) X = {0, 0, 0, L(1), L(2), L(3)};
    Edit(c, [&](CZAVColCapDef& def) { def.SetColCapDefParams(s, X[0], X[1], X[2], X[3], X[4], X[5]); });
  }
  // The caller's list grows by one element at its front, as the historical interface did.
  list.insert(list.begin(), 0);
}

int GetDefSteelParams(const CZAVEntity* block, int& count, int* values, int& sectionKind) {
  count = 0;
  sectionKind = block ? block->GetSectionKind() : 0;
  const CZAVColumnDef* d = block ? CZAVColumnDef::Cast(const_cast<CZAVEntity*>(block)) : nullptr;
  const bool steel = sectionKind == 26 || (sectionKind >= 301 && sectionKind <= 304);
  if (!d || !steel) return 0;
  SSCS s = zavdef::GetDefSectionObject(sectionKind, DefinitionParamList(d), d->GetName());
  if (!s.IsValid()) return 0;
  if (SSCS_QueryEx::HasNewSection(s) || s->IsDerived(SSCS_T_Normal::RTTI)) s = SSCS_Data::Default();
  if (sectionKind == 26) {
    count = 9;
    if (values) {
      std::string name;
      short k[10] = {};
      SSCS_Convert::SSCSNormalToDataSpecial(s, name, k);
      const int order[9] = {1, 2, 3, 4, 5, 6, 7, 9, 8};  // k2..k8, k10, k9
      for (int i = 0; i < 9; ++i) values[i] = k[order[i]];
    }
  } else {
    count = 80;
    if (values) {
      unsigned char block160[zavplat::kSscsBlockBytes] = {};
      SSCS_Convert::SSCSToDataBlock160(s, block160);
      zavplat::SscsBlockTo80Values(block160, values);
    }
  }
  return 1;
}

int GetDefSteelParamsById(int id, int& count, int* values) {
  CZAVEntity* e = GetModelBlockById(id);
  if (!e || !IsLiveBlock(e) || !CZAVColumnDef::Cast(e)) return 0;
  int kind = 0;
  return GetDefSteelParams(e, count, values, kind);
}
