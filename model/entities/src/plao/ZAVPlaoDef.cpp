#include <plao/ZAVPlaoDef.h>

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVPlaoDef, CZAVEntity)

CZAVPlaoDef::CZAVPlaoDef() = default;

CZAVPlaoDef::CZAVPlaoDef(int k, int b, int h, int t, int m, int newId, int category, const std::vector<int>& params)
    : CZAVEntity(0, newId) {
  SetData(k, b, h, t, m);
  rec_.SubKind = category;
  rec_.CategoryParams = params;
}

CZAVPlaoDef::CZAVPlaoDef(const CZAVPlaoDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVPlaoDef::GetData(int& k, int& b, int& h, int& t, int& m, int& outId) const {
  k = rec_.K, b = rec_.B, h = rec_.H, t = rec_.T, m = rec_.M, outId = GetID();
}

void CZAVPlaoDef::SetData(int k, int b, int h, int t, int m) { rec_.K = k, rec_.B = b, rec_.H = h, rec_.T = t, rec_.M = m; }

void CZAVPlaoDef::SetParamList(int n, const int* values) {
  rec_.ParamList.assign(values, values + (values && n > 0 ? n : 0));
}

CString CZAVPlaoDef::GetDescription() const {
  CString s;
  s.Format(L"宽度:%d, 外挑长度:%d", rec_.B, rec_.H);
  return s;
}

CString CZAVPlaoDef::GetSectionText() const {
  CString s;
  if (rec_.SubKind == 0 || rec_.SubKind == 2) {
    s.Format(L"%d*%d*%d", rec_.B, rec_.H, rec_.T);
  } else if (rec_.SubKind == 1 || rec_.SubKind == 3) {
    if (rec_.K == 1) {
      s.Format(L"%dx%dx%dx", rec_.B, rec_.H, rec_.T);
      for (size_t i = 0; i < rec_.CategoryParams.size(); ++i) {
        CString v;
        v.Format(i == 0 ? L"%d" : L"x%d", rec_.CategoryParams[i]);
        s += v;
      }
    } else {
      s.Format(L"%dx%dx%d", rec_.B, rec_.H, rec_.T);
    }
  }
  return s;
}

int CZAVPlaoDef::IsSameAs(const CZAVPlaoDef* o) const {
  return o && rec_.K == o->rec_.K && rec_.B == o->rec_.B && rec_.H == o->rec_.H && rec_.T == o->rec_.T &&
                 rec_.ParamList == o->rec_.ParamList
             ? 1
             : 0;
}

void CZAVPlaoDef::GetVerticalOffsets(int t, int& first, int& second) const {
  auto at = [this](size_t i) { return i < rec_.CategoryParams.size() ? rec_.CategoryParams[i] : 0; };
  first = second = 0;
  switch (rec_.SubKind) {
    case 0: case 2: second = -t; break;
    case 1: first = at(2) - at(3), second = -at(3); break;
    case 3: first = at(0), second = -t - at(2); break;
    default: break;
  }
}

void CZAVPlaoDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << std::int32_t(rec_.K) << std::int32_t(rec_.B) << std::int32_t(rec_.H) << std::int32_t(rec_.T)
      << std::int32_t(rec_.M);
    zavent::WriteIndexList(f, rec_.ParamList);
    f << std::int32_t(rec_.SubKind);
    zavent::WriteIndexList(f, rec_.CategoryParams);
    return;
  }
  std::int32_t k, b, h, t, m, sub = 0;
  f >> k >> b >> h >> t >> m;
  std::vector<int> shape, category;
  if (f.IsBad() || !zavent::ReadIndexList(f, shape, kMaxStoredList)) return;
  if (f.GetSPVersion() >= kCategoryVersion) {
    f >> sub;
    if (f.IsBad() || !zavent::ReadIndexList(f, category, kMaxStoredList)) return;
  }
  SetData(k, b, h, t, m);
  rec_.SubKind = sub;
  rec_.ParamList.swap(shape);
  rec_.CategoryParams.swap(category);
}
