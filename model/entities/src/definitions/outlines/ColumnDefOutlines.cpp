// The outline operations of member section definitions and of bare section records.
#include <ModelProject.h>
#include <zavND/records/defs.h>

#include "definitions/ZAVColumnDef.h"
#include "definitions/outlines/SectionOutline.h"

namespace zavsec {

namespace {

SectionValues ValuesOfDefinition(const CZAVColumnDef& def) {
  SectionValues s;
  int id = 0;
  CZAVColumnDef::GetSectionParams(&def, s.kind, s.B, s.H, s.U, s.T, s.D, s.F, s.L, s.M, s.P, id);
  s.params = def.GetDataRecord().GetParams();
  s.name = def.GetName().str();
  return s;
}

}  // namespace

double FullOutlineTolerance() {
  return g_pModelProject && g_pModelProject->GetProjectKind() == 9 ? 0.01 : 5.0;
}

}  // namespace zavsec

void CZAVColumnDef::GetSectionPoly(const CZAVColumnDef* def, int* count, int* xs, int* ys) {
  if (!count) return;
  if (!def) {
    *count = 0;
    return;
  }
  zavsec::WriteOuter(zavsec::ValuesOfDefinition(*def), zavsec::OutlineRule::Full, zavsec::FullOutlineTolerance(),
                     count, xs, ys);
}

void CZAVColumnDef::GetSectionEnvelopePoly(const CZAVColumnDef* def, int* count, int* xs, int* ys) {
  if (!count) return;
  if (!def) {
    *count = 0;
    return;
  }
  zavsec::WriteOuter(zavsec::ValuesOfDefinition(*def), zavsec::OutlineRule::Envelope, zavsec::kEnvelopeTolerance,
                     count, xs, ys);
}

void CZAVColumnDef::GetSectionInnerPoly(const CZAVColumnDef* def, int* count, int* xs, int* ys) {
  if (!count) return;
  if (!def) {
    *count = 0;
    return;
  }
  zavsec::WriteInner(zavsec::ValuesOfDefinition(*def), count, xs, ys);
}

namespace zavND {

int clsDefCol::GetOutline(int* count, int* xs, int* ys) {
  zavsec::WriteOuter(zavsec::ValuesOfRecord(*this), zavsec::OutlineRule::Record, zavsec::kRecordTolerance, count, xs,
                     ys);
  return count ? *count : 0;
}

int clsDefCol::GetInnerOutline(int* count, int* xs, int* ys) {
  zavsec::WriteInner(zavsec::ValuesOfRecord(*this), count, xs, ys);
  return count ? *count : 0;
}

int clsDefCol::GetWidth() { return zavsec::SectionWidth(zavsec::ValuesOfRecord(*this)); }

}  // namespace zavND
