// CTabCtrl, CRichEditCtrl, CProgressCtrl, CSpinButtonCtrl, CToolTipCtrl and registered messages.
#include <afxcmn.h>

#include <algorithm>
#include <map>

#include "internal.h"

using namespace zavplat::ui;

UINT RegisterWindowMessageW(LPCWSTR name) {
  static std::map<std::wstring, UINT> registered;
  if (!name || !*name) return 0;
  auto it = registered.find(name);
  if (it != registered.end()) return it->second;
  UINT id = 0xC000 + static_cast<UINT>(registered.size());
  registered.emplace(name, id);
  return id;
}

// ---- CTabCtrl --------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysTabControl32", L"", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(TCIF_TEXT, item, text, -1, 0); }
LONG CTabCtrl::InsertItem(int item, LPCTSTR text, int image) {
  return InsertItem(TCIF_TEXT | TCIF_IMAGE, item, text, image, 0);
}
LONG CTabCtrl::InsertItem(int item, TCITEM* info) {
  if (!info) return -1;
  return InsertItem(info->mask, item, info->pszText, info->iImage, info->lParam);
}

LONG CTabCtrl::InsertItem(UINT mask, int item, LPCTSTR text, int image, LPARAM data) {
  if (!m_hWnd) return -1;
  Tab t;
  if ((mask & TCIF_TEXT) && text) t.text = text;
  if (mask & TCIF_IMAGE) t.image = image;
  if (mask & TCIF_PARAM) t.data = data;
  int at = std::clamp(item, 0, GetItemCount());
  tabs_.insert(tabs_.begin() + at, t);
  // The first tab becomes the selection; later ones keep it on the same tab.
  if (sel_ < 0) sel_ = 0;
  else if (sel_ >= at && GetItemCount() > 1) ++sel_;
  return at;
}

BOOL CTabCtrl::DeleteItem(int item) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  tabs_.erase(tabs_.begin() + item);
  if (sel_ == item) sel_ = -1;
  else if (sel_ > item) --sel_;
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  tabs_.clear();
  sel_ = -1;
  return TRUE;
}

int CTabCtrl::SetCurSel(int item) {
  if (item < 0 || item >= GetItemCount()) return -1;
  int old = sel_;
  sel_ = item;
  return old;
}

BOOL CTabCtrl::GetItem(int item, TCITEM* info) const {
  if (!info || item < 0 || item >= GetItemCount()) return FALSE;
  const Tab& t = tabs_[item];
  if ((info->mask & TCIF_TEXT) && info->pszText && info->cchTextMax > 0) {
    size_t n = std::min(t.text.size(), static_cast<size_t>(info->cchTextMax - 1));
    std::copy_n(t.text.begin(), n, info->pszText);
    info->pszText[n] = 0;
  }
  if (info->mask & TCIF_IMAGE) info->iImage = t.image;
  if (info->mask & TCIF_PARAM) info->lParam = t.data;
  return TRUE;
}

BOOL CTabCtrl::SetItem(int item, TCITEM* info) {
  if (!info || item < 0 || item >= GetItemCount()) return FALSE;
  Tab& t = tabs_[item];
  if (info->mask & TCIF_TEXT) t.text = info->pszText ? info->pszText : L"";
  if (info->mask & TCIF_IMAGE) t.image = info->iImage;
  if (info->mask & TCIF_PARAM) t.data = info->lParam;
  return TRUE;
}

CString CTabCtrl::TabText(int item) const {
  return item >= 0 && item < GetItemCount() ? CString(tabs_[item].text.c_str()) : CString();
}

BOOL CTabCtrl::GetItemRect(int item, LPRECT rect) const {
  if (!rect || item < 0 || item >= GetItemCount()) return FALSE;
  int x = 2;
  for (int i = 0; i < item; ++i) x += TextWidth(tabs_[i].text) + 12;
  *rect = RECT{x, 2, x + TextWidth(tabs_[item].text) + 12, kTabHeight};
  return TRUE;
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const {
  if (!rect) return;
  int d = larger ? -1 : 1;
  rect->left += 4 * d;
  rect->right -= 4 * d;
  rect->top += (kTabHeight + 2) * d;
  rect->bottom -= 4 * d;
}

int CTabCtrl::HitTest(CPoint point) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    CRect r;
    GetItemRect(i, &r);
    if (r.PtInRect(point)) return i;
  }
  return -1;
}

bool CTabCtrl::ClickTab(int item) {
  if (item < 0 || item >= GetItemCount()) return false;
  SetFocus();
  if (item == sel_) return true;
  NMHDR nm{};
  if (SendNotify(this, nm, TCN_SELCHANGING) != 0) return false;
  sel_ = item;
  SendNotify(this, nm, TCN_SELCHANGE);
  return true;
}

