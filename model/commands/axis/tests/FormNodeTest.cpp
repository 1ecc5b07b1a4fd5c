// "zav_formnode2": the style prompt decides; cancelled, the temporary curves stay.
#include <gtest/gtest.h>

#include <draw/TempGridCurves.h>
#include <plugin/ProjectServices.h>
#include <testkit/answers.h>

#include "StoreyFixture.h"

namespace {

class FormNode : public StoreyFixture {};

TEST_F(FormNode, StylePromptDecidesWhetherTheCurvesAreFormed) {
  zavsvc::SetProjectFileName(L"form-test");
  zavsvc::SetCurrentModule(1);  // in module 1 starting a command forms nothing by itself
  struct Case { const wchar_t* action; int formed; };
  const Case cases[] = {{L"cancel", 0}, {L"ok", 1}, {L"click 1001", 1}};
  double y = 0;
  for (const Case& c : cases) {
    m4vDbLine drawn(m4vPoint3d(0, y, 0), m4vPoint3d(6000, y, 0));
    y += 3000;
    CopyEntityToTempLayer(&drawn);
    ForgetDrawnEntity(&drawn);
    zavplat::ScriptedInput::Instance().Push(zavplat::answers::DialogAction(c.action));
    const int before = static_cast<int>(Live<CZAVEntity>(-2).size());
    m4vInterfaceMgr::RunCmdFromName(L"zav_formnode2");
    zavplat::ScriptedInput::Instance().Clear();
    EXPECT_EQ(static_cast<int>(Live<CZAVEntity>(-2).size()) - before, c.formed) << c.action;
    EXPECT_EQ(CountTempGridCurves(), 1 - c.formed) << c.action;
    FormGridFromTempCurves(floor);  // a cancelled case's curve is formed before the next case
  }
  zavsvc::SetProjectFileName(L"");
}

}  // namespace
