// Interactive input answered from the scripted input queue.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <sstream>

#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

#include "../internal.h"

using zavplat::Answer;
using zavplat::AnswerKind;
using zavplat::PickShape;

namespace {

struct InputState {
  std::vector<m4vResBuf> ret;
  bool ctrlDown = false;
  bool dealCtrl = true;
  bool tabSwitch = true;
  std::vector<int> abortKeys;
  int pending = 0;
  bool abortRequested = false;
  int hookKey = 0;  // a key delivered through the command hook during the wait
  unsigned pickState = 0;
  zavplat::DisplayList preview;
  zavplat::PickRefResolver resolver;
  zavplat::PointInputCheck pointCheck;
  zavplat::ModelessEditHandler modelessEdit;
  zavplat::PickOutlineProvider outlineProvider;
};

InputState& S() {
  static InputState s;
  return s;
}

void SetKeyRecord(int key) {
  m4vResBuf r;
  r.value = key;
  r.type = 32;
  S().ret.assign(1, r);
}

void Preview(vDrawCallBack* cb, const m4vPoint3d& at, vDrawDbEntity* hovered) {
  auto* mcb = dynamic_cast<m4vCallBack*>(cb);
  if (!mcb) return;
  S().preview.Clear();
  m4vFilterView view(&S().preview);
  if (hovered) mcb->OnDraw(&view, hovered, at);
  else mcb->OnDraw(&view, at);
}

// Waits for one answer of the given kinds. Null: cancelled (empty queue or abort).
std::optional<Answer> Wait(const std::vector<AnswerKind>& kinds, const CString& prompt) {
  if (!prompt.IsEmpty()) m4vInterfaceMgr::SetCmdLinePrompt(prompt);
  auto& s = S();
  s.ret.clear();
  s.ctrlDown = false;
  ++s.pending;
  bool outerAbort = s.abortRequested;
  int outerHook = s.hookKey;
  s.abortRequested = false;
  s.hookKey = 0;
  std::optional<Answer> a = zavplat::ScriptedInput::Instance().TakeAny(kinds, prompt.str());
  --s.pending;
  bool aborted = s.abortRequested;
  int hooked = s.hookKey;
  s.abortRequested = outerAbort;
  s.hookKey = outerHook;
  if (aborted || hooked == 27) {
    s.ret.clear();
    return std::nullopt;
  }
  if (hooked) {
    // The hooked key replaces whatever the wait had taken.
    Answer k;
    k.kind = AnswerKind::Key;
    k.code = hooked;
    return k;
  }
  if (a) s.ctrlDown = a->ctrl;
  return a;
}

// A point the installed check refuses is not handed over.
bool PointAccepted(const m4vPoint3d& p) { return !S().pointCheck || S().pointCheck(p); }

// A key answer: Esc cancels, any other key is key data.
int KeyResult(const Answer& a, int* keyOut) {
  SetKeyRecord(a.code);
  if (keyOut) *keyOut = a.code;
  return a.code == 27 ? kInputCancel : kInputKeyData;
}

// Plan geometry of picking.
double SegDist(double px, double py, const m4vPoint3d& a, const m4vPoint3d& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

bool InPolygon(double x, double y, const std::vector<double>& c) {
  bool in = false;
  std::size_t n = c.size() / 2;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = c[2 * i], yi = c[2 * i + 1], xj = c[2 * j], yj = c[2 * j + 1];
    if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) in = !in;
  }
  return in;
}

