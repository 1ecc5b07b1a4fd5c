// The plan view of a standard storey, drawn into a view's display list: grid lines, nodes and
// the members' meshes seen from above. What the host's png output shows.
#pragma once

class CZAVBzcInfo;
class m4vFilterView;

namespace zavview {

// Colours of the plan view (RGB values).
constexpr int kGridColour = 0x808080;
constexpr int kNodeColour = 0x0000C0;
constexpr int kMemberColour = 0x0060C0;
constexpr int kLoadColour = 0xC00000;
// Loads are drawn lifted obliquely by this share of their height above the storey, so that
// vertical arrows stay visible from above.
constexpr double kLoadLift = 0.5;

// Draws the storey's grid lines (arcs in pieces), its nodes (small circles) and the outlines
// of its beams' meshes (a beam without meshes is rebuilt first), then its loads' drawings with
// their texts (lifted, see kLoadLift). Answers the item count drawn;
// 0 without a storey.
int DrawStoreyPlan(CZAVBzcInfo* storey, m4vFilterView& view);

}  // namespace zavview
