// CCmdTarget and CWnd: message-map dispatch and the window operations over the records.
#include <cwchar>

#include <testkit/scripted_input.h>
#include "internal.h"

using namespace zavplat::ui;

namespace zavplat::ui {
void ReportUiFailure(const std::wstring& message) { ScriptedInput::Instance().ReportFailure(message); }
std::wstring Wide(int value) { return std::to_wstring(value); }
}  // namespace zavplat::ui

// ---- CCmdTarget ----------------------------------------------------------------------------

CRuntimeClass* CCmdTarget::GetThisClass() {
  static CRuntimeClass rc{"CCmdTarget", static_cast<int>(sizeof(CCmdTarget)), nullptr, nullptr};
  return &rc;
}
CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return GetThisClass(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{}};
  static const AFX_MSGMAP map{nullptr, entries};
  return &map;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {

// Walks the maps from the object's class to the root; the first matching entry that handles
// the message wins.
bool SearchMaps(CCmdTarget* target, const AFX_MSGMAP* map, UINT message, UINT code, UINT id,
                WPARAM w, LPARAM l, LRESULT* result, bool matchCode) {
  for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->message; ++e) {
      if (e->message != message) continue;
      if (matchCode && (e->code != code || id < e->idFirst || id > e->idLast)) continue;
      bool handled = true;
      LRESULT r = e->fn(target, id, w, l, handled);
      if (handled) {
        if (result) *result = r;
        return true;
      }
    }
  }
  return false;
}

bool IsCommandStyle(UINT message) {
  return message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_COMMAND ||
         message == WM_REFLECT_BASE + WM_NOTIFY;
}

}  // namespace

// ---- CWnd ----------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{}};
  static const AFX_MSGMAP map{&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (WindowRec* rec = Rec(m_hWnd)) {
    if (rec->attached == this) {
      if (ownedTemporary_) {
        rec->attached = nullptr;
      } else {
        // Destroying the object destroys its window; it no longer hears the messages.
        rec->attached = nullptr;
        DestroyWindowRec(m_hWnd);
      }
    }
  }
}

LRESULT WindowAccess::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = wnd->m_hWnd;
  MSG msg{hwnd, message, wParam, lParam, 0, {0, 0}};
  const MSG* outer = wnd->currentMessage_;
  wnd->currentMessage_ = &msg;
  LRESULT r = wnd->WindowProc(message, wParam, lParam);
  // A handler may have destroyed its own window, and a self-deleting object itself with it:
  // touch the object only while its window still carries it.
  if (WindowRec* rec = Rec(hwnd); rec && rec->attached == wnd) wnd->currentMessage_ = outer;
  return r;
}

void WindowAccess::Detached(CWnd* wnd) {
  wnd->m_hWnd = nullptr;
  if (!wnd->ownedTemporary_) wnd->PostNcDestroy();
}

