#include <cstring>
#include <optional>
#include <vector>

#include "temp_drive.h"

#include <testkit/file_size_limit.h>

namespace {

using Profile = TempDrive;

const char* kIni =
    "; top comment\r\n"
    "[General]\r\n"
    "Name = Tower A \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "name=second\r\n"
    "Count=42abc\r\n"
    "Neg=-7\r\n"
    "Hex=0x1F\r\n"
    "Bad=abc\r\n"
    "\r\n"
    "[general]\r\n"
    "Other=ignored\r\n"
    "[Empty]\r\n";

std::wstring Get(const wchar_t* section, const wchar_t* key, const wchar_t* def, DWORD size,
                 DWORD* ret = nullptr) {
  std::vector<wchar_t> buf(size + 1, L'#');
  DWORD n = GetPrivateProfileStringW(section, key, def, buf.data(), size, L"C:\\cfg\\a.ini");
  if (ret) *ret = n;
  return std::wstring(buf.data(), n);
}

TEST_F(Profile, ReadsValuesByWindowsRules) {
  WriteBytes("cfg/a.ini", kIni);
  struct Case { const wchar_t* section; const wchar_t* key; const wchar_t* def; const wchar_t* want; };
  const Case cases[] = {
      {L"general", L"NAME", L"d", L"Tower A"},       // no case, trimmed, first match wins
      {L"General", L"Quoted", L"d", L"  spaced  "},  // one pair of quotes removed
      {L"General", L"Single", L"d", L"x"},
      {L"General", L"Half", L"d", L"\"open"},        // unmatched quote stays
      {L"General", L"Other", L"dflt  ", L"dflt"},    // only the first section counts; default trimmed
      {L"Missing", L"Name", L"d", L"d"},
      {L"General", L"Missing", nullptr, L""},
      {L"Empty", L"x", L"e", L"e"},
  };
  for (const auto& c : cases) EXPECT_EQ(Get(c.section, c.key, c.def, 64), c.want) << c.key;
  wchar_t buf[16];
  EXPECT_EQ(GetPrivateProfileStringW(L"General", L"Name", L"d", buf, 16, L"C:\\cfg\\none.ini"), 1u);
  EXPECT_EQ(std::wstring(buf), L"d");
}

TEST_F(Profile, ValueIsCutToTheBufferSizeMinusOne) {
  WriteBytes("cfg/a.ini", kIni);
  DWORD n = 0;
  EXPECT_EQ(Get(L"General", L"Name", L"", 5, &n), L"Towe");
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(Get(L"General", L"Nope", L"default", 4, &n), L"def");
  EXPECT_EQ(n, 3u);
}

TEST_F(Profile, NullKeyListsKeysAndNullSectionListsSections) {
  WriteBytes("cfg/a.ini", kIni);
  DWORD n = 0;
  std::wstring keys = Get(L"GENERAL", nullptr, L"", 200, &n);
  EXPECT_EQ(keys, std::wstring(L"Name\0Quoted\0Single\0Half\0name\0Count\0Neg\0Hex\0Bad\0", 47));
  std::wstring sections = Get(nullptr, nullptr, L"", 200, &n);
  EXPECT_EQ(sections, std::wstring(L"General\0general\0Empty\0", 22));
  // Truncated lists end with two terminators and return size - 2.
  wchar_t buf[10];
  EXPECT_EQ(GetPrivateProfileStringW(nullptr, nullptr, L"", buf, 10, L"C:\\cfg\\a.ini"), 8u);
  EXPECT_EQ(std::wstring(buf, 10), std::wstring(L"General\0\0\0", 10));
  EXPECT_EQ(Get(L"Empty", nullptr, L"", 10, &n), L"");
}

TEST_F(Profile, IntegersFollowTheLeadingNumberRule) {
  WriteBytes("cfg/a.ini", kIni);
  struct Case { const wchar_t* key; int def; UINT want; };
  for (auto c : {Case{L"Count", 5, 42u}, Case{L"Neg", 5, static_cast<UINT>(-7)}, Case{L"Hex", 5, 31u},
                 Case{L"Bad", 5, 0u}, Case{L"Missing", 5, 5u}})
    EXPECT_EQ(GetPrivateProfileIntW(L"general", c.key, c.def, L"C:\\cfg\\a.ini"), c.want) << c.key;
  EXPECT_EQ(GetPrivateProfileIntA("general", "count", 0, "C:\\cfg\\a.ini"), 42u);
}

TEST_F(Profile, WritingKeepsOtherLinesAndTheirOrder) {
  WriteBytes("cfg/a.ini", "; c\r\n[S1]\r\na=1\r\n\r\n[S2]\r\nb=2\r\n");
  const wchar_t* f = L"C:\\cfg\\a.ini";
  EXPECT_TRUE(WritePrivateProfileStringW(L"s1", L"A", L"9", f));    // replaced in place
  EXPECT_TRUE(WritePrivateProfileStringW(L"S1", L"new", L"n", f));  // end of its section
  EXPECT_TRUE(WritePrivateProfileStringW(L"S3", L"c", L"3", f));    // new section at the end
  EXPECT_EQ(ReadBytes("cfg/a.ini"),
            "; c\r\n[S1]\r\na=9\r\nnew=n\r\n\r\n[S2]\r\nb=2\r\n[S3]\r\nc=3\r\n");
  EXPECT_TRUE(WritePrivateProfileStringW(L"S1", L"a", nullptr, f));   // null value deletes the key
  EXPECT_TRUE(WritePrivateProfileStringW(L"s2", nullptr, nullptr, f));  // null key deletes the section
  EXPECT_EQ(ReadBytes("cfg/a.ini"), "; c\r\n[S1]\r\nnew=n\r\n\r\n[S3]\r\nc=3\r\n");
}

TEST_F(Profile, WritingCreatesTheFileButNotItsFolder) {
  WriteBytes("cfg/keep", "");
  EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"k", L"v", L"C:\\cfg\\new.ini"));
  EXPECT_EQ(ReadBytes("cfg/new.ini"), "[S]\r\nk=v\r\n");
  EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"k", L"v", L"C:\\nofolder\\new.ini"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(PathFileExistsW(L"C:\\nofolder"));
  // Deleting from a missing file creates nothing.
  EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"k", nullptr, L"C:\\cfg\\other.ini"));
  EXPECT_FALSE(PathFileExistsW(L"C:\\cfg\\other.ini"));
}

