// The size of the load drawing follows the view's text scale.
#pragma once
#include <vector>

class CZAVBzcInfo;

// The standard storeys whose loads are drawn: the current one when the shown range starts at 0
// or below; else each standard storey of the natural storeys first..last once (a last below the
// first taken as the first), in storey order, then the spatial storey.
std::vector<CZAVBzcInfo*> StoreysOfShownRange(int first, int last);

// Sets the arrow spacing 600 × s and the symbol height 400 × s (s: the text scale) and updates
// every load of the storeys drawn, when a load layer is shown.
void RedrawLoadsAtTextScale();
