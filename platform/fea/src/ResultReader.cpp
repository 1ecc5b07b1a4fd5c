#include "ResultReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <testkit/transcript.h>
#include <testkit/utf8.h>

namespace zavfea {
namespace {

constexpr int kMaxSections = 50;
constexpr int kMaxModes = 1000;  // the callers' arrays of modal values

void Note(const std::string& text) { zavplat::Transcript::Instance().Record(L"fea", zavplat::WideFromUtf8(text)); }

void Copy(const std::vector<double>& from, double* to, int n) {
  for (int i = 0; i < n; ++i) to[i] = i < static_cast<int>(from.size()) ? from[static_cast<std::size_t>(i)] : 0.0;
}

// Correlation of modes j and k (GB 50011 5.2.3-6).
double ModalCorrelation(double tj, double tk, double zj, double zk) {
  const double l = tk / tj;
  const double num = 8.0 * std::sqrt(zj * zk) * (zj + l * zk) * std::pow(l, 1.5);
  const double den = (1.0 - l * l) * (1.0 - l * l) + 4.0 * zj * zk * (1.0 + l * l) * l + 4.0 * (zj * zj + zk * zk) * l * l;
  return num / den;
}

}  // namespace

bool ResultReader::Holds(const char* table, const char* operation) const {
  if (data_.Has(table)) return true;
  if (operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reported_.insert(operation).second)
      Note(std::string(operation) + ": not available (the results hold no " + table + ")");
  }
  return false;
}

const std::vector<double>* ResultReader::Row(const char* table, const std::vector<int>& key, const char* operation) const {
  const auto t = data_.keyed.find(table);
  if (t == data_.keyed.end()) {
    Holds(table, operation);
    return nullptr;
  }
  const auto row = t->second.find(key);
  return row == t->second.end() ? nullptr : &row->second;
}

bool ResultReader::Fill(const char* table, const std::vector<int>& key, double* out, int n, const char* operation) const {
  const std::vector<double>* row = Row(table, key, operation);
  if (!row || !out) return false;
  Copy(*row, out, n);
  return true;
}

bool ResultReader::Sections(const char* table, const std::vector<int>& key, int& sections, double* forces,
                            const char* operation) const {
  sections = 0;
  const std::vector<double>* row = Row(table, key, operation);
  if (!row || !forces) return false;
  sections = std::min(static_cast<int>(row->size() / 6), kMaxSections);
  Copy(*row, forces, sections * 6);
  return true;
}

int ResultReader::GetEigenInfo(int& modeCount, double* periods, int capacity) {
  modeCount = static_cast<int>(data_.periods.size());
  for (int i = 0; periods && i < modeCount && i < capacity; ++i) periods[i] = data_.periods[i];
  return modeCount;
}

bool ResultReader::GetNodeDisp(int node, int loadCase, double* disp6) {
  const auto it = data_.nodes.find({node, loadCase});
  if (it == data_.nodes.end() || !disp6) return false;
  Copy(it->second, disp6, 6);
  return true;
}

bool ResultReader::GetLineMemberForce(int member, int loadCase, int sections, double* forces) {
  const auto it = data_.members.find({member, loadCase});
  if (it == data_.members.end() || !forces || sections <= 0 || sections > kMaxSections) return false;
  Copy(it->second, forces, sections * 6);
  return true;
}

bool ResultReader::GetStoreyForceCQC(int loadCase, int storey, int tower, double* values6) {
  const auto it = data_.storeys.find({loadCase, storey, tower});
  if (it == data_.storeys.end() || !values6) return false;
  Copy(it->second, values6, 6);
  return true;
}

int ResultReader::GetMemberSectionCount(int member, int loadCase) {
  const auto it = data_.members.find({member, loadCase});
  return it == data_.members.end() ? 0 : static_cast<int>(it->second.size() / 6);
}

// ---- further tables ----

int ResultReader::GetGlobalInfo(int* record20) {
  if (!Holds("globalInfo", "GetGlobalInfo") || !record20) return 0;
  for (std::size_t i = 0; i < data_.globalInfo.size() && i < 20; ++i) record20[i] = data_.globalInfo[i];
  return 1;
}