TEST_F(Profile, ChineseValueRoundTripsThroughGbk) {
  WriteBytes("cfg/keep", "");
  EXPECT_TRUE(WritePrivateProfileStringW(L"楼层", L"名称", L"标准层", L"C:\\cfg\\zh.ini"));
  EXPECT_EQ(ReadBytes("cfg/zh.ini"), zavplat::WideToAnsi(L"[楼层]\r\n名称=标准层\r\n"));
  EXPECT_EQ(ReadBytes("cfg/zh.ini").substr(0, 6), "[\xC2\xA5\xB2\xE3]");
  wchar_t buf[32];
  EXPECT_EQ(GetPrivateProfileStringW(L"楼层", L"名称", L"", buf, 32, L"C:\\cfg\\zh.ini"), 3u);
  EXPECT_EQ(std::wstring(buf), L"标准层");
  // The narrow functions speak GBK; a cut never splits a double-byte character.
  char nb[32];
  std::string section = zavplat::WideToAnsi(L"楼层"), key = zavplat::WideToAnsi(L"名称");
  EXPECT_EQ(GetPrivateProfileStringA(section.c_str(), key.c_str(), "", nb, 32, "C:\\cfg\\zh.ini"), 6u);
  EXPECT_EQ(std::string(nb), zavplat::WideToAnsi(L"标准层"));
  EXPECT_EQ(GetPrivateProfileStringA(section.c_str(), key.c_str(), "", nb, 5, "C:\\cfg\\zh.ini"), 4u);
  EXPECT_EQ(std::string(nb), zavplat::WideToAnsi(L"标准"));
  EXPECT_TRUE(WritePrivateProfileStringA(section.c_str(), "k", "v", "C:\\cfg\\zh.ini"));
  EXPECT_EQ(GetPrivateProfileIntW(L"楼层", L"K", 3, L"C:\\cfg\\zh.ini"), 0u);
}

TEST_F(Profile, Utf16FileWithByteOrderMarkStaysUtf16) {
  std::string bom = "\xFF\xFE";
  WriteBytes("cfg/u.ini", bom + zavplat::WideToUtf16Le(L"[S]\r\nk=楼\r\n"));
  wchar_t buf[8];
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"k", L"", buf, 8, L"C:\\cfg\\u.ini"), 1u);
  EXPECT_EQ(std::wstring(buf), L"楼");
  EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"j", L"层", L"C:\\cfg\\u.ini"));
  EXPECT_EQ(ReadBytes("cfg/u.ini"), bom + zavplat::WideToUtf16Le(L"[S]\r\nk=楼\r\nj=层\r\n"));
}

