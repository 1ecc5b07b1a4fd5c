// The design library's stateless service object: folders and files of the model and its
// sub-models, parameter values by number, keyed texts and their translation. One instance;
// every operation reads global state only (the run object's sub-model selection, the parameter
// library, the model library's exports), so it may be called from the parallel member loops.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <afxstr.h>
#include <win32/variant.h>

#include "ghResultIO.h"

class ghSect;
class ghRVXStren_Con;
class ghRVXStren_Stl;
class FeaResultReaderInterface;

// An ordered array of int-to-float maps (the rows of a custom combination table); a null entry
// is a missing map.
using ghIntFloatMapArray = std::vector<std::unique_ptr<std::map<int, float>>>;

class ghMethod {
 public:
  static ghMethod& Instance();

  // ---- folders (type 1 model folder, 2 "中间数据", 3 "设计结果", 4 "计算书", 5 "计算书/上部") ----
  void GetCurProPath(int type, CString& path) const;
  void GetOptFolder(int type, CString& path) const;
  void GetSubModelCurProPath(int number, int type, CString& path) const;
  void GetMasonryCurProPath(int type, CString& path) const;
  void GetSQKJCurProPath(int type, CString& path) const;
  void GetJZCurProPath(int number, int type, CString& path) const;
  void GetPoolCurProPath(int number, int type, CString& path) const;
  void GetXNSJCurProPath(int number, int type, CString& path) const;
  void GetXNSJGZCurProPath(int number, int type, CString& path) const;
  // The folder of this library's file, with its trailing separator.
  CString GetDllPath() const;
  void GetDllPath(CString& path) const { path = GetDllPath(); }
  BOOL CopyFolder(CString source, CString target, BOOL failIfExists) const;
  void CopyFeaFiles(CString source, CString target) const;
  BOOL DeleteFolder(CString folder) const;
  bool HasComResultFile(CString folder) const;
  // The installation's configuration folder (the host's application-data folder).
  static CString GetAppConfigPath();
  // The project folder (zavGetPrjPath), or the current folder without a project.
  static CString ProjectFolder();
  // Joins two path parts with one separator (the one the base already uses; "\" by default).
  static CString JoinPath(const CString& base, const CString& more);
  // A sub-model folder name from the pre-processing data, accepted only when it is relative and
  // stays inside the project folder (otherwise logged and refused).
  static bool SafeSubFolder(const wchar_t* name, CString& out);
  // Appends the sub-folder of a folder type.
  static CString AppendTypeFolder(const CString& folder, int type);

  // ---- sub-models, run modes and host modes ----
  static int GetXNSJBLNoByStr(const CString& name);
  static CString GetXNSJBLStrByNo(int number);
  static int GetXNSJGZNoByStr(const CString& name);
  static CString GetXNSJGZStrByNo(int number);
  void GetEnvSubModelPath(int number, int type, CString& path) const { GetXNSJCurProPath(number, type, path); }
  void GetIsoSubModelPath(int number, int type, CString& path) const { GetXNSJGZCurProPath(number, type, path); }
  static CString GetJZStrByNo(int number);
  static CString GetPoolStrByNo(int number);
  static CString GetUndergroundStructureStrByNo(int number);
  static int GetJZNoByStr(const CString& name);
  static int GetPoolNoByStr(const CString& name);
  static int GetUndergroundStructureNoByStr(const CString& name);
  static int HasJZChildModel();
  static int HasUndergroundStructureChildModel();
  static int HasPoolChildModel() { return HasUndergroundStructureChildModel(); }
  int IsCalcUGSLinearModel() const;
  static int IsDampingGuideMethod();
  static int IsDampingCodeMethod();
  static int IsSubModelRun();
  static int IsEnvMainModelRun();
  static int IsIsoSubModelRun();
  static int IsIsoMainModelRun();
  static int IsDampingSubModelRun();
  static int IsDampingModelRun();
  // The isolation performance run and the damping run of a sub-model (current index not 0).
  static int IsPerfSubRun() { return IsIsoSubModelRun(); }
  static int IsDampingSubRun() { return IsDampingSubModelRun(); }
  // Host editions (information item 2 compared exactly with the edition names below).
  static int IsPoolHost();
  static int IsUnderGroundHost();
  static int IsSubwayHost();
  static int IsVornaHost();
  static int IsQuirelHost();
  static int IsOilTankHost() { return IsQuirelHost(); }
  static const wchar_t* const kPoolEdition;
  static const wchar_t* const kUndergroundEdition;
  static const wchar_t* const kSubwayEdition;
  static const wchar_t* const kVornaEdition;
  static const wchar_t* const kQuirelEdition;

