// Whether the analysis results in the project folder belong to the building model that is open.
// The results number storeys and members through the pre-processing data (FP); each of its beams
// and columns names its model member by the 1-based position in the table of its family on the
// storey's standard storey.
#pragma once
#include <afxstr.h>

class FP;

// Empty when the pre-processing data fits the model whose storey table zavRedlyr(0) read: as many
// storeys, and on every storey only beams and columns that its standard storey holds. Otherwise
// the first mismatch, storey count first, then storey by storey from 1, beams before columns:
// "they hold 3 storeys, the model has 2", "beam 9 of storey 1 is model beam 5; standard storey 1
// holds 4 beams". Reads standard storeys into the model read buffers (each once).
CString FirstMismatchWithModel(FP& fp);