// A write that cannot be done whole is refused with its error code and leaves the old file byte
// for byte (no temporary left beside it): a UTF-16 file of odd length, whose added lines would
// be read as other characters, and a disk that fills part way through the write.
TEST_F(Profile, AFailedWriteLeavesTheOldFileWhole) {
  std::string big = "[S]\r\n";
  while (big.size() < 20000) big += "key" + std::to_string(big.size()) + "=some value of the setting\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    rlim_t sizeLimit;  // 0: none
    DWORD error;
  } cases[] = {
      {"odd UTF-16", "\xFF\xFE" + zavplat::WideToUtf16Le(L"[S]\r\nk=1\r\n") + "x", 0, ERROR_INVALID_DATA},
      {"full disk", big, 8192, ERROR_DISK_FULL},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(Host("cfg"));
    WriteBytes("cfg/f.ini", c.bytes);
    SetLastError(0);
    {
      std::optional<zavplat::ScopedFileSizeLimit> limit;
      if (c.sizeLimit) limit.emplace(c.sizeLimit);
      EXPECT_FALSE(WritePrivateProfileStringW(L"S", L"k", L"2", L"C:\\cfg\\f.ini")) << c.what;
    }
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    EXPECT_TRUE(ReadBytes("cfg/f.ini") == c.bytes) << c.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Host("cfg")), {}), 1) << c.what;
  }
}

// A write re-encodes only the line it writes: bytes that are not GBK (here a UTF-8 em dash and a
// stray 0x80), odd line ends and a last line without one come back exactly as they were.
TEST_F(Profile, WritingKeepsTheBytesOfLinesItDoesNotChange) {
  const std::string before =
      "; \xE2\x80\x94 note\r\n[S1]\r\na=1\n\x80odd=\xE2\x80\x94\r[S2]\r\nb=2";
  WriteBytes("cfg/a.ini", before);
  const wchar_t* f = L"C:\\cfg\\a.ini";
  EXPECT_TRUE(WritePrivateProfileStringW(L"S1", L"a", L"9", f));
  EXPECT_EQ(ReadBytes("cfg/a.ini"),
            "; \xE2\x80\x94 note\r\n[S1]\r\na=9\n\x80odd=\xE2\x80\x94\r[S2]\r\nb=2");
  EXPECT_TRUE(WritePrivateProfileStringW(L"S2", L"c", L"3", f));  // after a last line without end
  EXPECT_EQ(ReadBytes("cfg/a.ini"),
            "; \xE2\x80\x94 note\r\n[S1]\r\na=9\n\x80odd=\xE2\x80\x94\r[S2]\r\nb=2\r\nc=3\r\n");
  EXPECT_TRUE(WritePrivateProfileStringW(L"S1", L"a", nullptr, f));
  EXPECT_EQ(ReadBytes("cfg/a.ini"),
            "; \xE2\x80\x94 note\r\n[S1]\r\n\x80odd=\xE2\x80\x94\r[S2]\r\nb=2\r\nc=3\r\n");
  // The same in a UTF-16 file: an unpaired surrogate in an untouched line stays.
  std::string bom = "\xFF\xFE", lone = std::string("\x00\xD8", 2);
  std::string u16 = bom + zavplat::WideToUtf16Le(L"; ") + lone + zavplat::WideToUtf16Le(L"\r\n[S]\r\nk=1\r\n");
  WriteBytes("cfg/u.ini", u16);
  EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"k", L"2", L"C:\\cfg\\u.ini"));
  EXPECT_EQ(ReadBytes("cfg/u.ini"),
            bom + zavplat::WideToUtf16Le(L"; ") + lone + zavplat::WideToUtf16Le(L"\r\n[S]\r\nk=2\r\n"));
}

