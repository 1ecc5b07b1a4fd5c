// Custom properties of an entity: the ordered list of named values (names compare without
// regard to case) and the named accessors the model library reads and writes.
#pragma once
#include <vector>

#include <afxstr.h>
#include <zavND/property.h>

class CZAVEntity;
class CZAVBzcInfo;
namespace zavND {
class CZavData_Base;
}

// --- storing ---
// Replaces the first property of the same name, or appends.
void SetProperty(CZAVEntity* e, const zavND::CProperty& p);
void SetIntProperty(CZAVEntity* e, const CString& name, int value, int inherit = 0);
void SetDoubleProperty(CZAVEntity* e, const CString& name, double value, int inherit = 0);
void SetTextProperty(CZAVEntity* e, const CString& name, const CString& text, int inherit = 0);
void SetVectorProperty(CZAVEntity* e, const CString& name, const std::vector<double>& v, int inherit = 0);
// Type 3 stores the integer, 4 or 5 the real (as 5); other types store nothing.
void SetPropertyByType(CZAVEntity* e, const CString& name, int type, int i, double r, int inherit = 0);
// As SetPropertyByType, and type 8 stores the text.
void SetPropertyByTypeText(CZAVEntity* e, const CString& name, int type, int i, double r, const CString& text,
                           int inherit = 0);
void RemoveProperty(CZAVEntity* e, const CString& name);
void ClearProperties(CZAVEntity* e);

// --- reading ---
int GetPropertyCount(const CZAVEntity* e);
const zavND::CProperty* GetPropertyAt(const CZAVEntity* e, int position);
// First property of the name: its type and the value of its type. Absent: type 0, integer
// and real 0; inherit and vector left as they are.
void FindProperty(const CZAVEntity* e, const CString& name, int& type, int& i, double& r, int& inherit,
                  std::vector<double>& v);
void FindPropertyText(const CZAVEntity* e, const CString& name, int& type, int& i, double& r, CString& text,
                      int& inherit, std::vector<double>& v);
void GetProperty(const CZAVEntity* e, const CString& name, int& type, int& i, double& r, int& inherit);
void GetPropertyAtIndex(const CZAVEntity* e, int position, int& type, CString& name, int& i, double& r,
                        CString& text, int& inherit, std::vector<double>& v);
// Text of the first property of the name whose type is 8; empty when none.
void GetTextProperty(const CZAVEntity* e, const CString& name, CString& text);

// --- named accessors ---
void GetCustomName(const CZAVEntity* e, CString& text);
// An empty text removes "CustomName".
void SetCustomName(CZAVEntity* e, const CString& text);
void RemoveCustomName(CZAVEntity* e);
bool GetOverrunText(const CZAVEntity* e, CString& text);
void SetPinSegment(CZAVEntity* e, int bayIndex);
int GetPinSegment(const CZAVEntity* e);
void SetPVSegment(CZAVEntity* e, int segment);
int GetPVSegment(const CZAVEntity* e);
// Mark name of a portal-frame member kind ("MenGangZhu", ..., "LaTiao" for any other).
CString PortalMemberMark(int kind);
void SetPortalMemberKind(CZAVEntity* e, int kind);
bool IsPortalMemberKind(const CZAVEntity* e, int kind);
// "color" of a section definition (by model id in the current project / by CAD index in the
// entity's database); -1 when the definition is missing or erased or has no integer colour.
int GetEntityColorProperty(int definitionId);
int GetDefinitionColor(const CZAVEntity* e, int definitionIndex);
bool HasSpecialParams(const CZAVEntity* e);
void SetPortalSpecialParams(CZAVEntity* e);

// --- data-model copies (every copy is exact: properties the source lacks are dropped) ---
void CopyPropertiesToData(const CZAVEntity* e, zavND::CZavData_Base* data);
void CopyPropertiesFromData(CZAVEntity* e, const zavND::CZavData_Base* data);
// Empty list: a copy; otherwise each data property replaces by name or is appended.
void MergePropertiesFromData(CZAVEntity* e, const zavND::CZavData_Base* data);

// --- grade texts (the floor is the standard storey whose defaults apply; may be null) ---
// Name of the member's rebar grade ("RebarLevel", else the floor default); empty outside the list.
CString GetRebarGradeText(const CZAVEntity* e, const CZAVBzcInfo* floor);
// Concrete grade as "%d" ("hntdj", else the floor default; -1 for kinds without one).
CString GetConcreteGradeText(const CZAVEntity* e, const CZAVBzcInfo* floor);
// Steel grade name ("gangh", else the floor default; a column's 0 counts as unset).
CString GetSteelGradeText(const CZAVEntity* e, const CZAVBzcInfo* floor);
