// A plug-in for the zavs tests: offers the handshake, records what it is sent in the transcript
// and installs a command runner with its commands; the command "exhaust" and message 9001 leave
// by std::bad_alloc.
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "testkit/command_runner.h"
#include "testkit/scripted_input.h"
#include "testkit/transcript.h"

namespace {

void Note(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"plugin", text); }

zavplat::CommandResult RunTestCommand(const std::wstring& name, const std::vector<std::wstring>& args) {
  if (name == L"hello") {
    // A blocking point input, as the framework layer will do it.
    zavplat::Transcript::Instance().Record(L"prompt", L"Pick a point");
    auto p = zavplat::ScriptedInput::Instance().Take(zavplat::AnswerKind::Point, L"Pick a point");
    if (!p) {
      Note(L"hello cancelled");
    } else {
      Note(L"point " + std::to_wstring(static_cast<int>(p->x)) + L" " +
           std::to_wstring(static_cast<int>(p->y)) + L" " + std::to_wstring(static_cast<int>(p->z)));
    }
    std::wstring joined;
    for (const auto& a : args) joined += L" " + a;
    if (!joined.empty()) Note(L"args" + joined);
    return {zavplat::CommandStatus::Done, L""};
  }
  if (name == L"take") {
    // Takes one answer of each named kind and records it.
    const std::pair<const wchar_t*, zavplat::AnswerKind> kinds[] = {
        {L"point", zavplat::AnswerKind::Point}, {L"pick", zavplat::AnswerKind::Pick},
        {L"key", zavplat::AnswerKind::Key}, {L"value", zavplat::AnswerKind::Value},
        {L"msgbox", zavplat::AnswerKind::MessageBox}, {L"file", zavplat::AnswerKind::FileName},
        {L"dialog", zavplat::AnswerKind::Dialog}};
    for (const auto& a : args) {
      for (const auto& [kindName, kind] : kinds) {
        if (a != kindName) continue;
        auto got = zavplat::ScriptedInput::Instance().Take(kind, L"take " + a);
        Note(L"took " + (got ? zavplat::DescribeAnswer(*got) : std::wstring(L"nothing")));
      }
    }
    return {zavplat::CommandStatus::Done, L""};
  }
  if (name == L"broken") return {zavplat::CommandStatus::Failed, L"it broke"};
  if (name == L"exhaust") throw std::bad_alloc();
  return {zavplat::CommandStatus::Unknown, L"unknown command: " + name};
}

struct FileDescriptor {
  const wchar_t* kind;
  std::int64_t mode;
};

}  // namespace

extern "C" {

int m4vDllMain(int arg) {
  Note(L"main " + std::to_wstring(arg));
  zavplat::SetCommandRunner(RunTestCommand);
  return arg;
}

int GetDllVersion() { return 201206214; }

std::intptr_t PlugInMessageProc(int message, void* first, void* second, std::intptr_t third) {
  if (message == 7 || message == 8) {
    const auto* file = static_cast<const FileDescriptor*>(second);
    Note(L"message " + std::to_wstring(message) + L" \"" +
         (first ? static_cast<const wchar_t*>(first) : L"") + L"\" kind=" +
         (file && file->kind ? file->kind : L"?") + L" mode=" +
         std::to_wstring(file ? file->mode : -1));
  } else if (message == 9001) {
    throw std::bad_alloc();  // a plug-in that runs out of memory in a message
  } else if (message == 9000) {
    Note(L"message 9000 \"" + std::wstring(first ? static_cast<const wchar_t*>(first) : L"") + L"\"");
  } else {
    Note(L"message " + std::to_wstring(message) + L" " +
         std::to_wstring(reinterpret_cast<std::intptr_t>(first)) + L" " +
         std::to_wstring(reinterpret_cast<std::intptr_t>(second)) + L" " + std::to_wstring(third));
  }
  return message * 2;
}

}  // extern "C"
