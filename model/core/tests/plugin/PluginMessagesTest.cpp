#include <fstream>
#include <string>
#include <vector>

#include <cadfw.h>
#include <win32/files.h>
#include <win32/modules.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "PluginTestSupport.h"
#include "draw/TempGridCurves.h"
#include "plugin/PluginMessages.h"
#include "ProjectFiles.h"
#include "plugin/ProjectServices.h"

using zavplat::testing::TranscriptHas;
namespace answers = zavplat::answers;

namespace {

constexpr int kYes = 6, kNo = 7, kCancel = 2;

PluginFileRecord zav{L"zav", 0};

int IntPara(int number) {
  const VARIANT* v = zavGetSPara(number);
  return v && v->vt == VT_I4 ? v->lVal : -1;
}

intptr_t Msg(int m, const CString& path = CString(), PluginFileRecord* rec = nullptr) {
  return DispatchPluginMessage(m, path.IsEmpty() ? nullptr : const_cast<wchar_t*>(path.GetString()), rec, 0);
}

class PluginMessagesTest : public PluginProjectTest {
 protected:

  int StoreyCount() const {
    int n = 0;
    if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4))
      for (const m4vUniqueID& uid : g->zIds())
        if (CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid); b && !b->isErased()) ++n;
    return n;
  }

  bool Asked(const wchar_t* text) const {
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.category == L"msgbox" && e.text == text) return true;
    return false;
  }
};

}  // namespace

TEST_F(PluginMessagesTest, UnlistedMessagesAndOtherFileKindsDoNothing) {
  EXPECT_EQ(Msg(50), 0);
  PluginFileRecord txt{L"txt", 0};
  EXPECT_EQ(Msg(7, tmp.Path("a.txt"), &txt), 0);
  EXPECT_EQ(zavsvc::GetCurrentModule(), 7);
  EXPECT_EQ(Msg(8, tmp.Path("a.txt"), &txt), 0);
  EXPECT_EQ(g_pModelProject, nullptr);
}

TEST_F(PluginMessagesTest, NewProjectAppendsTheExtensionAndCreatesTheStoreys) {
  EXPECT_EQ(Msg(8, tmp.Path("a"), &zav), 0);
  ASSERT_NE(g_pModelProject, nullptr);
  EXPECT_EQ(zavsvc::GetProjectFileName(), tmp.Path("a"));
  EXPECT_EQ(zavsvc::IsModelModule(), 1);
  EXPECT_EQ(StoreyCount(), 2);  // the first standard storey and the spatial one
  ASSERT_NE(g_pModelProject->GetSpaceBzc(), nullptr);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 0);
  // The file is written at the first save.
  EXPECT_FALSE(PathFileExistsW(tmp.Path("a.zav").GetString()));
}

TEST_F(PluginMessagesTest, NewProjectOverAnOpenOneAsksAndCancelKeepsIt) {
  Msg(8, tmp.Path("a.zav"), &zav);
  Queue(answers::MsgBox(kCancel));
  Msg(8, tmp.Path("b.zav"), &zav);
  EXPECT_TRUE(Asked(L"是否保存当前工程?"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), tmp.Path("a"));
}

TEST_F(PluginMessagesTest, StoreyComboSwitchesTheCurrentStorey) {
  Msg(8, tmp.Path("a.zav"), &zav);
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->GetCount(), 2);  // one standard storey and the add item
  // The name of the storey's lowest natural storey (the default one, "0"); not assembled yet.
  EXPECT_EQ(combo->GetItemText(0), CString(L"第1标准层 0"));
  EXPECT_EQ(combo->GetItemData(1), 0);
  // The user's pick selects the item, then the host sends message 51.
  combo->SetCurSel(0);
  EXPECT_EQ(Msg(51), 0);
  ASSERT_NE(CModelProject::GetCurrentBzc(), nullptr);
  EXPECT_EQ(CModelProject::GetCurrentBzc()->GetID(), combo->GetItemData(0));
  // The add item asks how to copy; cancelling reselects the current storey and adds nothing.
  combo->SetCurSel(1);
  Queue(answers::DialogAction(L"cancel"));
  Msg(51);
  EXPECT_EQ(CModelProject::GetCurrentBzc()->GetID(), combo->GetItemData(0));
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_EQ(combo->GetCount(), 2);
  // Copying the grid only adds a second standard storey, which becomes current.
  combo->SetCurSel(1);
  Queue(answers::DialogAction(L"click 1005; ok"));
  Msg(51);
  EXPECT_EQ(combo->GetCount(), 3);
  EXPECT_NE(CModelProject::GetCurrentBzc()->GetID(), combo->GetItemData(0));
  EXPECT_EQ(combo->GetCurSel(), 1);
}

