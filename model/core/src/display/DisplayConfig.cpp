#include "display/DisplayConfig.h"

#include "core/ModelInput.h"

#include <dlfcn.h>

#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <string>

#include <VGlobals.h>
#include <cadfw.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <zavshost.h>

#include "MiniXml.h"
#include "core/EntityFactory.h"

const wchar_t* const kComponentKeys[DisplayConfig::kComponentCount] = {
    L"ShowAsLine",     L"DoubleGrid",    L"nNodeAsLine",   L"ShowWall",      L"ShowFillWall",  L"ShowWindow",
    L"ShowBeam",       L"ShowRingBeam",  L"ShowSubBeam",   L"ShowColumn",    L"ShowColumnCap", L"ShowBrace",
    L"ShowSlab",       L"ShowHole",      L"ShowPlao",      L"ShowNode",      L"ShowAxis",      L"ShowAxis3D",
    L"ShowGrid",       L"ShowStair",     L"ShowSkin",      L"ShowPetroDevice", L"ShowJG",      L"ShowJCRaft",
    L"ShowJCFBeam",    L"ShowJCPile",    L"ShowPreStress", L"ShowWallYMJ",   L"ShowSteelStair", L"ShowHandrail",
    L"ShowSteelPlat",  L"ShowSteelLadder", L"ShowMidSlab", L"ShowYmj",       L"ShowYZGJ",      L"ShowJCDJ",
    L"ShowJCDais",     L"ShowJCPSG",
};

// Entity kind of each Component switch (0: a switch with its own accessor).
static const int kComponentKinds[DisplayConfig::kComponentCount] = {
    0, 0, 0, 1, 169, 21, 12, 15, 14, 11, 67, 13, 65, 22, 62, -1, -3, -6, -2,
    41, 82, 87, 90, 101, 104, 103, 98, 99, 42, 181, 182, 183, 95, 96, 91, 106, 105, 108,
};

const wchar_t* const kLoadComponentKeys[DisplayConfig::kLoadComponentCount] = {
    L"Wall",          L"Beam",          L"Column",         L"Brace",          L"Slab",
    L"ShowLoadDead",  L"ShowLoadLive",  L"ShowLoad3D",     L"ShowLoadText",   L"ShowLoadBeam",
    L"ShowLoadColumn", L"ShowLoadWall", L"ShowLoadWindow", L"ShowLoadSubBeam", L"ShowLoadSlab",
    L"ShowLoadNode",  L"ShowLoadSkin",  L"ShowLoadRaft",   L"ShowLoadType",
};

const wchar_t* const kOtherKeys[DisplayConfig::kOtherCount] = {
    L"ShowPropertyGeneral", L"ShowPropertyCustom", L"ShowNo", L"HideInnerSection", L"LoadTextDist",
};

