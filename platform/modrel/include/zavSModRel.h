// The member relation library zavSModRel as the design library calls it: the relations of
// members to the storeys above (not built here: the call logs so and answers 0) and the joint
// numbers of model nodes on a standard storey, read from "modrel.json" in the project folder.
#pragma once
#include <functional>
#include <string>

class StructModelRelationExport {
 public:
  // Builds the relations to the storeys above; `out` receives the library's result object
  // (null here). 0: not available.
  static int RelUpFlr(int mode, void** out);
  // The joint number of a model node on a standard storey (its sign marks the joint's kind);
  // 0 when the node is at no joint or the project has no relation data.
  static int JColumn(int standardStorey, int modelNode);
};

namespace zavplat {
// Where the project folder comes from (the library that reads the data installs it).
void ModRelSetFolderSource(std::function<std::wstring()> source);
}  // namespace zavplat
