// Shared state of the framework's parts (not installed).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "m4vInterfaceMgr.h"
#include "vDrawCmd.h"
#include "m4vReference.h"

// The SP version in a database file's header; -1 when missing or not a database file (file.cpp).
int PeekDatabaseFileVersion(const CString& path);
// Whether the file at the host path is a whole database file: its end record, stream length and
// checksum are right (file.cpp). Reads nothing into a database.
bool IsCompleteDatabaseFile(const std::string& hostPath);

namespace zavplat::fw {

struct Workspace {
  HWND wnd = nullptr;
  bool withScreen = true;
  std::unique_ptr<m4vDataBase> db = std::make_unique<m4vDataBase>();
  std::vector<vDrawDbEntity*> temp;
  bool tempOpen = false;
  vDrawAppServices references;
  vDrawReferDocument* activeDoc = nullptr;
  // View state: camera (user coordinate system) and dynamic input.
  m4vDbCamera camera;
  int dynMode = 0, dynMode2 = 0;
  bool dynLiveUcs = false;
  std::vector<m4vPoint3d> dynPts;
  // Selection look: the colour of selected objects, the first-pick state, the block the
  // property panel last showed again.
  m4vDbColor selectedColor;
  bool firstSelectDone = false;
  const m4vDbBlock* propertyBlock = nullptr;
};

Workspace& Current();
std::vector<vDrawCmdEditorReactor*>& EditorReactors();
// Ends the pending interactive call as a cancel (no effect when none is pending).
void RequestAbort();
// Ends the pending interactive call as if the key (27 Esc, 2 right button) came in; false
// when none is pending.
bool RequestHookKey(int key);
void ResetGlobals();
// Input of the framework's own commands: a point, a typed word or a key.
enum class CmdInput { Cancel, Point, Word, Key };
CmdInput ReadCmdInput(const CString& prompt, m4vPoint3d* pt, CString* word, int* key);
void ResetExtern();
// The database path with the database extension appended when one is set and missing.
CString DbPath(const CString& path);
void ForgetExternReadVersion();
int ExternReadVersion();
void ResetInputState();
void ResetCommandState();
// Sets the view state of a workspace back to its start (world system, dynamic input off).
void ResetViewState(Workspace& w);
// Closes a running OBJ export.
void ResetExport();

}  // namespace zavplat::fw
