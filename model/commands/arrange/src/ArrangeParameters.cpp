#include "arrange/ArrangeParameters.h"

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

namespace {

constexpr int kRectangle = 1;
constexpr int kConcrete = 6;

const std::set<std::wstring>& WordsOf(int kind) {
  static const std::map<int, std::set<std::wstring>> words = {
      {11, {L"b", L"h", L"ex", L"ey", L"ez", L"ag"}},
      {12, {L"b", L"h", L"ea", L"ez1", L"ez2", L"ag"}},
      {1, {L"t", L"ea", L"ez", L"ez1", L"ez2"}},
      {21, {L"w", L"h", L"ec", L"ez", L"dr"}},
  };
  static const std::set<std::wstring> none;
  auto it = words.find(kind);
  return it == words.end() ? none : it->second;
}

int Int(const std::map<std::wstring, double>& v, const wchar_t* k, int fallback) {
  auto it = v.find(k);
  return it == v.end() ? fallback : static_cast<int>(it->second >= 0 ? it->second + 0.5 : it->second - 0.5);
}

}  // namespace

bool ApplyArrangeParameters(CZAVEntity* proto, const CString& text, CString& error) {
  if (!proto) {
    error = L"no prototype";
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
  int id = 0;
  if (auto* c = CZAVColumn::Cast(proto)) {
    if (v.count(L"b") && v.count(L"h"))
      if (CZAVColumnDef* d = FindOrAddColumnDef(kRectangle, Int(v, L"b", 0), Int(v, L"h", 0), 0, 0, 0, 0, 0, kConcrete,
                                                0, id, 1, CString()))
        c->SetDefinition(GetBlockIdIndex(d), d->GetID());
    c->SetEX(Int(v, L"ex", c->GetEX()));
    c->SetEY(Int(v, L"ey", c->GetEY()));
    c->SetEZ(Int(v, L"ez", c->GetEZ()));
    c->SetAG(v.count(L"ag") ? v[L"ag"] : c->GetAG());
  } else if (auto* b = CZAVBeam::Cast(proto)) {
    if (v.count(L"b") && v.count(L"h"))
      if (CZAVBeamDef* d = FindOrAddBeamDef(kRectangle, Int(v, L"b", 0), Int(v, L"h", 0), 0, 0, 0, 0, 0, kConcrete, 0,
                                            id, 1, CString()))
        b->SetDefinition(GetBlockIdIndex(d), d->GetID());
    b->SetPlacementValues(Int(v, L"ea", b->GetOffset()), Int(v, L"ez1", b->GetElevation1()),
                          Int(v, L"ez2", b->GetElevation2()), v.count(L"ag") ? v[L"ag"] : b->GetRotation());
  } else if (auto* w = CZAVWall::Cast(proto)) {
    if (v.count(L"t"))
      if (CZAVWallDef* d = FindOrAddWallDef(kRectangle, Int(v, L"t", 0), 0, kConcrete, id, 1))
        w->SetDefinition(GetBlockIdIndex(d), d->GetID());
    w->SetEA(Int(v, L"ea", w->GetEA()));
    w->SetEZ(Int(v, L"ez", w->GetEZ()));
    w->SetEZ1(Int(v, L"ez1", w->GetEZ1()));
    w->SetEZ2(Int(v, L"ez2", w->GetEZ2()));
  } else if (auto* o = CZAVWindow::Cast(proto)) {
    if (v.count(L"w") && v.count(L"h"))
      if (CZAVWindowDef* d = FindOrAddWindowDef(kRectangle, Int(v, L"w", 0), Int(v, L"h", 0), id, 1))
        o->SetDefinition(GetBlockIdIndex(d), d->GetID());
    o->SetEC(Int(v, L"ec", o->GetEC()));
    o->SetEZ(Int(v, L"ez", o->GetEZ()));
    o->SetDR(Int(v, L"dr", o->GetDR()));
  } else {
    error = L"no parameters for this kind";
    return false;
  }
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
