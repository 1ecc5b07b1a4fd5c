#include "arrange/ArrangeParameters.h"

#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <cadfw.h>
#include <common/InputRanges.h>
#include <ModelProject.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <core/WallOpeningCreators.h>
#include <defservices/DefinitionReuse.h>
#include <definitions/ZAVColumnDef.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>
#include <QControlBar.h>
#include <controls/ControlNeighbours.h>
#include <controls/SelectModeDlg.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <plao/ZAVPlaoDef.h>
#include <zavshost.h>

namespace {

constexpr int kRectangle = 1;
constexpr int kConcrete = 6;

using zavrange::Quantity;

// A parameter word: its range, and the dialog's parameter number it goes to (0: a size of the
// section, which goes to the definition; -1: set on the opening itself).
struct Word {
  const wchar_t* name;
  Quantity quantity;
  int param;
};

// The words of each kind and the sizes without which its section cannot be made.
struct KindWords {
  const wchar_t* what;
  std::vector<Word> words;
  std::vector<std::wstring> required;
};

const KindWords* WordsOf(int kind) {
  using Q = Quantity;
  static const std::map<int, KindWords> kinds = {
      {11, {L"a column",
            {{L"b", Q::Size, 0}, {L"h", Q::Size, 0}, {L"ex", Q::Offset, 7}, {L"ey", Q::Offset, 8},
             {L"ez", Q::ElevationOffset, 9}, {L"ag", Q::Angle, 10}},
            {L"b", L"h"}}},
      {12, {L"a beam",
            {{L"b", Q::Size, 0}, {L"h", Q::Size, 0}, {L"ea", Q::Offset, 16}, {L"ez1", Q::ElevationOffset, 18},
             {L"ez2", Q::ElevationOffset, 19}, {L"ag", Q::Angle, 10}},
            {L"b", L"h"}}},
      {1, {L"a wall",
           {{L"t", Q::Size, 0}, {L"ea", Q::Offset, 16}, {L"ez", Q::ElevationOffset, 17},
            {L"ez1", Q::ElevationOffset, 18}, {L"ez2", Q::ElevationOffset, 19}, {L"ea1", Q::Offset, 61}},
           {L"t"}}},
      {21, {L"an opening",
            {{L"w", Q::Size, 0}, {L"h", Q::Size, 0}, {L"ec", Q::LinePosition, 20}, {L"ez", Q::ElevationOffset, 9},
             {L"dr", Q::Side, -1}},
            {L"w", L"h"}}},
      {62, {L"a cantilever slab",
            {{L"w", Q::SizeOrZero, 0}, {L"l", Q::Size, 0}, {L"t", Q::SizeOrZero, 0}, {L"ec", Q::LinePosition, 20},
             {L"ez", Q::ElevationOffset, 9}},
            {L"l"}}},
  };
  auto it = kinds.find(kind);
  return it == kinds.end() ? nullptr : &it->second;
}

const Word* FindWord(const KindWords& kind, const std::wstring& name) {
  for (const Word& w : kind.words)
    if (name == w.name) return &w;
  return nullptr;
}

std::wstring WordList(const KindWords& kind) {
  std::wstring list;
  for (const Word& w : kind.words) list += (list.empty() ? L"" : L", ") + std::wstring(w.name);
  return list;
}

// Millimetres and the other stored values are whole: halves away from zero.
int Rounded(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

// The words read and checked: every value in its range as it will be stored (a real angle of a
// column; whole numbers elsewhere). False with the refusal in `error`; nothing is changed.
bool ReadWords(int kind, const KindWords& words, const std::wstring& text, std::map<std::wstring, double>& v,
               std::wstring& error) {
  std::wistringstream in(text);
  std::wstring word;
  while (in >> word) {
    const auto eq = word.find(L'=');
    const Word* w = eq == std::wstring::npos ? nullptr : FindWord(words, word.substr(0, eq));
    if (!w) {
      error = L"unknown parameter: " + word + L" (" + words.what + L" takes " + WordList(words) + L")";
      return false;
    }
    const std::wstring valueText = word.substr(eq + 1);
    const auto value = zavrange::ReadNumber(w->quantity, w->name, valueText, error);
    if (!value) return false;
    const bool real = kind == 11 && w->quantity == Quantity::Angle;
    const double stored = real ? *value : Rounded(*value);
    error = zavrange::CheckNumber(w->quantity, w->name, valueText, stored);
    if (!error.empty()) return false;
    v[w->name] = stored;
  }
  std::wstring missing;
  for (const std::wstring& r : words.required)
    if (!v.count(r)) missing += (missing.empty() ? L"" : L" and ") + r;
  if (missing.empty()) return true;
  std::wstring all;
  for (const std::wstring& r : words.required) all += (all.empty() ? L"" : L" and ") + r;
  error = L"incomplete parameters: " + std::wstring(words.what) + L" needs " + all + L" (" + missing + L" missing)";
  return false;
}

// A concrete cantilever slab definition of these sizes and of the sub-kind being placed
// (g_cantileverSlabKind), found or added.
CZAVPlaoDef* FindOrAddPlaoDef(int width, int length, int thickness, int& id) {
  if (!g_pModelProject) return nullptr;
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(62))
    for (const m4vUniqueID& uid : g->zIds())
      if (auto* d = g_pModelProject->GetById<CZAVPlaoDef>(uid);
          IsLiveBlock(d) && d->GetCategory() == g_cantileverSlabKind && d->GetWidth() == width &&
          d->GetLength() == length && d->GetDim3() == thickness) {
        id = d->GetID();
        return d;
      }
  id = NormaliseNewId(0);
  auto* def = new CZAVPlaoDef(kRectangle, width, length, thickness, kConcrete, id, g_cantileverSlabKind, {});
  g_pModelProject->IndexObject(id, def);
  SetModelInputMode(1);
  AddToDatabase(def);
  AppendBlockToGroup(g_pModelProject->GetGroupByKind(62), def);
  return def;
}

int Int(const std::map<std::wstring, double>& v, const wchar_t* k) {
  auto it = v.find(k);
  return it == v.end() ? 0 : Rounded(it->second);
}

}  // namespace

