// The project's one parameter set and the library's exports.
#include <afx.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "testkit/transcript.h"
#include "win32/codepage.h"
#include "win32/files.h"
#include "win32/safewrite.h"
#include "zav_spara/zavspara.h"

namespace zavplat {
namespace {

struct Store {
  std::mutex mutex;
  zavSParaMapType set = SParaDefaults();
  std::atomic<uint64_t> generation{1};  // advanced by every change of `set`
  std::function<std::wstring()> projectFile;
  std::map<int, std::wstring> optionNames;
  std::vector<std::pair<std::wstring, float>> buckling;
  std::string unreadable;  // host path of a file that could not be read
  bool held = false;       // saves keep the set in memory (SParaHoldSaves)
  std::wstring saveError;  // why the last save failed; empty after a success
};

// Constructed on first use, never destroyed: callers may read during shutdown.
Store& S() {
  static Store* store = new Store;
  return *store;
}

void Log(const std::wstring& text) { Transcript::Instance().Record(L"log", L"zavSPara: " + text); }

bool RefuseBeyondFloatRange(int number) {
  Log(L"parameter " + std::to_wstring(number) + L": a value beyond the float range is not set");
  return false;
}

std::wstring FilePathLocked(Store& s) {
  std::wstring name = s.projectFile ? s.projectFile() : std::wstring();
  return name.empty() ? std::wstring() : name + L".spara.json";
}

}  // namespace

void SParaSetProjectFileSource(std::function<std::wstring()> source) {
  std::lock_guard lock(S().mutex);
  S().projectFile = std::move(source);
}

std::wstring SParaFilePath() {
  std::lock_guard lock(S().mutex);
  return FilePathLocked(S());
}

void SParaHoldSaves(bool hold) {
  std::lock_guard lock(S().mutex);
  S().held = hold;
}

bool SParaSavesHeld() {
  std::lock_guard lock(S().mutex);
  return S().held;
}

void SParaResetToDefaults() {
  std::lock_guard lock(S().mutex);
  S().set = SParaDefaults();
  ++S().generation;
}

void SParaClear() {
  std::lock_guard lock(S().mutex);
  S().set.clear();
  ++S().generation;
}

void SParaRemove(int number) {
  std::lock_guard lock(S().mutex);
  S().set.erase(number);
  ++S().generation;
}

bool SParaSet(int number, const zavSParaEntry& value) {
  // A float the file could not hold (infinite, not a number) is refused here, where it is set:
  // saved, it would make the whole file unreadable.
  if (!SParaFloatsFinite(value)) return RefuseBeyondFloatRange(number);
  std::lock_guard lock(S().mutex);
  S().set[number] = value;
  ++S().generation;
  return true;
}

std::wstring SParaLastSaveError() {
  std::lock_guard lock(S().mutex);
  return S().saveError;
}

uint64_t SParaGeneration() { return S().generation.load(std::memory_order_acquire); }

const zavSParaEntry* SParaFind(int number) {
  std::lock_guard lock(S().mutex);
  auto it = S().set.find(number);
  return it == S().set.end() ? nullptr : &it->second;
}

void SParaSetOptionName(int code, const std::wstring& name) {
  std::lock_guard lock(S().mutex);
  S().optionNames[code] = name;
}

void SParaSetBucklingLoadComb(const std::vector<std::pair<std::wstring, float>>& combinations) {
  std::lock_guard lock(S().mutex);
  S().buckling = combinations;
}

}  // namespace zavplat

using zavplat::S;

const VARIANT* zavGetSPara(int number) { return zavplat::SParaFind(number); }

void zavSetSPara(int number, int value) { zavplat::SParaSet(number, zavSParaEntry::Int(value)); }

void zavSetSPara(int number, float value) { zavplat::SParaSet(number, zavSParaEntry::Float(value)); }

void zavSetSPara(int number, double value) {
  // Checked before the conversion: a double beyond the float range has no float value.
  float f = 0.0f;
  if (!zavplat::SParaFloatOf(value, f)) {
    zavplat::RefuseBeyondFloatRange(number);
    return;
  }
  zavSetSPara(number, f);
}

