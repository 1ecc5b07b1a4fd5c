// The stand-in of zavfea64: results that an outside solver wrote, read from the job folder.
#include "zavfea.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/modules.h>

namespace {

void Note(const std::string& text) { zavplat::Transcript::Instance().Record(L"fea", zavplat::WideFromUtf8(text)); }

struct Case {
  int number = 0;
  std::string keyword, name;
};

// What one result file holds.
struct ResultData {
  std::vector<Case> cases;
  std::map<int, std::vector<int>> tables;                         // case set -> kinds
  std::map<std::pair<int, int>, std::vector<double>> members;      // (member, case) -> 6 per section
  std::map<std::pair<int, int>, std::vector<double>> nodes;        // (node, case) -> 6
  std::map<std::tuple<int, int, int>, std::vector<double>> storeys;  // (case, storey, tower) -> 6
  std::vector<double> periods;
  double maxSeismicAngle = 0.0;
};

std::vector<double> Numbers(const Json::Value& v) {
  std::vector<double> out;
  for (const auto& x : v) out.push_back(x.asDouble());
  return out;
}

// Parses a result file; false (and a log line naming the file and the error's line) when it is
// not valid.
bool Parse(const std::string& path, const std::string& text, ResultData& data) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
    std::string first = errors.substr(0, errors.find('\n'));
    Note("cannot read " + path + ": " + (first.empty() ? "not a JSON object" : first));
    return false;
  }
  try {
    for (const auto& c : root["cases"]) data.cases.push_back({c["number"].asInt(), c["keyword"].asString(), c["name"].asString()});
    for (const auto& key : root["tables"].getMemberNames())
      for (const auto& k : root["tables"][key]) data.tables[std::stoi(key)].push_back(k.asInt());
    for (const auto& m : root["members"]) {
      std::vector<double> forces;
      for (const auto& section : m["sections"]) {
        std::vector<double> six = Numbers(section);
        six.resize(6, 0.0);
        forces.insert(forces.end(), six.begin(), six.end());
      }
      data.members[{m["member"].asInt(), m["case"].asInt()}] = forces;
    }
    for (const auto& n : root["nodes"]) data.nodes[{n["node"].asInt(), n["case"].asInt()}] = Numbers(n["disp"]);
    for (const auto& s : root["storeys"])
      data.storeys[{s["case"].asInt(), s["storey"].asInt(), s["tower"].asInt()}] = Numbers(s["values"]);
    data.periods = Numbers(root["periods"]);
    data.maxSeismicAngle = root.get("maxSeismicAngle", 0.0).asDouble();
  } catch (const std::exception& e) {
    Note("cannot read " + path + ": " + e.what());
    data = ResultData{};
    return false;
  }
  return true;
}

class Reader : public FeaResultReaderInterface {
 public:
  explicit Reader(const ResultData& data) : data_(data) {}
  int GetEigenInfo(int& modeCount, double* periods, int capacity) override {
    modeCount = static_cast<int>(data_.periods.size());
    for (int i = 0; periods && i < modeCount && i < capacity; ++i) periods[i] = data_.periods[i];
    return modeCount;
  }
  bool GetNodeDisp(int node, int loadCase, double* disp6) override {
    const auto it = data_.nodes.find({node, loadCase});
    if (it == data_.nodes.end() || !disp6) return false;
    for (int i = 0; i < 6; ++i) disp6[i] = i < static_cast<int>(it->second.size()) ? it->second[i] : 0.0;
    return true;
  }
  bool GetLineMemberForce(int member, int loadCase, int sections, double* forces) override {
    const auto it = data_.members.find({member, loadCase});
    if (it == data_.members.end() || !forces || sections <= 0 || sections > 50) return false;
    const std::size_t want = static_cast<std::size_t>(sections) * 6;
    for (std::size_t i = 0; i < want; ++i) forces[i] = i < it->second.size() ? it->second[i] : 0.0;
    return true;
  }
  bool GetStoreyForceCQC(int loadCase, int storey, int tower, double* values6) override {
    const auto it = data_.storeys.find({loadCase, storey, tower});
    if (it == data_.storeys.end() || !values6) return false;
    for (int i = 0; i < 6; ++i) values6[i] = i < static_cast<int>(it->second.size()) ? it->second[i] : 0.0;
    return true;
  }
  double GetMaxSeismicAngle() override { return data_.maxSeismicAngle; }
  int GetMemberSectionCount(int member, int loadCase) override {
    const auto it = data_.members.find({member, loadCase});
    return it == data_.members.end() ? 0 : static_cast<int>(it->second.size() / 6);
  }

