// "zav_exportproinfo", "zav_exobjs", "zav_importgen": the model through plain files.
#include <fstream>
#include <iterator>
#include <vector>

#include <afxdlgs.h>
#include <afxwin.h>
#include <cadfw.h>
#include <zavshost.h>
#include <m4vObjExport.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <windows.h>

#include "ModelInputExports.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "commands/ZAVCmd.h"
#include "core/SlabGeneration.h"
#include "project/InterfaceFiles.h"
#include "registration/CommandRegistration.h"

namespace {

class CZAVCmdExportPrjInfo : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdExportPrjInfo)
  void Do() override { zavfiles::WriteProjectInfoFile(); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdExportPrjInfo)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdExportPrjInfo, L"zav_exportproinfo", 2)

// The natural storeys of the project, lowest level first as the group holds them.
std::vector<CZAVZrcInfo*> NaturalStoreys() {
  std::vector<CZAVZrcInfo*> out;
  if (!g_pModelProject) return out;
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-5))
    for (const m4vUniqueID& uid : g->zIds())
      if (CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid); z && IsLiveBlock(z)) out.push_back(z);
  return out;
}

void ExportWholeBuilding(const std::vector<CZAVZrcInfo*>& storeys) {
  std::vector<int> indices;
  for (CZAVZrcInfo* z : storeys) indices.push_back(GetBlockIdIndex(z));
  if (CZAVBzcInfo* space = g_pModelProject->GetSpaceBzc())
    if (CZAVZrcInfo* lowest = space->GetLowestZrc()) indices.push_back(GetBlockIdIndex(lowest));
  const bool opened = !IsEntityEditOpen();
  if (opened) BeginEntityEdit();
  g_pModelProject->ShowZrcs(indices, 0);
  if (opened) EndEntityEdit();
  m4vInterfaceMgr::Regen();
  m4vExportToOBJFileCmd::exCurObj();
}

// One object per standard storey of the storey box, in its order; a standard storey from
// which no natural storey is built has nothing to show and is skipped.
void ExportStoreysOfCombo() {
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  for (int i = 0; combo && i < combo->GetCount(); ++i) {
    const int id = static_cast<int>(combo->GetItemData(i));
    if (id <= 0) break;
    CZAVBzcInfo* floor = GetBzcBlockByStoreyId(id);
    CZAVZrcInfo* lowest = floor ? floor->GetLowestZrc() : nullptr;
    if (!lowest) continue;
    int height = 0, level = 0;
    lowest->GetHeightLevel(height, level);
    m4vInterfaceMgr::SetWorkPlane(IsBzcAssembled(floor) ? level : 0);
    SetCurrentBzcId(id);
    g_pModelProject->ShowZrcs({GetBlockIdIndex(lowest)}, 0);
    m4vInterfaceMgr::Regen();
    m4vExportToOBJFileCmd::exCurObj();
  }
}

class CZAVCmdExportObjs : public vDrawBaseCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdExportObjs)
  void Do() override {
    // Without natural storeys nothing is asked and no file is made.
    const std::vector<CZAVZrcInfo*> storeys = NaturalStoreys();
    if (storeys.empty()) {
      AfxMessageBox(L"请进行楼层组装");
      return;
    }
    if (!m4vExportToOBJFileCmd::beginExCurObjs()) return;
    const int current = GetCurrentBzcId();
    ExportWholeBuilding(storeys);
    ExportStoreysOfCombo();
    m4vExportToOBJFileCmd::endExCurObjs();
    SetCurrentBzcId(current);
    m4vInterfaceMgr::RunCmdFromName(L"zav_layers", 0, 0);
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdExportObjs)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdExportObjs, L"zav_exobjs", 2)

std::wstring ReadGbkFile(const CString& path) {
  std::ifstream in(zavplat::ToHostPath(path.GetString()), std::ios::binary);
  if (!in) return std::wstring();
  return zavplat::AnsiToWide(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

class CZAVCmdImportgen : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdImportgen)
  void Do() override {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    L"gen 接口文件|*.mgt;|ALL File|*.*;||");
    if (dlg.DoModal() != IDOK) return;
    const bool opened = !IsEntityEditOpen();
    if (opened) BeginEntityEdit();
    // The file is read through and nothing of the model is made from it.
    const zavfiles::GenInterface read = zavfiles::ReadGenInterface(ReadGbkFile(dlg.GetPathName()));
    for (int line : read.skippedLines)
      zavplat::Transcript::Instance().Record(L"warning", L"interface file line " + std::to_wstring(line) +
                                                             L" skipped: a field is not a number or out of range");
    if (opened) EndEntityEdit();
    m4vInterfaceMgr::RunCmdFromName(L"clearunvaliddata", 0, 0);
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdImportgen)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdImportgen, L"zav_importgen", 2)

}  // namespace