bool ResultReader::GetNodeModeDisp(int node, int mode, double* disp6) {
  return Fill("modalDisp", {node, mode}, disp6, 6, "GetNodeModeDisp");
}
bool ResultReader::GetNodeCaseModeDisp(int node, int loadCase, int mode, double* disp6) {
  return Fill("caseModalDisp", {node, loadCase, mode}, disp6, 6, "GetNodeCaseModeDisp");
}
bool ResultReader::GetLineMemberModalForce(int member, int loadCase, int mode, int& sections, double* forces) {
  return Sections("modalMembers", {member, loadCase, mode}, sections, forces, "GetLineMemberModalForce");
}
bool ResultReader::GetWallBeamForce(int member, int loadCase, int& sections, double* forces) {
  return Sections("wallBeams", {member, loadCase}, sections, forces, "GetWallBeamForce");
}
bool ResultReader::GetWallBeamModalForce(int member, int loadCase, int mode, int& sections, double* forces) {
  return Sections("wallBeamModal", {member, loadCase, mode}, sections, forces, "GetWallBeamModalForce");
}
bool ResultReader::GetWallColumnForce(int member, int loadCase, int& sections, double* forces) {
  return Sections("wallColumns", {member, loadCase}, sections, forces, "GetWallColumnForce");
}
bool ResultReader::GetWallColumnModalForce(int member, int loadCase, int mode, int& sections, double* forces) {
  return Sections("wallColumnModal", {member, loadCase, mode}, sections, forces, "GetWallColumnModalForce");
}
bool ResultReader::GetStoreyForceOfMode(int loadCase, int mode, int storey, int tower, double* values6) {
  return Fill("caseModalStoreyForces", {loadCase, mode, storey, tower}, values6, 6, "GetStoreyForceOfMode");
}
bool ResultReader::GetLineMemberAxes(int member, double* axes9) {
  return Fill("memberAxes", {member}, axes9, 9, "GetLineMemberAxes");
}
bool ResultReader::GetWallColumnAxes(int member, double* axes9) {
  return Fill("wallColumnAxes", {member}, axes9, 9, "GetWallColumnAxes");
}
bool ResultReader::GetWallBeamAxes(int member, double* axes9) {
  return Fill("wallBeamAxes", {member}, axes9, 9, "GetWallBeamAxes");
}

bool ResultReader::GetStoreyMassStiff(int storey, int tower, double* massCentre3, double* stiffCentre3, double* mass3,
                                      double* stiffness3, double* eccentricity3) {
  const std::vector<double>* row = Row("storeyMassStiff", {storey, tower}, "GetStoreyMassStiff");
  if (!row) return false;
  double* outs[] = {massCentre3, stiffCentre3, mass3, stiffness3, eccentricity3};
  for (std::size_t g = 0; g < 5; ++g) {
    if (!outs[g]) continue;
    for (std::size_t i = 0; i < 3; ++i) outs[g][i] = g * 3 + i < row->size() ? (*row)[g * 3 + i] : 0.0;
  }
  return true;
}

bool ResultReader::GetTransferStoreyStiff(int storey, int tower, double* shearX, double* shearY, double* lateralX,
                                          double* lateralY) {
  double v[4];
  if (!Fill("transferStiffness", {storey, tower}, v, 4, "GetTransferStoreyStiff")) return false;
  double* outs[] = {shearX, shearY, lateralX, lateralY};
  for (int i = 0; i < 4; ++i)
    if (outs[i]) *outs[i] = v[i];
  return true;
}

double ResultReader::CombineCQC(int loadCase, const double* modalValues) {
  if (!modalValues) return 0.0;
  if (!Holds("periods", "CombineCQC") || !Holds("dampingRatios", "CombineCQC")) return 0.0;
  const auto known = std::find_if(data_.cases.begin(), data_.cases.end(), [&](const Case& c) { return c.number == loadCase; });
  if (known == data_.cases.end()) return 0.0;
  const std::vector<double>& t = data_.periods;
  const std::vector<double>& z = data_.dampingRatios;
  const std::size_t n = std::min<std::size_t>(t.size(), kMaxModes);
  const bool sound = z.size() >= n && std::all_of(t.begin(), t.begin() + n, [](double x) { return x > 0.0; }) &&
                     std::all_of(z.begin(), z.begin() + n, [](double x) { return x > 0.0; });
  if (!sound) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reported_.insert("CombineCQC periods").second)
      Note("CombineCQC: not available (periods and damping ratios must be positive, one of each per mode)");
    return 0.0;
  }
  double sum = 0.0;
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t k = 0; k < n; ++k)
      sum += ModalCorrelation(t[j], t[k], z[j], z[k]) * modalValues[j] * modalValues[k];
  return std::sqrt(std::max(sum, 0.0));
}

