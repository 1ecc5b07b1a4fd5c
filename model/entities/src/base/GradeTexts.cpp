#include <cmath>
#include <cstdlib>

#include <afx.h>
#include <grades/MaterialGrades.h>

#include "ZAVBzcInfo.h"
#include "base/EntityProperties.h"

namespace {

enum Kind { kWall = 1, kColumn = 11, kBeam = 12, kBrace = 13, kCantileverSlab = 62, kRoomSlab = 65 };

bool FloorParams(const CZAVBzcInfo* floor, int params[CZAVBzcInfo::kParams]) {
  if (floor == nullptr) return false;
  floor->GetFloorParams(params);
  return true;
}

// Rebar grade code in stored form; -1 for kinds without a storey default.
int DefaultRebarLevel(const CZAVBzcInfo* floor, int kind) {
  int p[CZAVBzcInfo::kParams];
  if (!FloorParams(floor, p)) return -1;
  switch (kind) {
    case kWall: return p[12];
    case kColumn: return p[8];
    case kBeam: return p[7];
    case kRoomSlab: return p[23];
    default: return -1;
  }
}

// Concrete grade (the storey keeps ten times the grade); -1 for kinds without a default.
int DefaultConcreteGrade(const CZAVBzcInfo* floor, int kind) {
  int p[CZAVBzcInfo::kParams];
  if (!FloorParams(floor, p)) return -1;
  switch (kind) {
    case kWall: return p[6] / 10;
    case kColumn: return p[4] / 10;
    case kBeam: return p[5] / 10;
    case kBrace: return p[15] / 10;
    case kCantileverSlab:
    case kRoomSlab: return p[2] / 10;
    default: return -1;
  }
}

int DefaultSteelGrade(const CZAVBzcInfo* floor, int kind) {
  int p[CZAVBzcInfo::kParams];
  if (!FloorParams(floor, p)) return -1;
  switch (kind) {
    case kWall: return p[26];
    case kColumn: return p[24];
    case kBeam: return p[25];
    case kBrace: return p[27];
    default: return p[21];
  }
}

// The member's own real property, when it is stored as a real.
bool OwnReal(const CZAVEntity* e, const wchar_t* name, double& value) {
  int type = 0, i = 0, inherit = 0;
  GetProperty(e, name, type, i, value, inherit);
  return type == 4 || type == 5;
}

}  // namespace

CString GetRebarGradeText(const CZAVEntity* e, const CZAVBzcInfo* floor) {
  if (e == nullptr) return CString();
  int type = 0, level = 0, inherit = 0;
  double r = 0;
  GetProperty(e, L"RebarLevel", type, level, r, inherit);
  if (type != 3) level = DefaultRebarLevel(floor, e->GetKind());
  DecodeRebarGradeCode(level);
  CStringArray names;
  return ListRebarGrades(names, level - 1);
}

CString GetConcreteGradeText(const CZAVEntity* e, const CZAVBzcInfo* floor) {
  if (e == nullptr) return CString();
  double own = 0;
  const int grade = OwnReal(e, L"hntdj", own) ? static_cast<int>(std::fabs(own))
                                              : DefaultConcreteGrade(floor, e->GetKind());
  CString text;
  text.Format(L"%d", grade);
  return text;
}

CString GetSteelGradeText(const CZAVEntity* e, const CZAVBzcInfo* floor) {
  if (e == nullptr) return CString();
  const int kind = e->GetKind();
  double own = 0;
  // A column's zero means "as the storey"; other kinds keep a zero of their own.
  const bool hasOwn = OwnReal(e, L"gangh", own) && !(kind == kColumn && own == 0.0);
  const int code = hasOwn ? static_cast<int>(std::lround(own)) : DefaultSteelGrade(floor, kind);
  return GetSteelGradeName(code);
}
