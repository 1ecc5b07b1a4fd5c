#include "ghParaSPre.h"

void ghParaSPre::Clear() {
#define ZAV_SPRE_INT(field, number, init)
#define ZAV_SPRE_FLOAT(field, number, init)
#define ZAV_SPRE_LIST(field, type) field.clear();
#define ZAV_SPRE_TEXT(field)
#define ZAV_SPRE_MAP(field) field.clear();
#define ZAV_SPRE_COMB(field) field.Clear();
#include "ParaSPreFields.inc"
#undef ZAV_SPRE_INT
#undef ZAV_SPRE_FLOAT
#undef ZAV_SPRE_LIST
#undef ZAV_SPRE_TEXT
#undef ZAV_SPRE_MAP
#undef ZAV_SPRE_COMB
}

void ghParaSPre::Copy(const ghParaSPre& o) {
  Clear();
#define ZAV_SPRE_INT(field, number, init) field = o.field;
#define ZAV_SPRE_FLOAT(field, number, init) field = o.field;
#define ZAV_SPRE_LIST(field, type) field = o.field;
#define ZAV_SPRE_TEXT(field) field = o.field;
#define ZAV_SPRE_MAP(field) field = o.field;
#define ZAV_SPRE_COMB(field) field = o.field;
#include "ParaSPreFields.inc"
#undef ZAV_SPRE_INT
#undef ZAV_SPRE_FLOAT
#undef ZAV_SPRE_LIST
#undef ZAV_SPRE_TEXT
#undef ZAV_SPRE_MAP
#undef ZAV_SPRE_COMB
}

const std::vector<ghParaSPre::ScalarInfo>& ghParaSPre::Scalars() {
  static const std::vector<ScalarInfo> rows = {
#define ZAV_SPRE_INT(field, number, init) {#field, number, false, static_cast<double>(init)},
#define ZAV_SPRE_FLOAT(field, number, init) {#field, number, true, static_cast<double>(init)},
#define ZAV_SPRE_LIST(field, type)
#define ZAV_SPRE_TEXT(field)
#define ZAV_SPRE_MAP(field)
#define ZAV_SPRE_COMB(field)
#include "ParaSPreFields.inc"
#undef ZAV_SPRE_INT
#undef ZAV_SPRE_FLOAT
#undef ZAV_SPRE_LIST
#undef ZAV_SPRE_TEXT
#undef ZAV_SPRE_MAP
#undef ZAV_SPRE_COMB
  };
  return rows;
}
