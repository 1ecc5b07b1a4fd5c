// Calls an outline operation the way callers do: a count-mode call sizes the arrays, a second
// call fills them. The result holds entry 0 (the reference point) and the vertices.
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace zavouttest {

using Pt = std::pair<int, int>;
using Poly = std::vector<Pt>;

template <class Fn>
Poly CallOutline(Fn fn) {
  int sized = -7;
  fn(&sized, nullptr, nullptr);
  EXPECT_GE(sized, 0);
  std::vector<int> xs(static_cast<std::size_t>(std::max(sized, 1)) + 4, 12345);
  std::vector<int> ys(xs.size(), 12345);
  int n = -7;
  fn(&n, xs.data(), ys.data());
  EXPECT_LE(n, sized) << "the count-mode call must bound what is written";
  // Nothing is written past the sized count.
  for (std::size_t i = static_cast<std::size_t>(std::max(sized, 0)); i < xs.size(); ++i) {
    EXPECT_EQ(xs[i], 12345);
    EXPECT_EQ(ys[i], 12345);
  }
  Poly p;
  for (int i = 0; i < n; ++i) p.emplace_back(xs[i], ys[i]);
  return p;
}

}  // namespace zavouttest
