// Storey queries and settings: natural to standard storey, ids, numbers, heights, levels,
// names, floor parameters, the storey list with its natural storeys, member end elevations of
// the read buffers, the project folder.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <string>
#include <system_error>

#include <testkit/transcript.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "api/ReadBuffers.h"
#include "api/zavModelApi.h"
#include "core/EntityFactory.h"
#include "plugin/ProjectServices.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

using zavread::Buffers;

namespace {

CZAVBzcInfo* BzcByNo(int n) {
  CZAVEntity* e = GetProjectItemByNo(-4, n);
  return e && IsLiveBlock(e) ? CZAVBzcInfo::Cast(e) : nullptr;
}

CZAVBzcInfo* BzcById(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  return e && IsLiveBlock(e) ? CZAVBzcInfo::Cast(e) : nullptr;
}

CZAVZrcInfo* LowestZrcOfCurrent() {
  const CZAVBzcInfo* b = CModelProject::GetCurrentBzc();
  return b ? b->GetLowestZrc() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- identities and numbers

ZAV_EXPORT int zavGetNst(int* count) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(-5) : nullptr;
  const int n = g ? g->GetCount() : 0;
  if (count) *count = n;
  return n;
}

ZAV_EXPORT void zavBzcByZrc(int n, int* bzcNo) {
  if (!bzcNo) return;
  std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
  const zavread::StoreyTable& t = Buffers().storeys;
  *bzcNo = n >= 1 && n <= t.count && static_cast<std::size_t>(n) <= t.bzcNos.size() ? t.bzcNos[n - 1] : 0;
}

ZAV_EXPORT void zavGetBzcId(int n, int* id) {
  if (!id) return;
  const CZAVBzcInfo* b = BzcByNo(n);
  *id = b ? b->GetID() : 0;
}

ZAV_EXPORT void zavSetBzcId(int n, int id) {
  CZAVBzcInfo* b = BzcByNo(n);
  if (!b) return;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(b) && b->OpenforWrite();
  b->SetID(id);
  if (opened) b->Close();
  IndexObjectInCurrent(id, b);
}

ZAV_EXPORT int zavGetBzcNoById(int id, int* no) {
  const CZAVEntity* e = GetModelBlockById(id);
  const int n = e && IsLiveBlock(e) ? e->GetNo() : 0;
  if (no) *no = n;
  return n;
}

ZAV_EXPORT void zavGetCurrentBzcID(int* id) {
  if (!id) return;
  const CZAVBzcInfo* b = GetCurrentBzcBlock();
  *id = b ? b->GetID() : 0;
}

ZAV_EXPORT int zavGetCurrentBzcIDTZ(int* id) {
  const int v = GetCurrentBzcId();
  if (id) *id = v;
  return v;
}

ZAV_EXPORT int zavGetCurrentBzcNo(int) {
  int n = 0;
  GetCurrentBzcNo(n);
  return n;
}

ZAV_EXPORT int zavGetCurrentMaxId(int* id) {
  const CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  const int v = info ? info->GetMaxID() : 0;
  if (id) *id = v;
  return v;
}

ZAV_EXPORT void zavSetCurrentBzcID(int* id) {
  if (id) SetCurrentBzcIdStored(*id);
}

ZAV_EXPORT int zavGetCurBzcLowerZrc(void) {
  const CZAVZrcInfo* z = LowestZrcOfCurrent();
  return z ? z->GetNo() : 0;
}

ZAV_EXPORT int zavSetCurZrcNo(int* no) {
  const CZAVZrcInfo* z = LowestZrcOfCurrent();
  const int n = z ? z->GetNo() : 1;
  if (no) *no = n;
  return n;
}

// ---------------------------------------------------------------- heights, levels, names

ZAV_EXPORT void zavGetBZCHeight(int n, int* height) {
  if (!height) return;
  const CZAVBzcInfo* b = BzcByNo(n);
  *height = b ? b->GetHeight() : 0;
}

ZAV_EXPORT int zavGetBzcHeightTz(int id) {
  const CZAVBzcInfo* b = BzcById(id);
  return b ? b->GetHeight() : 0;
}

ZAV_EXPORT int zavGetBzcLowerZrcZls(int id) {
  const CZAVBzcInfo* b = BzcById(id);
  return b ? b->GetLowestZrcLevel() : 0;
}

ZAV_EXPORT void zavGetLayerBT(double* height, double* level) {
  int h = 0, l = 0;
  if (const CZAVZrcInfo* z = LowestZrcOfCurrent()) z->GetHeightLevel(h, l);
  if (height) *height = h;
  if (level) *level = l;
}

ZAV_EXPORT void zavSetLayerBT(double height, double level) {
  CZAVZrcInfo* z = LowestZrcOfCurrent();
  if (!z || !std::isfinite(height) || !std::isfinite(level)) return;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(z) && z->OpenforWrite();
  z->SetHeightLevel(static_cast<int>(std::trunc(height)), static_cast<int>(std::trunc(level)));
  if (opened) z->Close();
}

ZAV_EXPORT int zavGetLayerNameSized(int n, wchar_t* name, int capacity) {
  const CZAVEntity* e = GetProjectItemByNo(-5, n);
  const CZAVZrcInfo* z = e && IsLiveBlock(e) ? CZAVZrcInfo::Cast(const_cast<CZAVEntity*>(e)) : nullptr;
  return CopyTextTo(z ? z->GetZrcName() : CString(), name, capacity);
}

ZAV_EXPORT void zavGetLayerName(int n, wchar_t* name) { zavGetLayerNameSized(n, name, ZAV_MAX_PATH_TEXT + 1); }

ZAV_EXPORT int* zavGetLayerPara(int** params) {
  std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
  std::vector<int32_t>& p = Buffers().floorParams;
  if (p.size() < CZAVBzcInfo::kParams) p.assign(CZAVBzcInfo::kParams, 0);
  if (const CZAVBzcInfo* b = CModelProject::GetCurrentBzc()) b->GetFloorParams(p.data());
  if (params) *params = p.data();
  return p.data();
}

ZAV_EXPORT int zavGetBzcinfoSized(int* count, int* curNo, int* reserved, int zrcCounts[], int zrcIds[], int heights[],
                                  int ids[], wchar_t names[], int withSpatial, int capacity) {
  if (count) *count = 0;
  if (curNo) *curNo = zavGetCurrentBzcNo(0);
  if (reserved) *reserved = 0;
  m4vDbGroup* bzcs = g_pModelProject ? g_pModelProject->GetGroupByKind(-4) : nullptr;
  if (!bzcs) return 0;
  int i = 0;
  for (const m4vUniqueID& uid : bzcs->zIds()) {
    CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
    if (!b || !IsLiveBlock(b) || (b->Is3DFloor() && !withSpatial)) continue;
    if (i < capacity) {
      if (ids) ids[i] = b->GetID();
      if (heights) heights[i] = b->GetHeight();
      if (names) {
        CString label;
        label.Format(L"第%d标准层 %s", i + 1, b->GetName().GetString());
        CopyTextTo(label, names + ZAV_STOREY_NAME * i, ZAV_STOREY_NAME);
      }
      int written = 0;
      for (zavND::IdNew idx : b->GetZrcList()) {
        if (written == ZAV_BZCINFO_IDS) break;
        CZAVZrcInfo* z = g_pModelProject->GetByIndex<CZAVZrcInfo>(static_cast<int>(idx));
        if (!z) continue;
        if (z->GetID() == 0) {
          const bool opened = !CZAVEntity::IsBlockOpenForWrite(z) && z->OpenforWrite();
          z->SetID(NormaliseNewId(0));
          if (opened) z->Close();
        }
        if (zrcIds) zrcIds[ZAV_BZCINFO_IDS * i + written] = z->GetID();
        ++written;
      }
      // The count says how many ids the entry holds: never more than were written.
      if (zrcCounts) zrcCounts[i] = written;
    }
    ++i;
  }
  if (count) *count = std::min(i, capacity);
  return i;
}

ZAV_EXPORT void zavGetBzcinfo(int* count, int* curNo, int* reserved, int zrcCounts[], int zrcIds[], int heights[],
                              int ids[], wchar_t names[], int withSpatial) {
  // The caller gives room for every standard storey, as the historical signature assumes.
  const int all = g_pModelProject && g_pModelProject->GetGroupByKind(-4)
                      ? g_pModelProject->GetGroupByKind(-4)->GetCount()
                      : 0;
  zavGetBzcinfoSized(count, curNo, reserved, zrcCounts, zrcIds, heights, ids, names, withSpatial, all);
}

ZAV_EXPORT void zavGetGJHHAll(int kind, int n, int* elev1, int* elev2) {
  if (!elev1 || !elev2) return;
  *elev1 = *elev2 = 0;
  std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
  zavread::ReadBuffers& b = Buffers();
  auto eon = [&b](int node) { return node >= 1 && node <= b.jd.count ? b.jd.records[node - 1].Eon : 0; };
  if (kind == 11) {
    if (n >= 1 && n <= b.colm.count) *elev1 = eon(b.colm.records[n - 1].Node);
    return;
  }
  int grid = 0;
  if (kind == 1 && n >= 1 && n <= b.wall.count) {
    const Wall& w = b.wall.records[n - 1];
    *elev1 = w.EZ1, *elev2 = w.EZ2, grid = w.Grid;
  } else if (kind == 12 && n >= 1 && n <= b.beam.count) {
    const Beam& r = b.beam.records[n - 1];
    *elev1 = r.EZ1, *elev2 = r.EZ2, grid = r.Grid;
  } else if (kind == 15 && n >= 1 && n <= b.quli.count) {
    const Quli& r = b.quli.records[n - 1];
    *elev1 = r.EZ1, *elev2 = r.EZ2, grid = r.Grid;
  } else {
    return;
  }
  if (grid >= 1 && grid <= b.wg.count) {
    *elev1 += eon(b.wg.records[grid - 1].Node1);
    *elev2 += eon(b.wg.records[grid - 1].Node2);
  }
}

// ---------------------------------------------------------------- project folder and settings

// Later writes (the geometry file) follow the project folder: only an existing absolute folder
// is taken; any other text is refused and logged.
ZAV_EXPORT void zavSetPrjPath(const wchar_t* folder) {
  if (!folder) return;
  const std::wstring text(folder, wcsnlen(folder, ZAV_MAX_PATH_TEXT + 1));
  std::error_code ec;
  const std::filesystem::path p(text);
  if (text.empty() || text.size() > ZAV_MAX_PATH_TEXT || !p.is_absolute() || !std::filesystem::is_directory(p, ec)) {
    zavplat::Transcript::Instance().Record(L"log", L"zavSetPrjPath: not an existing folder, refused: " + text);
    return;
  }
  std::wstring f = text;
  if (f.back() != L'/') f += L'/';
  zavsvc::SetProjectFolder(CString(f.c_str()));
}

ZAV_EXPORT int zavSetCurModle(int* value) {
  if (!value) return Buffers().currentModelValue;
  Buffers().currentModelValue = *value;
  return *value;
}
