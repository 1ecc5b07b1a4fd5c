// The plan view of a standard storey, drawn into a view's display list: slabs, grid lines, the
// members seen from above, axis labels, loads and nodes. What the host's png output shows.
#pragma once

class CZAVBzcInfo;
class m4vFilterView;

namespace zavview {

// Colours of the plan view (RGB values).
constexpr int kGridColour = 0x808080;
constexpr int kNodeColour = 0x0000C0;
constexpr int kMemberColour = 0x0060C0;
constexpr int kLoadColour = 0xC00000;
constexpr int kSlabColour = 0x20A040;
constexpr int kWallColour = 0x7030A0;
constexpr int kOpeningColour = 0xE07000;
constexpr int kCantileverColour = 0x30A0A0;
constexpr int kColumnColour = 0x000000;
constexpr int kAxisColour = 0x404040;
// Loads are drawn lifted obliquely by this share of their height above the storey, so that
// vertical arrows stay visible from above.
constexpr double kLoadLift = 0.5;

// Draws, bottom to top: the storey's slabs (the clear room inside the members on its ring, with
// the thickness in effect as "h=..." at its middle), cantilever slabs (their plan outline), grid lines (arcs in pieces), the outlines of
// the beams' and walls' meshes (a member without meshes is rebuilt first), openings (their span
// across the wall), columns (footprint with diagonals), the names of named axes in bubbles beyond
// both ends, the loads' drawings with their texts (lifted, see kLoadLift) and the nodes (small
// circles). Answers the item count drawn; 0 without a storey.
int DrawStoreyPlan(CZAVBzcInfo* storey, m4vFilterView& view);

}  // namespace zavview
