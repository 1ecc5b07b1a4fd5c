// The finite-element results library zavfea64 as the design library binds it by name: its
// results interface (one per result-set name) hands out result tables by load-case set and table
// kind, and drives analysis jobs. The solver is outside this system: the stand-in serves the
// results an outside solver wrote into the job folder ("<job base>.results.json", README), and
// its RunAnalysis answers an error with a log saying that no solver is available here.
#pragma once

// Progress callback of a job: total time, stage, log line, position (texts may be null).
using FeaProgressCallback = int (*)(const wchar_t* totalTime, const wchar_t* stage, const wchar_t* log, int pos);

class FeaResultReaderInterface {
 public:
  virtual ~FeaResultReaderInterface() = default;
  // Mode count; periods (s) into `periods` (room for `capacity`).
  virtual int GetEigenInfo(int& modeCount, double* periods, int capacity) = 0;
  // Six displacements (m, rad) of a node under an analysis case; false when not held.
  virtual bool GetNodeDisp(int node, int loadCase, double* disp6) = 0;
  // Forces of a line member (whole-building number) under a case: `sections` records of six
  // components c1..c6 (up to 50 sections); false when not held.
  virtual bool GetLineMemberForce(int member, int loadCase, int sections, double* forces) = 0;
  // Storey forces of a case: six values of a storey and tower; false when not held.
  virtual bool GetStoreyForceCQC(int loadCase, int storey, int tower, double* values6) = 0;
  // The most unfavourable seismic angle (degrees).
  virtual double GetMaxSeismicAngle() = 0;
  // How many sections the member's stored record has (0 when none).
  virtual int GetMemberSectionCount(int member, int loadCase) = 0;
};

class FeaResultsInterface {
 public:
  virtual ~FeaResultsInterface() = default;
  // 0: the number of results held; above 0: with data.
  virtual int ReadResults(int what) = 0;
  virtual void Close() = 0;
  // Table of a load-case set and kind (0..9); null when the results hold no such table.
  virtual FeaResultReaderInterface* GetReader(int caseSet, int kind) = 0;
  virtual const char* GetLogFile() = 0;
  virtual void SetLanguage(const char* language) = 0;
  virtual void SetDataFile(const char* path) = 0;
  virtual int Export(int format, const char* target, int flag) = 0;
  // Opens a job's results: data file name (e.g. "fea.dat") and folder; 1 when read.
  virtual int OpenFiles(const char* dataFile, const char* folder) = 0;
  virtual void SetAnalysisFiles(const char* dataFile, const char* controlFile) = 0;
  // Runs the job; negative on failure.
  virtual int RunAnalysis(const char* dataFile) = 0;
  // ---- job operations ----
  virtual void SetProgressCallback(FeaProgressCallback callback) = 0;
  virtual void SetStartTick(unsigned tick) = 0;
  virtual void SetModalMassOption(int option) = 0;
  virtual void SetWholeModel(int whole) = 0;
  virtual void SetResultState(int state) = 0;
  virtual int RunDataFile(int a, int b, int c) = 0;
  // ---- load cases of the results ----
  virtual int GetCaseCount() = 0;
  // Analysis number, keyword and name of the case at index i (from 0); false outside.
  virtual bool GetCase(int index, int& number, const char*& keyword, const char*& name) = 0;
};

extern "C" {
// The library's exports (resolved by name through the module registry).
using GetZAVFeaInterfaceExFn = FeaResultsInterface* (*)(const char* name);
using ReleaseZAVFeaInterfaceFn = void (*)(FeaResultsInterface* results);
}

namespace zavplat {
// Registers "zavfea64.dll" in the module registry with its two exports (idempotent).
void RegisterFeaModule();
}  // namespace zavplat
