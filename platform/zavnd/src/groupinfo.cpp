#include <zavND/records/storey.h>

namespace zavND {

clsGroupInfo clsGroupInfo::clsGroupInfo_Copy(const clsGroupInfo& source) {
  clsGroupInfo copy;
  copy.Ids.insert(source.Ids.begin(), source.Ids.end());
  copy.List1.assign(source.List1.begin(), source.List1.end());
  copy.List2.assign(source.List2.begin(), source.List2.end());
  copy.Name = source.Name;
  return copy;
}

}  // namespace zavND
