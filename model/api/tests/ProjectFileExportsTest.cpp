// The project-file exports: name and folder, the external block table with the exchange model
// file through the converter library, the storey to restore, foundations, read-buffer counts.
#include <gtest/gtest.h>

#include <filesystem>

#include <testkit/transcript.h>
#include <win32/modules.h>
#include <zavND/zavND.h>

#include "ModelInputExports.h"
#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/ProjectFileExports.h"
#include "api/zavModelApi.h"
#include "plugin/ProjectServices.h"

namespace {

class ProjectFileExports : public zavtest::TwoStoreyProject {};

std::wstring Name() {
  wchar_t buffer[kPrjNameBuffer];
  int length = -1;
  const int n = zavGetPrjName(buffer, &length);
  EXPECT_EQ(n, length);
  return buffer;
}

TEST(ProjectNameExports, NameAndFolderOfAbsoluteRelativeAndEmptyPaths) {
  const std::wstring cwd = std::filesystem::current_path().wstring() + L"/";
  struct Case {
    const wchar_t* path;
    std::wstring folder;
  } cases[] = {{L"D:\\work\\p1\\p1", L"D:\\work\\p1\\"},
               {L"/work/p1/p1", L"/work/p1/"},
               {L"p1/p1", cwd + L"p1/"},
               {L"p1", cwd},
               {L"", L""}};
  for (const Case& c : cases) {
    zavSetPrjName(c.path);
    EXPECT_EQ(Name(), c.path);
    EXPECT_EQ(std::wstring(zavsvc::GetProjectFolder().GetString()), c.folder) << c.path;
  }
  EXPECT_EQ(zavGetPrjName(nullptr, nullptr), 0);
  // A name that does not fit the buffers of the libraries is not passed on, and that is said.
  zavSetPrjName(std::wstring(kPrjNameBuffer, L'a').c_str());
  EXPECT_EQ(Name(), L"");
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"log", L"project name longer than the name buffer: not passed on"}}));
  zavSetPrjName(L"");
}

// The converter library's export, as an outside library would provide it.
struct Converter {
  static inline int calls = 0;
  static inline std::wstring path, name;
  static inline zavND::CZavProj* data = nullptr;
  static int Export(zavND::CZavProj* p, CString file, CString project) {
    ++calls;
    data = p;
    path = file.GetString();
    name = project.GetString();
    return 1;
  }
};

TEST_F(ProjectFileExports, ExternBlockTableSavedAndExchangeFileOnlyThroughTheConverter) {
  const std::wstring zvb = std::wstring(base.GetString()) + L".zvb";
  zavSaveExternBlockTable();  // the model is still in the working database: nothing to save
  EXPECT_FALSE(std::filesystem::exists(zvb));
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"log", L"external block table not in use: nothing saved"}}));
  // Leaving the modelling modules moves the model into the external block table.
  ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
  zavSaveExternBlockTable();
  EXPECT_TRUE(std::filesystem::exists(zvb));
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"log", L"exchange model file (.zmd): the converter zavTransZDB: not available"}}));

  zavplat::RegisterModule(L"zavTransZDB.dll", {zavplat::Export("zav_ExportZDB", &Converter::Export)});
  Converter::calls = 0;
  zavJzbzc(0, 0);  // no data-model project: nothing to hand over
  EXPECT_EQ(Converter::calls, 0);
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"log", L"exchange model file (.zmd): no data-model project: not available"}}));
  zavND::CZavProj data;
  zavND::SetProjPtr(&data);
  zavJzbzc(0, 0);
  zavND::SetProjPtr(nullptr);
  zavplat::UnregisterModule(L"zavTransZDB.dll");
  ASSERT_EQ(Converter::calls, 1) << zavplat::Transcript::Instance().Dump();
  EXPECT_EQ(Converter::data, &data);
  EXPECT_TRUE(data.GetState(zavND::STATE_CONVERTED));  // brought up to date before the export
  EXPECT_EQ(Converter::path, std::wstring(base.GetString()) + L".zmd");
  EXPECT_EQ(Converter::name, std::wstring(base.GetString()));
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavTransZDB.dll"), 0);
  m4vInterfaceMgr::DeleteExternBlockTable();
}

TEST_F(ProjectFileExports, RestoreBzcStoresAnyNonZeroIdAndFoundationsAreLookedFor) {
  CGlobalOtherInfo* info = g_pModelProject->GetInfoBlock();
  const int before = info->GetCurrentBzcID();
  zavRestoreBzc(0);
  EXPECT_EQ(info->GetCurrentBzcID(), before);
  zavRestoreBzc(424242);
  EXPECT_EQ(info->GetCurrentBzcID(), 424242);
  // Columns without footings, beams, walls: no foundation.
  EXPECT_EQ(zavHaveJC(), 0);
}

TEST_F(ProjectFileExports, ClearedCountsAndTheElevationCodeOfANodeRecord) {
  zavRedlyr(1);
  int* n = nullptr;
  Jd* jd = nullptr;
  zavGetJd(&n, &jd);
  ASSERT_GT(*n, 0);
  jd[0].Eon = 7;
  struct Case { int number; int want; } cases[] = {{1, 7}, {0, -5}, {*n + 1, -5}};
  for (const Case& c : cases) {
    int out = -5;
    zavGetEon(&c.number, &out);
    EXPECT_EQ(out, c.want) << c.number;
  }
  zavClrNLyEx();
  EXPECT_EQ(*n, 0);
  int one = 1, out = -5;
  zavGetEon(&one, &out);  // nothing read any more
  EXPECT_EQ(out, -5);
}

TEST_F(ProjectFileExports, BracketIsOneEditAndMoveToTheExternTableRebuildsTheContainer) {
  zavOpenDatabase();
  zavOpenDatabase();
  EXPECT_TRUE(IsEntityEditOpen());
  zavCloseDatabase();
  EXPECT_FALSE(IsEntityEditOpen());
  zavCloseDatabase();

  CModelProject* before = g_pModelProject;
  zavMoveDataToZVB();  // no external block table: nothing happens
  EXPECT_EQ(g_pModelProject, before);
  ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
  zavSaveExternBlockTable();
  EXPECT_EQ(zavOpenExternBlockTable(), nullptr);  // the bracket was closed: no answer
  ASSERT_NE(g_pModelProject, nullptr);
  EXPECT_NE(g_pModelProject, before);
  EXPECT_EQ(g_pModelProject->GetBlockTable(), m4vInterfaceMgr::GetExternBlockTable());
  EXPECT_FALSE(m4vInterfaceMgr::IsEditEntity());
  m4vInterfaceMgr::DeleteExternBlockTable();
}

}  // namespace
