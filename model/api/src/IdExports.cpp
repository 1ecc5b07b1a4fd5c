// Identifiers, object names and entity information: new model ids, position and id look-ups,
// kinds and storeys of objects, own and custom names, wall and beam placement and side faces,
// and the program-wide object-name and id-list tables.
#include "api/IdExports.h"

#include "api/DefParamLists.h"

#include <algorithm>
#include <cwchar>
#include <map>

#include <sscs/sscs.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"
#include "beam/ZAVBeam.h"
#include "definitions/SectionLibrary.h"
#include "definitions/ZAVColumnDef.h"
#include "wall/ZAVWall.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::map<int, CString>& ObjectNames() {
  static std::map<int, CString> names;
  return names;
}

CZAVEntity* LiveById(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  return e && IsLiveBlock(e) ? e : nullptr;
}

bool IsLibrarySectionKind(int kind) { return kind == 26 || (kind >= 301 && kind <= 304); }

CString PendingName() {
  auto it = ObjectNames().find(-1);
  if (it == ObjectNames().end()) return CString();
  CString text = it->second;
  text.Trim();
  return text.GetLength() > kPendingNameLength ? text.Left(kPendingNameLength) : text;
}

// The section-library name of a steel definition; empty when its section object is not valid.
CString SteelSectionName(const CZAVColumnDef* def) {
  const SSCS s = zavdef::GetDefSectionObject(def->GetSectionKind(), DefinitionParamList(def), def->GetName());
  if (!s.IsValid()) return CString();
  std::string name;
  short values[10];
  if (!SSCS_Convert::SSCSNormalToDataSpecial(s, name, values)) return CString();
  return CString(std::wstring(name.begin(), name.end()).c_str());
}

}  // namespace

// ---------------------------------------------------------------- shared look-ups

CZAVBzcInfo* GetBzcInfoById(int id) { return CZAVBzcInfo::Cast(LiveById(id)); }
CZAVEntity* FindModelObjectById(int id) { return GetModelBlockById(id); }
CZAVNode* GetNodeById(int id) { return CZAVNode::Cast(LiveById(id)); }
CZAVGrid* GetGridById(int id) { return CZAVGrid::Cast(LiveById(id)); }

void SetObjectName(const int* cadIndex, const CString& name) {
  if (!cadIndex) return;
  if (*cadIndex == -1) {
    ObjectNames()[-1] = name;
    return;
  }
  CZAVEntity* e = GetLiveByIndex(*cadIndex);
  if (!e) return;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(e) && e->OpenforWrite();
  e->SetName(name);
  if (opened) e->Close();
}

void GetObjectName(const int* cadIndex, CString& out) {
  out.Empty();
  if (!cadIndex) return;
  if (*cadIndex == -1) {
    out = PendingName();
    return;
  }
  const CZAVEntity* e = GetLiveByIndex(*cadIndex);
  if (!e) return;
  out = e->GetName();
  if (IsLibrarySectionKind(e->GetSectionKind())) return;
  CString custom;
  GetTextProperty(e, L"CustomName", custom);
  if (!custom.IsEmpty()) out = custom;
}

int GetObjectNames(const int* cadIndex, CString& name, CString& custom) {
  name.Empty();
  if (!cadIndex) return 0;
  if (*cadIndex == -1) {
    name = PendingName();
    return ObjectNames().count(-1) ? 1 : 0;
  }
  const CZAVEntity* e = GetLiveByIndex(*cadIndex);
  if (!e) return 0;
  name = e->GetName();
  CString c;
  GetTextProperty(e, L"CustomName", c);
  if (!c.IsEmpty()) custom = c;
  return 0;
}

void SetIdListByKey(int key, const std::vector<int>& list) { zavdef::SetIdListByKey(key, list); }

void GetIdListByKey(int key, std::vector<int>& out) {
  // The table never holds an empty list: an empty answer means the key is absent.
  std::vector<int> stored = zavdef::GetIdListByKey(key);
  if (!stored.empty()) out = std::move(stored);
}

// ---------------------------------------------------------------- exports

ZAV_EXPORT int zavGetId(int* id) {
  int v = 0;
  AssignNewModelId(v);
  if (id) *id = v;
  return v;
}

// The counter never goes below the highest id a live object holds: a lower value would hand
// out ids already in use.
ZAV_EXPORT void zavSetId(int* value) {
  CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (!value || !info) return;
  info->SetMaxID(*value);
  g_pModelProject->RecomputeMaxId();
}

ZAV_EXPORT int zavGetGjId(int kind, int n) {
  const CZAVEntity* e = GetBzcMemberByNo(kind, n);
  return e && IsLiveBlock(e) ? e->GetID() : 0;
}

