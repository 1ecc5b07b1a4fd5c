// The beam and column floor drivers on generated storeys: reading, joints, the design loops on 1
// and 15 threads and the storey's save into the member result file. Counters report the time per
// member of each step; it should not rise with the storey size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <omp.h>

#include <DrwData.h>
#include <zavSPre.h>

#include "PluginEntryDsn.h"
#include "ghDesign_Beam.h"
#include "ghDesign_Column.h"
#include "ghFloorDrivers.h"
#include "ghResultFileSet.h"

namespace {

// A storey of `beams` beams in a row along x (node i to i+1) and a column at every other node.
std::string WriteStorey(int beams) {
  const std::string dir = "/tmp/zav_bench_floor_" + std::to_string(::getpid()) + "_" + std::to_string(beams);
  std::filesystem::create_directories(dir);
  std::ofstream out(dir + "/spre.json");
  out << R"({"storeys": [{"number": 1, "towers": [{"tower": 1, "height": 3.0}]}], "nodes": [)";
  for (int i = 0; i <= beams; ++i)
    out << (i ? "," : "") << R"({"number": )" << i + 1 << R"(, "x": )" << 6 * i << R"(, "y": 0, "z": 3}, {"number": )"
        << 100000 + i + 1 << R"(, "x": )" << 6 * i << R"(, "y": 0, "z": 0})";
  out << R"(], "beams": [)";
  for (int i = 0; i < beams; ++i)
    out << (i ? "," : "") << R"({"number": )" << 200000 + i << R"(, "storey": 1, "tower": 1, "noInStorey": )" << i + 1
        << R"(, "props": {"PMNo": )" << i + 1 << R"(}, "nodes": [)" << i + 1 << ", " << i + 2 << "]}";
  out << R"(], "columns": [)";
  for (int i = 0, k = 0; i <= beams; i += 2, ++k)
    out << (k ? "," : "") << R"({"number": )" << k + 1 << R"(, "storey": 1, "tower": 1, "props": {"PMNo": )" << k + 1
        << R"(}, "nodes": [)" << i + 1 << ", "
        << 100000 + i + 1 << "]}";
  out << "]}";
  return dir;
}

void BM_FloorDrivers(benchmark::State& state) {
  EnsureDesignStarted();
  const int beams = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  const std::string dir = WriteStorey(beams);
  zavplat::SPreSetFolder(std::wstring(dir.begin(), dir.end()));
  drwModelFloor floor;  // a cast-in-place segment for every beam and column
  floor.m_BeamPrecast.assign(static_cast<std::size_t>(beams), 0);
  floor.m_ColumnPrecast.assign(static_cast<std::size_t>(beams / 2 + 1), 0);
  ghFloorInputs in;
  in.pFP = GetFP();
  in.pFloor = &floor;
  double read = 0, joints = 0, design = 0, save = 0;
  auto seconds = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
  for (auto _ : state) {
    ghFloorDrivers d;
    d.m_Inputs = in;
    d.m_DesignBeam = [](ghComBeam& b) { return b.m_nWholeNo > 0 ? 1 : 0; };
    d.m_DesignColumn = [](ghComColumn& c) { return c.m_nWholeNo > 0 ? 1 : 0; };
    const auto t0 = std::chrono::steady_clock::now();
    d.m_Beam.Read(1, in);
    d.m_Column.Read(1, in);
    const auto t1 = std::chrono::steady_clock::now();
    for (INT_PTR i = 0; i < d.m_Column.m_arrColumn.GetSize(); ++i) {  // one main column per column
      auto* main = new ghComMainColumn;
      main->m_nNo = static_cast<int>(i) + 1;
      main->m_arrColumn.Add(d.m_Column.m_arrColumn[i]);
      d.m_Column.m_arrMainColumn.Add(main);
    }
    d.m_Column.FormJoints(d.m_Beam, in);
    const auto t2 = std::chrono::steady_clock::now();
    omp_set_num_threads(threads);
    d.m_Beam.Design(d.m_DesignBeam);
    d.m_Column.Design(d.m_DesignColumn);
    const auto t3 = std::chrono::steady_clock::now();
    ghResultFileSet files;
    files.m_strBaseFolder = CString(std::wstring(dir.begin(), dir.end()).c_str());
    ghMemberResultIndex index;
    index.StartRun(1);
    SaveFloorDesignResults(files, index, 1, 1, d.Records());
    const auto t4 = std::chrono::steady_clock::now();
    read += seconds(t0, t1);
    joints += seconds(t1, t2);
    design += seconds(t2, t3);
    save += seconds(t3, t4);
  }
  const double members = static_cast<double>(state.iterations()) * (beams + beams / 2 + 1);
  state.counters["read_us_per_member"] = 1e6 * read / members;
  state.counters["joints_us_per_member"] = 1e6 * joints / members;
  state.counters["design_us_per_member"] = 1e6 * design / members;
  state.counters["save_us_per_member"] = 1e6 * save / members;
  zavplat::SPreSetFolder(L"");
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_FloorDrivers)
    ->ArgsProduct({{1000, 5000, 20000}, {1, 15}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
