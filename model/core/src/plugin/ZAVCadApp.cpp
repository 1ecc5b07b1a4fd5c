#include "plugin/ZAVCadApp.h"

#include <arrange/Prototype.h>
#include <grid/GridTolerances.h>

#include <windows.h>
#include <cadfw.h>

#include "api/ReadBuffers.h"
#include "display/DisplayConfig.h"
#include "display/SectionKindNames.h"
#include "plugin/Options.h"
#include "plugin/ProjectServices.h"

CadAppSteps CadAppSteps::Defaults() {
  CadAppSteps s;
  // The framework creates its class descriptors on first use; asking for it registers it.
  s.registerGroupClass = [] { m4vDbGroup::desc(); };
  s.loadDisplayConfig = [] { LoadDisplayConfig(); };
  s.buildSectionKindNames = [] { BuildSectionKindNames(); };
  s.loadOptions = [] { LoadRButtonMenuOption(); };
  s.allocReadBuffers = [](int clear) { AllocReadBuffers(clear); };
  s.setDbFileExtension = [](const CString& e) { m4vInterfaceMgr::SetDbFileExtendName(e); };
  s.setExtBlockTableFileExtension = [](const CString& e) { m4vInterfaceMgr::SetExtBlockTableFileExtendName(e); };
  s.freeReadBuffers = [] { FreeReadBuffers(); };
  s.clearAnnotations = [](int flag) { zavsvc::ClearAnnotations(flag); };
  return s;
}

CZAVCadApp::CZAVCadApp() : steps_(CadAppSteps::Defaults()) { CoInitialize(nullptr); }

CZAVCadApp::~CZAVCadApp() {
  if (started_) ExitInstance();
  CoUninitialize();
}

int CZAVCadApp::InitInstance() {
  started_ = true;
  steps_.registerGroupClass();
  steps_.loadDisplayConfig();
  steps_.buildSectionKindNames();
  steps_.loadOptions();
  steps_.allocReadBuffers(0);
  steps_.setDbFileExtension(L"zav");
  steps_.setExtBlockTableFileExtension(L"zvb");
  return 1;
}

int CZAVCadApp::ExitInstance() {
  started_ = false;
  steps_.freeReadBuffers();
  steps_.clearAnnotations(1);
  // No lowered snap or merge distance, prototype or reference grid line outlives the session.
  ResetGridTolerances();
  ResetPlacementState();
  return 0;
}

CZAVCadApp& GetCadApp() {
  static CZAVCadApp app;
  return app;
}

void EnsureCadAppStarted() {
  CZAVCadApp& app = GetCadApp();
  if (!app.IsStarted()) app.InitInstance();
}
