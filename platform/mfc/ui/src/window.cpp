// Window records, message dispatch, focus, the posted-message queue and hooks.
#include <algorithm>
#include <deque>
#include <unordered_set>

#include <afxwin.h>
#include "gdi/recording.h"
#include "mfc/ui/window.h"
#include "internal.h"

namespace zavplat::ui {
namespace {

std::unordered_set<const void*>& Live() {
  static std::unordered_set<const void*> live;
  return live;
}

std::deque<MSG>& Posted() {
  static std::deque<MSG> posted;
  return posted;
}

HWND& FocusWindow() {
  static HWND focus = nullptr;
  return focus;
}

struct Hook {
  int type;
  HOOKPROC proc;
};
std::vector<std::unique_ptr<Hook>>& Hooks() {
  static std::vector<std::unique_ptr<Hook>> hooks;
  return hooks;
}

bool IsEdit(const WindowRec* r) { return r->cls == L"Edit"; }
bool IsCombo(const WindowRec* r) { return r->cls == L"ComboBox"; }
bool IsButton(const WindowRec* r) { return r->cls == L"Button"; }

}  // namespace

WindowRec* Rec(HWND hwnd) {
  return hwnd && Live().count(hwnd) ? static_cast<WindowRec*>(hwnd) : nullptr;
}

HWND CreateWindowRec(const std::wstring& cls, const std::wstring& text, DWORD style, DWORD exStyle,
                     const RECT& rect, HWND parent, int id) {
  auto* rec = new WindowRec{};
  rec->cls = cls;
  rec->text = text;
  rec->style = style;
  rec->exStyle = exStyle;
  rec->rect = rect;
  rec->id = id;
  rec->parent = Rec(parent);
  if (rec->parent) rec->parent->children.push_back(rec);
  rec->surface = gdi::CreateRecordingDC(std::max<LONG>(1, rect.right - rect.left),
                                        std::max<LONG>(1, rect.bottom - rect.top));
  Live().insert(rec);
  return rec;
}

void DestroyWindowRec(HWND hwnd) {
  WindowRec* rec = Rec(hwnd);
  if (!rec) return;
  Dispatch(hwnd, WM_DESTROY, 0, 0);
  // Children go after their parent has heard WM_DESTROY, as on Windows.
  while (!rec->children.empty()) DestroyWindowRec(rec->children.back());
  if (FocusWindow() == hwnd) FocusWindow() = nullptr;
  if (CaptureWindow() == hwnd) CaptureWindow() = nullptr;
  CWnd* attached = rec->attached;
  Dispatch(hwnd, WM_NCDESTROY, 0, 0);
  if (rec->parent) {
    auto& siblings = rec->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), rec), siblings.end());
  }
  Live().erase(rec);
  std::erase_if(Posted(), [&](const MSG& m) { return m.hwnd == hwnd; });
  if (attached && attached->m_hWnd == hwnd) WindowAccess::Detached(attached);
  DeleteDC(rec->surface);
  delete rec;
}

LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRec* rec = Rec(hwnd);
  if (!rec) return 0;
  if (rec->attached) return WindowAccess::Proc(rec->attached, message, wParam, lParam);
  return ClassProc(rec, message, wParam, lParam);
}

void NotifyParent(WindowRec* control, UINT code) {
  if (!control || !control->parent) return;
  Dispatch(control->parent, WM_COMMAND, MAKELONG(control->id, code), reinterpret_cast<LPARAM>(Handle(control)));
}

std::vector<WindowRec*> RadioGroup(WindowRec* control) {
  std::vector<WindowRec*> group;
  if (!control || !control->parent) return group;
  auto& sib = control->parent->children;
  auto it = std::find(sib.begin(), sib.end(), control);
  if (it == sib.end()) return group;
  auto start = it;
  while (start != sib.begin() && !((*start)->style & WS_GROUP)) --start;
  for (auto p = start; p != sib.end(); ++p) {
    if (p != start && ((*p)->style & WS_GROUP)) break;
    DWORD type = (*p)->style & BS_TYPEMASK;
    if (IsButton(*p) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)) group.push_back(*p);
  }
  return group;
}

