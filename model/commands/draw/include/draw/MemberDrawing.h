// Member drawing commands on two shape bases: segments by two points (CZAVCmdAddLine2P) and
// arcs through three points (CZAVCmdAddArc3P). With a member kind (1 wall, 12 beam) every
// finished curve becomes grid lines with a copy of the prototype on each.
#pragma once
#include <cadfw.h>
#include <m4vBasicCmds.h>

#include <commands/ZAVCmd.h>

class CZAVGrid;

void BeginMemberDrawing(int kind);
void EndMemberDrawing();
// The prototype on one grid line (the placement rules of its kind).
int PlaceDrawnMemberOnGrid(CZAVGrid* grid);
// A straight member between two plan points: the segment goes into the grid network and the
// prototype onto each grid line made along it; along existing grid lines, onto those between
// the nodes at the two ends. Nothing without a definition.
int AddLineMemberBetweenPoints(const m4vPoint3d& p1, const m4vPoint3d& p2);
// An arc (radians, counter-clockwise): nothing for a sweep within 0.01 degree of 0 or 360.
int AddDrawnArc(const m4vPoint3d& centre, double radius, double startRad, double endRad);

class CZAVCmdAddLine2P : public m4vSegLineCmd {
 public:
  int IsCommandValid() override;
  void Do() override;
  int AddObjectToDataBase() override { return 0; }
  void OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID& id) override;

 protected:
  int memberKind_ = 0;
};

class CZAVCmdAddArc3P : public m4v3PArcCmd {
 public:
  int IsCommandValid() override;
  void Do() override;
  int AddObjectToDataBase() override { return 0; }
  void OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID& id) override;

 protected:
  int memberKind_ = 0;
};
