#include "StoreySwitch.h"

#include <algorithm>
#include <vector>

#include <cadfw.h>
#include <testkit/transcript.h>
#include <zavshost.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "StoreyCopy.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "plugin/ProjectServices.h"

namespace {

PickBzcDialogFn g_pickBzcDialog = nullptr;

QCuiComboBoxEdit* FloorCombo() { return QCuiComboBoxEdit::LoadElement(L"ID_Floors"); }

}  // namespace

CString GetZrcRangeText(const CZAVBzcInfo* bzc) {
  if (!bzc || !bzc->IsAssembled() || !g_pModelProject) return CString();
  std::vector<CZAVZrcInfo*> mine;
  bzc->GetZrcListByLevel(mine);
  const std::vector<CZAVZrcInfo*> all = g_pModelProject->GetLiveOfKind<CZAVZrcInfo>(-5);
  std::vector<int> positions;
  for (CZAVZrcInfo* z : mine) {
    const auto it = std::find(all.begin(), all.end(), z);
    positions.push_back(it == all.end() ? static_cast<int>(all.size()) + 1 : static_cast<int>(it - all.begin()) + 1);
  }
  CString list;
  for (std::size_t i = 0; i < positions.size();) {
    std::size_t j = i;
    while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1) ++j;
    CString item;
    if (j > i) item.Format(L"%d-%d", positions[i], positions[j]);
    else item.Format(L"%d", positions[i]);
    if (!list.IsEmpty()) list += L"、";
    list += item;
    i = j + 1;
  }
  return CString(L"(第") + list + L"自然层)";
}

CString FloorComboItemText(const CZAVBzcInfo* bzc, int position, bool english) {
  CString name;
  if (CZAVZrcInfo* z = bzc ? bzc->GetLowestZrc() : nullptr) name = z->GetZrcName();
  CString text;
  text.Format(english ? L"TypeFlr %d %s" : L"第%d标准层 %s", position, name.GetString());
  return text + GetZrcRangeText(bzc);
}

void SelectFloorComboItem(int data) {
  QCuiComboBoxEdit* combo = FloorCombo();
  if (!combo) return;
  for (int i = 0; i < combo->GetCount(); ++i) {
    if (static_cast<int>(combo->GetItemData(i)) != data) continue;
    combo->SetCurSel(i);
    zavsvc::OnLayerComboChanged(nullptr, nullptr);
    return;
  }
}

void SetPickBzcDialog(PickBzcDialogFn fn) { g_pickBzcDialog = fn; }

void AddStoreyFromCombo() {
  const int mode = g_pickBzcDialog ? g_pickBzcDialog() : -1;
  CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
  if (mode == -1 || !current) {
    if (QCuiComboBoxEdit* combo = FloorCombo()) combo->SetCurSel(std::max(GetCurrentBzcNo() - 1, 0));
    return;
  }
  if (mode == 1) {
    m4vInterfaceMgr::SetWorkPlane(0);
    vDrawCmdAdministrator::RunCmdFromName(L"zav_addlayerpart");
    return;
  }
  int id = 0;
  CZAVBzcInfo* added = AddStandardFloor(current, mode, id, 0, 1);
  if (!added) return;
  zavsvc::RefreshFloorCombo(GetCurrentBzcNo());
  zavsvc::OnLayerComboChanged(nullptr, nullptr);
}

void MakeStoreyCurrent(CZAVBzcInfo* storey, int id) {
  if (!storey || !g_pModelProject) return;
  g_pModelProject->SetCurrentBzcId(id);
  // The plan shows the current standard storey: its members become visible and pickable.
  storey->ShowLowestZrc();
  zavplat::Transcript::Instance().Record(L"log", L"current standard storey: " + std::to_wstring(id));
  CZAVZrcInfo* lowest = storey->GetLowestZrc();
  if (lowest) {
    int height = 0, level = 0;
    lowest->GetHeightLevel(height, level);
    SetCurrentStoreyHeight(height);
    SetGlobalZOffset(level);
    m4vInterfaceMgr::SetWorkPlane(level);
  } else {
    DebugHook(L"自然层指针为空");
    m4vInterfaceMgr::SetWorkPlane(0);
  }
  if (id == -1) {
    SetCurrentStoreyHeight(0);
    SetGlobalZOffset(0);
  }
  // A redraw the view asks for is done; the project file is not saved here: a storey switch is
  // no save decision of the user.
  if (m4vInterfaceMgr::ISNeadRedraw()) m4vInterfaceMgr::ReDraw();
  g_pModelProject->ShowZrcs({lowest ? GetBlockIdIndex(lowest) : -1}, 0);
  vDrawInterfaceMgr::switchFloor(GetCurrentBzcNo());
}