bool SegmentsCross(const m4vPoint3d& a, const m4vPoint3d& b, double x0, double y0, double x1, double y1) {
  auto cross = [](double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  };
  double d1 = cross(x0, y0, x1, y1, a.x, a.y), d2 = cross(x0, y0, x1, y1, b.x, b.y);
  double d3 = cross(a.x, a.y, b.x, b.y, x0, y0), d4 = cross(a.x, a.y, b.x, b.y, x1, y1);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool Pickable(m4vDataBase* db, vDrawDbEntity* e) {
  if (e->isErased()) return false;
  if (auto* ins = m4vDbInsert::cast(e)) {
    if (!ins->IsVisible() || (ins->GetState() & kDbHiddenOrLocked)) return false;
    m4vDbBlock* b = ins->GetBlock();
    if (!b || b->isErased()) return false;
  }
  if (auto* layer = db->GetLayertable()->GetLayer(e->GetLayerId()))
    if (!layer->isPickable()) return false;
  return true;
}

// The plan outlines a pick meets: the provider's for a reference to a block that offers them
// (area: a closed outline whose inside counts), else what the entity draws.
void PickOutlines(const vDrawDbEntity* e, std::vector<std::vector<m4vPoint3d>>& outl, bool& area) {
  area = false;
  const auto* ins = m4vDbInsert::cast(const_cast<vDrawDbEntity*>(e));
  if (ins && S().outlineProvider && S().outlineProvider(ins->GetBlock(), outl, area)) {
    for (auto& pl : outl)
      for (auto& p : pl) p = ins->GetMatrix().Apply(p);
    return;
  }
  e->GetOutlines(outl);
}

bool InsideOutline(double x, double y, const std::vector<m4vPoint3d>& pl) {
  std::vector<double> c;
  for (const m4vPoint3d& p : pl) c.insert(c.end(), {p.x, p.y});
  return pl.size() > 2 && InPolygon(x, y, c);
}

void ResolveGeometric(const Answer& a, std::vector<vDrawDbEntity*>& out) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  std::vector<vDrawDbEntity*> ents;
  db->GetEntitytable()->Enum(ents);
  const auto& c = a.coords;
  if (a.pickShape == PickShape::Point) {
    if (c.size() < 2) return;
    double aperture = a.code > 0 ? a.code : 5.0;
    vDrawDbEntity* best = nullptr;
    double bestD = aperture;
    for (auto* e : ents) {
      if (!Pickable(db, e)) continue;
      std::vector<std::vector<m4vPoint3d>> outl;
      bool area = false;
      PickOutlines(e, outl, area);
      for (auto& pl : outl) {
        // A point inside an area counts at the edge of the aperture: what is drawn nearer wins.
        if (area && InsideOutline(c[0], c[1], pl) && aperture <= bestD) {
          bestD = aperture;
          best = e;
        }
        for (std::size_t i = 0; i < pl.size(); ++i) {
          double d = pl.size() == 1 ? std::hypot(c[0] - pl[0].x, c[1] - pl[0].y)
                                    : (i + 1 < pl.size() ? SegDist(c[0], c[1], pl[i], pl[i + 1]) : 1e300);
          if (d <= bestD) {
            bestD = d;
            best = e;
          }
        }
      }
    }
    if (best) out.push_back(best);
    return;
  }
  bool rect = a.pickShape == PickShape::Window || a.pickShape == PickShape::Crossing;
  if (rect && c.size() < 4) return;
  if (!rect && c.size() < 6) return;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (rect) {
    x0 = std::min(c[0], c[2]);
    x1 = std::max(c[0], c[2]);
    y0 = std::min(c[1], c[3]);
    y1 = std::max(c[1], c[3]);
  }
  auto inside = [&](const m4vPoint3d& p) {
    return rect ? (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) : InPolygon(p.x, p.y, c);
  };
  for (auto* e : ents) {
    if (!Pickable(db, e)) continue;
    std::vector<std::vector<m4vPoint3d>> outl;
    bool area = false;
    PickOutlines(e, outl, area);
    bool any = false, all = true;
    bool crosses = false;
    for (auto& pl : outl) {
      for (std::size_t i = 0; i < pl.size(); ++i) {
        bool in = inside(pl[i]);
        any = any || in;
        all = all && in;
        if (a.pickShape == PickShape::Crossing && i + 1 < pl.size()) {
          crosses = crosses || SegmentsCross(pl[i], pl[i + 1], x0, y0, x1, y0) ||
                    SegmentsCross(pl[i], pl[i + 1], x1, y0, x1, y1) ||
                    SegmentsCross(pl[i], pl[i + 1], x1, y1, x0, y1) || SegmentsCross(pl[i], pl[i + 1], x0, y1, x0, y0);
        }
      }
    }
    bool hit = a.pickShape == PickShape::Crossing ? (any || crosses) : (any && all);
    if (hit) out.push_back(e);
  }
}

