// Design section: copies, geometry from the model's parameter lists, composite builders.
#include "ghSect.h"

#include <algorithm>
#include <numeric>

#include <zavND/definitions.h>
#include <zavND/project.h>

#include "defservices/DefinitionExports.h"
#include "dsnReport.h"
#include "ghMethod.h"

thread_local int ghSect::s_nRibFloor = 0;

namespace {

// The column or brace definition at a number (from 1) of the data model; null when the project,
// the list or the entry is missing or the entry is no member section.
const zavND::CZavDataDef_Col* DefinitionAt(int listKind, int defNo) {
  zavND::CZavProj* proj = nullptr;
  zavND::GetProjPtr(proj);
  if (!proj || defNo < 1) return nullptr;
  zavND::ObjArray* list = proj->GetGlobalPtr(listKind);
  if (!list || defNo > static_cast<int>(list->size())) return nullptr;
  return zavND::CZavDataDef_Col::Cast((*list)[defNo - 1]);
}
const zavND::CZavDataDef_Col* ColOrBraceDef(int type, int defNo) {
  if (type != 3 && type != 5) return nullptr;
  return DefinitionAt(type == 3 ? zavND::kKindCol : zavND::kKindBrace, defNo);
}

std::vector<int> DefParaList(const zavND::CZavDataDef_Col& def) {
  std::vector<int> list(static_cast<std::size_t>(std::max(def.GetPara(), 0)));
  if (!list.empty()) def.GetPara(list.data());
  return list;
}

}  // namespace

ghSect& ghSect::operator=(const ghSect& o) {
  if (this == &o) return *this;
  Clear();
  m_nDefNo = o.m_nDefNo;
  m_nKind = o.m_nKind;
  m_nComType = o.m_nComType;
  m_nSource = o.m_nSource;
  m_nComposite = o.m_nComposite;
  m_arrPara = o.m_arrPara;
  m_arrSubDef.insert(m_arrSubDef.end(), o.m_arrSubDef.begin(), o.m_arrSubDef.end());
  m_arrOtherInfo.insert(m_arrOtherInfo.end(), o.m_arrOtherInfo.begin(), o.m_arrOtherInfo.end());
  if (o.m_pGeo) {
    if (IsColumnLike(m_nComType))
      m_pGeo = std::make_unique<geColSect>(static_cast<const geColSect&>(*o.m_pGeo));
    else if (IsBeamLike(m_nComType))
      m_pGeo = std::make_unique<geBeamSect>(static_cast<const geBeamSect&>(*o.m_pGeo));
  }
  return *this;
}

CString ghSect::LibraryNameKey(const std::vector<int>& list) {
  CString type, key;
  if (list.size() < 42) return key;  // kind, the 40-int library block, material
  std::vector<int> v(list);
  v.resize(43, 0);
  zavGetStsDefName(43, v.data(), type, key);
  return key;
}

void ghSect::Clear() {
  m_pGeo.reset();
  m_nComposite = 0;
  m_arrPara.clear();
  m_arrSubDef.clear();
  m_arrOtherInfo.clear();
}

void ghSect::NewGeo(int type) {
  if (IsColumnLike(type))
    m_pGeo = std::make_unique<geColSect>();
  else if (IsBeamLike(type))
    m_pGeo = std::make_unique<geBeamSect>();
  else
    m_pGeo.reset();
}

int ghSect::SetSectValue12(int type, int defNo, const short values[12], const CString& name) {
  Clear();
  m_nDefNo = defNo;
  m_nComType = type;
  m_nKind = values[1];
  int wide[12];
  for (int i = 0; i < 12; ++i) wide[i] = values[i];
  const std::wstring n(name.GetString());
  if (IsColumnLike(type))
    m_pGeo = std::make_unique<geColSect>(wide, n);
  else if (IsBeamLike(type))
    m_pGeo = std::make_unique<geBeamSect>(wide, n);
  return 1;
}

int ghSect::SetSectPara(int type, int defNo, int count, const int* list, const CString& name) {
  Clear();
  m_nDefNo = defNo;
  m_nComType = type;
  m_nKind = (count > 0 && list) ? list[0] : 0;
  NewGeo(type);
  if (m_pGeo) {
    m_pGeo->SetName(name.GetString());
    if (IsLibraryKind(m_nKind))
      m_pGeo->SetToSect26(count, list, name.GetString());
    else
      m_pGeo->SetSectValue(count, list);
  }
  return 1;
}

int ghSect::IsDefCombinedBox(int type, int defNo) {
  const auto* def = ColOrBraceDef(type, defNo);
  return def && def->GetK() == 204 ? 1 : 0;
}

int ghSect::IsDefSubKind205(int type, int defNo) {
  if (defNo == 0) return 0;
  const auto* def = ColOrBraceDef(type, defNo);
  return def && def->GetSubK() == 205 ? 1 : 0;
}

