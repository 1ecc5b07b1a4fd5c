// The section of a definition as one flat integer list (zavGetDefPara and its family), read
// from the definition read buffers of the last zavRedlyr(0), and the small look-ups around it.
#include <algorithm>
#include <vector>

#include <sscs/sscs.h>
#include <testkit/transcript.h>

#include "ModelProject.h"
#include "api/DefParamLists.h"
#include "api/ModelAccess.h"
#include "api/ReadBuffers.h"
#include "api/DefParaQueries.h"
#include "api/zavModelApi.h"
#include "definitions/SectionLibrary.h"
#include "definitions/ZAVColumnDef.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void NotAvailable(const std::wstring& what) {
  zavplat::Transcript::Instance().Record(L"log", L"zavGetDefPara: " + what + L": not available");
}

// The ten section values and the id of definition n of a kind, from the read buffers.
bool SectionRecord(int kind, int n, Col& out) {
  zavread::ReadBuffers& b = zavread::Buffers();
  auto from = [n, &out](const auto& buffer, auto convert) {
    if (n < 1 || n > buffer.count) return false;
    out = convert(buffer.records[static_cast<std::size_t>(n - 1)]);
    return true;
  };
  auto same = [](const Col& c) { return c; };
  switch (kind) {
    case 1:
      return from(b.wal, [](const Wal& w) { return Col{w.Kind, w.B, w.H, 0, 0, 0, 0, 0, w.M, 0, w.ID}; });
    case 11: return from(b.col, same);
    case 12: case 14: return from(b.bem, same);
    case 13: return from(b.c3d, same);
    case 21: return from(b.wdr, [](const Wdr& w) { return Col{w.Kind, w.B, w.H, 0, 0, 0, 0, 0, 0, 0, w.ID}; });
    case 22: return from(b.hol, [](const Hol& h) { return Col{h.Kind, h.B, h.H, 0, 0, 0, 0, 0, 0, 0, h.ID}; });
    case 62: return from(b.plo, [](const Plo& p) { return Col{p.Kind, p.B, p.H, 0, 0, 0, 0, 0, p.M, 0, p.ID}; });
    default: return false;
  }
}

std::vector<int> ParamListOfId(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  return DefinitionParamList(e && IsLiveBlock(e) ? CZAVColumnDef::Cast(e) : nullptr);
}

// The steel numbers of a library section (9 or 80 values), empty when it has none.
std::vector<int> SteelNumbersOfId(int id) {
  const CZAVEntity* e = GetModelBlockById(id);
  int count = 0, kind = 0;
  std::vector<int> values(80);
  if (!e || !GetDefSteelParams(e, count, values.data(), kind)) return {};
  values.resize(static_cast<std::size_t>(count));
  return values;
}

