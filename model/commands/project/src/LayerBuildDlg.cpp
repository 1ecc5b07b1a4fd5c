#include "project/LayerBuildDlg.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

#include <cadfw.h>
#include <common/InputRanges.h>
#include <zav_spara/zavspara.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "project/DialogTemplates.h"
#include "ZAVBzcInfo.h"
#include "commands/ZAVCmd.h"
#include "display/SectionKindNames.h"
#include "plugin/ProjectServices.h"
#include "registration/CommandRegistration.h"

namespace {

constexpr int kBasementParam = 106;
constexpr int kFoundationLevelParam = 109;
const int kHeightPresets[] = {0, 1000, 1500, 2000, 2100, 2400, 2500, 2600, 2700, 2800,
                              2900, 3000, 3200, 3300, 3500, 3600, 4000, 4200, 4500, 5000};

int ParamInt(int number) {
  const VARIANT* v = zavGetSPara(number);
  if (!v) return 0;
  return v->vt == VT_R4 ? static_cast<int>(v->fltVal) : static_cast<int>(v->lVal);
}

float ParamFloat(int number) {
  const VARIANT* v = zavGetSPara(number);
  if (!v) return 0.0f;
  return v->vt == VT_R4 ? v->fltVal : static_cast<float>(v->lVal);
}

CString Text(const CWnd* dlg, int id) {
  CString t;
  dlg->GetDlgItemText(id, t);
  t.Trim();
  return t;
}

// The dialog's numbers, each read strictly and checked against its range (common/InputRanges.h)
// under the label the person sees; a refused one is said (an `error` entry) and changes nothing.
using zavrange::Quantity;
constexpr const wchar_t* kHeightLabel = L"层高(mm)";
constexpr const wchar_t* kLevelLabel = L"底标高(m)";
constexpr const wchar_t* kBasementLabel = L"地下室层数";
constexpr const wchar_t* kFoundationLabel = L"与基础相连构件的最大底标高(m)";

std::optional<double> NumberOf(Quantity q, const wchar_t* label, const CString& text) {
  std::wstring refusal;
  auto v = zavrange::ReadNumber(q, label, text.str(), refusal);
  if (!v) zavrange::RefuseInput(refusal);
  return v;
}

std::optional<int> HeightOf(const CString& text) {
  auto v = NumberOf(Quantity::StoreyHeight, kHeightLabel, text);
  return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

// A level typed in metres, in whole millimetres; an empty box (after "全删") is level 0.
std::optional<int> LevelOf(const CString& text, const wchar_t* label = kLevelLabel) {
  if (text.IsEmpty()) return 0;
  auto v = NumberOf(Quantity::StoreyLevel, label, text);
  return v ? std::optional<int>(MetresToMm(*v)) : std::nullopt;
}

std::optional<int> BasementOf(const CString& text) {
  auto v = NumberOf(Quantity::BasementCount, kBasementLabel, text);
  return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

}  // namespace

void EnsureLayerBuildTemplate() {
  static const bool registered = [] {
    using zavplat::ui::DialogItem;
    zavprojdlg::RegisterTemplate(IDD_LAYER_BUILD, L"楼层组装", 428, 273, {
        DialogItem{IDC_LB_COPIES, L"ListBox", L"", 7, 20, 30, 120, WS_TABSTOP},
        DialogItem{IDC_LB_STOREYS, L"ListBox", L"", 42, 20, 30, 120, WS_TABSTOP},
        DialogItem{IDC_LB_HEIGHT, L"ComboBox", L"", 78, 20, 50, 100, CBS_DROPDOWN | WS_TABSTOP},
        DialogItem{IDC_LB_NAME, L"Edit", L"", 78, 50, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        DialogItem{IDC_LB_LEVEL, L"Edit", L"", 78, 80, 50, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        DialogItem{IDC_LB_AUTOLEVEL, L"Button", L"自动计算底标高", 78, 96, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
        DialogItem{IDC_LB_ADD, L"Button", L"增加(&A)", 7, 150, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_MODIFY, L"Button", L"修改(&M)", 50, 150, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_INSERT, L"Button", L"插入(&I)", 93, 150, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_DELETE, L"Button", L"删除(&D)", 7, 168, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_DELETEALL, L"Button", L"全删(&R)", 50, 168, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_AUTONAME, L"Button", L"自动命名", 93, 168, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_SORT, L"Button", L"标准层排序", 7, 186, 60, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDC_LB_BASEMENT, L"ComboBox", L"", 90, 210, 40, 100, CBS_DROPDOWN | WS_TABSTOP},
        DialogItem{IDC_LB_FOUNDATION_LEVEL, L"Edit", L"", 90, 228, 40, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        DialogItem{IDC_LB_SIMPLE, L"Button", L"组装的标准层太多时用单线图显示", 7, 246, 140, 10, BS_AUTOCHECKBOX,
                   true},
        DialogItem{IDC_LB_ROWS, L"SysListView32", L"", 160, 7, 260, 230,
                   LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP},
        DialogItem{IDC_LB_ENTER, L"Button", L"", 0, 0, 1, 1, BS_DEFPUSHBUTTON, true},
        DialogItem{IDOK, L"Button", L"确定(&Y)", 300, 250, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
        DialogItem{IDCANCEL, L"Button", L"取消(&C)", 360, 250, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                                                  });
    return true;
  }();
  (void)registered;
}

CLayerBuildDlg::CLayerBuildDlg(CWnd* parent) : CDialog(IDD_LAYER_BUILD, parent) { EnsureLayerBuildTemplate(); }

BEGIN_MESSAGE_MAP(CLayerBuildDlg, CDialog)
  ON_BN_CLICKED(IDC_LB_ADD, OnAdd)
  ON_BN_CLICKED(IDC_LB_MODIFY, OnModify)
  ON_BN_CLICKED(IDC_LB_INSERT, OnInsert)
  ON_BN_CLICKED(IDC_LB_DELETE, OnDelete)
  ON_BN_CLICKED(IDC_LB_DELETEALL, OnDeleteAll)
  ON_BN_CLICKED(IDC_LB_AUTONAME, OnAutoName)
  ON_BN_CLICKED(IDC_LB_SORT, OnSortStdFloors)
  ON_BN_CLICKED(IDC_LB_AUTOLEVEL, OnAutoLevel)
  ON_BN_CLICKED(IDC_LB_ENTER, OnEnter)
  ON_LBN_SELCHANGE(IDC_LB_STOREYS, OnStdFloorSelChange)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LB_ROWS, OnRowItemChanged)
  ON_MESSAGE(W_Cls_ListCtrl_::kCellEdited, OnCellEditMessage)
  ON_MESSAGE(W_Cls_ListCtrl_::kCellComboChosen, OnCellComboMessage)
END_MESSAGE_MAP()

CListCtrl& CLayerBuildDlg::List() { return list_; }

void CLayerBuildDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LB_ROWS, list_);
}
CListBox& CLayerBuildDlg::StoreyList() const { return *static_cast<CListBox*>(GetDlgItem(IDC_LB_STOREYS)); }

BOOL CLayerBuildDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* height = static_cast<CComboBox*>(GetDlgItem(IDC_LB_HEIGHT));
  for (int h : kHeightPresets) height->AddString(std::to_wstring(h).c_str());
  SetDlgItemText(IDC_LB_HEIGHT, L"3300");
  auto* copies = static_cast<CListBox*>(GetDlgItem(IDC_LB_COPIES));
  for (int i = 1; i <= 30; ++i) copies->AddString(std::to_wstring(i).c_str());
  copies->SetCurSel(0);
  const auto storeys = ListAssemblyStoreys();
  for (std::size_t i = 0; i < storeys.size(); ++i) {
    const int at = StoreyList().AddString(std::to_wstring(i + 1).c_str());
    StoreyList().SetItemData(at, static_cast<DWORD_PTR>(storeys[i]->GetID()));
  }
  if (!storeys.empty()) {
    SetDlgItemText(IDC_LB_HEIGHT, std::to_wstring(storeys.front()->GetHeight()).c_str());
    StoreyList().SetCurSel(0);
  }
  CheckDlgButton(IDC_LB_AUTOLEVEL, BST_CHECKED);
  auto* basement = static_cast<CComboBox*>(GetDlgItem(IDC_LB_BASEMENT));
  for (int i = 0; i <= 10; ++i) basement->AddString(std::to_wstring(i).c_str());
  SetDlgItemText(IDC_LB_BASEMENT, std::to_wstring(ParamInt(kBasementParam)).c_str());
  CString level;
  level.Format(L"%.3f", ParamFloat(kFoundationLevelParam));
  SetDlgItemText(IDC_LB_FOUNDATION_LEVEL, level);

  const bool english = GetUiLanguage() == 1;
  const wchar_t* heads[5][2] = {{L"层号", L"No."}, {L"层名", L"Name"}, {L"标准层", L"StdFlr"},
                                {L"层高(mm)", L"Height(mm)"}, {L"层底标高(m)", L"Level(m)"}};
  const int widths[5] = {40, 100, 60, 60, 80};
  for (int c = 0; c < 5; ++c) List().InsertColumn(c, heads[c][english ? 1 : 0], LVCFMT_LEFT, widths[c]);
  using Kind = W_Cls_ListCtrl_::EditorKind;
  list_.SetColumnEditor(1, Kind::Text, 250);
  list_.SetColumnEditor(2, Kind::DropDown);
  list_.SetColumnEditor(3, Kind::Digits, 12);
  list_.SetColumnEditor(4, Kind::Numeric, 12);
  list_.SetItemSource([this](CStringArray& texts) { return ListStdFloorNumbers(texts); });
  rows_.ReadFromModel();
  rows_.modified = 0;
  FillRowList(static_cast<int>(rows_.rows.size()) - 1);
  return TRUE;
}

CString CLayerBuildDlg::RowText(const tagStruLayer& r, int column, int position) const {
  CString t;
  switch (column) {
    case 0: t.Format(L"%d", position + 1); break;
    case 1: t = r.GetName(); t.Trim(); break;
    case 2: {
      CZAVBzcInfo* b = g_pModelProject ? g_pModelProject->GetByIndex<CZAVBzcInfo>(r.bzcIndex) : nullptr;
      t.Format(L"%d", GetStdFloorDisplayNo(b));
      break;
    }
    case 3: t.Format(L"%d", r.height); break;
    default: t = LevelText(r.level); break;
  }
  return t;
}

void CLayerBuildDlg::FillRowList(int select) {
  CListCtrl& list = List();
  list.DeleteAllItems();
  for (std::size_t i = 0; i < rows_.rows.size(); ++i) {
    const int at = list.InsertItem(static_cast<int>(i), RowText(rows_.rows[i], 0, static_cast<int>(i)));
    for (int c = 1; c < 5; ++c) list.SetItemText(at, c, RowText(rows_.rows[i], c, static_cast<int>(i)));
  }
  if (select >= 0) SelectRow(select);
}

void CLayerBuildDlg::SelectRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.rows.size())) return;
  List().SetItemState(-1, 0, LVIS_SELECTED);
  List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  OnRowChanged(row);
}

int CLayerBuildDlg::SelectedRow() const {
  return const_cast<CLayerBuildDlg*>(this)->List().GetNextItem(-1, LVNI_SELECTED);
}

void CLayerBuildDlg::OnRowItemChanged(NMHDR* header, LRESULT* result) {
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(header);
  *result = 0;
  if ((nm->uNewState & LVIS_SELECTED) && !(nm->uOldState & LVIS_SELECTED)) OnRowChanged(nm->iItem);
}

void CLayerBuildDlg::OnRowChanged(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.rows.size())) return;
  lastRow_ = row;
  const tagStruLayer& r = rows_.rows[static_cast<std::size_t>(row)];
  static_cast<CListBox*>(GetDlgItem(IDC_LB_COPIES))->SetCurSel(0);
  for (int i = 0; i < StoreyList().GetCount(); ++i)
    if (static_cast<int>(StoreyList().GetItemData(i)) == r.bzcId) StoreyList().SetCurSel(i);
  SetDlgItemText(IDC_LB_HEIGHT, std::to_wstring(r.height).c_str());
  SetDlgItemText(IDC_LB_LEVEL, LevelText(r.level));
  SetDlgItemText(IDC_LB_NAME, r.GetName());
}

