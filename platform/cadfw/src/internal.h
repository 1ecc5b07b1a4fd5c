// Shared state of the framework's parts (not installed).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "m4vInterfaceMgr.h"
#include "vDrawCmd.h"

namespace zavplat::fw {

struct Workspace {
  HWND wnd = nullptr;
  bool withScreen = true;
  std::unique_ptr<m4vDataBase> db = std::make_unique<m4vDataBase>();
  std::vector<vDrawDbEntity*> temp;
  bool tempOpen = false;
};

Workspace& Current();
std::vector<vDrawCmdEditorReactor*>& EditorReactors();
// Ends the pending interactive call as a cancel (no effect when none is pending).
void RequestAbort();
void ResetInputState();
void ResetCommandState();

}  // namespace zavplat::fw
