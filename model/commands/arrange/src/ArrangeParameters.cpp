#include "arrange/ArrangeParameters.h"

#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"

#include <map>
#include <set>
#include <sstream>
#include <string>

#include <cadfw.h>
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

const std::set<std::wstring>& WordsOf(int kind) {
  static const std::map<int, std::set<std::wstring>> words = {
      {11, {L"b", L"h", L"ex", L"ey", L"ez", L"ag"}},
      {12, {L"b", L"h", L"ea", L"ez1", L"ez2", L"ag"}},
      {1, {L"t", L"ea", L"ez", L"ez1", L"ez2", L"ea1"}},
      {21, {L"w", L"h", L"ec", L"ez", L"dr"}},
      {62, {L"w", L"l", L"t", L"ec", L"ez"}},
  };
  static const std::set<std::wstring> none;
  auto it = words.find(kind);
  return it == words.end() ? none : it->second;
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

int Int(const std::map<std::wstring, double>& v, const wchar_t* k, int fallback) {
  auto it = v.find(k);
  return it == v.end() ? fallback : static_cast<int>(it->second >= 0 ? it->second + 0.5 : it->second - 0.5);
}

}  // namespace

bool ApplyArrangeParameters(CZAVEntity* proto, const CString& text, CString& error) {
  if (!proto || WordsOf(proto->GetKind()).empty()) {
    error = L"no parameters for this kind";
    return false;
  }
  const int kind = proto->GetKind();
  std::map<std::wstring, double> v;
  std::wistringstream in(std::wstring(static_cast<const wchar_t*>(text)));
  std::wstring word;
  while (in >> word) {
    const auto eq = word.find(L'=');
    if (eq == std::wstring::npos || !WordsOf(kind).count(word.substr(0, eq))) {
      error = CString(L"unknown parameter: ") + word.c_str();
      return false;
    }
    try {
      std::size_t used = 0;
      const double d = std::stod(word.substr(eq + 1), &used);
      if (used != word.size() - eq - 1) throw std::invalid_argument("trailing");
      v[word.substr(0, eq)] = d;
    } catch (const std::exception&) {
      error = CString(L"not a number: ") + word.c_str();
      return false;
    }
  }
  // The section: a definition found or added, handed over as the definition manager does.
  int id = 0;
  const CZAVEntity* def = nullptr;
  if ((kind == 11 || kind == 12 || kind == 21) && v.count(L"b") + v.count(L"w") && v.count(L"h")) {
    const int b = Int(v, kind == 21 ? L"w" : L"b", 0), h = Int(v, L"h", 0);
    if (kind == 11) def = FindOrAddColumnDef(kRectangle, b, h, 0, 0, 0, 0, 0, kConcrete, 0, id, 1, CString());
    else if (kind == 12) def = FindOrAddBeamDef(kRectangle, b, h, 0, 0, 0, 0, 0, kConcrete, 0, id, 1, CString());
    else def = FindOrAddWindowDef(kRectangle, b, h, id, 1);
  } else if (kind == 1 && v.count(L"t")) {
    def = FindOrAddWallDef(kRectangle, Int(v, L"t", 0), 0, kConcrete, id, 1);
  } else if (kind == 62 && v.count(L"l")) {
    def = FindOrAddPlaoDef(Int(v, L"w", 0), Int(v, L"l", 0), Int(v, L"t", 0), id);
  }
  if (def) {
    const int index = GetBlockIdIndex(def);
    SetPrototypeParam(22, def->GetID(), 0.0, &index);
  }
  // The placement values by the dialog's parameter numbers.
  static const std::map<int, std::map<std::wstring, int>> numbers = {
      {11, {{L"ex", 7}, {L"ey", 8}, {L"ez", 9}, {L"ag", 10}}},
      {12, {{L"ag", 10}, {L"ea", 16}, {L"ez1", 18}, {L"ez2", 19}}},
      {1, {{L"ea", 16}, {L"ez", 17}, {L"ez1", 18}, {L"ez2", 19}, {L"ea1", 61}}},
      {21, {{L"ez", 9}, {L"ec", 20}}},
      {62, {{L"ez", 9}, {L"ec", 20}}},
  };
  for (const auto& [name, number] : numbers.at(kind))
    if (auto it = v.find(name); it != v.end()) SetPrototypeParam(number, Int(v, name.c_str(), 0), it->second, nullptr);
  // The opening's side value is not one of the dialog's numbers: set directly.
  if (auto* o = CZAVWindow::Cast(proto); o && v.count(L"dr")) o->SetDR(Int(v, L"dr", 0));
  return true;
}

bool AskArrangeParameters(CZAVEntity* proto) {
  CString words;
  if (m4vInterfaceMgr::GetSCString(words, L"Arrangement parameters (NAME=VALUE ...):") != 1) return false;
  CString error;
  if (ApplyArrangeParameters(proto, words, error)) return true;
  m4vInterfaceMgr::SetCmdLinePrompt(error);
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
