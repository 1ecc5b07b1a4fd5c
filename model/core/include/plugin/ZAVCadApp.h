// The model library's application object: what the library sets up once the framework is up
// (the group class, the layer and display table, the section-kind names, the read buffers of the
// exported model interface, the database file extensions) and takes down when it is unloaded.
#pragma once
#include <functional>

#include <afxstr.h>

// Interface version of the plug-in.
constexpr int kZavCadDllVersion = 201206214;

// The start-up and shut-down steps, in the order they run; tests replace them with recorders.
struct CadAppSteps {
  std::function<void()> registerGroupClass;
  std::function<void()> loadDisplayConfig;
  std::function<void()> buildSectionKindNames;
  std::function<void()> loadOptions;
  std::function<void(int)> allocReadBuffers;
  std::function<void(const CString&)> setDbFileExtension;
  std::function<void(const CString&)> setExtBlockTableFileExtension;
  std::function<void()> freeReadBuffers;
  std::function<void(int)> clearAnnotations;
  static CadAppSteps Defaults();
};

class CZAVCadApp {
 public:
  CZAVCadApp();
  ~CZAVCadApp();
  CZAVCadApp(const CZAVCadApp&) = delete;
  CZAVCadApp& operator=(const CZAVCadApp&) = delete;

  int InitInstance();
  int ExitInstance();

  CadAppSteps& Steps() { return steps_; }
  bool IsStarted() const { return started_; }

 private:
  CadAppSteps steps_;
  bool started_ = false;
};

// The one application object of the library.
CZAVCadApp& GetCadApp();
// Runs InitInstance once, on the first call into the library's entry points (the host calls
// them only after the library and the framework are loaded).
void EnsureCadAppStarted();
