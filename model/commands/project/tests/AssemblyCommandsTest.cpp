// The assembly commands around the assembly, which is not built: the saved schemes counted, the
// question asked, the project saved and backed up where the command says so, nothing emptied.
#include "ProjectTestSupport.h"

#include "project/AssemblySchemes.h"

namespace answers = zavplat::answers;
using zavplat::testing::TranscriptHas;

namespace {

constexpr int kOk = 1, kNo = 7, kYes = 6;

class AssemblyCommands : public ProjectTest {
 protected:
  static void Run(const wchar_t* name) { zavplat::FindCommand(name)->Do(); }
  static int Count(const std::wstring& category, const std::wstring& text) {
    int n = 0;
    for (const auto& e : zavplat::Transcript::Instance().Entries()) n += e.category == category && e.text == text;
    return n;
  }
  // Four schemes: an existing project, a deleted one, a name without its extension, a style
  // that does not exist.
  void WriteSchemes() {
    Touch("a.zav");
    Touch("b.zav");
    Touch("assem.ini", "[number]\ncnt=4\n"
                       "[assemp-1]\nstyle=0\nname=" + Host("a.zav") + "\n"
                       "[assemp-2]\nstyle=1\nname=" + Host("gone.zav") + "\n"
                       "[assemp-3]\nstyle=2\nname=" + Host("b") + "\n"
                       "[assemp-4]\nstyle=3\nname=" + Host("a.zav") + "\n");
  }
};

TEST_F(AssemblyCommands, SchemesNamingAMissingFileOrAnUnknownStyleAreNotReplayed) {
  NewProject();
  WriteSchemes();
  const CString file = zavassem::SchemeFile();
  EXPECT_EQ(zavassem::CountAssemblySchemes(file), 4);
  const bool expected[] = {false, true, false, true, false, false};
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(zavassem::IsAssemblySchemeValid(file, n), expected[n]) << n;
  EXPECT_EQ(zavassem::CountValidAssemblySchemes(file), 2);
}

TEST_F(AssemblyCommands, AutomaticAssemblyWithoutSchemesSaysSoAndTouchesNothing) {
  NewProject();
  const auto before = Snapshot();
  Queue(answers::MsgBox(kOk));
  Run(L"zav_assemprojectauto");
  EXPECT_TRUE(TranscriptHas({{L"msgbox", L"没有保存过组装方案!"}}));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(AssemblyCommands, AutomaticAssemblyAsksOnceAndNeverEmptiesOrSavesWhileTheAssemblyIsMissing) {
  NewProject();
  WriteSchemes();
  for (int answer : {kNo, kYes}) {
    zavplat::Transcript::Instance().Clear();
    const auto before = Snapshot();
    Queue(answers::MsgBox(answer));
    Run(L"zav_assemprojectauto");
    EXPECT_EQ(Count(L"msgbox", L"自动拼装将清空当前工程的所有数据，是否继续?"), 1);
    EXPECT_EQ(Count(L"log", L"assembly of storeys and projects: not available"), answer == kYes ? 1 : 0);
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(AssemblyCommands, ProjectAssemblySavesAndLeavesOneBackupWithTheRealTimeBackupAsItWas) {
  NewProject();
  SaveCurrentProject(0);
  m4vInterfaceMgr::SetRealTimeBackup(false);
  zavplat::Transcript::Instance().Clear();
  Run(L"zav_assemproject");
  EXPECT_FALSE(m4vInterfaceMgr::IsRealTimeBackup());
  int backups = 0;
  for (const auto& e : std::filesystem::directory_iterator(Host("backup"))) backups += e.is_regular_file();
  EXPECT_EQ(backups, 1);
  EXPECT_TRUE(TranscriptHas({{L"log", L"project saved: " + zavplat::Utf8ToWide(Host("p.zav"))},
                             {L"log", L"assembly of storeys and projects: not available"}}));
}

}  // namespace
