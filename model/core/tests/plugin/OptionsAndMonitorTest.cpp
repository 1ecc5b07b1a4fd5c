#include <cstdio>
#include <string>
#include <vector>

#include <cadfw.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>
#include <win32/modules.h>
#include <zavshost.h>

#include "PluginTestSupport.h"
#include "plugin/InputPointMonitor.h"
#include "plugin/Options.h"
#include "plugin/ProjectServices.h"

namespace {

// Removes the option file beside the test program before and after, and the converter.
class OptionsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    std::remove(zavplat::ToHostPath(GetOptionFilePath().GetString()).c_str());
  }
  void TearDown() override {
    std::remove(zavplat::ToHostPath(GetOptionFilePath().GetString()).c_str());
    zavplat::UnregisterModule(L"zavtransjws");
    GetExchangeExportHooks() = ExchangeExportHooks();
    SetRButtonMenuOption(1);
    PluginTest::TearDown();
  }
};

std::vector<std::wstring>& Calls() {
  static std::vector<std::wstring> v;
  return v;
}
void FakeExport(CString path) { Calls().push_back(L"export " + std::wstring(path.GetString())); }

}  // namespace

TEST_F(OptionsTest, RightClickOptionIsReadBackAtTheNextStart) {
  LoadRButtonMenuOption();
  EXPECT_EQ(GetRButtonMenuOption(), 1);  // no file: allowed
  SetRButtonMenuOption(0);
  SaveRButtonMenuOption();
  SetRButtonMenuOption(1);
  LoadRButtonMenuOption();
  EXPECT_EQ(GetRButtonMenuOption(), 0);
}

TEST_F(OptionsTest, TheNumberOfBackupCopiesIsAWholeNumberFromZeroTo1000) {
  const struct {
    const wchar_t* value;
    int copies;
    bool said;
  } cases[] = {{L"", 10, false},    {L"25", 25, false},   {L"0", 0, false},     {L"1000", 1000, false},
               {L"1001", 10, true}, {L"-1", 10, true},    {L"abc", 10, true},   {L"12x", 10, true},
               {L"2.5", 10, true},  {L"99999999999999999999", 10, true}};
  for (const auto& c : cases) {
    zavplat::Transcript::Instance().Clear();
    EXPECT_EQ(BackupCopiesFromOption(c.value), c.copies) << zavplat::WideToUtf8(c.value);
    EXPECT_EQ(zavplat::Transcript::Instance().Count(L"warning"), c.said ? 1u : 0u) << zavplat::WideToUtf8(c.value);
  }
}

TEST_F(OptionsTest, ExportWithoutConverterDoesNothing) {
  bool refreshed = false;
  GetExchangeExportHooks().refreshDataModel = [&] { refreshed = true; };
  ExportExchangeFile(L"/tmp/none.zmd");
  EXPECT_FALSE(refreshed);
}

TEST_F(OptionsTest, ExportRestoresBackupAndReactorSwitches) {
  Calls().clear();
  int backup = 1, events = 0;
  ExchangeExportHooks& h = GetExchangeExportHooks();
  h.refreshDataModel = [] { Calls().push_back(L"refresh"); };
  h.getBackup = [&] { return backup; };
  h.setBackup = [&](int v) { backup = v; Calls().push_back(L"backup " + std::to_wstring(v)); };
  h.getReactorEvents = [&] { return events; };
  h.setReactorEvents = [&](int v) { events = v; Calls().push_back(L"events " + std::to_wstring(v)); };

  zavplat::RegisterModule(L"zavtransjws", {});
  ExportExchangeFile(L"/tmp/a.zmd");
  EXPECT_EQ(Calls(), std::vector<std::wstring>{L"refresh"});  // no export function: refresh only

  Calls().clear();
  zavplat::RegisterModule(L"zavtransjws", {zavplat::Export("zavExportZdbFile", &FakeExport)});
  ExportExchangeFile(L"/tmp/a.zmd");
  const std::vector<std::wstring> expected = {L"refresh", L"backup 0", L"events 0", L"export /tmp/a.zmd",
                                              L"backup 1", L"events 0"};
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(backup, 1);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavtransjws"), 0);
}

