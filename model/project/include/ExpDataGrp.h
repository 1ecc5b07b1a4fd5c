// Member groups: named sets of member references kept as data elements of the project
// information block (m4vDbBlock::GetExpData of CGlobalOtherInfo), saved with it.
#pragma once
#include <base/EntityRx.h>
#include <zavND/records/storey.h>

class CZAVInsert;

// The library's data-element base: no fields, stores nothing.
class vDataElement : public vDrawDataElement {
  ZAV_ENTITY_DECLARE(vDataElement)
};

// A member group: its record holds the CAD indices of its references (ascending, no repeats),
// the member-ID and storey-ID lists rebuilt from them (RefreshMemberLists), and its name.
class CExpData_Grp : public vDataElement {
  ZAV_ENTITY_DECLARE(CExpData_Grp)

 public:
  CExpData_Grp() = default;
  explicit CExpData_Grp(const CString& name) { info_.Name = name; }
  explicit CExpData_Grp(const zavND::clsGroupInfo& info) : info_(info) {}

  const zavND::clsGroupInfo& GetInfo() const { return info_; }
  CString GetName() const { return info_.Name; }
  int GetCount() const { return static_cast<int>(info_.Ids.size()); }

  void AddInsert(const m4vDbInsert* insert);
  // Every live reference of the block.
  void AddBlockInserts(const m4vDbBlock* block);
  // Empties the member set and the member-ID list (name and storey-ID list stay).
  void ClearMembers();
  // Drops indices whose reference is gone or erased; true when any was dropped.
  bool PurgeInvalidMembers();
  // Member-ID and storey-ID lists from the member set (0 for a reference no longer live).
  void RefreshMemberLists();
  // The member set from the two lists (the way back from the data model, where CAD indices
  // change): per member the reference in the recorded storey, every live one without storeys.
  void RestoreMembersFromLists();

  // Stored form: name, count, the indices ascending (the two lists are not stored).
  void Serialize(m4vSerializeFilter& f) override;

 private:
  zavND::clsGroupInfo info_;
};

// The reference with that CAD index in the current project's entity table, null when none.
CZAVInsert* GetInsertById(unsigned cadIndex);
