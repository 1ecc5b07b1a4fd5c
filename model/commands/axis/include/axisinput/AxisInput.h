// Axis input: a whole axis network entered in the outside axis-input library, placed at an
// insertion point and added to the current standard storey's grid network in one run of the
// axis-grid engine; axes the library labels are named.
#pragma once
#include <functional>
#include <vector>

#include <cadfw.h>

class CZAVBzcInfo;

// A labelled segment (plan, relative to the insertion point) and the name of the axis.
struct AxisLabelRecord {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  CString name;
};

// The library's five arrays of equal length: item i is a straight axis (A,B)-(D,E) when
// C < 5, else an arc with centre (A,B), radius C, start angle D and end angle E (degrees).
struct AxisInputData {
  std::vector<double> A, B, C, D, E;
  std::vector<AxisLabelRecord> labels;
  std::size_t Count() const { return A.size(); }
};

inline bool IsArcAxisItem(double c) { return c >= 5; }

// The outside library's entry: the form of the kind (0 orthogonal, 1 arc, 2 general), the
// arrays and labels, the result code (set to 1 before the first call; answers 0 cancelled,
// 2 an angle is to be picked, other values complete) and the angle in degrees.
using AxisInputLibrary = std::function<void(int kind, AxisInputData& data, int& result, double& angleDeg)>;
// Installs the library (tests and the host's loader); an empty function uninstalls it.
void SetAxisInputLibrary(AxisInputLibrary library);
// Calls the installed library; without one it is logged "not available" and cancels.
void zavAxisInput(int kind, AxisInputData& data, int& result, double& angleDeg);

// The whole input of one axis command (kind 0, 1 or 2); 1 when a network was added.
int RunAxisInput(int kind);
// The items placed at P into the storey's grid network (straight items at P's height on the
// spatial storey, else at 0; for kind 2 under a user coordinate system in its plane), then the
// storey's axes named from the labels (moved by P). The engine's point tolerance is left at
// the node-merge distance. Answers the number of items added.
int AddAxisNetwork(CZAVBzcInfo* storey, AxisInputData& data, const m4vPoint3d& insertion, int kind);
// Names every axis of the storey whose straight line passes within tol of both ends of a label
// record (the first matching record wins; a record may name several axes). Answers the number
// of axes named.
int NameAxesByLabels(CZAVBzcInfo* storey, const std::vector<AxisLabelRecord>& labels, double tol);
// The style prompt 1377 of node forming: 1 "本层", 2 "全楼", -1 "取消" or closed.
void AskFormNodeStyle(int& style);
// Forms the grid of a standard storey after a model conversion: nothing to do.
void FormBzcGrid(int storeyId);
// The axes' UCS switch: on only when asked for and the current camera works on a UCS plane.
void SetPreviewUcs(bool& previewUcs, bool on);