TEST_F(PluginMessagesTest, CloseAsksWhileUnsavedAndCancelKeepsTheProject) {
  Msg(8, tmp.Path("a.zav"), &zav);
  Queue(answers::MsgBox(kCancel));
  EXPECT_EQ(Msg(18), 1);
  EXPECT_TRUE(Asked(L"是否保存模型文件?"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), tmp.Path("a"));

  Queue(answers::MsgBox(kYes));
  EXPECT_EQ(Msg(18), 0);
  EXPECT_TRUE(PathFileExistsW(tmp.Path("a.zav").GetString()));
  EXPECT_EQ(g_pModelProject, nullptr);  // closed: nothing of it stays in the library
  EXPECT_TRUE(zavsvc::GetProjectFileName().IsEmpty());
  EXPECT_EQ(zavsvc::GetCurrentModule(), -1);
}

TEST_F(PluginMessagesTest, CloseOfASavedProjectAsksNothing) {
  Msg(8, tmp.Path("a.zav"), &zav);
  SaveCurrentProject(0);
  ASSERT_EQ(zavsvc::GetModuleDataState(), 100);
  EXPECT_EQ(Msg(18), 0);  // the strict queue fails the test on any question
  EXPECT_EQ(zavsvc::GetCurrentModule(), -1);
  // Outside a modelling module the close message does nothing.
  EXPECT_EQ(Msg(18), 0);
}

TEST_F(PluginMessagesTest, ReopenReadsTheSavedProject) {
  Msg(8, tmp.Path("a.zav"), &zav);
  QCuiComboBoxEdit::LoadElement(L"ID_Floors")->SetCurSel(0);
  Msg(51);
  const int storey = CModelProject::GetCurrentBzc()->GetID();
  Queue(answers::MsgBox(kYes));
  Msg(18);
  PluginFileRecord upper{L"ZAV", 2};
  EXPECT_EQ(Msg(7, tmp.Path("a.zav"), &upper), 0);
  ASSERT_NE(g_pModelProject, nullptr);
  EXPECT_EQ(zavsvc::GetProjectFileName(), tmp.Path("a"));
  EXPECT_EQ(StoreyCount(), 2);
  EXPECT_NE(g_pModelProject->GetObjectById(storey), nullptr);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 100);
  EXPECT_EQ(g_pModelProject->GetInfoBlock()->GetIsQik(), 1);  // mode 2
  EXPECT_EQ(zavsvc::IsModelModule(), 1);
}

TEST_F(PluginMessagesTest, OpenAsksToSaveForEveryStateBelow100) {
  Msg(8, tmp.Path("a.zav"), &zav);
  SaveCurrentProject(0);
  Queue(answers::MsgBox(kNo));  // a new project asks whatever the state
  Msg(8, tmp.Path("b.zav"), &zav);
  zavsvc::SetModuleDataState(5);
  Queue(answers::MsgBox(kNo));
  EXPECT_EQ(Msg(7, tmp.Path("a.zav"), &zav), 0);
  EXPECT_TRUE(Asked(L"是否保存当前工程?"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), tmp.Path("a"));
  EXPECT_FALSE(PathFileExistsW(tmp.Path("b.zav").GetString()));
}

TEST_F(PluginMessagesTest, OpenOfAMissingFileKeepsNothingHalfOpen) {
  EXPECT_EQ(Msg(7, tmp.Path("none.zav"), &zav), 0);
  EXPECT_EQ(g_pModelProject, nullptr);
  EXPECT_TRUE(zavsvc::GetProjectFileName().IsEmpty());
}

