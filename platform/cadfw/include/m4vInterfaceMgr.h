// The interface manager: workspaces (applications), files, regeneration, the edit bracket,
// temporary data, command-line prompts, interactive input, running commands, reactors.
//
// Interactive input is answered from zavplat::ScriptedInput. Return codes:
//   cancelled                      exactly 0x40 (Esc key, empty queue, or an abort)
//   object picked                  1            (PickSCObject: key = 1)
//   point given                    1 | 2 | 0x20 (return data: one record, key 1)
//   value given (Init/String/Angle) 1           (never 2)
//   key pressed                    0x20         (return data: one record of type 32 with the
//                                                key: 1 left, 2 right, 9 Tab, 13 Enter, 32 Space)
// GetSCAngle answers the status above; the angle itself goes to its output in radians (a
// Value answer is typed in degrees).
//
// Picks by reference (Answer.ref): space-separated tokens, each "N" or "block:N" (the first
// live insert of the block with CAD index N), "block:N#k" (its k-th live insert, from 0) or
// "ent:N" (the entity-table object with CAD index N). Other tokens go to the resolver set
// with zavplat::SetPickRefResolver (the model layer adds storey-aware forms there).
// Geometric picks (point with aperture in Answer.code, window, crossing, polygon) are
// resolved against visible, live objects of the entity table on layers that are neither
// locked, LockEx'ed, off nor hidden; inserts are measured through their transformed
// sub-entities, in plan.
//
// Before an answer is handed back, a preview callback (m4vCallBack) is drawn for the
// answer's point into a recording view; zavplat::LastPreview() shows what it drew.
//
// An abort (AbortSCOperator, RunCmdAbortCurSCOperator) requested while a call waits (from an
// Action answer's `during`) ends that wait as a cancel; an answer taken in the same wait is
// dropped, so queue the abort as the last answer of its wait.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <m4vGeo.h>
#include <afxstr.h>
#include "m4vDataBase.h"
#include "m4vFilterView.h"

class vDrawCmdEditorReactor;
class vDrawCmdInputPointManager;

enum m4vInputResult : int {
  kInputPicked = 1,
  kInputPoint = 2,
  kInputKeyData = 0x20,
  kInputCancel = 0x40,
};

// One record of return data: value, reserved, type, reserved (16 bytes).
struct m4vResBuf {
  std::int32_t value = 0;
  std::int32_t reserved1 = 0;
  std::int32_t type = 0;
  std::int32_t reserved2 = 0;
};
static_assert(sizeof(m4vResBuf) == 16, "return data records are 16 bytes");

class vDrawCallBack {
 public:
  virtual ~vDrawCallBack() = default;
  virtual int OnMessage(UINT msg, WPARAM w, LPARAM l) { (void)msg; (void)w; (void)l; return 0; }
  virtual void OnTerm() {}
};

class m4vCallBack : public vDrawCallBack {
 public:
  // Cursor preview while a point or object is asked for.
  virtual void OnDraw(m4vFilterView* view, const m4vPoint3d& cursor) { (void)view; (void)cursor; }
  // Hover preview with the object under the cursor.
  virtual void OnDraw(m4vFilterView* view, vDrawDbEntity* hovered, const m4vPoint3d& cursor) {
    (void)view; (void)hovered; (void)cursor;
  }
};

// The view's camera as far as callers read it: the working plane. While a user coordinate
// system is set (m4vInterfaceMgr::setCurrentUCSBasePt, the UCS command) the working plane is
// its XY plane; in the world system it is the plan at z = 0.
class m4vDbCamera {
 public:
  bool isUseUCSWorkingPlane() const { return !world_; }
  // First vector the plane's normal, second its X direction (their cross product is its Y
  // direction), then its origin.
  void GetWorkingPlane(m4vVector3d& normal, m4vVector3d& xAxis, m4vPoint3d& origin) const;
  // The user coordinate system: origin and unit X and Y axes (the world one when none is set).
  void GetUCS(m4vPoint3d& origin, m4vVector3d& xAxis, m4vVector3d& yAxis) const;
  // False (and nothing changes) when an axis has no length or the two are parallel; the Y
  // axis is made square to X within their plane.
  bool SetUCS(const m4vPoint3d& origin, const m4vVector3d& xAxis, const m4vVector3d& yAxis);
  void SetWorldUCS();
  bool IsWorldUCS() const { return world_; }
  // A world point in the user system and back.
  m4vPoint3d ToUCS(const m4vPoint3d& world) const;
  m4vPoint3d FromUCS(const m4vPoint3d& local) const;

