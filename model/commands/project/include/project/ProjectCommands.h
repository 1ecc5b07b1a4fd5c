// Turning a path into the working project in the view (open a model file, create an empty
// project) and the registered project commands ("zav_new", "zav_opennew", "zav_save",
// "zav_saveas", "zav_RestoreFile", "zav_undosr", "zav_redosr").
#pragma once
#include <vector>

#include <afxstr.h>

// Opens a model file (".zav" directly, ".zmd" through the converter) as the working project and
// sets up the host around it. asOpenedFile: the user opened it (title, recent files). keepName:
// the project name to keep (a restored backup keeps its project's own name); empty: the path.
// 0 when nothing was opened; the previous project, its name and every file are then unchanged.
int OpenModelFile(const CString& path, int asOpenedFile, const CString& keepName = CString());
// Creates an empty project at P; nothing is written. An older project of the same name stays
// whole until the new one's first save replaces it (project/ProjectOnDisk.h). 0, with an "error"
// entry and nothing changed, when P is open in another process or its folder cannot be written.
int CreateNewProject(const CString& path, int switchRibbon);
// The new-project step while the model is outside the view: sets the project file name of a new
// project at P (an older project there is replaced at the first save, as above). 0 as above.
int PrepareNewProjectFile(const CString& path, int switchRibbon);
// Removes the underlay documents of every storey and of the model from the framework.
void RemoveUnderlayDocuments();

// Closes the project: releases the container, empties the model view, forgets the name.
void CloseCurrentProject();

// "是否保存当前工程?" when the project has unsaved changes (always: whenever a project is open):
// 1 go on (saved, or the user said No), 0 stop (Cancel, or the save failed).
int OfferToSaveCurrentProject(bool always = false);
// The parameter file that goes with a project: "spara.par" in its folder.
CString ParameterFileOf(const CString& basePath);
// The backups of the project, newest first (<folder>/backup/*.zav, shown with "/").
struct BackupFile {
  CString path;
  long long modified;
};
std::vector<BackupFile> ListBackups(const CString& basePath);
// The restore dialog: lists the backups and takes the chosen one (a file answer); empty when
// cancelled or when the answer is not one of the listed backups.
CString RunRestoreSaveFileDialog(const CString& basePath);
