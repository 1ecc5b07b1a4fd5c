// The analysis elements of every member family and the storey data the design library reads
// beside the storey and tower queries of FP: braces, wall beams and wall columns, arcs, rigid end
// offsets, eccentricities, wall node lists and wall tests, storey load items and node lists.
// Read from the same "spre.json" (README); answered through FP (zavSPre.h).
#pragma once
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace zavplat {
class JsonIn;
}

// Member families of the analysis model; numbers are whole-building numbers within a family.
enum SPreFamily { SPreBeam = 1, SPreColumn = 2, SPreBrace = 3, SPreWallBeam = 4, SPreWallColumn = 5 };

// One analysis element as the file gives it (lengths in m; node 0: no node).
struct SPreElement {
  int storey = 0, tower = 0, noInStorey = 0, modelNo = 0, modelPos = 0;
  std::vector<int> nodes;               // ends (a column's upper end first) or the wall's node list
  std::vector<int> upper, lower;        // wall column: upper and lower node lists
  std::vector<int> walls, wallPos;      // wall column: 1-based model walls and its place on each
  int arc = 0;                          // 1: an arc element with its centre
  std::array<double, 3> centre{};
  std::array<double, 6> offsets{};      // beam: rigid offsets x, y, z of the first, then second end
  std::array<double, 2> eccentricity{}; // column
  int exterior = 0, civilDefenceFree = 0;
  double civilDefenceLoad = 0;          // wall column
};

// What the extension reads of the file.
struct SPreMembers {
  std::map<int, SPreElement> family[6];                        // by SPreFamily
  std::map<std::pair<int, int>, std::vector<double>> loads;    // (storey, tower) -> pairs of values
  std::map<int, int> nodeStorey;                               // node -> storey
  std::map<int, std::vector<int>> storeyNodes;                 // storey -> nodes of all its towers
  std::vector<int> out, outPositions;                          // arrays handed out last
  std::vector<double> outValues;

  // Fills the families and storey data from the file's root; throws zavplat::JsonFormatError
  // on a value of the wrong kind.
  void Read(const zavplat::JsonIn& root);
  const SPreElement* Find(int family, int number) const;
};
