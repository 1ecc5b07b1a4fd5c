// MFC's common controls, headless: list view (report view), tree view, tab, rich edit, progress,
// spin and tool tips. A control keeps its items in the C++ object bound to its window (through
// Create or DDX_Control); what a user would do (clicks, keys, label edits) runs in the control's
// default window procedure, after the message maps, and reaches the parent as WM_NOTIFY.
//
// A click on the empty part of a list clears the selection unless the list is single-selection,
// which keeps its item.
// Painting a list asks the parent through NM_CUSTOMDRAW (prepaint, item and sub-item stages);
// each sub-item stage starts from the item's colours.
//
// Deterministic layout, in pixels: list header 20 high, list rows 18; tree rows 18, indent 19,
// state and item icons 16 wide; tab row 20 high; text 6 per ASCII character and 12 per other
// character (the recording device context's metric, gdi::TextAdvance, in the 12-pixel GUI font).
#pragma once
#include <afxwin.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mfc/ui/commctrl.h"

// Notification entries that answer whether they handled the notification.
// Tool-tip requests name the tool by its window handle, so they match every id.
#define ZAV_NOTIFY_EX_LAST(code, id) \
  ((code) == TTN_NEEDTEXTW ? 0xFFFFFFFFu : static_cast<UINT>(id))
#ifndef ON_NOTIFY_EX
#define ON_NOTIFY_EX(code, id, fn)                                                              \
  ZAV_MM_ENTRY(WM_NOTIFY, code, id, ZAV_NOTIFY_EX_LAST(code, id), LRESULT r = 0;                \
               handled = self->fn(id, reinterpret_cast<NMHDR*>(lParam), &r) != FALSE; return r;)
#endif
#ifndef ON_NOTIFY_EX_RANGE
#define ON_NOTIFY_EX_RANGE(code, first, last, fn)                                                \
  ZAV_MM_ENTRY(WM_NOTIFY, code, first, last, LRESULT r = 0;                                      \
               handled = self->fn(id, reinterpret_cast<NMHDR*>(lParam), &r) != FALSE; return r;)
#endif
#ifndef ON_NOTIFY_REFLECT_EX
#define ON_NOTIFY_REFLECT_EX(code, fn)                                                           \
  ZAV_MM_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, LRESULT r = 0;                           \
               handled = self->fn(reinterpret_cast<NMHDR*>(lParam), &r) != FALSE; return r;)
#endif

namespace zavplat::ui {
// Sends a notification record to the control's parent (WM_NOTIFY); returns the parent's answer.
LRESULT SendNotify(CWnd* control, NMHDR& header, UINT code);
// Width of a text in the deterministic metric above.
int TextWidth(const std::wstring& text);
}  // namespace zavplat::ui

// Image lists only record the sizes asked for; the pictures are placeholders.
class CImageList : public CObject {
 public:
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  int Add(CBitmap* bitmap, COLORREF mask);
  int Add(CBitmap* bitmap, CBitmap*) { return Add(bitmap, COLORREF(0)); }
  int Add(HICON icon);
  int GetImageCount() const { return count_; }
  BOOL DeleteImageList();
  BOOL BeginDrag(int, CPoint) { return TRUE; }
  static BOOL DragEnter(CWnd*, CPoint) { return TRUE; }
  static BOOL DragMove(CPoint) { return TRUE; }
  static BOOL DragLeave(CWnd*) { return TRUE; }
  static BOOL DragShowNolock(BOOL) { return TRUE; }
  static void EndDrag() {}
  HANDLE GetSafeHandle() const { return created_ ? reinterpret_cast<HANDLE>(const_cast<CImageList*>(this)) : nullptr; }
  int cx = 16, cy = 16;

 private:
  bool created_ = false;
  int count_ = 0;
};

class CListCtrl;

class CHeaderCtrl : public CWnd {
 public:
  int GetItemCount() const;
  CListCtrl* list = nullptr;
};

// ---- List view -------------------------------------------------------------------------------