// The list by shape code, the model id last; empty when the shape has no list here. The older
// form (zavGetDefPara1) has no rows for 30, 31, 32, 201, 202, 203 and 206 (only the id), and
// gives library sections by their steel numbers.
std::vector<int> SectionList(const Col& c, bool older = false, bool dropLastPoint = false) {
  const int k = c.Kind;
  std::vector<int> out;
  auto list = [&c] { return ParamListOfId(c.ID); };
  const bool noOlderRow = k == 30 || k == 31 || k == 32 || k == 201 || k == 202 || k == 203 || k == 206;
  if (older && noOlderRow) return {c.ID};
  if (older && (k == 26 || (k >= 301 && k <= 304))) {
    out = {k};
    const std::vector<int> numbers = SteelNumbersOfId(c.ID);
    out.insert(out.end(), numbers.begin(), numbers.end());
    out.insert(out.end(), {5, c.ID});
    return out;
  }
  switch (k) {
    case 1: case 4: case 8: case 12: case 203: out = {k, c.B, c.H, c.M}; break;
    case 2: case 5: case 6: case 7: case 9: case 13: case 14: case 15: case 24: case 25:
      out = {k, c.B, c.H, c.U, c.T, c.D, c.F, c.M};
      break;
    case 3: out = {k, c.B, c.M}; break;
    case 10: out = {k, c.B, c.H, c.T, c.F, c.U, c.D, c.L, c.P, c.M}; break;
    case 11: out = {k, c.B, c.H, c.T, c.F, c.M}; break;
    case 21: case 104: out = {k, c.B, c.H, c.U, c.M}; break;
    case 22: out = {k, c.D, c.U, c.H, c.L, c.B, c.F, c.T, c.M}; break;
    case 23: out = {k, c.B, c.H, c.U, c.T, c.D, c.M}; break;
    case 28: case 29: out = {k, c.B, c.H, c.D, c.F, c.M}; break;
    case 30: case 102: out = {k, c.B, c.H, c.U, c.T, c.M}; break;
    case 103: out = {k, c.B, c.U, c.T, c.D, c.F, c.M}; break;
    case 206: out = {k, c.B, c.H, c.U, c.T, c.D, c.F, c.L, c.M}; break;
    case 31: case 32: out = {k}; break;
    case 26: case 301: case 302: case 303: case 304: case 50: case 51: case 101: case 105: case 201: case 202:
    case 305: {
      out = {k};
      const std::vector<int> params = list();
      out.insert(out.end(), params.begin(), params.end());
      if (k == 26 || (k >= 301 && k <= 304)) out.push_back(5);
      if (k == 201 || k == 202 || k == 305) out.push_back(c.M);
      break;
    }
    case 99: {
      // The outline pairs of the parameter list, held in growing storage (any number of
      // points); for a cantilever-slab definition the last point is left out.
      const std::vector<int> params = list();
      std::size_t points = params.size() / 2;
      if (c.Kind == 99 && dropLastPoint && points > 0) --points;
      out = {k};
      out.insert(out.end(), params.begin(), params.begin() + static_cast<std::ptrdiff_t>(2 * points));
      out.push_back(c.M);
      break;
    }
    case 405:
      NotAvailable(L"custom sections (405)");
      return {};
    default:
      return {};
  }
  out.push_back(c.ID);
  return out;
}

int WriteDefPara(int kind, int n, int* count, int* values, int capacity, bool older) {
  std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
  if (count) *count = 0;
  Col c{};
  if (older && kind == 14) return 0;  // the older form has no source for secondary beams
  if (!SectionRecord(kind, n, c)) return 0;
  const std::vector<int> list = SectionList(c, older, kind == 62);
  if (count) *count = static_cast<int>(list.size());
  if (values) std::copy_n(list.begin(), std::min(capacity, static_cast<int>(list.size())), values);
  return static_cast<int>(list.size());
}

}  // namespace

// count: the number of integers of the list; values (when given) receive at most capacity.
ZAV_EXPORT int zavGetDefParaSized(int kind, int n, int* count, int* values, int capacity) {
  return WriteDefPara(kind, n, count, values, capacity, false);
}

// The older form; the caller gives room for the count (at most 80 steel numbers and 3 more).
ZAV_EXPORT void zavGetDefPara1(int kind, int n, int* count, int* values) {
  int full = 0;
  WriteDefPara(kind, n, &full, nullptr, 0, true);
  WriteDefPara(kind, n, count, values, full, true);
}

// The caller allocated the count that zavGetDefParaLen gave.
ZAV_EXPORT void zavGetDefPara(int kind, int n, int* count, int* values) {
  int full = 0;
  zavGetDefParaSized(kind, n, &full, nullptr, 0);
  zavGetDefParaSized(kind, n, count, values, full);
}

// A position outside the definitions leaves the count as the caller set it.
ZAV_EXPORT void zavGetDefParaLen(int kind, int n, int* count) {
  Col c{};
  std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
  if (count && SectionRecord(kind, n, c)) zavGetDefParaSized(kind, n, count, nullptr, 0);
}

