// Storey load settings: default slab loads of a standard storey, its civil-defence grade and
// equivalent loads, the masonry values of the current standard storey, the project's live-load
// reduction setting; the skin count; the "gzz" mark of an object. Standard storeys are given by
// their 1-based position in the project's storey group.
#include <cmath>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"
#include "core/ModelInput.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Masonry values among the floor parameters: mortar M, block MU, grout Cb (tenths), mortar kind.
constexpr int kMortar = 9, kBlock = 10, kGrout = 11, kMortarKind = 13;

CZAVBzcInfo* StoreyAt(int n) { return CZAVBzcInfo::Cast(GetProjectItemByNo(-4, n)); }

// The integer (type 3) or real (type 5) property of the name; fallback when absent or of
// another type.
int IntProperty(const CZAVEntity* e, const wchar_t* name) {
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(e, name, type, i, r, inherit);
  return type == 3 ? i : 0;
}

double RealProperty(const CZAVEntity* e, const wchar_t* name) {
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(e, name, type, i, r, inherit);
  return type == 5 ? r : 0;
}

template <class F>
void Change(CZAVEntity* e, F&& change) {
  if (!e) return;
  EntityWriteScope w(e);
  change();
}

CGlobalOtherInfo* Info() { return g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr; }

}  // namespace

ZAV_EXPORT void zavGetLayerLoad(int n, double* dead, double* live) {
  if (dead) *dead = 0;
  if (live) *live = 0;
  const CZAVBzcInfo* bzc = StoreyAt(n);
  if (!bzc) return;
  double d = 0, l = 0;
  bzc->GetDeadLive(d, l);
  if (dead) *dead = d;
  if (live) *live = l;
}

ZAV_EXPORT void zavSetLayerLoad(int n, double dead, double live) {
  if (!std::isfinite(dead) || !std::isfinite(live)) return;
  CZAVBzcInfo* bzc = StoreyAt(n);
  Change(bzc, [&] { bzc->SetDeadLive(dead, live); });
}

ZAV_EXPORT void zavGetRfdj(int n, int* grade) {
  const CZAVBzcInfo* bzc = StoreyAt(n);
  if (bzc && grade) *grade = IntProperty(bzc, L"rfsjdj");
}

ZAV_EXPORT void zavSetRfdj(int n, int grade) {
  CZAVBzcInfo* bzc = StoreyAt(n);
  Change(bzc, [&] { SetIntProperty(bzc, L"rfsjdj", grade, 0); });
}

ZAV_EXPORT void zavGetRfhz(int n, double* roof, double* wall) {
  const CZAVBzcInfo* bzc = StoreyAt(n);
  if (!bzc) return;
  if (roof) *roof = RealProperty(bzc, L"dbrfdxhz");
  if (wall) *wall = RealProperty(bzc, L"wqrfdxhz");
}

ZAV_EXPORT void zavSetRfhz(int n, double roof, double wall) {
  if (!std::isfinite(roof) || !std::isfinite(wall)) return;
  CZAVBzcInfo* bzc = StoreyAt(n);
  Change(bzc, [&] {
    SetDoubleProperty(bzc, L"dbrfdxhz", roof, 0);
    SetDoubleProperty(bzc, L"wqrfdxhz", wall, 0);
  });
}

ZAV_EXPORT void zavGetQtclqd(double values[4]) {
  const CZAVBzcInfo* bzc = GetCurrentBzcBlock();
  if (!bzc || !values) return;
  int p[CZAVBzcInfo::kParams];
  bzc->GetFloorParams(p);
  values[0] = p[kMortar] * 0.1;
  values[1] = p[kBlock] * 0.1;
  values[2] = p[kGrout] * 0.1;
  values[3] = p[kMortarKind];
}

ZAV_EXPORT void zavSetQtclqd(const double values[4]) {
  CZAVBzcInfo* bzc = GetCurrentBzcBlock();
  if (!bzc || !values) return;
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(values[i]) || std::fabs(values[i]) > 1e6) return;  // grades are small numbers
  int p[CZAVBzcInfo::kParams];
  bzc->GetFloorParams(p);
  auto tenths = [](double v) { return static_cast<int>(v * 10); };  // cut toward zero
  p[kMortar] = tenths(values[0]);
  p[kBlock] = tenths(values[1]);
  p[kGrout] = tenths(values[2]);
  p[kMortarKind] = static_cast<int>(values[3]);
  Change(bzc, [&] { bzc->SetFloorParams(p); });
}

ZAV_EXPORT int zavGetLiveLoadZjcs(int* value) {
  const CGlobalOtherInfo* info = Info();
  const int v = info ? info->GetLiveLoadZjcs() : 0;
  if (value) *value = v;
  return v;
}

ZAV_EXPORT void zavSetLiveLoadZjcs(int value) {
  CGlobalOtherInfo* info = Info();
  Change(info, [&] { info->SetLiveLoadZjcs(value); });
}

ZAV_EXPORT int zavGetSkinCnt(int* count) {
  // Skins (kind 82) are not built, so the spatial storey's group is empty where it exists.
  const CZAVBzcInfo* space = g_pModelProject ? g_pModelProject->GetSpaceBzc() : nullptr;
  m4vDbGroup* g = space ? space->GetGroup(82) : nullptr;
  const int n = g ? g->GetCount() : 0;
  if (count) *count = n;
  return n;
}

ZAV_EXPORT void zavGetColumnIsGzz(int id, int* mark) {
  if (mark) *mark = 0;
  const CZAVEntity* e = GetModelBlockById(id);
  if (e && IsLiveBlock(e) && mark) *mark = IntProperty(e, L"gzz");
}