int ResultReader::GetLocalVibrationInfo(int* modes) {
  if (!Holds("localVibration", "GetLocalVibrationInfo")) return 0;
  int n = 0;
  for (const auto& [mode, storeys] : data_.localVibration) {
    if (n >= kMaxModes) break;
    if (modes) modes[n] = mode;
    ++n;
  }
  return n;
}

int ResultReader::GetLocalVibrationStoreys(int mode, int* storeys, int* towers) {
  if (!Holds("localVibration", "GetLocalVibrationStoreys")) return 0;
  const auto it = data_.localVibration.find(mode);
  if (it == data_.localVibration.end()) return 0;
  int n = 0;
  for (const auto& [storey, tower] : it->second) {
    if (storeys) storeys[n] = storey;
    if (towers) towers[n] = tower;
    ++n;
  }
  return n;
}

int ResultReader::GetDampingRatios(double* ratios) {
  if (!Holds("dampingRatios", "GetDampingRatios")) return 0;
  const int n = std::min(static_cast<int>(data_.dampingRatios.size()), kMaxModes);
  if (ratios) Copy(data_.dampingRatios, ratios, n);
  return n;
}

const Part* ResultReader::FindPart(int group, int part, const char* operation) const {
  if (!Holds("parts", operation)) return nullptr;
  const auto it = data_.parts.find({group, part});
  return it == data_.parts.end() ? nullptr : &it->second;
}

int ResultReader::GetPartNodeCoord(int group, int part, double* xyz, int* codes) {
  const Part* p = FindPart(group, part, "GetPartNodeCoord");
  if (!p) return 0;
  if (xyz) std::copy(p->points.begin(), p->points.end(), xyz);
  if (codes) std::copy(p->codes.begin(), p->codes.end(), codes);
  return static_cast<int>(p->codes.size());
}

namespace {
// The per-point values of a part under a key; the point count, 0 when not held.
template <class Map, class Key>
int PointTable(const Part* p, const Map& map, const Key& key, double* out) {
  if (!p) return 0;
  const auto it = map.find(key);
  if (it == map.end() || it->second.empty()) return 0;
  if (out) std::copy(it->second.begin(), it->second.end(), out);
  return static_cast<int>(p->codes.size());
}
}  // namespace

int ResultReader::GetPartNodeStress(int group, int part, int loadCase, double* values12) {
  const Part* p = FindPart(group, part, "GetPartNodeStress");
  return p ? PointTable(p, p->stress, loadCase, values12) : 0;
}
int ResultReader::GetPartNodeStressSigma(int group, int part, int loadCase, int selector, double* values10) {
  const Part* p = FindPart(group, part, "GetPartNodeStressSigma");
  return p ? PointTable(p, p->sigma, std::make_pair(loadCase, selector), values10) : 0;
}
int ResultReader::GetPartNodeDisp(int group, int part, int loadCase, double* values6) {
  const Part* p = FindPart(group, part, "GetPartNodeDisp");
  return p ? PointTable(p, p->disp, loadCase, values6) : 0;
}

