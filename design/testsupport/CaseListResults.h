// A result set that answers only its load cases (shared by the load-case tests and the
// combination benchmark).
#pragma once
#include <string>
#include <vector>

#include <zavfea.h>

namespace dsntest {

class CaseListResults : public FeaResultsInterface {
 public:
  struct Case {
    int number;
    std::string keyword, name;
  };
  std::vector<Case> cases;
  int ReadResults(int) override { return static_cast<int>(cases.size()); }
  void Close() override {}
  FeaResultReaderInterface* GetReader(int, int) override { return nullptr; }
  const char* GetLogFile() override { return nullptr; }
  void SetLanguage(const char*) override {}
  void SetDataFile(const char*) override {}
  int Export(int, const char*, int) override { return 0; }
  int OpenFiles(const char*, const char*) override { return 0; }
  void SetAnalysisFiles(const char*, const char*) override {}
  int RunAnalysis(const char*) override { return -1; }
  void SetProgressCallback(FeaProgressCallback) override {}
  void SetStartTick(unsigned) override {}
  void SetModalMassOption(int) override {}
  void SetWholeModel(int) override {}
  void SetResultState(int) override {}
  int RunDataFile(int, int, int) override { return 0; }
  int GetCaseCount() override { return static_cast<int>(cases.size()); }
  bool GetCase(int i, int& number, const char*& keyword, const char*& name) override {
    if (i < 0 || i >= GetCaseCount()) return false;
    number = cases[i].number;
    keyword = cases[i].keyword.c_str();
    name = cases[i].name.c_str();
    return true;
  }
};

}  // namespace dsntest
