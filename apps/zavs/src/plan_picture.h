// A display list seen from above as a PNG picture for a person to look at: fitted into the
// picture with a margin (y up), with a scale bar under the drawing.
#pragma once
#include <string>

#include <m4vFilterView.h>

namespace zavs {

// The length of the scale bar (1, 2 or 5 times a power of ten, mm) for a drawing at `scale`
// pixels per mm that leaves `room` pixels across: the longest such length of at most a quarter
// of the room.
double ScaleBarLength(double scale, double room);
// Its label: "500 mm", "5 m".
std::wstring ScaleBarLabel(double length);

// Writes the picture; false when the file cannot be written.
bool WritePlanPicture(const zavplat::DisplayList& list, int width, int height, const std::string& file);

}  // namespace zavs
