#include "line/ZAVLine.h"

#include <ModelProject.h>

ZAV_ENTITY_DEFINE(CZAVLine, CZAVEntity)

void CZAVLine::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad() || f.GetSPVersion() < kValuesVersion) return;
  double* values[] = {&x1_, &y1_, &z1_, &x2_, &y2_, &z2_};
  if (f.IsStoring()) {
    for (double* v : values) f << *v;
    return;
  }
  double read[6];
  for (double& v : read) f >> v;
  if (f.IsBad()) return;  // a short stream changes nothing
  for (int i = 0; i < 6; ++i) *values[i] = read[i];
}

void CZAVLine::ReDraw() { AppendLine(x1_, y1_, z1_, x2_, y2_, z2_, m4vUniqueID(0)); }
