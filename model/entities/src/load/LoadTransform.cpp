// A load moved with a copy of its host: the moving-load path point by point, or a slab point
// or line load re-anchored on its new reference node (the offsets turned with the copy).
#include <load/ZAVLoad.h>

#include <m4vGeo.h>

void CZAVLoad::ApplyTransform(int /*mode: no case of it changes the load's own geometry*/, const m4vMatrix3d& matrix,
                              double angle, const m4vPoint3d& sourceReference, const CZAVLoad* source) {
  const CZAVLoad& from = source ? *source : *this;
  if (!from.rec_.MovingLoadVertexVect.empty()) {
    rec_.MovingLoadVertexVect = TransformPath(from.rec_.MovingLoadVertexVect, matrix);
    return;
  }
  const int shape = from.GetShapeCode();
  if (shape != 74 && shape != 71) return;
  // An offset from the reference node, carried as the difference of two transformed points.
  m4vPoint3d origin = sourceReference;
  origin.TransformBy(matrix);
  auto turn = [&](double dx, double dy, double& ox, double& oy) {
    m4vPoint3d p(sourceReference.x + dx, sourceReference.y + dy, sourceReference.z);
    p.TransformBy(matrix);
    ox = p.x - origin.x;
    oy = p.y - origin.y;
  };
  const double* f = from.rec_.FPara;
  double* t = rec_.FPara;
  if (shape == 74) {
    turn(f[1], f[2], t[1], t[2]);
    t[3] = f[3] + angle;
  } else {
    turn(f[1], f[2], t[1], t[2]);
    turn(f[3], f[4], t[3], t[4]);
  }
}
