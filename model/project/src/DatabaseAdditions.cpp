#include "DatabaseAdditions.h"

#include <ZAVInsert.h>

#include "ModelInputExports.h"
#include "core/ModelInput.h"

namespace {

// The database of the open bracket, else the working database with its entity edit opened
// for the one addition (closed again at the end of the scope).
class AdditionScope {
 public:
  AdditionScope()
      : db_(IsEntityEditOpen() ? BracketDatabase() : m4vInterfaceMgr::GetWorkingDataBase()),
        opened_(db_ && !IsEntityEditOpen() && !db_->IsEditEntityOpen()) {
    if (opened_) db_->BeginEditEntity();
  }
  ~AdditionScope() {
    if (opened_) db_->EndEditEntity();
  }
  AdditionScope(const AdditionScope&) = delete;
  AdditionScope& operator=(const AdditionScope&) = delete;
  m4vDataBase* db() const { return db_; }

 private:
  m4vDataBase* db_;
  bool opened_;
};

m4vUniqueID AddToBlockTable(m4vDataBase* db, m4vDbBlock* block) {
  m4vDbBlockTable* ext = m4vInterfaceMgr::GetExternBlockTable();
  m4vDbBlockTable* table = ext ? ext : db->GetBlocktable();
  return table ? table->Add(block) : m4vUniqueID::ERR;
}

}  // namespace

m4vUniqueID AddDrawingEntity(vDrawDbEntity* entity) {
  AdditionScope scope;
  if (!entity || !scope.db()) return m4vUniqueID::ERR;
  m4vDataBase* db = scope.db();
  return db->GetEntitytable()->CreateNewEntity(entity, db->GetLayertable()->GetCurrentLayer());
}

m4vUniqueID AddBlockToDatabase(m4vDbBlock* block) {
  AdditionScope scope;
  m4vDataBase* db = scope.db();
  if (!block || !db) return m4vUniqueID::ERR;
  const int mode = GetModelInputMode();
  if (mode == 1) return AddToBlockTable(db, block);
  if (mode != 2) {
    DebugHook(L"AddBlockToDatabase: unknown add mode");
    return m4vUniqueID::ERR;
  }
  // A reference needs its block in a table.
  if (!block->database() && AddToBlockTable(db, block).IsErr()) return m4vUniqueID::ERR;
  auto* ins = new CZAVInsert(block, GetPlacementMatrix());
  const m4vUniqueID id = db->GetEntitytable()->CreateNewEntity(ins, db->GetLayertable()->GetCurrentLayer());
  if (id.IsErr()) delete ins;
  return id;
}
