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

  // ---- further tables. Each answers false / 0 (0.0 for CombineCQC) when the results hold no
  // such table or row; the stand-in then logs "not available" for a table its file lacks. Force
  // buffers hold up to 50 sections of six components; part arrays may be null to ask the count.
  // Global information: up to 20 ints (the second is the mode count); 1 when read.
  virtual int GetGlobalInfo(int* /*record20*/) { return 0; }
  // Six displacements of a node in a mode (from 1).
  virtual bool GetNodeModeDisp(int /*node*/, int /*mode*/, double* /*disp6*/) { return false; }
  // Six displacements of a node in a mode (from 1) of a seismic case.
  virtual bool GetNodeCaseModeDisp(int /*node*/, int /*loadCase*/, int /*mode*/, double* /*disp6*/) { return false; }
  // Modal forces of a line member in a case and mode: section count out, six values per section.
  virtual bool GetLineMemberModalForce(int /*member*/, int /*loadCase*/, int /*mode*/, int& sections, double* /*forces*/) {
    sections = 0;
    return false;
  }
  // Forces of a wall beam / wall column (whole-building number) in a case: section count out.
  virtual bool GetWallBeamForce(int /*member*/, int /*loadCase*/, int& sections, double* /*forces*/) {
    sections = 0;
    return false;
  }
  virtual bool GetWallBeamModalForce(int /*member*/, int /*loadCase*/, int /*mode*/, int& sections, double* /*forces*/) {
    sections = 0;
    return false;
  }
  virtual bool GetWallColumnForce(int /*member*/, int /*loadCase*/, int& sections, double* /*forces*/) {
    sections = 0;
    return false;
  }
  virtual bool GetWallColumnModalForce(int /*member*/, int /*loadCase*/, int /*mode*/, int& sections, double* /*forces*/) {
    sections = 0;
    return false;
  }
  // Six storey forces of a storey-tower in a mode (from 1) of a seismic case.
  virtual bool GetStoreyForceOfMode(int /*loadCase*/, int /*mode*/, int /*storey*/, int /*tower*/, double* /*values6*/) {
    return false;
  }
  // Local axes of a line member: three (x, y, z) triples, the first, second and third axis.
  virtual bool GetLineMemberAxes(int /*member*/, double* /*axes9*/) { return false; }
  // Mass and stiffness of a storey-tower, three doubles each: mass centre (x, y, z), stiffness
  // centre (x, y, z), masses (x, y, rotation), stiffnesses (x, y, rotation), eccentricities
  // (x, y, spare).
  virtual bool GetStoreyMassStiff(int /*storey*/, int /*tower*/, double* /*massCentre3*/, double* /*stiffCentre3*/,
                                  double* /*mass3*/, double* /*stiffness3*/, double* /*eccentricity3*/) {
    return false;
  }
  // Stiffness ratios of a transfer storey: equivalent shear stiffness ratio x, y; equivalent
  // lateral stiffness ratio x, y.
  virtual bool GetTransferStoreyStiff(int /*storey*/, int /*tower*/, double* /*shearX*/, double* /*shearY*/,
                                      double* /*lateralX*/, double* /*lateralY*/) {
    return false;
  }
  // Complete quadratic combination (GB 50011 5.2.3) of one value per mode of the analysis's
  // modes for a seismic case, with the modes' periods and damping ratios.
  virtual double CombineCQC(int /*loadCase*/, const double* /*modalValues*/) { return 0.0; }
  // Local vibration: the modes (from 1) found to be local into `modes` (room for 1000); their count.
  virtual int GetLocalVibrationInfo(int* /*modes*/) { return 0; }
  // The storey-towers that vibrate in a local mode; their count.
  virtual int GetLocalVibrationStoreys(int /*mode*/, int* /*storeys*/, int* /*towers*/) { return 0; }
  // Local axes of a wall column / wall beam: three (x, y, z) triples.
  virtual bool GetWallColumnAxes(int /*member*/, double* /*axes9*/) { return false; }
  virtual bool GetWallBeamAxes(int /*member*/, double* /*axes9*/) { return false; }
  // Damping ratio of each mode into `ratios` (room for 1000); the mode count.
  virtual int GetDampingRatios(double* /*ratios*/) { return 0; }
  // Points of a part (group code, part number): x, y, z (m) and one int code each; the count.
  virtual int GetPartNodeCoord(int /*group*/, int /*part*/, double* /*xyz*/, int* /*codes*/) { return 0; }
  // Twelve values per point of a part in a case; the point count (0 when not held).
  virtual int GetPartNodeStress(int /*group*/, int /*part*/, int /*loadCase*/, double* /*values12*/) { return 0; }
  // Ten principal-stress values per point of a part in a case for a layer selector.
  virtual int GetPartNodeStressSigma(int /*group*/, int /*part*/, int /*loadCase*/, int /*selector*/, double* /*values10*/) {
    return 0;
  }
  // Six displacements per point of a part in a case.
  virtual int GetPartNodeDisp(int /*group*/, int /*part*/, int /*loadCase*/, double* /*values6*/) { return 0; }
  // Elements of a part: identifier, node count, four node indices, Gauss-point count, four Gauss
  // indices, centre-point index, thickness (m) per element; the element count.
  virtual int GetPartElements(int /*group*/, int /*part*/, int* /*ids*/, int* /*nodeCounts*/, int* /*nodes4*/,
                              int* /*gaussCounts*/, int* /*gauss4*/, int* /*centres*/, double* /*thickness*/) {
    return 0;
  }
  // Local axes and origin of an element: four (x, y, z) triples (axes 1 to 3, origin).
  virtual bool GetElementAxesEx(int /*group*/, int /*number*/, double* /*axis1*/, double* /*axis2*/, double* /*axis3*/,
                                double* /*origin*/) {
    return false;
  }
  // Local axes of an element: three triples; `option` is kept for callers and not read here.
  virtual bool GetElementAxes(int /*group*/, int /*number*/, double* /*axes9*/, int /*option*/) { return false; }
  // Buckling factor and critical value of each buckling mode (room for 1000); the mode count.
  virtual int GetBucklingEigen(double* /*factors*/, double* /*criticalValues*/) { return 0; }
  // Six displacements of a node in a buckling mode (from 1).
  virtual bool GetNodeBucklingDisp(int /*node*/, int /*mode*/, double* /*disp6*/) { return false; }
  // Stress records (twelve values each) of an element's point in a case; the record count (null
  // records: the count only).
  virtual int GetElementStress(int /*element*/, int /*point*/, int /*loadCase*/, int /*flag*/, double* /*records12*/) {
    return 0;
  }
  // Forces of an element of a kind (e.g. 900 brace elements) in a case and mode (0: the case):
  // section count out, six values per section.
  virtual bool GetElementForceByKind(int /*kind*/, int /*element*/, int /*loadCase*/, int /*mode*/, int& sections,
                                     double* /*forces*/) {
    sections = 0;
    return false;
  }
  // A storey table of a kind: per row storey, tower and three values; the row count.
  virtual int GetStoreyTable(int /*kind*/, int* /*storeys*/, int* /*towers*/, double* /*values3*/) { return 0; }
  // Base shear of a case for a tower and a kind: six values; 1 when read.
  virtual int GetBaseShear(int /*loadCase*/, int /*tower*/, int /*kind*/, double* /*values6*/) { return 0; }
  // ---- time history: records (ground motions or their combinations), steps, storey values ----
  virtual int GetRecordCount() { return 0; }
  // Name of the record at an index (from 1) into a 256-byte buffer.
  virtual bool GetRecordName(int /*index*/, char* /*name256*/) { return false; }
  // Makes the named record current; false when there is none.
  virtual bool SelectRecord(const char* /*name*/) { return false; }
  // Ends the walk over the records (forgets the current one).
  virtual void EndRecords() {}
  // Step count of the current record and its five step values (start, step length, end, spare,
  // spare; 40 bytes).
  virtual bool GetStepCount(int& count, double* /*info5*/) {
    count = 0;
    return false;
  }
  // Six storey values of a storey-tower at a step (from 0) of the current record.
  virtual bool GetStoreyStepValues(int /*storey*/, int /*tower*/, int /*step*/, double* /*values6*/) { return false; }

  // ---- the load cases of the results, as the load-case table reads them from a reader ----
  virtual int GetCaseCount() { return 0; }
  // The cases' analysis numbers in the results' order into `numbers`; their count.
  virtual int GetCaseNumbers(int* /*numbers*/) { return 0; }
  // Keyword and name of the case with an analysis number (wide texts, up to 255 characters and a
  // terminator each); false when the results hold no such case.
  virtual bool GetCaseNames(int /*number*/, wchar_t* /*keyword256*/, wchar_t* /*name256*/) { return false; }

  // ---- tables of the whole-building steps: false / 0 when the results hold no such table ----
  // Mode count (0 without modal results).
  virtual int GetModeCount() { return 0; }
  // The seismic directions of the analysis (degrees) into `angles`; their count.
  virtual int GetSeismicAngles(double* /*angles*/, int /*capacity*/) { return 0; }
  // Six storey forces of a mode.
  virtual bool GetModalStoreyForce(int /*mode*/, int /*storey*/, int /*tower*/, double* /*values6*/) { return false; }
  // Storey stiffness of a storey-tower (six values: the three kinds in x and y).
  virtual bool GetStoreyStiffness(int /*storey*/, int /*tower*/, double* /*values6*/) { return false; }
  // Modal component of a node's displacements (m, rad).
  virtual bool GetNodeModalDisp(int /*node*/, int /*mode*/, double* /*disp6*/) { return false; }
  // Storey lateral forces of a case.
  virtual bool GetStoreyLateralForce(int /*loadCase*/, int /*storey*/, int /*tower*/, double* /*values6*/) { return false; }
  // Vertical seismic force of a storey-tower (kN).
  virtual bool GetVerticalSeismicForce(int /*storey*/, int /*tower*/, double& /*value*/) { return false; }
  // Random-simulation storey shear of a direction (0 x, 1 y).
  virtual bool GetRandomShear(int /*storey*/, int /*tower*/, int /*direction*/, double& /*value*/) { return false; }
  // The reference point of the results (m).
  virtual bool GetReferencePoint(double* /*xyz*/) { return false; }
  // Properties of an isolator (up to `capacity`); `known` 1 when the solver gave them.
  virtual int GetIsolator(int /*number*/, double* /*props*/, int /*capacity*/, int& known) {
    known = 0;
    return 0;
  }
  // Number of result blocks.
  virtual int GetBlockCount() { return 0; }
  // Hands a case's storey forces to the solver and solves it statically; no solver here: recorded,
  // answers -1.
  virtual int SolveStoreyForces(int /*loadCase*/, const double* /*forces*/, int /*count*/) { return -1; }
  // Drops the tables the reader holds.
  virtual void Release() {}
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
