// The parser of the stand-in's result file (README of this folder).
#include "ResultData.h"

#include <algorithm>
#include <charconv>

#include <jsonfile/JsonFile.h>

namespace zavfea {
namespace {

using zavplat::JsonIn;

// A keyed table of the result file: name, key fields, value field, and the width of its records
// when the values are a list of records (0: one flat list or one number).
struct KeyedTable {
  const char* name;
  std::vector<const char*> keys;
  const char* values;
  int width;
};
const std::vector<KeyedTable>& KeyedTables() {
  static const std::vector<KeyedTable> tables = {
      {"modalStoreyForces", {"mode", "storey", "tower"}, "values", 0},
      {"storeyStiffness", {"storey", "tower"}, "values", 0},
      {"modalDisp", {"node", "mode"}, "disp", 0},
      {"lateralForces", {"case", "storey", "tower"}, "values", 0},
      {"verticalSeismic", {"storey", "tower"}, "value", 0},
      {"randomShears", {"storey", "tower", "direction"}, "value", 0},
      {"isolators", {"number", "known"}, "props", 0},
      {"caseModalDisp", {"node", "case", "mode"}, "disp", 0},
      {"modalMembers", {"member", "case", "mode"}, "sections", 6},
      {"wallBeams", {"member", "case"}, "sections", 6},
      {"wallBeamModal", {"member", "case", "mode"}, "sections", 6},
      {"wallColumns", {"member", "case"}, "sections", 6},
      {"wallColumnModal", {"member", "case", "mode"}, "sections", 6},
      {"elementForces", {"kind", "element", "case", "mode"}, "sections", 6},
      {"caseModalStoreyForces", {"case", "mode", "storey", "tower"}, "values", 0},
      {"memberAxes", {"member"}, "axes", 0},
      {"wallColumnAxes", {"member"}, "axes", 0},
      {"wallBeamAxes", {"member"}, "axes", 0},
      {"storeyMassStiff", {"storey", "tower"}, "values", 0},
      {"transferStiffness", {"storey", "tower"}, "values", 0},
      {"elementAxes", {"group", "number"}, "axes", 0},
      {"bucklingDisp", {"node", "mode"}, "disp", 0},
      {"elementStress", {"element", "point", "case"}, "values", 12},
      {"baseShears", {"case", "tower", "kind"}, "values", 0},
  };
  return tables;
}

// Records of `width` numbers, short ones padded with 0, one after the other.
std::vector<double> Records(const JsonIn& list, int width) {
  std::vector<double> out;
  for (const JsonIn record : list) {
    std::vector<double> r = record.Doubles();
    r.resize(static_cast<std::size_t>(width), 0.0);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

// Per-point values of a part: one record per point; false when the count differs.
bool PointValues(const JsonIn& list, int width, std::size_t points, std::vector<double>& out) {
  if (list.Size() != points) return false;
  out = Records(list, width);
  return true;
}

void ReadPart(const JsonIn& p, ResultData& data, std::string& problems) {
  const int group = p["group"].Int(), number = p["part"].Int();
  Part& part = data.parts[{group, number}];
  for (const JsonIn point : p["points"]) {
    std::vector<double> v{point[0u].Double(), point[1u].Double(), point[2u].Double()};
    part.points.insert(part.points.end(), v.begin(), v.end());
    part.codes.push_back(point[3u].Int());  // the point's code: a whole number, never a cast
  }
  for (const JsonIn e : p["elements"]) {
    PartElement el;
    el.id = e["id"].Int();
    el.nodes = e["nodes"].Ints();
    el.gauss = e["gauss"].Ints();
    el.nodes.resize(std::min<std::size_t>(el.nodes.size(), 4));
    el.gauss.resize(std::min<std::size_t>(el.gauss.size(), 4));
    el.centre = e["centre"].Int();
    el.thickness = e["thickness"].Double();
    part.elements.push_back(el);
  }
  const std::size_t n = part.codes.size();
  const std::string where = "part " + std::to_string(group) + "/" + std::to_string(number);
  // A table whose record count is not the point count is left out (and named in `problems`).
  const auto read = [&](auto& map, const auto& key, const JsonIn& values, int width, const char* what) {
    if (!PointValues(values, width, n, map[key])) {
      map.erase(key);
      problems += where + " " + what + ": not one record per point; ";
    }
  };
  for (const JsonIn d : p["disp"]) read(part.disp, d["case"].Int(), d["values"], 6, "disp");
  for (const JsonIn d : p["stress"]) read(part.stress, d["case"].Int(), d["values"], 12, "stress");
  for (const JsonIn d : p["sigma"])
    read(part.sigma, std::make_pair(d["case"].Int(), d["selector"].Int()), d["values"], 10, "sigma");
}

void ReadKeyed(const JsonIn& root, ResultData& data) {
  for (const KeyedTable& t : KeyedTables()) {
    if (!root.Has(t.name)) continue;
    auto& table = data.keyed[t.name];
    for (const JsonIn row : root[t.name]) {
      std::vector<int> key;
      for (const char* k : t.keys) key.push_back(row[k].Int());
      const JsonIn v = row[t.values];
      table[key] = t.width ? Records(v, t.width) : v.IsArray() ? v.Doubles() : std::vector<double>{v.Double()};
    }
  }
}

void ReadFurther(const JsonIn& root, ResultData& data, std::string& problems) {
  data.globalInfo = root["globalInfo"].Ints();
  data.dampingRatios = root["dampingRatios"].Doubles();
  for (const JsonIn b : root["buckling"]) {
    data.bucklingFactors.push_back(b["factor"].Double());
    data.bucklingCritical.push_back(b["critical"].Double());
  }
  for (const JsonIn l : root["localVibration"]) {
    auto& list = data.localVibration[l["mode"].Int()];
    for (const JsonIn st : l["storeys"]) {
      const std::vector<int> pair = st.Ints();
      if (pair.size() >= 2) list.emplace_back(pair[0], pair[1]);
    }
  }
  for (const JsonIn t : root["storeyTables"]) {
    auto& rows = data.storeyTables[t["kind"].Int()];
    for (const JsonIn r : t["rows"])  // storey and tower whole numbers, never a cast of a real
      rows.push_back({r[0u].Int(), r[1u].Int(), {r[2u].Double(), r[3u].Double(), r[4u].Double()}});
  }
  for (const JsonIn p : root["parts"]) ReadPart(p, data, problems);
  for (const JsonIn r : root["records"]) {
    TimeRecord rec;
    rec.name = r["name"].String();
    rec.info = r["info"].Doubles();
    rec.info.resize(5, 0.0);
    for (const JsonIn s : r["storeys"]) {
      auto& steps = rec.storeys[{s["storey"].Int(), s["tower"].Int()}];
      for (const JsonIn step : s["steps"]) {
        std::vector<double> six = step.Doubles();
        six.resize(6, 0.0);
        steps.push_back(six);
      }
    }
    data.records.push_back(rec);
  }
}

// The case sets of "tables" are the object's names: whole numbers.
int CaseSetOf(const JsonIn& tables, const std::string& name) {
  int set = 0;
  const char* end = name.data() + name.size();
  const auto [at, ec] = std::from_chars(name.data(), end, set);
  if (ec != std::errc() || at != end || name.empty())
    tables.Refuse("\"" + name + "\" is not a case set number");
  return set;
}

void Read(const JsonIn& root, ResultData& data, std::string& problems) {
  for (const auto& name : root.MemberNames()) data.present.insert(name);
  for (const JsonIn c : root["cases"])
    data.cases.push_back({c["number"].Int(), c["keyword"].String(), c["name"].String()});
  const JsonIn tables = root["tables"];
  for (const auto& key : tables.MemberNames()) {
    auto& kinds = data.tables[CaseSetOf(tables, key)];
    for (const JsonIn k : tables[key.c_str()]) kinds.push_back(k.Int());
  }
  for (const JsonIn m : root["members"]) data.members[{m["member"].Int(), m["case"].Int()}] = Records(m["sections"], 6);
  for (const JsonIn n : root["nodes"]) data.nodes[{n["node"].Int(), n["case"].Int()}] = n["disp"].Doubles();
  for (const JsonIn s : root["storeys"])
    data.storeys[{s["case"].Int(), s["storey"].Int(), s["tower"].Int()}] = s["values"].Doubles();
  data.periods = root["periods"].Doubles();
  data.maxSeismicAngle = root["maxSeismicAngle"].Double();
  ReadKeyed(root, data);
  data.seismicAngles = root["seismicAngles"].Doubles();
  data.referencePoint = root["referencePoint"].Doubles();
  data.blocks = root["blocks"].Int();
  ReadFurther(root, data, problems);
}

}  // namespace

int TimeRecord::StepCount() const {
  std::size_t n = 0;
  for (const auto& [key, steps] : storeys) n = std::max(n, steps.size());
  return static_cast<int>(n);
}

bool ParseResults(const std::string& path, ResultData& data, std::string& error) {
  std::string problems;
  error.clear();
  if (!zavplat::ReadOutsideJsonFile(path, [&](const JsonIn& root) { Read(root, data, problems); })) {
    data = ResultData{};
    return false;
  }
  if (!problems.empty()) error = problems.substr(0, problems.size() - 2);
  return true;
}

}  // namespace zavfea