int ResultReader::GetPartElements(int group, int part, int* ids, int* nodeCounts, int* nodes4, int* gaussCounts,
                                  int* gauss4, int* centres, double* thickness) {
  const Part* p = FindPart(group, part, "GetPartElements");
  if (!p) return 0;
  const int n = static_cast<int>(p->elements.size());
  for (int i = 0; i < n; ++i) {
    const PartElement& e = p->elements[static_cast<std::size_t>(i)];
    if (ids) ids[i] = e.id;
    if (nodeCounts) nodeCounts[i] = static_cast<int>(e.nodes.size());
    if (gaussCounts) gaussCounts[i] = static_cast<int>(e.gauss.size());
    for (int k = 0; k < 4; ++k) {
      if (nodes4) nodes4[4 * i + k] = k < static_cast<int>(e.nodes.size()) ? e.nodes[static_cast<std::size_t>(k)] : 0;
      if (gauss4) gauss4[4 * i + k] = k < static_cast<int>(e.gauss.size()) ? e.gauss[static_cast<std::size_t>(k)] : 0;
    }
    if (centres) centres[i] = e.centre;
    if (thickness) thickness[i] = e.thickness;
  }
  return n;
}

bool ResultReader::GetElementAxesEx(int group, int number, double* axis1, double* axis2, double* axis3, double* origin) {
  const std::vector<double>* row = Row("elementAxes", {group, number}, "GetElementAxesEx");
  if (!row) return false;
  double* outs[] = {axis1, axis2, axis3, origin};
  for (std::size_t g = 0; g < 4; ++g)
    if (outs[g])
      for (std::size_t i = 0; i < 3; ++i) outs[g][i] = g * 3 + i < row->size() ? (*row)[g * 3 + i] : 0.0;
  return true;
}

bool ResultReader::GetElementAxes(int group, int number, double* axes9, int) {
  return Fill("elementAxes", {group, number}, axes9, 9, "GetElementAxes");
}

int ResultReader::GetBucklingEigen(double* factors, double* criticalValues) {
  if (!Holds("buckling", "GetBucklingEigen")) return 0;
  const int n = std::min(static_cast<int>(data_.bucklingFactors.size()), kMaxModes);
  if (factors) Copy(data_.bucklingFactors, factors, n);
  if (criticalValues) Copy(data_.bucklingCritical, criticalValues, n);
  return n;
}

bool ResultReader::GetNodeBucklingDisp(int node, int mode, double* disp6) {
  return Fill("bucklingDisp", {node, mode}, disp6, 6, "GetNodeBucklingDisp");
}

int ResultReader::GetElementStress(int element, int point, int loadCase, int, double* records12) {
  const std::vector<double>* row = Row("elementStress", {element, point, loadCase}, "GetElementStress");
  if (!row) return 0;
  if (records12) std::copy(row->begin(), row->end(), records12);
  return static_cast<int>(row->size() / 12);
}

bool ResultReader::GetElementForceByKind(int kind, int element, int loadCase, int mode, int& sections, double* forces) {
  return Sections("elementForces", {kind, element, loadCase, mode}, sections, forces, "GetElementForceByKind");
}

int ResultReader::GetStoreyTable(int kind, int* storeys, int* towers, double* values3) {
  if (!Holds("storeyTables", "GetStoreyTable")) return 0;
  const auto it = data_.storeyTables.find(kind);
  if (it == data_.storeyTables.end()) return 0;
  int n = 0;
  for (const StoreyTableRow& row : it->second) {
    if (storeys) storeys[n] = row.storey;
    if (towers) towers[n] = row.tower;
    if (values3) std::copy(row.values, row.values + 3, values3 + 3 * n);
    ++n;
  }
  return n;
}

int ResultReader::GetBaseShear(int loadCase, int tower, int kind, double* values6) {
  return Fill("baseShears", {loadCase, tower, kind}, values6, 6, "GetBaseShear") ? 1 : 0;
}

// ---- time history ----

int ResultReader::GetRecordCount() {
  return Holds("records", "GetRecordCount") ? static_cast<int>(data_.records.size()) : 0;
}

bool ResultReader::GetRecordName(int index, char* name256) {
  if (!Holds("records", "GetRecordName") || !name256 || index < 1 || index > static_cast<int>(data_.records.size()))
    return false;
  const std::string& name = data_.records[static_cast<std::size_t>(index - 1)].name;
  const std::size_t n = std::min<std::size_t>(name.size(), 255);
  std::memcpy(name256, name.data(), n);
  name256[n] = '\0';
  return true;
}

bool ResultReader::SelectRecord(const char* name) {
  current_ = -1;
  if (!Holds("records", "SelectRecord") || !name) return false;
  for (std::size_t i = 0; i < data_.records.size(); ++i)
    if (data_.records[i].name == name) current_ = static_cast<int>(i);
  return current_ >= 0;
}

