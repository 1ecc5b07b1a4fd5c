#include "ghDesign_Beam.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <DrwData.h>
#include <zavSPre.h>

#include "dsnReport.h"
#include "ghMethod.h"

ghDesign_Beam::ghDesign_Beam() {
  m_mapBeamToMain.InitHashTable(17);
  m_mapNodeBeams.InitHashTable(17);
}

ghDesign_Beam::~ghDesign_Beam() { Clear(); }

void ghDesign_Beam::Clear() {
  DeleteAll(m_arrBeam);
  DeleteAll(m_arrMainBeam);
  m_mapBeamToMain.RemoveAll();
  DeleteNodeLists();
}

void ghDesign_Beam::DeleteNodeLists() {
  POSITION pos = m_mapNodeBeams.GetStartPosition();
  while (pos) {
    int node = 0;
    BeamList* list = nullptr;
    m_mapNodeBeams.GetNextAssoc(pos, node, list);
    delete list;
  }
  m_mapNodeBeams.RemoveAll();
}

namespace {

double Distance(FP& fp, int a, int b) {
  double xa = 0, ya = 0, za = 0, xb = 0, yb = 0, zb = 0;
  fp.GetNodeCoord(a, xa, ya, za);
  fp.GetNodeCoord(b, xb, yb, zb);
  return std::sqrt((xa - xb) * (xa - xb) + (ya - yb) * (ya - yb) + (za - zb) * (za - zb));
}

// Support codes of the storey's nodes: the upper node of a column 3 (5 for a transfer column,
// 4 for a boundary column), a node of a wall 9. Braces (6-8) come with the brace driver.
std::unordered_map<int, int> SupportNodes(FP& fp, int storey) {
  std::unordered_map<int, int> codes;
  int* nodes = nullptr;
  const int walls = fp.GetStoreyWallNodes(storey, nodes);
  for (int i = 0; i < walls; ++i) codes[nodes[i]] = 9;
  int* columns = nullptr;
  const int n = fp.GetStoreyColumns(storey, columns);
  const std::vector<int> list(columns, columns + n);
  for (int c : list) {
    int upper = 0, lower = 0;
    fp.GetColumnNodes(c, upper, lower);
    codes[upper] = ElemProp(fp, c, "BK") == 1.0 ? 4 : ElemProp(fp, c, "Tran") == 1.0 ? 5 : 3;
  }
  return codes;
}

// What the detailing data's continuous beam holding segment `pm` gives the beam: code 2 at an end
// still free where the continuous beam has a support, kind 4 for a non-frame beam or a cantilever
// span, and the cantilever sign (-1 when the span's free end is at its start).
void TakeContinuousBeam(const drwModelFloor& floor, int pm, ghComBeam& b) {
  int position = -1;
  const drwCntBeam* cnt = floor.FindCntBeam(pm, position);
  if (!cnt) return;
  if (b.m_nEndSupI == 1 && cnt->HasSupportAt(position, 0)) b.m_nEndSupI = 2;
  if (b.m_nEndSupJ == 1 && cnt->HasSupportAt(position, 1)) b.m_nEndSupJ = 2;
  const drwCntSpan* span = cnt->SpanOf(position);
  const bool cantilever = span && span->m_nCantilever == 1;
  if (cantilever) b.m_nCantilever = span->m_nCantilever2 == 1 ? -1 : 1;
  if (cantilever || cnt->m_nNonFrame == 1) b.m_nBeamType = 4;
}

// The kind the beam's special attributes give (the pre-processing flags under the names LL, Tran
// (1 or 2), Portal, HNL, ZHL, Crane, tested in this order: the first that is set decides), with
// its diagonal-bar kind, transfer flag and composite material; then the redistribution flag
// (special attribute 1, which also clears it, has no property of its own here yet).
void TakeSpecialKind(FP& fp, int element, ghComBeam& b) {
  auto prop = [&](const char* name) { return static_cast<int>(ElemProp(fp, element, name)); };
  const int tran = prop("Tran");
  if (prop("LL") == 1) {
    b.m_nBeamType = 5;
    const int xj = prop("XJKind");
    b.m_nXJKind = xj == 1 ? 1 : xj == 2 ? 3 : xj == 3 ? 2 : 0;
  } else if (tran == 1 || tran == 2) {
    b.m_nBeamType = tran == 1 ? 6 : 7;
    b.m_nTransferBeam = 1;
  } else if (prop("Portal") == 1) {
    b.m_nBeamType = 8;
  } else if (prop("HNL") == 1) {
    b.m_nBeamType = 9;
  } else if (prop("ZHL") == 1) {
    b.m_nBeamType = 10;
    b.m_nComKind = 6;  // the storey's composite-beam concrete grade is not read yet
  } else if (prop("Crane") == 1) {
    b.m_nBeamType = 14;
  }
  b.m_nRedistBeam = b.m_nBeamType != 5 ? 1 : 0;
}

}  // namespace

