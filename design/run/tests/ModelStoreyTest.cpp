// The storey walks read each natural storey's standard storey of the building model into the
// model library's read buffers before its steps run.
#include <algorithm>
#include <map>

#include "DesignModel.h"
#include "RunFixture.h"

using runtest::RunTest;

namespace {

class ModelStoreyTest : public RunTest {
 protected:
  // Standard storey held by the read buffers when each step of a storey runs, per storey.
  std::map<int, int> HeldPerStorey() {
    std::map<int, int> held;
    DesignRun().Steps().OverrideAll([&held](const std::wstring&, int floor) {
      int* njb = nullptr;
      zavGetLayer(nullptr, &njb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
      if (floor > 0) held[floor] = *njb;
    });
    DesignRun().Run();
    return held;
  }
  static int StandardOf(int natural) {
    int bzc = 0;
    zavBzcByZrc(natural, &bzc);
    return bzc;
  }
};

TEST_F(ModelStoreyTest, EachStoreyRunsOnItsStandardStorey) {
  MakeProject(3);
  dsntest::DesignModel model;
  model.BuildAndRead();
  ASSERT_NE(StandardOf(1), StandardOf(3));
  const std::map<int, int> held = HeldPerStorey();
  ASSERT_EQ(held.size(), 3u);
  for (const auto& [floor, bzc] : held) EXPECT_EQ(bzc, StandardOf(floor)) << floor;
  EXPECT_EQ(zavplat::Transcript::Instance().Entries().end(),
            std::find_if(zavplat::Transcript::Instance().Entries().begin(),
                         zavplat::Transcript::Instance().Entries().end(),
                         [](const auto& e) { return e.text.find(L"storey table") != std::wstring::npos; }));
}

TEST_F(ModelStoreyTest, AStoreyTheModelDoesNotListIsSaidOnce) {
  MakeProject(4);  // pre-processing data of four storeys, a model of three
  dsntest::DesignModel model;
  model.BuildAndRead();
  const std::map<int, int> held = HeldPerStorey();
  EXPECT_EQ(held.at(3), StandardOf(3));
  int said = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.text == L"storey 4: not in the model's storey table, model storey not read") ++said;
  EXPECT_EQ(said, 1);
}

}  // namespace
