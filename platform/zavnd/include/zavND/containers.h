// Ordered list of CAD indices, as a storey hands out its members of one kind.
#pragma once
#include <zavND/ids.h>
#include <vector>

namespace zavND {

// Unfilled positions hold kNoIdNew.
class containers : public std::vector<IdNew> {
 public:
  using std::vector<IdNew>::vector;
};

}  // namespace zavND