class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)

 public:
  struct Column {
    std::wstring heading;
    int format = LVCFMT_LEFT;
    int width = 0;
  };
  struct Item {
    std::vector<std::wstring> texts;  // one per column present; missing ones read as empty
    UINT state = 0;
    LPARAM data = 0;
    int image = 0;
  };

  CListCtrl();
  ~CListCtrl() override;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(style, rect, parent, id);
  }

  // Columns
  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  int InsertColumn(int column, const LVCOLUMN* info);
  BOOL DeleteColumn(int column);
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);
  BOOL GetColumn(int column, LVCOLUMN* info) const;
  BOOL SetColumn(int column, const LVCOLUMN* info);
  CHeaderCtrl* GetHeaderCtrl();

  // Items
  int InsertItem(int item, LPCTSTR text);
  int InsertItem(int item, LPCTSTR text, int image);
  int InsertItem(const LVITEM* info);
  int InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM data);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(items_.size()); }
  CString GetItemText(int item, int subItem) const;
  int GetItemText(int item, int subItem, LPTSTR buffer, int max) const;
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  DWORD_PTR GetItemData(int item) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  BOOL GetItem(LVITEM* info) const;
  BOOL SetItem(const LVITEM* info);
  // State changes notify the parent (LVN_ITEMCHANGING may refuse, then LVN_ITEMCHANGED), also
  // when the program makes them, as the common control does. Item -1 means every item.
  UINT GetItemState(int item, UINT mask) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  BOOL SetItemState(int item, LVITEM* info) { return SetItemState(item, info->state, info->stateMask); }
  int GetNextItem(int start, int flags) const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  UINT GetSelectedCount() const;
  int GetSelectionMark() const { return selectionMark_; }
  int SetSelectionMark(int item);
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
  int FindItem(LVFINDINFO* find, int start = -1) const;
  // Sorts by the callback over the items' data; the order of equal items is kept.
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
  BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data);  // the callback gets item indices

  // Styles and look
  DWORD GetExtendedStyle() const { return extendedStyle_; }
  DWORD SetExtendedStyle(DWORD style);
  COLORREF SetBkColor(COLORREF c) { return bkColor_ = c; }
  COLORREF SetTextColor(COLORREF c) { return textColor_ = c; }
  COLORREF SetTextBkColor(COLORREF c) { return textBkColor_ = c; }
  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;

  // Layout and scrolling
  int GetTopIndex() const { return top_; }
  int GetCountPerPage() const;
  BOOL EnsureVisible(int item, BOOL partialOk);
  BOOL Scroll(CSize size);
  BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int HitTest(LVHITTESTINFO* info) const;
  int SubItemHitTest(LVHITTESTINFO* info) const;
  BOOL RedrawItems(int, int) { Invalidate(); return TRUE; }
  BOOL Update(int) { Invalidate(); return TRUE; }

  // Label editing: LVN_BEGINLABELEDIT may refuse; the edit ends with LVN_ENDLABELEDIT.
  CEdit* EditLabel(int item);
  CEdit* GetEditControl() const { return labelEdit_.get(); }
  // Ends the open label edit as Enter (accept) or Esc (cancel) would.
  void EndLabelEdit(bool cancel);

  const std::vector<Column>& Columns() const { return columns_; }
  const std::vector<Item>& Items() const { return items_; }
  static constexpr int kHeaderHeight = 20;
  static constexpr int kRowHeight = 18;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ResetState();
  bool ChangeState(int item, UINT state, UINT mask);
  int HeaderHeight() const;
  void ClickAt(CPoint point, UINT code, bool toggleCheck);
  void PaintItems();

  std::vector<Column> columns_;
  std::vector<Item> items_;
  DWORD extendedStyle_ = 0;
  int top_ = 0;
  int selectionMark_ = -1;
  COLORREF bkColor_ = RGB(255, 255, 255), textColor_ = 0, textBkColor_ = RGB(255, 255, 255);
  std::map<int, CImageList*> imageLists_;
  CHeaderCtrl header_;
  std::unique_ptr<CEdit> labelEdit_;
  int labelItem_ = -1;
};

// ---- Tree view -------------------------------------------------------------------------------

