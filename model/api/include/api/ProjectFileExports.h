// The project's file name, its external block table and exchange model file, the current
// standard storey to restore, and whether the model holds foundations: exports for the host,
// the design library and other modules.
#pragma once
#include <cwchar>

class CModelProject;

extern "C" {
// Kept in the export table; they do nothing.
void zavOpenProjectToMem();
void zavCloseProjectInMem();
void zavSetNjb_F(void* unused, int unused2);
void zavBakPrjFile();
void zavResPrjFile();
// Copies the project file name (full path, no extension) and its terminator into buffer, which
// holds kPrjNameBuffer characters; answers the length (also in *length). No name: 0 and "".
// A name that does not fit is refused: 0, "" and a log line.
int zavGetPrjName(wchar_t* buffer, int* length);
// Sets the project file name and folder; an empty path clears both.
void zavSetPrjName(const wchar_t* path);
// Saves the external block table under the project file name and writes the exchange model
// file (P.zmd) through the converter library; without the converter, "not available".
void zavJzbzc(int unused, int unused2);
void zavSaveExternBlockTable();
// Reopens the external block table and rebuilds the project container on it (see
// RebindModelProject for the answer).
CModelProject* zavOpenExternBlockTable();
// Stores the id as the current standard storey (0 changes nothing; the id is not checked).
void zavRestoreBzc(int bzcId);
// 1 when the model holds a raft, a pile, a foundation beam or a column on a footing.
int zavHaveJC();
}

// The size of the name buffers passed between the libraries.
constexpr int kPrjNameBuffer = 520;