namespace {

class MonitorTest : public PluginTest {
 protected:
  void TearDown() override {
    GetContextMenuHost() = ContextMenuHost();
    SetRButtonMenuOption(1);
    PluginTest::TearDown();
  }
};

}  // namespace

TEST_F(MonitorTest, RecentCommandsAreListedOnceAndAtMost16) {
  std::vector<CString> history;
  for (int i = 0; i < 20; ++i) {
    CString n;
    n.Format(L"cmd%d", i);
    history.push_back(n);
    if (i == 2) history.push_back(L"cmd1");  // run twice
  }
  std::size_t at = 0;
  ContextMenuHost& h = GetContextMenuHost();
  h.previousCommand = [] { return CString(L"cmd0"); };
  h.resetHistory = [&] { at = 0; };
  h.nextHistory = [&](CString& name) {
    if (at >= history.size()) return false;
    name = history[at++];
    return true;
  };
  h.commandRibbonLabel = [](const CString& n) { return CString(L"label ") + n; };
  std::vector<ContextMenu> shown;
  h.show = [&](const ContextMenu& m) { shown.push_back(m); };

  EXPECT_EQ(GetInputPointMonitor().monitorRButtonClick(nullptr, nullptr), 0);
  ASSERT_EQ(shown.size(), 1u);
  const ContextMenu& m = shown[0];
  EXPECT_EQ(m.label, CString(L"CommandMenu"));
  EXPECT_EQ(m.items[0].label, CString(L"重复 label cmd0"));
  const ContextMenuItem& recent = m.items[1];
  EXPECT_EQ(recent.label, CString(L"最近命令"));
  ASSERT_EQ(recent.children.size(), 16u);
  EXPECT_EQ(recent.children[1].command, CString(L"cmd1"));
  EXPECT_EQ(recent.children[2].command, CString(L"cmd2"));
  EXPECT_EQ(recent.children[15].command, CString(L"cmd15"));
  EXPECT_EQ(m.items.back().label, CString(L"属性"));
}

TEST_F(MonitorTest, RightClickIsLeftToTheFrameworkOrSuppressed) {
  int shows = 0;
  GetContextMenuHost().show = [&](const ContextMenu&) { ++shows; };
  SetRButtonMenuOption(0);
  EXPECT_EQ(GetInputPointMonitor().monitorRButtonClick(nullptr, nullptr), 1);
  SetRButtonMenuOption(1);
  QSetCurrentRibbonLabel(L"IDModule_PcGraph", 0);
  EXPECT_EQ(GetInputPointMonitor().monitorRButtonClick(nullptr, nullptr), 0);
  EXPECT_EQ(shows, 0);
  QSetCurrentRibbonLabel(L"IDModule_Axis", 0);
  EXPECT_EQ(GetInputPointMonitor().monitorRButtonClick(nullptr, nullptr), 0);
  EXPECT_EQ(shows, 1);
}

TEST_F(MonitorTest, InstallAndRemove) {
  vDrawCmdInputPointManager* mgr = m4vInterfaceMgr::GetInputPointManager();
  ASSERT_NE(mgr, nullptr);
  CZavInputPointMonitor& mon = GetInputPointMonitor();
  auto count = [&] {
    int n = 0;
    for (auto* m : mgr->monitors()) n += m == &mon;
    return n;
  };
  const int before = count();
  if (!mon.m_installed) {
    RemoveInputPointMonitor();  // never installed: nothing happens
    EXPECT_EQ(count(), before);
  }
  SetRunScript(true);
  InstallInputPointMonitor();
  EXPECT_EQ(count(), before);
  SetRunScript(false);
  InstallInputPointMonitor();
  EXPECT_EQ(mon.m_installed, 1);
  EXPECT_GE(count(), 1);
  RemoveInputPointMonitor();
  EXPECT_EQ(count(), 0);
}
