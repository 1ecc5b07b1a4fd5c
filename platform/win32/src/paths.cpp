// Virtual path layer: drive roots, emulated current folder, case-insensitive lookup.
#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <mutex>
#include <string>
#include <vector>

#include "win32/codepage.h"
#include "win32/errors.h"
#include "win32/files.h"
#include "paths_internal.h"

namespace zavplat {
namespace {

struct State {
  std::mutex mutex;
  std::array<std::string, 26> roots;  // per drive; empty: not mapped on its own
  std::string allRoot;                // drive X -> allRoot/X when roots[X] is empty
  std::wstring current;               // Windows form; empty until first use
};

State& S() {
  static State s;
  return s;
}

int DriveIndex(wchar_t c) {
  if (c >= L'a' && c <= L'z') return c - L'a';
  if (c >= L'A' && c <= L'Z') return c - L'A';
  return -1;
}

std::string RootOfLocked(State& s, int drive) {
  if (!s.roots[drive].empty()) return s.roots[drive];
  if (!s.allRoot.empty()) return s.allRoot + "/" + static_cast<char>('A' + drive);
  return {};
}

// Lexically normalised absolute host path (no symlinks resolved).
std::string NormalHost(std::string_view p) {
  std::string abs(p);
  if (abs.empty() || abs[0] != '/') {
    char buf[4096];
    std::string cwd = getcwd(buf, sizeof buf) ? buf : "/";
    abs = cwd + "/" + abs;
  }
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= abs.size()) {
    size_t j = abs.find('/', i);
    if (j == std::string::npos) j = abs.size();
    std::string c = abs.substr(i, j - i);
    if (c == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!c.empty() && c != ".") {
      parts.push_back(c);
    }
    i = j + 1;
  }
  std::string out;
  for (auto& c : parts) out += "/" + c;
  return out.empty() ? "/" : out;
}

wchar_t Fold(wchar_t c) { return c < 128 ? static_cast<wchar_t>(std::tolower(c)) : std::towlower(c); }

bool SameNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

bool Exists(const std::string& host) {
  struct stat st;
  return lstat(host.c_str(), &st) == 0;
}

// Appends one component to `host`, choosing an existing entry that differs only in case when the
// exact name does not exist. Returns false when the folder itself cannot be read.
void AppendComponent(std::string& host, const std::wstring& comp) {
  std::string exact = WideToUtf8(comp);
  std::string base = host == "/" ? "" : host;
  if (Exists(base + "/" + exact)) {
    host = base + "/" + exact;
    return;
  }
  if (DIR* d = opendir(host.c_str())) {
    std::string found;
    while (dirent* e = readdir(d)) {
      if (SameNoCase(Utf8ToWide(e->d_name), comp)) {
        found = e->d_name;
        break;
      }
    }
    closedir(d);
    if (!found.empty()) {
      host = base + "/" + found;
      return;
    }
  }
  host = base + "/" + exact;
}

}  // namespace

ParsedPath ParseWindowsPath(std::wstring_view path, const std::wstring& current) {
  ParsedPath out;
  std::wstring p(path);
  for (auto& c : p) if (c == L'/') c = L'\\';
  std::wstring_view rest = p;
  auto pushComps = [&out](std::wstring_view r) {
    size_t i = 0;
    while (i <= r.size()) {
      size_t j = r.find(L'\\', i);
      if (j == std::wstring_view::npos) j = r.size();
      std::wstring c(r.substr(i, j - i));
      if (c == L"..") {
        if (!out.comps.empty()) out.comps.pop_back();
      } else if (!c.empty() && c != L".") {
        out.comps.push_back(c);
      }
      i = j + 1;
    }
  };
  if (rest.size() >= 2 && rest[1] == L':' && DriveIndex(rest[0]) >= 0) {
    out.drive = static_cast<wchar_t>(L'A' + DriveIndex(rest[0]));
    rest.remove_prefix(2);
    if (rest.empty() || rest[0] != L'\\') {
      // Drive-relative ("D:x"): against the current folder when it is on that drive.
      ParsedPath cur = current.empty() ? ParsedPath{} : ParseWindowsPath(current, L"");
      if (cur.ok && cur.drive == out.drive) out.comps = cur.comps;
    }
    pushComps(rest);
    return out;
  }
  if (rest.size() >= 2 && rest[0] == L'\\' && rest[1] == L'\\') {
    out.ok = false;  // network paths are not served
    return out;
  }
  ParsedPath cur = current.empty() ? ParsedPath{} : ParseWindowsPath(current, L"");
  out.drive = cur.drive;
  if (rest.empty() || rest[0] != L'\\') out.comps = cur.comps;
  pushComps(rest);
  return out;
}

std::wstring FormatWindowsPath(const ParsedPath& p) {
  std::wstring out;
  if (p.drive) out = std::wstring(1, p.drive) + L":";
  for (auto& c : p.comps) out += L"\\" + c;
  if (p.comps.empty()) out += L"\\";
  return out;
}

std::wstring CurrentFolder() {
  State& s = S();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.current.empty()) return s.current;
  }
  char buf[4096];
  std::wstring cur = FromHostPath(getcwd(buf, sizeof buf) ? buf : "/");
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.current.empty()) s.current = cur;
  return s.current;
}

void SetCurrentFolder(const std::wstring& full) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.current = full;
}

void SetDriveRoot(wchar_t letter, const std::string& hostFolder) {
  int i = DriveIndex(letter);
  if (i < 0) return;
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.roots[i] = hostFolder.empty() ? std::string() : NormalHost(hostFolder);
}

void SetDrivesRoot(const std::string& hostFolder) {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.allRoot = hostFolder.empty() ? std::string() : NormalHost(hostFolder);
}

void ClearDriveRoots() {
  State& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (auto& r : s.roots) r.clear();
  s.allRoot.clear();
  s.current.clear();  // it may have been on a drive that is gone; taken from the host again
}

std::wstring FullWindowsPath(std::wstring_view path) {
  ParsedPath p = ParseWindowsPath(path, CurrentFolder());
  if (!p.ok) return {};
  return FormatWindowsPath(p);
}

std::string ToHostPath(std::wstring_view path) {
  ParsedPath p = ParseWindowsPath(path, CurrentFolder());
  if (!p.ok) {
    SetLastError(ERROR_INVALID_NAME);
    return {};
  }
  std::string host = "/";
  if (p.drive) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    host = RootOfLocked(s, p.drive - L'A');
  }
  if (host.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return {};
  }
  for (auto& c : p.comps) AppendComponent(host, c);
  return host;
}

std::wstring FromHostPath(std::string_view hostPath) {
  std::string h = NormalHost(hostPath);
  size_t bestLen = 0;
  int bestDrive = -1;
  {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (int d = 0; d < 26; ++d) {
      std::string r = RootOfLocked(s, d);
      if (r.empty()) continue;
      bool under = h == r || (h.size() > r.size() && h.compare(0, r.size(), r) == 0 &&
                              (r == "/" || h[r.size()] == '/'));
      if (under && (bestDrive < 0 || r.size() > bestLen)) {
        bestDrive = d;
        bestLen = r.size();
      }
    }
  }
  std::wstring out;
  std::string rest = h;
  if (bestDrive >= 0) {
    out = std::wstring(1, static_cast<wchar_t>(L'A' + bestDrive)) + L":";
    rest = h.substr(bestLen == 1 ? 0 : bestLen);
  }
  std::wstring w = Utf8ToWide(rest);
  for (auto& c : w) if (c == L'/') c = L'\\';
  if (w.empty()) w = L"\\";
  return out + w;
}

}  // namespace zavplat
