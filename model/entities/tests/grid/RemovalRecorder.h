// Records the blocks that the consistency checks hand to the model repair's removal queue.
#pragma once
#include <vector>

#include <cadfw.h>

namespace gridtest {

inline std::vector<m4vDbBlock*>& Queued() {
  static std::vector<m4vDbBlock*> q;
  return q;
}
inline void Queue(m4vDbBlock* b) { Queued().push_back(b); }

}  // namespace gridtest