 private:
  bool world_ = true;
  m4vPoint3d origin_;
  m4vVector3d x_{1, 0, 0}, y_{0, 1, 0};
};

class m4vInterfaceMgr {
 public:
  // Workspaces: each window (preview, compare, import) is an application with its own
  // working database. The main application (null window) always exists.
  static bool InitializeApplication(HWND wnd, bool withScreen = true);
  static bool InitializeApplicationwithoutScrean(HWND wnd);
  // Window-less mode: an application of its own (its own working database) with no window;
  // Release drops it and makes the main application current again.
  static bool InitializeApplicationwithoutScrean();
  static void ReleaseApplicationwithoutScrean();
  static bool IsApplicationwithoutScrean();
  static void SetCurrentApplication(HWND wnd);
  // Back to the main application.
  static void KillApplicationFocus();
  static void ReleaseApplication(HWND wnd);
  static HWND GetCurrentApplication();

  static m4vDataBase* GetWorkingDataBase();
  static m4vDbLayerTable* GetLayerTable();

  // Files of the working database; 1 on success, 0 on failure.
  static int Open(const CString& path, bool readOnly = false);
  static int Save(const CString& path);
  static int NewDocument();
  // The version of the file read last (the database file, or the external block-table file
  // when that was read after it).
  static int GetFileVersion();
  // The specialty version written into the files saved from now on (146 at start; files of
  // later versions are refused when read).
  static void SetSpecialtyVersionNumberofSerialize(int version);
  static int GetSpecialtyVersionNumberofSerialize();
  // The version in the header of a database file (the extension is added as for Open); -1 when
  // the file is missing or not a database file. Reads nothing else.
  static int PeekFileVersion(const CString& path);
  // Files that interrupted saves of the database file left beside it and that hold a whole
  // database newer than the file (or the only one, when the file is missing): their host paths.
  // Nothing reads them; the next successful save of the file removes them.
  static std::vector<std::string> FindUnusedSaves(const CString& path);
  // Why the last Open/Save (or external block-table read/write) failed; empty after a success.
  static CString GetLastFileError();
  // Real-time backup: while on, every Save first copies the file it replaces into the
  // "backup" folder beside it (see makeBackup). Off at start.
  static void SetRealTimeBackup(bool on);
  static bool IsRealTimeBackup();
  // Copies the working database's file (the one read or written last) to
  // <folder>\backup\<name>_<yyyymmdd-hhmmss>.zav; 1 on success, 0 when there is no file.
  static int makeBackup();
  // Empties the working database (the model view).
  static void Clear();
  // The view's text scale (1 at start); symbols that follow the text size scale by it.
  static float getTextScale();
  static void setTextScale(float scale);
  static m4vDbBlockTable* GetBlockTable();

  // File extensions, without the dot. Once set, a path given to Open/Save (and to the
  // external block-table operations) without that extension gets it appended.
  static void SetDbFileExtendName(const CString& ext);
  static void SetExtBlockTableFileExtendName(const CString& ext);
  static CString GetDbFileExtendName();
  static CString GetExtBlockTableFileExtendName();

  // External block table (one per process): P + ".zvb" by default. Open reads the file into
  // it (creating it; a table that exists is replaced only when the read succeeds); 1 on
  // success, 0 when the file is missing or unreadable. Save writes it (0 when there is none).
  // MoveExtern... moves its blocks and groups into the working database keeping their CAD
  // indices: an object of the working database at the same index is replaced (it is the same
  // object as it was before the model left); the table is then empty. MoveCurrent... moves
  // the working database's blocks and groups into the external table (created when missing)
  // and drops the inserts of the moved blocks, leaving the view's model empty. Both clear the
  // undo data of the databases they touch. Delete drops the table and its objects.
  static int OpenExternBlockTable(const CString& path);
  static int SaveExternBlockTable(const CString& path);
  static int MoveExternBlocktabletoCurrentBlocktable(int flag = 1);
  static int MoveCurrentBlocktabletoExternBlocktable();
  static void DeleteExternBlockTable();
  static m4vDbBlockTable* GetExternBlockTable();
  static m4vDbBlockGroupTable* GetExternBlockGroupTable();
  // The database behind the external table (null when there is none; not hidden by a freeze).
  static m4vDataBase* GetExternDataBase();

  static void BeginEditEntity();
  static void EndEditEntity();
  static bool IsEditEntity();
  static int Undo(CString& stepName);
  static int Redo(CString& stepName);
  static void ClearUndoData();
  static int DeleteEntity(vDrawDbEntity* ent);

