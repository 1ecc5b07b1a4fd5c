#include "ghDesign_Column.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <unordered_map>

#include <DrwData.h>
#include <zavSModRel.h>
#include <zavSPre.h>

#include "ghDesign_Beam.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

ghDesign_Column::ghDesign_Column() = default;

ghDesign_Column::~ghDesign_Column() { Release(); }

void ghDesign_Column::ClearColumns() { DeleteAll(m_arrColumn); }

void ghDesign_Column::ClearMainColumns() {
  DeleteAll(m_arrMainColumn);
  m_mapColumnToMain.clear();
}

void ghDesign_Column::ClearJoints() { m_mapJointToMain.clear(); }

void ghDesign_Column::Release() {
  ClearJoints();
  ClearMainColumns();
  ClearColumns();
}

int ghDesign_Column::Read(int floor, const ghFloorInputs& in) {
  LogStep(L"读取柱数据");
  ClearColumns();
  if (!in.pFP || !in.pFloor) return 0;
  FP& fp = *in.pFP;
  int* columns = nullptr;
  const int n = fp.GetStoreyColumns(floor, columns);
  const std::vector<int> list(columns, columns + n);
  int caseCount = 0;
  const std::vector<int> cases = StandardForceCases(caseCount);
  for (const int element : list) {
    if (fp.IsElemExcluded(element)) continue;
    // The model column's index (PMNo, from 1) names the detailing segment; a column without one
    // is left out.
    const int pm = ModelIndexWithSegment(fp, element, L"柱", in.pFloor->NumColSeg());
    if (pm <= 0) continue;
    auto* c = new ghComColumn;
    c->m_nFloor = floor;
    c->m_nTower = fp.GetColumnTower(element);
    c->m_nNo = fp.GetColumnNoInStorey(element);
    if (c->m_nNo <= 0) c->m_nNo = static_cast<int>(m_arrColumn.GetSize()) + 1;
    c->m_nWholeNo = element;
    c->m_nId = fp.GetColumnModelNo(element);
    fp.GetColumnNodes(element, c->m_nNodeTop, c->m_nNodeBottom);
    double xt = 0, yt = 0, zt = 0, xb = 0, yb = 0, zb = 0;
    fp.GetNodeCoord(c->m_nNodeTop, xt, yt, zt);
    fp.GetNodeCoord(c->m_nNodeBottom, xb, yb, zb);
    c->m_fLength = static_cast<float>(std::sqrt((xt - xb) * (xt - xb) + (yt - yb) * (yt - yb) + (zt - zb) * (zt - zb)));
    ReadMaterialsAndGrades(fp, element, *c);
    SetModelSection(*c, ghSect::kColumn, pm);
    // Section type 10 for a steel-reinforced section (shape codes 102, 104) comes with the
    // column member design.
    auto flag = [&](const char* name) { return ElemProp(fp, element, name) == 1.0; };
    c->m_nCorner = flag("Corner") ? 3 : 1;
    // Member kind: 4, 10 for ZCZZ; t = 5 transfer, 8 portal, 11 portal frame column; 9 for a
    // constructional column, else with BK 7 (transfer) or 6, else t.
    int kind = flag("ZCZZ") ? 10 : 4;
    const int t = flag("Tran") ? 5 : flag("Portal") || fp.IsColumnAttr(element, 3) ? 8 : flag("PortalKFZ") ? 11 : kind;
    c->m_nBK = flag("BK") ? 1 : 0;
    const bool constructional = flag("GZZ");  // the model's constructional-column flag
    kind = constructional ? 9 : c->m_nBK ? (t == 5 ? 7 : 6) : t;
    c->m_nColKind = kind;
    c->m_fBetaE = flag("HN") ? 1.0f : static_cast<float>(std::fabs(ElemProp(fp, element, "BetaE", 1.0)));
    c->m_nPrecast = ghMethod::IntPara(1901) == 1 ? in.pFloor->m_ColumnPrecast[static_cast<std::size_t>(pm - 1)] : 0;
    c->ReadForces(cases, caseCount);
    m_arrColumn.Add(c);
  }
  return 1;
}

namespace {

// Adds a number to a list once.
void AddOnce(std::vector<int>& list, int k) {
  if (std::find(list.begin(), list.end(), k) == list.end()) list.push_back(k);
}

// A beam of the storey by its number: position number - 1 first, then a search.
const ghComBeam* BeamByNo(const ghDesign_Beam& beams, int k) {
  const auto& a = beams.m_arrBeam;
  if (k >= 1 && k <= a.GetSize() && a[k - 1] && a[k - 1]->m_nNo == k) return a[k - 1];
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] && a[i]->m_nNo == k) return a[i];
  return nullptr;
}

}  // namespace

