#include <cadfw.h>

#include "ModelProject.h"
#include "PluginTestSupport.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"
#include "plugin/PluginMessages.h"
#include "ProjectFiles.h"
#include "plugin/ProjectServices.h"

namespace {

class ReactorsTest : public PluginProjectTest {
 protected:
  void SetUp() override {
    PluginProjectTest::SetUp();
    PluginFileRecord zav{L"zav", 0};
    const CString path = tmp.Path("r.zav");
    DispatchPluginMessage(8, const_cast<wchar_t*>(path.GetString()), &zav, 0);
  }
};

}  // namespace

TEST_F(ReactorsTest, ModelChangesMarkTheProjectUnsavedAfterASave) {
  SaveCurrentProject(0);
  ASSERT_EQ(zavsvc::GetModuleDataState(), 100);
  AddNode(CModelProject::GetCurrentBzc(), 0, 1000.0, 2000.0, 0, 0, 1);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 0);
}

TEST_F(ReactorsTest, ChangesOutsideTheModellingModulesAreNotMarked) {
  SaveCurrentProject(0);
  zavsvc::SetCurrentModule(7);
  AddNode(CModelProject::GetCurrentBzc(), 0, 1000.0, 2000.0, 0, 0, 1);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 100);
}
