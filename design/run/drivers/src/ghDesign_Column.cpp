#include "ghDesign_Column.h"

#include <cmath>

#include <DrwData.h>
#include <zavSPre.h>
#include <zavfea.h>

#include "ghDesign_Beam.h"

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
  for (std::size_t k = 0; k < list.size(); ++k) {
    const int element = list[k];
    if (fp.IsElemExcluded(element)) continue;
    // The model column's index (PMNo, from 1; the position in the storey when the data has none)
    // names the detailing segment; a column without one is left out.
    const int pm = static_cast<int>(ElemProp(fp, element, "PMNo", static_cast<double>(k + 1)));
    if (pm <= 0 || pm > in.pFloor->NumColSeg()) continue;
    auto* c = new ghComColumn;
    c->m_nFloor = floor;
    c->m_nTower = fp.GetColumnTower(element);
    c->m_nNo = static_cast<int>(m_arrColumn.GetSize()) + 1;
    c->m_nWholeNo = element;
    c->m_nId = fp.GetColumnModelNo(element);
    fp.GetColumnNodes(element, c->m_nNodeTop, c->m_nNodeBottom);
    double xt = 0, yt = 0, zt = 0, xb = 0, yb = 0, zb = 0;
    fp.GetNodeCoord(c->m_nNodeTop, xt, yt, zt);
    fp.GetNodeCoord(c->m_nNodeBottom, xb, yb, zb);
    c->m_fLength = static_cast<float>(std::sqrt((xt - xb) * (xt - xb) + (yt - yb) * (yt - yb) + (zt - zb) * (zt - zb)));
    ReadMaterialsAndGrades(fp, element, *c);
    // Section type 10 for a steel-reinforced section (shape codes 102, 104) comes with the
    // section; the model's column definitions are not read yet.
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
    c->m_nPrecast = in.pFloor->m_ColumnPrecast[static_cast<std::size_t>(pm - 1)];
    c->ReadForces(in.pForces, in.cases);
    m_arrColumn.Add(c);
  }
  return 1;
}

void ghDesign_Column::FormJoints(const ghDesign_Beam& beams, const ghFloorInputs& in) {
  LogStep(L"生成梁柱节点数据");
  ClearJoints();
  if (m_arrMainColumn.IsEmpty()) {
    LogStep(L"no main columns: joints not formed");
    return;
  }
  for (INT_PTR i = 0; i < m_arrMainColumn.GetSize(); ++i) {
    ghComMainColumn* main = m_arrMainColumn[i];
    if (!main || main->m_arrColumn.IsEmpty() || !main->m_arrColumn[0]) continue;
    ghComColumn* top = main->m_arrColumn[0];
    m_mapJointToMain[top->m_nNodeTop] = main->m_nNo;
    top->m_TopBeams.clear();
    double x = 0, y = 0, zc = 0;
    if (in.pFP) in.pFP->GetNodeCoord(top->m_nNodeTop, x, y, zc);
    if (const auto* list = beams.GetBeamsAtNode(top->m_nNodeTop)) {
      for (INT_PTR k = 0; k < list->GetSize(); ++k) {
        const ghComBeam* b = (*list)[k];
        if (!b) continue;
        // A beam end more than 10 mm above or below the column top is not at the joint.
        double bx = 0, by = 0, bz = zc;
        const int end = b->m_nNodeI == top->m_nNodeTop ? b->m_nNodeI : b->m_nNodeJ;
        if (in.pFP) in.pFP->GetNodeCoord(end, bx, by, bz);
        if (std::fabs(bz - zc) * 1000.0 > 10.0) continue;
        top->m_TopBeams.push_back(b->m_nWholeNo);
      }
    }
  }
}

void ghDesign_Column::FormColumnMainIndex() {
  LogStep(L"生成根据柱编号索引主柱编号数据");
  m_mapColumnToMain.clear();
  for (INT_PTR i = 0; i < m_arrMainColumn.GetSize(); ++i) {
    ghComMainColumn* main = m_arrMainColumn[i];
    if (!main) continue;
    for (INT_PTR k = 0; k < main->m_arrColumn.GetSize(); ++k)
      if (main->m_arrColumn[k]) m_mapColumnToMain[main->m_arrColumn[k]->m_nNo] = main->m_nNo;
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