struct TVINSERTSTRUCTW {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  TVITEMW item;
};
using TVINSERTSTRUCT = TVINSERTSTRUCTW;

class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

 public:
  CTreeCtrl();
  ~CTreeCtrl() override;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(style, rect, parent, id);
  }

  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                       LPARAM data, HTREEITEM parent, HTREEITEM after);
  HTREEITEM InsertItem(const TVINSERTSTRUCT* insert);
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();
  UINT GetCount() const;

  // Navigation
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
  HTREEITEM GetFirstVisibleItem() const;
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
  HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;
  HTREEITEM GetLastVisibleItem() const;
  HTREEITEM GetSelectedItem() const { return caret_; }
  HTREEITEM GetDropHilightItem() const { return drop_; }
  BOOL ItemHasChildren(HTREEITEM item) const;

  // Selection: moving the caret notifies the parent (TVN_SELCHANGING may refuse, then
  // TVN_SELCHANGED), also when the program moves it.
  BOOL SelectItem(HTREEITEM item);
  BOOL Select(HTREEITEM item, UINT code);
  BOOL SelectDropTarget(HTREEITEM item);
  BOOL SelectSetFirstVisible(HTREEITEM item);

  // Item fields
  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  UINT GetItemState(HTREEITEM item, UINT mask) const;
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  BOOL GetItem(TVITEM* info) const;
  BOOL SetItem(TVITEM* info);
  // Check boxes: state image 1 = not ticked, 2 = ticked (3 and up are the caller's own states).
  BOOL GetCheck(HTREEITEM item) const;
  BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);

  // Expanding, layout, hit tests
  BOOL Expand(HTREEITEM item, UINT code);
  BOOL EnsureVisible(HTREEITEM item);
  UINT GetVisibleCount() const;
  int GetItemHeight() const { return itemHeight_; }
  int SetItemHeight(int height);
  UINT GetIndent() const { return static_cast<UINT>(indent_); }
  void SetIndent(UINT indent) { indent_ = static_cast<int>(indent); }
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  HTREEITEM HitTest(TVHITTESTINFO* info) const;
  // Where a user clicks to act on an item: its label, or its state picture (check box).
  CPoint LabelPoint(HTREEITEM item) const;
  CPoint StateIconPoint(HTREEITEM item) const;

  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;
  CImageList* CreateDragImage(HTREEITEM item);

  BOOL SortChildren(HTREEITEM item);
  BOOL SortChildrenCB(const TVSORTCB* sort);

  // Label editing: TVN_BEGINLABELEDIT may refuse; the edit ends with TVN_ENDLABELEDIT, whose
  // answer TRUE takes the new text over.
  CEdit* EditLabel(HTREEITEM item);
  CEdit* GetEditControl() const { return labelEdit_.get(); }
  void EndLabelEdit(bool cancel);

  bool IsItem(HTREEITEM item) const;
  static constexpr int kStateImageNone = 0;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Node;
  Node* N(HTREEITEM item) const;
  std::vector<Node*>& Siblings(Node* parent);
  const std::vector<Node*>& Siblings(Node* parent) const;
  void FreeNode(Node* node);
  void FillItem(Node* node, TVITEMW& out) const;
  bool MoveCaret(Node* to, UINT action);
  std::vector<Node*> VisibleNodes() const;
  int Level(const Node* node) const;
  int ItemLeft(const Node* node) const;  // where the state picture (or icon, or label) starts
  bool HasStateIcon(const Node* node) const;
  void ResetState();

  std::vector<Node*> roots_;
  std::vector<std::unique_ptr<Node>> all_;
  HTREEITEM caret_ = nullptr;
  HTREEITEM drop_ = nullptr;
  Node* firstVisible_ = nullptr;
  int itemHeight_ = 18;
  int indent_ = 19;
  std::map<int, CImageList*> imageLists_;
  std::unique_ptr<CEdit> labelEdit_;
  HTREEITEM labelItem_ = nullptr;
};

