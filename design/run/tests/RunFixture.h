// A small building for the run core's tests: n storeys, each with one column and one beam from
// the column's top to a free end, detailing floors for every storey, member forces of two cases.
#pragma once
#include <string>

#include <DrwData.h>
#include <zavSPre.h>

#include "DesignTestSupport.h"
#include "ghDesignRun.h"
#include "ghFloorDrivers.h"
#include "ghRunSteps.h"

namespace runtest {

inline std::string SPre(int storeys) {
  std::string s = R"({"storeys": [)";
  for (int c = 1; c <= storeys; ++c)
    s += (c > 1 ? "," : "") + std::string(R"({"number": )") + std::to_string(c) +
         R"(, "towers": [{"tower": 1, "height": 3.0, "bottom": )" + std::to_string(3.0 * (c - 1)) + "}]}";
  s += R"(], "towers": [{"tower": 1, "system": 10101}], "nodes": [)";
  // Node 2c-1 at the column's foot... node 2c the column's top, node 2c+100 the beam's free end.
  for (int c = 0; c <= storeys; ++c)
    s += (c > 0 ? "," : "") + std::string(R"({"number": )") + std::to_string(c + 1) + R"(, "x": 0, "y": 0, "z": )" +
         std::to_string(3.0 * c) + R"(}, {"number": )" + std::to_string(c + 101) + R"(, "x": 6, "y": 0, "z": )" +
         std::to_string(3.0 * c) + "}";
  s += R"(], "columns": [)";
  for (int c = 1; c <= storeys; ++c)
    s += (c > 1 ? "," : "") + std::string(R"({"number": )") + std::to_string(c) + R"(, "storey": )" + std::to_string(c) +
         R"(, "tower": 1, "modelNo": )" + std::to_string(100 + c) + R"(, "props": {"PMNo": 1}, "nodes": [)" +
         std::to_string(c + 1) + ", " + std::to_string(c) + "]}";
  s += R"(], "beams": [)";
  for (int c = 1; c <= storeys; ++c)
    s += (c > 1 ? "," : "") + std::string(R"({"number": )") + std::to_string(100 + c) + R"(, "storey": )" +
         std::to_string(c) + R"(, "tower": 1, "noInStorey": 1, "modelNo": )" + std::to_string(200 + c) +
         R"(, "props": {"PMNo": 1}, "nodes": [)" + std::to_string(c + 1) + ", " + std::to_string(c + 101) + "]}";
  s += R"(], "subModels": []})";
  return s;
}

inline std::string Drw(int floors) {
  std::string s = R"({"floors": [)";
  for (int i = 0; i < floors; ++i) s += (i ? "," : "") + std::string(R"({"state": 1, "beams": [0], "columns": [1]})");
  return s + "]}";
}

// Forces of beam 101 (9 sections) and column 1 (2 sections) under cases 1 and 2.
inline std::string Results() {
  return R"({"cases": [{"number": 1, "keyword": "DEAD", "name": "DEAD"}, {"number": 2, "keyword": "LIVE", "name": "LIVE"}],
  "tables": {"0": [0, 1]},
  "members": [{"member": 101, "case": 1, "sections": [[1,0,0,0,0,0],[2,0,0,0,0,0],[3,0,0,0,0,0],[4,0,0,0,0,0],
                [5,0,0,0,0,0],[6,0,0,0,0,0],[7,0,0,0,0,0],[8,0,0,0,0,0],[9,0,0,0,0,0]]},
              {"member": 1, "case": 2, "sections": [[-100,0,0,0,0,0],[-110,0,0,0,0,0]]}]})";
}

class RunTest : public dsntest::DesignTest {
 protected:
  // A project at the given module data state with the fixture's files in its folder.
  void MakeProject(int storeys, int state = 3000, bool results = true) {
    project_ = NewProject(state);
    dsntest::WriteFile(project_ + "spre.json", SPre(storeys));
    dsntest::WriteFile(project_ + "drwdata.json", Drw(storeys));
    if (results) {
      dsntest::WriteFile(project_ + "fea.results.json", Results());
      dsntest::WriteFile(project_ + "fea.dat", "*STATIC_LDCASE\r\n1 N=DEAD T=DEAD\r\n2 N=LIVE T=LIVE\r\n*END\r\n");
    }
    drwProjectInfo::ClearData();  // the run loads the detailing project of this folder
    ghDesignRun& run = DesignRun();
    run.m_nRunKind = 4;
    run.m_ProData.m_nModuleState = 3000;
    run.OpenRunLog();
  }
  // Replaces every step by a recorder of (step, storey).
  void RecordSteps() {
    calls_.clear();
    DesignRun().Steps().OverrideAll([this](const std::wstring& name, int floor) { calls_.push_back({name, floor}); });
  }
  void TearDown() override {
    DesignRun().Steps().OverrideAll(nullptr);
    DesignRun().Drivers().m_DesignBeam = nullptr;
    DesignRun().Drivers().m_DesignColumn = nullptr;
    ghDesignRun& run = DesignRun();
    run.m_nByPara = 0;
    run.m_setByPara_Floors.clear();
    run.m_nWeakStoreys = 0;
    DesignTest::TearDown();
  }
  // The storeys at which a step was called, in order.
  std::vector<int> FloorsOf(const std::wstring& name) const {
    std::vector<int> out;
    for (const auto& [n, f] : calls_)
      if (n == name) out.push_back(f);
    return out;
  }
  int Count(const std::wstring& name) const { return static_cast<int>(FloorsOf(name).size()); }
  int State() const {
    int state = 0;
    zavGetModuleDataState(&state);
    return state;
  }
  std::string Log() {
    DesignRun().CloseRunLog();
    return dsntest::ReadFile(project_ + "中间数据/dsnlog.log");
  }
  std::string project_;
  std::vector<std::pair<std::wstring, int>> calls_;
};

}  // namespace runtest