LRESULT CTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    int i = HitTest(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    if (i >= 0) ClickTab(i);
    return 0;
  }
  if (message == WM_PAINT) {
    CPaintDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetItemCount(); ++i) {
      CRect r;
      GetItemRect(i, &r);
      if (i == sel_) r.InflateRect(0, 2);
      dc.Rectangle(&r);
      dc.DrawText(tabs_[i].text.c_str(), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    return 0;
  }
  if (message == WM_NCDESTROY) {
    tabs_.clear();
    sel_ = -1;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- CRichEditCtrl ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"RichEdit20W", L"", style, rect, parent, id);
}

namespace {
// CR LF and a lone LF become one paragraph end (CR).
std::wstring ToControlText(const std::wstring& in) {
  std::wstring out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == L'\r' && i + 1 < in.size() && in[i + 1] == L'\n') {
      out.push_back(L'\r');
      ++i;
    } else if (in[i] == L'\n') {
      out.push_back(L'\r');
    } else {
      out.push_back(in[i]);
    }
  }
  return out;
}

std::wstring ToWindowText(const std::wstring& in) {
  std::wstring out;
  for (wchar_t c : in) {
    out.push_back(c);
    if (c == L'\r') out.push_back(L'\n');
  }
  return out;
}
}  // namespace

void CRichEditCtrl::SyncWindowText() {
  if (WindowRec* r = Rec(m_hWnd)) r->text = ToWindowText(text_);
}

void CRichEditCtrl::SetContent(const std::wstring& text) {
  text_ = ToControlText(text);
  if (limit_ > 0 && static_cast<long>(text_.size()) > limit_) text_.resize(static_cast<size_t>(limit_));
  formats_.assign(text_.size(), default_);
  selStart_ = selEnd_ = 0;
  SyncWindowText();
}

long CRichEditCtrl::GetTextLength() const { return static_cast<long>(ToWindowText(text_).size()); }
long CRichEditCtrl::GetTextLengthEx() const { return static_cast<long>(text_.size()); }
CString CRichEditCtrl::GetText() const { return CString(text_.c_str()); }

CString CRichEditCtrl::GetTextRange(long first, long last) const {
  long n = static_cast<long>(text_.size());
  if (last < 0 || last > n) last = n;
  first = std::clamp(first, 0L, n);
  if (last <= first) return CString();
  return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(last - first)).c_str());
}

void CRichEditCtrl::SetSel(long start, long end) {
  long n = static_cast<long>(text_.size());
  if (start == 0 && end == -1) {
    selStart_ = 0;
    selEnd_ = n;
    return;
  }
  if (start < 0) {
    selStart_ = selEnd_ = n;
    return;
  }
  if (end < 0 || end > n) end = n;
  selStart_ = std::clamp(std::min(start, end), 0L, n);
  selEnd_ = std::clamp(std::max(start, end), 0L, n);
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  start = selStart_;
  end = selEnd_;
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text, BOOL) {
  std::wstring t = ToControlText(text ? text : L"");
  Format f = selStart_ < static_cast<long>(formats_.size()) ? formats_[static_cast<size_t>(selStart_)] : default_;
  text_.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_), t);
  formats_.erase(formats_.begin() + selStart_, formats_.begin() + selEnd_);
  formats_.insert(formats_.begin() + selStart_, t.size(), f);
  selStart_ = selEnd_ = selStart_ + static_cast<long>(t.size());
  SyncWindowText();
}

static void Apply(CRichEditCtrl::Format& f, const CHARFORMAT2& cf) {
  if (cf.dwMask & CFM_BOLD) f.bold = (cf.dwEffects & CFE_BOLD) != 0;
  if (cf.dwMask & CFM_ITALIC) f.italic = (cf.dwEffects & CFE_ITALIC) != 0;
  if (cf.dwMask & CFM_UNDERLINE) f.underline = (cf.dwEffects & CFE_UNDERLINE) != 0;
  if (cf.dwMask & CFM_COLOR) {
    f.autoColor = (cf.dwEffects & CFE_AUTOCOLOR) != 0;
    f.color = f.autoColor ? 0 : cf.crTextColor;
  }
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf) {
  for (long i = selStart_; i < selEnd_; ++i) Apply(formats_[static_cast<size_t>(i)], cf);
  return TRUE;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& cf) {
  Apply(default_, cf);
  return TRUE;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& cf) const {
  Format f = FormatAt(selStart_);
  cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR;
  cf.dwEffects = (f.bold ? CFE_BOLD : 0) | (f.italic ? CFE_ITALIC : 0) | (f.underline ? CFE_UNDERLINE : 0) |
                 (f.autoColor ? CFE_AUTOCOLOR : 0);
  cf.crTextColor = f.color;
  return cf.dwMask;
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColor, COLORREF color) {
  COLORREF old = background_;
  background_ = systemColor ? RGB(255, 255, 255) : color;
  return old;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
  ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
  return TRUE;
}