CZAVBzcInfo* CLayerBuildDlg::SelectedStorey() const {
  const int sel = StoreyList().GetCurSel();
  if (sel < 0 || !g_pModelProject) return nullptr;
  return CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(static_cast<int>(StoreyList().GetItemData(sel))));
}

int CLayerBuildDlg::CopyCount() const {
  const int sel = static_cast<CListBox*>(GetDlgItem(IDC_LB_COPIES))->GetCurSel();
  return sel < 0 ? 1 : sel + 1;
}

std::optional<tagStruLayer> CLayerBuildDlg::ReadInputs() const {
  const auto height = HeightOf(Text(this, IDC_LB_HEIGHT));
  if (!height) return std::nullopt;
  const auto level = LevelOf(Text(this, IDC_LB_LEVEL));
  if (!level) return std::nullopt;
  tagStruLayer row = CStoreyRows::MakeRow(SelectedStorey(), *height, *level, Text(this, IDC_LB_NAME));
  if (row.bzcIndex < 0) return std::nullopt;
  return row;
}

void CLayerBuildDlg::OnAutoLevel() { rows_.autoLevel = IsDlgButtonChecked(IDC_LB_AUTOLEVEL) == BST_CHECKED; }

void CLayerBuildDlg::OnAdd() {
  const auto row = ReadInputs();
  if (!row) return;
  FillRowList(rows_.Add(*row, CopyCount(), SelectedRow()));
}