int zavGetStringVectorSPara(int number, std::vector<std::wstring>& texts) {
  texts.clear();
  std::lock_guard lock(S().mutex);
  auto it = S().set.find(number);
  if (it == S().set.end() || it->second.vt != SPARA_VT_BSTR_ARRAY) return 0;
  texts = it->second.texts();
  return static_cast<int>(texts.size());
}

int zavGetStringVectorSPara(int number, CStringArray& texts) {
  std::vector<std::wstring> list;
  zavGetStringVectorSPara(number, list);
  texts.RemoveAll();
  for (const auto& t : list) texts.Add(t.c_str());
  return static_cast<int>(list.size());
}

CString zavGetParaName(int code) {
  std::lock_guard lock(S().mutex);
  auto it = S().optionNames.find(code);
  if (it != S().optionNames.end()) return CString(it->second);
  return CString(std::to_wstring(code));
}

int GetBucklingLoadComb(CStringArray& names, float* factors, int capacity) {
  std::lock_guard lock(S().mutex);
  names.RemoveAll();
  int n = 0;
  for (const auto& [name, factor] : S().buckling) {
    if (n >= capacity || !factors) break;
    names.Add(name.c_str());
    factors[n++] = factor;
  }
  return n;
}

const zavSParaMapType* zavSParaMap() { return &S().set; }

int zavSParaSave() {
  std::lock_guard lock(S().mutex);
  S().saveError.clear();
  if (S().held) return 1;
  const std::wstring file = zavplat::FilePathLocked(S());
  if (file.empty()) {
    S().saveError = L"no project: the parameters are not saved";
    zavplat::Log(S().saveError);
    return 0;
  }
  const std::string host = zavplat::ToHostPath(file);
  // A parameter file that cannot be written is an error the user is told of (the run fails), not
  // a log line: the parameters on disk are then older than the model's.
  const auto failed = [&](int err) {
    S().saveError = L"cannot write " + file + L": " + zavplat::Utf8ToWide(std::strerror(err));
    zavplat::Transcript::Instance().Record(L"error", L"zavSPara: " + S().saveError);
    return 0;
  };
  if (host.empty()) return failed(ENOENT);
  // Written whole to a temporary of its own name beside the file, then renamed over it: a failed
  // save leaves the old file byte for byte.
  int err = 0;
  const std::string temporary = zavplat::WriteTemporaryBeside(host, zavplat::SParaToJson(S().set), err);
  if (temporary.empty()) return failed(err);
  if (host == S().unreadable) {
    // Keep what could not be read instead of writing over it.
    std::rename(host.c_str(), (host + ".unreadable").c_str());
    S().unreadable.clear();
  }
  err = zavplat::ReplaceWithTemporary(temporary, host);
  return err ? failed(err) : 1;
}

int zavSParaReload() {
  std::lock_guard lock(S().mutex);
  ++S().generation;
  const std::wstring file = zavplat::FilePathLocked(S());
  const std::string host = file.empty() ? std::string() : zavplat::ToHostPath(file);
  std::ifstream in(host, std::ios::binary);
  if (host.empty() || !in) {
    S().set = zavplat::SParaDefaults();  // a project without its file starts as a new one
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    S().set = zavplat::SParaFromJson(text.str());
    S().unreadable.clear();
    return 1;
  } catch (const std::exception& e) {
    S().set = zavplat::SParaDefaults();
    S().unreadable = host;
    zavplat::Log(L"cannot read " + file + L": " + zavplat::Utf8ToWide(e.what()) +
                 L"; the defaults apply");
    return 0;
  }
}

int zavSParaRefreshByModelChange() {
  zavplat::Log(L"zavSParaRefreshByModelChange not available: no parameter is derived from the model");
  return 0;
}

int zavShowParaDlg(int mode) {
  zavplat::Log(L"zavShowParaDlg(" + std::to_wstring(mode) + L") not available: no parameter dialog");
  return 2;  // IDCANCEL
}
