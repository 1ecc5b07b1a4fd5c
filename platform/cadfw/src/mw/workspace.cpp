// Workspaces (applications), files, regeneration, brackets, temporary data, reactors.
#include <algorithm>

#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

#include "../internal.h"
#include "m4vFileStore.h"
#include <win32/files.h>

namespace zavplat {
namespace fw {
namespace {

struct Workspaces {
  std::map<HWND, std::unique_ptr<Workspace>> all;
  Workspace* current = nullptr;
  Workspaces() {
    auto main = std::make_unique<Workspace>();
    current = main.get();
    all[nullptr] = std::move(main);
  }
};

Workspaces& WS() {
  static Workspaces w;
  return w;
}

void DropTemp(Workspace& w) {
  for (auto* e : w.temp) e->release();
  w.temp.clear();
}

}  // namespace

Workspace& Current() { return *WS().current; }

std::vector<vDrawCmdEditorReactor*>& EditorReactors() {
  static std::vector<vDrawCmdEditorReactor*> r;
  return r;
}

}  // namespace fw

ViewCounters& Counters() {
  static ViewCounters c;
  return c;
}

const std::vector<vDrawDbEntity*>& TempEntities() { return fw::Current().temp; }

namespace {
MessageBoxHandler& MsgHandler() {
  static MessageBoxHandler h;
  return h;
}
}  // namespace

void SetMessageBoxHandler(MessageBoxHandler h) { MsgHandler() = std::move(h); }

int FrameworkMessageBox(const CString& text, UINT type) {
  if (MsgHandler()) return MsgHandler()(text, type);
  Transcript::Instance().Record(L"msgbox", text.str());
  auto a = ScriptedInput::Instance().Take(AnswerKind::MessageBox, text.str());
  if (!a) return 1;  // IDOK
  return a->code;
}

void ResetFramework() {
  auto& w = fw::WS();
  for (auto it = w.all.begin(); it != w.all.end();) {
    if (it->first) {
      fw::DropTemp(*it->second);
      it = w.all.erase(it);
    } else {
      ++it;
    }
  }
  w.current = w.all[nullptr].get();
  fw::DropTemp(*w.current);
  w.current->tempOpen = false;
  w.current->references.zDocs().clear();
  w.current->activeDoc = nullptr;
  fw::ResetViewState(*w.current);
  w.current->db->Clear();
  while (!w.current->db->Reactors().empty()) w.current->db->UnRegisterReactor(w.current->db->Reactors().front());
  if (w.current->db->IsEditEntityOpen()) w.current->db->EndEditEntity();
  Counters() = ViewCounters();
  fw::EditorReactors().clear();
  fw::ResetInputState();
  fw::ResetCommandState();
  fw::ResetGlobals();
  fw::ResetExtern();
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(m4vSerializeFilter::kCurrentSPVersion);
  m4vInterfaceMgr::SetRealTimeBackup(false);
  zavplat::SetFileFaultForTests(zavplat::FileFault::None);
  zavplat::SetBackupCopiesKept(zavplat::kDefaultBackupCopiesKept);
  fw::ResetExport();
}

}  // namespace zavplat

using zavplat::fw::Current;

bool m4vInterfaceMgr::InitializeApplication(HWND wnd, bool withScreen) {
  auto& w = zavplat::fw::WS();
  if (!wnd) return false;
  auto it = w.all.find(wnd);
  if (it == w.all.end()) {
    auto ws = std::make_unique<zavplat::fw::Workspace>();
    ws->wnd = wnd;
    ws->withScreen = withScreen;
    it = w.all.emplace(wnd, std::move(ws)).first;
  }
  w.current = it->second.get();
  return true;
}

bool m4vInterfaceMgr::InitializeApplicationwithoutScrean(HWND wnd) { return InitializeApplication(wnd, false); }

namespace {
// The key of the window-less application (it has no window of its own).
HWND WindowlessKey() {
  static int tag;
  return reinterpret_cast<HWND>(&tag);
}
}  // namespace

bool m4vInterfaceMgr::InitializeApplicationwithoutScrean() { return InitializeApplication(WindowlessKey(), false); }
void m4vInterfaceMgr::ReleaseApplicationwithoutScrean() {
  ReleaseApplication(WindowlessKey());
  KillApplicationFocus();
}
bool m4vInterfaceMgr::IsApplicationwithoutScrean() { return Current().wnd == WindowlessKey(); }

void m4vInterfaceMgr::SetCurrentApplication(HWND wnd) {
  auto& w = zavplat::fw::WS();
  auto it = w.all.find(wnd);
  if (it != w.all.end()) w.current = it->second.get();
}

void m4vInterfaceMgr::KillApplicationFocus() {
  auto& w = zavplat::fw::WS();
  w.current = w.all[nullptr].get();
}

