// The record of what the headless platform showed and did: prompts, message boxes, ribbon,
// combo and progress events, commands run, reactor notifications, regenerations.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zavplat {

struct TranscriptEntry {
  std::wstring category;  // "prompt", "msgbox", "command", "ribbon", "progress", "regen", ...
  std::wstring text;
};

class Transcript {
 public:
  static Transcript& Instance();

  void Record(const std::wstring& category, const std::wstring& text);
  const std::vector<TranscriptEntry>& Entries() const;
  void Clear();

  // Lines "category: text", one per entry.
  std::wstring Dump() const;
  // True when the given entries occur in this order (other entries may stand between them).
  bool ContainsInOrder(const std::vector<TranscriptEntry>& expected) const;
  std::size_t Count(const std::wstring& category) const;

  // Echo each entry to stdout as it is recorded (zavs prints what it does).
  void SetEcho(bool echo);

 private:
  Transcript() = default;
  std::vector<TranscriptEntry> entries_;
  bool echo_ = false;
};

}  // namespace zavplat
