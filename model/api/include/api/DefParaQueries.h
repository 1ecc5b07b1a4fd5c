// The definition queries whose signatures use MFC strings (C linkage, C++ callers only); the
// plain C ones are declared in api/zavModelApi.h.
#pragma once
#include <afxstr.h>

extern "C" {
// The description text of the section definition with the model id; empty for another id.
void zavGetSectionDescriptionById(int id, CString* text);
}