static std::unique_ptr<CWnd> MakeTemporaryFor(const std::wstring& cls) {
  if (cls == L"Button") return std::make_unique<CButton>();
  if (cls == L"Edit") return std::make_unique<CEdit>();
  if (cls == L"ComboBox") return std::make_unique<CComboBox>();
  if (cls == L"ListBox") return std::make_unique<CListBox>();
  if (cls == L"Static") return std::make_unique<CStatic>();
  return std::make_unique<CWnd>();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  WindowRec* rec = Rec(hwnd);
  return rec ? rec->attached : nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  WindowRec* rec = Rec(hwnd);
  if (!rec) return nullptr;
  if (rec->attached) return rec->attached;
  if (!rec->temporary) {
    // The temporary object has the class of the control, so that the usual
    // static_cast<CComboBox*>(GetDlgItem(id)) is a cast to what the object really is.
    rec->temporary = MakeTemporaryFor(rec->cls);
    rec->temporary->m_hWnd = hwnd;
    WindowAccess::SetTemporary(rec->temporary.get());
  }
  return rec->temporary.get();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void*) {
  return CreateEx(0, className, text, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  if (m_hWnd) return FALSE;
  HWND parentHwnd = parent ? parent->m_hWnd : nullptr;
  HWND h = CreateWindowRec(className ? className : L"", text ? text : L"", style, exStyle, rect,
                           parentHwnd, static_cast<int>(id));
  m_hWnd = h;
  Rec(h)->attached = this;
  CREATESTRUCTW cs{param, nullptr, nullptr, parentHwnd, rect.bottom - rect.top, rect.right - rect.left,
                   rect.top, rect.left, static_cast<LONG>(style), text, className, exStyle};
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (!Rec(m_hWnd)) return FALSE;
  DestroyWindowRec(m_hWnd);
  return TRUE;
}

BOOL CWnd::Attach(HWND hwnd) {
  WindowRec* rec = Rec(hwnd);
  if (!rec || m_hWnd || (rec->attached && rec->attached != this)) return FALSE;
  rec->attached = this;
  m_hWnd = hwnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (WindowRec* rec = Rec(h); rec && rec->attached == this) rec->attached = nullptr;
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND child = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return child ? SubclassWindow(child) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) {
      if (result) *result = 1;
      return TRUE;
    }
    return FALSE;
  }
  if (message == WM_NOTIFY) {
    LRESULT r = 0;
    if (OnNotify(wParam, lParam, &r)) {
      if (result) *result = r;
      return TRUE;
    }
    return FALSE;
  }
  if (IsCommandStyle(message)) return FALSE;
  return SearchMaps(this, GetMessageMap(), message, 0, 0, wParam, lParam, result, false) ? TRUE : FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRec* rec = Rec(m_hWnd);
  return rec ? ClassProc(rec, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
  return currentMessage_ ? DefWindowProc(currentMessage_->message, currentMessage_->wParam,
                                         currentMessage_->lParam)
                         : 0;
}

// A control's own reflected handler goes first, then the parent's map.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam), code = HIWORD(wParam);
  if (CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam)); child && child != this) {
    LRESULT r = 0;
    if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &r)) return TRUE;
  }
  return SearchMaps(this, GetMessageMap(), WM_COMMAND, code, id, wParam, lParam, nullptr, true) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (!nm) return FALSE;
  if (CWnd* child = FromHandlePermanent(nm->hwndFrom); child && child != this) {
    if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
  }
  return SearchMaps(this, GetMessageMap(), WM_NOTIFY, nm->code, static_cast<UINT>(nm->idFrom), wParam,
                    lParam, result, true)
             ? TRUE
             : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  UINT code = message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->code : HIWORD(wParam);
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->message; ++e) {
      if (e->message != WM_REFLECT_BASE + message || e->code != code) continue;
      bool handled = true;
      LRESULT r = e->fn(this, 0, wParam, lParam, handled);
      if (handled) {
        if (result) *result = r;
        return TRUE;
      }
    }
  }
  return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException&) {
    return FALSE;
  }
  return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowTextW(m_hWnd, text); }

int CWnd::GetWindowText(CString& text) const {
  WindowRec* rec = Rec(m_hWnd);
  text = rec ? CString(rec->text) : CString();
  return text.GetLength();
}

int CWnd::GetWindowText(LPTSTR buffer, int max) const { return ::GetWindowTextW(m_hWnd, buffer, max); }