// The parameter list of the definition with the id; answers its shape code (0 for an unknown
// id). Custom sections (405) need a value the section library computes: not available.
ZAV_EXPORT int zavGetDefParaExById(int id, int* count, int* values) {
  if (count) *count = 0;
  CZAVEntity* e = GetModelBlockById(id);
  const CZAVColumnDef* d = e && IsLiveBlock(e) ? CZAVColumnDef::Cast(e) : nullptr;
  if (!d) return 0;
  if (d->GetSectionKind() == 405) {
    NotAvailable(L"custom sections (405)");
    return 0;
  }
  const std::vector<int> list = DefinitionParamList(d);
  if (count) *count = static_cast<int>(list.size());
  if (values) std::copy(list.begin(), list.end(), values);
  return d->GetSectionKind();
}

ZAV_EXPORT int zavGetDefParaById(int id, int* count, int* values) { return zavGetDefParaExById(id, count, values); }

// Vertices taken pairwise from the parameter list (x at even, y at odd positions).
ZAV_EXPORT void zavGetDefPolyById(int id, int* count, int* xs, int* ys) {
  if (!count) return;
  const std::vector<int> list = ParamListOfId(id);
  *count = static_cast<int>(list.size() / 2);
  if (!xs || !ys) return;
  for (int i = 0; i < *count; ++i) {
    xs[i] = list[2 * static_cast<std::size_t>(i)];
    ys[i] = list[2 * static_cast<std::size_t>(i) + 1];
  }
}

ZAV_EXPORT void zavGetGjDefId(int kind, int n, int* id) {
  if (!id) return;
  const CZAVEntity* e = GetProjectItemByNo(kind, n);
  *id = e && IsLiveBlock(e) ? e->GetID() : 0;
}

ZAV_EXPORT void zavGetDefSteelPara(int kind, int n, int* count, int* values) {
  if (count) *count = 0;
  if (kind != 11 && kind != 12 && kind != 13) return;
  const CZAVEntity* e = GetProjectItemByNo(kind, n);
  if (!e || !IsLiveBlock(e) || e->GetSectionKind() != 26 || !count) return;
  int sectionKind = 0;
  GetDefSteelParams(e, *count, values, sectionKind);
}

ZAV_EXPORT void zavGetDefSteelPara1(int id, int* count, int* values) {
  if (count) *count = 0;
  const CZAVEntity* e = GetModelBlockById(id);
  if (!e || !IsLiveBlock(e) || !count) return;
  const int kind = e->GetKind();
  if (kind != 11 && kind != 12 && kind != 13) return;
  int sectionKind = 0;
  GetDefSteelParams(e, *count, values, sectionKind);
}

ZAV_EXPORT void zavGetSectionDescriptionById(int id, CString* text) {
  if (!text) return;
  text->Empty();
  CZAVEntity* e = GetModelBlockById(id);
  if (const CZAVColumnDef* d = e && IsLiveBlock(e) ? CZAVColumnDef::Cast(e) : nullptr) *text = d->GetDescription();
}

// The caller's buffer holds at least six characters.
ZAV_EXPORT int zavIsNewSteelSec(int id, wchar_t* name) {
  CZAVEntity* e = GetModelBlockById(id);
  const CZAVColumnDef* d = e && IsLiveBlock(e) ? CZAVColumnDef::Cast(e) : nullptr;
  if (!d) return 0;
  const SSCS s = zavdef::GetDefSectionObject(d->GetSectionKind(), ParamListOfId(id), d->GetName());
  if (!s.IsValid()) return 0;
  if (!SSCS_QueryEx::HasNewSection(s) && !s->IsDerived(SSCS_T_Normal::RTTI)) return 0;
  if (name) CopyTextTo(L"L20x3", name, 6);
  return 1;
}

ZAV_EXPORT void ZAVDlgSecDlg(const void*, int) {
  zavplat::Transcript::Instance().Record(L"log", L"ZAVDlgSecDlg: section dialog of a data-model record: not available");
}

ZAV_EXPORT void zavTxt2Zav(void*) {}