  static void Regen();
  static void ReDraw();
  static void Refresh();
  static void UpdateSelectSurface(int flag = 1);
  // The work plane: the level (mm) at which plan input lies (src/mw/storeyview.cpp). The view
  // here redraws as the model changes, so it never waits for a redraw: ISNeadRedraw is false.
  static void SetWorkPlane(double level);
  static double GetWorkPlane();
  static bool ISNeadRedraw();
  // Camera and render interface of the view. There is no view to fit or render here: the
  // calls are kept (the transcript's "camera" entries, in order) and the last values answered.
  // CameraModelToFit counts the fits asked for; the state and interface start at 0.
  static void CameraModelToFit(int flag);
  static int GetCameraFitCount();
  static void SetCameraState(int state);
  static int GetCameraState();
  static void SetRenderSDK(int sdk);
  static int GetRenderSDK();

  static void BeginCreateTempData(int mode = 1);
  static void EndCreateTempData();
  static bool IsCreatingTempData();
  static void ClearTempData();
  // Adds a temporary entity (owned by the workspace, dropped by ClearTempData).
  static void AddTempEntity(vDrawDbEntity* ent);

  static void SetCmdLinePrompt(const CString& text);

  // User coordinate system of the current application's view (see m4vDbCamera). Input
  // answers stay in world coordinates whatever the system. setCurrentUCSBasePt answers false
  // and keeps the system when the axes are unusable (logged).
  static bool setCurrentUCSBasePt(const m4vPoint3d& base, const m4vVector3d& xAxis, const m4vVector3d& yAxis);
  static void getCurrentUCSBasePt(m4vPoint3d& base, m4vVector3d& xAxis, m4vVector3d& yAxis);
  static void setWorldUCS();
  static bool isWorldUCS();
  static m4vDbCamera* GetCurrentCamera();
  // Dynamic input of the current application's view: the mode (and a second value kept as
  // given), whether it follows the live user coordinate system, and the points that live
  // system is laid on (a face outline, in order; an empty list drops them).
  static void setDynInputMode(int mode, int second = 0);
  static int isDynInputMode();
  static int getDynInputModeSecond();
  static void setDynInputLiveUCS(bool on);
  static bool isDynInputLiveUCS();
  static void setDynInputUCSPts(const m4vPoint3d* points, int count);
  static void setDynInputUCSPts(const std::vector<m4vPoint3d>& points);
  template <class PtArr>
  static void setDynInputUCSPts(const PtArr& points) {
    std::vector<m4vPoint3d> v;
    for (int i = 0; i < static_cast<int>(points.GetSize()); ++i) v.push_back(points[i]);
    setDynInputUCSPts(v);
  }
  static int getDynInputUCSPts(std::vector<m4vPoint3d>& points);

  // Reference documents (see m4vReference.h). insertReference loads the file as a document
  // of the current application, shown; false (logged) when the file does not exist. A path
  // already loaded answers true and keeps its document. clearReference unloads them all.
  static bool insertReference(const CString& path, const m4vPoint3d& underlayBase, const m4vPoint3d& projectBase,
                              double scale, double value2, double value3);
  static void clearReference();

  static int PickSCObject(int& key, std::vector<vDrawDbEntity*>& picked, std::vector<m4vPoint3d>& points,
                          vDrawCallBack* cb, const CString& prompt, int flags = 0);
  template <class ObjArr, class PtArr>
  static int PickSCObject(int& key, ObjArr& picked, PtArr& points, vDrawCallBack* cb, const CString& prompt,
                          int flags = 0) {
    std::vector<vDrawDbEntity*> o;
    std::vector<m4vPoint3d> p;
    int r = PickSCObject(key, o, p, cb, prompt, flags);
    picked.RemoveAll();
    for (auto* e : o) picked.Add(e);
    points.RemoveAll();
    for (auto& q : p) points.Add(q);
    return r;
  }
  static int PolygonPickSCObject(int& key, std::vector<vDrawDbEntity*>& picked, std::vector<m4vPoint3d>& points,
                                 vDrawCallBack* cb, const CString& prompt, int flags = 0);
  static int GetSCPoint(m4vPoint3d& pt, vDrawCallBack* cb, const CString& prompt, int flags = 0,
                        const m4vPoint3d* base = nullptr, int refCount = 0, const m4vPoint3d* refs = nullptr);
  static int GetSCInit(int& value, const CString& prompt, int flags = 0);
  static int GetSCAngle(double& radians, vDrawCallBack* cb, const CString& prompt, int flags = 0);
  static int GetSCString(CString& value, const CString& prompt);
  // The records of the last input; the pointer stays valid until the next input.
  static int GetReTurnDatas(const m4vResBuf*& records);
  static int GetReTurnDatas(std::vector<m4vResBuf>& records);
  static void AbortSCOperator();
  static bool isDowncontrolKey();
  static bool isDealwithControlKey();
  static void dealwithControlKey(bool on);
  static void appendAbortKey(int key);
  static void clearAbortKeyArray();
  static bool isEnableChangeSelectMethodbyTab();
  static void enableChangeSelectMethodbyTab(bool on);
  static unsigned GetPickState();
  static void SetPickState(unsigned bit, bool on);
  static void SetPickState(unsigned whole);
  static void RecoverPrimPickState();

