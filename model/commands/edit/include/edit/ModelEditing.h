// What the model library adds around the framework's editing commands (move, copy, rotate,
// mirror, stretch, extend, trim, offset): the picked references grouped by standard storey,
// the plain drawn curves of "temp-grid" edited directly, the stretch points, and the one-storey
// edit through the grid engine.
#pragma once
#include <ModelInputExports.h>  // the model edit bracket: BeginEntityEdit / EndEntityEdit
#include <map>
#include <vector>

#include <cadfw.h>
#include <m4vBasicCmds.h>

class CZAVBzcInfo;

// Edit codes handed to the grid engine and the drawn-curve edit.
enum GridEditType {
  kEditCopy = 1,
  kEditMove = 2,
  kEditRotate = 3,
  kEditMirror = 4,
  kEditStretch = 5,
  kEditExtend = 6,
  kEditTrim = 7,
  kEditOffset = 8,
  kEditStretchNode = 10,
};

// Storey CAD index -> picked references of that storey, in pick order (ascending index).
using StoreyGrouping = std::map<int, std::vector<vDrawDbEntity*>>;

// Whether the model may be edited now: always (the transformation commands ask before they
// start).
bool IsModelEditAllowed();
// 1 when the object is a plain drawn curve (line, circle, arc, 2-D polyline, rectangle, ray).
int IsDrawnCurve(const vDrawDbEntity* e);
// The picked model references (inserts of live model entities) by standard storey.
void GroupPickedByStorey(const std::vector<vDrawDbEntity*>& picked, StoreyGrouping& out);
// Edits (inPlace 1) or copies (0) the drawn curves among the objects; new curves go onto
// "temp-grid". For offset the list is (source, offset curve); for trim the pieces replace a
// trimmed line or arc; for extend the result curve gives the new ends.
void EditDrawnCurves(const std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int inPlace, int type,
                     const vDrawDbCurve* result, const std::vector<vDrawDbCurve*>& pieces);
// The one-storey edit of grids, nodes and the members on them through the engine's grid-edit
// algorithm (the spatial storey's axes first); 1 when it ran.
int RunStoreyGridEdit(CZAVBzcInfo* storey, const std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int a,
                      int b, int type, const m4vPoint3d& p1, const m4vPoint3d& p2, double value,
                      const std::vector<m4vPoint3d>& points, const vDrawDbCurve* result,
                      const std::vector<vDrawDbCurve*>& pieces, std::vector<m4vStretchVertices>* vertices);
// The spatial axes among the storey's objects: copied (type 1, or 4 with inPlace 0), ends
// taken from the result curve (6, 7) or transformed (other types).
void EditSpatialAxes(CZAVBzcInfo* storey, const std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int type,
                     int inPlace, const vDrawDbCurve* result);
// Member labels chosen for display re-applied: the library has no member labels yet (logged
// "not available" once per session).
void RefreshMemberLabels();
// The first stretched vertex of every object, points closer than 10 to one already taken
// left out.
void CollectStretchPoints(const std::vector<m4vStretchVertices>& vertices, std::vector<m4vPoint3d>& out);
void AddStretchPointIfNew(std::vector<m4vPoint3d>& list, const m4vPoint3d& p);