  // ---- parameter values ----
  static int GetIntVariant(const VARIANT* value);
  static float GetFloatVariant(const VARIANT* value);
  static CString GetCharVariant(const VARIANT* value);
  // Int / float / text parameter by number (missing or another type: 0 / 0.0 / empty).
  static int IntPara(int number);
  static float FloatPara(int number);
  static CString TextPara(int number);
  // Fills the combination factor record from the parameters; 0 for a null record. A missing
  // factor parameter reads as 0 and is logged once per fill.
  static int GetLDCombCoeInf(class ghLoadCombCoe* record);
  // Whether the bidirectional seismic effect counts for the active model.
  static int IsBiDirSeis();
  static int IsHighRiseCode();
  // ---- the building model (read through the model library's read buffers) ----
  // 1 when a standard storey holds a room with a hollow-slab definition, else 0. Leaves the
  // standard storey read last current in the read buffers (callers read theirs again).
  static int HasKXB();
  // The wind factor of the photovoltaic-support module (1.0 outside that host).
  static float GetVornaWindRatio();
  // Available physical memory in MB.
  static double GetFreeMemory();

  // ---- coordinate and stress transforms (frame matrices row-major, rows = axes in global) ----
  // out = B * A^T * in (a vector of frame A in frame B); in and out may be the same array.
  static void TranCoord(const double A[3][3], const double B[3][3], const double in[3], double out[3]);
  // flag 1: out = M^T * in (frame to global); other flags: out = M * in (global to frame).
  static void TranCoord(const double M[3][3], const double in[3], double out[3], int flag);
  static void TranCoordStress(const double A[3][3], const double B[3][3], double& sxx, double& syy, double& szz,
                              double& txy, double& txz, double& tyz);
  static void TranCoordStress(const double A[3][3], const double B[3][3], double& sxx, double& syy, double& txy);
  // A shell result record of 12 values (positions 8 to 11 copied unchanged).
  static void TranCoordStress(const double A[3][3], const double B[3][3], const double in[12], double out[12]);
  // Into 0..2pi (2pi itself stays); also returned.
  static double NormalizeAngle(double& angle);
  static int SignWithTol(double value, double tolerance);
  // By area, equal areas in their given order (design/data, beside the section).
  static void SortSectByArea(std::vector<ghSect*>& sects);
  // Strengths of the record's concrete grade under the project's code (design/members, through
  // the section kernel); unchanged when the code's strengths are not available.
  static void GetRVXStren_Con(ghRVXStren_Con& rec);
  // Steel strengths of the record's steel kind and plate thickness (design/members, through the
  // section kernel's plate strengths); unchanged when they are not available.
  static void GetRVXStren_Stl(ghRVXStren_Stl* rec);
  // ---- member services (design/members) ----
  // Both targets from the performance method: 160101 takes p705 and p1608, 160103 the
  // seismic-measure states, 160102 gives 70502; 70501 otherwise. Returns the first target.
  static int GetXNSJTarget(int kind, int matKind, int category, int p705, int p1608, int p1601, int p1602,
                           int p1603, int& target1, int& target2);
  // Seismic combination code of the section kernel from member type, member class, combination
  // kind, performance target, performance basis (1601), level (1602) and earthquake level (1603).
  static int GetRVXKZZHBase(int type, int memberClass, int kind, int target, int basis, int level, int quake);
  // Displayed strength of a rebar grade for a member class (1-3) and section kind (1 normal,
  // 2 oblique) under a target (70502-70504; any other value: the project's target of the section
  // kind): the grade's strength parameter, or the characteristic strength where performance
  // design asks for it.
  static float GetBarShowStren(int memberClass, int section, int target, int grade);
  // Bar kind number of the section kernel for a rebar grade code; 0 for an unknown code.
  static int GetRVXBarKind(int grade);
  // Seismic grade number (0 special grade ... 4 grade four, 5 non-seismic) of a grade code.
  static int GetRVXKZDJ(int grade);
  // Number of the first standard floor holding portal-frame columns; 0 when none or unknown.
  static int GetPortalColPMBZC();
  // The run's result table of a number (1 basic, 2 its companion, 3 seismic, 4 its companion,
  // 5 wind, 6 its companion, 7 further, 8 dead and live, 9 vertical seismic); null outside 1..9
  // or when the table is absent.
  static FeaResultReaderInterface* GetFeaReader(int number);
  // Standard forces of a member (type 1, 3, 5, 6, 7, 23; whole-building number) under a load case
  // (design number) from the run's reader that holds the case: `sections` records of six floats
  // Mx, My, Vx, Vy, N, T into `out` (room for 50 sections). 0 when the case is absent, the type is
  // not served here (secondary and rib beams need their sub-model libraries) or the reader has no
  // forces of the member; the count is then left as it was.
  static int GetComStdForce(int type, int member, int ldcase, int& sections, float* out);
  // The same forces as the reader gives them: six doubles c1..c6 per section.
  static int GetComStdForceRaw(int type, int member, int ldcase, int& sections, double* out);
  static constexpr int kMaxForceSections = 50;
  // The target becomes a copy of the source (a copy onto itself does nothing).
  static void CopyCFloatArray(const std::vector<float>& source, std::vector<float>& target);
  // Deletes every map of the array and empties it.
  static void ClearMapArray(ghIntFloatMapArray& maps);
  // Clears the target, then appends a new map per source entry (a null entry gives an empty map).
  static void CopyMapArray(const ghIntFloatMapArray& source, ghIntFloatMapArray& target);
  static CString ToWideStr(const char* ansi);
  // Null when the conversion gives no bytes.
  static const char* ToAnsiStr(const wchar_t* text, std::string& out);

