// Node: its graphics, the marker in references, property rows, tooltip, floor text and the
// labels of its pre-processing values.
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <base/PropertyPanel.h>
#include <common/InputRanges.h>
#include <core/ModelInput.h>
#include <m4vFilterView.h>
#include <plugin/ProjectServices.h>

#include "base/ChangeRecording.h"

namespace {

constexpr int kLoadModule = 4;
constexpr int kRowX = 501;
constexpr int kRowY = 502;
constexpr int kRowEon = 15;
constexpr double kReferenceMarkRadius = 200.0;

// Kinds that follow the node's elevation offset, in the order they are updated.
constexpr int kKindsFollowingEon[] = {-2, 1, 21, 12, 11, 13, 15, 62};

zavpanel::PropertyRow Row(const wchar_t* name, int code, bool editable) {
  return zavpanel::MakeRow(name, code, 4, editable ? 1 : 0, 0, 4);
}

}  // namespace

void CZAVNode::ReDraw() {
  const CZAVBzcInfo* storey = GetStdFloorInfo();
  const double top = storey ? storey->GetHeight() + eon_ : 0.0;
  // A node the repair finds without storey or beyond the coordinate limit goes to its queue.
  if (!storey || !zavrange::IsPointInRange(x_, y_, top)) {
    QueueForRemoval(this);
    return;
  }
  AppendPoint(m4vPoint3d(x_, y_, 0), GetOrCreateKindLayer(-1, eon_ == 0 ? 0 : 2, 1));
  AppendLine(x_, y_, 0, x_, y_, top, GetOrCreateKindLayer(-1, 1, 2));
}

int CZAVNode::DrawReferences(m4vFilterView* view, int colour, int) {
  if (!view) return 0;
  std::vector<m4vDbInsert*> refs;
  Enum(refs);
  int drawn = 0;
  for (m4vDbInsert* r : refs) {
    if (!r || r->isErased() || !(r->GetState() & kDbShown)) continue;
    view->SetColor(colour);
    m4vPoint3d centre(x_, y_, eon_);
    centre.TransformBy(r->GetMatrix());
    view->DrawCircle(centre, kReferenceMarkRadius);
    ++drawn;
  }
  return drawn;
}

CString CZAVNode::GetFloorText() const {
  CString text;
  text.Format(L"坐标 %.0f %.0f 上节点高:%d", x_, y_, eon_);
  return text;
}

int CZAVNode::ShowTip(CString& out) {
  CString text;
  if (zavsvc::GetCurrentModule() == kLoadModule) {
    GetLoadTipText(text);
  } else {
    text = GetFloorText();
    AppendTipText(text);
    std::vector<CZAVEntity*> vertical;
    if (CZAVEntity* column = GetColumn()) vertical.push_back(column);
    GetConnectedEntities(13, vertical, 0);
    for (CZAVEntity* e : vertical) {
      if (!IsLiveBlock(e)) continue;
      const CString line = e->GetFloorText();
      if (!line.IsEmpty()) text += CString(L"\n") + line;
    }
  }
  CString note;
  if (GetCompareNote(note)) text += CString(L"\n") + note;
  if (zavrec::IsOverrunDisplayOn()) text += CString(L"\n超限信息：\n") + GetOverrunText();
  out = text;
  return text.IsEmpty() ? 0 : 1;
}

int CZAVNode::GetPropertiesArray(zavpanel::PropertyRows& rows) {
  rows.push_back(zavpanel::GroupRow(L"节点信息"));
  if (CZAVEntity::GetPropertiesArray(rows)) return 0;  // the base listed the loads instead
  rows.push_back(Row(L"x坐标", kRowX, false));
  rows.push_back(Row(L"y坐标", kRowY, false));
  rows.push_back(Row(L"上节点高", kRowEon, true));
  GetCustomPropertyRows(rows);
  return 1;
}

int CZAVNode::GetPropertyValue(int code, VARIANT& value) {
  switch (code) {
    case kRowEon: zavpanel::SetInt(value, eon_); return 1;
    case kRowX: zavpanel::SetReal(value, x_); return 1;
    case kRowY: zavpanel::SetReal(value, y_); return 1;
    default: CZAVEntity::GetPropertyValue(code, value); return 1;
  }
}

int CZAVNode::ChangePropertyValue(int code, const VARIANT& value) {
  if (code != kRowEon) return CZAVEntity::ChangePropertyValue(code, value);
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(true, true);
  eon_ = zavpanel::IntOf(value);
  if (opened) Close();
  // The same value still updates everything: the attached entities may be stale.
  std::vector<CZAVEntity*> following;
  for (int kind : kKindsFollowingEon) GetConnectedEntities(kind, following, 1);
  for (CZAVEntity* e : following) e->Update(0);
  return 1;
}

CString CZAVNode::GetSpParamLabel(int position) {
  if (position >= 3 && position <= 8) return L"局部坐标系x,y轴向量";
  if (position >= 9 && position <= 14) return L"各自由度是否约束";
  if (position >= 15 && position <= 20) return L"个自由度的弹簧刚度";
  if (position >= 21 && position <= 26) return L"各自由度上的墙肢位移";
  return L"";
}

void CZAVNode3D::ReDraw() {
  if (!IsLiveBlock(this)) return;
  double x, y, z;
  GetXYEon(x, y, z);
  if (!zavrange::IsPointInRange(x, y)) {
    QueueForRemoval(this);
    return;
  }
  AppendPoint(m4vPoint3d(x, y, z), GetOrCreateKindLayer(-1, -1, 1));
}