bool ParseInt(const std::wstring& s, long& v) {
  if (s.empty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  v = std::wcstol(s.c_str(), &end, 10);
  return end && *end == 0 && errno == 0;
}

std::wstring Trim(std::wstring t) {
  while (!t.empty() && std::iswspace(t.back())) t.pop_back();
  while (!t.empty() && std::iswspace(t.front())) t.erase(t.begin());
  return t;
}

void ResolveReference(const Answer& a, std::vector<vDrawDbEntity*>& out) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  std::wistringstream in(a.ref);
  std::wstring tok;
  while (in >> tok) {
    bool ok = false;
    long n = -1, k = 0;
    std::wstring body = tok;
    bool ent = false;
    if (body.rfind(L"ent:", 0) == 0) {
      ent = true;
      body = body.substr(4);
    } else if (body.rfind(L"block:", 0) == 0) {
      body = body.substr(6);
    }
    std::wstring num = body, nth;
    if (auto h = body.find(L'#'); h != std::wstring::npos && !ent) {
      num = body.substr(0, h);
      nth = body.substr(h + 1);
    }
    if (ParseInt(num, n) && (nth.empty() || ParseInt(nth, k))) {
      if (ent) {
        if (auto* e = db->GetEntitytable()->GetEntity(static_cast<int>(n)); e && !e->isErased()) {
          out.push_back(e);
          ok = true;
        }
      } else if (auto* b = db->GetBlocktable()->GetBlock(static_cast<int>(n)); b && !b->isErased()) {
        std::vector<m4vDbInsert*> ins;
        b->Enum(ins);
        if (k >= 0 && k < static_cast<long>(ins.size())) {
          out.push_back(ins[k]);
          ok = true;
        }
      }
    } else if (S().resolver) {
      ok = S().resolver(tok, out);
    }
    // A script that names something to pick that is not there is wrong: an error, not a quiet miss.
    if (!ok) zavplat::Transcript::Instance().Record(L"error", L"pick reference not found: " + tok);
  }
}

int DoPick(int& key, std::vector<vDrawDbEntity*>& picked, std::vector<m4vPoint3d>& points, vDrawCallBack* cb,
           const CString& prompt) {
  picked.clear();
  points.clear();
  key = 0;
  std::optional<Answer> a;
  while (true) {
    const bool window = static_cast<bool>(S().modelessEdit);
    a = window ? Wait({AnswerKind::Pick, AnswerKind::Key, AnswerKind::Value}, prompt)
               : Wait({AnswerKind::Pick, AnswerKind::Key}, prompt);
    if (!a || a->kind != AnswerKind::Value) break;
    // The handler may close the window: call a copy.
    const zavplat::ModelessEditHandler edit = S().modelessEdit;
    if (!edit(a->text)) {
      a.reset();
      break;
    }
  }
  if (!a) {
    key = 27;
    return kInputCancel;
  }
  if (a->kind == AnswerKind::Key) return KeyResult(*a, &key);
  // A pick at a point hands the point to the command: it passes the point check too.
  if (a->pickShape == PickShape::Point && a->coords.size() >= 2 &&
      !PointAccepted(m4vPoint3d(a->coords[0], a->coords[1], 0.0))) {
    key = 27;
    return kInputCancel;
  }
  if (a->pickShape == PickShape::Reference) ResolveReference(*a, picked);
  else ResolveGeometric(*a, picked);
  for (std::size_t i = 0; i + 1 < a->coords.size(); i += 2) points.emplace_back(a->coords[i], a->coords[i + 1], 0.0);
  // A reference of the form NAME@X,Y carries its point, as a click there would.
  if (a->pickShape == PickShape::Reference) {
    std::wistringstream in(a->ref);
    std::wstring tok;
    double x = 0, y = 0;
    while (in >> tok)
      if (const auto at = tok.find(L'@'); at != std::wstring::npos && std::swscanf(tok.c_str() + at + 1, L"%lf,%lf", &x, &y) == 2)
        points.emplace_back(x, y, 0.0);
  }
  if (a->pickShape == PickShape::Point && points.size() > 1) points.resize(1);
  key = 1;
  SetKeyRecord(1);
  m4vPoint3d at = points.empty() ? m4vPoint3d() : points.front();
  if (cb) Preview(cb, at, picked.empty() ? nullptr : picked.front());
  return kInputPicked;
}

}  // namespace