void m4vInterfaceMgr::ReleaseApplication(HWND wnd) {
  auto& w = zavplat::fw::WS();
  if (!wnd) return;
  auto it = w.all.find(wnd);
  if (it == w.all.end()) return;
  if (w.current == it->second.get()) w.current = w.all[nullptr].get();
  zavplat::fw::DropTemp(*it->second);
  w.all.erase(it);
}

HWND m4vInterfaceMgr::GetCurrentApplication() { return Current().wnd; }

m4vDataBase* m4vInterfaceMgr::GetWorkingDataBase() { return Current().db.get(); }
m4vDbLayerTable* m4vInterfaceMgr::GetLayerTable() { return Current().db->GetLayertable(); }

m4vDataBase* m4vDbAdministrator::GetWorkingDataBase() { return Current().db.get(); }
void m4vDbAdministrator::BeginReadyUndo(const CString& name) { Current().db->BeginReadyUndo(name); }
void m4vDbAdministrator::EndReadyUndo() { Current().db->EndReadyUndo(); }

int m4vInterfaceMgr::Open(const CString& path, bool) {
  int ok = Current().db->ReadFromFile(zavplat::fw::DbPath(path));
  if (ok) {
    Current().db->ClearUndoData();
    zavplat::fw::ForgetExternReadVersion();
  }
  return ok;
}

int m4vInterfaceMgr::Save(const CString& path) {
  int ok = Current().db->SaveToFile(zavplat::fw::DbPath(path));
  if (ok) zavplat::fw::ForgetExternReadVersion();
  return ok;
}

namespace {
float g_textScale = 1.0f;
}
float m4vInterfaceMgr::getTextScale() { return g_textScale; }
void m4vInterfaceMgr::setTextScale(float scale) { g_textScale = scale; }

void m4vInterfaceMgr::Clear() {
  auto* db = Current().db.get();
  db->NotifyAll([](m4vDbReactor* r) { r->BeforeClearDocument(); });
  db->Clear();
  db->NotifyAll([](m4vDbReactor* r) { r->AfterClearDocument(); });
}

m4vDbBlockTable* m4vInterfaceMgr::GetBlockTable() { return Current().db->GetBlocktable(); }

int m4vInterfaceMgr::NewDocument() {
  auto* db = Current().db.get();
  db->NotifyAll([](m4vDbReactor* r) { r->BeforeClearDocument(); });
  db->Clear();
  db->NotifyAll([](m4vDbReactor* r) { r->AfterClearDocument(); });
  db->NotifyAll([](m4vDbReactor* r) { r->NewDocument(); });
  return 1;
}

namespace {
int& SpecialtyVersion() {
  static int v = m4vSerializeFilter::kCurrentSPVersion;
  return v;
}
bool& RealTimeBackup() {
  static bool on = false;
  return on;
}
}  // namespace

void m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(int version) { SpecialtyVersion() = version; }
int m4vInterfaceMgr::GetSpecialtyVersionNumberofSerialize() { return SpecialtyVersion(); }
int m4vInterfaceMgr::PeekFileVersion(const CString& path) {
  return PeekDatabaseFileVersion(zavplat::fw::DbPath(path));
}
std::vector<std::string> m4vInterfaceMgr::FindUnusedSaves(const CString& path) {
  std::vector<std::string> out;
  const std::string host = zavplat::ToHostPath(zavplat::fw::DbPath(path).str());
  if (host.empty()) return out;
  const zavplat::FileStamp file = zavplat::StampOfFile(host);
  auto newer = [&file](const zavplat::FileStamp& s) {
    if (!file.exists) return true;
    return s.modified.tv_sec != file.modified.tv_sec ? s.modified.tv_sec > file.modified.tv_sec
                                                     : s.modified.tv_nsec > file.modified.tv_nsec;
  };
  for (const std::string& left : zavplat::SaveLeftovers(host))
    if (newer(zavplat::StampOfFile(left)) && IsCompleteDatabaseFile(left)) out.push_back(left);
  return out;
}
CString m4vInterfaceMgr::GetLastFileError() { return CString(zavplat::LastFileError().c_str()); }
void m4vInterfaceMgr::SetRealTimeBackup(bool on) { RealTimeBackup() = on; }
bool m4vInterfaceMgr::IsRealTimeBackup() { return RealTimeBackup(); }

int m4vInterfaceMgr::makeBackup() {
  const CString& name = Current().db->GetFileName();
  if (name.IsEmpty()) return 0;
  const std::string host = zavplat::ToHostPath(name.str());
  return !host.empty() && !zavplat::MakeBackupCopy(host).empty() ? 1 : 0;
}

int m4vInterfaceMgr::GetFileVersion() {
  int v = zavplat::fw::ExternReadVersion();
  return v >= 0 ? v : Current().db->LastFileVersion();
}

