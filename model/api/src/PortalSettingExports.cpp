// The knee-brace and purlin settings of the portal-frame module for the design library.
#include <vector>

#include "api/ModelAccess.h"
#include "api/PortalSettingExports.h"
#include "definitions/ZAVColumnDef.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Section kind, exactly 40 section parameters (a shorter list padded with 0), 5, model id.
std::vector<int> SectionList(const CZAVColumnDef* def, int kind) {
  int n = 0;
  def->GetParamList(n, nullptr);
  std::vector<int> params(static_cast<std::size_t>(n > 0 ? n : 0));
  if (n > 0) def->GetParamList(n, params.data());
  params.resize(40, 0);
  std::vector<int> list{kind};
  list.insert(list.end(), params.begin(), params.end());
  list.push_back(5);
  list.push_back(def->GetID());
  return list;
}

}  // namespace

ZAV_EXPORT int zavGetYuCLinT(ZavKneePurlinRecord* record) {
  const auto* knee = CZAVKneeBraceDef::Cast(GetProjectItemByNo(150, 1));
  const auto* purlin = CZAVPurLineDef::Cast(GetProjectItemByNo(151, 1));
  if (!knee || !purlin) return -1;
  if (!record) return 1;
  knee->GetDims(record->KneeSpacing, record->Angle, record->E);
  record->KneeSupport = knee->GetOutOfPlaneSupport();
  record->KneeSection = SectionList(knee, 26);
  record->PurlinSection = SectionList(purlin, purlin->GetSectionKind());
  purlin->GetDims(record->PurlinSpan, record->D);
  return 1;
}
