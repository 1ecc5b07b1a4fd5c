// Process-wide options of the model library and the export of the model to the exchange file
// through the converter library.
#pragma once
#include <functional>
#include <string>

#include <afxstr.h>

// Right-click menu option: 1 allows the context menu of recent commands in the model view.
int GetRButtonMenuOption();
void SetRButtonMenuOption(int on);
// "zavcad.ini" in the folder of the host program.
CString GetOptionFilePath();
// Writes the option to [OpenRButtonMenu] VALUE.
void SaveRButtonMenuOption();
// Reads it back (the first comma-separated field of VALUE, default 1), so that the user's
// choice holds at the next start.
void LoadRButtonMenuOption();

// How many backup copies of the project file the real-time backup keeps: [Backup] Copies of the
// option file, a whole number from 0 (every copy) to 1000; missing: 10. Another value is said
// (a "warning" entry) and the 10 apply.
int LoadBackupCopiesOption();
// The number a value of that key gives (the same rules).
int BackupCopiesFromOption(const std::wstring& value);

// What the export needs of other parts; unset members are skipped. The framework keeps no
// real-time backup or reactor-event switch of its own, so by default there is nothing to switch.
struct ExchangeExportHooks {
  std::function<void()> refreshDataModel;  // brings the data model up to date with the drawing
  std::function<int()> getBackup;
  std::function<void(int)> setBackup;
  std::function<int()> getReactorEvents;
  std::function<void(int)> setReactorEvents;
};
ExchangeExportHooks& GetExchangeExportHooks();

// Name of the converter library, looked up by its file name only.
extern const wchar_t* const kConverterLibrary;

// Exports the current model to path through the converter's "zavExportZdbFile".
void ExportExchangeFile(const CString& path);
// ExportExchangeFile with the project file name + ".zmd".
void ExportCurrentProjectZmd();