// Where a read still differed from Windows: line ends, blanks around names, empty names and
// values, cuts at the buffer size and their return values, and the error of a missing file.
TEST_F(Profile, ReadsAnswerAsWindowsAnswers) {
  WriteBytes("cfg/w.ini",
             "[Mac]\rk=cr\rj=2\r"            // CR-only line ends
             "[ Spaced ]\r\n  key  = v \r\n"  // blanks around names in the file
             "\t[\tTabbed\t]\t\r\n\tkey\t=\tt\r\n"
             "[Values]\r\nempty=\r\nblank=   \r\nzh=\xB1\xEA\xD7\xBC\xB2\xE3\r\n=nameless\r\n"
             "[]\r\nx=in empty section\r\n");
  const wchar_t* file = L"C:\\cfg\\w.ini";
  struct Case { const wchar_t* section; const wchar_t* key; const wchar_t* def; DWORD size; const wchar_t* want; DWORD ret; };
  const Case cases[] = {
      {L"Mac", L"k", L"d", 16, L"cr", 2},
      {L"mac", L"J", L"d", 16, L"2", 1},
      {L"Spaced", L"key", L"d", 16, L"v", 1},
      {L"  Spaced ", L" KEY ", L"d", 16, L"v", 1},  // and around the names asked for
      {L"Tabbed", L"key", L"d", 16, L"t", 1},
      {L"Values", L"empty", L"d", 16, L"", 0},       // an empty value is a value
      {L"Values", L"", L"d", 16, L"d", 1},           // an empty key name matches nothing
      {L"", L"x", L"d", 16, L"d", 1},                // nor does an empty section name
      {L"Spaced", L"key", L"d", 1, L"", 0},          // size 1 holds only the terminator
      {L"Values", L"nokey", L"default", 4, L"def", 3},
  };
  for (const Case& c : cases) {
    std::vector<wchar_t> buf(c.size, L'#');
    DWORD n = GetPrivateProfileStringW(c.section, c.key, c.def, buf.data(), c.size, file);
    EXPECT_EQ(std::wstring(buf.data()), c.want) << c.section << "/" << c.key;
    EXPECT_EQ(n, c.ret) << c.section << "/" << c.key;
  }
  // Integers: an empty or blank value answers the default.
  EXPECT_EQ(GetPrivateProfileIntW(L"Values", L"empty", 7, file), 7u);
  EXPECT_EQ(GetPrivateProfileIntW(L"Values", L"blank", 7, file), 7u);
  EXPECT_EQ(GetPrivateProfileIntW(L"Mac", L"j", 7, file), 2u);
  // A narrow cut keeps whole double-byte characters and answers size - 1 like Windows.
  char nb[8];
  std::memset(nb, '#', sizeof nb);
  EXPECT_EQ(GetPrivateProfileStringA("Values", "zh", "", nb, 4, "C:\\cfg\\w.ini"), 3u);
  EXPECT_EQ(std::string(nb, 4), std::string("\xB1\xEA\0\0", 4));
  EXPECT_EQ(GetPrivateProfileStringA("Values", "zh", "", nb, 5, "C:\\cfg\\w.ini"), 4u);
  EXPECT_EQ(std::string(nb), "\xB1\xEA\xD7\xBC");
  // A key list that fills the buffer exactly is cut as one that does not fit: size - 2.
  wchar_t lb[12];
  EXPECT_EQ(GetPrivateProfileStringW(L"Mac", nullptr, L"", lb, 6, file), 4u);   // "k\0j\0\0" + 1 spare
  EXPECT_EQ(std::wstring(lb, 5), std::wstring(L"k\0j\0\0", 5));
  EXPECT_EQ(GetPrivateProfileStringW(L"Mac", nullptr, L"", lb, 5, file), 3u);   // exactly fits
  EXPECT_EQ(std::wstring(lb, 5), std::wstring(L"k\0j\0\0", 5));
  EXPECT_EQ(GetPrivateProfileStringW(L"Spaced", nullptr, L"", lb, 5, file), 3u);
  EXPECT_EQ(std::wstring(lb, 5), std::wstring(L"key\0\0", 5));
  EXPECT_EQ(GetPrivateProfileStringW(L"", nullptr, L"d", lb, 12, file), 0u);  // empty section: empty list
  // A missing file sets ERROR_FILE_NOT_FOUND for every kind of read.
  const wchar_t* none = L"C:\\cfg\\missing.ini";
  SetLastError(0);
  EXPECT_EQ(GetPrivateProfileStringW(nullptr, nullptr, L"", lb, 12, none), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  SetLastError(0);
  EXPECT_EQ(GetPrivateProfileStringW(L"S", nullptr, L"", lb, 12, none), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  SetLastError(0);
  EXPECT_EQ(GetPrivateProfileIntW(L"S", L"k", 4, none), 4u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  SetLastError(0);
  EXPECT_EQ(GetPrivateProfileStringW(L"S", L"k", L"d", lb, 12, none), 1u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