const TimeRecord* ResultReader::Current(const char* operation) const {
  if (!Holds("records", operation) || current_ < 0) return nullptr;
  return &data_.records[static_cast<std::size_t>(current_)];
}

bool ResultReader::GetStepCount(int& count, double* info5) {
  count = 0;
  const TimeRecord* r = Current("GetStepCount");
  if (!r) return false;
  count = r->StepCount();
  if (info5) Copy(r->info, info5, 5);
  return true;
}

bool ResultReader::GetStoreyStepValues(int storey, int tower, int step, double* values6) {
  const TimeRecord* r = Current("GetStoreyStepValues");
  if (!r || !values6) return false;
  const auto it = r->storeys.find({storey, tower});
  if (it == r->storeys.end() || step < 0 || step >= static_cast<int>(it->second.size())) return false;
  Copy(it->second[static_cast<std::size_t>(step)], values6, 6);
  return true;
}

// ---- load cases ----

int ResultReader::GetCaseNumbers(int* numbers) {
  const int n = static_cast<int>(data_.cases.size());
  for (int i = 0; numbers && i < n; ++i) numbers[i] = data_.cases[static_cast<std::size_t>(i)].number;
  return n;
}

bool ResultReader::GetCaseNames(int number, wchar_t* keyword256, wchar_t* name256) {
  const auto c = std::find_if(data_.cases.begin(), data_.cases.end(), [&](const Case& x) { return x.number == number; });
  if (c == data_.cases.end()) return false;
  const auto put = [](const std::string& utf8, wchar_t* out) {
    if (!out) return;
    const std::wstring w = zavplat::WideFromUtf8(utf8).substr(0, 255);
    std::copy(w.begin(), w.end(), out);
    out[w.size()] = L'\0';
  };
  put(c->keyword, keyword256);
  put(c->name, name256);
  return true;
}

// ---- tables of the whole-building steps ----

int ResultReader::GetSeismicAngles(double* angles, int capacity) {
  const int n = static_cast<int>(data_.seismicAngles.size());
  for (int i = 0; angles && i < n && i < capacity; ++i) angles[i] = data_.seismicAngles[i];
  return n;
}
bool ResultReader::GetModalStoreyForce(int mode, int storey, int tower, double* v) {
  return Fill("modalStoreyForces", {mode, storey, tower}, v, 6);
}
bool ResultReader::GetStoreyStiffness(int storey, int tower, double* v) { return Fill("storeyStiffness", {storey, tower}, v, 6); }
bool ResultReader::GetNodeModalDisp(int node, int mode, double* v) { return Fill("modalDisp", {node, mode}, v, 6); }
bool ResultReader::GetStoreyLateralForce(int loadCase, int storey, int tower, double* v) {
  return Fill("lateralForces", {loadCase, storey, tower}, v, 6);
}
bool ResultReader::GetVerticalSeismicForce(int storey, int tower, double& value) {
  return Fill("verticalSeismic", {storey, tower}, &value, 1);
}
bool ResultReader::GetRandomShear(int storey, int tower, int direction, double& value) {
  return Fill("randomShears", {storey, tower, direction}, &value, 1);
}
bool ResultReader::GetReferencePoint(double* xyz) {
  if (data_.referencePoint.size() < 3 || !xyz) return false;
  Copy(data_.referencePoint, xyz, 3);
  return true;
}
int ResultReader::GetIsolator(int number, double* props, int capacity, int& known) {
  known = 0;
  const auto t = data_.keyed.find("isolators");
  if (t == data_.keyed.end()) return 0;
  for (const auto& [key, values] : t->second) {
    if (key[0] != number) continue;
    known = key[1];
    const int n = static_cast<int>(values.size());
    for (int i = 0; props && i < n && i < capacity; ++i) props[i] = values[static_cast<std::size_t>(i)];
    return n;
  }
  return 0;
}
int ResultReader::SolveStoreyForces(int loadCase, const double*, int count) {
  Note("storey forces of case " + std::to_string(loadCase) + " (" + std::to_string(count) +
       " values) handed over: no solver here");
  return -1;
}

}  // namespace zavfea