int CWnd::GetWindowTextLength() const {
  WindowRec* rec = Rec(m_hWnd);
  return rec ? static_cast<int>(rec->text.size()) : 0;
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int id) {
  WindowRec* rec = Rec(m_hWnd);
  if (!rec) return 0;
  int old = rec->id;
  rec->id = id;
  return old;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) { ::SetWindowTextW(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  WindowRec* rec = Rec(::GetDlgItem(m_hWnd, id));
  text = rec ? CString(rec->text) : CString();
  return text.GetLength();
}

// Reads the leading integer as GetDlgItemInt does: blanks, an optional sign, digits and nothing after.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  if (translated) *translated = FALSE;
  WindowRec* rec = Rec(::GetDlgItem(m_hWnd, id));
  if (!rec) return 0;
  const wchar_t* s = rec->text.c_str();
  while (*s == L' ' || *s == L'\t') ++s;
  bool negative = false;
  if (*s == L'-' && isSigned) { negative = true; ++s; }
  else if (*s == L'+') ++s;
  if (*s < L'0' || *s > L'9') return 0;
  long long v = 0;
  for (; *s >= L'0' && *s <= L'9'; ++s) {
    v = v * 10 + (*s - L'0');
    if (v > 0xFFFFFFFFLL) return 0;
  }
  while (*s == L' ' || *s == L'\t') ++s;
  if (*s) return 0;
  if (isSigned && v > (negative ? 2147483648LL : 2147483647LL)) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(negative ? -v : v);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  std::wstring text = isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(value);
  SetDlgItemText(id, text.c_str());
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, BM_SETCHECK, check, 0); }
UINT CWnd::IsDlgButtonChecked(int id) const {
  return static_cast<UINT>(Dispatch(::GetDlgItem(m_hWnd, id), BM_GETCHECK, 0, 0));
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  WindowRec* rec = Rec(m_hWnd);
  if (!rec) return;
  for (WindowRec* c : rec->children)
    if (c->id >= firstId && c->id <= lastId)
      Dispatch(c, BM_SETCHECK, c->id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  WindowRec* rec = Rec(m_hWnd);
  if (!rec) return 0;
  for (WindowRec* c : rec->children)
    if (c->id >= firstId && c->id <= lastId && c->check == BST_CHECKED) return c->id;
  return 0;
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT r, BOOL repaint) {
  MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
  WindowRec* rec = Rec(m_hWnd);
  if (!rec) return FALSE;
  RECT r = rec->rect;
  if (!(flags & SWP_NOMOVE)) { r.right += x - r.left; r.bottom += y - r.top; r.left = x; r.top = y; }
  if (!(flags & SWP_NOSIZE)) { r.right = r.left + cx; r.bottom = r.top + cy; }
  ::MoveWindow(m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

// Screen offset of a window's client area: the sum of its own and its ancestors' origins.
static POINT ClientOrigin(WindowRec* rec) {
  POINT o{0, 0};
  for (WindowRec* r = rec; r; r = r->parent) {
    o.x += r->rect.left;
    o.y += r->rect.top;
  }
  return o;
}

void CWnd::ClientToScreen(LPPOINT p) const {
  POINT o = ClientOrigin(Rec(m_hWnd));
  p->x += o.x;
  p->y += o.y;
}
void CWnd::ClientToScreen(LPRECT r) const {
  POINT o = ClientOrigin(Rec(m_hWnd));
  r->left += o.x; r->right += o.x; r->top += o.y; r->bottom += o.y;
}
void CWnd::ScreenToClient(LPPOINT p) const {
  POINT o = ClientOrigin(Rec(m_hWnd));
  p->x -= o.x;
  p->y -= o.y;
}
void CWnd::ScreenToClient(LPRECT r) const {
  POINT o = ClientOrigin(Rec(m_hWnd));
  r->left -= o.x; r->right -= o.x; r->top -= o.y; r->bottom -= o.y;
}

DWORD CWnd::GetStyle() const { WindowRec* r = Rec(m_hWnd); return r ? r->style : 0; }
DWORD CWnd::GetExStyle() const { WindowRec* r = Rec(m_hWnd); return r ? r->exStyle : 0; }
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  WindowRec* r = Rec(m_hWnd);
  if (!r) return FALSE;
  DWORD old = r->style;
  r->style = (r->style & ~remove) | add;
  return old != r->style;
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

void CWnd::SetFont(CFont* font, BOOL) {
  if (WindowRec* r = Rec(m_hWnd)) r->font = font ? static_cast<HFONT>(font->m_hObject) : nullptr;
}
CFont* CWnd::GetFont() const { return nullptr; }

void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT) {
  ::InvalidateRect(m_hWnd, nullptr, TRUE);
  return ::UpdateWindow(m_hWnd);
}

CDC* CWnd::GetDC() {
  WindowRec* r = Rec(m_hWnd);
  if (!r) return nullptr;
  auto* dc = new CDC;
  dc->Attach(r->surface);
  return dc;
}
int CWnd::ReleaseDC(CDC* dc) {
  if (!dc) return 0;
  dc->Detach();
  delete dc;
  return 1;
}

// Timers never fire by themselves: the driver fires them (FireTimer), so tests stay deterministic.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void (*)(HWND, UINT, UINT_PTR, DWORD)) {
  WindowRec* r = Rec(m_hWnd);
  if (!r) return 0;
  r->timers[id] = elapse;
  return id;
}
BOOL CWnd::KillTimer(UINT_PTR id) {
  WindowRec* r = Rec(m_hWnd);
  return r && r->timers.erase(id) ? TRUE : FALSE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  return ::MessageBoxW(m_hWnd, text, caption, type);
}

// ---- Win32 functions -----------------------------------------------------------------------

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(hwnd, message, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Rec(hwnd)) return FALSE;
  PostToQueue(hwnd, message, wParam, lParam);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Rec(hwnd) ? TRUE : FALSE; }

