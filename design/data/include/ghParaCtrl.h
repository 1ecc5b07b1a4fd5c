// The design control parameters of a project: 210 keys of "dsnctrl.ini" (sections "dsn", "dsp",
// "Spre", "Detail"), the key of section "Analysis" and a few values kept in memory only. One key
// table (ParaCtrlKeys.inc, generated) drives the fields, the defaults, the reader and the writer.
#pragma once
#include <afxstr.h>
#include <DrwGeoBase.h>

class ghParaCtrl {
 public:
  enum Kind { kSwitch, kInteger, kCode, kReal, kTolerance };

  ghParaCtrl();
  virtual ~ghParaCtrl() = default;
  virtual void Clear() {}
  virtual void SetDefault();
  virtual bool Check() { return true; }
  virtual bool Init() {
    Clear();
    return true;
  }

  // Makes sure the current model folder holds "dsnctrl.ini": when it has none, the file of the
  // configuration folder is copied there (never over an existing file).
  static void EnsureIniFile();
  void ReadIni();
  void WriteIni(CString path);
  // Writes the project's file; with 1 also the configuration folder's file.
  void SaveIni(int alsoConfig);
  void ReadAnalysisIni();
  void WriteAnalysisIni(CString path);
  void SaveAnalysisIni(int alsoConfig);

  // The project's file and the configuration copy.
  static CString ProjectIniPath();
  static CString ConfigIniPath();

  // The default text of m_nSign_Edge follows the edge-member text switch of the run settings;
  // the run object sets it before each read.
  int m_nEdgeTextSwitch = 0;

  // ---- the persisted fields, in declaration order ----
#define ZAV_PARA_FIELD_int(name) int name = 0;
#define ZAV_PARA_FIELD_float(name) float name = 0.0f;
#define ZAV_PARA_FIELD(name, kind) ZAV_PARA_FIELD_##kind(name)
#define ZAV_PARA_FIELD_kSwitch(name) ZAV_PARA_FIELD_int(name)
#define ZAV_PARA_FIELD_kInteger(name) ZAV_PARA_FIELD_int(name)
#define ZAV_PARA_FIELD_kCode(name) ZAV_PARA_FIELD_int(name)
#define ZAV_PARA_FIELD_kReal(name) ZAV_PARA_FIELD_float(name)
#define ZAV_PARA_FIELD_kTolerance(name) xTol name;
#include "ParaCtrlKeys.inc"
#undef ZAV_PARA_FIELD
#undef ZAV_PARA_FIELD_kSwitch
#undef ZAV_PARA_FIELD_kInteger
#undef ZAV_PARA_FIELD_kCode
#undef ZAV_PARA_FIELD_kReal
#undef ZAV_PARA_FIELD_kTolerance
#undef ZAV_PARA_FIELD_int
#undef ZAV_PARA_FIELD_float

  // ---- section "Analysis" and the values kept in memory only ----
  int m_nCal_MassHasBase = 1;
  int m_nDsnSel_ColBiAxialFlr = 0;
  int m_nDsnSel_ColBiAxialNo = 0;
  int m_nDsnSel_EdgeNo = 0;
  int m_nDsnSel_ComTotNo = 0;
  int m_nDsnSel_DoStat = 1;
  int m_nDsnSel_PJFlr = 0;
  int m_nCodeYear = 2010;
  float m_fCoverAdd = 10.0f;

  // One row of the key table.
  struct Key {
    int number;
    const wchar_t* section;
    const wchar_t* key;
    Kind kind;
    const wchar_t* defaultText;
    const wchar_t* format;
    int ghParaCtrl::*intField;
    float ghParaCtrl::*floatField;
  };
  static const Key* Keys();
  static constexpr int kKeyCount = 210;

  // The value of a key as the writer formats it.
  CString FormatKey(const Key& key) const;
  // Stores a text read from the file (_wtoi / _wtof rules).
  void StoreKey(const Key& key, const CString& text);
  const wchar_t* DefaultTextOf(const Key& key) const;

 private:
  void WriteKeys(const CString& path) const;
};
