// What every definition entity shares: its custom name, the copy of its custom properties to
// and from its data-model counterpart, and the open/close bracket around a change.
#pragma once
#include <ZAVEntity.h>

namespace zavND {
class CZavData_Base;
}

namespace zavdef {

// The text property "CustomName" (first one, name without case); empty when absent.
CString GetCustomName(const CZAVEntity* e);
// The integer property of that name; false when there is none of integer type.
bool GetIntProperty(const CZAVEntity* e, const wchar_t* name, int& out);

// The entity's custom properties replaced by the object's property list, and the reverse.
void CopyPropertiesFromData(CZAVEntity* e, const zavND::CZavData_Base* data);
void CopyPropertiesToData(const CZAVEntity* e, zavND::CZavData_Base* data);

// Opens a closed block for writing for the span of a change and closes it again; a block
// that was open stays open.
class WriteBracket {
 public:
  explicit WriteBracket(CZAVEntity* e);
  ~WriteBracket();
  WriteBracket(const WriteBracket&) = delete;
  WriteBracket& operator=(const WriteBracket&) = delete;

 private:
  CZAVEntity* e_;
  bool opened_ = false;
};

// The read-from-data-model rule of definitions: inside the write bracket, an object of the
// matching class gives the record, the custom properties and the name; any other object
// changes nothing. Answers 1 in every case.
template <class TData, class TRec>
int ReadDefinitionFromData(CZAVEntity* e, const zavND::CZavData_Base* data, TRec& rec) {
  WriteBracket bracket(e);
  if (const auto* d = TData::Cast(data)) {
    rec = d->GetDataRef();
    CopyPropertiesFromData(e, d);
    e->SetName(d->GetName());
  }
  return 1;
}

// CAD index of a block; -1 when it is in no database.
int CadIndexOf(const CZAVEntity* e);

}  // namespace zavdef
