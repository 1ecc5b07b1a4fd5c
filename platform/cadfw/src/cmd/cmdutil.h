// Small pieces shared by the framework's own commands (not installed).
#pragma once
#include <vector>

#include "m4vBasicCmds.h"

namespace zavplat::fw {

// One point answer; false on anything else.
bool OnePoint(const CString& prompt, m4vPoint3d& p);
// One pick with its point; false when the round ends (key, Esc, nothing).
bool PickOne(const CString& prompt, vDrawDbEntity*& picked, m4vPoint3d& at);
// A typed number; false when cancelled or not a number.
bool TypedNumber(const CString& prompt, double& v);
// A copy of the entity outside every table (reference count 0, the caller deletes it).
vDrawDbEntity* DetachedCopy(const vDrawDbEntity* e);
// Logs that the framework does not handle this kind of object for the named operation.
void NotAvailable(const wchar_t* what, const vDrawDbEntity* e);

// Plan geometry of the edges other curves are cut or extended against.
struct EdgePrim {
  bool isArc = false;
  m4vPoint3d a, b;       // segment
  m4vPoint3d c;          // arc: centre, radius, start angle and sweep (degrees, counter-clockwise)
  double r = 0, s = 0, w = 0;
};
void EdgePrims(const vDrawDbEntity* e, std::vector<EdgePrim>& out);
std::vector<EdgePrim> EdgePrimsOf(const std::vector<vDrawDbEntity*>& edges, const vDrawDbEntity* self);
// Parameters t (sorted) along the unbounded line a + t (b - a) where it meets the edges.
std::vector<double> LineHits(const m4vPoint3d& a, const m4vPoint3d& b, const std::vector<EdgePrim>& edges);
// Angles (degrees in [0, 360), sorted) where the circle meets the edges.
std::vector<double> CircleHits(const m4vPoint3d& c, double r, const std::vector<EdgePrim>& edges);
double Norm360(double deg);
// The absolute plan angle (degrees) of an arc's own angle 0.
double ArcBase(const vDrawDbArc* a);
inline bool IsCircle(const vDrawDbEntity* e) { return vDrawDbCircle::cast(e) != nullptr; }

}  // namespace zavplat::fw
