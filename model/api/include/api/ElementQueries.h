// Elements of a kind at a plan point of the current standard storey (shared by commands and
// exports): count 0, then the model ids found; nodes within the tolerance, grid lines by their
// segment or arc, members on the grid line or at the node found, a room by its reference point
// (under 100 mm). The array holds as many entries as can be found.
#pragma once

void FindEntitiesAtPoint(int kind, double x, double y, double tolerance, int* count, int* ids);
