#include "controls/ControlNeighbours.h"

#include <string>

#include <testkit/transcript.h>

namespace zavctl {
namespace {

struct Neighbours {
  SectionTypeChooser chooser;
  SectionTypeNameSource names;
  DefinitionFilterEditor filterEditor;
  CWnd* definitionManager = nullptr;
  CWnd* workTree = nullptr;
  CWnd* sectionInfo = nullptr;
};

Neighbours& N() {
  static Neighbours n;
  return n;
}

}  // namespace

void LogNotAvailable(const wchar_t* what) {
  zavplat::Transcript::Instance().Record(L"log", std::wstring(what) + L": not available");
}

void SetSectionTypeChooser(SectionTypeChooser chooser) { N().chooser = std::move(chooser); }

void ChooseSectionType(int memberKind, int& code) {
  if (!N().chooser) {
    LogNotAvailable(L"section-type chooser");
    code = 0;
    return;
  }
  N().chooser(memberKind, code);
}

void SetSectionTypeNameSource(SectionTypeNameSource source) { N().names = std::move(source); }

bool GetSectionTypeName(int memberKind, int code, CString& name) {
  if (!N().names) {
    LogNotAvailable(L"section type names");
    return false;
  }
  name = N().names(memberKind, code);
  return true;
}

void SetDefinitionFilterEditor(DefinitionFilterEditor editor) { N().filterEditor = std::move(editor); }

void EditFilterSelectedDefinition(int defKind) {
  if (!N().filterEditor) {
    LogNotAvailable(L"definition filter window");
    return;
  }
  N().filterEditor(defKind);
}

void SetDefinitionManagerWnd(CWnd* wnd) { N().definitionManager = wnd; }
CWnd* GetDefinitionManagerWnd() { return N().definitionManager; }
void SetWorkTreeBar(CWnd* wnd) { N().workTree = wnd; }
CWnd* GetWorkTreeBar() { return N().workTree; }
void SetSectionInfoWnd(CWnd* wnd) { N().sectionInfo = wnd; }
CWnd* GetSectionInfoWnd() { return N().sectionInfo; }

}  // namespace zavctl
