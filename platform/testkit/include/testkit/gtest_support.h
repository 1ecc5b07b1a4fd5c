// For tests only (needs GoogleTest). Gives each test a clean queue and transcript in strict
// mode, reports every scripted-input failure as a test failure, and fails a test that leaves
// answers unused.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/answers.h"
#include "testkit/scripted_input.h"
#include "testkit/transcript.h"
#include "testkit/utf8.h"

namespace zavplat::testing {

class ScriptedInputGuard {
 public:
  explicit ScriptedInputGuard(bool strict = true) {
    auto& in = ScriptedInput::Instance();
    in.Clear();
    in.ClearFailures();
    in.SetStrict(strict);
    in.SetFailureHandler([](const std::wstring& message) {
      ADD_FAILURE() << "scripted input: " << Utf8FromWide(message);
    });
    Transcript::Instance().Clear();
    Transcript::Instance().SetEcho(false);
  }
  ~ScriptedInputGuard() {
    auto& in = ScriptedInput::Instance();
    if (in.Pending() != 0)
      ADD_FAILURE() << "scripted input: " << in.Pending() << " answer(s) left unused";
    in.Clear();
    in.ClearFailures();
    in.SetFailureHandler(nullptr);
    in.SetStrict(false);
    Transcript::Instance().Clear();
  }
  ScriptedInputGuard(const ScriptedInputGuard&) = delete;
  ScriptedInputGuard& operator=(const ScriptedInputGuard&) = delete;
};

// Fixture for tests that drive blocking calls through the queue.
class ScriptedTest : public ::testing::Test {
 protected:
  static void Queue(Answer a) { ScriptedInput::Instance().Push(std::move(a)); }
  static Transcript& Log() { return Transcript::Instance(); }

 private:
  ScriptedInputGuard guard_;
};

// EXPECT_TRUE(TranscriptHas({{L"prompt", L"..."}, ...})): in order, others may stand between;
// shows the whole transcript when it fails.
inline ::testing::AssertionResult TranscriptHas(const std::vector<TranscriptEntry>& expected) {
  const auto& t = Transcript::Instance();
  if (t.ContainsInOrder(expected)) return ::testing::AssertionSuccess();
  auto r = ::testing::AssertionFailure() << "transcript lacks, in this order:\n";
  for (const auto& e : expected) r << "  " << Utf8FromWide(e.category + L": " + e.text) << "\n";
  r << "transcript:\n" << Utf8FromWide(t.Dump());
  return r;
}

}  // namespace zavplat::testing
