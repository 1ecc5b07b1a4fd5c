// The stand-in of zavfea64: results that an outside solver wrote, read from the job folder.
#include "zavfea.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ResultData.h"
#include "ResultReader.h"

#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/modules.h>

namespace {

void Note(const std::string& text) { zavplat::Transcript::Instance().Record(L"fea", zavplat::WideFromUtf8(text)); }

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
    data_ = zavfea::ResultData{};
    loaded_ = false;
  }
  FeaResultReaderInterface* GetReader(int caseSet, int kind) override {
    const auto it = data_.tables.find(caseSet);
    if (!loaded_ || it == data_.tables.end()) return nullptr;
    if (std::find(it->second.begin(), it->second.end(), kind) == it->second.end()) return nullptr;
    auto& slot = readers_[{caseSet, kind}];
    if (!slot) slot = std::make_unique<zavfea::ResultReader>(data_);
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 0;
    std::string error;
    loaded_ = zavfea::ParseResults(path, data_, error);
    if (loaded_ && !error.empty()) Note("read " + path + " without " + error);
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
  zavfea::ResultData data_;
  bool loaded_ = false;
  std::map<std::pair<int, int>, std::unique_ptr<zavfea::ResultReader>> readers_;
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
