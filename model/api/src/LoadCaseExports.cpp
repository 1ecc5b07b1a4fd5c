// Custom load cases (the project group of kind 83): count, read by position and by number,
// add with reuse, the current case, mutually exclusive cases, the template name.
#include "api/LoadCaseExports.h"

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "api/ModelAccess.h"
#include "base/EntityProperties.h"
#include "core/CaseCapCreators.h"
#include "core/EntityFactory.h"
#include "loadcase/ZAVLoadGkDef.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const CZAVLoadGkDef* CaseAt(int position) {
  const CZAVEntity* e = GetProjectItemByNo(83, position);
  return e && IsLiveBlock(e) ? CZAVLoadGkDef::Cast(const_cast<CZAVEntity*>(e)) : nullptr;
}

std::vector<const CZAVLoadGkDef*> AllCases() {
  std::vector<const CZAVLoadGkDef*> out;
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(83) : nullptr;
  if (!g) return out;
  for (const m4vUniqueID& uid : g->zIds()) {
    const CZAVLoadGkDef* c = g_pModelProject->GetById<CZAVLoadGkDef>(uid);
    if (c && IsLiveBlock(c)) out.push_back(c);
  }
  return out;
}

const CZAVLoadGkDef* CaseWithNumber(int number) {
  for (const CZAVLoadGkDef* c : AllCases())
    if (c->GetNumber() == number) return c;
  return nullptr;
}

// Writes the values the caller asked for (null pointers are skipped).
void Put(const CZAVLoadGkDef* c, CString* name, int* number, int* id, float* gravity, int* category, float* wallColumn,
         float* mainBeam, float* secondaryBeam, double* coefficients) {
  const zavND::clsDefLoadGK& r = c->GetRecord();
  if (name) *name = r.Name;
  if (number) *number = r.Number;
  if (id) *id = c->GetID();
  if (gravity) *gravity = r.Gravity;
  if (category) *category = r.Kind;
  if (wallColumn) *wallColumn = r.WallColumnReduce;
  if (mainBeam) *mainBeam = r.MainBeamReduce;
  if (secondaryBeam) *secondaryBeam = r.SecondaryBeamReduce;
  if (coefficients)
    for (int i = 0; i < 9; ++i) coefficients[i] = r.Factors[i];
}

CGlobalOtherInfo* Info() { return g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr; }

}  // namespace

// ---------------------------------------------------------------- count and read by position

ZAV_EXPORT int zavGetLoadGkCnt(int* count) {
  const int n = static_cast<int>(AllCases().size());
  if (count) *count = n;
  return n;
}

ZAV_EXPORT void zavGetLoadGk(int position, CString* name, int* number, int* id, float* gravity, int* category) {
  if (name) name->Empty();
  if (const CZAVLoadGkDef* c = CaseAt(position))
    Put(c, name, number, id, gravity, category, nullptr, nullptr, nullptr, nullptr);
}

ZAV_EXPORT void zavGetLoadGkEx(int position, CString* name, int* number, int* id, float* gravity, int* category,
                               float* wallColumn) {
  if (name) name->Empty();
  if (const CZAVLoadGkDef* c = CaseAt(position))
    Put(c, name, number, id, gravity, category, wallColumn, nullptr, nullptr, nullptr);
}

ZAV_EXPORT void zavGetLoadGkEx1(int position, CString* name, int* number, int* id, float* gravity, int* category,
                                float* wallColumn, float* mainBeam) {
  if (const CZAVLoadGkDef* c = CaseAt(position))
    Put(c, name, number, id, gravity, category, wallColumn, mainBeam, nullptr, nullptr);
}

ZAV_EXPORT void zavGetLoadGkEx2(int position, CString* name, int* number, int* id, float* gravity, int* category,
                                float* wallColumn, float* mainBeam, float* secondaryBeam, double* coefficients) {
  if (name) name->Empty();
  if (const CZAVLoadGkDef* c = CaseAt(position))
    Put(c, name, number, id, gravity, category, wallColumn, mainBeam, secondaryBeam, coefficients);
}

ZAV_EXPORT int zavGetLoadGkNameSized(int position, wchar_t* name, int capacity) {
  const CZAVLoadGkDef* c = CaseAt(position);
  return CopyTextTo(c ? c->GetCaseName() : CString(), name, capacity);
}

