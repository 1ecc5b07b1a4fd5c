// The transformation commands run by name with scripted input, on drawn curves of "temp-grid".
#include <gtest/gtest.h>

#include <draw/TempGridCurves.h>
#include <plugin/ProjectServices.h>
#include <testkit/answers.h>

#include "StoreyFixture.h"

namespace {

namespace ans = zavplat::answers;

class EditCommands : public StoreyFixture {
 protected:
  void SetUp() override {
    StoreyFixture::SetUp();
    zavsvc::SetProjectFileName(L"edit-test");
    zavsvc::SetCurrentModule(1);
  }
  void TearDown() override {
    zavplat::ScriptedInput::Instance().Clear();
    zavsvc::SetProjectFileName(L"");
    StoreyFixture::TearDown();
  }
  m4vDbLine* Line(double x1, double y1, double x2, double y2) {
    auto* l = new m4vDbLine(m4vPoint3d(x1, y1, 0), m4vPoint3d(x2, y2, 0));
    db->GetEntitytable()->CreateNewEntity(l, db->GetLayerTable()->Add(kTempGridLayer));
    return l;
  }
  static void Queue(std::initializer_list<zavplat::Answer> list) {
    for (const auto& a : list) zavplat::ScriptedInput::Instance().Push(a);
  }
  static void Run(const wchar_t* name) { m4vInterfaceMgr::RunCmdFromName(name); }
};

TEST_F(EditCommands, MirrorErasingTransformsInPlaceOtherwiseCopies) {
  struct Case { zavplat::Answer eraseAnswer; int curves; double firstY; };
  const Case cases[] = {{ans::Value(L"Y"), 1, -1000}, {ans::Key(13), 2, 1000}};
  for (const Case& c : cases) {
    db->Clear();
    m4vDbLine* line = Line(0, 1000, 6000, 1000);
    Queue({ans::PickAt(3000, 1000), ans::Key(13), ans::Point(0, 0), ans::Point(1000, 0), c.eraseAnswer});
    Run(L"zav_edit_mirror");
    EXPECT_EQ(CountTempGridCurves(), c.curves);
    EXPECT_DOUBLE_EQ(line->start.y, c.firstY);
  }
}

TEST_F(EditCommands, NothingRunsWithoutAProjectName) {
  m4vDbLine* line = Line(0, 0, 6000, 0);
  zavsvc::SetProjectFileName(L"");
  Queue({ans::PickAt(3000, 0), ans::Key(13), ans::Point(0, 0), ans::Point(0, 500)});
  Run(L"zav_edit_move_module");
  EXPECT_DOUBLE_EQ(line->start.y, 0);
}

TEST_F(EditCommands, RectangularArrayFormsNoGrid) {
  Line(0, 0, 6000, 0);
  FormGridFromTempCurves(nullptr);
  const int grids = static_cast<int>(Live<CZAVEntity>(-2).size());
  Line(0, 3000, 6000, 3000);
  Queue({ans::PickAt(3000, 3000), ans::Key(13), ans::Value(L"2"), ans::Value(L"2"), ans::Value(L"1000"),
         ans::Value(L"8000")});
  Run(L"zav_edit_rectarray");
  EXPECT_EQ(CountTempGridCurves(), 4) << "the framework made the copies";
  EXPECT_EQ(static_cast<int>(Live<CZAVEntity>(-2).size()), grids);
}

}  // namespace
