// Shared fixture and a small block class for the framework's tests.
#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <cadfw.h>
#include <testkit/answers.h>
#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

// A block with one old field and one added at SP version 101; its redraw appends one sweep.
class TestBlock : public m4vDbBlockMesh {
 public:
  static vDrawRxClass* desc() {
    static vDrawRxClass* c = newM4vRxClass(L"TestBlock", m4vDbBlockMesh::desc(), &Create, L"", 0);
    return c;
  }
  vDrawRxClass* isA() const override { return desc(); }
  static vDrawRxObjectPtr Create() { return vDrawRxObjectPtr(new TestBlock()); }
  static TestBlock* cast(const vDrawRxObject* p) { return p ? static_cast<TestBlock*>(p->queryX(desc())) : nullptr; }

  int length = 1000;
  int added = 7;  // stored since version 101
  int redraws = 0;

  void Serialize(m4vSerializeFilter& f) override {
    m4vDbBlockMesh::Serialize(f);
    if (f.IsStoring()) {
      f << static_cast<std::int32_t>(length) << static_cast<std::int32_t>(added);
    } else {
      std::int32_t l = length, a = added;
      f >> l;
      if (f.GetSPVersion() >= 101) f >> a;
      length = l;
      added = a;
    }
  }
  void ReDraw() override {
    ++redraws;
    double x[] = {0, -50, 50, 50, -50}, y[] = {0, -100, -100, 100, 100};
    AppendStrecthMesh(5, x, y, 0, 0, 0, length, 0, 0, 0.0f, m4vUniqueID());
  }
};

class Framework : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::ResetFramework();
    zavplat::ScriptedInput::Instance().Clear();
    zavplat::ScriptedInput::Instance().ClearFailures();
    zavplat::ScriptedInput::Instance().SetStrict(false);
    zavplat::Transcript::Instance().Clear();
    TestBlock::desc();
    db = m4vInterfaceMgr::GetWorkingDataBase();
  }
  void TearDown() override {
    zavplat::ScriptedInput::Instance().Clear();
    zavplat::ResetFramework();
  }
  TestBlock* AddBlock(int length = 1000) {
    auto* b = new TestBlock();
    b->length = length;
    db->GetBlocktable()->Add(b);
    return b;
  }
  m4vDbInsert* Place(m4vDbBlock* b, double dx, double dy, const m4vUniqueID& layer = m4vUniqueID()) {
    m4vMatrix3d m;
    m.Translate(dx, dy, 0);
    auto* ins = new m4vDbInsert(b, m);
    db->GetEntitytable()->CreateNewEntity(ins, layer);
    return ins;
  }
  static void Push(zavplat::Answer a) { zavplat::ScriptedInput::Instance().Push(std::move(a)); }
  static zavplat::Answer PointAnswer(double x, double y) {
    zavplat::Answer a;
    a.kind = zavplat::AnswerKind::Point;
    a.x = x;
    a.y = y;
    return a;
  }
  static zavplat::Answer KeyAnswer(int code) {
    zavplat::Answer a;
    a.kind = zavplat::AnswerKind::Key;
    a.code = code;
    return a;
  }
  m4vDataBase* db = nullptr;
};

// A name under the temporary folder that no other test process uses at the same time (ctest
// runs test cases in parallel processes).
inline std::filesystem::path UniqueTempPath(const std::string& stem) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::temp_directory_path() /
         (stem + "_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "x"));
}

// Short names for the answers the command tests queue.
inline zavplat::Answer At(double x, double y) { return zavplat::answers::PickAt(x, y); }
inline zavplat::Answer Ref(vDrawDbEntity* e) {
  return zavplat::answers::PickRef(L"ent:" + std::to_wstring(e->Getid().GetIdindex()));
}
inline zavplat::Answer Pt(double x, double y, double z = 0) { return zavplat::answers::Point(x, y, z); }
inline zavplat::Answer Typed(const wchar_t* text) { return zavplat::answers::Value(text); }
inline zavplat::Answer Enter() { return zavplat::answers::Key(13); }

// A coordinate as the command logs show it: rounded to 0.001, no "-0".
inline std::wstring Num(double v) {
  wchar_t buf[32];
  double r = std::round(v * 1000) / 1000;
  std::swprintf(buf, 32, L"%g", std::fabs(r) < 1e-9 ? 0.0 : r);
  return buf;
}

// Address-sanitizer builds (gcc and clang say so differently).
#if defined(__SANITIZE_ADDRESS__)
#define ZAV_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAV_TEST_UNDER_ASAN 1
#endif
#endif

// Runs `body` in a forked child whose address space may grow by at most `slackBytes`, and
// answers whether the child ended normally with body answering true. A reader that asks for
// memory in proportion to a damaged count dies there (std::bad_alloc), which fails the test.
// Address-sanitizer builds reserve far more address space than any limit: there the body runs
// without one.
inline bool RunsWithinMemoryLimit(const std::function<bool()>& body, std::size_t slackBytes = 64u << 20) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
#if !defined(ZAV_TEST_UNDER_ASAN)
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + slackBytes;
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_AS, &r);
#endif
    bool ok = false;
    try {
      ok = body();
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