namespace zavplat {

const DisplayList& LastPreview() { return S().preview; }
bool InputPending() { return S().pending > 0; }
void SetPickRefResolver(PickRefResolver r) { S().resolver = std::move(r); }
void SetPointInputCheck(PointInputCheck check) { S().pointCheck = std::move(check); }
void SetModelessEditHandler(ModelessEditHandler h) { S().modelessEdit = std::move(h); }
void SetPickOutlineProvider(PickOutlineProvider p) { S().outlineProvider = std::move(p); }

namespace fw {
void RequestAbort() {
  if (S().pending > 0) S().abortRequested = true;
}
CmdInput ReadCmdInput(const CString& prompt, m4vPoint3d* pt, CString* word, int* key) {
  std::vector<AnswerKind> kinds{AnswerKind::Key};
  if (pt) kinds.push_back(AnswerKind::Point);
  if (word) kinds.push_back(AnswerKind::Value);
  auto a = Wait(kinds, prompt);
  if (!a) return CmdInput::Cancel;
  if (a->kind == AnswerKind::Key) {
    SetKeyRecord(a->code);
    if (key) *key = a->code;
    return a->code == 27 ? CmdInput::Cancel : CmdInput::Key;
  }
  if (a->kind == AnswerKind::Value) {
    std::wstring t = a->text;
    while (!t.empty() && t.back() == L' ') t.pop_back();
    while (!t.empty() && t.front() == L' ') t.erase(t.begin());
    *word = CString(t);
    return CmdInput::Word;
  }
  if (!PointAccepted(m4vPoint3d(a->x, a->y, a->z))) return CmdInput::Cancel;
  *pt = m4vPoint3d(a->x, a->y, a->z);
  SetKeyRecord(1);
  return CmdInput::Point;
}

bool RequestHookKey(int key) {
  if (S().pending <= 0) return false;
  if (!S().hookKey || key == 27) S().hookKey = key;
  return true;
}
void ResetInputState() {
  auto resolver = S().resolver;
  auto pointCheck = S().pointCheck;
  auto outlines = S().outlineProvider;
  S() = InputState();
  S().resolver = resolver;
  S().pointCheck = pointCheck;
  S().outlineProvider = outlines;
}
}  // namespace fw
}  // namespace zavplat

int m4vInterfaceMgr::PickSCObject(int& key, std::vector<vDrawDbEntity*>& picked, std::vector<m4vPoint3d>& points,
                                  vDrawCallBack* cb, const CString& prompt, int) {
  return DoPick(key, picked, points, cb, prompt);
}

int m4vInterfaceMgr::PolygonPickSCObject(int& key, std::vector<vDrawDbEntity*>& picked,
                                         std::vector<m4vPoint3d>& points, vDrawCallBack* cb, const CString& prompt,
                                         int) {
  return DoPick(key, picked, points, cb, prompt);
}

