// Program-wide helpers through which exports, commands and entities reach the current model:
// liveness, look-up by model id and by position, the current standard storey and the storey
// translations, project settings and model ids, the project file name, the height and level
// of the current natural storey, and the clean-up when a project closes. They keep no state
// beyond the few values below; the model belongs to the current project (g_pModelProject).
// Other helpers of the same family live where they were built first: IsLiveBlock
// (ZAVEntity.h), NormaliseNewId (core/EntityFactory.h), GetProjectIdCounter (ModelProject.h),
// GetNodeMergeDistance (core/ModelInput.h), the module code and the project file name
// (plugin/ProjectServices.h).
#pragma once
#include <afxstr.h>

#include <vector>

class CZAVEntity;
class CZAVBzcInfo;
class CZAVZrcInfo;
class vDrawDbObject;
class m4vDbBlock;

// --- validity and look-up by model id ---
bool IsLiveObject(const vDrawDbObject* object);
// The object the current project's id index holds for the id; null for 0 or an unknown id.
// The object may be erased: callers test it with IsLiveBlock.
CZAVEntity* GetModelBlockById(int id);
// Enters the block under the id into the current project's id index; id 0 is ignored.
void IndexObjectInCurrent(int id, CZAVEntity* block);
// Walks the active block table and indexes every live entity by its model id; answers the
// number of table entries. Ids held by more than one live entity are reported (a "warn"
// transcript entry naming them) and collected for LastDuplicateIds: the later entity wins
// in the index, as before, but the duplicate no longer passes silently.
int RebuildCurrentIdIndex();
const std::vector<int>& LastDuplicateIds();

// --- current standard storey and storey translation ---
// The stored current standard storey when it is live, else the first standard storey.
CZAVBzcInfo* GetCurrentBzcBlock();
void GetCurrentBzcNo(int& number);
int GetCurrentBzcId();
int GetCurrentBzcIdRaw();
int GetStoredCurrentBzcId(const CZAVEntity* info);
// Stores the id, 0 included.
void SetCurrentBzcIdStored(int id);
// Stores the id; 0 leaves the stored id unchanged.
void SetCurrentBzcId(int id, int ignored = 0);
CZAVBzcInfo* GetBzcBlockByStoreyId(int storeyId);
void GetBzcNoByStoreyId(int storeyId, int& number);
inline void GetZrcNoById(int storeyId, int& number) { GetBzcNoByStoreyId(storeyId, number); }
void GetBzcIdByNo(int n, int& id);
// The absolute value of the id is used.
void GetZrcNoByStoreyId(int storeyId, int& number);
CZAVZrcInfo* GetLowestZrcOfBzc(int bzcId);
CZAVZrcInfo* GetHighestZrcOfBzc(int bzcId);

// --- look-ups by position ---
// The entity at the 1-based position n of the kind group of the current standard storey.
CZAVEntity* GetBzcMemberByNo(int kind, int n);
// The same on the project-level group of the kind (live entities only; defined with the
// model-input exports in model/project).
CZAVEntity* GetProjectItemByNo(int kind, int n);
// The entity with this CAD index in the current project (null when none or erased).
CZAVEntity* GetLiveByIndex(int cadIndex);
// 1-based number of the live entity with this CAD index; 0 when none.
int NumberOfIndex(int cadIndex);

// --- project settings and model ids ---
void SetNodeMergeDistance(int value);
int GetProjectQikFlag();
void SetProjectQikFlag(int value);
int AssignNewModelId(int& id);

// --- module ---
int IsModelModuleCode(int code);
int GetLayerSubKindSwitch();

// Copies text cut to capacity - 1 characters and a terminating zero into a caller's buffer;
// answers the characters copied (nothing for a null buffer or a capacity below 1).
int CopyTextTo(const CString& text, wchar_t* out, int capacity);

// --- project file name ---
int HasProjectName();
void GetProjectFileName(CString& out);
// Copies the name and a terminating zero; with capacity (characters, zero included) the copy
// is cut to fit. Answers the length of the whole name.
int GetProjectNameBuffer(wchar_t* buffer, int& length);
int GetProjectNameBufferSized(wchar_t* buffer, int capacity, int& length);

// --- current natural storey ---
void GetCurrentStoreyHeight(int& height);
void SetCurrentStoreyHeight(int height);
void GetGlobalZOffset(int& level);
void SetGlobalZOffset(int level);
inline void GetGlobalXYOffset(int& height) { GetCurrentStoreyHeight(height); }
inline void GetModelUnitCode(int& level) { GetGlobalZOffset(level); }

// --- clean-up ---
void ClearLayerCaches();
void ClearModelCaches();
void AddEntityToVec(CZAVEntity* ignored);
// The natural storeys the views show (model ids).
std::vector<int>& ShownStoreyList();
