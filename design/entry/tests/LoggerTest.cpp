// The design-run logger and its file handler.
#include <omp.h>

#include <sstream>
#include <vector>

#include <win32/system.h>

#include "DesignTestSupport.h"

using dsnLog::FileLogHandler;
using dsnLog::Logger;

namespace {

ULONGLONG g_now = 0;
ULONGLONG FakeTicks() { return g_now; }

class RecordingHandler : public dsnLog::LogHandleInterface {
 public:
  void Handle(const dsnLog::LogRecord& r) override { records.push_back({r.level, std::wstring(r.text.GetString())}); }
  std::vector<std::pair<int, std::wstring>> records;
};

class LoggerTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    zavplat::SetTickSource(FakeTicks);
    g_now = 1000;
    Logger::Instance().startTick = GetTickCount();
    Logger::Instance().threshold = 5;
  }
  void TearDown() override {
    zavplat::SetTickSource(nullptr);
    Logger::Instance().threshold = 5;
    DesignTest::TearDown();
  }
  std::string LogPath() const { return dir_ + "/t.log"; }
};

}  // namespace

TEST_F(LoggerTest, NothingIsFormattedWithoutAHandler) {
  RecordingHandler h;
  Logger::Instance().Log(-3, L"%s", L"x");
  Logger::Instance().Stage(L"s");
  Logger::Instance().AddHandler(&h);
  Logger::Instance().Log(-3, L"%s", L"y");
  Logger::Instance().RemoveHandler(&h);
  ASSERT_EQ(h.records.size(), 1u);
  EXPECT_EQ(h.records[0].second, L"y");
}

TEST_F(LoggerTest, FileLinesByLevelThresholdAndFilter) {
  struct Row {
    int threshold;
    int filter;
    int level;  // -1: Stage
    const char* line;  // what the file holds after the mark ("" nothing)
  };
  const Row rows[] = {
      {5, 0, dsnLog::kDebug, ""},
      {5, 0, dsnLog::kInfo, ""},
      {5, 0, dsnLog::kWarn, " 0:00:00.00 [WARN] t 7\n"},
      {5, 0, dsnLog::kError, " 0:00:00.00 [ERRO] t 7\n"},
      {2, 0, dsnLog::kDebug, " 0:00:00.00 [DEBG] t 7\n"},
      {2, 0, dsnLog::kNotice, " 0:00:00.00 [NOTI] t 7\n"},  // notices and fatal messages are written
      {2, 0, dsnLog::kFatal, " 0:00:00.00 [FETL] t 7\n"},
      {2, 0, dsnLog::kDebug0, ""},
      {2, 0, -1, " 0:00:00.00 [STAG] t 7\n"},
      {2, 1, dsnLog::kError, "[ERRO] t 7\n"},
      {2, 1, dsnLog::kWarn, ""},
      {2, 1, -1, ""},
  };
  for (const Row& r : rows) {
    {
      FileLogHandler h(zavplat::WideFromUtf8(LogPath()).c_str(), L"wt, ccs=UTF-8", r.filter);
      Logger::Instance().AddHandler(&h);
      Logger::Instance().threshold = r.threshold;
      if (r.level == -1)
        Logger::Instance().Stage(L"t 7");
      else
        Logger::Instance().Log(r.level, L"t %d", 7);
      Logger::Instance().RemoveHandler(&h);
    }
    EXPECT_EQ(dsntest::ReadFile(LogPath()), std::string("\xEF\xBB\xBF") + r.line) << r.level << " " << r.filter;
  }
}

TEST_F(LoggerTest, TimePrefixCountsFromTheStartTick) {
  EXPECT_EQ(std::wstring(FileLogHandler::TimePrefix(3723456).GetString()), L" 1:02:03.46 ");
  EXPECT_EQ(std::wstring(FileLogHandler::TimePrefix(5500).GetString()), L" 0:00:05.50 ");
  FileLogHandler h(zavplat::WideFromUtf8(LogPath()).c_str(), L"wt, ccs=UTF-8", 0);
  Logger::Instance().AddHandler(&h);
  g_now += 3723456;
  Logger::Instance().Log(dsnLog::kWarn, L"%s", L"中文");
  Logger::Instance().RemoveHandler(&h);
  EXPECT_EQ(dsntest::ReadFile(LogPath()), "\xEF\xBB\xBF 1:02:03.46 [WARN] 中文\n");
}

TEST_F(LoggerTest, RemovingTwiceOrAStrangerChangesNothing) {
  RecordingHandler a, b, stranger;
  Logger& log = Logger::Instance();
  const std::size_t before = log.HandlerCount();
  log.AddHandler(&a);
  log.AddHandler(&b);
  log.RemoveHandler(&stranger);
  log.RemoveHandler(&a);
  log.RemoveHandler(&a);
  EXPECT_EQ(log.HandlerCount(), before + 1);
  log.Log(dsnLog::kError, L"e");
  EXPECT_TRUE(a.records.empty());
  EXPECT_EQ(b.records.size(), 1u);
  log.RemoveHandler(&b);
}

TEST_F(LoggerTest, ManyThreadsWriteWholeLines) {
  {
    FileLogHandler h(zavplat::WideFromUtf8(LogPath()).c_str(), L"wt, ccs=UTF-8", 0);
    Logger::Instance().AddHandler(&h);
    Logger::Instance().threshold = 2;
#pragma omp parallel for num_threads(15)
    for (int i = 0; i < 3000; ++i) Logger::Instance().Info(L"member %d of thread %d done", i, omp_get_thread_num());
    Logger::Instance().RemoveHandler(&h);
  }
  std::istringstream in(dsntest::ReadFile(LogPath()).substr(3));
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    ASSERT_EQ(line.rfind(" 0:00:00.00 [INFO] member ", 0), 0u) << line;
    ASSERT_NE(line.find(" done"), std::string::npos) << line;
  }
  EXPECT_EQ(lines, 3000);
}

TEST_F(LoggerTest, RunLogOpensOnceAndClosesWithItsLastLine) {
  const std::string folder = NewProject(3000);
  ghDesignRun& run = DesignRun();
  run.OpenRunLog();
  dsnLog::FileLogHandler* first = run.m_pRunLog;
  run.OpenRunLog();
  EXPECT_EQ(run.m_pRunLog, first);
  EXPECT_EQ(Logger::Instance().threshold, 2);
  run.CloseRunLog();
  run.CloseRunLog();
  const std::string text = dsntest::ReadFile(folder + "中间数据/dsnlog.log");
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(text.find("[INFO] log输出结束\n"), std::string::npos);
  EXPECT_EQ(text.find("log输出结束"), text.rfind("log输出结束"));
}