 private:
  const ResultData& data_;
};

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return folder + (last == '/' || last == '\\' ? "" : "/") + name;
}

// The job's base name ("fea.dat" -> "fea"); the name must be a plain file name.
bool JobBase(const char* dataFile, std::string& base) {
  if (!dataFile) return false;
  base = dataFile;
  if (base.empty() || base.find_first_of("/\\") != std::string::npos || base == "." || base == "..") return false;
  const auto dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return true;
}

class Results : public FeaResultsInterface {
 public:
  explicit Results(std::string name) : name_(std::move(name)) {}
  int ReadResults(int) override { return loaded_ ? static_cast<int>(data_.cases.size()) : 0; }
  void Close() override {
    readers_.clear();
    data_ = ResultData{};
    loaded_ = false;
  }
  FeaResultReaderInterface* GetReader(int caseSet, int kind) override {
    const auto it = data_.tables.find(caseSet);
    if (!loaded_ || it == data_.tables.end()) return nullptr;
    if (std::find(it->second.begin(), it->second.end(), kind) == it->second.end()) return nullptr;
    auto& slot = readers_[{caseSet, kind}];
    if (!slot) slot = std::make_unique<Reader>(data_);
    return slot.get();
  }
  const char* GetLogFile() override { return logFile_.c_str(); }
  void SetLanguage(const char* language) override {
    language_ = language ? language : "";
    Note(name_ + ": language " + language_);
  }
  void SetDataFile(const char* path) override { dataFile_ = path ? path : ""; }
  int Export(int, const char*, int) override {
    Note(name_ + ": export: not available");
    return 0;
  }
  int OpenFiles(const char* dataFile, const char* folder) override {
    Close();
    std::string base;
    if (!JobBase(dataFile, base) || !folder) return 0;
    folder_ = zavplat::ToHostPath(zavplat::AnsiToWide(folder));  // ANSI code page, as callers pass it
    job_ = base;
    const std::string path = Join(folder_, base + ".results.json");
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::stringstream text;
    text << in.rdbuf();
    loaded_ = Parse(path, text.str(), data_);
    return loaded_ ? 1 : 0;
  }
  void SetAnalysisFiles(const char*, const char*) override {}
  int RunAnalysis(const char* dataFile) override {
    std::string base;
    if (!JobBase(dataFile, base)) base = "fea";
    logFile_ = Join(folder_, base + ".log");
    std::ofstream(logFile_) << "no finite-element solver is available here: the job " << base
                            << " was not analysed; results written by an outside solver are read from "
                            << base << ".results.json\n";
    Note(name_ + ": analysis of " + base + ": no solver available");
    return -1;
  }
  void SetProgressCallback(FeaProgressCallback callback) override { progress_ = callback; }
  void SetStartTick(unsigned tick) override { startTick_ = tick; }
  void SetModalMassOption(int option) override { massOption_ = option; }
  void SetWholeModel(int whole) override { Note(name_ + ": whole model " + std::to_string(whole)); }
  void SetResultState(int state) override { resultState_ = state; }
  int RunDataFile(int, int, int) override {
    Note(name_ + ": data file " + dataFile_ + ": no solver available");
    return -1;
  }
  int GetCaseCount() override { return static_cast<int>(data_.cases.size()); }
  bool GetCase(int index, int& number, const char*& keyword, const char*& name) override {
    if (index < 0 || index >= GetCaseCount()) return false;
    number = data_.cases[index].number;
    keyword = data_.cases[index].keyword.c_str();
    name = data_.cases[index].name.c_str();
    return true;
  }

 private:
  std::string name_, language_, dataFile_, folder_, job_, logFile_;
  ResultData data_;
  bool loaded_ = false;
  std::map<std::pair<int, int>, std::unique_ptr<Reader>> readers_;
  FeaProgressCallback progress_ = nullptr;
  unsigned startTick_ = 0;
  int massOption_ = 1;
  int resultState_ = 1;
};

FeaResultsInterface* GetInterface(const char* name) { return new Results(name ? name : ""); }
void ReleaseInterface(FeaResultsInterface* results) { delete results; }

}  // namespace

namespace zavplat {
void RegisterFeaModule() {
  RegisterModule(L"zavfea64.dll", {Export("GetZAVFeaInterfaceEx", &GetInterface),
                                   Export("ReleaseZAVFeaInterface", &ReleaseInterface)});
}
}  // namespace zavplat
