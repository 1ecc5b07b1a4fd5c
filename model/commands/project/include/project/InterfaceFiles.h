// Plain text files through which other programs read the building or hand the model data:
// the project information file P.inf and the general analysis program's interface file.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <afxstr.h>

namespace zavfiles {

// What P.inf says of the storeys: natural and standard storey counts, the highest storey top
// and the lowest storey bottom in m (both 0 without natural storeys).
struct StoreySummary {
  int naturalStoreys = 0;
  int standardStoreys = 0;
  double topM = 0;
  double bottomM = 0;
};

// The 17 lines of P.inf, in order and without line ends; `param` answers the integer value of an
// analysis parameter by number (0 when the project has none).
std::vector<std::wstring> ProjectInfoLines(const StoreySummary& storeys, const std::function<int(int)>& param);

// The storeys of the open project as the read buffers give them.
StoreySummary SummariseStoreys();
// The integer value of an analysis parameter of the open project (a real is truncated; 0 when
// missing).
int IntegerParameter(int number);

// Writes P.inf of the open project (GBK, CRLF, through a temporary file): true when written.
bool WriteProjectInfoFile();

// An interface file of the general analysis program, as read: nodes by number (mm), elements
// by their two node numbers, and the data lines skipped because a field was not a number or a
// coordinate was out of range (1-based line numbers).
struct GenInterface {
  std::map<int, std::vector<double>> nodes;
  std::vector<std::pair<int, int>> elements;
  std::vector<int> skippedLines;
};
// Reads the file's text, one line per '\n' (a '\r' before it dropped).
GenInterface ReadGenInterface(const std::wstring& text);

}  // namespace zavfiles
