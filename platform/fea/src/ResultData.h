// What one result file of the stand-in holds, and its parser.
#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zavfea {

struct Case {
  int number = 0;
  std::string keyword, name;
};

// One part (group code, part number) of plate and shell elements.
struct PartElement {
  int id = 0, centre = 0;
  std::vector<int> nodes, gauss;  // up to four each
  double thickness = 0.0;
};
struct Part {
  std::vector<double> points;  // x, y, z per point
  std::vector<int> codes;      // one per point
  std::vector<PartElement> elements;
  std::map<int, std::vector<double>> disp, stress;                 // case -> 6 / 12 per point
  std::map<std::pair<int, int>, std::vector<double>> sigma;        // (case, selector) -> 10 per point
};

// A time-history record: its name, five step values, and six values per step of each storey-tower.
struct TimeRecord {
  std::string name;
  std::vector<double> info;
  std::map<std::pair<int, int>, std::vector<std::vector<double>>> storeys;
  int StepCount() const;
};

// A row of a storey table: the storey-tower and three values.
struct StoreyTableRow {
  int storey = 0, tower = 0;
  double values[3] = {};
};

struct ResultData {
  std::vector<Case> cases;
  std::map<int, std::vector<int>> tables;                            // case set -> kinds
  std::map<std::pair<int, int>, std::vector<double>> members;        // (member, case) -> 6 per section
  std::map<std::pair<int, int>, std::vector<double>> nodes;          // (node, case) -> 6
  std::map<std::tuple<int, int, int>, std::vector<double>> storeys;  // (case, storey, tower) -> 6
  std::vector<double> periods;
  double maxSeismicAngle = 0.0;
  // Keyed tables: table name -> key fields -> values (section records flattened).
  std::map<std::string, std::map<std::vector<int>, std::vector<double>>> keyed;
  std::vector<double> seismicAngles, referencePoint;
  int blocks = 0;
  std::vector<int> globalInfo;
  std::vector<double> dampingRatios, bucklingFactors, bucklingCritical;
  std::map<int, std::vector<std::pair<int, int>>> localVibration;  // mode -> storey-towers
  std::map<int, std::vector<StoreyTableRow>> storeyTables;          // kind -> rows
  std::map<std::pair<int, int>, Part> parts;                       // (group, part)
  std::vector<TimeRecord> records;
  std::set<std::string> present;  // the top-level names the file holds

  bool Has(const std::string& name) const { return present.count(name) > 0; }
};

// Reads a result file; false when it is not a valid result file (an `error` transcript entry
// names the file and the reason). A file read with entries left out answers true with those
// entries named in `error`.
bool ParseResults(const std::string& path, ResultData& data, std::string& error);

}  // namespace zavfea
