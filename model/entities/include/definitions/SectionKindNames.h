// Display names of section kinds by definition kind (the shape-kind name lookup).
#pragma once
#include <afxstr.h>

namespace zavdef {

// Name of a section kind for a definition of kind defKind (1 wall, 11 column, 12 beam ...);
// -14 names the square concrete-filled steel tube; empty for kinds without a name.
CString GetWallKindName(int defKind, int sectionKind, int unused = 6);

}  // namespace zavdef
