// Records of line members and axes.
#pragma once
#include <afxstr.h>
#include <zavND/ids.h>
#include <vector>

namespace zavND {

struct clsAppBeam {
  int GridID = 0;        // model ID of the grid line
  int EA = 0;            // offset from the grid line, mm
  int EZ1 = 0;           // top elevation offset at the grid's start node, mm
  int EZ2 = 0;           // ... at its end node
  double AG = 0.0;       // rotation about the axis, degrees
  IdNew GrididNew = kNoIdNew;
  IdNew JGidNew = kNoIdNew;    // strengthening
  IdNew YZGJidNew = kNoIdNew;  // precast part
  IdNew BeamYidNew[4] = {kNoIdNew, kNoIdNew, kNoIdNew, kNoIdNew};  // haunch definitions
  std::vector<IdNew> LoadList;
};

struct clsAxisLabel {
  double x = 0.0, y = 0.0;
  double radius = 0.0;  // above 0: circled axis-name label
  double angle = 0.0;   // degrees
  CString text;
};

struct clsAxisSegment {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct clsAppAxis {
  int Node1ID = 0;     // negative (minus the ID) marks an arc axis; then node 1 is the centre
  int Node2ID = 0;
  int LabelMode = 0;
  CString Name;
  std::vector<clsAxisLabel> Labels;
  std::vector<clsAxisSegment> Segments;
  std::vector<IdNew> GridList;
  IdNew Node1idNew = kNoIdNew;
  IdNew Node2idNew = kNoIdNew;
};

struct clsPoint3d {
  double x = 0.0, y = 0.0, z = 0.0;
  friend bool operator==(const clsPoint3d&, const clsPoint3d&) = default;
};

}  // namespace zavND
