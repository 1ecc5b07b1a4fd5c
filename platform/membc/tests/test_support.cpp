#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace membc::test {
namespace {
bool IsOut(ArgKind k) { return k == ArgKind::OutFloat || k == ArgKind::OutInt; }
bool IsIntKind(ArgKind k) { return k == ArgKind::InInt || k == ArgKind::OutInt || k == ArgKind::InOutInt; }
}  // namespace

Frame::Frame(const char* routine, float preset) : spec_(FindRoutine(routine)), preset_(preset) {
  if (!spec_) throw std::invalid_argument(routine);
  slots_.resize(spec_->count > 0 ? spec_->count : 0);
  for (int i = 0; i < spec_->count; ++i) {
    ArgKind k = spec_->args[i].kind;
    if (k == ArgKind::InOutOne) slots_[i].f = 1.0f;
    if (IsOut(k)) {
      slots_[i].f = preset;
      slots_[i].i = static_cast<int>(preset);
    }
  }
}

Frame& Frame::F(int pos, float v) {
  slots_.at(pos - 1).f = v;
  return *this;
}
Frame& Frame::I(int pos, int v) {
  slots_.at(pos - 1).i = v;
  return *this;
}
Frame& Frame::Ptr(int pos, void* p) {
  slots_.at(pos - 1).ptr = p;
  return *this;
}
float Frame::OutF(int pos) const { return slots_.at(pos - 1).f; }
int Frame::OutI(int pos) const { return slots_.at(pos - 1).i; }

void Frame::SetReport(void* target, void* context) {
  int seen = 0;
  for (int i = 0; i < spec_->count; ++i)
    if (spec_->args[i].kind == ArgKind::Report) slots_[i].ptr = seen++ == 0 ? target : context;
}

void Frame::Call() {
  std::vector<void*> argv(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    ArgKind k = spec_->args[i].kind;
    if (k == ArgKind::Report) argv[i] = slots_[i].ptr;
    else if (k == ArgKind::Options) argv[i] = slots_[i].opts;
    else if (k == ArgKind::Shape || k == ArgKind::Table) argv[i] = slots_[i].ptr;
    else if (IsIntKind(k)) argv[i] = &slots_[i].i;
    else argv[i] = &slots_[i].f;
  }
  spec_->invoke(argv.data());
}

bool Frame::OutputsUntouched() const {
  for (int i = 0; i < spec_->count; ++i) {
    ArgKind k = spec_->args[i].kind;
    if (k == ArgKind::OutFloat && slots_[i].f != preset_) return false;
    if (k == ArgKind::OutInt && slots_[i].i != static_cast<int>(preset_)) return false;
    if (k == ArgKind::InOutOne && slots_[i].f != 1.0f) return false;
  }
  return true;
}

LogCapture::LogCapture() {
  BeginRun();
  SetLogSink([this](const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
  });
}
LogCapture::~LogCapture() { SetLogSink(nullptr); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

int LogCapture::Count(const std::string& needle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const auto& l : lines_) n += l.find(needle) != std::string::npos;
  return n;
}

void ExpectSaneOutputs(const Frame& f, int i) {
  for (int p = 1; p <= f.spec().count; ++p) {
    const ArgKind k = f.spec().args[p - 1].kind;
    if (k != ArgKind::OutFloat && k != ArgKind::InOutOne) continue;
    const float v = f.OutF(p);
    ASSERT_TRUE(std::isfinite(v)) << f.spec().name << " " << f.spec().args[p - 1].name << " call " << i;
    EXPECT_GE(v, 0.0f) << f.spec().name << " " << f.spec().args[p - 1].name << " call " << i;
  }
}

void ExpectNear(float got, double want, const char* what) {
  if (want == 0.0) EXPECT_NEAR(got, 0.0, 1e-3) << what;
  else EXPECT_NEAR(got / want, 1.0, 0.005) << what << ": " << got << " vs " << want;
}

}  // namespace membc::test
