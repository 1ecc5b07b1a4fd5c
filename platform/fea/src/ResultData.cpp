// The parser of the stand-in's result file (README of this folder).
#include "ResultData.h"

#include <algorithm>

#include <jsonfile/JsonFile.h>

namespace zavfea {
namespace {

using zavplat::JsonDoubles;
using zavplat::JsonInts;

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
std::vector<double> Records(const Json::Value& list, int width) {
  std::vector<double> out;
  for (const auto& record : list) {
    std::vector<double> r = JsonDoubles(record);
    r.resize(static_cast<std::size_t>(width), 0.0);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

// Per-point values of a part: one record per point; false when the count differs.
bool PointValues(const Json::Value& list, int width, std::size_t points, std::vector<double>& out) {
  if (list.size() != points) return false;
  out = Records(list, width);
  return true;
}

void ReadPart(const Json::Value& p, ResultData& data, std::string& problems) {
  Part& part = data.parts[{p["group"].asInt(), p["part"].asInt()}];
  for (const auto& point : p["points"]) {
    std::vector<double> v = JsonDoubles(point);
    v.resize(4, 0.0);
    part.points.insert(part.points.end(), v.begin(), v.begin() + 3);
    part.codes.push_back(static_cast<int>(v[3]));
  }
  for (const auto& e : p["elements"]) {
    PartElement el;
    el.id = e["id"].asInt();
    el.nodes = JsonInts(e["nodes"]);
    el.gauss = JsonInts(e["gauss"]);
    el.nodes.resize(std::min<std::size_t>(el.nodes.size(), 4));
    el.gauss.resize(std::min<std::size_t>(el.gauss.size(), 4));
    el.centre = e.get("centre", 0).asInt();
    el.thickness = e.get("thickness", 0.0).asDouble();
    part.elements.push_back(el);
  }
  const std::size_t n = part.codes.size();
  const std::string where = "part " + p["group"].asString() + "/" + p["part"].asString();
  // A table whose record count is not the point count is left out (and named in `problems`).
  const auto read = [&](auto& map, const auto& key, const Json::Value& values, int width, const char* what) {
    if (!PointValues(values, width, n, map[key])) {
      map.erase(key);
      problems += where + " " + what + ": not one record per point; ";
    }
  };
  for (const auto& d : p["disp"]) read(part.disp, d["case"].asInt(), d["values"], 6, "disp");
  for (const auto& d : p["stress"]) read(part.stress, d["case"].asInt(), d["values"], 12, "stress");
  for (const auto& d : p["sigma"])
    read(part.sigma, std::make_pair(d["case"].asInt(), d.get("selector", 0).asInt()), d["values"], 10, "sigma");
}

void ReadKeyed(const Json::Value& root, ResultData& data) {
  for (const KeyedTable& t : KeyedTables()) {
    if (!root.isMember(t.name)) continue;
    auto& table = data.keyed[t.name];
    for (const auto& row : root[t.name]) {
      std::vector<int> key;
      for (const char* k : t.keys) key.push_back(row.get(k, 0).asInt());
      const Json::Value& v = row[t.values];
      table[key] = t.width ? Records(v, t.width) : v.isArray() ? JsonDoubles(v) : std::vector<double>{v.asDouble()};
    }
  }
}

void ReadFurther(const Json::Value& root, ResultData& data, std::string& problems) {
  data.globalInfo = JsonInts(root["globalInfo"]);
  data.dampingRatios = JsonDoubles(root["dampingRatios"]);
  for (const auto& b : root["buckling"]) {
    data.bucklingFactors.push_back(b["factor"].asDouble());
    data.bucklingCritical.push_back(b["critical"].asDouble());
  }
  for (const auto& l : root["localVibration"]) {
    auto& list = data.localVibration[l["mode"].asInt()];
    for (const auto& st : l["storeys"]) {
      const std::vector<int> pair = JsonInts(st);
      if (pair.size() >= 2) list.emplace_back(pair[0], pair[1]);
    }
  }
  for (const auto& t : root["storeyTables"]) {
    auto& rows = data.storeyTables[t["kind"].asInt()];
    for (const auto& r : t["rows"]) {
      std::vector<double> row = JsonDoubles(r);
      row.resize(5, 0.0);
      rows.push_back(row);
    }
  }
  for (const auto& p : root["parts"]) ReadPart(p, data, problems);
  for (const auto& r : root["records"]) {
    TimeRecord rec;
    rec.name = r["name"].asString();
    rec.info = JsonDoubles(r["info"]);
    rec.info.resize(5, 0.0);
    for (const auto& s : r["storeys"]) {
      auto& steps = rec.storeys[{s["storey"].asInt(), s["tower"].asInt()}];
      for (const auto& step : s["steps"]) {
        std::vector<double> six = JsonDoubles(step);
        six.resize(6, 0.0);
        steps.push_back(six);
      }
    }
    data.records.push_back(rec);
  }
}

}  // namespace

int TimeRecord::StepCount() const {
  std::size_t n = 0;
  for (const auto& [key, steps] : storeys) n = std::max(n, steps.size());
  return static_cast<int>(n);
}

bool ParseResults(const std::string& path, ResultData& data, std::string& error) {
  Json::Value root;
  if (!zavplat::ReadJsonObject(path, root, error)) {
    if (error.empty()) error = "not a JSON object";
    return false;
  }
  try {
    for (const auto& name : root.getMemberNames()) data.present.insert(name);
    for (const auto& c : root["cases"]) data.cases.push_back({c["number"].asInt(), c["keyword"].asString(), c["name"].asString()});
    for (const auto& key : root["tables"].getMemberNames())
      for (const auto& k : root["tables"][key]) data.tables[std::stoi(key)].push_back(k.asInt());
    for (const auto& m : root["members"]) data.members[{m["member"].asInt(), m["case"].asInt()}] = Records(m["sections"], 6);
    for (const auto& n : root["nodes"]) data.nodes[{n["node"].asInt(), n["case"].asInt()}] = JsonDoubles(n["disp"]);
    for (const auto& s : root["storeys"])
      data.storeys[{s["case"].asInt(), s["storey"].asInt(), s["tower"].asInt()}] = JsonDoubles(s["values"]);
    data.periods = JsonDoubles(root["periods"]);
    data.maxSeismicAngle = root.get("maxSeismicAngle", 0.0).asDouble();
    ReadKeyed(root, data);
    data.seismicAngles = JsonDoubles(root["seismicAngles"]);
    data.referencePoint = JsonDoubles(root["referencePoint"]);
    data.blocks = root.get("blocks", 0).asInt();
    std::string problems;
    ReadFurther(root, data, problems);
    if (!problems.empty()) error = problems.substr(0, problems.size() - 2);
  } catch (const std::exception& e) {
    error = e.what();
    data = ResultData{};
    return false;
  }
  return true;
}

}  // namespace zavfea