void ghDesign_Column::FormJoints(const ghDesign_Beam& beams, const ghFloorInputs& in) {
  LogStep(L"生成梁柱节点数据");
  ClearJoints();
  if (m_arrMainColumn.IsEmpty()) {
    LogStep(L"no main columns: joints not formed");
    return;
  }
  if (!in.pFP) return;
  FP& fp = *in.pFP;
  const int floor = m_arrMainColumn[0] && !m_arrMainColumn[0]->m_arrColumn.IsEmpty() && m_arrMainColumn[0]->m_arrColumn[0]
                        ? m_arrMainColumn[0]->m_arrColumn[0]->m_nFloor
                        : 0;
  const int standard = fp.GetStoreyStandard(floor);
  // The joint of an analysis node on the standard storey (0: none).
  auto jointOf = [&](int node) {
    const int model = node > 0 ? fp.GetNodeModelNo(node) : 0;
    return model > 0 ? std::abs(StructModelRelationExport::JColumn(standard, model)) : 0;
  };
  auto elevation = [&](int node) {
    double x = 0, y = 0, z = 0;
    fp.GetNodeCoord(node, x, y, z);
    return static_cast<float>(z);
  };
  // 1: the joint of each main column's top.
  for (INT_PTR i = 0; i < m_arrMainColumn.GetSize(); ++i) {
    ghComMainColumn* main = m_arrMainColumn[i];
    if (!main || main->m_arrColumn.IsEmpty() || !main->m_arrColumn[main->m_arrColumn.GetSize() - 1]) continue;
    const int j = jointOf(main->m_arrColumn[main->m_arrColumn.GetSize() - 1]->m_nNodeTop);
    if (j > 0) m_mapJointToMain[j] = main->m_nNo;
  }
  // 2: the beams by joint and by node.
  std::map<int, std::vector<int>> byJoint, byNode;
  for (INT_PTR i = 0; i < beams.m_arrBeam.GetSize(); ++i) {
    const ghComBeam* b = beams.m_arrBeam[i];
    if (!b) continue;
    for (int node : {b->m_nNodeI, b->m_nNodeJ}) {
      const int j = jointOf(node);
      if (j > 0) AddOnce(byJoint[j], b->m_nNo);
      if (node > 0) AddOnce(byNode[node], b->m_nNo);
    }
  }
  // 3: each joint's beams go to the first lower segment whose top they meet (same node, or an end
  // at this joint within 10 mm of its elevation), else to the top segment.
  for (auto& [j, list] : byJoint) {
    const auto found = m_mapJointToMain.find(j);
    if (found == m_mapJointToMain.end()) continue;
    ghComMainColumn* main = nullptr;
    const int no = found->second;
    if (no >= 1 && no <= m_arrMainColumn.GetSize() && m_arrMainColumn[no - 1] && m_arrMainColumn[no - 1]->m_nNo == no)
      main = m_arrMainColumn[no - 1];
    for (INT_PTR i = 0; !main && i < m_arrMainColumn.GetSize(); ++i)
      if (m_arrMainColumn[i] && m_arrMainColumn[i]->m_nNo == no) main = m_arrMainColumn[i];
    if (!main) continue;
    const INT_PTR segments = main->m_arrColumn.GetSize();
    for (INT_PTR s = 0; s + 1 < segments; ++s) {
      ghComColumn* seg = main->m_arrColumn[s];
      if (!seg) continue;
      seg->m_TopBeams.clear();
      for (int& k : list) {
        const ghComBeam* g = k > 0 ? BeamByNo(beams, k) : nullptr;
        if (!g) continue;
        bool joins = seg->m_nNodeTop == g->m_nNodeI || seg->m_nNodeTop == g->m_nNodeJ;
        if (!joins) {
          const int end = jointOf(g->m_nNodeI) == j ? g->m_nNodeI : jointOf(g->m_nNodeJ) == j ? g->m_nNodeJ : 0;
          joins = end > 0 && std::fabs(1000.0f * elevation(seg->m_nNodeTop) - 1000.0f * elevation(end)) < 10.0f;
        }
        if (joins) {
          seg->m_TopBeams.push_back(g->m_nWholeNo);
          k = 0;
        }
      }
    }
    if (ghComColumn* top = main->m_arrColumn[segments - 1]) {
      top->m_TopBeams.clear();
      for (int k : list)
        if (const ghComBeam* g = k > 0 ? BeamByNo(beams, k) : nullptr) top->m_TopBeams.push_back(g->m_nWholeNo);
    }
  }
  // 4-5: segments without beams at their top take the beams at the top node; bottom joints.
  // (The copies along transfer beams come with the transfer-beam links.)
  auto beamsAt = [&](int node, std::vector<int>& out) {
    out.clear();
    const auto it = byNode.find(node);
    if (it == byNode.end()) return;
    for (int k : it->second)
      if (const ghComBeam* g = BeamByNo(beams, k)) out.push_back(g->m_nWholeNo);
  };
  for (INT_PTR i = 0; i < m_arrMainColumn.GetSize(); ++i) {
    ghComMainColumn* main = m_arrMainColumn[i];
    if (!main) continue;
    for (INT_PTR s = 0; s < main->m_arrColumn.GetSize(); ++s) {
      ghComColumn* seg = main->m_arrColumn[s];
      if (!seg) continue;
      if (seg->m_TopBeams.empty()) beamsAt(seg->m_nNodeTop, seg->m_TopBeams);
      beamsAt(seg->m_nNodeBottom, seg->m_BottomBeams);
    }
  }
}

