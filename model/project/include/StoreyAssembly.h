// Storey assembly: the table of storey rows that stacks the building (which natural storeys
// exist, in which order, at which level and height, repeating which standard storey) and its
// writing into the model. The rows are edited in memory (CStoreyRows) by the assembly dialog
// and by tests; WriteAssembly reuses, creates and deletes natural storeys per standard storey
// and rebuilds the project's natural-storey group in row order.
#pragma once
#include <vector>

#include <afxstr.h>

class CZAVBzcInfo;
class CZAVZrcInfo;

// One storey row, copied by value.
struct tagStruLayer {
  int bzcId = 0;
  int liveLoadReduce = 0;
  int height = 0;  // mm
  int level = 0;   // bottom level, mm
  wchar_t name[16] = {};
  int zrcId = 0;
  int zrcIndex = -1;
  int bzcIndex = -1;

  // At most 15 characters are kept.
  void SetName(const CString& text);
  CString GetName() const { return CString(name); }
  int Top() const { return level + height; }
};

// Metres typed by a user as whole millimetres, halves away from zero.
int MetresToMm(double metres);
// A level in mm as metres: "%.3f" (halves away from zero) without trailing zeros and point.
CString LevelText(int mm);
// The number a standard storey shows in the storey dialogs: its number, less 1 when a spatial
// storey of lower number exists.
int GetStdFloorDisplayNo(const CZAVBzcInfo* bzc);
// The standard storeys offered for assembly, in group order, without the spatial storey.
std::vector<CZAVBzcInfo*> ListAssemblyStoreys();

class CStoreyRows {
 public:
  // A row a user made: the standard storey's ids, height, level and name; zrcIndex -1,
  // zrcId the project's id counter.
  static tagStruLayer MakeRow(const CZAVBzcInfo* bzc, int height, int level, const CString& name);

  // One row per natural storey of the group whose standard storey is assembled.
  void ReadFromModel();

  // The level chain: from row `first` upwards, each row stacked on the old top moves to the
  // new top; a row more than 10 m from the old top ends the chain.
  void RelevelFrom(int first, int oldTop, int newTop);

  // Appends `copies` copies of `row` (at row.level + i * height); with automatic levels and an
  // anchor row (the given one, else the last row) the first copy stacks on the anchor.
  // Answers the row to select (the last).
  int Add(tagStruLayer row, int copies, int anchor);
  // Inserts `copies` copies at s (nothing without a valid s); answers s or -1.
  int Insert(int s, tagStruLayer row, int copies);
  // Replaces row s, keeping its live-load flag and natural-storey ids; answers s or -1.
  int Modify(int s, tagStruLayer row);
  // Deletes row s; answers the row to select (-1 when none remains or s was invalid).
  int Delete(int s);
  void DeleteAll();
  // Names from the stacking: "第%d层", basements "地下%d层" when basement > 0.
  void AutoName(int basement);
  // Cell edits; false when the value did not change (then nothing is modified).
  bool EditName(int r, const CString& text);
  bool EditHeight(int r, int height);
  bool EditLevel(int r, int level);
  bool EditStorey(int r, const CZAVBzcInfo* bzc);

  // Writes the rows into the model (inside the model edit bracket).
  void WriteAssembly();

  std::vector<tagStruLayer> rows;
  bool autoLevel = true;
  int modified = 0;

 private:
  bool EditStacking(int r, int tagStruLayer::*field, int value);
};

// Renumbers the standard storeys in the order the rows first use them and reorders the
// standard-storey group (others keep their order after the numbered ones). Changes the model
// at once.
void SortStdFloorsByRows(const std::vector<tagStruLayer>& rows);

// Deletes a natural storey with its references; the last natural storey of a standard storey
// is reset to the default one ("0", level 0, the storey's height) instead.
void DeleteZrcWithDependants(CZAVZrcInfo* zrc);
