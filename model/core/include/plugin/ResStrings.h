// Texts of the model library's own string table, and the project-path setting that an
// exchange file may carry in an ini file beside it.
#pragma once
#include <cstddef>

#include <afxstr.h>

// Longest text a string resource yields (longer ones are cut), without the terminating zero.
constexpr int kResStringMax = 259;

// The text of id, at most 259 characters; empty when the table does not hold id. Uses one
// shared buffer: user-interface thread only.
CString GetResString(unsigned id);
void LoadResString(unsigned id, CString& out);
// Copies the text with its terminating zero into buf, which holds size characters; a longer
// text is cut to size - 1. Nothing is written when buf is null or size is 0.
void CopyResString(unsigned id, wchar_t* buf, std::size_t size);

namespace zavres {
// Replaces (or with null removes) an entry of the library's string table; tests use it to
// check cutting and absent ids.
void SetResString(unsigned id, const wchar_t* text);
}  // namespace zavres

// The value of "zavProjectPath" in section "General" of basePath + ".ini"; empty when the file,
// the key or the value is missing.
CString ReadProjectPathFromIni(const CString& basePath);
