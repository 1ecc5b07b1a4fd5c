// The layer and display table: the layer name of each entity kind, the style of each layer, and
// the display switches of kinds and loads, read once at start from "zavcad.xml" in the
// application data folder (never written back).
#pragma once
#include <vector>

#include <afxstr.h>

struct LayerStyleItem {
  CString Name;
  int Color = 0;
  int Transparency = 0;
  int Width = 0;
  int Open = 0;
  int MaterAmbCol = 0;
  int MaterDifCol = 0;
  int MaterSpeCol = 0;
  double MaterOpacity = 0;
  double MaterAmbBright = 0;
  double MaterDifBright = 0;
  double MaterSpeBright = 0;
  double MaterSpeDgloss = 0;
};

struct DisplayConfig {
  static constexpr int kComponentCount = 38;
  static constexpr int kLoadComponentCount = 19;
  static constexpr int kOtherCount = 5;

  std::vector<LayerStyleItem> layers;
  // Component keys in file order (kComponentKeys); LoadComponent keys (kLoadComponentKeys).
  int component[kComponentCount] = {};
  int loadComponent[kLoadComponentCount] = {};
  int loadFontWidth = 0;
  int loadFontHeight = 0;
  // ShowPropertyGeneral, ShowPropertyCustom, ShowNo, HideInnerSection, LoadTextDist.
  int other[kOtherCount] = {};

  DisplayConfig();
  // Back to the state before any file was read.
  void Reset();
};

extern const wchar_t* const kComponentKeys[DisplayConfig::kComponentCount];
extern const wchar_t* const kLoadComponentKeys[DisplayConfig::kLoadComponentCount];
extern const wchar_t* const kOtherKeys[DisplayConfig::kOtherCount];

// The library's one table.
DisplayConfig& GetDisplayConfig();

// --- reading ---
void LoadDisplayConfig();
// Reads the file into cfg; false (cfg unchanged) when the file is missing, unreadable, holds a
// zero character inside its text (a UTF-16 file without byte-order mark), is not well-formed or
// has no root element with children.
bool ReadDisplayConfig(const CString& path, DisplayConfig& cfg);
void GetConfigXmlPath(CString& path);
// Drive and folder, with the trailing "\", of the model library's own file; empty when unknown.
void GetModuleFolder(CString& path);

// --- layer table ---
void GetKindLayerName(int kind, int subKind, int variant, CString& name);
void GetKindLayerStyle(int kind, int subKind, int variant, CString& name, int& color, float& transparency,
                       int& width, int& open);
void GetKindLayerMaterial(int kind, int subKind, int variant, CString& name, int& ambient, int& diffuse,
                          int& specular, double& opacity, double& ambBright, double& difBright,
                          double& speBright, double& speGloss);
void SetLayerStyle(const CString& name, int color, int transparency, int width, int open);
int IsAnyLoadLayerVisible();

// --- display switches (a query answers 1 only for a stored 1; a setter stores 0 or 1) ---
namespace zavdisp {
void SetKindShown(int kind, int on);
void GetKindShown(int kind, int& shown);
void SetKindLoadShown(int kind, int on);
int IsKindLoadShown(int kind);
void SetKindLoadComponent(int kind, int on);
int IsKindLoadComponentOn(int kind);
void SetShowAsLine(int on);
int IsShowAsLine();
void SetDoubleGrid(int on);
int IsDoubleGrid();
void SetNodeAsLine(int on);
int IsNodeAsLine();
void SetShowLoadDead(int on);
int IsShowLoadDead();
void SetShowLoadLive(int on);
int IsShowLoadLive();
void SetShowLoad3D(int on);
int IsShowLoad3D();
void SetShowLoadText(int on);
int IsShowLoadText();
int SetShowLoadType(int on);
int IsShowLoadType();
int GetLoadFontWidth();
void SetLoadFontWidth(int w);
int GetLoadFontHeight();
void SetLoadFontHeight(int h);
int IsShowPropertyGeneral();
int IsShowPropertyCustom();
void ShowCustomProperties();
int IsShowNo();
void SetShowNo();
int IsInnerSectionShown();
int GetLoadTextDist();
}  // namespace zavdisp
