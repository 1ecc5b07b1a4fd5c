// The exchange commands around a converter library: load, data-model synchronisation, entry, free.
#include "ProjectTestSupport.h"

#include <win32/modules.h>

namespace {

using zavplat::Transcript;

// What the fake converter saw: the library's load count at the call and the entries called.
std::vector<std::string> g_called;
int g_loadCountAtCall = 0;

template <int N>
void Entry() {
  static const char* const names[] = {"zavExportZdbDefault", "zavExportZdb_dtlmodel", "zavExportZdb", "zavExportJws",
                                      "zavImportZdb"};
  g_called.push_back(names[N]);
  g_loadCountAtCall = zavplat::ModuleLoadCount(L"zavtransjws");
  Transcript::Instance().Record(L"converter", zavplat::Utf8ToWide(names[N]));
  zavsvc::SetModuleDataState(0);  // a converter may change the state
}

class ExchangeCommands : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    g_called.clear();
    g_loadCountAtCall = 0;
  }
  void TearDown() override {
    zavplat::UnregisterModule(L"zavtransjws");
    ProjectTest::TearDown();
  }
  static void RegisterConverter() {
    zavplat::RegisterModule(L"zavtransjws", {zavplat::Export("zavExportZdbDefault", &Entry<0>),
                                             zavplat::Export("zavExportZdb_dtlmodel", &Entry<1>),
                                             zavplat::Export("zavExportZdb", &Entry<2>),
                                             zavplat::Export("zavExportJws", &Entry<3>),
                                             zavplat::Export("zavImportZdb", &Entry<4>)});
  }
  static void Run(const wchar_t* name) { zavplat::FindCommand(name)->Do(); }
  // Position of the first transcript entry of the category whose text starts with `text`.
  static int Position(const std::wstring& category, const std::wstring& text) {
    const auto& entries = Transcript::Instance().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].category == category && entries[i].text.rfind(text, 0) == 0) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(ExchangeCommands, EachExportSynchronisesThenCallsItsEntryWhileLoadedThenFrees) {
  const std::pair<const wchar_t*, const char*> cases[] = {{L"zav_exportzdbdefault", "zavExportZdbDefault"},
                                                          {L"zav_exportzdb_dtlmodel", "zavExportZdb_dtlmodel"},
                                                          {L"zav_exportzdb", "zavExportZdb"},
                                                          {L"zav_exportjws", "zavExportJws"}};
  NewProject();
  RegisterConverter();
  for (const auto& [command, entry] : cases) {
    g_called.clear();
    Transcript::Instance().Clear();
    Run(command);
    EXPECT_EQ(g_called, std::vector<std::string>{entry}) << command;
    EXPECT_EQ(g_loadCountAtCall, 1) << command;
    EXPECT_EQ(zavplat::ModuleLoadCount(L"zavtransjws"), 0) << command << ": freed";
    const int sync = Position(L"log", L"rebuilding the storey axes");
    EXPECT_TRUE(sync >= 0 && sync < Position(L"converter", zavplat::Utf8ToWide(entry))) << command;
  }
}

TEST_F(ExchangeCommands, TheZdbExportKeepsTheDataStateTheConverterChanged) {
  NewProject();
  RegisterConverter();
  zavsvc::SetModuleDataState(3500);
  Run(L"zav_exportzdb");
  EXPECT_EQ(zavsvc::GetModuleDataState(), 3500);
}

TEST_F(ExchangeCommands, WithoutTheConverterOnlyTheOwnStepsRunAndTheLibraryIsNamed) {
  NewProject();
  for (const wchar_t* command : {L"zav_exportzdbdefault", L"zav_exportzdb_dtlmodel"}) {
    Transcript::Instance().Clear();
    Run(command);
    EXPECT_GE(Position(L"log", L"the converter library zavtransjws: not available"), 0) << command;
    EXPECT_LT(Position(L"log", L"rebuilding the storey axes"), 0) << command << ": no synchronisation";
  }
  zavplat::RegisterModule(L"zavtransjws", {});
  Transcript::Instance().Clear();
  Run(L"zav_exportjws");
  EXPECT_GE(Position(L"log", L"the converter entry zavExportJws: not available"), 0);
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavtransjws"), 0);
}

TEST_F(ExchangeCommands, ImportRunsItsEntryThenTheCleanupByName) {
  NewProject();
  RegisterConverter();
  Transcript::Instance().Clear();
  Run(L"zav_importzdb");
  EXPECT_EQ(g_called, std::vector<std::string>{"zavImportZdb"});
  const int entry = Position(L"converter", L"zavImportZdb");
  // "clearunvaliddata" is a command of this library not built yet: its refusal shows the run.
  const int clear = Position(L"log", L"command not available: clearunvaliddata");
  EXPECT_TRUE(entry >= 0 && entry < clear);
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavtransjws"), 0);
}

}  // namespace