TEST_F(PluginMessagesTest, LeavingTheModelIsRefusedUntilTheLeaveCheckExists) {
  EXPECT_EQ(Msg(80, L"x", nullptr), 0);  // no modelling module
  Msg(8, tmp.Path("a.zav"), &zav);
  const CString cur = L"IDModule_Axis", design = L"IDKMO_Design", model = L"idmodule_Slab";
  EXPECT_EQ(DispatchPluginMessage(80, const_cast<wchar_t*>(cur.GetString()), const_cast<wchar_t*>(model.GetString()), 0), 0);
  EXPECT_EQ(DispatchPluginMessage(80, const_cast<wchar_t*>(cur.GetString()), const_cast<wchar_t*>(design.GetString()), 0), 1);
  EXPECT_EQ(LeaveAnswer, -1);
  EXPECT_TRUE(IsModelModuleLabel(L"IDMODULE_X"));
  EXPECT_FALSE(IsModelModuleLabel(L"idmodule_"));
}

namespace {

std::vector<std::wstring>& Imports() {
  static std::vector<std::wstring> v;
  return v;
}
void FakeImport(CString path) { Imports().push_back(path.GetString()); }

class ExchangeTest : public PluginMessagesTest {
 protected:
  void SetUp() override {
    PluginMessagesTest::SetUp();
    Imports().clear();
    zavplat::SetDriveRoot(L'D', tmp.Host());
    ::mkdir((tmp.Host() + "/x").c_str(), 0755);
    std::ofstream(tmp.Host() + "/x/m.zdb") << "exchange";
  }
  void TearDown() override {
    zavplat::UnregisterModule(L"zavtransjws");
    zavplat::SetDriveRoot(L'D', "");
    PluginMessagesTest::TearDown();
  }
  void WriteIni(const std::string& value) {
    std::ofstream(tmp.Host() + "/x/m.ini") << "[General]\nzavProjectPath=" << value << "\n";
  }
};

}  // namespace

TEST_F(ExchangeTest, WithoutTheConverterNothingHappens) {
  EXPECT_EQ(Msg(144, L"D:\\x\\m.zdb"), 0);
  EXPECT_TRUE(zavsvc::GetProjectFileName().IsEmpty());
}

TEST_F(ExchangeTest, ConvertsBesideTheExchangeFileByDefault) {
  EXPECT_EQ(ExchangeTargetProject(L"D:\\x\\m.zdb"), CString(L"D:\\x\\m\\m.zav"));
  zavplat::RegisterModule(L"C:\\anywhere\\zavtransjws.dll", {zavplat::Export("zavImportZdbEx", &FakeImport)});
  EXPECT_EQ(Msg(144, L"D:\\x\\m.zdb"), 0);
  EXPECT_EQ(zavsvc::GetProjectFileName(), CString(L"D:\\x\\m\\m"));
  ASSERT_EQ(Imports().size(), 1u);
  EXPECT_EQ(Imports()[0], L"D:\\x\\m.zdb");
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavtransjws"), 0);  // released again
}

TEST_F(ExchangeTest, IniMayOnlyNameAProjectInAnExistingFolder) {
  ::mkdir((tmp.Host() + "/p").c_str(), 0755);
  struct Case {
    std::string ini;
    const wchar_t* target;
  } cases[] = {
      {"D:\\p\\q.zav", L"D:\\p\\q.zav"},
      {"D:\\p\\q", L"D:\\p\\q.zav"},
      {"D:\\missing\\q.zav", L""},
      {"D:\\p\\..\\..\\..\\etc\\q.zav", L""},  // resolves to D:\etc, which does not exist
      {"D:\\x\\..\\p\\q.zav", L"D:\\p\\q.zav"},
  };
  for (const Case& c : cases) {
    WriteIni(c.ini);
    EXPECT_EQ(ExchangeTargetProject(L"D:\\x\\m.zdb"), CString(c.target)) << c.ini;
  }
  zavplat::RegisterModule(L"zavtransjws", {zavplat::Export("zavImportZdbEx", &FakeImport)});
  WriteIni("D:\\missing\\q.zav");
  EXPECT_EQ(Msg(144, L"D:\\x\\m.zdb"), 0);
  EXPECT_TRUE(Imports().empty());
  EXPECT_TRUE(zavsvc::GetProjectFileName().IsEmpty());
}

