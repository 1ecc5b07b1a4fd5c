#include "testkit/transcript.h"

#include <cstdio>

#include "testkit/utf8.h"

namespace zavplat {

Transcript& Transcript::Instance() {
  static Transcript instance;
  return instance;
}

void Transcript::Record(const std::wstring& category, const std::wstring& text) {
  entries_.push_back({category, text});
  if (echo_) {
    std::string line = Utf8FromWide(category + L": " + text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
  }
}

const std::vector<TranscriptEntry>& Transcript::Entries() const { return entries_; }

void Transcript::Clear() { entries_.clear(); }

std::wstring Transcript::Dump() const {
  std::wstring out;
  for (const auto& e : entries_) {
    out += e.category;
    out += L": ";
    out += e.text;
    out += L'\n';
  }
  return out;
}

bool Transcript::ContainsInOrder(const std::vector<TranscriptEntry>& expected) const {
  std::size_t next = 0;
  for (const auto& e : entries_) {
    if (next == expected.size()) break;
    if (e.category == expected[next].category && e.text == expected[next].text) ++next;
  }
  return next == expected.size();
}

std::size_t Transcript::Count(const std::wstring& category) const {
  std::size_t n = 0;
  for (const auto& e : entries_)
    if (e.category == category) ++n;
  return n;
}

void Transcript::SetEcho(bool echo) { echo_ = echo; }

}  // namespace zavplat