void m4vInterfaceMgr::BeginEditEntity() { Current().db->BeginEditEntity(); }
void m4vInterfaceMgr::EndEditEntity() { Current().db->EndEditEntity(); }
bool m4vInterfaceMgr::IsEditEntity() { return Current().db->IsEditEntityOpen(); }
int m4vInterfaceMgr::Undo(CString& name) { return Current().db->Undo(name); }
int m4vInterfaceMgr::Redo(CString& name) { return Current().db->Redo(name); }
void m4vInterfaceMgr::ClearUndoData() { Current().db->ClearUndoData(); }

int m4vInterfaceMgr::DeleteEntity(vDrawDbEntity* ent) {
  if (!ent || ent->isErased()) return 0;
  ent->Erase(true);
  return 1;
}

void m4vInterfaceMgr::Regen() {
  ++zavplat::Counters().regen;
  zavplat::Transcript::Instance().Record(L"regen", L"Regen");
}
void m4vInterfaceMgr::ReDraw() {
  ++zavplat::Counters().redraw;
  zavplat::Transcript::Instance().Record(L"regen", L"ReDraw");
}
void m4vInterfaceMgr::Refresh() {
  ++zavplat::Counters().refresh;
  zavplat::Transcript::Instance().Record(L"regen", L"Refresh");
}
void m4vInterfaceMgr::UpdateSelectSurface(int) {
  ++zavplat::Counters().updateSelectSurface;
  zavplat::Transcript::Instance().Record(L"regen", L"UpdateSelectSurface");
}

void m4vInterfaceMgr::BeginCreateTempData(int) { Current().tempOpen = true; }
void m4vInterfaceMgr::EndCreateTempData() { Current().tempOpen = false; }
bool m4vInterfaceMgr::IsCreatingTempData() { return Current().tempOpen; }
void m4vInterfaceMgr::ClearTempData() { zavplat::fw::DropTemp(Current()); }

void m4vInterfaceMgr::AddTempEntity(vDrawDbEntity* ent) {
  if (!ent) return;
  ent->addRef();
  Current().temp.push_back(ent);
}

void m4vInterfaceMgr::SetCmdLinePrompt(const CString& text) {
  zavplat::Transcript::Instance().Record(L"prompt", text.str());
}

void m4vInterfaceMgr::RegisterReactor(m4vDbReactor* r) { Current().db->RegisterReactor(r); }
void m4vInterfaceMgr::UnRegisterReactor(m4vDbReactor* r) { Current().db->UnRegisterReactor(r); }

void m4vInterfaceMgr::addEditorReactor(vDrawCmdEditorReactor* r) {
  auto& v = zavplat::fw::EditorReactors();
  if (r && std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
}

void m4vInterfaceMgr::removeEditorReactor(vDrawCmdEditorReactor* r) {
  auto& v = zavplat::fw::EditorReactors();
  v.erase(std::remove(v.begin(), v.end(), r), v.end());
}

vDrawCmdInputPointManager* m4vInterfaceMgr::GetInputPointManager() {
  static vDrawCmdInputPointManager m;
  return &m;
}

void vDrawCmdInputPointManager::addPointMonitor(vDrawCmdInputPointMonitor* m) {
  if (m) monitors_.push_back(m);
}

void vDrawCmdInputPointManager::removePointMonitor(vDrawCmdInputPointMonitor* m) {
  auto it = std::find(monitors_.begin(), monitors_.end(), m);
  if (it != monitors_.end()) monitors_.erase(it);
}

int vDrawCmdInputPointManager::Dispatch(int gesture, const double* point) {
  auto list = monitors_;
  for (auto* m : list) {
    int r = gesture == 1 ? m->monitorLButtonDblClick(nullptr, point)
            : gesture == 2 ? m->monitorRButtonClick(nullptr, point)
                           : m->monitorInputPoint(nullptr, point);
    if (r) return r;
  }
  return 0;
}

// ---- selection look and property refresh -----------------------------------------------------

void m4vInterfaceMgr::RefreshProperty(m4vDbBlock* block) {
  ++zavplat::Counters().refreshProperty;
  zavplat::fw::Current().propertyBlock = block;
}

const m4vDbBlock* zavplat::LastPropertyBlock() { return zavplat::fw::Current().propertyBlock; }

m4vDbColor m4vInterfaceMgr::GetColorSelected() { return zavplat::fw::Current().selectedColor; }
void m4vInterfaceMgr::SetColorSelected(const m4vDbColor& color) { zavplat::fw::Current().selectedColor = color; }

void m4vInterfaceMgr::setFirstSelectDone(bool done) { zavplat::fw::Current().firstSelectDone = done; }
bool m4vInterfaceMgr::isFirstSelectDone() { return zavplat::fw::Current().firstSelectDone; }

void vDrawDbAdministrator::getCurSels(std::vector<vDrawDbEntity*>& out) {
  out.clear();
  if (m4vDbObjectTable* t = m4vInterfaceMgr::GetWorkingDataBase()->GetEntitytable()) out = t->arySelecteds;
}