void CLayerBuildDlg::OnInsert() {
  const auto row = ReadInputs();
  if (!row) return;
  const int s = rows_.Insert(SelectedRow(), *row, CopyCount());
  if (s >= 0) FillRowList(s);
}

void CLayerBuildDlg::OnModify() {
  const auto row = ReadInputs();
  if (!row) return;
  const int s = rows_.Modify(SelectedRow(), *row);
  if (s >= 0) FillRowList(s);
}

void CLayerBuildDlg::OnDelete() {
  const int s = SelectedRow();
  if (s < 0) return;
  FillRowList(rows_.Delete(s));
}

void CLayerBuildDlg::OnDeleteAll() {
  if (AfxMessageBox(L"是否删除楼层布置数据", MB_YESNO) == IDNO) return;
  rows_.DeleteAll();
  SetDlgItemText(IDC_LB_LEVEL, L"");
  FillRowList(-1);
}

void CLayerBuildDlg::OnAutoName() {
  const auto basement = BasementOf(Text(this, IDC_LB_BASEMENT));
  if (!basement) return;
  rows_.AutoName(*basement);
  FillRowList(SelectedRow());
}

void CLayerBuildDlg::OnSortStdFloors() {
  CZAVBzcInfo* selected = SelectedStorey();
  SortStdFloorsByRows(rows_.rows);
  const auto storeys = ListAssemblyStoreys();
  for (int i = 0; i < StoreyList().GetCount() && i < static_cast<int>(storeys.size()); ++i) {
    StoreyList().SetItemData(i, static_cast<DWORD_PTR>(storeys[static_cast<std::size_t>(i)]->GetID()));
    if (storeys[static_cast<std::size_t>(i)] == selected) StoreyList().SetCurSel(i);
  }
  zavsvc::RefreshFloorCombo(GetCurrentBzcNo());
  rows_.modified = 1;
  FillRowList(SelectedRow());
}

