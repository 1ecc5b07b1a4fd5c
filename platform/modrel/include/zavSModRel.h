// The member relation library zavSModRel as the design dispatcher calls it. The relations of
// members to the storeys above are not built here: the call logs so and answers 0.
#pragma once

class StructModelRelationExport {
 public:
  // Builds the relations to the storeys above; `out` receives the library's result object
  // (null here). 0: not available.
  static int RelUpFlr(int mode, void** out);
};

#include <testkit/transcript.h>

inline int StructModelRelationExport::RelUpFlr(int, void** out) {
  if (out) *out = nullptr;
  zavplat::Transcript::Instance().Record(L"log", L"member relations to the storeys above (zavSModRel): not available");
  return 0;
}
