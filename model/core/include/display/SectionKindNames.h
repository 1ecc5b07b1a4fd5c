// The section-type names offered in the section-type lists: one table keyed by a member kind
// code and a section type, filled once at start-up in the host's language.
#pragma once
#include <afxstr.h>

// The host's language code; 1 selects English texts, any other value Chinese texts.
int GetUiLanguage();

// The (kind, number) -> text table behind the exported name look-ups. Storing into an existing
// pair replaces its text; an empty text is not stored (the pair is then not offered).
void SetGIdName(int kind, int number, const CString& text);
// Empty when the pair is not stored.
CString GetGIdName(int kind, int number);
bool HasGIdName(int kind, int number);
void ClearGIdNames();

// Fills the table with the section-type names of walls, openings, columns, beams, braces,
// holes, embedded parts, cantilever slabs, hollow-slab definitions and column caps.
void BuildSectionKindNames(void* app = nullptr);
