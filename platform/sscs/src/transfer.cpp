#include <map>
#include <mutex>

#include "sscs/sscs.h"

namespace {
struct TransferTable {
  std::mutex lock;
  std::map<std::string, qAny> things;
};
TransferTable& Table() {
  static TransferTable t;
  return t;
}
}  // namespace

bool qTransfer_InsertThing(const std::string& name, const qAny& value) {
  if (name.empty()) return false;
  TransferTable& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  return t.things.emplace(name, value).second;  // an existing name keeps its first value
}

void qTransfer_RemoveThing(const std::string& name) {
  TransferTable& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  t.things.erase(name);
}

const qAny* qTransfer_FindThing(const std::string& name) {
  TransferTable& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.things.find(name);
  return it == t.things.end() ? nullptr : &it->second;
}
