// Message maps: static tables of (message, notification code, control id range, handler) that a
// window walks from its own class up to CCmdTarget. Handlers are typed thunks built by the ON_...
// macros, so a handler has the signature MFC gives it.
#pragma once
#include <functional>
#include <windows.h>
#include "mfc/ui/messages.h"

class CCmdTarget;

struct AFX_MSGMAP_ENTRY {
  UINT message = 0;  // 0 ends the table
  UINT code = 0;     // notification code for WM_COMMAND and WM_NOTIFY entries
  UINT idFirst = 0, idLast = 0;
  // Returns the message result; sets handled to false to let the search go on.
  std::function<LRESULT(CCmdTarget*, UINT id, WPARAM, LPARAM, bool& handled)> fn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected notifications reach the control itself under these message numbers.
#define WM_REFLECT_BASE 0xBC00

#define afx_msg

#define DECLARE_MESSAGE_MAP()                       \
 protected:                                         \
  static const AFX_MSGMAP* GetThisMessageMap();     \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                    \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }    \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                     \
    using ThisClass = theClass;                                                         \
    using TheBaseClass = baseClass;                                                     \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                               \
  AFX_MSGMAP_ENTRY{}                                                                    \
  };                                                                                    \
  static const AFX_MSGMAP map{&TheBaseClass::GetThisMessageMap, entries};               \
  return &map;                                                                          \
  }

namespace zavplat::ui::mm {

template <class T, class F>
AFX_MSGMAP_ENTRY Entry(UINT message, UINT code, UINT first, UINT last, F body) {
  return AFX_MSGMAP_ENTRY{message, code, first, last,
                          [body](CCmdTarget* t, UINT id, WPARAM w, LPARAM l, bool& handled) -> LRESULT {
                            return body(static_cast<T*>(t), id, w, l, handled);
                          }};
}

}  // namespace zavplat::ui::mm

#define ZAV_MM_ENTRY(msg, code, first, last, ...)                                                 \
  zavplat::ui::mm::Entry<ThisClass>(msg, code, first, last,                                       \
      [](ThisClass* self, UINT id, WPARAM wParam, LPARAM lParam, bool& handled) -> LRESULT {     \
        (void)self; (void)id; (void)wParam; (void)lParam; (void)handled; __VA_ARGS__ }),

// Commands and control notifications (WM_COMMAND)
#define ON_COMMAND(id, fn) ZAV_MM_ENTRY(WM_COMMAND, 0, id, id, self->fn(); return 0;)
#define ON_COMMAND_RANGE(first, last, fn) ZAV_MM_ENTRY(WM_COMMAND, 0, first, last, self->fn(id); return 0;)
#define ON_CONTROL(code, id, fn) ZAV_MM_ENTRY(WM_COMMAND, code, id, id, self->fn(); return 0;)
#define ON_CONTROL_RANGE(code, first, last, fn) ZAV_MM_ENTRY(WM_COMMAND, code, first, last, self->fn(id); return 0;)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_CONTROL_REFLECT(code, fn) ZAV_MM_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self->fn(); return 0;)

// Notifications (WM_NOTIFY): fn(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, fn) \
  ZAV_MM_ENTRY(WM_NOTIFY, code, id, id, LRESULT r = 0; self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;)
#define ON_NOTIFY_RANGE(code, first, last, fn) \
  ZAV_MM_ENTRY(WM_NOTIFY, code, first, last, LRESULT r = 0; self->fn(id, reinterpret_cast<NMHDR*>(lParam), &r); return r;)
#define ON_NOTIFY_REFLECT(code, fn) \
  ZAV_MM_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, LRESULT r = 0; self->fn(reinterpret_cast<NMHDR*>(lParam), &r); return r;)

// User and registered messages: LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(msg, fn) ZAV_MM_ENTRY(msg, 0, 0, 0, return self->fn(wParam, lParam);)
#define ON_REGISTERED_MESSAGE(msgVar, fn) ZAV_MM_ENTRY(msgVar, 0, 0, 0, return self->fn(wParam, lParam);)

// Window messages with MFC's handler signatures
#define ON_WM_CREATE() ZAV_MM_ENTRY(WM_CREATE, 0, 0, 0, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)
#define ON_WM_DESTROY() ZAV_MM_ENTRY(WM_DESTROY, 0, 0, 0, self->OnDestroy(); return 0;)
#define ON_WM_CLOSE() ZAV_MM_ENTRY(WM_CLOSE, 0, 0, 0, self->OnClose(); return 0;)
#define ON_WM_PAINT() ZAV_MM_ENTRY(WM_PAINT, 0, 0, 0, self->OnPaint(); return 0;)
#define ON_WM_SIZE() \
  ZAV_MM_ENTRY(WM_SIZE, 0, 0, 0, self->OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_TIMER() ZAV_MM_ENTRY(WM_TIMER, 0, 0, 0, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_SHOWWINDOW() \
  ZAV_MM_ENTRY(WM_SHOWWINDOW, 0, 0, 0, self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return 0;)
#define ON_WM_SETFOCUS() ZAV_MM_ENTRY(WM_SETFOCUS, 0, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)
#define ON_WM_KILLFOCUS() ZAV_MM_ENTRY(WM_KILLFOCUS, 0, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)
#define ZAV_MOUSE_POINT CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))
#define ON_WM_LBUTTONDOWN() ZAV_MM_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, self->OnLButtonDown(static_cast<UINT>(wParam), ZAV_MOUSE_POINT); return 0;)
#define ON_WM_LBUTTONUP() ZAV_MM_ENTRY(WM_LBUTTONUP, 0, 0, 0, self->OnLButtonUp(static_cast<UINT>(wParam), ZAV_MOUSE_POINT); return 0;)
#define ON_WM_LBUTTONDBLCLK() ZAV_MM_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, self->OnLButtonDblClk(static_cast<UINT>(wParam), ZAV_MOUSE_POINT); return 0;)
#define ON_WM_RBUTTONDOWN() ZAV_MM_ENTRY(WM_RBUTTONDOWN, 0, 0, 0, self->OnRButtonDown(static_cast<UINT>(wParam), ZAV_MOUSE_POINT); return 0;)
#define ON_WM_RBUTTONUP() ZAV_MM_ENTRY(WM_RBUTTONUP, 0, 0, 0, self->OnRButtonUp(static_cast<UINT>(wParam), ZAV_MOUSE_POINT); return 0;)
#define ON_WM_MOUSEMOVE() ZAV_MM_ENTRY(WM_MOUSEMOVE, 0, 0, 0, self->OnMouseMove(static_cast<UINT>(wParam), ZAV_MOUSE_POINT); return 0;)
#define ON_WM_MOUSEWHEEL() \
  ZAV_MM_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, return self->OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), ZAV_MOUSE_POINT);)
#define ON_WM_KEYDOWN() \
  ZAV_MM_ENTRY(WM_KEYDOWN, 0, 0, 0, self->OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;)
#define ON_WM_ERASEBKGND() ZAV_MM_ENTRY(WM_ERASEBKGND, 0, 0, 0, return self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));)
