// The project file of the model library: opening P.zav (with the upgrades of older files and the
// pending block file P.zvb), saving it, and holding the current project container.
//
// Failures are never silent: a failed open or save leaves a transcript entry of category "error"
// naming the file and the reason, and changes nothing that was there before.
#pragma once
#include <string>
#include <vector>

#include <afxstr.h>

class CModelProject;
class CZAVBzcInfo;

// The version this build writes.
constexpr int kProjectFileVersion = 146;

// Names one project container. The global holder is the library's current container
// (g_pModelProject); other holders own a second project beside it.
class ModelProjectHolder {
 public:
  ModelProjectHolder() = default;
  CModelProject* Get() const;
  void Set(CModelProject* project);
  bool IsGlobal() const { return global_; }
  static ModelProjectHolder& Global();

 private:
  explicit ModelProjectHolder(bool global) : global_(global) {}
  bool global_ = false;
  CModelProject* project_ = nullptr;
};

// --- container holder ---
// A new container over the database the framework has loaded (working database or external
// block table); it becomes the global current container.
void AttachModelProject(ModelProjectHolder& holder, int keepDataModel);
// A new global container on the tables now loaded (the external block table when one is in
// force), keeping the data-model project when asked. Answers it when the framework's edit
// bracket was open before the call; otherwise the bracket opened for it is closed and the
// answer is null (the container is current either way).
CModelProject* RebindModelProject(int keepDataModel);
// An empty project with its default objects in place of the holder's container.
void ResetModelProject(ModelProjectHolder& holder, int clearDrawingView);
// Deletes the holder's container (nothing when there is none).
void ReleaseModelProject(ModelProjectHolder& holder);
// Brings the container and the building data model up to date unless they are.
void SyncDataModel(int refresh, int convert);

// --- files ---
// The version of the last project or block file read (process-wide).
int GetProjectFileVersion();
// Opens P.zav (P: base path) into the framework and builds the holder's container; 1 on success.
// On failure the holder, the working model and every file are left as they were.
int OpenProjectFile(const CString& basePath, ModelProjectHolder& holder, int hideInserts, int secondary);
// Merges P.zvb into the working database; 1 when it existed and was merged. The file stays
// until WriteMergedProjectFile has written P.zav.
int MergePendingBlockFile(const CString& basePath);
// Writes P.zav after a merge, then deletes P.zvb; a failed write keeps P.zvb. 1 when written.
int WriteMergedProjectFile(const CString& basePath);
// Carries out the change requests recorded on the members of the working database.
void ApplyPendingMemberChanges(int convertHaunches);
// Saves the working project under the project file name (asking for a name when there is none);
// 1 when P.zav was written. Nothing outside a modelling module.
int SaveCurrentProject(int exportDataModel);
// Writes the working database as P.zav at version 146; 1 on success, else an "error" entry.
int WriteProjectFile(const CString& basePath);
// The save of the working drawing as P.zav (WriteProjectFile) with the release of the solid
// meshes that follows it.
int SaveDrawingAndReleaseSolids(const CString& basePath);
// Writes the photovoltaic parameters of the project to P.pvp. The model holds no such record:
// logs "photovoltaic side file: not available", writes nothing and answers 0.
int SavePvpFile();
// The lighter save used by other modules and after the temporary layers were emptied.
int zavSaveProject(int flag);
// The save dialog; the chosen path without extension, unchanged when cancelled.
void AskProjectSavePath(CString& path);
// Empties the temporary layers (key with sub-kind 5, and "temp"); saves when it emptied any.
void ClearTemporaryLayers();
// True for the name of a temporary layer: a key kind-value-sub whose sub-kind is 5 (the model's
// layers are also named ZAV_kind_value_sub).
bool IsTemporaryLayerName(const CString& name);

// The upgrade steps an open runs for a file of version v (in order).
std::vector<std::wstring> UpgradeStepsFor(int fileVersion, int secondary);

// The standard storeys of the current project in storey order, without the spatial one.
std::vector<CZAVBzcInfo*> GetStandardStoreys();
// The number (from 1) of the current standard storey among the standard storeys; 0 without one.
int GetCurrentBzcNo();
// "LeaveLayerNo" of the project information: the standard storey current at the last save.
int GetLeaveLayerNo();
void SetLeaveLayerNo(int number);

// A transcript entry of category "error": "<action> <file>: <reason>".
void ReportProjectFileError(const wchar_t* action, const CString& file, const CString& reason);