void ghDesign_Column::FormMainMembers(int floor, const ghFloorInputs& in) {
  LogStep(L"生成主柱数据");
  LogStep(L"  生成主柱对应的柱段数据");
  ClearMainColumns();
  const bool excluded = floor == DesignRun().m_nExcludedFloor;
  FP* fp = in.pFP;
  auto topElevation = [&](const ghComColumn* c) {
    double x = 0, y = 0, z = 0;
    if (fp) fp->GetNodeCoord(c->m_nNodeTop, x, y, z);
    return z;
  };
  auto modelColumn = [&](const ghComColumn* c) { return fp ? static_cast<int>(ElemProp(*fp, c->m_nWholeNo, "PMNo")) : 0; };
  // The chain a column joins: on the excluded storey the first chain (in array order) with a
  // segment whose bottom node is the column's top or whose top node is its bottom; elsewhere the
  // chain of the same model column.
  std::unordered_map<int, ghComMainColumn*> byModel, byBottomNode, byTopNode;
  auto position = [](const ghComMainColumn* chain) { return chain ? chain->m_nNo : INT_MAX; };
  for (INT_PTR i = 0; i < m_arrColumn.GetSize(); ++i) {
    ghComColumn* c = m_arrColumn[i];
    if (!c) continue;
    ghComMainColumn* main = nullptr;
    INT_PTR at = -1;
    if (excluded) {
      const auto below = byBottomNode.find(c->m_nNodeTop);
      const auto above = byTopNode.find(c->m_nNodeBottom);
      ghComMainColumn* front = below == byBottomNode.end() ? nullptr : below->second;
      ghComMainColumn* behind = above == byTopNode.end() ? nullptr : above->second;
      main = position(front) <= position(behind) ? front : behind;
      for (INT_PTR k = 0; main && at < 0 && k < main->m_arrColumn.GetSize(); ++k) {
        const ghComColumn* s = main->m_arrColumn[k];
        if (c->m_nNodeTop == s->m_nNodeBottom) at = k;
        else if (c->m_nNodeBottom == s->m_nNodeTop) at = k + 1;
      }
      if (at < 0) main = nullptr;
    } else {
      const int pm = modelColumn(c);
      const auto found = pm > 0 ? byModel.find(pm) : byModel.end();
      if (found != byModel.end()) {
        main = found->second;
        const double top = topElevation(c);
        at = main->m_arrColumn.GetSize();
        for (INT_PTR k = 0; k < main->m_arrColumn.GetSize(); ++k)
          if (topElevation(main->m_arrColumn[k]) > top) {
            at = k;
            break;
          }
      }
    }
    if (main) {
      main->m_arrColumn.InsertAt(at, c);
    } else {
      main = new ghComMainColumn;
      main->m_nNo = main->m_nWholeNo = static_cast<int>(m_arrMainColumn.GetSize()) + 1;
      main->m_nFloor = c->m_nFloor;
      main->m_nTower = c->m_nTower;
      main->m_arrColumn.Add(c);
      m_arrMainColumn.Add(main);
      const int pm = excluded ? 0 : modelColumn(c);
      if (pm > 0) byModel[pm] = main;
    }
    byBottomNode.emplace(c->m_nNodeBottom, main);  // the first chain keeps a node
    byTopNode.emplace(c->m_nNodeTop, main);
  }
  FormColumnMainIndex();
}

void ghDesign_Column::FormColumnMainIndex() {
  LogStep(L"生成根据柱编号索引主柱编号数据");
  m_mapColumnToMain.clear();
  for (INT_PTR i = 0; i < m_arrMainColumn.GetSize(); ++i) {
    ghComMainColumn* main = m_arrMainColumn[i];
    if (!main) continue;
    for (INT_PTR k = 0; k < main->m_arrColumn.GetSize(); ++k)
      if (main->m_arrColumn[k]) m_mapColumnToMain[main->m_arrColumn[k]->m_nWholeNo] = main->m_nNo;
  }
}

void ghDesign_Column::FormDesignData() {
  LogStep(L"生成柱设计数据");
  // The column's design data comes with the column member design.
}

int ghDesign_Column::Design(const ghMemberDesignFn<ghComColumn>& design) {
  LogStep(L"柱设计");
  return RunDesignLoop(m_arrColumn, L"柱", true, design);
}

int ghDesign_Column::ReadFromResultFile(CFile* file, const std::vector<ghSaveComData>& columns) {
  Release();
  if (!file || !ReadMembersFromFile(*file, columns, m_arrColumn)) {
    Release();
    return 0;
  }
  return 1;
}
