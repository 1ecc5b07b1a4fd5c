// Device contexts and GDI objects of the window layer, over the recording GDI.
#include <cstring>
#include <map>

#include "gdi/recording.h"
#include "mfc/ui/templates.h"
#include "internal.h"

using namespace zavplat::ui;

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  ::DeleteObject(m_hObject);
  m_hObject = nullptr;
  return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (!object || m_hObject) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CFont::CreateFontIndirect(const LOGFONTW* font) { return Attach(::CreateFontIndirectW(font)); }
BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR face) {
  return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                              outPrecision, clipPrecision, quality, pitchAndFamily, face));
}
// Point size in tenths: at 96 dpi one point is 96/72 pixels.
BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR face, CDC*) {
  LOGFONTW f{};
  f.lfHeight = -(pointSizeTenths * zavplat::gdi::kDpi / 720);
  f.lfWeight = FW_NORMAL;
  if (face) wcsncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&f);
}
int CFont::GetLogFont(LOGFONTW* font) const { return ::GetObjectW(m_hObject, sizeof(LOGFONTW), font); }

BOOL CBitmap::LoadBitmap(UINT resourceId) {
  int w = 0, h = 0;
  if (!FindBitmapSize(static_cast<int>(resourceId), w, h)) {
    // Pictures whose size nobody registered still load, as a small placeholder.
    w = 16;
    h = 16;
  }
  return Attach(zavplat::gdi::CreatePlaceholderBitmap(w, h, static_cast<int>(resourceId)));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}
int CBitmap::GetBitmap(BITMAP* info) const { return ::GetObjectW(m_hObject, sizeof(BITMAP), info); }

CDC::~CDC() {
  if (owned_ && m_hDC) ::DeleteDC(m_hDC);
}

// Wrappers handed out for raw handles live as long as the process, one per handle.
CDC* CDC::FromHandle(HDC dc) {
  static std::map<HDC, std::unique_ptr<CDC>> wrappers;
  auto& w = wrappers[dc];
  if (!w) {
    w = std::make_unique<CDC>();
    w->m_hDC = dc;
  }
  return w.get();
}

BOOL CDC::Attach(HDC dc) {
  if (!dc || m_hDC) return FALSE;
  m_hDC = dc;
  owned_ = false;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  m_hDC = nullptr;
  owned_ = false;
  return h;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  owned_ = true;
  return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  if (owned_) ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  owned_ = false;
  return TRUE;
}

namespace {
// The wrapper of a GDI object handed back by SelectObject: the caller reselects it later.
template <class T>
T* Wrap(HGDIOBJ h) {
  static std::map<HGDIOBJ, std::unique_ptr<T>> wrappers;
  if (!h) return nullptr;
  auto& w = wrappers[h];
  if (!w) {
    w = std::make_unique<T>();
    w->m_hObject = h;
  }
  return w.get();
}
}  // namespace

CGdiObject* CDC::SelectObject(CGdiObject* o) { return Wrap<CGdiObject>(::SelectObject(m_hDC, o ? o->m_hObject : nullptr)); }
CPen* CDC::SelectObject(CPen* o) { return Wrap<CPen>(::SelectObject(m_hDC, o ? o->m_hObject : nullptr)); }
CBrush* CDC::SelectObject(CBrush* o) { return Wrap<CBrush>(::SelectObject(m_hDC, o ? o->m_hObject : nullptr)); }
CFont* CDC::SelectObject(CFont* o) { return Wrap<CFont>(::SelectObject(m_hDC, o ? o->m_hObject : nullptr)); }
CBitmap* CDC::SelectObject(CBitmap* o) { return Wrap<CBitmap>(::SelectObject(m_hDC, o ? o->m_hObject : nullptr)); }
CGdiObject* CDC::SelectStockObject(int index) { return Wrap<CGdiObject>(::SelectObject(m_hDC, ::GetStockObject(index))); }

CPoint CDC::SetViewportOrg(int x, int y) {
  POINT old{};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::SetWindowOrg(int x, int y) {
  POINT old{};
  ::SetWindowOrgEx(m_hDC, x, y, &old);
  return old;
}
CSize CDC::SetWindowExt(int x, int y) {
  SIZE old{};
  ::SetWindowExtEx(m_hDC, x, y, &old);
  return old;
}
CSize CDC::SetViewportExt(int x, int y) {
  SIZE old{};
  ::SetViewportExtEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::MoveTo(int x, int y) {
  POINT old{};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}

void CDC::FillSolidRect(LPCRECT r, COLORREF color) {
  HBRUSH b = ::CreateSolidBrush(color);
  ::FillRect(m_hDC, r, b);
  ::DeleteObject(b);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}
void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(r->left, r->top, r->right - r->left - 1, 1, topLeft);
  FillSolidRect(r->left, r->top, 1, r->bottom - r->top - 1, topLeft);
  FillSolidRect(r->right - 1, r->top, 1, r->bottom - r->top, bottomRight);
  FillSolidRect(r->left, r->bottom - 1, r->right - r->left, 1, bottomRight);
}
CSize CDC::GetTextExtent(const CString& text) const {
  SIZE s{};
  ::GetTextExtentPoint32W(m_hDC, text, text.GetLength(), &s);
  return s;
}

// Painting starts on a fresh recording of the window's surface.
CPaintDC::CPaintDC(CWnd* wnd) : m_pWnd(wnd) {
  WindowRec* r = wnd ? Rec(wnd->m_hWnd) : nullptr;
  if (!r) return;
  zavplat::gdi::ClearDisplayList(r->surface);
  Attach(r->surface);
}
CPaintDC::~CPaintDC() {
  if (WindowRec* r = m_pWnd ? Rec(m_pWnd->m_hWnd) : nullptr) r->invalid = false;
  Detach();
}

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd) {
  if (WindowRec* r = wnd ? Rec(wnd->m_hWnd) : nullptr) Attach(r->surface);
}
CClientDC::~CClientDC() { Detach(); }