// ---------------------------------------------------------------- read by number

ZAV_EXPORT void zavGetLoadGkByType(int number, CString* name, int* id, float* gravity, int* category) {
  if (const CZAVLoadGkDef* c = CaseWithNumber(number))
    Put(c, name, nullptr, id, gravity, category, nullptr, nullptr, nullptr, nullptr);
}

ZAV_EXPORT void zavGetLoadGkByType2(int number, CString* name, int* id, float* gravity, int* category,
                                    double* coefficients) {
  if (const CZAVLoadGkDef* c = CaseWithNumber(number))
    Put(c, name, nullptr, id, gravity, category, nullptr, nullptr, nullptr, coefficients);
}

ZAV_EXPORT void zavGetLoadGkByTypeEx(int number, CString* name, int* id, float* gravity, int* category,
                                     float* wallColumn, double* coefficients) {
  if (const CZAVLoadGkDef* c = CaseWithNumber(number))
    Put(c, name, nullptr, id, gravity, category, wallColumn, nullptr, nullptr, coefficients);
}

ZAV_EXPORT void zavGetLoadGkByTypeEx1(int number, CString* name, int* id, float* gravity, int* category,
                                      float* wallColumn, float* mainBeam, double* coefficients) {
  if (const CZAVLoadGkDef* c = CaseWithNumber(number))
    Put(c, name, nullptr, id, gravity, category, wallColumn, mainBeam, nullptr, coefficients);
}

// ---------------------------------------------------------------- adding and selecting

// The name is made unique by appending "1" until no case carries it (without case): the
// design library tells cases apart by name.
ZAV_EXPORT int zavAddLoadGkDef(int id, int type, const wchar_t* name, double gravity, int category, double wallColumn,
                               double mainBeam, double secondaryBeam, const double* coefficients) {
  if (!g_pModelProject || !coefficients) return 0;
  int number = type, created = 0;
  const CZAVLoadGkDef* c = FindOrAddLoadGkDef(
      id, number, name ? CString(name) : CString(), static_cast<float>(gravity), category,
      static_cast<float>(wallColumn), static_cast<float>(mainBeam), static_cast<float>(secondaryBeam), coefficients,
      1, created);
  return c ? c->GetID() : 0;
}

ZAV_EXPORT int SetCurLoadGK(int id) {
  if (id == 0) {
    SetCurLoadCaseId(0);
    return 0;
  }
  CZAVEntity* e = GetModelBlockById(id);
  const CZAVLoadGkDef* c = e && IsLiveBlock(e) ? CZAVLoadGkDef::Cast(e) : nullptr;
  if (!c) return -1;
  SetCurLoadCaseId(c->GetNumber());
  return c->GetNumber();
}

// ---------------------------------------------------------------- mutually exclusive cases

ZAV_EXPORT int zavIsHuChiLoadGk(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  const CZAVLoadGkDef* c = e && IsLiveBlock(e) ? CZAVLoadGkDef::Cast(e) : nullptr;
  return c && c->IsExclusive() ? 1 : 0;
}

ZAV_EXPORT int zavIsHuChiLoadGkByKind(int number) {
  const CZAVLoadGkDef* c = CaseWithNumber(number);
  return c && c->IsExclusive() ? 1 : 0;
}

ZAV_EXPORT void zavGetHuChiGroup(std::vector<std::vector<int>>* groups) {
  if (!groups) return;
  groups->clear();
  if (!g_pModelProject) return;
  std::vector<int> group;
  for (const CZAVLoadGkDef* c : AllCases())
    if (c->IsExclusive()) group.push_back(c->GetNumber());
  groups->push_back(std::move(group));
}

// ---------------------------------------------------------------- template name

CString ReadGkTemplateName(const CZAVEntity* info) {
  CString name;
  if (info) GetTextProperty(info, L"GKTemplateName", name);
  return name;
}

void WriteGkTemplateName(CZAVEntity* info, const CString& name) {
  if (!info) return;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(info) && info->OpenforWrite();
  SetTextProperty(info, L"GKTemplateName", name, 1);
  if (opened) info->Close();
}

CString GetLoadGkTemplateName() { return ReadGkTemplateName(Info()); }

void SetLoadGkTemplateName(const CString& name) { WriteGkTemplateName(Info(), name); }