void CLayerBuildDlg::OnStdFloorSelChange() {
  if (CZAVBzcInfo* b = SelectedStorey()) SetDlgItemText(IDC_LB_HEIGHT, std::to_wstring(b->GetHeight()).c_str());
}

void CLayerBuildDlg::OnEnter() {
  if (CWnd* list = GetDlgItem(IDC_LB_ROWS)) list->SetFocus();
}

int CLayerBuildDlg::OnCellEdited(int row, int column, const CString& text) {
  bool changed = false, refused = false;
  if (column == 1) {
    changed = rows_.EditName(row, text);
  } else if (column == 3) {
    const auto height = HeightOf(text);
    refused = !height;
    changed = height && rows_.EditHeight(row, *height);
  } else if (column == 4) {
    const auto level = LevelOf(text, L"层底标高(m)");
    refused = !level;
    changed = level && rows_.EditLevel(row, *level);
  }
  // A refused cell shows the row's value again.
  if (changed || refused) FillRowList(row);
  return 1;
}

LRESULT CLayerBuildDlg::OnCellEditMessage(WPARAM row, LPARAM column) {
  const int r = static_cast<int>(row), c = static_cast<int>(column);
  return OnCellEdited(r, c, list_.GetItemText(r, c));
}

LRESULT CLayerBuildDlg::OnCellComboMessage(WPARAM row, LPARAM) {
  return OnCellComboChosen(static_cast<int>(row), list_.GetChosenItem() + 1);
}