// ---- Tab control -----------------------------------------------------------------------------

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)

 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(style, rect, parent, id);
  }
  LONG InsertItem(int item, LPCTSTR text);
  LONG InsertItem(int item, LPCTSTR text, int image);
  LONG InsertItem(UINT mask, int item, LPCTSTR text, int image, LPARAM data);
  LONG InsertItem(int item, TCITEM* info);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(tabs_.size()); }
  // Setting the selection from the program sends no notification.
  int GetCurSel() const { return sel_; }
  int SetCurSel(int item);
  int GetCurFocus() const { return sel_; }
  void SetCurFocus(int item) { SetCurSel(item); }
  BOOL GetItem(int item, TCITEM* info) const;
  BOOL SetItem(int item, TCITEM* info);
  BOOL GetItemRect(int item, LPRECT rect) const;
  // larger FALSE: the display area inside a window rectangle; TRUE: the reverse.
  void AdjustRect(BOOL larger, LPRECT rect) const;
  int HitTest(CPoint point) const;
  CImageList* SetImageList(CImageList* list) { CImageList* o = images_; images_ = list; return o; }
  // A user click on a tab: TCN_SELCHANGING (which may refuse), the selection, TCN_SELCHANGE.
  bool ClickTab(int item);
  CString TabText(int item) const;
  static constexpr int kTabHeight = 20;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Tab {
    std::wstring text;
    int image = -1;
    LPARAM data = 0;
  };
  std::vector<Tab> tabs_;
  int sel_ = -1;
  CImageList* images_ = nullptr;
};

// ---- Rich edit -------------------------------------------------------------------------------

// The text is kept as the control keeps it: paragraphs end with a bare CR, so character
// positions count a CR LF given in the text as one character. The window text reads back with
// CR LF.
class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)

 public:
  struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    COLORREF color = 0;
    bool autoColor = true;
    bool operator==(const Format&) const = default;
  };
  struct Run {
    long start, end;  // characters [start, end)
    Format format;
  };

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(style, rect, parent, id);
  }

  long GetTextLength() const;       // as WM_GETTEXTLENGTH: paragraph ends count as CR LF
  long GetTextLengthEx() const;     // characters of the control: a paragraph end counts once
  CString GetText() const;          // the control's own text (bare CR)
  CString GetTextRange(long first, long last) const;
  void SetSel(long start, long end);
  void SetSel(CHARRANGE& range) { SetSel(range.cpMin, range.cpMax); }
  void GetSel(long& start, long& end) const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  BOOL SetSelectionCharFormat(CHARFORMAT2& format);
  BOOL SetDefaultCharFormat(CHARFORMAT2& format);
  DWORD GetSelectionCharFormat(CHARFORMAT2& format) const;
  COLORREF SetBackgroundColor(BOOL systemColor, COLORREF color);
  COLORREF GetBackgroundColor() const { return background_; }
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  void LimitText(long max = 0) { limit_ = max; }
  DWORD SetEventMask(DWORD mask) { DWORD o = eventMask_; eventMask_ = mask; return o; }
  void ShowScrollBar(UINT bar, BOOL show = TRUE);
  bool VerticalScrollBarShown() const { return vscroll_; }

  // For readers: the format of one character, and the runs of equal format.
  Format FormatAt(long position) const;
  std::vector<Run> Runs() const;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetContent(const std::wstring& text);
  void SyncWindowText();
  std::wstring text_;
  std::vector<Format> formats_;
  Format default_;
  long selStart_ = 0, selEnd_ = 0;
  long limit_ = 0;
  DWORD eventMask_ = 0;
  COLORREF background_ = RGB(255, 255, 255);
  bool vscroll_ = true;
};

// ---- Check list box --------------------------------------------------------------------------

#define CLBN_CHKCHANGE 40
#define ON_CLBN_CHKCHANGE(id, fn) ON_CONTROL(CLBN_CHKCHANGE, id, fn)