  // ---- arrays, maps and texts in the result files (layouts in ghResultIO.h; readers answer 0
  // with the container empty for a damaged file) ----
  static int WriteIntArray(CFile& f, const CArray<int, int>& a) { return ghResultIO::WriteArray(f, a), 1; }
  static int ReadIntArray(CFile& f, CArray<int, int>& a) { return ghResultIO::ReadArray(f, a); }
  static int WriteFloatArray(CFile& f, const CArray<float, float>& a) { return ghResultIO::WriteArray(f, a), 1; }
  static int ReadFloatArray(CFile& f, CArray<float, float>& a) { return ghResultIO::ReadArray(f, a); }
  static int WriteDoubleArray(CFile& f, const CArray<double, double>& a) { return ghResultIO::WriteArray(f, a), 1; }
  static int ReadDoubleArray(CFile& f, CArray<double, double>& a) { return ghResultIO::ReadArray(f, a); }
  template <class V>
  static int WriteCIntMap(CFile& f, const CMap<int, int, V, V>& m) {
    static_assert(sizeof(V) == 4, "4-byte values");
    return ghResultIO::WriteValueMap(f, m), 1;
  }
  template <class V>
  static int ReadCIntMap(CFile& f, CMap<int, int, V, V>& m) {
    return ghResultIO::ReadValueMap(f, m);
  }
  static int WriteULLFloatMap(CFile& f, const CMap<ULONGLONG, ULONGLONG, float, float>& m) {
    return ghResultIO::WriteValueMap(f, m), 1;
  }
  static int ReadULLFloatMap(CFile& f, CMap<ULONGLONG, ULONGLONG, float, float>& m) {
    return ghResultIO::ReadValueMap(f, m);
  }
  template <class K, class T>
  static int WriteArrayMap(CFile& f, const CMap<K, K, CArray<T, T>*, CArray<T, T>*>& m) {
    return ghResultIO::WriteArrayMap(f, m), 1;
  }
  template <class K, class T>
  static int ReadArrayMap(CFile& f, CMap<K, K, CArray<T, T>*, CArray<T, T>*>& m) {
    return ghResultIO::ReadArrayMap(f, m);
  }
  using FloatArrayMap = CMap<int, int, CArray<float, float>*, CArray<float, float>*>;
  using IntArrayMap = CMap<int, int, CArray<int, int>*, CArray<int, int>*>;
  using ULLDoubleArrayMap = CMap<ULONGLONG, ULONGLONG, CArray<double, double>*, CArray<double, double>*>;
  using ULLIntArrayMap = CMap<ULONGLONG, ULONGLONG, CArray<int, int>*, CArray<int, int>*>;
  static int WriteFloatArrayMap(CFile& f, const FloatArrayMap& m) { return WriteArrayMap(f, m); }
  static int ReadFloatArrayMap(CFile& f, FloatArrayMap& m) { return ReadArrayMap(f, m); }
  static int WriteIntArrayMap(CFile& f, const IntArrayMap& m) { return WriteArrayMap(f, m); }
  static int ReadIntArrayMap(CFile& f, IntArrayMap& m) { return ReadArrayMap(f, m); }
  static int WriteULLDoubleArrayMap(CFile& f, const ULLDoubleArrayMap& m) { return WriteArrayMap(f, m); }
  static int ReadULLDoubleArrayMap(CFile& f, ULLDoubleArrayMap& m) { return ReadArrayMap(f, m); }
  static int WriteULLIntArrayMap(CFile& f, const ULLIntArrayMap& m) { return WriteArrayMap(f, m); }
  static int ReadULLIntArrayMap(CFile& f, ULLIntArrayMap& m) { return ReadArrayMap(f, m); }
  static int WriteMapArray(CFile& f, const CArray<ghResultIO::FloatMap*, ghResultIO::FloatMap*>& a) {
    return ghResultIO::WriteMapArray(f, a), 1;
  }
  static int ReadMapArray(CFile& f, CArray<ghResultIO::FloatMap*, ghResultIO::FloatMap*>& a) {
    return ghResultIO::ReadMapArray(f, a);
  }
  // Arrays of notation records (ghHBar, ghMBar): the records' own Write and Read.
  template <class R>
  static int WriteObjectArray(CFile& f, const CArray<R*, R*>& a) {
    return ghResultIO::WriteObjectArray(f, a), 1;
  }
  template <class R>
  static int ReadHBarArray(CFile& f, CArray<R*, R*>& a) {
    return ghResultIO::ReadObjectArray(f, a);
  }
  template <class R>
  static int ReadMBarArray(CFile& f, CArray<R*, R*>& a) {
    return ghResultIO::ReadObjectArray(f, a);
  }
  // Maps of design-section arrays and of force-record arrays.
  template <class R>
  static int WriteSectArrayMap(CFile& f, const ghResultIO::RecordArrayMap<R>& m) {
    return ghResultIO::WriteRecordArrayMap(f, m), 1;
  }
  template <class R>
  static int ReadSectArrayMap(CFile& f, ghResultIO::RecordArrayMap<R>& m) {
    return ghResultIO::ReadRecordArrayMap(f, m);
  }
  template <class R>
  static int WriteNLDataArrayMap(CFile& f, const ghResultIO::ValueArrayMap<R>& m) {
    return ghResultIO::WriteValueArrayMap(f, m), 1;
  }
  template <class R>
  static int ReadNLDataArrayMap(CFile& f, ghResultIO::ValueArrayMap<R>& m) {
    return ghResultIO::ReadValueArrayMap(f, m);
  }
  static int WriteString(CFile& f, const CString& text) { return ghResultIO::WriteString(f, text), 1; }
  static int ReadString(CFile& f, CString& text) { return ghResultIO::ReadString(f, text); }