void ClickButton(WindowRec* b) {
  if (!b) return;
  DWORD type = b->style & BS_TYPEMASK;
  if (IsButton(b)) {
    if (type == BS_AUTOCHECKBOX) {
      b->check = b->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    } else if (type == BS_AUTO3STATE) {
      b->check = (b->check + 1) % 3;
    } else if (type == BS_AUTORADIOBUTTON) {
      for (WindowRec* r : RadioGroup(b)) r->check = r == b ? BST_CHECKED : BST_UNCHECKED;
    }
  }
  NotifyParent(b, BN_CLICKED);
}

void DrainPostedMessages() {
  // Messages posted while draining run in the same pass, in order.
  for (int guard = 0; !Posted().empty() && guard < 100000; ++guard) {
    MSG m = Posted().front();
    Posted().pop_front();
    Dispatch(m.hwnd, m.message, m.wParam, m.lParam);
  }
}

std::size_t PostedCount() { return Posted().size(); }

std::vector<CDialog*>& ModalStackRef() {
  static std::vector<CDialog*> stack;
  return stack;
}
const std::vector<CDialog*>& ModalStack() { return ModalStackRef(); }
void PushModal(CDialog* d) { ModalStackRef().push_back(d); }
void PopModal(CDialog* d) {
  auto& s = ModalStackRef();
  s.erase(std::remove(s.begin(), s.end(), d), s.end());
}

bool RunMessageHooks(MSG& msg) {
  for (auto& h : Hooks()) {
    if (h->type != WH_GETMESSAGE) continue;
    h->proc(HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(&msg));
    return msg.message != WM_NULL;  // the first hook calls the rest through CallNextHookEx
  }
  return true;
}

RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
  auto px = [](int v) { return static_cast<LONG>(v * 6 / 4); };
  auto py = [](int v) { return static_cast<LONG>(v * 13 / 8); };
  return RECT{px(x), py(y), px(x + cx), py(y + cy)};
}

HWND MainWindow() {
  static HWND main = CreateWindowRec(L"ZavsMainFrame", L"zavs", WS_OVERLAPPED | WS_VISIBLE, 0,
                                     RECT{0, 0, 1920, 1080}, nullptr, 0);
  return main;
}

HWND& Focus() { return FocusWindow(); }

// Focus moves: the old window hears WM_KILLFOCUS (edits and combos also tell their parent), then
// the new one WM_SETFOCUS.
HWND MoveFocus(HWND to) {
  HWND from = FocusWindow();
  if (from == to) return from;
  FocusWindow() = to;
  if (Rec(from)) Dispatch(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
  // The handler may have destroyed the window (a closing in-place editor does).
  if (WindowRec* old = Rec(from)) {
    if (IsEdit(old)) NotifyParent(old, EN_KILLFOCUS);
    else if (IsCombo(old)) NotifyParent(old, CBN_KILLFOCUS);
  }
  if (WindowRec* now = Rec(to)) {
    Dispatch(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
    if (IsEdit(now)) NotifyParent(now, EN_SETFOCUS);
    else if (IsCombo(now)) NotifyParent(now, CBN_SETFOCUS);
  }
  return from;
}

HHOOK AddHook(int type, HOOKPROC proc) {
  Hooks().push_back(std::make_unique<Hook>(Hook{type, proc}));
  return Hooks().back().get();
}

bool RemoveHook(HHOOK hook) {
  auto& h = Hooks();
  auto it = std::find_if(h.begin(), h.end(), [&](auto& p) { return p.get() == hook; });
  if (it == h.end()) return false;
  h.erase(it);
  return true;
}

LRESULT NextHook(HHOOK hook, int code, WPARAM w, LPARAM l) {
  auto& h = Hooks();
  auto it = std::find_if(h.begin(), h.end(), [&](auto& p) { return p.get() == hook; });
  if (it == h.end()) return 0;
  int type = (*it)->type;
  for (++it; it != h.end(); ++it)
    if ((*it)->type == type) return (*it)->proc(code, w, l);
  return 0;
}

void PostToQueue(HWND hwnd, UINT message, WPARAM w, LPARAM l) { Posted().push_back(MSG{hwnd, message, w, l, 0, {0, 0}}); }

}  // namespace zavplat::ui
