// The look-ups the database answers from indexes (a block's references, a layer by name, an
// object's place in the open undo step) answer what a walk of the tables would, whatever
// changed since the index was built.
#include <algorithm>
#include <functional>
#include <vector>

#include "test_support.h"

namespace {

// The definition of a block's references: live inserts of the entity table naming it, in
// table order.
std::vector<m4vDbInsert*> WalkReferences(m4vDataBase* db, const m4vDbBlock* b) {
  std::vector<m4vDbInsert*> out;
  for (vDrawDbEntity* e : db->GetEntitytable()->zAll())
    if (auto* ins = m4vDbInsert::cast(e); ins && !ins->isErased() && ins->GetBlockId() == b->Getid())
      out.push_back(ins);
  return out;
}

std::vector<m4vDbInsert*> References(const m4vDbBlock* b) {
  std::vector<m4vDbInsert*> out;
  b->Enum(out);
  return out;
}

}  // namespace

TEST_F(Framework, BlockReferencesFollowEveryChangeOfTheInserts) {
  TestBlock* a = AddBlock();
  TestBlock* b = AddBlock();
  std::vector<m4vDbInsert*> ins = {Place(a, 0, 0), Place(b, 0, 0), Place(a, 100, 0)};
  CString name;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"built", [] {}},
      {"added", [&] { ins.push_back(Place(a, 200, 0)); }},
      {"erased", [&] { ins[0]->Erase(true); }},
      {"pointed at another block", [&] { ins[2]->SetBlock(b); }},
      {"pointed back in an undone step",
       [&] {
         db->BeginReadyUndo(L"point");
         ins[2]->OpenforWrite();
         ins[2]->SetBlock(a);
         ins[2]->Close();
         db->EndReadyUndo();
         ASSERT_EQ(db->Undo(name), 1);  // names b again
       }},
      {"redone", [&] { ASSERT_EQ(db->Redo(name), 1); }},
      {"erasure undone",
       [&] {
         db->BeginReadyUndo(L"erase");
         ins[3]->Erase(true);
         db->EndReadyUndo();
         ASSERT_EQ(db->Undo(name), 1);
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    for (const m4vDbBlock* blk : {static_cast<m4vDbBlock*>(a), static_cast<m4vDbBlock*>(b)})
      EXPECT_EQ(References(blk), WalkReferences(db, blk));
  }
  EXPECT_EQ(References(a), (std::vector<m4vDbInsert*>{ins[2], ins[3]}));
}

TEST_F(Framework, BlockReferencesAreThoseOfTheFileAfterAnOpen) {
  TestBlock* a = AddBlock();
  Place(a, 0, 0);
  Place(a, 100, 0)->Erase(true);
  ASSERT_EQ(References(a).size(), 1u);  // the index is built before the open
  const int ai = a->Getid().GetIdindex();
  const CString file(UniqueTempPath("cadfw_refs").concat(".zav").wstring());
  ASSERT_EQ(m4vInterfaceMgr::Save(file), 1);
  db->Clear();
  ASSERT_EQ(m4vInterfaceMgr::Open(file), 1);
  m4vDbBlock* back = db->GetBlocktable()->GetBlock(ai);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(References(back), WalkReferences(db, back));
  EXPECT_EQ(References(back).size(), 1u);
  std::filesystem::remove(std::filesystem::path(file.str()));
}

// A layer found by name is looked up afresh once it is erased, renamed or given back by undo.
TEST_F(Framework, LayersByNameFollowErasureRenamingAndUndo) {
  m4vDbLayerTable* t = db->GetLayertable();
  const m4vUniqueID first = t->Add(L"ZAV_12_6_1");
  ASSERT_EQ(t->Find(L"zav_12_6_1"), t->GetLayer(first));  // found without case, then known
  CString name;
  db->BeginReadyUndo(L"erase");
  t->GetLayer(first)->Erase(true);
  db->EndReadyUndo();
  EXPECT_EQ(t->Find(L"ZAV_12_6_1"), nullptr);
  ASSERT_EQ(db->Undo(name), 1);
  EXPECT_EQ(t->Find(L"ZAV_12_6_1"), t->GetLayer(first));
  t->GetLayer(first)->setName(L"ZAV_12_6_9");
  EXPECT_EQ(t->Find(L"ZAV_12_6_1"), nullptr);
  const m4vUniqueID second = t->Add(L"ZAV_12_6_1");
  EXPECT_NE(second, first);
  EXPECT_EQ(t->Find(L"ZAV_12_6_1"), t->GetLayer(second));
  EXPECT_EQ(t->Find(L"zav_12_6_9"), t->GetLayer(first));
}

// An object changed in two steps has a before-image in each: undo goes back one step at a
// time, and a second change within one step keeps the step's first image.
TEST_F(Framework, AnObjectIsRecordedOncePerStepInEveryStep) {
  TestBlock* b = AddBlock(1000);
  db->ClearUndoData();
  CString name;
  for (int length : {2000, 3000}) {
    db->BeginReadyUndo(L"length");
    for (int k = 0; k < 2; ++k) {
      b->OpenforWrite();
      b->length = length + k;
      b->Close();
    }
    db->EndReadyUndo();
  }
  ASSERT_EQ(db->UndoCount(), 2);
  ASSERT_EQ(db->Undo(name), 1);
  EXPECT_EQ(b->length, 2001);
  ASSERT_EQ(db->Undo(name), 1);
  EXPECT_EQ(b->length, 1000);
}
