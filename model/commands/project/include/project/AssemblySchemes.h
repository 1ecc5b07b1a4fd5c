// The saved assembly schemes of a project ("assem.ini" in the project folder): how many there are
// and which of them can be replayed.
#pragma once
#include <afxstr.h>

namespace zavassem {

// The file of the schemes of the open project.
CString SchemeFile();
// Key "cnt" of section "number"; 0 when the file does not exist.
int CountAssemblySchemes(const CString& file);
// Scheme n (from 1) of section "assemp-n" can be replayed: n within the count, style 0, 1 or 2,
// a name, and the project file it names (".zav" added when missing) exists.
bool IsAssemblySchemeValid(const CString& file, int n);
// The schemes of the file that can be replayed.
int CountValidAssemblySchemes(const CString& file);

}  // namespace zavassem
