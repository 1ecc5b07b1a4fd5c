// Lock files beside open files, between real processes: one holder at a time, a lock whose
// process ended is taken over, the file goes when it is released or its process ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <m4vFileLock.h>

namespace fs = std::filesystem;
using zavplat::FileLockState;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A child process that takes the lock, says so through a pipe, waits for the word to end, then
// ends normally (its lock file removed) or as if killed (nothing of it runs after _exit).
class LockHolder {
 public:
  LockHolder(const std::string& file, bool killed) {
    int up[2], down[2];
    EXPECT_EQ(::pipe(up), 0);
    EXPECT_EQ(::pipe(down), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(up[0]);
      ::close(down[1]);
      const char taken = zavplat::TakeFileLock(file).kind == FileLockState::Held ? 'y' : 'n';
      (void)!::write(up[1], &taken, 1);
      char go = 0;
      (void)!::read(down[0], &go, 1);
      if (killed) ::_exit(0);
      std::exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    char taken = 0;
    EXPECT_EQ(::read(up[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    ::close(up[0]);
    go_ = down[1];
  }
  // Lets the child end and waits for it.
  void End() {
    if (go_ < 0) return;
    const char go = 'x';
    (void)!::write(go_, &go, 1);
    ::close(go_);
    go_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  ~LockHolder() { End(); }
  int pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
};

class FileLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cadfw_locks_XXXXXX";
    dir = ::mkdtemp(tmpl);
    file = dir + "/p.zav";
  }
  void TearDown() override {
    zavplat::ReleaseFileLock(file);
    fs::remove_all(dir);
  }
  std::string dir, file;
};

}  // namespace

TEST_F(FileLocks, AnotherProcessHoldsTheLockUntilItEndsThenItIsTakenOver) {
  LockHolder holder(file, /*killed=*/true);
  const FileLockState seen = zavplat::TakeFileLock(file);
  EXPECT_EQ(seen.kind, FileLockState::Elsewhere);
  EXPECT_EQ(seen.pid, holder.pid());
  EXPECT_EQ(zavplat::ProbeFileLock(file).kind, FileLockState::Elsewhere);

  // Killed: its lock file stays behind, but the lock went with the process.
  holder.End();
  ASSERT_TRUE(fs::exists(zavplat::LockFileOf(file)));
  EXPECT_EQ(zavplat::ProbeFileLock(file).kind, FileLockState::Free);
  const FileLockState taken = zavplat::TakeFileLock(file);
  EXPECT_EQ(taken.kind, FileLockState::Held);
  EXPECT_EQ(taken.previousPid, holder.pid());
  EXPECT_EQ(ReadAll(zavplat::LockFileOf(file)), std::to_string(::getpid()) + "\n");
  EXPECT_EQ(zavplat::TakeFileLock(file).kind, FileLockState::Held) << "a second take is no change";

  zavplat::ReleaseFileLock(file);
  EXPECT_FALSE(fs::exists(zavplat::LockFileOf(file)));
}

TEST_F(FileLocks, ALockFileGoesWhenItsProcessEnds) {
  {
    LockHolder holder(file, /*killed=*/false);
    EXPECT_TRUE(fs::exists(zavplat::LockFileOf(file)));
  }
  EXPECT_FALSE(fs::exists(zavplat::LockFileOf(file)));
  const FileLockState taken = zavplat::TakeFileLock(file);
  EXPECT_EQ(taken.kind, FileLockState::Held);
  EXPECT_EQ(taken.previousPid, 0);
}

TEST_F(FileLocks, NoLockWhereNoFileCanBeMade) {
  std::ofstream(dir + "/plain") << "x";
  const struct {
    std::string file;
    int error;
  } cases[] = {{dir + "/missing/p.zav", ENOENT}, {dir + "/plain/p.zav", ENOTDIR}};
  for (const auto& c : cases) {
    const FileLockState s = zavplat::TakeFileLock(c.file);
    EXPECT_EQ(s.kind, FileLockState::Unavailable) << c.file;
    EXPECT_EQ(s.error, c.error) << c.file;
  }
}