int m4vInterfaceMgr::GetSCPoint(m4vPoint3d& pt, vDrawCallBack* cb, const CString& prompt, int, const m4vPoint3d*,
                                int, const m4vPoint3d*) {
  auto a = Wait({AnswerKind::Point, AnswerKind::Key}, prompt);
  if (!a) return kInputCancel;
  if (a->kind == AnswerKind::Key) return KeyResult(*a, nullptr);
  if (!PointAccepted(m4vPoint3d(a->x, a->y, a->z))) return kInputCancel;
  pt = m4vPoint3d(a->x, a->y, a->z);
  SetKeyRecord(1);
  if (cb) Preview(cb, pt, nullptr);
  return kInputPicked | kInputPoint | kInputKeyData;
}

int m4vInterfaceMgr::GetSCInit(int& value, const CString& prompt, int) {
  auto a = Wait({AnswerKind::Value, AnswerKind::Key}, prompt);
  if (!a) return kInputCancel;
  if (a->kind == AnswerKind::Key) return KeyResult(*a, nullptr);
  long v = 0;
  if (!ParseInt(Trim(a->text), v) || v < INT32_MIN || v > INT32_MAX) {
    zavplat::ScriptedInput::Instance().Refuse(L"not an integer: " + a->text);
    return kInputCancel;
  }
  value = static_cast<int>(v);
  return kInputPicked;
}

int m4vInterfaceMgr::GetSCAngle(double& radians, vDrawCallBack*, const CString& prompt, int) {
  auto a = Wait({AnswerKind::Value, AnswerKind::Key}, prompt);
  if (!a) return kInputCancel;
  if (a->kind == AnswerKind::Key) return KeyResult(*a, nullptr);
  // The whole text one finite number of degrees.
  const std::wstring t = Trim(a->text);
  wchar_t* end = nullptr;
  double deg = t.empty() ? 0 : std::wcstod(t.c_str(), &end);
  if (!end || *end != 0 || !std::isfinite(deg)) {
    zavplat::ScriptedInput::Instance().Refuse(L"not an angle: " + a->text);
    return kInputCancel;
  }
  radians = deg * M_PI / 180.0;
  return kInputPicked;
}

int m4vInterfaceMgr::GetSCString(CString& value, const CString& prompt) {
  auto a = Wait({AnswerKind::Value, AnswerKind::Key}, prompt);
  if (!a) return kInputCancel;
  if (a->kind == AnswerKind::Key) return KeyResult(*a, nullptr);
  value = CString(a->text);
  return kInputPicked;
}

int m4vInterfaceMgr::GetReTurnDatas(const m4vResBuf*& records) {
  records = S().ret.empty() ? nullptr : S().ret.data();
  return static_cast<int>(S().ret.size());
}

int m4vInterfaceMgr::GetReTurnDatas(std::vector<m4vResBuf>& records) {
  records = S().ret;
  return static_cast<int>(records.size());
}

void m4vInterfaceMgr::AbortSCOperator() { zavplat::fw::RequestAbort(); }
bool m4vInterfaceMgr::isDowncontrolKey() { return S().ctrlDown; }
bool m4vInterfaceMgr::isDealwithControlKey() { return S().dealCtrl; }
void m4vInterfaceMgr::dealwithControlKey(bool on) { S().dealCtrl = on; }
void m4vInterfaceMgr::appendAbortKey(int key) { S().abortKeys.push_back(key); }
void m4vInterfaceMgr::clearAbortKeyArray() { S().abortKeys.clear(); }
bool m4vInterfaceMgr::isEnableChangeSelectMethodbyTab() { return S().tabSwitch; }
void m4vInterfaceMgr::enableChangeSelectMethodbyTab(bool on) { S().tabSwitch = on; }
unsigned m4vInterfaceMgr::GetPickState() { return S().pickState; }
void m4vInterfaceMgr::SetPickState(unsigned bit, bool on) {
  if (on) S().pickState |= bit;
  else S().pickState &= ~bit;
}
void m4vInterfaceMgr::SetPickState(unsigned whole) { S().pickState = whole; }
void m4vInterfaceMgr::RecoverPrimPickState() { S().pickState = 0; }
