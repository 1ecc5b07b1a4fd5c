// The external block table (one per process), file extensions and window-less mode.
#include <algorithm>

#include <testkit/transcript.h>

#include "../internal.h"

namespace zavplat::fw {
namespace {

struct ExternState {
  std::unique_ptr<m4vDataBase> db;
  bool frozen = false;
  int readVersion = -1;  // version of the block-table file read after the database file
  CString dbExt, extExt = L"zvb";
};

ExternState& X() {
  static ExternState x;
  return x;
}

CString WithExt(const CString& path, const CString& ext) {
  if (ext.IsEmpty()) return path;
  CString dotted = L"." + ext;
  int n = path.GetLength(), m = dotted.GetLength();
  if (n >= m && path.Right(m).CompareNoCase(dotted) == 0) return path;
  return path + dotted;
}

// Blocks and groups of a database, in index order.
std::vector<vDrawDbObject*> BlocksAndGroups(m4vDataBase* db) {
  std::vector<vDrawDbObject*> out;
  for (int i = 0; i < db->zSlotCount(); ++i) {
    vDrawDbObject* o = db->GetObject(i);
    if (o && (m4vDbBlock::cast(o) || m4vDbGroup::cast(o))) out.push_back(o);
  }
  return out;
}

}  // namespace

// The external table keeps no undo steps: undo belongs to the view's database.
std::unique_ptr<m4vDataBase> NewExternDb() {
  auto db = std::make_unique<m4vDataBase>();
  db->zSuspendRecording(true);
  return db;
}

CString DbPath(const CString& path) { return WithExt(path, X().dbExt); }
void ForgetExternReadVersion() { X().readVersion = -1; }
int ExternReadVersion() { return X().readVersion; }

void ResetExtern() {
  X().db.reset();
  X().frozen = false;
  X().readVersion = -1;
  X().dbExt.Empty();
  X().extExt = L"zvb";
}

}  // namespace zavplat::fw

using zavplat::fw::X;

m4vDbBlockTable* m4vDbAdministrator::GetExternBlockTable() { return m4vInterfaceMgr::GetExternBlockTable(); }
void m4vDbAdministrator::freezeExternBlockTable() { X().frozen = true; }
void m4vDbAdministrator::unfreezeExternBlockTable() { X().frozen = false; }
bool m4vDbAdministrator::isExternBlockTableFrozen() { return X().frozen; }

m4vDbBlockTable* m4vInterfaceMgr::GetExternBlockTable() {
  return X().db && !X().frozen ? X().db->GetBlocktable() : nullptr;
}
m4vDbBlockGroupTable* m4vInterfaceMgr::GetExternBlockGroupTable() {
  return X().db && !X().frozen ? X().db->GetBlockGroupTable() : nullptr;
}
m4vDataBase* m4vInterfaceMgr::GetExternDataBase() { return X().db.get(); }

void m4vInterfaceMgr::SetDbFileExtendName(const CString& ext) { X().dbExt = ext; }
void m4vInterfaceMgr::SetExtBlockTableFileExtendName(const CString& ext) { X().extExt = ext; }
CString m4vInterfaceMgr::GetDbFileExtendName() { return X().dbExt; }
CString m4vInterfaceMgr::GetExtBlockTableFileExtendName() { return X().extExt; }

int m4vInterfaceMgr::OpenExternBlockTable(const CString& path) {
  auto fresh = zavplat::fw::NewExternDb();
  if (!fresh->ReadFromFile(zavplat::fw::WithExt(path, X().extExt))) return 0;
  fresh->ClearUndoData();
  X().readVersion = fresh->LastFileVersion();
  X().db = std::move(fresh);
  return 1;
}

int m4vInterfaceMgr::SaveExternBlockTable(const CString& path) {
  if (!X().db) {
    zavplat::Transcript::Instance().Record(L"fwlog", L"SaveExternBlockTable: no external block table");
    return 0;
  }
  return X().db->SaveToFile(zavplat::fw::WithExt(path, X().extExt));
}

int m4vInterfaceMgr::MoveExternBlocktabletoCurrentBlocktable(int) {
  if (!X().db) return 0;
  m4vDataBase* ext = X().db.get();
  m4vDataBase* work = GetWorkingDataBase();
  work->ClearUndoData();
  for (vDrawDbObject* o : zavplat::fw::BlocksAndGroups(ext)) {
    int index = o->Getid().GetIdindex();
    ext->zDetach(o);
    // The slot's block or group is the one this object was before the model left: replace it.
    if (vDrawDbObject* old = work->GetObject(index); old && (m4vDbBlock::cast(old) || m4vDbGroup::cast(old))) {
      if (auto* b = m4vDbBlock::cast(old)) b->ClearEntities();
      work->zDetach(old);
      old->release();
    }
    work->zPlace(o, index);
  }
  ext->ClearUndoData();
  return 1;
}

int m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable() {
  m4vDataBase* work = GetWorkingDataBase();
  if (!X().db) X().db = zavplat::fw::NewExternDb();
  m4vDataBase* ext = X().db.get();
  ext->zReserveSlots(work->zSlotCount());
  std::vector<vDrawDbEntity*> ents;
  work->GetEntitytable()->Enum(ents, true);
  work->ClearUndoData();
  auto moved = zavplat::fw::BlocksAndGroups(work);
  // Inserts of the moved blocks cannot stay in the view without their blocks.
  for (auto* e : ents) {
    auto* ins = m4vDbInsert::cast(e);
    if (!ins) continue;
    m4vDbBlock* b = ins->GetBlock();
    if (b && std::find(moved.begin(), moved.end(), b) != moved.end() && work->zDetach(ins)) ins->release();
  }
  for (vDrawDbObject* o : moved) {
    int index = o->Getid().GetIdindex();
    work->zDetach(o);
    ext->zPlace(o, index);
  }
  ext->ClearUndoData();
  return 1;
}

void m4vInterfaceMgr::DeleteExternBlockTable() { X().db.reset(); }