  // Runs a command now (nested runs are synchronous); 1 when it ran, 0 otherwise.
  static int RunCmdFromName(const CString& name, std::uint64_t w = 0, std::int64_t l = 0);
  // Aborts the pending interaction, then runs the command once the current command has
  // unwound (at once when nothing runs).
  static int RunCmdAbortCurSCOperator(const CString& name, std::uint64_t w = 0, std::int64_t l = 0);

  // Name of the command the host runs next: the first one queued behind the running command
  // (RunCmdAbortCurSCOperator); empty when none is queued.
  static void GetNextCmdName(CString& name);
  // The property panel shows the block again (counted in Counters().refreshProperty; the
  // last block is kept for LastPropertyBlock).
  static void RefreshProperty(m4vDbBlock* block);
  // Colour in which selected objects are drawn (kByLayer until set).
  static m4vDbColor GetColorSelected();
  static void SetColorSelected(const m4vDbColor& color);
  // Whether the first pick of a selection has been taken; a command resets it before a pick
  // that must start a new selection.
  static void setFirstSelectDone(bool done);
  static bool isFirstSelectDone();

  static void RegisterReactor(m4vDbReactor* r);
  static void UnRegisterReactor(m4vDbReactor* r);
  static void addEditorReactor(vDrawCmdEditorReactor* r);
  static void removeEditorReactor(vDrawCmdEditorReactor* r);
  static vDrawCmdInputPointManager* GetInputPointManager();
};

namespace zavplat {

struct ViewCounters {
  int regen = 0, redraw = 0, refresh = 0, updateSelectSurface = 0;
  int refreshProperty = 0;
};
ViewCounters& Counters();
// The block last given to RefreshProperty (null when none since the workspace reset).
const m4vDbBlock* LastPropertyBlock();
// What the last preview drew (cleared at the start of each input with a callback).
const DisplayList& LastPreview();
// Temporary entities of the current workspace.
const std::vector<vDrawDbEntity*>& TempEntities();
// Depth of running commands (0 = none) and of pending interactive calls.
int CommandDepth();
bool InputPending();

using PickRefResolver = std::function<bool(const std::wstring& token, std::vector<vDrawDbEntity*>& out)>;
void SetPickRefResolver(PickRefResolver r);

// Every point a person gives (GetSCPoint, the framework commands' point prompts) passes this
// check before it is handed over. A refused point (the check has said why) ends the input as
// cancelled. The model layer installs its coordinate range; without a check every point passes.
using PointInputCheck = std::function<bool(const m4vPoint3d& point)>;
void SetPointInputCheck(PointInputCheck check);

// What a block that draws nothing in plan offers to geometric picks (rooms: their closed outline,
// area true, so a pick at a point inside hits them; nodes: their point), in block coordinates.
// False: the block's drawing is used.
using PickOutlineProvider =
    std::function<bool(const m4vDbBlock* block, std::vector<std::vector<m4vPoint3d>>& outlines, bool& area)>;
void SetPickOutlineProvider(PickOutlineProvider p);

// The open modeless tool window of a command: while one is set, text typed where a pick is
// awaited goes to it (the user's edit of the window between picks) and the pick is asked again;
// a handler answering false ends the pick as Esc does. An empty handler: none open.
using ModelessEditHandler = std::function<bool(const std::wstring& text)>;
void SetModelessEditHandler(ModelessEditHandler h);

// Message boxes of the framework: recorded ("msgbox") and answered from the scripted input
// (an empty queue answers IDOK). The host may route them elsewhere.
using MessageBoxHandler = std::function<int(const CString& text, UINT type)>;
int FrameworkMessageBox(const CString& text, UINT type = 0);
void SetMessageBoxHandler(MessageBoxHandler h);

// Resets every workspace but the main one and empties the main database (tests).
void ResetFramework();

}  // namespace zavplat
