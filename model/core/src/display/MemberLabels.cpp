#include "display/MemberLabels.h"

#include <cmath>
#include <cwchar>
#include <map>
#include <memory>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <slab/ZAVSlab.h>

namespace {

// Never destroyed: the session's end clears it after other statics may have gone.
std::multimap<const CZAVEntity*, std::unique_ptr<AnnotationText>>& Registry() {
  static auto* r = new std::multimap<const CZAVEntity*, std::unique_ptr<AnnotationText>>;
  return *r;
}

bool IsDefault(double v) { return std::fabs(v - 9999.0) < 1e-5; }

// A real custom property of the entity.
bool RealProperty(const CZAVEntity* e, const wchar_t* name, double& value) {
  int type = 0, i = 0, inherit = 0;
  std::vector<double> v;
  FindProperty(e, name, type, i, value, inherit, v);
  return type == 4 || type == 5;
}

std::wstring Format(const wchar_t* format, double a, double b = 0) {
  wchar_t buf[64];
  std::swprintf(buf, 64, format, a, b);
  return buf;
}

struct LabelValues {
  int thickness = 0, ownThickness = 9999, defaultThickness = 0, drop = 0;
  double dead = 0, live = 0, ownDead = 9999, ownLive = 9999, defaultDead = 0, defaultLive = 0;
};

bool ReadValues(const CZAVEntity* e, LabelValues& v) {
  const CZAVBzcInfo* storey = e->GetStdFloorInfo();
  if (!storey) storey = CModelProject::GetCurrentBzc();
  if (storey) {
    int params[CZAVBzcInfo::kParams];
    storey->GetFloorParams(params);
    v.defaultThickness = params[1];
    storey->GetDeadLive(v.defaultDead, v.defaultLive);
  }
  if (const auto* s = CZAVSlab::Cast(const_cast<CZAVEntity*>(e))) {
    if (s->IsRoomHole()) return false;
    v.thickness = s->GetThickness();
    v.ownThickness = s->GetOwnThickness();
    v.drop = s->GetCC();
    v.ownDead = s->GetRecord().Dead;
    v.ownLive = s->GetRecord().Live;
    s->GetDeadLive(v.dead, v.live);
    return true;
  }
  if (const auto* p = CZAVPlao::Cast(const_cast<CZAVEntity*>(e))) {
    const CZAVPlaoDef* def = p->GetDef();
    v.thickness = v.ownThickness = def ? def->GetDim3() : 0;
    p->GetOwnDeadLive(v.ownDead, v.ownLive);
    v.dead = IsDefault(v.ownDead) ? v.defaultDead : v.ownDead;
    v.live = IsDefault(v.ownLive) ? v.defaultLive : v.ownLive;
    return true;
  }
  return false;
}

// The label's place: a slab's inside point lowered by its drop; the middle of a cantilever
// slab's grid line.
void LabelPoint(const CZAVEntity* e, double& x, double& y, double& z) {
  x = y = z = 0;
  if (const auto* s = CZAVSlab::Cast(const_cast<CZAVEntity*>(e))) {
    s->GetInsidePoint(x, y);
    z = -s->GetCC();
  } else if (const auto* g = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(e, e->GetGridIndex()))) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (g->GetNode1()) g->GetNode1()->GetXY(x1, y1);
    if (g->GetNode2()) g->GetNode2()->GetXY(x2, y2);
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
  }
}

void LabelsOfStorey(const CZAVBzcInfo* storey, std::vector<const CZAVEntity*>& out) {
  for (int kind : {65, 62})
    if (m4vDbGroup* g = storey->GetGroup(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (const auto* e = g_pModelProject->GetById<CZAVEntity>(uid); IsLiveBlock(e)) out.push_back(e);
}

}  // namespace

AnnotationText* AddAnnotationTextDefault(const CZAVEntity* entity, double x, double y, double z,
                                         const std::wstring& text) {
  auto label = std::make_unique<AnnotationText>();
  label->text = text;
  label->x = x, label->y = y, label->z = z;
  AnnotationText* out = label.get();
  Registry().emplace(entity, std::move(label));
  return out;
}

std::vector<AnnotationText*> GetAnnotationTexts(const CZAVEntity* entity) {
  std::vector<AnnotationText*> out;
  const auto [first, last] = Registry().equal_range(entity);
  for (auto it = first; it != last; ++it) out.push_back(it->second.get());
  return out;
}

void ClearLabelTexts(const CZAVEntity* entity) {
  if (entity) Registry().erase(entity);
  else Registry().clear();
}

std::wstring TrimTrailingZeros(std::wstring text) {
  if (text.empty() || text.back() == L')' || text.find(L'.') == std::wstring::npos) return text;
  while (text.back() == L'0') text.pop_back();
  if (text.back() == L'.') text.pop_back();
  return text;
}

bool MemberLabelText(const CZAVEntity* e, int labelKind, std::wstring& text) {
  LabelValues v;
  if (!e || !ReadValues(e, v)) return false;
  const bool own = labelKind < 0;
  const auto ownDiffers = [](double value, double fallback) {
    return !IsDefault(value) && std::fabs(value - fallback) > 1e-5;
  };
  switch (std::abs(labelKind)) {
    case 7:
      if (own && !ownDiffers(v.ownThickness, v.defaultThickness)) return false;
      text = std::to_wstring(v.thickness);
      return true;
    case 8:
      if (own) return false;
      text = v.drop ? std::to_wstring(v.drop) : std::wstring();
      return true;
    case 9:
      if (own && !ownDiffers(v.ownDead, v.defaultDead)) return false;
      text = TrimTrailingZeros(Format(L"%.2f", v.dead));
      return true;
    case 10:
      if (own && !ownDiffers(v.ownLive, v.defaultLive)) return false;
      text = TrimTrailingZeros(Format(L"%.2f", v.live));
      return true;
    case 37:
      if (own && !ownDiffers(v.ownDead, v.defaultDead) && !ownDiffers(v.ownLive, v.defaultLive)) return false;
      text = TrimTrailingZeros(Format(L"%.2f(%.2f)", v.dead, v.live));
      return true;
    case 17: {
      // The room's own equivalent load, else the storey's default.
      double room = 0, storey = 0;
      const bool hasRoom = RealProperty(e, L"roomrf", room);
      const CZAVBzcInfo* floor = e->GetStdFloorInfo();
      const bool hasStorey = floor && RealProperty(floor, L"dbrfdxhz", storey);
      if (own && (!hasStorey || !hasRoom || std::fabs(room - storey) < 0.001)) return false;
      if (!hasRoom && !hasStorey) return false;
      text = TrimTrailingZeros(Format(L"%.3f", hasRoom ? room : storey));
      return true;
    }
    default:
      return false;
  }
}

void ShowSlabLabels(const CZAVBzcInfo* storey, int labelKind, int, const CZAVEntity* entity) {
  std::vector<const CZAVEntity*> targets;
  if (entity) targets.push_back(entity);
  else if (const CZAVBzcInfo* s = storey ? storey : CModelProject::GetCurrentBzc(); s && g_pModelProject)
    LabelsOfStorey(s, targets);
  for (const CZAVEntity* e : targets) {
    std::wstring text;
    if (!MemberLabelText(e, labelKind, text)) continue;
    double x, y, z;
    LabelPoint(e, x, y, z);
    AddAnnotationTextDefault(e, x, y, z, text);
  }
}

void ShowMemberLabels(int kind, int labelKind) {
  ClearLabelTexts();
  if (kind == 65) ShowSlabLabels(nullptr, labelKind, 0, nullptr);
}
