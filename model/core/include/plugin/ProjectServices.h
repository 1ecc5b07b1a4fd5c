// Project services the plug-in messages call: the project file name, the current module code,
// the module data state, new / open / save / close of the project container and the storey
// combo box. The full forms belong to the project, file and storey parts of the library; until
// they exist these narrow forms work over the project container, the entity factory and the
// framework's database file, and the steps that need parts not built say "not available".
#pragma once
#include <afxstr.h>

namespace zavsvc {

// --- project file name (base path without extension) and folder ---
CString GetProjectFileName();
CString GetProjectFolder();
// The path without the extension of its last component (D:\x\m.zdb -> D:\x\m).
CString WithoutExtension(const CString& path);
// An empty name clears the file name and the folder.
void SetProjectFileName(const CString& basePath);

// --- module code: 7 outside the modelling modules, -1 without a project ---
int GetCurrentModule();
void SetCurrentModule(int code);
// Codes 1-6, 8-10, 15-18.
int IsModelModule();
int ModuleCodeOfLabel(const CString& label);

// --- module data state of the project information block (0 without one) ---
int GetModuleDataState();
void SetModuleDataState(int state);

// Project-ready flag: while clear the database reactor leaves the module data state alone.
int IsProjectReady();
void SetProjectReady(int ready);

// Annotation graphics of the label (flag 1) and mark (flag 0) registries.
void ClearAnnotations(int flag);

// --- project container ---
// Creates an empty project at P (base path): the container with its default objects, the first
// standard storey and the spatial storey; an old P.zav is deleted. The file is written at the
// first save.
void CreateNewProject(const CString& basePath, int switchRibbon);
// Opens P.zav into a new container (setTitle: the host's title too); 0 when it cannot be read
// (the old container is then kept).
int OpenProjectByPath(const CString& basePath, int setTitle);
// Saves the working project under the project file name (nothing outside a modelling module or
// without a name); the module data state becomes 100.
void SaveCurrentProject(int exportDataModel);
// Writes the project file (flag 1 also brings the data model up to date); 0 becomes 100.
int SaveProject(int flag);
// Deletes the current project container (nothing when there is none).
void DeleteProjectContainer();

// --- storeys and modules ---
void RefreshFloorCombo(int number);
void OnLayerComboChanged(void* first, void* second);
int OnModuleSwitch(const CString& label);
int LeaveModelModules(void* currentLabel, void* targetLabel);

// Reports a step whose part is not built: a "log" transcript entry "<what>: not available".
void NotAvailable(const wchar_t* what);

}  // namespace zavsvc