bool ApplyArrangeParameters(CZAVEntity* proto, const CString& text, CString& error) {
  const KindWords* words = proto ? WordsOf(proto->GetKind()) : nullptr;
  if (!words) {
    error = L"no parameters for this kind";
    return false;
  }
  const int kind = proto->GetKind();
  std::map<std::wstring, double> v;
  std::wstring why;
  if (!ReadWords(kind, *words, std::wstring(static_cast<const wchar_t*>(text)), v, why)) {
    error = CString(why.c_str());
    return false;
  }
  // The section: a definition found or added, handed over as the definition manager does.
  int id = 0;
  const CZAVEntity* def = nullptr;
  if (kind == 11) def = FindOrAddColumnDef(kRectangle, Int(v, L"b"), Int(v, L"h"), 0, 0, 0, 0, 0, kConcrete, 0, id, 1, CString());
  else if (kind == 12) def = FindOrAddBeamDef(kRectangle, Int(v, L"b"), Int(v, L"h"), 0, 0, 0, 0, 0, kConcrete, 0, id, 1, CString());
  else if (kind == 21) def = FindOrAddWindowDef(kRectangle, Int(v, L"w"), Int(v, L"h"), id, 1);
  else if (kind == 1) def = FindOrAddWallDef(kRectangle, Int(v, L"t"), 0, kConcrete, id, 1);
  else if (kind == 62) def = FindOrAddPlaoDef(Int(v, L"w"), Int(v, L"l"), Int(v, L"t"), id);
  if (def) {
    const int index = GetBlockIdIndex(def);
    SetPrototypeParam(22, def->GetID(), 0.0, &index);
  }
  // The placement values by the dialog's parameter numbers.
  for (const Word& w : words->words)
    if (auto it = v.find(w.name); it != v.end() && w.param > 0) SetPrototypeParam(w.param, Int(v, w.name), it->second, nullptr);
  // The opening's side value is not one of the dialog's numbers: set directly.
  if (auto* o = CZAVWindow::Cast(proto); o && v.count(L"dr")) o->SetDR(Int(v, L"dr"));
  return true;
}

bool AskArrangeParameters(CZAVEntity* proto) {
  CString words;
  if (m4vInterfaceMgr::GetSCString(words, L"Arrangement parameters (NAME=VALUE ...):") != 1) return false;
  CString error;
  if (ApplyArrangeParameters(proto, words, error)) return true;
  zavrange::RefuseInput(error.str());
  return false;
}

namespace {
struct ArrParaDialog {
  int kind = 0, variant = 0, mode = -1;
};
ArrParaDialog& Dialog() {
  static ArrParaDialog d;
  return d;
}
// The definition manager's window and its bar (owned here).
struct ManagerWindow {
  QControlBar* bar = nullptr;
  CWnd* panel = nullptr;
};
ManagerWindow& Manager() {
  static ManagerWindow m;
  return m;
}
}  // namespace

void ShowArrParaDialog(int kind, int variant) { Dialog() = {kind, variant, -1}; }
void CloseArrParaDialog() { Dialog() = {}; }
int GetArrParaDialogKind() { return Dialog().kind; }
int GetArrParaDialogVariant() { return Dialog().variant; }
int GetArrParaShownMode() { return Dialog().mode; }

void ShowArrParaMode(int mode) {
  if (Dialog().kind) Dialog().mode = mode;
  else ShowSelectModeInPanel(mode);
}

void EnsureDefinitionManagerWindow() {
  ManagerWindow& m = Manager();
  if (m.panel) return;
  m.bar = new QControlBar();
  m.bar->Create(L"Definitions", QGetMainCWnd());
  m.bar->ShowWindow(SW_HIDE);
  m.panel = new CWnd();
  m.panel->Create(nullptr, L"Definitions", WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 600}, m.bar, 1);
  zavctl::SetDefinitionManagerWnd(m.panel);
}

void ReleaseDefinitionManagerWindow() {
  ManagerWindow& m = Manager();
  if (!m.panel) return;
  if (zavctl::GetDefinitionManagerWnd() == m.panel) zavctl::SetDefinitionManagerWnd(nullptr);
  m.panel->DestroyWindow();
  delete m.panel;
  m.bar->DestroyWindow();
  delete m.bar;
  m = {};
}