// Visible only when the window and all its ancestors are.
BOOL IsWindowVisible(HWND hwnd) {
  WindowRec* r = Rec(hwnd);
  if (!r) return FALSE;
  for (; r; r = r->parent)
    if (!(r->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  WindowRec* r = Rec(hwnd);
  return r && !(r->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowRec* r = Rec(hwnd);
  if (!r) return FALSE;
  BOOL wasDisabled = (r->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable) r->style &= ~WS_DISABLED;
  else r->style |= WS_DISABLED;
  if (wasDisabled != !enable) Dispatch(hwnd, WM_ENABLE, enable, 0);
  if (!enable && Focus() == hwnd) MoveFocus(nullptr);
  return wasDisabled;
}

BOOL ShowWindow(HWND hwnd, int command) {
  WindowRec* r = Rec(hwnd);
  if (!r) return FALSE;
  BOOL wasVisible = (r->style & WS_VISIBLE) ? TRUE : FALSE;
  bool show = command != SW_HIDE;
  if (show) r->style |= WS_VISIBLE;
  else r->style &= ~WS_VISIBLE;
  if (wasVisible != static_cast<BOOL>(show)) Dispatch(hwnd, WM_SHOWWINDOW, show, 0);
  return wasVisible;
}

HWND GetDlgItem(HWND dialog, int id) {
  WindowRec* r = Rec(dialog);
  if (!r) return nullptr;
  for (WindowRec* c : r->children)
    if (c->id == id) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  WindowRec* r = Rec(hwnd);
  return r ? r->id : 0;
}

HWND GetParent(HWND hwnd) {
  WindowRec* r = Rec(hwnd);
  return r ? r->parent : nullptr;
}

HWND GetFocus() { return Focus(); }

HWND SetFocus(HWND hwnd) {
  if (hwnd && !Rec(hwnd)) return nullptr;
  return MoveFocus(hwnd);
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  if (!Rec(hwnd)) return FALSE;
  return static_cast<BOOL>(Dispatch(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int max) {
  if (!Rec(hwnd) || !buffer || max <= 0) return 0;
  return static_cast<int>(Dispatch(hwnd, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buffer)));
}

BOOL DestroyWindow(HWND hwnd) {
  if (!Rec(hwnd)) return FALSE;
  DestroyWindowRec(hwnd);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  WindowRec* r = Rec(hwnd);
  if (!r || !rect) return FALSE;
  POINT o = r->parent ? ClientOrigin(r->parent) : POINT{0, 0};
  *rect = RECT{r->rect.left + o.x, r->rect.top + o.y, r->rect.right + o.x, r->rect.bottom + o.y};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  WindowRec* r = Rec(hwnd);
  if (!r || !rect) return FALSE;
  *rect = RECT{0, 0, r->rect.right - r->rect.left, r->rect.bottom - r->rect.top};
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  WindowRec* r = Rec(hwnd);
  if (!r) return FALSE;
  bool resized = width != r->rect.right - r->rect.left || height != r->rect.bottom - r->rect.top;
  r->rect = RECT{x, y, x + width, y + height};
  if (resized) Dispatch(hwnd, WM_SIZE, 0, MAKELONG(width, height));
  return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  WindowRec* r = Rec(hwnd);
  if (!r) return FALSE;
  r->invalid = true;
  return TRUE;
}

// Painting happens at once: the window's surface is cleared and WM_PAINT records anew.
BOOL UpdateWindow(HWND hwnd) {
  WindowRec* r = Rec(hwnd);
  if (!r) return FALSE;
  if (r->invalid) Dispatch(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

HHOOK SetWindowsHookExW(int type, HOOKPROC proc, HINSTANCE, DWORD) { return proc ? AddHook(type, proc) : nullptr; }
BOOL UnhookWindowsHookEx(HHOOK hook) { return RemoveHook(hook) ? TRUE : FALSE; }
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) { return NextHook(hook, code, wParam, lParam); }
DWORD GetCurrentThreadId() { return 1; }
