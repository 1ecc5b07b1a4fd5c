// Grid line texts: the floor text (length and slab haunch) and the tooltip lines of the
// members and the axis on it.
#include <cmath>

#include <ZAVGrid.h>
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <core/ModelInput.h>

namespace {

double RoundHalfAway(double v) { return v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5); }

}  // namespace

CString CZAVGrid::GetFloorText() const {
  double a, b, r, c, d;
  double length;
  if (getClassName().CompareNoCase(L"CZAVGrid3D") == 0) {
    int e1 = 0, e2 = 0;
    GetGeometryAndEons(a, b, e1, r, c, d, e2);
    // The elevation difference in 64 bits: squared in 32 it overflows beyond about 46 m.
    const double dz = static_cast<double>(static_cast<std::int64_t>(e2) - e1);
    length = std::sqrt((c - a) * (c - a) + (d - b) * (d - b) + dz * dz);
  } else {
    GetGeometry(a, b, r, c, d, 0);
    length = r >= 1e-5 ? ((c >= d ? d + 360.0 : d) - c) * r * 0.0174533 : std::hypot(c - a, d - b);
  }
  CString s;
  s.Format(L"长度: %.0f", RoundHalfAway(length));
  for (const auto& p : GetProperties()) {
    if (p.GetName().CompareNoCase(L"slabjy") != 0 || !p.IsVector()) continue;
    const std::vector<double>& v = p.GetDataVect();
    const int side = static_cast<int>((v.size() > 0 ? v[0] : 0) + 0.5);
    const int len = static_cast<int>(v.size() > 1 ? v[1] : 0);
    const int height = static_cast<int>(v.size() > 2 ? v[2] : 0);
    static const wchar_t* const kSides[] = {L"两端加腋 ", L"左端加腋 ", L"右端加腋 "};
    CString line;
    line.Format(L"腋长: %d 腋高: %d ", len, height);
    s += L"\n";
    if (side >= 0 && side < 3) s += kSides[side];
    s += line;
    break;
  }
  return s;
}

void CZAVGrid::AppendTipText(CString& out) const {
  std::vector<CZAVEntity*> list;
  for (int kind : {1, 21, 12, 62}) GetMembersOfKind(kind, list, 0);
  if (CZAVAxis* axis = GetAxisByIndexInOwnerDb(this, GetAxisidNew())) list.push_back(axis);
  for (const CZAVEntity* e : list) {
    out += L"\n";
    out += e->GetFloorText();
  }
}

// Plan line on layer -2-0-1 and its copy at storey height (with the end nodes' offsets) on
// layer -2-1-2. A grid line that cannot draw itself goes to the repair's queue (set only while
// the repair runs). An arc whose radius is below 1 mm (centre on its start node) draws
// nothing: its values are a centre and angles, not end points.
void CZAVGrid::ReDraw() {
  const CZAVBzcInfo* storey = GetStdFloorInfo();
  if (!storey) return;
  const double h = storey->GetHeight();
  double a, b, r, c, d;
  GetGeometry(a, b, r, c, d, 1);
  for (double v : {a, b, r, c, d})
    if (v < -kCoordinateLimit || v > kCoordinateLimit) {
      QueueForRemoval(this);
      return;
    }
  const CZAVNode* n1 = GetNodeByIndexInOwnerDb(this, GetNode1idNew());
  const CZAVNode* n2 = GetNodeByIndexInOwnerDb(this, GetNode2idNew());
  if (!IsLiveBlock(n1) || !IsLiveBlock(n2) || n1 == n2) {
    QueueForRemoval(this);
    return;
  }
  if (IsArc() && r < 1) return;
  const double e1 = n1->GetEon(), e2 = n2->GetEon();
  const m4vUniqueID plan = GetOrCreateKindLayer(-2, 0, 1);
  if (r < 1)
    AppendLine(a, b, 0, c, d, 0, plan);
  else
    AppendArc(a, b, 0, r, c, d, plan);
  const m4vUniqueID top = GetOrCreateKindLayer(-2, 1, 2);
  if (r < 1)
    AppendLine(a, b, h + e1, c, d, h + e2, top);
  else
    AppendArc(a, b, h + e1, r, c, d, top);
}
