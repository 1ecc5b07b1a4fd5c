// Project services the plug-in messages and the project files call: the project file name, the
// current module code, the module data state, the ready flag and the storey combo box. Opening,
// saving, creating and closing projects are the project files' (ProjectFiles.h) and the project
// commands' (project/ProjectCommands.h).
#pragma once
#include <afxstr.h>

namespace zavsvc {

// --- project file name (base path without extension) and folder ---
CString GetProjectFileName();
CString GetProjectFolder();
// The path without the extension of its last component (D:\x\m.zdb -> D:\x\m).
CString WithoutExtension(const CString& path);
// The folder of a project path, ending in its separator (relative paths from the current
// directory; Windows-style absolute and UNC paths keep their folder part).
CString ProjectFolderOf(const CString& path);
// An empty name clears the file name and the folder.
void SetProjectFileName(const CString& basePath);
// Replaces the folder alone (the exported zavSetPrjPath; it checks the folder first).
void SetProjectFolder(const CString& folder);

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

// Annotation graphics: flag 0 the labels' registry (display/MemberLabels.h); flag 1 the marks',
// which are not built (nothing to remove).
void ClearAnnotations(int flag);

// --- storeys and modules ---
void RefreshFloorCombo(int number);
void OnLayerComboChanged(void* first, void* second);
int OnModuleSwitch(const CString& label);
int LeaveModelModules(void* currentLabel, void* targetLabel);

// Reports a step whose part is not built: a "log" transcript entry "<what>: not available".
void NotAvailable(const wchar_t* what);

}  // namespace zavsvc
