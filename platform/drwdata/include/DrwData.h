// The detailing data library, as far as the design library calls it: the application
// configuration folder and the detailing project of the current model.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <afxstr.h>

class vivIduvazaVazi {
 public:
  // The folder of the installation's configuration files: the host's application-data folder
  // (QGetAppDataPath, zavs --appdata), ending with a separator.
  static CString GetAppConfigPath();
};

// A span of a continuous beam: its first and last segment (positions in the beam, from 0) and its
// two cantilever marks (the span is a cantilever; its free end is at its start).
struct drwCntSpan {
  int m_nFirst = 0;
  int m_nLast = 0;
  int m_nCantilever = 0;
  int m_nCantilever2 = 0;
};

// Continuous beams of the detailing data: a run of beam segments with its supports and spans.
class drwCntBeam {
 public:
  static void SetDefaultGenMethod(int method);

  int m_nNonFrame = 0;             // marked as a non-frame beam
  std::vector<int> m_Segments;     // model beam indices (PMNo) along the beam
  std::vector<int> m_Reversed;     // per segment: 1 when it runs against the beam
  // Per segment boundary (support point, segments + 1): what the beam rests on there, 0 nothing,
  // 2 a beam, 3 a column, 9 a wall.
  std::vector<int> m_Supports;
  std::vector<drwCntSpan> m_Spans;

  // The span holding the segment at a position; null when none does.
  const drwCntSpan* SpanOf(int position) const;
  // Whether the segment at a position rests on a support at its own end I (end 0) or J (end 1).
  bool HasSupportAt(int position, int end) const;
};

// A detailing storey: its state, and its beam and column segments by pre-processing member index
// (PMNo - 1), each with its precast mark.
class drwModelFloor {
 public:
  int m_nIndex = 0;  // from 0
  int m_nState = 1;  // 0 or less, or 4: must be rebuilt
  std::vector<int> m_BeamPrecast;    // one entry per beam segment
  std::vector<int> m_ColumnPrecast;  // one entry per column segment
  int GetState() const { return m_nState; }
  // Rebuilds the storey's segments (recorded; the state becomes 1).
  void Rebuild();
  // Refreshes the storey with a set of flags (recorded).
  void Refresh(unsigned flags);
  int NumBeamSeg() const { return static_cast<int>(m_BeamPrecast.size()); }
  int NumColSeg() const { return static_cast<int>(m_ColumnPrecast.size()); }

  std::vector<drwCntBeam> m_CntBeams;
  // The continuous beam holding a beam segment (model index, from 1) and the segment's position
  // in it; null when no continuous beam holds it. Indexes the beams on first use after a change
  // of their count.
  const drwCntBeam* FindCntBeam(int pmNo, int& position) const;

 private:
  mutable std::unordered_map<int, std::pair<int, int>> m_CntIndex;  // PMNo -> beam, position
  mutable std::size_t m_nIndexedBeams = 0;
};

// Calculated lengths of portal-frame columns.
class drwMGColCalcLen {
 public:
  // Regenerates the frame data of the calculation (recorded).
  static void RegenAllFrameData();
};

// Continuous columns of the detailing data.
class vovRcCntCol {
 public:
  // Whether the continuous columns are merged storey by storey when their existing
  // reinforcement is read (recorded; kept until set again).
  static void SetMegerByFloor(int merge);
  static int MegerByFloor();
};

// The detailing project of the current model, read from "drwdata.json" of the project folder
// (README); without the file the project has no floors. Its operations are recorded in the
// transcript ("drwdata").
class drwProjectInfo {
 public:
  static void ClearData();
  // Loads the current project (null path): an empty project here.
  static int LoadProjectInfo(const wchar_t* path);
  static void SetUsePrecastModule(int on);
  static int NumFloor();
  // 1 after LoadProjectInfo until ClearData.
  static int IsProjectLoaded();
  // 0: the column and brace detailing was loaded or regenerated; here 1 (nothing to load).
  static int LoadOrRegenRcCntColBrace();
  static void InitRcBeamFlrs(int flag);
  // The detailing floor at an index (from 0); null when the project has no such floor.
  static drwModelFloor* FloorAt(int index);
  static void SetCodeFamily(int family);
  static int UsePrecastModule();
  static int CodeFamily();
};

namespace zavplat {
// Where the project folder comes from (the library that reads the data installs it).
void DrwSetFolderSource(std::function<std::wstring()> source);
}  // namespace zavplat
