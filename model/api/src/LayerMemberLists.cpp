// The members of one kind on any standard storey as read-buffer records in the caller's
// memory, without touching the read buffers or the current storey.
#include <cwctype>
#include <string>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ModelAccess.h"
#include "api/ReadBuffers.h"
#include "api/zavModelApi.h"
#include "axis/ZAVAxis.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

using namespace zavread;

namespace {

// The axis name without trailing white space, cut to the characters that fit the field.
void FullAxisName(const CString& name, wchar_t out[ZAV_AXIS_NAME]) {
  std::wstring s = name.GetString();
  while (!s.empty() && std::iswspace(s.back())) s.pop_back();
  if (s.size() > ZAV_AXIS_NAME - 1) s.resize(ZAV_AXIS_NAME - 1);
  for (int i = 0; i < ZAV_AXIS_NAME; ++i) out[i] = i < static_cast<int>(s.size()) ? s[i] : L'\0';
}

// Writes the record of one entity into slot r of the kind's layout, only the fields this list
// hands out; false when the entity is left out.
bool WriteRecord(int kind, const CZAVEntity* e, bool floor3D, void* records, int r) {
  switch (kind) {
    case 1: {
      Wall full{};
      if (!FillWall(e, full)) return false;
      Wall& out = static_cast<Wall*>(records)[r];
      out.Def = full.Def, out.Grid = full.Grid, out.EA = full.EA, out.EZ = full.EZ, out.EZ1 = full.EZ1;
      out.EZ2 = full.EZ2, out.ID = full.ID, out.EZ3 = full.EZ3;
      return true;
    }
    case 11: {
      Colm full{};
      if (!FillColm(e, full)) return false;
      Colm& out = static_cast<Colm*>(records)[r];
      out.Def = full.Def, out.Node = full.Node, out.EX = full.EX, out.EY = full.EY, out.EZ = full.EZ;
      out.AG = full.AG, out.ID = full.ID;
      return true;
    }
    case 12:
      return FillBeam(e, static_cast<Beam*>(records)[r]);
    case 21: {
      Wndr full{};
      if (!FillWndr(e, full)) return false;
      Wndr& out = static_cast<Wndr*>(records)[r];
      out.Def = full.Def, out.Grid = full.Grid, out.EC = full.EC, out.EZ = full.EZ, out.ID = full.ID;
      return true;
    }
    case -1:
      return FillJd(e, static_cast<Jd*>(records)[r]);
    case -2: {
      const CZAVGrid* g = CZAVGrid::Cast(const_cast<CZAVEntity*>(e));
      if (!g) return false;
      Wg full{};
      FillWg(e, full);
      if (floor3D) {
        full.Axis = 0;
      } else if (full.Node1 == 0 || full.Node2 == 0 || full.Axis == 0) {
        return false;  // a grid line without its nodes or axis is left out here
      }
      static_cast<Wg*>(records)[r] = full;
      return true;
    }
    case -3: {
      const CZAVAxis* a = CZAVAxis::Cast(const_cast<CZAVEntity*>(e));
      Zx full{};
      if (floor3D || !a || !FillZx(e, full)) return false;
      Zx& out = static_cast<Zx*>(records)[r];
      out.Node1 = full.Node1, out.Node2 = full.Node2, out.Kind = full.Kind;
      FullAxisName(a->GetName(), out.Name);
      return true;
    }
    default:
      // Braces, secondary beams, holes, embedded parts and cantilever slabs are not built;
      // other kinds have no list here.
      return false;
  }
}

}  // namespace

ZAV_EXPORT int zavGetLayerGjSized(int kind, int n, int* count, void* records, int capacity) {
  const CZAVBzcInfo* bzc = CZAVBzcInfo::Cast(GetProjectItemByNo(-4, n));
  if (!bzc || !count) return 0;
  *count = 0;
  m4vDbGroup* group = bzc->GetGroup(kind);
  if (!group || !records) return 0;
  const bool floor3D = bzc->Is3DFloor() != 0;
  for (int i = 1; i <= group->GetCount() && *count < capacity; ++i) {
    const CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(group->GetAt(i - 1));
    if (e && IsLiveBlock(e) && WriteRecord(kind, e, floor3D, records, *count)) ++*count;
  }
  return *count;
}

ZAV_EXPORT void zavGetLayerGj(int kind, int n, int* count, void* records) {
  // The caller sized its array by zavGetGJMax: the group itself bounds what is written.
  zavGetLayerGjSized(kind, n, count, records, 1 << 30);
}
