// What the shared controls use from dialogs that live elsewhere in the library: the
// section-type chooser and section names, the definition filter window, and the docked windows
// the selection-mode panel is placed beside. Their owners install these; until then the
// callers log "not available" and do nothing (no made-up answers).
#pragma once
#include <functional>

#include <afxwin.h>

namespace zavctl {

// Shows the section-type chooser for a member kind; writes the chosen code (0: cancelled).
using SectionTypeChooser = std::function<void(int memberKind, int& code)>;
void SetSectionTypeChooser(SectionTypeChooser chooser);
// Not installed: logged, code set to 0.
void ChooseSectionType(int memberKind, int& code);

// The name text of a section type code of a member kind (begins with the code); empty when
// the code has no name.
using SectionTypeNameSource = std::function<CString(int memberKind, int code)>;
void SetSectionTypeNameSource(SectionTypeNameSource source);
// False (logged) when no source is installed.
bool GetSectionTypeName(int memberKind, int code, CString& name);

// Asks the open definition filter window to edit its selected definition (0: its own kind).
using DefinitionFilterEditor = std::function<void(int defKind)>;
void SetDefinitionFilterEditor(DefinitionFilterEditor editor);
void EditFilterSelectedDefinition(int defKind);

// The docked windows beside which panels are placed; null when not created.
void SetDefinitionManagerWnd(CWnd* wnd);
CWnd* GetDefinitionManagerWnd();
void SetWorkTreeBar(CWnd* wnd);
CWnd* GetWorkTreeBar();
void SetSectionInfoWnd(CWnd* wnd);
CWnd* GetSectionInfoWnd();

// Logs "<what>: not available".
void LogNotAvailable(const wchar_t* what);

}  // namespace zavctl