  // ---- texts ----
  // "%s&%s" of key and default wording.
  static CString FormKeyStr(const CString& key, const CString& text);
  // The wording of a keyed text in the run's language (the key takes no part in the look-up).
  CString TranWord(const CString& key, const CString& text) const;
  // FormKeyStr and TranWord in one.
  CString Tran(const wchar_t* key, const wchar_t* text) const { return TranWord(key, FormKeyStr(key, text)); }
  CString GetYesNoStr(int flag) const;
  static void GetSeisGradeStr(int code, CString& text);  // an unknown code leaves the text
  static CString GetEC8DuctilityStr(int code);
  static CString GetACIFrameClassStr(int code);
  static void GetSteelGradeStr(int code, CString& text);
  static void GetOverrunStr(int code, CString& text);
  // Kinds 1, 3, 8 and the general six-value form; kind 303 needs the design section.
  static void GetSectSizeStr(int memberKind, const int* record, CString& text);
  static void GetSectStrByInput(const CString& input, CString& text);
  // Section texts from the model's definitions (read buffers filled by zavRedlyr(0)). The
  // record is a section definition record of the model (api/ReadRecords.h `Col` layout).
  static void GetPMSectNameByPMDef(int memberKind, int definition, CString& text);
  static void GetSectDefParaStr(const void* designSection, int memberKind, int definition, const int* record,
                                CString& text);
  static CString GetSpaceStr(int count);
  // Characters, CJK ideographs counting twice.
  static int GetCStringWidth(const CString& text);
  // "%2d:%02d:%05.2f" of the milliseconds since a tick.
  static CString FormElapsedTime(DWORD startTick);
  static CString FormElapsedMs(unsigned elapsedMs);
  // Splits at any of the delimiters; runs of delimiters count as one, no token is empty.
  static std::vector<CString> SplitTokens(const CString& text, const wchar_t* delimiters);

 private:
  ghMethod() = default;
};

// The exported facade other modules call; its operations forward to the one ghMethod.
class dsnMethod {
 public:
  static void GetCurProPath(int type, CString& path) { ghMethod::Instance().GetCurProPath(type, path); }
  static int GetIntVariant(const VARIANT* v) { return ghMethod::GetIntVariant(v); }
  static float GetFloatVariant(const VARIANT* v) { return ghMethod::GetFloatVariant(v); }
  static CString GetCharVariant(const VARIANT* v) { return ghMethod::GetCharVariant(v); }
  static CString TranWord(const wchar_t* key, const wchar_t* text) { return ghMethod::Instance().TranWord(key, text); }
  static int HasKXB() { return ghMethod::HasKXB(); }
  // Strength records for other modules; nothing for a null record.
  static void GetRVXStren_Con(ghRVXStren_Con* rec) {
    if (rec) ghMethod::GetRVXStren_Con(*rec);
  }
  static void GetRVXStren_Stl(ghRVXStren_Stl* rec) { ghMethod::GetRVXStren_Stl(rec); }
};
