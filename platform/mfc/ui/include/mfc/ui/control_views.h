// Readers and actors for the common controls of an open dialog, used the way a person would use
// them: mouse messages at the control's own layout points (so message maps and overrides run),
// keys through the hooks and PreTranslateMessage chain, then the posted messages drained. Like
// DialogDriver, they refuse hidden or disabled controls and report through the scripted input.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <afxcmn.h>
#include <afxdlgs.h>
#include <afxpropertygridctrl.h>
#include <BCGPGridCtrl.h>
#include <GridCtrl.h>

#include "mfc/ui/dialog_driver.h"

class QControlBar;

namespace zavplat::ui {

// Mouse and character input to one window, through hooks and PreTranslateMessage like a user's.
void SendInput(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
void MouseClick(HWND target, POINT at);        // button down, button up
void MouseDoubleClick(HWND target, POINT at);  // down, up, double click, up

class ListView {
 public:
  ListView(DialogDriver& dialog, int id);
  CListCtrl* Control() const { return list_; }
  int Rows() const;
  int Columns() const;
  std::vector<std::wstring> Headings() const;
  int ColumnWidth(int column) const;
  std::wstring Cell(int row, int column) const;
  std::vector<std::wstring> Row(int row) const;
  std::vector<std::wstring> Column(int column) const;
  DWORD_PTR Data(int row) const;
  std::vector<int> Selected() const;
  bool Checked(int row) const;

  void Click(int row, int column = 0);
  void DoubleClick(int row, int column = 0);
  void RightClick(int row, int column = 0);
  void ClickCheck(int row);
  void ClickHeader(int column);
  void Key(UINT virtualKey);
  // Opens the label editor, types the text and ends the edit (or cancels it).
  void EditLabel(int row, std::wstring_view text, bool cancel = false);

 private:
  bool Act() const;
  POINT CellPoint(int row, int column);
  DialogDriver& dialog_;
  int id_;
  CListCtrl* list_ = nullptr;
};

class TreeView {
 public:
  TreeView(DialogDriver& dialog, int id);
  CTreeCtrl* Control() const { return tree_; }
  // The first item (depth first) with this text, or the item at this path of texts.
  HTREEITEM Find(std::wstring_view text) const;
  HTREEITEM Find(const std::vector<std::wstring>& path) const;
  std::wstring Text(HTREEITEM item) const;
  int CheckState(HTREEITEM item) const;  // the state-image index: 0 none, 1 not ticked, 2 ticked, 3...
  HTREEITEM Selected() const;
  // One line per item, indented two blanks per level, "[n] " before items with a state image.
  std::wstring Dump() const;

  void Click(HTREEITEM item);       // on the label
  void ClickCheck(HTREEITEM item);  // on the state picture
  void DoubleClick(HTREEITEM item);
  void RightClick(HTREEITEM item);
  void Key(UINT virtualKey);        // to the tree, with the focus on it
  // Starts a drag on one item (TVN_BEGINDRAG) and releases it over another.
  void Drag(HTREEITEM from, HTREEITEM to);
  void EditLabel(HTREEITEM item, std::wstring_view text, bool cancel = false);

 private:
  bool Act(HTREEITEM item) const;
  DialogDriver& dialog_;
  int id_;
  CTreeCtrl* tree_ = nullptr;
};

class TabView {
 public:
  TabView(DialogDriver& dialog, int id);
  CTabCtrl* Control() const { return tab_; }
  int Count() const;
  std::wstring Text(int index) const;
  int Selected() const;
  void Click(int index);

 private:
  DialogDriver& dialog_;
  int id_;
  CTabCtrl* tab_ = nullptr;
};

class GridView {
 public:
  GridView(DialogDriver& dialog, int id);
  CGridCtrl* Control() const { return grid_; }
  int Rows() const;
  int Columns() const;
  std::wstring Text(int row, int column) const;
  UINT State(int row, int column) const;
  bool ReadOnly(int row, int column) const;
  COLORREF BackColour(int row, int column) const;
  void Click(int row, int column);
  // Opens the cell's editor as a double click does, types the text and presses Enter. False
  // when no editor opened (read-only or fixed cell, or the owner refused the start).
  bool EditCell(int row, int column, std::wstring_view text);

 private:
  DialogDriver& dialog_;
  int id_;
  CGridCtrl* grid_ = nullptr;
};

class PropGridView {
 public:
  struct Row {
    std::wstring name;
    std::wstring value;  // FormatProperty
    int level = 0;
    bool group = false, enabled = true, modified = false;
  };
  PropGridView(DialogDriver& dialog, int id);
  CMFCPropertyGridCtrl* Control() const { return grid_; }
  std::vector<Row> Rows() const;  // the rows shown, in display order
  int Find(std::wstring_view name) const;  // index among Rows(), -1 when absent
  CMFCPropertyGridProperty* Property(int row) const;
  bool EditorOpen() const;
  std::wstring EditorText() const;

  // Clicks the value, types the text and presses Enter. True when the editor closed (the text
  // was taken); false when OnUpdateValue refused it and the editor stays open.
  bool EditProperty(int row, std::wstring_view text);
  // Drops the row's option list and chooses the entry with this text.
  void ChooseOption(int row, std::wstring_view option);
  void ClickName(int row);
  void ClickValue(int row);
  void ClickButton(int row);
  // A double click at a point of the row (default: its value), relative to the row's top left.
  void DoubleClick(int row, std::optional<POINT> offset = std::nullopt);
  void Click(int row, POINT offset);
  // Selects the row and types a character on the grid.
  void PushChar(int row, wchar_t ch);
  void Key(UINT virtualKey);

 private:
  bool Act(int row) const;
  POINT NamePoint(CMFCPropertyGridProperty* prop) const;
  POINT ValuePoint(CMFCPropertyGridProperty* prop) const;
  DialogDriver& dialog_;
  int id_;
  CMFCPropertyGridCtrl* grid_ = nullptr;
};

// The other grid kit: the current cell, typed values and drop-down choices.
class BcgGridView {
 public:
  BcgGridView(DialogDriver& dialog, int id);
  CBCGPGridCtrl* Control() const { return grid_; }
  int Rows() const;
  std::wstring Text(int row, int column) const;
  void Select(int row, int column);
  // Selects the cell, opens its editor, types the text and presses Enter; false when the cell
  // opened no editor.
  bool EditItem(int row, int column, std::wstring_view text);
  void ChooseOption(int row, int column, std::wstring_view option);

 private:
  bool Open(int row, int column);
  DialogDriver& dialog_;
  int id_;
  CBCGPGridCtrl* grid_ = nullptr;
};

class SheetView {
 public:
  explicit SheetView(DialogDriver& sheet);
  CPropertySheet* Control() const { return sheet_; }
  int ActiveIndex() const;
  int PageCount() const;
  bool PageCreated(int index) const;
  void ClickTab(int index);
  // A driver for the controls of a created page.
  DialogDriver Page(int index) const;

 private:
  DialogDriver& dialog_;
  CPropertySheet* sheet_ = nullptr;
};

class RichEditView {
 public:
  RichEditView(DialogDriver& dialog, int id);
  CRichEditCtrl* Control() const { return edit_; }
  std::wstring Text() const;  // the control's text: paragraph ends are bare CR
  CRichEditCtrl::Format FormatAt(long position) const;
  // The characters [start, end) that are bold, in order.
  std::vector<std::pair<long, long>> BoldRanges() const;

 private:
  CRichEditCtrl* edit_ = nullptr;
};

// The mouse resting on a control: its tool tip asks the owner for the text (TTN_NEEDTEXT with
// the control's window as the tool). Returns the text the owner gave.
std::wstring Hover(DialogDriver& dialog, int id);

// A click on a day of a month calendar (found among all the dialog's windows): the selection
// becomes that date and MCN_SELCHANGE goes out. A date that does not exist is a failure.
void PickDate(DialogDriver& dialog, int id, int year, int month, int day);

// The user closes a control bar: its close handler runs. Returns the handler's answer.
int CloseBar(QControlBar& bar);
// The same for the bar that holds this dialog.
int CloseBar(DialogDriver& childDialog);

}  // namespace zavplat::ui
