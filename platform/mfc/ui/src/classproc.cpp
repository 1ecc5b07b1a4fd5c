// The built-in behaviour of the standard window classes: what a message does when no message
// map handles it.
#include <algorithm>
#include <cwctype>

#include "internal.h"

namespace zavplat::ui {
namespace {

#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

bool NoCaseEqual(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

bool NoCasePrefix(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && NoCaseEqual(text.substr(0, prefix.size()), prefix);
}

int Find(const std::vector<ListItem>& items, WPARAM startAfter, LPARAM text, bool exact) {
  if (!text) return -1;
  std::wstring wanted = reinterpret_cast<LPCWSTR>(text);
  int n = static_cast<int>(items.size());
  int start = static_cast<int>(static_cast<INT_PTR>(startAfter));
  for (int k = 1; k <= n; ++k) {
    int i = ((start < 0 ? -1 : start) + k) % n;
    if (exact ? NoCaseEqual(items[i].text, wanted) : NoCasePrefix(items[i].text, wanted)) return i;
  }
  return -1;
}

int InsertSorted(std::vector<ListItem>& items, const std::wstring& text) {
  auto it = std::find_if(items.begin(), items.end(), [&](const ListItem& i) { return i.text > text; });
  int at = static_cast<int>(it - items.begin());
  items.insert(it, ListItem{text});
  return at;
}

bool ValidIndex(const WindowRec* r, WPARAM w) { return static_cast<size_t>(w) < r->items.size(); }

// Messages that combo boxes and list boxes share, by their offset from the list box numbers.
LRESULT ListProc(WindowRec* r, UINT msg, WPARAM w, LPARAM l, bool combo, bool sorted) {
  auto text = [&] { return std::wstring(l ? reinterpret_cast<LPCWSTR>(l) : L""); };
  switch (msg) {
    case LB_ADDSTRING:
      if (sorted) return InsertSorted(r->items, text());
      r->items.push_back(ListItem{text()});
      return static_cast<LRESULT>(r->items.size() - 1);
    case LB_INSERTSTRING: {
      int at = static_cast<int>(static_cast<INT_PTR>(w));
      if (at < 0 || at > static_cast<int>(r->items.size())) at = static_cast<int>(r->items.size());
      r->items.insert(r->items.begin() + at, ListItem{text()});
      if (r->curSel >= at) ++r->curSel;
      return at;
    }
    case LB_DELETESTRING:
      if (!ValidIndex(r, w)) return LB_ERR;
      r->items.erase(r->items.begin() + static_cast<long>(w));
      if (r->curSel == static_cast<int>(w)) r->curSel = -1;
      else if (r->curSel > static_cast<int>(w)) --r->curSel;
      return static_cast<LRESULT>(r->items.size());
    case LB_RESETCONTENT:
      r->items.clear();
      r->curSel = -1;
      if (combo) r->text.clear();
      return 0;
    case LB_GETCOUNT: return static_cast<LRESULT>(r->items.size());
    case LB_GETCURSEL: return r->curSel;
    case LB_SETCURSEL:
      if (!ValidIndex(r, w)) {
        r->curSel = -1;
        if (combo) r->text.clear();
        return static_cast<INT_PTR>(w) == -1 && !combo ? 0 : LB_ERR;
      }
      r->curSel = static_cast<int>(w);
      if (combo) r->text = r->items[w].text;
      return r->curSel;
    case LB_GETTEXT:
      if (!ValidIndex(r, w)) return LB_ERR;
      if (l) std::wcscpy(reinterpret_cast<LPWSTR>(l), r->items[w].text.c_str());
      return static_cast<LRESULT>(r->items[w].text.size());
    case LB_GETTEXTLEN:
      return ValidIndex(r, w) ? static_cast<LRESULT>(r->items[w].text.size()) : LB_ERR;
    case LB_FINDSTRING: return Find(r->items, w, l, false);
    case LB_FINDSTRINGEXACT: return Find(r->items, w, l, true);
    case LB_SELECTSTRING: {
      int i = Find(r->items, w, l, false);
      if (i >= 0) {
        r->curSel = i;
        if (combo) r->text = r->items[i].text;
      }
      return i;
    }
    case LB_SETITEMDATA:
      if (!ValidIndex(r, w)) return LB_ERR;
      r->items[w].data = static_cast<DWORD_PTR>(l);
      return 0;
    case LB_GETITEMDATA: return ValidIndex(r, w) ? static_cast<LRESULT>(r->items[w].data) : LB_ERR;
    default: return LB_ERR;
  }
}

UINT ComboToList(UINT msg) {
  switch (msg) {
    case CB_ADDSTRING: return LB_ADDSTRING;
    case CB_INSERTSTRING: return LB_INSERTSTRING;
    case CB_DELETESTRING: return LB_DELETESTRING;
    case CB_RESETCONTENT: return LB_RESETCONTENT;
    case CB_GETCOUNT: return LB_GETCOUNT;
    case CB_GETCURSEL: return LB_GETCURSEL;
    case CB_SETCURSEL: return LB_SETCURSEL;
    case CB_GETLBTEXT: return LB_GETTEXT;
    case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
    case CB_FINDSTRING: return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
    case CB_SELECTSTRING: return LB_SELECTSTRING;
    case CB_SETITEMDATA: return LB_SETITEMDATA;
    case CB_GETITEMDATA: return LB_GETITEMDATA;
    default: return 0;
  }
}

}  // namespace

LRESULT ClassProc(WindowRec* r, UINT msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_SETTEXT: {
      std::wstring text = l ? reinterpret_cast<LPCWSTR>(l) : L"";
      if (r->cls == L"Edit" && r->limit && text.size() > r->limit) text.resize(r->limit);
      r->text = text;
      // Setting an edit's text is a change the parent hears about, as when typing.
      if (r->cls == L"Edit") {
        NotifyParent(r, EN_UPDATE);
        NotifyParent(r, EN_CHANGE);
      }
      return TRUE;
    }
    case WM_GETTEXT: {
      if (!l || !w) return 0;
      size_t n = std::min(r->text.size(), static_cast<size_t>(w) - 1);
      auto* out = reinterpret_cast<LPWSTR>(l);
      std::copy_n(r->text.begin(), n, out);
      out[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(r->text.size());
    case WM_PAINT:
      r->invalid = false;
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE:
      // A dialog closes like Cancel; other windows go away.
      if (r->cls == L"#32770") Dispatch(r, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
      else DestroyWindowRec(r);
      return 0;
    case WM_SETFONT:
      r->font = reinterpret_cast<HFONT>(w);
      return 0;
    default: break;
  }

  if (r->cls == L"Button") {
    switch (msg) {
      case BM_GETCHECK: return r->check;
      case BM_SETCHECK:
        r->check = static_cast<int>(w);  // no notification
        return 0;
      case BM_CLICK:
        ClickButton(r);
        return 0;
      default: return 0;
    }
  }
  if (r->cls == L"Edit") {
    switch (msg) {
      case EM_LIMITTEXT: r->limit = static_cast<UINT>(w); return 0;
      case EM_GETLIMITTEXT: return r->limit ? r->limit : 30000;
      case EM_SETSEL: {
        int len = static_cast<int>(r->text.size());
        int a = static_cast<int>(static_cast<INT_PTR>(w)), b = static_cast<int>(l);
        if (a == -1) { r->selStart = r->selEnd = len; return 0; }
        if (b == -1 || b > len) b = len;
        r->selStart = std::clamp(std::min(a, b), 0, len);
        r->selEnd = std::clamp(std::max(a, b), 0, len);
        return 0;
      }
      case EM_GETSEL:
        if (w) *reinterpret_cast<DWORD*>(w) = static_cast<DWORD>(r->selStart);
        if (l) *reinterpret_cast<DWORD*>(l) = static_cast<DWORD>(r->selEnd);
        return MAKELONG(r->selStart, r->selEnd);
      case EM_SETREADONLY:
        if (w) r->style |= ES_READONLY;
        else r->style &= ~ES_READONLY;
        return TRUE;
      default: return 0;
    }
  }
  if (r->cls == L"ComboBox") {
    if (msg == CB_SHOWDROPDOWN) {
      // A simple combo has no list to drop; the others tell the parent when the state changes.
      if ((r->style & 3) == CBS_SIMPLE || r->dropped == (w != 0)) return TRUE;
      if (w) NotifyParent(r, CBN_DROPDOWN);
      if (!Rec(r)) return TRUE;
      r->dropped = w != 0;
      if (!w) NotifyParent(r, CBN_CLOSEUP);
      return TRUE;
    }
    if (msg == CB_GETDROPPEDSTATE) return r->dropped ? TRUE : FALSE;
    UINT lb = ComboToList(msg);
    return lb ? ListProc(r, lb, w, l, true, (r->style & CBS_SORT) != 0) : 0;
  }
  if (r->cls == L"ListBox") {
    switch (msg) {
      case LB_SETSEL: {
        int i = static_cast<int>(l);
        for (size_t k = 0; k < r->items.size(); ++k)
          if (i == -1 || static_cast<int>(k) == i) r->items[k].selected = w != 0;
        return 0;
      }
      case LB_GETSEL:
        if (!ValidIndex(r, w)) return LB_ERR;
        return r->items[w].selected || static_cast<int>(w) == r->curSel ? 1 : 0;
      case LB_GETSELCOUNT:
        return std::count_if(r->items.begin(), r->items.end(), [](const ListItem& i) { return i.selected; });
      default:
        // Only list messages go to the list behaviour; anything else (WM_CREATE, say) is fine.
        if (msg < LB_ADDSTRING || msg > LB_FINDSTRINGEXACT) return 0;
        return ListProc(r, msg, w, l, false, (r->style & LBS_SORT) != 0);
    }
  }
  if (r->cls == L"Static") {
    if (msg == STM_SETIMAGE) {
      HBITMAP old = r->bitmap;
      r->bitmap = reinterpret_cast<HBITMAP>(l);
      return reinterpret_cast<LRESULT>(old);
    }
    if (msg == STM_GETIMAGE) return reinterpret_cast<LRESULT>(r->bitmap);
  }
  return 0;
}

}  // namespace zavplat::ui