// New geometry of the member type from the held parameter list; 1 when a geometry was made.
int ghSect::BuildFromList(int type) {
  NewGeo(type);
  if (!m_pGeo) return 0;
  m_pGeo->SetSectValue(static_cast<int>(m_arrPara.size()), m_arrPara.data());
  return 1;
}

int ghSect::BuildCombinedBox(int type, int defNo, int fromModel) {
  m_nComType = type;
  m_nDefNo = defNo;
  const zavND::CZavDataDef_Col* def = nullptr;
  if (fromModel) {
    if (type != 3 && type != 5) return 0;
    def = ColOrBraceDef(type, defNo);
    if (!def) return 0;
    m_nKind = def->GetK();
  }
  if (m_nKind != 204) return 0;
  m_nComposite = 2;
  if (type != 3 && type != 5) return 1;
  if (def) m_arrPara = DefParaList(*def);
  if (def) def->GetColList(m_arrSubDef, m_arrOtherInfo);
  BuildFromList(type);
  PlaceTubes();
  // The tubes sit in their slots; where each slot stands in the section is not known here, so
  // the combined outline (and the area) is not drawn: the section keeps its list and tubes.
  if (!m_pGeo || m_pGeo->Area() <= 0) dsnNotAvailable(L"combined box section geometry (kind 204)");
  return 1;
}

int ghSect::BuildComposite205(int type, int defNo, int fromModel) {
  m_nComType = type;
  m_nDefNo = defNo;
  const zavND::CZavDataDef_Col* def = nullptr;
  if (fromModel) {
    def = ColOrBraceDef(type, defNo);
    if (!def) return 0;
    m_nKind = def->GetK();
    if (def->GetSubK() != 205) return 0;
    m_nComposite = 1;
  }
  if (type != 3 && type != 5) return 1;
  if (def) m_arrPara = DefParaList(*def);
  BuildFromList(type);
  if (m_nComposite == 1 && def) def->GetColList(m_arrSubDef, m_arrOtherInfo);
  return 1;
}

int ghSect::BuildBeam206(int type, int defNo, int fromModel) {
  m_nComType = type;
  m_nDefNo = defNo;
  const zavND::CZavDataDef_Col* def = nullptr;
  if (fromModel) {
    if (type != 1) return 0;
    def = DefinitionAt(zavND::kKindBeam, defNo);
    if (!def) return 0;
    m_nKind = def->GetK();
  }
  if (m_nKind != 206) return 0;
  m_nComposite = 3;
  if (type != 1) return 1;
  if (def) m_arrPara = DefParaList(*def);
  BuildFromList(type);
  if (m_nComposite == 3 && def) def->GetColList(m_arrSubDef, m_arrOtherInfo);
  return 1;
}

geColSect* ghSect::SubSection(const zavND::clsDefCol& def) {
  std::vector<int> list;
  def.ToParamList(list, 0, 0);
  if (list.empty()) return nullptr;
  auto* s = new geColSect();
  const CString key = LibraryNameKey(list);
  s->SetName(key.GetString());
  if (IsLibraryKind(list[0]))
    s->SetToSect26(static_cast<int>(list.size()), list.data(), key.GetString());
  else
    s->SetSectValue(static_cast<int>(list.size()), list.data());
  return s;
}

geColSect* ghSect::FirstSubSection() const {
  if (m_nComposite != 1 || m_arrSubDef.empty() || (m_nComType != 3 && m_nComType != 5)) return nullptr;
  return SubSection(m_arrSubDef.front());
}

void ghSect::PlaceTubes() {
  auto* tubes = m_pGeo ? dynamic_cast<geTubeXShape*>(m_pGeo->ShapePtr()) : nullptr;
  if (!tubes) return;
  static const int kSlotOfNumber[6] = {0, 4, 1, 0, 2, 3};  // sub-definition 1..5; 6 and later: 0
  int number = 0;
  for (const zavND::clsDefCol& sub : m_arrSubDef) {
    ++number;
    if (sub.kind == 0) continue;
    std::unique_ptr<geColSect> temp(SubSection(sub));
    if (!temp || !temp->ShapePtr()) continue;
    const int slot = number <= 5 ? kSlotOfNumber[number] : 0;
    if (temp->Steel().IsEmpty())
      tubes->SetTubeShape(slot, temp->ShapePtr(), true, true);
    else
      tubes->SetTubeShape(slot, temp->Steel().CreateCommonShape(), false, true);
  }
}

void ghSortSectByArea(std::vector<ghSect*>& sects) {
  if (sects.size() < 2) return;
  std::vector<std::pair<double, std::size_t>> keyed;
  for (std::size_t i = 0; i < sects.size(); ++i) keyed.emplace_back(sects[i] ? sects[i]->Area() : 0.0, i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ghSect*> out;
  for (const auto& k : keyed) out.push_back(sects[k.second]);
  sects.swap(out);
}

void ghMethod::SortSectByArea(std::vector<ghSect*>& sects) { ghSortSectByArea(sects); }
