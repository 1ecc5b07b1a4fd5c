#include <afx.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <win32/files.h>

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zav_mfc_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "work");
    zavplat::SetDriveRoot(L'C', root_.string());
  }
  void TearDown() override {
    zavplat::SetDriveRoot(L'C', "");
    fs::remove_all(root_);
  }
  std::string Bytes(const char* name) {
    std::ifstream in(root_ / "work" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Put(const char* name, const std::string& bytes) {
    std::ofstream(root_ / "work" / name, std::ios::binary) << bytes;
  }
  fs::path root_;
};

TEST_F(Files, OpenFlagsDecideCreateTruncateAndAccess) {
  Put("a.bin", "12345");
  CFile f;
  ASSERT_TRUE(f.Open(L"C:\\work\\a.bin", CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareDenyNone));
  EXPECT_EQ(f.GetLength(), 5u);
  f.SeekToEnd();
  f.Write("67", 2);
  f.Seek(-3, CFile::end);
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 8), 3u);
  EXPECT_EQ(std::string(buf), "567");
  EXPECT_EQ(f.GetFilePath(), L"C:\\work\\a.bin");
  EXPECT_EQ(f.GetFileTitle(), L"a");
  f.Close();
  EXPECT_EQ(Bytes("a.bin"), "1234567");

  ASSERT_TRUE(f.Open(L"c:/WORK/a.bin", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
  f.Write("x", 1);
  f.Close();
  EXPECT_EQ(Bytes("a.bin"), "x");  // modeCreate alone truncates

  ASSERT_TRUE(f.Open(L"C:\\work\\a.bin", CFile::modeRead | CFile::shareDenyWrite));
  CFileException* thrown = nullptr;
  try {
    f.Write("y", 1);
  } catch (CFileException* e) {
    thrown = e;
  }
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->m_cause, CFileException::accessDenied);
  thrown->Delete();
}

TEST_F(Files, FailuresAreReportedNotFaked) {
  CFile f;
  CFileException error;
  EXPECT_FALSE(f.Open(L"C:\\work\\missing.bin", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_FALSE(f.Open(L"C:\\nofolder\\x.bin", CFile::modeCreate | CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::badPath);
  EXPECT_FALSE(f.Open(L"C:\\work\\missing.bin", CFile::modeWrite, &error));  // no modeCreate: must exist
  EXPECT_FALSE(fs::exists(root_ / "work" / "missing.bin"));
  EXPECT_FALSE(f.IsOpen());

  EXPECT_THROW(CFile(L"C:\\work\\missing.bin", CFile::modeRead), CFileException*);
  try {
    CFile::Remove(L"C:\\work\\missing.bin");
    FAIL();
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    e->Delete();
  }
  Put("r.txt", "r");
  CFile::Rename(L"C:\\work\\r.txt", L"C:\\work\\s.txt");
  EXPECT_TRUE(fs::exists(root_ / "work" / "s.txt"));
  CFile::Remove(L"C:\\work\\s.txt");
  EXPECT_FALSE(fs::exists(root_ / "work" / "s.txt"));
}

TEST_F(Files, ArchiveStringPrefixes) {
  struct Case {
    CString text;
    std::string prefix;  // bytes before the characters
  } wide[] = {
      {CString(L"ab"), std::string("\xff\xfe\xff\x02", 4)},
      {CString(L'x', 254), std::string("\xff\xfe\xff\xfe", 4)},
      {CString(L'x', 255), std::string("\xff\xfe\xff\xff\xff\x00", 6)},
      {CString(L'x', 0xfffd), std::string("\xff\xfe\xff\xff\xfd\xff", 6)},
      {CString(L'x', 0xfffe), std::string("\xff\xfe\xff\xff\xff\xff\xfe\xff\x00\x00", 10)},
  };
  for (const auto& c : wide) {
    {
      CFile f(L"C:\\work\\w.arc", CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      ar << c.text;
    }
    std::string bytes = Bytes("w.arc");
    EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.text.GetLength();
    EXPECT_EQ(bytes.size(), c.prefix.size() + 2 * static_cast<size_t>(c.text.GetLength()));
    CFile f(L"C:\\work\\w.arc", CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_EQ(back, c.text);
  }

  {
    CFile f(L"C:\\work\\n.arc", CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    ar << CStringA(std::string(300, 'y')) << CStringA(L"楼") << 7 << 2.5 << L'层' << true << static_cast<LONGLONG>(-2);
  }
  std::string bytes = Bytes("n.arc");
  EXPECT_EQ(bytes.substr(0, 3), std::string("\xff\x2c\x01", 3));  // 300 = 0x012C
  EXPECT_EQ(bytes.substr(303, 3), "\x02\xc2\xa5");                // narrow text stays GBK
  EXPECT_EQ(bytes.size(), 303u + 3 + 4 + 8 + 2 + 1 + 8);
  CFile f(L"C:\\work\\n.arc", CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  CString longText, lou;
  int i;
  double d;
  wchar_t ch;
  bool b;
  LONGLONG big;
  ar >> longText >> lou >> i >> d >> ch >> b >> big;
  EXPECT_EQ(longText.GetLength(), 300);
  EXPECT_EQ(lou, L"楼");  // narrow text read into a wide string converts from GBK
  EXPECT_EQ(i, 7);
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(ch, L'层');
  EXPECT_TRUE(b);
  EXPECT_EQ(big, -2);
  EXPECT_THROW(ar >> i, CArchiveException*);
}

TEST_F(Files, StdioTextLinesAreGbkWithCrLf) {
  {
    CStdioFile f;
    ASSERT_TRUE(f.Open(L"C:\\work\\t.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText));
    f.WriteString(L"楼层\n2\n");
    f.WriteString(L"last");
  }
  EXPECT_EQ(Bytes("t.txt"), "\xc2\xa5\xb2\xe3\r\n2\r\nlast");
  CStdioFile f(L"C:\\work\\t.txt", CFile::modeRead);
  CString line;
  std::vector<std::wstring> lines;
  while (f.ReadString(line)) lines.push_back(line.str());
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"楼层", L"2", L"last"}));
}

TEST(Time, FieldsFormatAndInjectedClock) {
  CTime t(2024, 3, 5, 7, 8, 9);
  EXPECT_EQ(t.GetYear(), 2024);
  EXPECT_EQ(t.GetMonth(), 3);
  EXPECT_EQ(t.GetDay(), 5);
  EXPECT_EQ(t.GetHour(), 7);
  EXPECT_EQ(t.GetMinute(), 8);
  EXPECT_EQ(t.GetSecond(), 9);
  EXPECT_EQ(t.GetDayOfWeek(), 3);  // a Tuesday
  EXPECT_EQ(t.Format(L"%Y年%m月%d日 %H:%M:%S"), L"2024年03月05日 07:08:09");
  EXPECT_EQ(t.Format(L"%#m/%#d %%"), L"3/5 %");
  EXPECT_EQ(CTime(86400 + 3661).FormatGmt(L"%Y-%m-%d %H:%M:%S"), L"1970-01-02 01:01:01");

  zavplat::SetTimeSource([] { return std::int64_t{1700000000}; });
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1700000000);
  zavplat::SetTimeSource(nullptr);
  EXPECT_GT(CTime::GetCurrentTime().GetTime(), 1700000000);
  CTimeSpan span = CTime(2024, 3, 6, 8, 9, 10) - t;
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 1);
  EXPECT_EQ(span.GetTotalSeconds(), 86400 + 3661);
}

}  // namespace
