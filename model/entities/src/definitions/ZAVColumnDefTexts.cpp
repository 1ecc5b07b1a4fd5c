// Texts of member section definitions: description, dimension text, kind name, library names.
#include <ModelProject.h>

#include "definitions/DefinitionFrame.h"
#include "definitions/SectionKindNames.h"
#include "definitions/SectionLibrary.h"
#include "definitions/ZAVColumnDef.h"

namespace {

CString Ints(const wchar_t* fmt, std::initializer_list<int> v) {
  CString s;
  const int* a = v.begin();
  switch (v.size()) {
    case 1: s.Format(fmt, a[0]); break;
    case 3: s.Format(fmt, a[0], a[1], a[2]); break;
    case 4: s.Format(fmt, a[0], a[1], a[2], a[3]); break;
    case 5: s.Format(fmt, a[0], a[1], a[2], a[3], a[4]); break;
    case 6: s.Format(fmt, a[0], a[1], a[2], a[3], a[4], a[5]); break;
    case 7: s.Format(fmt, a[0], a[1], a[2], a[3], a[4], a[5], a[6]); break;
    default: s.Format(fmt, a[0], a[1]); break;
  }
  return s;
}

// The first count values of a list joined by "*" (missing values are left out).
CString JoinList(const std::vector<int>& v, std::size_t count) {
  CString s, one;
  for (std::size_t i = 0; i < v.size() && i < count; ++i) {
    if (i) s += L"*";
    one.Format(L"%d", v[i]);
    s += one;
  }
  return s;
}

CString Kind206(const zavND::clsDefCol& r) {
  CString s;
  s.Format(L"%d*%d*%d*%.1f*%.1f*%.1f*%d", r.B, r.H, r.U, r.T / 10.0, r.D / 10.0, r.F / 10.0, r.L);
  return s;
}

CString SixValues(const zavND::clsDefCol& r) { return Ints(L"%d*%d*%d*%d*%d*%d", {r.B, r.H, r.U, r.T, r.D, r.F}); }

std::string LibraryName(const SSCS& s) { return s ? s->GetName() : std::string(); }

CString Wide(const std::string& s) {
  CString w;
  for (unsigned char c : s) w += static_cast<wchar_t>(c);
  return w;
}

// Inner text of a composite section's first sub-section.
CString InnerText(const zavND::clsDefCol& sub) {
  if (sub.kind == 26) {
    SSCS s = zavdef::SectionFromBlockList(sub.GetParams());
    if (s) return Wide(LibraryName(s));
  }
  // A short kind-26 list gives no library object: its own values describe it.
  return SixValues(sub);
}

}  // namespace

CString CZAVColumnDef::GetDescription() const {
  const zavND::clsDefCol& r = rec_;
  switch (r.kind) {
    case 1: case 4: case 12:
      return Ints(L"%d*%d", {r.B, r.H});
    case 2:
      return Ints(L"H%dx%dx%dx%dx%d", {r.H, r.U, r.D, r.B, r.F});
    case 3:
      return Ints(L"%d", {r.B});
    case 5: case 6: case 7: case 9: case 13: case 14: case 15:
      return SixValues(r);
    case 8:
      return Ints(L"圆管%d*%d", {r.B, r.H});
    case 10: case 11:
      return Ints(L"%d*%d*%d*%d", {r.B, r.H, r.T, r.F});
    case 21:
      return Ints(L"%d*%d*%d", {r.B, r.H, r.U});
    case 22:
      return Ints(L"H(%d~%d)x%dx%dx%d", {r.H, r.L, r.U, r.B, r.F});
    case 23:
      return Ints(L"%d*%d*%d*%d", {r.B, r.H, r.T, r.D});
    case 26: case 301: case 302: case 303: case 304:
      return GetName();
    case 28: case 29:
      return Ints(L"%d*%d*%d*%d", {r.B, r.H, r.D, r.F});
    case 30:
      return Ints(L"圆管变截面%d*%d*%d*%d", {r.B, r.H, r.U, r.T});
    case 101:
      return JoinList(r.GetParams(), 11);
    case 102:
      return Ints(L"%d*%d*%d*%d", {r.B, r.H, r.U, r.T});
    case 103:
      return Ints(L"%d*%d*%d*%d*%d", {r.B, r.U, r.T, r.D, r.F});
    case 104:
      return Ints(L"%d*%d*%d", {r.B, r.H, r.U});
    case 105:
      return JoinList(r.GetParams(), 10);
    case 206:
      return Kind206(r);
    default:
      return CString();
  }
}