int CLayerBuildDlg::OnCellComboChosen(int row, int n) {
  if (n < 1 || n > StoreyList().GetCount()) return 1;
  StoreyList().SetCurSel(n - 1);
  if (rows_.EditStorey(row, SelectedStorey())) FillRowList(row);
  return 1;
}

int CLayerBuildDlg::ListStdFloorNumbers(CStringArray& texts) const {
  const int n = StoreyList().GetCount();
  texts.RemoveAll();
  for (int i = 1; i <= n; ++i) texts.Add(std::to_wstring(i).c_str());
  return n;
}

void CLayerBuildDlg::OnOK() {
  // Both numbers are checked before anything is written; a refused one keeps the dialog open.
  const auto basement = BasementOf(Text(this, IDC_LB_BASEMENT));
  if (!basement) return;
  const auto foundationLevel = NumberOf(Quantity::StoreyLevel, kFoundationLabel, Text(this, IDC_LB_FOUNDATION_LEVEL));
  if (!foundationLevel) return;
  EndDialog(IDOK);
  if (*basement != ParamInt(kBasementParam)) rows_.modified = 1;
  zavSetSPara(kBasementParam, *basement);
  const float level = static_cast<float>(*foundationLevel);
  if (std::fabs(level - ParamFloat(kFoundationLevelParam)) > 0.01) rows_.modified = 1;
  zavSetSPara(kFoundationLevelParam, level);
  if (!rows_.modified) {
    zavSParaSave();
    EndDialog(IDCANCEL);
    return;
  }
  zavsvc::SetModuleDataState(0);
  rows_.WriteAssembly();
  zavsvc::OnLayerComboChanged(nullptr, nullptr);
  zavSParaSave();
}

void RunStoreyAssembly() {
  CLayerBuildDlg dlg;
  if (dlg.DoModal() != IDOK) return;
  zavsvc::RefreshFloorCombo(GetCurrentBzcNo());
  m4vInterfaceMgr::Regen();
}

class CZAVCmdLayerBuild : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdLayerBuild)
  void Do() override { RunStoreyAssembly(); }
};
ZAV_COMMAND_DEFINE(CZAVCmdLayerBuild)
ZAV_REGISTER_COMMAND(CZAVCmdLayerBuild, L"layerbuild")
