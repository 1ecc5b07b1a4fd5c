// The entity factory: every placed entity, node, grid line, axis and storey is created here.
// A creator applies the model ID rule, constructs the entity and, with add set, registers it:
// database first (from then on it has a CAD index), then its hosts' lists, its standard
// storey's group of its kind and the project's ID index. Without add the entity is only
// constructed and belongs to the caller.
#pragma once
#include <vector>

#include <cadfw.h>

class CZAVEntity;
class CZAVBzcInfo;
class CZAVZrcInfo;
class CZAVNode;
class CZAVGrid;
class CZAVAxis;
class CZAVAxis3D;
class CZAVSlab;
class CZAVInsert;

// Adds a constructed block to the current project's database; ERR without a project.
m4vUniqueID AddToDatabase(m4vDbBlock* block);

// A requested model ID stays when it is above 0, not above the largest ID handed out and not
// used by a live block; otherwise the next ID of the project counter replaces it. 0 when the
// project has no information block (nothing to count with).
int NormaliseNewId(int id);

// --- nodes, grid lines, axes, drawing lines ---
CZAVNode* AddNode(CZAVBzcInfo* floor, int id, double x, double y, int eon, int is3D, int add);
CZAVGrid* AddGrid(CZAVBzcInfo* floor, int id, CZAVNode* start, CZAVNode* end, CZAVNode* centre, CZAVAxis* axis,
                  int add);
// With search: an existing grid line whose ends lie strictly closer than the merge distance to
// the two nodes (either pairing) and whose shape matches (the same centre node for an arc,
// none for a straight line) is answered instead of a new one.
CZAVGrid* FindOrAddGrid(CZAVBzcInfo* floor, int id, CZAVNode* start, CZAVNode* end, CZAVNode* centre, int add,
                        int search);
CZAVAxis* AddAxis(CZAVBzcInfo* floor, int id, CZAVNode* first, CZAVNode* second, int arc, const CString& name);
// Null on a storey that is not 3-D unless portalFrame is set.
CZAVAxis3D* AddAxis3D(CZAVBzcInfo* floor, int id, double x1, double y1, double z1, double x2, double y2, double z2,
                      int portalFrame);
vDrawDbLine* NewTempLine(double x1, double y1, double z1, double x2, double y2, double z2);
m4vUniqueID CreateEntityInTable(vDrawDbEntity* entity, const m4vUniqueID& layer);
m4vUniqueID CreateEntityInTable2(vDrawDbEntity* entity, const m4vUniqueID& layer);

// --- slabs ---
// linkGrids: every existing outline grid records the slab in its room list.
CZAVSlab* AddSlab(CZAVBzcInfo* floor, int id, int gridCount, const int* gridIndices, int thick, int drop,
                  int shape, int add, int hollowDefIndex, int deckDefIndex, int linkGrids);
CZAVSlab* RegisterNewSlab(CZAVBzcInfo* floor, int id, CZAVSlab* slab, int linkGrids);

// --- standard and natural storeys ---
// params null: the default floor parameters. An id of -1 stays -1 (the space storey).
CZAVBzcInfo* NewBzcInfo(int id, double dead, double live, const int* params, int add);
// detach: storey height 0 and floor/model ID -1. Always gets its default natural storey "0".
CZAVBzcInfo* AddBzcInfo(int id, double dead, double live, const int* params, int detach);
// Null when the natural storey does not exist.
CZAVBzcInfo* AddBzcInfoForZrc(int id, double dead, double live, const int* params, int zrcIndex);
CZAVZrcInfo* NewDefaultZrc(CZAVBzcInfo* bzc);
CZAVZrcInfo* AddZrcInfo(CZAVBzcInfo* bzc, int id, int height, int level, int llReduce, const CString& name, int add);
// The placement of a standard storey's block of a kind in a natural storey, one rule for every
// caller: z scaled by the height ratio (1 when the standard storey's height is 0), then lifted
// by the natural storey's level; beams, secondary beams and mid-slabs keep their size and are
// lifted so that the top of the standard storey meets the top of the natural storey.
m4vMatrix3d ZrcPlacementMatrix(const CZAVBzcInfo* bzc, const CZAVZrcInfo* zrc, int kind);
// Whether a load reference of case reference caseRef shows in a natural storey that is shown:
// case 78 always, the custom case in force, else odd (dead) and even (live) cases by the
// dead- and live-load display switches.
int IsLoadReferenceShown(int caseRef);
void AssembleZrcFromBzc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc);
void InsertBlockIntoZrcs(CZAVBzcInfo* bzc, int kind, m4vDbBlock* block, std::vector<CZAVInsert*>* out = nullptr);
CZAVInsert* InsertBlockIntoZrc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc, int kind, m4vDbBlock* block);

// The custom load case in force (0 = none).
int GetCurLoadCaseId();
void SetCurLoadCaseId(int id);