// A list box whose items carry check states (kept in step with insertions and deletions).
// MFC declares it with the window classes; it is here with the other item controls.
class CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)

 public:
  void SetCheckStyle(UINT style) { checkStyle_ = style; }
  UINT GetCheckStyle() const { return checkStyle_; }
  void SetCheck(int index, int check);
  int GetCheck(int index) const;
  void Enable(int index, BOOL enable = TRUE);
  BOOL IsEnabled(int index) const;
  // A user ticks or unticks an item: the state changes and the parent hears CLBN_CHKCHANGE.
  bool ToggleByUser(int index);

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct State {
    int check = 0;
    bool enabled = true;
  };
  std::vector<State> states_;
  UINT checkStyle_ = BS_AUTOCHECKBOX;
};

// ---- Progress, spin and tool tips ------------------------------------------------------------

class CProgressCtrl : public CWnd {
 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void SetRange32(int lower, int upper) { lower_ = lower; upper_ = upper; }
  void GetRange(int& lower, int& upper) const { lower = lower_; upper = upper_; }
  int SetPos(int pos);
  int GetPos() const { return pos_; }
  int OffsetPos(int delta) { return SetPos(pos_ + delta); }
  int SetStep(int step) { int o = step_; step_ = step; return o; }
  int StepIt();

 private:
  int lower_ = 0, upper_ = 100, pos_ = 0, step_ = 10;
};

class CSpinButtonCtrl : public CWnd {
 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange32(int lower, int upper) { lower_ = lower; upper_ = upper; }
  void SetRange(short lower, short upper) { SetRange32(lower, upper); }
  void GetRange32(int& lower, int& upper) const { lower = lower_; upper = upper_; }
  int SetPos32(int pos);
  int GetPos32(BOOL* error = nullptr) const;
  int SetPos(int pos) { return SetPos32(pos); }
  int GetPos() const { return GetPos32(); }
  CWnd* SetBuddy(CWnd* buddy) { CWnd* o = buddy_; buddy_ = buddy; return o; }
  CWnd* GetBuddy() const { return buddy_; }

 private:
  int lower_ = 0, upper_ = 100, pos_ = 0;
  CWnd* buddy_ = nullptr;
};

// Month calendar
#define MCN_FIRST (0U - 746U)
#define MCN_SELCHANGE (MCN_FIRST - 3U)
struct NMSELCHANGE {
  NMHDR nmhdr;
  SYSTEMTIME stSelStart;
  SYSTEMTIME stSelEnd;
};
using LPNMSELCHANGE = NMSELCHANGE*;

// A one-month calendar of fixed size (see GetMinReqRect). It opens on today's date from
// CTime's clock; the driver's PickDate selects a day the way a click on it does.
class CMonthCalCtrl : public CWnd {
 public:
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL GetMinReqRect(RECT* rect) const;
  BOOL GetCurSel(LPSYSTEMTIME date) const;
  BOOL SetCurSel(const SYSTEMTIME* date);  // refuses a date that does not exist

 private:
  SYSTEMTIME sel_{};
};

// Tool tips only keep their tools: a tip is never shown. The driver's Hover asks the owner for
// the text (TTN_NEEDTEXT) the way the tip would.
class CToolTipCtrl : public CWnd {
 public:
  virtual BOOL Create(CWnd* parent, DWORD style = 0);
  BOOL AddTool(CWnd* tool, LPCTSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR id = 0);
  BOOL AddTool(CWnd* tool, UINT textId, LPCRECT rect = nullptr, UINT_PTR id = 0);
  void DelTool(CWnd* tool, UINT_PTR id = 0);
  void UpdateTipText(LPCTSTR text, CWnd* tool, UINT_PTR id = 0);
  void Activate(BOOL active) { active_ = active != FALSE; }
  void RelayEvent(LPMSG) {}
  int SetMaxTipWidth(int width) { int o = maxWidth_; maxWidth_ = width; return o; }
  void SetDelayTime(UINT) {}
  void SetDelayTime(DWORD, int) {}
  int GetToolCount() const { return static_cast<int>(tools_.size()); }
  bool IsActive() const { return active_; }
  // The text a tool shows (empty for callback tools).
  CString ToolText(CWnd* tool) const;

 private:
  std::map<HWND, std::wstring> tools_;
  bool active_ = true;
  int maxWidth_ = -1;
};