namespace {

enum LoadIdx {
  kLcWall, kLcBeam, kLcColumn, kLcBrace, kLcSlab, kShowLoadDead, kShowLoadLive, kShowLoad3D, kShowLoadText,
  kShowLoadBeam, kShowLoadColumn, kShowLoadWall, kShowLoadWindow, kShowLoadSubBeam, kShowLoadSlab,
  kShowLoadNode, kShowLoadSkin, kShowLoadRaft, kShowLoadType,
};
enum OtherIdx { kShowPropertyGeneral, kShowPropertyCustom, kShowNo, kHideInnerSection, kLoadTextDist };

bool SameNoCase(const std::wstring& a, const wchar_t* b) {
  const std::size_t n = std::wcslen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

bool SameNoCase(const CString& a, const CString& b) { return SameNoCase(std::wstring(a.GetString()), b.GetString()); }

int KeyIndex(const std::wstring& tag, const wchar_t* const* keys, int count) {
  for (int i = 0; i < count; ++i)
    if (SameNoCase(tag, keys[i])) return i;
  return -1;
}

// Decimal prefix: optional blanks and sign, digits up to the first other character.
std::int64_t IntPrefix(const std::wstring& s) {
  std::size_t i = 0;
  while (i < s.size() && std::iswspace(s[i])) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) neg = s[i++] == L'-';
  std::int64_t v = 0;
  for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
    if (v < (std::int64_t{1} << 40)) v = v * 10 + (s[i] - L'0');
  return neg ? -v : v;
}

double RealPrefix(const std::wstring& s) { return std::wcstod(s.c_str(), nullptr); }

std::wstring Trimmed(const std::wstring& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

void StoreLayerKey(LayerStyleItem& it, const std::wstring& tag, const std::wstring& text) {
  auto colour = [&] { return static_cast<int>(static_cast<std::uint32_t>(IntPrefix(text))); };
  auto integer = [&] { return static_cast<int>(IntPrefix(text)); };
  if (SameNoCase(tag, L"Name")) it.Name = Trimmed(text).c_str();
  else if (SameNoCase(tag, L"Color")) it.Color = colour();
  else if (SameNoCase(tag, L"Transparency")) it.Transparency = integer();
  else if (SameNoCase(tag, L"Width")) it.Width = integer();
  else if (SameNoCase(tag, L"Open")) it.Open = integer();
  else if (SameNoCase(tag, L"MaterAmbCol")) it.MaterAmbCol = colour();
  else if (SameNoCase(tag, L"MaterDifCol")) it.MaterDifCol = colour();
  else if (SameNoCase(tag, L"MaterSpeCol")) it.MaterSpeCol = colour();
  else if (SameNoCase(tag, L"MaterOpacity")) it.MaterOpacity = RealPrefix(text);
  else if (SameNoCase(tag, L"MaterAmbBright")) it.MaterAmbBright = RealPrefix(text);
  else if (SameNoCase(tag, L"MaterDifBright")) it.MaterDifBright = RealPrefix(text);
  else if (SameNoCase(tag, L"MaterSpeBright")) it.MaterSpeBright = RealPrefix(text);
  else if (SameNoCase(tag, L"MaterSpeDgloss")) it.MaterSpeDgloss = RealPrefix(text);
}

// The walk over the file's elements: each section element opens its section and, when left,
// closes it (a layer item is appended, a switch section copied over the table's section). A
// section starts from the defaults; the working layer item is one record reused for all items,
// so a key an item leaves out keeps the value of the item before.
class Walker {
 public:
  explicit Walker(DisplayConfig& out) : out_(out) {}

  void Visit(const zavxml::Element& e) {
    const std::wstring& tag = e.tag;
    Section opened = kNone;
    if (SameNoCase(tag, L"Layer")) opened = kLayer;
    else if (SameNoCase(tag, L"LayerItem") && inLayer_ > 0) opened = kLayerItem;
    else if (SameNoCase(tag, L"Component")) opened = kComponent;
    else if (SameNoCase(tag, L"LoadComponent")) opened = kLoadComponent;
    else if (SameNoCase(tag, L"LoadFont")) opened = kLoadFont;
    else if (SameNoCase(tag, L"Other")) opened = kOther;
    else StoreKey(tag, e.text);

    Open(opened);
    for (const auto& c : e.children) Visit(*c);
    Close(opened);
  }

 private:
  enum Section { kNone, kLayer, kLayerItem, kComponent, kLoadComponent, kLoadFont, kOther };

  void Open(Section s) {
    switch (s) {
      case kLayer: ++inLayer_; break;
      case kLayerItem: ++inItem_; break;
      case kComponent: ++inComponent_; std::fill(std::begin(component_), std::end(component_), 0); break;
      case kLoadComponent:
        ++inLoad_;
        std::fill(std::begin(load_), std::end(load_), 0);
        load_[kShowLoadType] = 1;
        break;
      case kLoadFont: ++inFont_; fontW_ = fontH_ = 0; break;
      case kOther: ++inOther_; std::fill(std::begin(other_), std::end(other_), 0); break;
      case kNone: break;
    }
  }

  void Close(Section s) {
    switch (s) {
      case kLayer: --inLayer_; break;
      case kLayerItem: --inItem_; out_.layers.push_back(item_); break;
      case kComponent: --inComponent_; std::copy(std::begin(component_), std::end(component_), out_.component); break;
      case kLoadComponent: --inLoad_; std::copy(std::begin(load_), std::end(load_), out_.loadComponent); break;
      case kLoadFont: --inFont_; out_.loadFontWidth = fontW_; out_.loadFontHeight = fontH_; break;
      case kOther: --inOther_; std::copy(std::begin(other_), std::end(other_), out_.other); break;
      case kNone: break;
    }
  }

  void StoreKey(const std::wstring& tag, const std::wstring& text) {
    if (inItem_ > 0) {
      StoreLayerKey(item_, tag, text);
      return;
    }
    const int v = static_cast<int>(IntPrefix(text));
    if (inComponent_ > 0) {
      const int i = KeyIndex(tag, kComponentKeys, DisplayConfig::kComponentCount);
      if (i >= 0) component_[i] = v;
    } else if (inLoad_ > 0) {
      const int i = KeyIndex(tag, kLoadComponentKeys, DisplayConfig::kLoadComponentCount);
      if (i >= 0) load_[i] = v;
    } else if (inFont_ > 0) {
      if (SameNoCase(tag, L"Width")) fontW_ = v;
      else if (SameNoCase(tag, L"Height")) fontH_ = v;
    } else if (inOther_ > 0) {
      const int i = KeyIndex(tag, kOtherKeys, DisplayConfig::kOtherCount);
      if (i >= 0) other_[i] = v;
    }
  }

  DisplayConfig& out_;
  int inLayer_ = 0, inItem_ = 0, inComponent_ = 0, inLoad_ = 0, inFont_ = 0, inOther_ = 0;
  LayerStyleItem item_;
  int component_[DisplayConfig::kComponentCount] = {};
  int load_[DisplayConfig::kLoadComponentCount] = {};
  int fontW_ = 0, fontH_ = 0;
  int other_[DisplayConfig::kOtherCount] = {};
};

std::wstring Decode(const std::string& bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return zavplat::Utf16LeToWide(std::string_view(bytes).substr(2));
  if (bytes.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
    return zavplat::Utf8ToWide(std::string_view(bytes).substr(3));
  return zavplat::AnsiToWide(bytes);
}

int StyleIndex(const CString& name) {
  const auto& layers = GetDisplayConfig().layers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (SameNoCase(layers[i].Name, name)) return static_cast<int>(i);
  return -1;
}

int ComponentIndexOfKind(int kind) {
  for (int i = 3; i < DisplayConfig::kComponentCount; ++i)
    if (kComponentKinds[i] == kind) return i;
  return -1;
}

int LoadShownIndex(int kind) {
  switch (kind) {
    case 1: return kShowLoadWall;
    case 11: return kShowLoadColumn;
    case 12: return kShowLoadBeam;
    case 14: return kShowLoadSubBeam;
    case 21: return kShowLoadWindow;
    case 62: case 65: return kShowLoadSlab;
    case 82: return kShowLoadSkin;
    case 101: return kShowLoadRaft;
    case -1: return kShowLoadNode;
    default: return -1;
  }
}

int LoadComponentIndex(int kind) {
  switch (kind) {
    case 1: return kLcWall;
    case 11: return kLcColumn;
    case 12: return kLcBeam;
    case 13: return kLcBrace;
    case 65: return kLcSlab;
    default: return -1;
  }
}

int Truth(int on) { return on ? 1 : 0; }
int IsOne(int v) { return v == 1 ? 1 : 0; }

}  // namespace

DisplayConfig::DisplayConfig() { Reset(); }

void DisplayConfig::Reset() {
  layers.clear();
  std::fill(std::begin(component), std::end(component), 0);
  std::fill(std::begin(loadComponent), std::end(loadComponent), 0);
  loadComponent[kShowLoadType] = 1;
  loadFontWidth = loadFontHeight = 0;
  std::fill(std::begin(other), std::end(other), 0);
}

DisplayConfig& GetDisplayConfig() {
  static DisplayConfig cfg;
  return cfg;
}

void GetConfigXmlPath(CString& path) {
  path = GlobalVariable::GetApplicationDataPath();
  // Until the host hands its folder to the framework, the host's own folder is the one.
  if (path.IsEmpty()) path = QGetAppDataPath();
  if (path.IsEmpty() || (path[path.GetLength() - 1] != L'\\' && path[path.GetLength() - 1] != L'/')) path += L"\\";
  path += L"zavcad.xml";
}

bool ReadDisplayConfig(const CString& path, DisplayConfig& cfg) {
  const std::string host = zavplat::ToHostPath(path.GetString());
  if (host.empty()) return false;
  std::ifstream in(host, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::wstring text = Decode(bytes);
  // A zero character inside the text means it was not decoded as written (a UTF-16 file
  // without byte-order mark read as ANSI): read nothing.
  if (text.find(L'\0') != std::wstring::npos) return false;
  auto root = zavxml::Parse(text);
  if (!root || root->children.empty()) return false;
  DisplayConfig read;
  read.Reset();
  Walker w(read);
  for (const auto& c : root->children) w.Visit(*c);
  cfg = read;
  return true;
}

void LoadDisplayConfig() {
  CString path;
  GetConfigXmlPath(path);
  ReadDisplayConfig(path, GetDisplayConfig());
}

void GetModuleFolder(CString& path) {
  path.Empty();
  Dl_info info{};
  if (!::dladdr(reinterpret_cast<void*>(&GetModuleFolder), &info) || !info.dli_fname) return;
  std::wstring full = zavplat::FromHostPath(info.dli_fname);
  const auto slash = full.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return;
  path = full.substr(0, slash + 1).c_str();
}

void GetKindLayerName(int kind, int sub, int variant, CString& name) {
  if (variant == 6) {
    name = L"yzgj";
  } else {
    switch (kind) {
      case 1:
        name = sub == 1 ? L"Wall_Brick" : sub == 17 ? L"Wall_Concrete_Brick" : sub == 6 ? L"Wall_Concrete"
               : sub == 37 ? L"Wall_Fill" : L"Wall_Other";
        break;
      case 11: case 67: name = sub == 5 ? L"Column_Steel" : L"Column_Concrete"; break;
      case 12: name = sub == 5 ? L"Beam_Steel" : L"Beam_Concrete"; break;
      case 13: name = sub == 5 ? L"Brace_Steel" : L"Brace_Concrete"; break;
      case 14: name = sub == 5 ? L"SubBeam_Steel" : L"SubBeam_Concerte"; break;
      case 21: name = L"Door"; break;
      case 22: name = L"Hole"; break;
      case 41: name = L"stair"; break;
      case 62: name = L"Plao"; break;
      case 65: name = L"Slab"; break;
      case 71: name = sub > 0 && sub % 2 == 1 ? L"Load_dead" : L"Load_live"; break;
      case 81: name = L"Crane"; break;
      case 82: name = L"Skin"; break;
      case 85: name = L"SkinText"; break;
      case 87: name.Format(L"PetroDevice-%d", sub); break;
      case 90: name = L"JG"; break;
      case 91: name = L"yzgj"; break;
      case 95: name = L"MidSlab"; break;
      case 96: name = L"Ymj"; break;
      case 99: name = L"WallYmj"; break;
      case 169: name = L"Wall_Fill"; break;
      case -6: name = L"Axis3D"; break;
      case -3: name = L"Axis"; break;
      case -2: name = sub == 0 ? L"Grid" : sub == -1 ? L"Grid_Space" : L"Grid_Aux"; break;
      case -1:
        if (sub == 0) name = L"Node";
        else if (sub == 1) name = L"Node_Aux";
        else if (sub == 2) name = L"NodeEon";
        else if (sub == 3) name = L"NodeEon_Aux";
        else if (sub == -1) name = L"Node_Space";
        break;
      default: break;
    }
  }
  switch (kind) {
    case 42: name = L"SteelStair"; break;
    case 98: name = L"PreStress"; break;
    case 101: name = L"Raftslab"; break;
    case 102: name = L"ZD"; break;
    case 103: name = L"Pile"; break;
    case 104: name = L"FBeam"; break;
    case 105: name = L"Dais"; break;
    case 106: name = L"DJ"; break;
    case 108: name = L"PSG"; break;
    case 181: name = L"Handrail"; break;
    case 182: name = L"SteelPlat"; break;
    case 183: name = L"SteelLadder"; break;
    default: break;
  }
}

void GetKindLayerStyle(int kind, int sub, int variant, CString& name, int& color, float& transparency, int& width,
                       int& open) {
  color = 0;
  if (kind == -1 && (sub == 2 || sub == 4)) {
    name = sub == 2 ? L"NodeEon" : L"NodeEon_Aux";
    color = sub == 2 ? 4286945 : 255;
    transparency = 1.0f;
    width = 0;
    open = 1;
    return;
  }
  CString layer = name;
  bool loadText = false;
  if (kind == 71) {
    const std::wstring key = name.GetString();
    const auto dash = key.rfind(L'-');
    const int last = static_cast<int>(IntPrefix(dash == std::wstring::npos ? key : key.substr(dash + 1)));
    loadText = last == 2 || last == 4;
  }
  if (loadText) layer = L"LoadText";
  else GetKindLayerName(kind, sub, variant, layer);
  const int i = StyleIndex(layer);
  if (i < 0) return;
  const LayerStyleItem& it = GetDisplayConfig().layers[i];
  color = it.Color;
  transparency = static_cast<float>(it.Transparency) / 100.0f;
  width = it.Width;
  open = it.Open;
  name = layer;
}

void GetKindLayerMaterial(int kind, int sub, int variant, CString& name, int& ambient, int& diffuse, int& specular,
                          double& opacity, double& ambBright, double& difBright, double& speBright,
                          double& speGloss) {
  CString layer = name;
  GetKindLayerName(kind, sub, variant, layer);
  for (const LayerStyleItem& it : GetDisplayConfig().layers) {
    if (!SameNoCase(it.Name, layer)) continue;
    name = layer;
    ambient = it.MaterAmbCol;
    if (it.MaterAmbCol == 0) continue;
    diffuse = it.MaterDifCol;
    specular = it.MaterSpeCol;
    opacity = it.MaterOpacity;
    ambBright = it.MaterAmbBright;
    difBright = it.MaterDifBright;
    speBright = it.MaterSpeBright;
    speGloss = it.MaterSpeDgloss;
  }
}

void SetLayerStyle(const CString& name, int color, int transparency, int width, int open) {
  const int i = StyleIndex(name);
  if (i < 0) return;
  LayerStyleItem& it = GetDisplayConfig().layers[i];
  it.Color = color;
  it.Transparency = transparency;
  it.Width = width;
  it.Open = open;
}

int IsAnyLoadLayerVisible() {
  m4vDataBase* db = m4vDbAdministrator::GetWorkingDataBase();
  if (!db) return 0;
  m4vDbLayerTable* table = db->GetLayertable();
  const int layers[7][3] = {{71, GetCurLoadCaseId(), 1}, {71, 0, 1}, {81, 0, 1}, {71, 1, 1},
                            {71, 2, 1},                  {71, 3, 1}, {71, 4, 1}};
  for (const auto& l : layers) {
    CString name;
    GetKindLayerName(l[0], l[1], l[2], name);
    vDrawDbLayerTableRecord* rec = name.IsEmpty() ? nullptr : table->Find(name);
    if (!rec) {
      CString key;
      key.Format(L"%d-%d-%d", l[0], l[1], l[2]);
      rec = table->Find(key);
    }
    if (!rec) {
      // The layers the loads of this library draw on (GetOrCreateKindLayer).
      CString kindLayer;
      kindLayer.Format(L"ZAV_%d_%d_%d", l[0], l[1], l[2]);
      rec = table->Find(kindLayer);
    }
    if (rec && !rec->isOff() && !rec->isHidden()) return 1;
  }
  return 0;
}

namespace zavdisp {

namespace {
DisplayConfig& C() { return GetDisplayConfig(); }
}  // namespace

void SetKindShown(int kind, int on) {
  const int i = ComponentIndexOfKind(kind);
  if (i >= 0) C().component[i] = Truth(on);
  // Slabs and mid-slabs are drawn on their slab layers, which follow the switch.
  if (kind == 65 || kind == 95) SetKindLayerOpen(kind, 6, 1, on ? 1 : 0);
}

void GetKindShown(int kind, int& shown) {
  const int i = ComponentIndexOfKind(kind);
  shown = i >= 0 ? IsOne(C().component[i]) : 0;
}

void SetKindLoadShown(int kind, int on) {
  const int i = LoadShownIndex(kind);
  if (i >= 0) C().loadComponent[i] = Truth(on);
}
int IsKindLoadShown(int kind) {
  const int i = LoadShownIndex(kind);
  return i >= 0 ? IsOne(C().loadComponent[i]) : 0;
}
void SetKindLoadComponent(int kind, int on) {
  const int i = LoadComponentIndex(kind);
  if (i >= 0) C().loadComponent[i] = Truth(on);
}
int IsKindLoadComponentOn(int kind) {
  const int i = LoadComponentIndex(kind);
  return i >= 0 ? IsOne(C().loadComponent[i]) : 0;
}
void SetShowAsLine(int on) { C().component[0] = Truth(on); }
int IsShowAsLine() { return IsOne(C().component[0]); }
void SetDoubleGrid(int on) { C().component[1] = Truth(on); }
int IsDoubleGrid() { return IsOne(C().component[1]); }
void SetNodeAsLine(int on) { C().component[2] = Truth(on); }
int IsNodeAsLine() { return IsOne(C().component[2]); }
void SetShowLoadDead(int on) { C().loadComponent[kShowLoadDead] = Truth(on); }
int IsShowLoadDead() { return IsOne(C().loadComponent[kShowLoadDead]); }
void SetShowLoadLive(int on) { C().loadComponent[kShowLoadLive] = Truth(on); }
int IsShowLoadLive() { return IsOne(C().loadComponent[kShowLoadLive]); }
void SetShowLoad3D(int on) { C().loadComponent[kShowLoad3D] = Truth(on); }
int IsShowLoad3D() { return IsOne(C().loadComponent[kShowLoad3D]); }
void SetShowLoadText(int on) { C().loadComponent[kShowLoadText] = Truth(on); }
int IsShowLoadText() { return IsOne(C().loadComponent[kShowLoadText]); }
int SetShowLoadType(int on) { return C().loadComponent[kShowLoadType] = Truth(on); }
int IsShowLoadType() { return IsOne(C().loadComponent[kShowLoadType]); }
int GetLoadFontWidth() { return C().loadFontWidth; }
void SetLoadFontWidth(int w) { C().loadFontWidth = w; }
int GetLoadFontHeight() { return C().loadFontHeight; }
void SetLoadFontHeight(int h) { C().loadFontHeight = h; }
int IsShowPropertyGeneral() { return IsOne(C().other[kShowPropertyGeneral]); }
int IsShowPropertyCustom() { return IsOne(C().other[kShowPropertyCustom]); }
void ShowCustomProperties() { C().other[kShowPropertyCustom] = 1; }
int IsShowNo() { return C().other[kShowNo]; }
void SetShowNo() { C().other[kShowNo] = 1; }
int IsInnerSectionShown() { return C().other[kHideInnerSection] == 0 ? 1 : 0; }
int GetLoadTextDist() {
  int& d = C().other[kLoadTextDist];
  if (d < 1 || d > 10000) d = 200;
  return d;
}

}  // namespace zavdisp
