// The registered project commands.
#include <string>

#include <afxdlgs.h>
#include <cadfw.h>
#include <testkit/transcript.h>
#include <win32/files.h>
#include <windows.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "commands/ZAVCmd.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"
#include "project/ProjectOnDisk.h"
#include "project/SaveOverlays.h"
#include "registration/CommandRegistration.h"

namespace {

using namespace zavsvc;

const wchar_t* const kZavFilter = L"zav File|*.zav;|ALL File|*.*;||";

// The path a script gives as its parameter ("-path VALUE" or just "VALUE"); empty when none.
CString ScriptPath() {
  CString param, name, value;
  if (!GetScriptParam(param)) return CString();
  if (!ParseParm(param, name, value) || value.IsEmpty()) value = param;
  AmendString(value);
  return value;
}

// A file dialog of the project commands; the chosen path, empty when cancelled.
CString AskFile(const wchar_t* title) {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kZavFilter);
  if (title) dlg.m_ofn.lpstrTitle = title;
  return dlg.DoModal() == IDOK ? dlg.GetPathName() : CString();
}

void CopyIfExists(const CString& from, const CString& to) {
  if (!from.IsEmpty() && PathFileExistsW(from.GetString()) && from.CompareNoCase(to) != 0)
    CopyFileW(from.GetString(), to.GetString(), FALSE);
}

CString FolderOf(const CString& path) {
  const std::wstring p = path.GetString();
  const auto sep = p.find_last_of(L"\\/");
  return sep == std::wstring::npos ? CString() : CString(p.substr(0, sep + 1).c_str());
}

// Undo or redo of the last framework step; the storey box shows the current storey again.
void UndoOrRedo(bool undo) {
  ClearAnnotations(1);
  CString text;
  if (undo) m4vInterfaceMgr::Undo(text);
  else m4vInterfaceMgr::Redo(text);
  RefreshFloorCombo(GetCurrentBzcNo());
}

}  // namespace

class CZAVCmdNewPrj : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdNewPrj)
  void Do() override {
    CString path = IsRunScript() ? ScriptPath() : AskFile(L"新建");
    if (path.IsEmpty()) return;
    path = WithoutExtension(path);
    // Replacing a saved project is asked on both roads, as the host asks before message 8; no
    // answer keeps it.
    if (!MayReplaceProjectFile(path)) return;
    if (!OfferToSaveCurrentProject()) return;
    if (GetCurrentModule() == 7) PrepareNewProjectFile(path, 1);
    else CreateNewProject(path, 1);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdNewPrj)
ZAV_REGISTER_COMMAND(CZAVCmdNewPrj, L"zav_new")

class CZAVCmdOpenNewPrj : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdOpenNewPrj)
  void Do() override {
    CString path;
    if (IsRunScript()) {
      path = ScriptPath();
      if (path.IsEmpty()) return;
    } else {
      path = AskFile(nullptr);
      if (path.IsEmpty()) return;
      if (!PathFileExistsW(path.GetString())) {
        AfxMessageBox(L"文件不存在，请重新选择。");
        return;
      }
    }
    if (!OfferToSaveCurrentProject()) return;
    RemoveUnderlayDocuments();
    OpenModelFile(WithoutExtension(path) + L".zav", 1);
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdOpenNewPrj)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdOpenNewPrj, L"zav_opennew", 2)

class CZAVCmdSavePrj : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdSavePrj)
  void Do() override { SaveCurrentProject(1); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdSavePrj)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdSavePrj, L"zav_save", 2)

class CZAVCmdSaveAsPrj : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdSaveAsPrj)
  void Do() override {
    if (!IsModelModule()) return;
    const CString old = GetProjectFileName();
    CString target;
    AskProjectSavePath(target);
    if (target.IsEmpty()) return;
    if (!projectdisk::Claim(target, projectdisk::Purpose::SaveAs)) return;
    // The copy is the model as it is, without the view's overlays, and reopens on this storey.
    CloseOverrunDisplay();
    const bool normals = IsSkinNormalShown();
    if (normals) ClearSkinNormals();
    SetLeaveLayerNo(GetCurrentBzcNo());
    const int ok = WriteProjectFile(target);
    if (normals) DrawSkinNormals();
    if (!ok) {
      projectdisk::Abandon();
      return;
    }
    // The parameters go with the project: its own parameter file, and "spara.par" of its folder.
    // A new project's parameters are still in memory (its name's file is an older project's).
    const bool inMemory = projectdisk::IsNewProject();
    if (!inMemory) CopyIfExists(ParameterFileOf(old), ParameterFileOf(target));
    if (!old.IsEmpty()) CopyIfExists(FolderOf(old) + L"spara.par", FolderOf(target) + L"spara.par");
    QSetTitleString(target, 2);
    SetProjectFileName(target);
    projectdisk::Commit(false);
    if (inMemory) zavSParaSave();  // a failed write is an error entry naming the file and the reason
    SetModuleDataState(0);
    zavplat::Transcript::Instance().Record(L"log", std::wstring(L"project saved as: ") + target.GetString() + L".zav");
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdSaveAsPrj)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdSaveAsPrj, L"zav_saveas", 2)

class CZAVCmdRestoreFile : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdRestoreFile)
  void Do() override {
    const CString own = GetProjectFileName();
    const CString backup = RunRestoreSaveFileDialog(own);
    if (backup.IsEmpty()) return;
    // Read under the project's own name: nothing is ever written over the backup.
    if (!OpenModelFile(backup, 0, own)) return;
    SetModuleDataState(0);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdRestoreFile)
ZAV_REGISTER_COMMAND(CZAVCmdRestoreFile, L"zav_RestoreFile")

class CZAVCmdUndosr : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdUndosr)
  void Do() override { UndoOrRedo(true); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdUndosr)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdUndosr, L"zav_undosr", 2)

class CZAVCmdRedosr : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdRedosr)
  void Do() override { UndoOrRedo(false); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdRedosr)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdRedosr, L"zav_redosr", 2)
