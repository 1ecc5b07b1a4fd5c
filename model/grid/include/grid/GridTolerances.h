// The two distances of the axis-grid engine, one process-wide pair shared by every algorithm
// object: first the snap distance (curves cut, arc ends snapped, crossings), second the merge
// distance (line ends snapped to nodes, duplicate nodes merged when a storey is read).
#pragma once

struct GridTolerancePair {
  double first = 5.0;    // snap distance
  double second = 50.0;  // merge distance
};

extern GridTolerancePair GridTolerances;

// Back to 5 / 50: called when the host session ends and between tests, so that a distance
// lowered by one operation is not left behind for the next session.
void ResetGridTolerances();
