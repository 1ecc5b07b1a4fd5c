// Carrying a grid line's members onto the pieces the grid engine made of it (a cut in place,
// or a copy onto other grid lines), with loads, haunches and elevations refitted per piece.
#pragma once

#include <vector>

#include <m4vGeo.h>

class CZAVBeam;
class CZAVGrid;
class CZAVNode;

// One node point of the engine along the line: its node (may be null) and its 3-D point.
struct GridNodePoint {
  CZAVNode* node = nullptr;
  m4vPoint3d at;
};

// What the grid engine hands over after it has created or found the pieces.
struct GridPieceCopy {
  CZAVGrid* source = nullptr;
  std::vector<CZAVGrid*> pieces;       // in order along the line, n >= 1
  std::vector<int> newFlags;           // per piece; 0: the piece's own beams and plain walls go
  std::vector<GridNodePoint> points;   // n + 1, first to last
  m4vPoint3d start, end;               // the whole line (z 0 off the spatial storey)
  int sourceIsFirstPiece = 1;          // 1: cut in place, the source is piece 0
  int reversed = 0;                    // the pieces run against the source
  int mode = 0;                        // engine edit mode (4 mirror; 3 like the mirror for openings)
  int wallValue = 0;                   // handed to the walls' copies unchanged
};

// Carries the source's members onto the pieces of the record.
void CopyGj(CZAVGrid* source, const GridPieceCopy& record);
// More than two node points: each piece's members re-interpolated on the line first-last
// (the first piece's end, the last piece's start, both ends of the pieces between).
void InterpolatePieceElevations(CZAVGrid* source, std::vector<GridNodePoint> points,
                                const std::vector<CZAVGrid*>& pieces);
// Sloping walls of the pieces refitted at the inner node points.
void FitSlopingWallsOnPieces(CZAVGrid* source, std::vector<GridNodePoint> points,
                             const std::vector<CZAVGrid*>& pieces);
// The engine's edit copy of members from source onto target (ids: source's members when null).
void CopyGridMembersToGrid(CZAVGrid* source, CZAVGrid* target, const std::vector<unsigned>* ids, int replace);
// A variable-section beam (section kinds 21 to 25) of the span a-b now standing on the piece
// c-d takes a definition refitted to the piece; 1 when it changed.
int FitBeamSectionToGridPiece(CZAVBeam* beam, const m4vPoint2d& a, const m4vPoint2d& b, const m4vPoint2d& c,
                              const m4vPoint2d& d);
