// One edit in a large project, as a user makes it in a headless session: a standard storey of
// n x n nodes 6 m apart (a beam on every grid line, a column on every node but those of one row,
// a slab in every bay) assembled into 11 natural storeys, then one beam drawn across a bay
// ("zav_Beam_line2p"), one column placed on a free node ("zav_arrange_column") and one grid line
// moved ("zav_edit_move_module"), each a whole command with its undo step and redraws. The
// assembly ("layerbuild") is measured too. Counters: the time of the edit (`per_edit`) and that
// time per member reference of the project (`per_member`): an edit whose time is independent of
// the rest of the model shows a flat `per_edit` from 10 x 10 to 30 x 30 nodes; an assembly that
// is linear in the members a flat `per_member`.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <testkit/answers.h>
#include <testkit/headless_session.h>
#include <testkit/scripted_input.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/SlabGeneration.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "ProjectFolder.h"

namespace {

namespace ans = zavplat::answers;

constexpr double kBay = 6000.0;
constexpr int kStoreys = 11;

void Queue(std::initializer_list<zavplat::Answer> list) {
  for (const auto& a : list) zavplat::ScriptedInput::Instance().Push(a);
}

std::wstring At(double x, double y) { return std::to_wstring(static_cast<int>(x)) + L"," + std::to_wstring(static_cast<int>(y)); }

// The project of one size in its own session; the storey is filled through the creators (not
// timed), the assembly through the storey assembly dialog.
class LargeModel {
 public:
  explicit LargeModel(int n) : n_(n) {
    dir_ = zavtest::NewProjectFolder("zav_edit_bench_");
    zavtest::SessionOptions options;
    options.projectPath = (dir_ / "large").wstring();
    session_ = std::make_unique<zavtest::HeadlessSession>(options);
    session_->SelectStorey(1);
    Fill();
  }
  ~LargeModel() {
    zavplat::ScriptedInput::Instance().Clear();
    session_.reset();
    zavtest::CloseProjectFolder(dir_);
  }
  bool Ok() const { return session_->Ok() && session_->ModelLoaded(); }

  void Assemble() {
    Queue({ans::DialogAction(L"choose 1312 " + std::to_wstring(kStoreys) + L"; type 1123 3300; click 1125; click 1355; ok")});
    session_->Run(L"layerbuild");
  }
  // A beam across the bay next to the last one drawn, from one grid line to the next.
  void DrawBeam() {
    const double x = kBay * (drawn_ % (n_ - 1)) + kBay / 2, y = kBay * (drawn_ / (n_ - 1) % (n_ - 1));
    ++drawn_;
    Queue({ans::Value(L"b=250 h=500"), ans::Point(x, y), ans::Point(x, y + kBay), ans::Key(27)});
    session_->Run(L"zav_Beam_line2p");
  }
  // A column on the next node of the row left free.
  void PlaceColumn() {
    const double x = kBay * (placed_++ % n_), y = kBay * FreeRow();
    Queue({ans::Value(L"b=500 h=500"), ans::PickRef(L"node@" + At(x, y)), ans::Key(27)});
    session_->Run(L"zav_arrange_column");
  }
  // The next grid line along x of the last row moved 1 m down (its nodes stay; it gets new ones).
  void MoveGridLine() {
    const double x = kBay * (moved_++ % (n_ - 1)) + kBay / 2, y = kBay * (n_ - 1);
    Queue({ans::PickRef(L"grid@" + At(x, y)), ans::Key(13), ans::Point(0, 0), ans::Point(0, -1000)});
    session_->Run(L"zav_edit_move_module");
  }
  // Live members of a kind on the standard storey.
  static int Live(int kind) {
    int count = 0;
    if (m4vDbGroup* g = CModelProject::GetCurrentBzc()->GetGroup(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(uid); e && !e->isErased()) ++count;
    return count;
  }
  // Members of the standard storey times the natural storeys they are placed into.
  double MemberReferences() const { return static_cast<double>(members_) * kStoreys; }

 private:
  int FreeRow() const { return n_ / 2; }
  void Fill() {
    CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
    floor->OpenforWrite();
    floor->SetHeight(3300);
    floor->Close();
    int beamId = 0, columnId = 0;
    const int beamDef = GetBlockIdIndex(FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, beamId, 1, L""));
    const int columnDef = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, columnId, 1, L""));
    std::vector<CZAVNode*> nodes;
    for (int j = 0; j < n_; ++j)
      for (int i = 0; i < n_; ++i) nodes.push_back(AddNode(floor, 0, kBay * i, kBay * j, 0, 0, 1));
    auto node = [&](int i, int j) { return nodes[static_cast<std::size_t>(j * n_ + i)]; };
    for (int j = 0; j < n_; ++j)
      for (int i = 0; i < n_; ++i) {
        if (i + 1 < n_) AddBeam(floor, 0, beamDef, AddGrid(floor, 0, node(i, j), node(i + 1, j), nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
        if (j + 1 < n_) AddBeam(floor, 0, beamDef, AddGrid(floor, 0, node(i, j), node(i, j + 1), nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
        if (j != FreeRow()) AddColumn(floor, 0, columnDef, node(i, j), 0, 0, 0, 0.0, 1);
      }
    zavFormSlab();
    members_ = 0;
    for (int kind : {12, 11, 65})
      if (m4vDbGroup* g = floor->GetGroup(kind)) members_ += g->GetCount();
  }

  int n_;
  std::filesystem::path dir_;
  std::unique_ptr<zavtest::HeadlessSession> session_;
  int members_ = 0;
  int drawn_ = 0, placed_ = 0, moved_ = 0;
};

enum class Edit { Assembly, DrawBeam, PlaceColumn, MoveGridLine };

void BM_EditLargeModel(benchmark::State& state, Edit edit) {
  LargeModel model(static_cast<int>(state.range(0)));
  if (edit != Edit::Assembly) model.Assemble();
  if (!model.Ok()) {
    state.SkipWithError("no session with the model library");
    return;
  }
  const int beams = LargeModel::Live(12), columns = LargeModel::Live(11), grids = LargeModel::Live(-2);
  for (auto _ : state) {
    switch (edit) {
      case Edit::Assembly: model.Assemble(); break;
      case Edit::DrawBeam: model.DrawBeam(); break;
      case Edit::PlaceColumn: model.PlaceColumn(); break;
      case Edit::MoveGridLine: model.MoveGridLine(); break;
    }
  }
  // Each edit must have done its work: more beams, one more column, more grid lines.
  const bool done = edit == Edit::Assembly || (edit == Edit::DrawBeam && LargeModel::Live(12) > beams) ||
                    (edit == Edit::PlaceColumn && LargeModel::Live(11) == columns + 1) ||
                    (edit == Edit::MoveGridLine && LargeModel::Live(-2) > grids);
  if (!done) state.SkipWithError("the edit changed nothing");
  state.counters["per_edit"] = benchmark::Counter(1, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["members"] = model.MemberReferences();
  state.counters["per_member"] =
      benchmark::Counter(model.MemberReferences(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each case builds its own model (not timed).
const int kRegistered = [] {
  const std::pair<const char*, Edit> edits[] = {{"assembly", Edit::Assembly},
                                                {"draw_beam", Edit::DrawBeam},
                                                {"place_column", Edit::PlaceColumn},
                                                {"move_grid_line", Edit::MoveGridLine}};
  for (int n : {10, 20, 30})
    for (const auto& [name, edit] : edits)
      benchmark::RegisterBenchmark((std::string("BM_EditLargeModel/") + name).c_str(), BM_EditLargeModel, edit)
          ->Arg(n)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  return 0;
}();

}  // namespace