ZAV_EXPORT void zavGetGJById(int id, int* storeyNo, int* kind, int* no) {
  const CZAVEntity* e = LiveById(id);
  const CZAVBzcInfo* b = e ? e->GetStdFloorInfo() : nullptr;
  if (storeyNo) *storeyNo = b ? b->GetNo() : 0;
  if (kind) *kind = e ? e->GetKind() : 0;
  if (no) *no = e ? e->GetNo() : 0;
}

ZAV_EXPORT int zavGetEntKindById(int id) {
  const CZAVEntity* e = LiveById(id);
  return e ? e->GetKind() : 0;
}

ZAV_EXPORT int zavGetEntBzcIdById(int id) {
  const CZAVEntity* e = LiveById(id);
  const CZAVBzcInfo* b = e ? e->GetStdFloorInfo() : nullptr;
  return b ? b->GetID() : 0;
}

ZAV_EXPORT void zavSetIdName(int id, const wchar_t* name) {
  const CString text = name ? CString(std::wstring(name, wcsnlen(name, CZAVEntity::kMaxNameLength)).c_str())
                            : CString();
  if (id <= 0) {
    ObjectNames()[id] = text;
    return;
  }
  CZAVEntity* e = LiveById(id);
  if (!e) return;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(e) && e->OpenforWrite();
  e->SetName(text);
  if (opened) e->Close();
}

ZAV_EXPORT int zavGetIdNameSized(int id, wchar_t* name, int capacity) {
  const CZAVEntity* e = LiveById(id);
  if (!e) return 0;
  CString text;
  const int kind = e->GetKind();
  const CZAVColumnDef* def =
      kind == 11 || kind == 12 || kind == 13 ? CZAVColumnDef::Cast(const_cast<CZAVEntity*>(e)) : nullptr;
  bool done = false;
  if (def && def->GetSectionKind() == 26) {
    text = SteelSectionName(def);
    done = !text.IsEmpty();
  } else if (def && def->GetSectionKind() >= 301 && def->GetSectionKind() <= 304) {
    done = true;
  }
  if (!done) {
    const int index = GetBlockIdIndex(e);
    GetObjectName(&index, text);
  }
  CopyTextTo(text, name, capacity);
  return text.GetLength();
}

ZAV_EXPORT void zavGetIdName(int id, wchar_t* name) { zavGetIdNameSized(id, name, kMaxObjectNameText + 1); }

ZAV_EXPORT void zavGetEntInfoById(int id, int kind, int* gridId, int* start, int* end, int* offset, int* defId) {
  const CZAVEntity* e = LiveById(id);
  if (!e || !gridId || !start || !end || !offset || !defId) return;
  if (kind == 1) {
    const CZAVWall* w = CZAVWall::Cast(const_cast<CZAVEntity*>(e));
    if (!w) return;
    const CZAVEntity* grid = GetLiveByIndex(w->GetGridIndex());
    const CZAVEntity* def = GetLiveByIndex(w->GetDefinitionIndex());
    *gridId = grid ? grid->GetID() : 0;
    *start = w->GetEZ1(), *end = w->GetEZ2(), *offset = w->GetEA();
    *defId = def ? def->GetID() : 0;
  } else if (kind == 12) {
    const CZAVBeam* b = CZAVBeam::Cast(const_cast<CZAVEntity*>(e));
    if (!b) return;
    const CZAVEntity* grid = GetLiveByIndex(b->GetGridIndex());
    const CZAVEntity* def = GetLiveByIndex(b->GetDefinitionIndex());
    *gridId = grid ? grid->GetID() : 0;
    *start = b->GetElevation1(), *end = b->GetElevation2(), *offset = b->GetOffset();
    *defId = def ? def->GetID() : 0;
  }
}

// Answers 0 (position untouched) for other kinds or objects.
ZAV_EXPORT int zavGetEntSideById(int id, int kind, int side, int* position) {
  const CZAVEntity* e = LiveById(id);
  if (!e) return 0;
  const int factor = side == 1 ? -1 : side == 2 ? 1 : side;
  int width = 0, offset = 0;
  if (const CZAVWall* w = kind == 1 ? CZAVWall::Cast(const_cast<CZAVEntity*>(e)) : nullptr) {
    width = w->GetThickness();
    offset = w->GetEA();
  } else if (const CZAVBeam* b = kind == 12 ? CZAVBeam::Cast(const_cast<CZAVEntity*>(e)) : nullptr) {
    width = b->GetSectionWidth();
    offset = b->GetOffset();
  } else {
    return 0;
  }
  const int p = factor * width / 2 + offset;
  if (position) *position = p;
  return p;
}
