// Shared pieces of the model dump ("dump model"): the live members of a storey collection and
// the texts of millimetres and points, used by the storey page and the member lines.
#pragma once
#include <string>
#include <vector>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"

class CZAVColumnDef;
class CZAVEntity;
class CZAVNode;

namespace zavdump {

// Whole millimetres ("%.0f").
std::wstring Mm(double v);
// A value with at most three decimals, trailing zeros dropped (loads, kN/m2).
std::wstring Number(double v);
// "(x, y)" of a node, "(?)" without one.
std::wstring Point(const CZAVNode* n);

// The live members of one storey collection, in collection order.
template <class T>
std::vector<T*> Members(const CZAVBzcInfo* floor, int kind) {
  std::vector<T*> out;
  if (m4vDbGroup* g = floor->GetGroup(kind))
    for (const m4vUniqueID& uid : g->zIds())
      if (T* e = g_pModelProject->GetById<T>(uid); e && !e->isErased()) out.push_back(e);
  return out;
}

// The section of a column or beam definition: a rectangle "BxH", another shape its kind's name
// and sizes; "?" without a definition.
std::wstring SectionText(const CZAVColumnDef* def);

// The loads a member carries, one line each under it ("\n    load ID: case C, shape S, values
// ..., definition D").
void AppendLoadsOf(std::wstring& out, const CZAVEntity* member);

// The storey's default materials (concrete grades and main bar grades of the member kinds that
// have one), "" when the storey holds none.
std::wstring StoreyMaterials(const CZAVBzcInfo* floor);
// One line per column, wall, opening, slab and load of the storey, each beginning "\n  ".
void AppendMemberLines(std::wstring& out, const CZAVBzcInfo* floor);

}  // namespace zavdump
