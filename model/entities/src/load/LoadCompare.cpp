// Comparison of a load with the same load of a second project, and the count of slab loads
// that lie on top of one another (their labels stack by it).
#include <cmath>
#include <cstdlib>

#include <ModelProject.h>
#include <base/BlockLookups.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>

namespace {

constexpr double kPathTolerance = 0.01;
constexpr double kOffsetTolerance = 10.0;
constexpr double kAngleTolerance = 1.0;

const CZAVLoadDef* DefIn(const CZAVLoad& load, CModelProject* project) {
  const int index = load.GetDefinitionIndex();
  if (project) return project->GetByIndex<CZAVLoadDef>(index);
  return GetLoadDefByIndex(&load, index);
}

bool Near(double a, double b, double tol) { return std::fabs(a - b) < tol; }

}  // namespace

unsigned CZAVLoad::GetClassIndex() { return desc() ? desc()->getObjClassIndex() : 0u; }

bool CZAVLoad::HasSameMovingPath(const CZAVEntity* other) const {
  const CZAVLoad* o = Cast(other);
  if (!o) return false;
  if (GetLoadCase() != kMovingCase) return true;
  const auto &a = rec_.MovingLoadVertexVect, &b = o->rec_.MovingLoadVertexVect;
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::sqrt((a[i].x - b[i].x) * (a[i].x - b[i].x) + (a[i].y - b[i].y) * (a[i].y - b[i].y) +
                  (a[i].z - b[i].z) * (a[i].z - b[i].z)) > kPathTolerance)
      return false;
  return true;
}

int CZAVLoad::CompareWithProject(const CZAVEntity* other, std::vector<CString>& out,
                                 CModelProject* otherProject) const {
  out.clear();
  const CZAVLoad* o = Cast(other);
  if (!o) return 0;
  if (!CZAVLoadDef::IsSameLoadDef(DefIn(*this, nullptr), DefIn(*o, otherProject))) out.push_back(L"荷载定义不同");
  if (GetLoadCase() != o->GetLoadCase()) out.push_back(L"荷载工况不同");
  if (GetLoadCase() == kMovingCase && !HasSameMovingPath(o)) out.push_back(L"移动荷载不同");
  return out.empty() ? 1 : 0;
}

bool CZAVLoad::IsSameLoadAs(const CZAVEntity* other) const {
  const CZAVLoad* o = Cast(other);
  if (!o || !CZAVLoadDef::IsSameLoadDef(DefIn(*this, nullptr), DefIn(*o, nullptr))) return false;
  if (GetLoadCase() != o->GetLoadCase()) return false;
  return GetLoadCase() == kMovingCase ? HasSameMovingPath(o) : true;
}

int CZAVLoad::CountCoincidentSlabLoads(int modelId, int shape) const {
  const CZAVEntity* target = GetTarget();
  const CZAVLoad* reference = g_pModelProject ? Cast(g_pModelProject->GetObjectById(modelId)) : nullptr;
  const ZavIndexList* list = target ? target->GetLoadList() : nullptr;
  if (!reference || !list) return 1;
  const int refShape = reference->GetShapeCode();
  int count = 0;
  for (int idx : *list) {
    const CZAVLoad* l = GetLoadByIndex(this, idx);
    if (!l || l->GetShapeCode() != refShape) continue;
    bool coincide = false;
    if (shape == 74) {
      int a0, ax, ay, b0, bx, by;
      double aa, ba;
      GetParams3(a0, ax, ay, aa);
      l->GetParams3(b0, bx, by, ba);
      coincide = Near(aa, ba, kAngleTolerance) && Near(ax, bx, kOffsetTolerance) && Near(ay, by, kOffsetTolerance);
    } else if (shape == 71) {
      int a[5], b[5];
      GetParams4(a[0], a[1], a[2], a[3], a[4]);
      l->GetParams4(b[0], b[1], b[2], b[3], b[4]);
      auto same = [](int p, int q) { return std::abs(p - q) < kOffsetTolerance; };
      const bool along = same(a[1], b[1]) && same(a[2], b[2]) && same(a[3], b[3]) && same(a[4], b[4]);
      const bool swapped = same(a[1], b[3]) && same(a[2], b[4]) && same(a[3], b[1]) && same(a[4], b[2]);
      coincide = along || swapped;
    }
    if (!coincide) continue;
    ++count;
    if (l == reference) break;
  }
  return count;
}
