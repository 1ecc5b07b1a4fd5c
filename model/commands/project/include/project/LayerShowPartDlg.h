// The partial storey range "局部楼层设置" (1164): a start and an end natural storey number
// (1-based positions in the natural-storey group), remembered between runs and shared by both
// entry points.
#pragma once

// "layershowpart" / "layershowpartex": shows only the natural storeys of the range chosen and
// records it as the displayed range.
void ShowPartialStoreys();
// The range alone: 1 with the outputs set when confirmed; 0 otherwise (without natural storeys
// the outputs are left alone).
int AskStoreyRange(int& start, int& end);
// Forgets the remembered range (both 0, as at load).
void ResetStoreyRange();
