#include <fstream>
#include <string>
#include <vector>

#include <cadfw.h>
#include <win32/files.h>

#include "PluginTestSupport.h"
#include "plugin/ResStrings.h"
#include "plugin/ZAVCadApp.h"

TEST(CadApp, StartsAndStopsInItsOrder) {
  CZAVCadApp app;
  std::vector<std::wstring> calls;
  CadAppSteps& s = app.Steps();
  const CadAppSteps defaults = CadAppSteps::Defaults();
  s.registerGroupClass = [&] { calls.push_back(L"group"); };
  s.loadDisplayConfig = [&] { calls.push_back(L"display"); };
  s.buildSectionKindNames = [&] { calls.push_back(L"names"); };
  s.loadOptions = [&] { calls.push_back(L"options"); };
  s.allocReadBuffers = [&](int clear) { calls.push_back(L"alloc " + std::to_wstring(clear)); };
  s.setDbFileExtension = [&](const CString& e) {
    calls.push_back(std::wstring(L"db ") + e.GetString());
    defaults.setDbFileExtension(e);
  };
  s.setExtBlockTableFileExtension = [&](const CString& e) {
    calls.push_back(std::wstring(L"ext ") + e.GetString());
    defaults.setExtBlockTableFileExtension(e);
  };
  s.freeReadBuffers = [&] { calls.push_back(L"free"); };
  s.clearAnnotations = [&](int flag) { calls.push_back(L"annotations " + std::to_wstring(flag)); };
  EXPECT_EQ(app.InitInstance(), 1);
  EXPECT_EQ(app.ExitInstance(), 0);
  const std::vector<std::wstring> expected = {L"group",  L"display", L"names",  L"options",        L"alloc 0",
                                              L"db zav", L"ext zvb", L"free", L"annotations 1"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(m4vInterfaceMgr::GetDbFileExtendName(), CString(L"zav"));
  EXPECT_EQ(m4vInterfaceMgr::GetExtBlockTableFileExtendName(), CString(L"zvb"));
}

TEST(ResStrings, MissingIdGivesEmptyTextNeverStale) {
  EXPECT_EQ(GetResString(1507), CString(L"1 Rectangle"));
  EXPECT_TRUE(GetResString(4020).IsEmpty());
  CString out = L"stale";
  LoadResString(4021, out);
  EXPECT_TRUE(out.IsEmpty());
  wchar_t buf[16] = L"stale";
  CopyResString(4020, buf, 16);
  EXPECT_EQ(std::wstring(buf), L"");
}

TEST(ResStrings, LongTextsAreCutAndCopiesKeepToTheBuffer) {
  const std::wstring longText(300, L'x');
  zavres::SetResString(99001, longText.c_str());
  EXPECT_EQ(GetResString(99001).GetLength(), 259);
  CString out;
  LoadResString(99001, out);
  EXPECT_EQ(out.GetLength(), 259);

  wchar_t small[8];
  small[7] = L'#';
  CopyResString(1513, small, 8);  // "7 Box-section" is longer than the buffer
  EXPECT_EQ(std::wstring(small), L"7 Box-s");
  CopyResString(1513, nullptr, 8);
  wchar_t untouched[2] = {L'a', L'b'};
  CopyResString(1513, untouched, 0);
  EXPECT_EQ(untouched[0], L'a');
  zavres::SetResString(99001, nullptr);
  EXPECT_TRUE(GetResString(99001).IsEmpty());
}

TEST(ProjectPathIni, ReadsTheIniOfTheBasePathOnly) {
  TempFolder tmp;
  zavplat::SetDriveRoot(L'D', tmp.Host());
  ::mkdir((tmp.Host() + "/x").c_str(), 0755);
  std::ofstream(tmp.Host() + "/x/other.ini") << "[General]\nzavProjectPath=D:\\p\\q.zav\n";
  EXPECT_TRUE(ReadProjectPathFromIni(L"D:\\x\\model").IsEmpty());
  std::ofstream(tmp.Host() + "/x/model.ini") << "[General]\nzavProjectPath=D:\\p\\q.zav\n";
  EXPECT_EQ(ReadProjectPathFromIni(L"D:\\x\\model"), CString(L"D:\\p\\q.zav"));
  zavplat::SetDriveRoot(L'D', "");
}