void CRichEditCtrl::ShowScrollBar(UINT bar, BOOL show) {
  if (bar == SB_VERT || bar == SB_BOTH) vscroll_ = show != FALSE;
}

CRichEditCtrl::Format CRichEditCtrl::FormatAt(long position) const {
  if (position < 0 || position >= static_cast<long>(formats_.size())) return default_;
  return formats_[static_cast<size_t>(position)];
}

std::vector<CRichEditCtrl::Run> CRichEditCtrl::Runs() const {
  std::vector<Run> runs;
  for (size_t i = 0; i < formats_.size(); ++i) {
    if (!runs.empty() && runs.back().format == formats_[i]) runs.back().end = static_cast<long>(i + 1);
    else runs.push_back(Run{static_cast<long>(i), static_cast<long>(i + 1), formats_[i]});
  }
  return runs;
}

LRESULT CRichEditCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      SetContent(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
      if (eventMask_ & ENM_CHANGE) NotifyParent(Rec(m_hWnd), EN_CHANGE);
      return TRUE;
    case WM_KILLFOCUS:
      selStart_ = selEnd_;
      return 0;
    case WM_NCDESTROY:
      text_.clear();
      formats_.clear();
      selStart_ = selEnd_ = 0;
      break;
    default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---- Progress, spin, tool tips ---------------------------------------------------------------

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_progress32", L"", style, rect, parent, id);
}

int CProgressCtrl::SetPos(int pos) {
  int old = pos_;
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  return old;
}

// Stepping past the end starts again at the lower bound, as the control does.
int CProgressCtrl::StepIt() {
  int old = pos_;
  pos_ += step_;
  if (pos_ > upper_) pos_ = lower_ + (pos_ - upper_);
  return old;
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id);
}

int CSpinButtonCtrl::SetPos32(int pos) {
  int old = pos_;
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  if (buddy_) buddy_->SetWindowText(std::to_wstring(pos_).c_str());
  return old;
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  if (error) *error = FALSE;
  return pos_;
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CWnd::Create(L"tooltips_class32", L"", style | WS_POPUP, RECT{0, 0, 0, 0}, parent, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCTSTR text, LPCRECT, UINT_PTR) {
  if (!tool || !tool->m_hWnd) return FALSE;
  tools_[tool->m_hWnd] = text == LPSTR_TEXTCALLBACK || !text ? L"" : text;
  return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, UINT textId, LPCRECT rect, UINT_PTR id) {
  CString text;
  text.LoadString(textId);
  return AddTool(tool, text.GetString(), rect, id);
}

void CToolTipCtrl::DelTool(CWnd* tool, UINT_PTR) {
  if (tool) tools_.erase(tool->m_hWnd);
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* tool, UINT_PTR) {
  if (tool && tools_.count(tool->m_hWnd)) tools_[tool->m_hWnd] = text ? text : L"";
}

CString CToolTipCtrl::ToolText(CWnd* tool) const {
  auto it = tool ? tools_.find(tool->m_hWnd) : tools_.end();
  return it == tools_.end() ? CString() : CString(it->second.c_str());
}

// ---- CCheckListBox ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

void CCheckListBox::SetCheck(int index, int check) {
  if (index >= 0 && index < static_cast<int>(states_.size())) states_[index].check = check;
}

int CCheckListBox::GetCheck(int index) const {
  return index >= 0 && index < static_cast<int>(states_.size()) ? states_[index].check : 0;
}

void CCheckListBox::Enable(int index, BOOL enable) {
  if (index >= 0 && index < static_cast<int>(states_.size())) states_[index].enabled = enable != FALSE;
}

BOOL CCheckListBox::IsEnabled(int index) const {
  return index >= 0 && index < static_cast<int>(states_.size()) && states_[index].enabled ? TRUE : FALSE;
}

bool CCheckListBox::ToggleByUser(int index) {
  if (!IsWindowEnabled() || !IsEnabled(index)) return false;
  int states = (checkStyle_ == BS_AUTO3STATE || checkStyle_ == BS_3STATE) ? 3 : 2;
  states_[index].check = (states_[index].check + 1) % states;
  NotifyParent(Rec(m_hWnd), CLBN_CHKCHANGE);
  DrainPostedMessages();
  return true;
}

LRESULT CCheckListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return 0;  // the list box class answers other messages with LB_ERR
  LRESULT r = CListBox::DefWindowProc(message, wParam, lParam);
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
      if (r >= 0 && r <= static_cast<LRESULT>(states_.size())) states_.insert(states_.begin() + r, State{});
      break;
    case LB_DELETESTRING:
      if (r != LB_ERR && wParam < states_.size()) states_.erase(states_.begin() + static_cast<long>(wParam));
      break;
    case LB_RESETCONTENT:
    case WM_NCDESTROY:
      states_.clear();
      break;
    default: break;
  }
  return r;
}
