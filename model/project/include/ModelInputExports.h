// The model-input interface for the edit bracket, projects and storeys: exported with plain C
// names for the modules that build a model. Storeys are named by number (1-based position in
// their group) or by model id; a missing storey is passed to the trace hook and nothing else
// happens; nothing shows a message.
#pragma once
#include <afxstr.h>

#define ZAV_MODEL_INPUT extern "C" __attribute__((visibility("default")))

ZAV_MODEL_INPUT void zavOpenDatabase();
ZAV_MODEL_INPUT void zavCloseDatabase();
// 1: model input adds blocks; 2: references of them (until the next definition resets it).
ZAV_MODEL_INPUT void zavAddDataType(int mode);
// Temporary annotation graphics of the commands; zavClearAll also the selection and shown lists.
ZAV_MODEL_INPUT void zavClearLayer();
ZAV_MODEL_INPUT void zavClearAll();
// With an external block table in force: the container rebuilt on it (caches cleared first).
ZAV_MODEL_INPUT void zavMoveDataToZVB();
ZAV_MODEL_INPUT void zavGetLbzz(int* value);
ZAV_MODEL_INPUT void zavSetLbzz(int value);
// The n-th node (1-based) of the current standard storey; zeros when there is none.
ZAV_MODEL_INPUT void zavNodcoo(int n, double* x, double* y, int* id);
// path: the project file, ".zav" (exactly) is taken off; a path longer than the platform's
// 260 characters is refused (nothing changes).
ZAV_MODEL_INPUT void zavNewProject(const wchar_t* path, int unused);
ZAV_MODEL_INPUT void zavRestCadInfo();
// id -1: the spatial storey (needs a standard storey to copy from).
ZAV_MODEL_INPUT void zavAddBzcDef(int id, int height, const int* params, int unused);
ZAV_MODEL_INPUT void zavSetBzcDef(int number, const int* params);
ZAV_MODEL_INPUT void zavSetBzcLoad(int number, double dead, double live);
ZAV_MODEL_INPUT void zavSetCurrentBzc(int number);
ZAV_MODEL_INPUT void zavAddZrcDef(int id, int bzcNumber, int height, int level, const wchar_t* name);
ZAV_MODEL_INPUT void zavAddZrcDefEx(int id, int bzcId, int level, const wchar_t* name);
ZAV_MODEL_INPUT void zavSetZrcsBzc(int zrcNumber, int bzcNumber);
ZAV_MODEL_INPUT void zavAddLayerInsert(int unused1, int id, int unused2);
// The current model converted into a data-model project the caller owns (nothing without one).
namespace zavND {
class CZavProj;
}
ZAV_MODEL_INPUT void zavCreatePureDataFJG(zavND::CZavProj* target);

// The project path of zavNewProject without ".zav" (exactly that case, only for a path longer
// than 3); false for a path of 260 characters or more.
bool NewProjectBasePath(const wchar_t* path, CString& base);

// The n-th (1-based) standard (kind -4) or natural (kind -5) storey of the project; null when
// there is none.
class CZAVEntity;
CZAVEntity* GetProjectItemByNo(int kind, int n);
// The standard storey with that model id; null for an id of anything else.
class CZAVBzcInfo;
CZAVBzcInfo* GetBzcById(int id);

// The members of the standard storey placed into the natural storey, or into every natural
// storey built from it when zrc is null.
class CZAVZrcInfo;
void PlaceBzcMembersInZrc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc);

// The model edit bracket: one framework entity edit around a batch of changes; a nested begin
// does nothing, the first end closes it.
bool IsEntityEditOpen();
class m4vDataBase;
// The database the open bracket edits; null while it is closed.
m4vDataBase* BracketDatabase();
void BeginEntityEdit();
void EndEntityEdit();
