#include <algorithm>
#include <vector>

#include <core/PlanPolygon.h>

#include "definitions/outlines/SectionOutline.h"

// Integer outlines go through the plan-polygon simplification: the integer coordinates are
// exact in doubles, so nothing moves.
void RemoveRedundantVertices(int& count, int* xs, int* ys, int* tags, double tolerance) {
  if (count < 3 || !xs || !ys || !tags) return;
  std::vector<double> x(xs, xs + count), y(ys, ys + count), v(tags, tags + count);
  int n = count;
  SimplifyPolygonWithValues(&n, x.data(), y.data(), v.data(), tolerance);
  for (int i = 0; i < n; ++i) {
    xs[i] = static_cast<int>(x[i]);
    ys[i] = static_cast<int>(y[i]);
    tags[i] = static_cast<int>(v[i]);
  }
  count = n;
}

void SimplifyIntPolygon(int& count, int* xs, int* ys, double tolerance) {
  if (count < 3) return;
  std::vector<int> tags(static_cast<std::size_t>(count), 0);
  RemoveRedundantVertices(count, xs, ys, tags.data(), tolerance);
}