CString CZAVColumnDef::GetSectionSizeText() const {
  const zavND::clsDefCol& r = rec_;
  const auto& list = r.GetParams();
  int b = r.B, h = r.H;
  if (r.kind == 101 || r.kind == 105) {
    b = list.empty() ? 0 : list[0];
    h = r.kind == 101 ? (list.size() > 1 ? list[1] : 0) : b;
  }
  CString text;
  switch (r.kind) {
    case 26:
      text = GetName();
      break;
    case 301: case 302: case 303: case 304:
      if (list.size() == 40) {
        SSCS s = zavdef::SectionFromBlockList(list);
        if (s) text = Wide(LibraryName(s));
      }
      break;
    case 405:
      // The custom section's own properties are not computed here: no numbers are made up.
      break;
    case 2: case 7: case 24: case 25:
      text = SixValues(r);
      break;
    case 3:
      text = Ints(L"Φ%d", {r.B});
      break;
    case 13:
      text = Ints(L"%d*%d(%d*%d*%d*%d)", {r.B, r.H, r.U, r.T, r.D, r.F});
      break;
    case 21:
      text = Ints(L"%d*%d*%d", {r.B, r.H, r.U});
      break;
    case 22:
      text = Ints(L"%d*%d*%d*%d*%d*%d*%d", {r.B, r.H, r.U, r.T, r.D, r.F, r.L});
      break;
    case 23:
      text = Ints(L"%d*%d*%d*%d*%d", {r.B, r.H, r.U, r.T, r.D});
      break;
    case 30:
      text = Ints(L"%d*%d*%d*%d", {r.B, r.H, r.U, r.T});
      break;
    case 206:
      text = Kind206(r);
      break;
    case 50: case 51: case 201: case 202:
      text = JoinList(list, list.size());
      break;
    case 204: {
      const auto* subs = r.GetColListPtr();
      const std::size_t n = subs ? subs->size() : 0;
      if (n == 3) text = L"L形 ";
      else if (n == 4) text = L"T形 ";
      else if (n == 5) text = L"十字形 ";
      text += JoinList(list, list.size());
      break;
    }
    default:
      text = Ints(L"%d*%d", {b, h});
      break;
  }
  const int projectKind = g_pModelProject ? g_pModelProject->GetProjectKind() : 0;
  const auto* subs = r.GetColListPtr();
  if (projectKind == 1 && GetSubColumnDefKind(this) == 205 && subs && !subs->empty())
    text = text + L"(内部" + InnerText(subs->front()) + L")";
  CString custom = zavdef::GetCustomName(this);
  custom.Trim();
  if (!custom.IsEmpty()) text = custom + L"(" + text + L")";
  return text;
}

CString CZAVColumnDef::GetSectionKindName() const {
  int kind = GetSectionKind();
  if (kind == 14 && rec_.B == rec_.U && rec_.H == rec_.T) kind = -14;
  return zavdef::GetWallKindName(GetKind(), kind, 6);
}

CString CZAVColumnDef::GetSectionFullText() const { return GetSectionKindName() + L" " + GetSectionSizeText(); }

CString CZAVColumnDef::GetLibrarySectionName(const CZAVColumnDef* def) {
  if (!IsCustomSection(def) || def->rec_.GetParams().size() != 40) return CString();
  SSCS s = zavdef::SectionFromBlockList(def->rec_.GetParams());
  if (!s) return CString();
  std::string name;
  short values[10] = {};
  if (!SSCS_Convert::SSCSNormalToDataSpecial(s, name, values)) return CString();
  return Wide(name);
}

CString CZAVColumnDef::GetOldSteelText(const CZAVColumnDef* def) {
  if (!def) return CString();
  const int kind = def->GetSectionKind();
  if (kind != 26 && !(kind >= 301 && kind <= 304)) return CString();
  SSCS s = zavdef::GetDefSectionObject(kind, def->rec_.GetParams(), def->GetName());
  if (!s) return CString();
  std::vector<int> values;
  if (kind == 26) {
    std::string name;
    short special[10] = {};
    if (!SSCS_Convert::SSCSNormalToDataSpecial(s, name, special)) return CString();
    values.assign(special + 1, special + 10);
  } else {
    unsigned char block[zavplat::kSscsBlockBytes];
    if (!SSCS_Convert::SSCSToDataBlock160(s, block)) return CString();
    int v80[80];
    zavplat::SscsBlockTo80Values(block, v80);
    values.assign(v80, v80 + 80);
  }
  CString joined, one;
  for (int v : values) {
    one.Format(L"%d,", v);
    joined += one;
  }
  CString text;
  text.Format(L"%d,%s%d,%d,", kind, joined, def->rec_.M, def->GetID());
  return text;
}