TEST_F(PluginMessagesTest, ParametersAreSavedWithTheProjectAndReadBackWhenItOpens) {
  Msg(8, tmp.Path("a.zav"), &zav);
  EXPECT_EQ(zavplat::SParaFilePath(), std::wstring(tmp.Path("a").GetString()) + L".spara.json");
  zavSetSPara(617, 1);
  ASSERT_EQ(zavSParaSave(), 1);
  SaveCurrentProject(0);
  EXPECT_TRUE(PathFileExistsW((tmp.Path("a") + L".spara.json").GetString()));

  // Another new project starts from the defaults, and opening the first one brings its own back.
  Queue(answers::MsgBox(kNo));
  Msg(8, tmp.Path("b.zav"), &zav);
  EXPECT_NE(IntPara(617), 1);
  Queue(answers::MsgBox(kNo));
  ASSERT_EQ(Msg(7, tmp.Path("a.zav"), &zav), 0);
  EXPECT_EQ(IntPara(617), 1);
}

namespace {
bool Said(const wchar_t* category, const std::wstring& part) {
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == category && e.text.find(part) != std::wstring::npos) return true;
  return false;
}
}  // namespace

TEST_F(PluginMessagesTest, LabelsOfOtherPluginsAreStoredAndLeavingTheModelEmptiesThem) {
  Msg(10513);
  EXPECT_EQ(ShownLabelMemberKinds(), (std::vector<int>{1, 11, 12, 15, 13, 21, 65, 62, 14, 41, 95}));
  EXPECT_EQ(ShownLabelKinds(), (std::vector<int>{36}));
  Msg(19);
  EXPECT_TRUE(ShownLabelMemberKinds().empty());
  EXPECT_TRUE(ShownLabelKinds().empty());
}

TEST_F(PluginMessagesTest, LeavingTheAxisModuleFormsTheGridFromTheDrawnCurvesFirst) {
  Msg(8, tmp.Path("a.zav"), &zav);
  const CString cur = L"idmodule_Axis", design = L"IDKMO_Design";
  const vDrawDbLine drawn(m4vPoint3d(0, 0, 0), m4vPoint3d(6000, 0, 0));
  CopyEntityToTempLayer(&drawn);
  ForgetDrawnEntity(&drawn);
  ASSERT_EQ(CountTempGridCurves(), 1);
  DispatchPluginMessage(80, const_cast<wchar_t*>(cur.GetString()), const_cast<wchar_t*>(design.GetString()), 0);
  EXPECT_EQ(CountTempGridCurves(), 0);
  EXPECT_EQ(CModelProject::GetCurrentBzc()->GetGroup(-2)->GetCount(), 1);
}

TEST_F(PluginMessagesTest, LeavingWithAStateAbove100IsLetThrough) {
  Msg(8, tmp.Path("a.zav"), &zav);
  const CString cur = L"idmodule_Axis", design = L"IDKMO_Design";
  zavsvc::SetModuleDataState(1000);
  zavplat::Transcript::Instance().Clear();
  EXPECT_EQ(DispatchPluginMessage(80, const_cast<wchar_t*>(cur.GetString()), const_cast<wchar_t*>(design.GetString()), 0), 0);
  zavsvc::SetModuleDataState(100);
  EXPECT_EQ(DispatchPluginMessage(80, const_cast<wchar_t*>(cur.GetString()), const_cast<wchar_t*>(design.GetString()), 0), 1)
      << "the leave check is not built: the host stays";
}

TEST_F(PluginMessagesTest, UndoRedoAndExportReachTheirRegisteredCommands) {
  Msg(8, tmp.Path("a.zav"), &zav);
  zavplat::Transcript::Instance().Clear();
  Msg(145);
  // The default export runs and names the converter library, which is absent here.
  EXPECT_TRUE(Said(L"log", L"the converter library zavtransjws: not available"));
  EXPECT_NE(zavplat::FindCommand(L"zav_undosr"), nullptr);
  EXPECT_NE(zavplat::FindCommand(L"zav_redosr"), nullptr);
}