int ghDesign_Beam::Read(int floor, const ghFloorInputs& in) {
  LogStep(L"读取梁数据");
  Clear();
  if (!in.pFP || !in.pFloor) return 0;
  FP& fp = *in.pFP;
  int* beams = nullptr;
  const int n = fp.GetStoreyBeams(floor, beams);
  const std::vector<int> list(beams, beams + n);  // the provider's array lives until its next call
  int caseCount = 0;
  const std::vector<int> cases = StandardForceCases(caseCount);
  // Support code of an end: a column's code at its upper node, else a wall's, else 1 (free).
  const std::unordered_map<int, int> codes = SupportNodes(fp, floor);
  const auto support = [&](int node) {
    const auto it = codes.find(node);
    return it == codes.end() ? 1 : it->second;
  };
  const bool precast = ghMethod::IntPara(1901) == 1;
  for (const int element : list) {
    if (fp.IsElemExcluded(element)) continue;
    // The model beam's index (PMNo, from 1) names the detailing segment; a beam without one is
    // left out of the storey.
    const int pm = ModelIndexWithSegment(fp, element, L"梁", in.pFloor->NumBeamSeg());
    if (pm <= 0) continue;
    auto* b = new ghComBeam;
    b->m_nFloor = floor;
    b->m_nTower = fp.GetBeamTower(element);
    b->m_nNo = fp.GetBeamNoInStorey(element);
    if (b->m_nNo <= 0) b->m_nNo = static_cast<int>(m_arrBeam.GetSize()) + 1;
    b->m_nWholeNo = element;
    b->m_nId = fp.GetBeamModelNo(element);
    fp.GetBeamNodes(element, b->m_nNodeI, b->m_nNodeJ);
    b->m_fLb = static_cast<float>(Distance(fp, b->m_nNodeI, b->m_nNodeJ));
    b->m_nEndSupI = support(b->m_nNodeI);
    b->m_nEndSupJ = support(b->m_nNodeJ);
    TakeContinuousBeam(*in.pFloor, pm, *b);
    b->m_nPrecast = precast ? in.pFloor->m_BeamPrecast[static_cast<std::size_t>(pm - 1)] : 0;
    ReadMaterialsAndGrades(fp, element, *b);
    TakeSpecialKind(fp, element, *b);
    SetModelSection(*b, ghSect::kBeam, pm);
    b->ReadForces(cases, caseCount);
    m_arrBeam.Add(b);
  }
  IndexBeamsByNode();
  return 1;
}

void ghDesign_Beam::IndexBeamsByNode() {
  DeleteNodeLists();
  // The map starts with 17 buckets; a storey of many beams gets a table of its size (about two
  // joints per beam), so that a look-up stays short.
  const INT_PTR joints = 2 * m_arrBeam.GetSize();
  m_mapNodeBeams.InitHashTable(static_cast<UINT>(joints > 17 ? joints | 1 : 17));
  FP* fp = GetFP();
  if (!fp) return;
  for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i) {
    ghComBeam* b = m_arrBeam[i];
    if (!b) continue;
    for (int node : {b->m_nNodeI, b->m_nNodeJ}) {
      const int joint = node > 0 ? fp->GetNodeModelNo(node) : 0;
      if (joint <= 0) continue;
      BeamList* list = nullptr;
      if (!m_mapNodeBeams.Lookup(joint, list)) {
        list = new BeamList;
        m_mapNodeBeams[joint] = list;
      }
      list->Add(b);
    }
  }
}

int ghDesign_Beam::GetBeamsAtNode(int joint, BeamList& out) const {
  out.RemoveAll();
  BeamList* list = nullptr;
  if (!m_mapNodeBeams.Lookup(joint, list) || !list) return 0;
  for (INT_PTR i = 0; i < list->GetSize(); ++i)
    if ((*list)[i]) out.Add((*list)[i]);
  return 1;
}

void ghDesign_Beam::FormDesignData() {
  LogStep(L"生成梁设计数据");
  // The beam's design data (its section-check object) comes with the beam member design.
}

int ghDesign_Beam::Design(const ghMemberDesignFn<ghComBeam>& design) {
  LogStep(L"梁设计");
  const int notDesigned = RunDesignLoop(m_arrBeam, L"梁", true, design);
  ReadPresBeamBars();
  return notDesigned;
}

void ghDesign_Beam::ReadPresBeamBars() {
  if (ghMethod::IntPara(125) == 0) return;
  LogStep(L"读取预应力梁普通钢筋");
  // The ordinary bars of prestressed beams come from the prestress database of the detailing
  // project, which is not part of this system.
  dsnNotAvailable(L"prestress database (PstDb): ordinary bars of prestressed beams");
}

int ghDesign_Beam::ReadFromResultFile(CFile* file, const std::vector<ghSaveComData>& beams,
                                      const std::vector<ghSaveComData>& chains) {
  Clear();
  if (!file || !ReadMembersFromFile(*file, beams, m_arrBeam)) {
    Clear();
    return 0;
  }
  IndexBeamsByNode();
  // The chains' slots name their beams by storey, tower and number.
  std::unordered_map<std::uint64_t, ghComBeam*> byNumber;
  auto key = [](int floor, int number) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(floor)) << 32) | static_cast<std::uint32_t>(number);
  };
  for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i)
    if (m_arrBeam[i]) byNumber.emplace(key(m_arrBeam[i]->m_nFloor, m_arrBeam[i]->m_nNo), m_arrBeam[i]);
  const ghComMainBeam::Resolver resolve = [&](int floor, int tower, int number) -> ghComBeam* {
    const auto it = byNumber.find(key(floor, number));
    return it != byNumber.end() && it->second->m_nTower == tower ? it->second : nullptr;
  };
  for (const ghSaveComData& entry : chains) {
    file->Seek(entry.m_nOffset, CFile::begin);
    auto* chain = new ghComMainBeam;
    if (!chain->Read(*file, resolve)) {
      delete chain;
      Clear();
      return 0;
    }
    m_arrMainBeam.Add(chain);
  }
  IndexBeamsOfMainBeams();
  for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i)
    if (m_arrBeam[i]) m_arrBeam[i]->m_pMainBeam = GetMainBeam(m_arrBeam[i]->m_nFloor, BeamChainNumber(m_arrBeam[i]->m_nWholeNo));
  return 1;
}

int ghDesign_Beam::BeamChainNumber(int wholeNo) const {
  int number = 0;
  return m_mapBeamToMain.Lookup(wholeNo, number) ? number : 0;
}
