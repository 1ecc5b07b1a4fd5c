// The dispatcher of the host's plug-in messages: open, create, close and convert projects, ask
// before the modelling modules are left, follow storey and ribbon switches, undo and redo.
#pragma once
#include <vector>
#include <cstdint>

#include <afxstr.h>

// File record passed with messages 7 and 8.
struct PluginFileRecord {
  const wchar_t* kind;  // without the dot
  std::int64_t mode;
};

// Leave-the-model sequence of messages 80 and 81: the answer of the save question (-1 none,
// 0 yes and compute at once, 1 yes, 2 no, 3 cancel), whether the user chose to save, and the
// options of the leave dialog.
extern int LeaveAnswer;
extern int LeaveSaveFlag;
extern int LeaveOptions[10];

intptr_t DispatchPluginMessage(int message, void* first, void* second, intptr_t third);

// A modelling-module label: at least 10 characters beginning with "idmodule_" (any case).
bool IsModelModuleLabel(const CString& label);
// The label display's member kinds and label kinds (message 10513 fills them, 19 empties them).
std::vector<int>& ShownLabelMemberKinds();
std::vector<int>& ShownLabelKinds();

// Where message 144 converts an exchange file (path with its extension): the project named by
// the ini file beside it, or a folder named after the file beside it holding a project of the
// same name. An ini path must name a file inside an existing folder; empty (refused) otherwise.
CString ExchangeTargetProject(const CString& exchangePath);
