// The main-beam chains of a storey: the beams of each continuous beam of the detailing data from
// support to support.
#include <unordered_map>
#include <vector>

#include <DrwData.h>
#include <zavSPre.h>

#include "ghDesignRun.h"
#include "ghDesign_Beam.h"
#include "ghLDCaseEnv.h"
#include "ghResultIO.h"

void ghComMainBeam::Complete(int link) {
  for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i) {
    ghComBeam* b = m_arrBeam[i];
    if (!b) continue;
    if (m_nFloor == 0 && b->m_nFloor != 0 && b->m_nTower != 0) {
      m_nFloor = b->m_nFloor;
      m_nTower = b->m_nTower;
    }
    if (link) b->m_pMainBeam = this;
  }
}

void ghComMainBeam::Write(CFile& f) const {
  WriteVersion(f, ghCurDataVersion());
  ghResultIO::Put(f, static_cast<int>(m_arrBeam.GetSize()));
  for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i) {
    const ghComBeam* b = m_arrBeam[i];
    ghResultIO::Put(f, b ? 1 : 0);
    if (b)
      for (int v : {b->m_nFloor, b->m_nTower, b->m_nNo}) ghResultIO::Put(f, v);
  }
  ghResultIO::WriteArray(f, m_arrDir);
}

int ghComMainBeam::Read(CFile& f, const Resolver& resolve) {
  Clear();
  int count = 0;
  bool ok = ReadVersion(f, ghCurDataVersion()) == 1 && ghResultIO::GetCount(f, count, sizeof(int));
  for (int i = 0; ok && i < count; ++i) {
    int present = 0, floor = 0, tower = 0, number = 0;
    ok = ghResultIO::Get(f, present) && (present == 0 || present == 1);
    if (ok && present == 1) ok = ghResultIO::Get(f, floor) && ghResultIO::Get(f, tower) && ghResultIO::Get(f, number);
    if (ok) m_arrBeam.Add(present == 1 && resolve ? resolve(floor, tower, number) : nullptr);
  }
  ok = ok && ghResultIO::ReadArray(f, m_arrDir) == 1;
  if (!ok) Clear();
  return ok ? 1 : 0;
}

namespace {

// The runs of a continuous beam: pairs of support points (first, last) between which its
// segments form one chain.
std::vector<std::pair<int, int>> Runs(const drwCntBeam& cnt, int split) {
  const int points = static_cast<int>(cnt.m_Segments.size()) + 1;
  auto cantilever = [&](int segment) {
    const drwCntSpan* span = segment >= 0 && segment < points - 1 ? cnt.SpanOf(segment) : nullptr;
    return span && span->m_nCantilever == 1;
  };
  std::vector<std::pair<int, int>> runs;
  int first = 0;
  for (int p = 1; p < points - 1; ++p) {
    const int code = cnt.m_Supports[static_cast<std::size_t>(p)];
    if (code == 0) continue;
    if (split == 1 || code != 2 || cantilever(p - 1) || cantilever(p)) {
      runs.emplace_back(first, p);
      first = p;
    }
  }
  if (points > 1) runs.emplace_back(first, points - 1);
  return runs;
}

}  // namespace

void ghDesign_Beam::BuildMainBeams(int floor, const ghFloorInputs& in, int split, int link,
                                   CArray<ghComMainBeam*, ghComMainBeam*>& out) const {
  DeleteAll(out);
  const drwModelFloor* detailing = in.pFloor;
  if (!detailing || !in.pFP) return;
  // The storey's beams by their model beam (PMNo).
  std::unordered_map<int, std::vector<ghComBeam*>> byModel;
  for (INT_PTR i = 0; i < m_arrBeam.GetSize(); ++i)
    if (ghComBeam* b = m_arrBeam[i]; b && b->m_nFloor == floor)
      byModel[static_cast<int>(ElemProp(*in.pFP, b->m_nWholeNo, "PMNo"))].push_back(b);
  for (const drwCntBeam& cnt : detailing->m_CntBeams) {
    if (cnt.m_Segments.empty()) continue;
    for (const auto& [first, last] : Runs(cnt, split)) {
      // A run with a segment that has no beam of the storey is dropped.
      bool whole = true;
      for (int s = first; whole && s < last; ++s) whole = byModel.count(cnt.m_Segments[static_cast<std::size_t>(s)]) > 0;
      if (!whole) continue;
      auto* chain = new ghComMainBeam;
      chain->m_nNo = static_cast<int>(out.GetSize()) + 1;
      // The detailing data holds no joints of the support points: a segment's beams go in whole,
      // against the chain when the segment runs against the continuous beam.
      for (int s = first; s < last; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        const int dir = k < cnt.m_Reversed.size() && cnt.m_Reversed[k] == 1 ? -1 : 1;
        for (ghComBeam* b : byModel[cnt.m_Segments[k]]) chain->Add(b, dir);
      }
      chain->Complete(link);
      out.Add(chain);
    }
  }
}

int ghDesign_Beam::FormMainMembers(int floor, const ghFloorInputs& in) {
  LogStep(L"生成主梁数据");
  BuildMainBeams(floor, in, 1, 1, m_arrMainBeam);
  return IndexBeamsOfMainBeams();
}

int ghDesign_Beam::IndexBeamsOfMainBeams() {
  m_mapBeamToMain.RemoveAll();
  for (INT_PTR i = 0; i < m_arrMainBeam.GetSize(); ++i) {
    const ghComMainBeam* chain = m_arrMainBeam[i];
    if (!chain) continue;
    for (INT_PTR k = 0; k < chain->m_arrBeam.GetSize(); ++k)
      if (chain->m_arrBeam[k]) m_mapBeamToMain[chain->m_arrBeam[k]->m_nWholeNo] = chain->m_nNo;
  }
  return static_cast<int>(m_arrMainBeam.GetSize());
}

ghComMainBeam* ghDesign_Beam::GetMainBeamOfBeam(int wholeNo) const {
  int number = 0;
  return m_mapBeamToMain.Lookup(wholeNo, number) ? GetMainBeam(DesignRun().m_nCurFloor, number) : nullptr;
}

ghComMainBeam* ghDesign_Beam::GetMainBeam(int floor, int number) const {
  const INT_PTR n = m_arrMainBeam.GetSize();
  if (number >= 1 && number <= n) {
    ghComMainBeam* c = m_arrMainBeam[number - 1];
    if (c && c->m_nNo == number && c->m_nFloor == floor) return c;
  }
  for (INT_PTR i = 0; i < n; ++i)
    if (m_arrMainBeam[i] && m_arrMainBeam[i]->m_nNo == number && m_arrMainBeam[i]->m_nFloor == floor)
      return m_arrMainBeam[i];
  return nullptr;
}
