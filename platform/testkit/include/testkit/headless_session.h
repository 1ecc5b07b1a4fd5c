// A whole headless host for tests: application-data folder with "zavcad.xml", language and code
// settings, the model library (when present) loaded with its handshake, the start-up messages,
// and the user's actions: run a command, send a message, pick a storey, switch the ribbon, undo,
// save and reopen, dump. Library zavplat_headless (it needs the host; the core test kit does not).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/command_runner.h"

namespace zavtest {

struct SessionOptions {
  int language = 0;
  int codeType = 0;
  std::wstring edition;
  // The model library; empty: libZAVCad.so beside the test binaries, skipped when absent.
  std::string modelLibrary;
  // Loaded after the model library, in order (a missing one is an error).
  std::vector<std::string> libraries;
  // When set, message 8 creates this project after start-up (".zav" is the model's kind).
  std::wstring projectPath;
  // Adds the stand-ins for commands of modules outside this system ("zoomall", ...).
  bool defaultStubs = true;
};

class HeadlessSession {
 public:
  explicit HeadlessSession(SessionOptions options = {});
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // False when a library could not load; Error() says why.
  bool Ok() const { return error_.empty(); }
  const std::wstring& Error() const { return error_; }
  bool ModelLoaded() const { return modelLoaded_; }
  const std::wstring& AppDataPath() const { return appData_; }

  zavplat::CommandResult Run(const std::wstring& name, const std::vector<std::wstring>& args = {});
  // Plug-in message to every loaded library; the first non-zero answer.
  std::intptr_t Message(int message, void* first = nullptr, void* second = nullptr, std::intptr_t third = 0);
  // Messages 7 and 8 with a file record.
  std::intptr_t FileMessage(int message, const std::wstring& path, const std::wstring& kind, std::int64_t mode = 0);
  // The user picks the storey combo box's item `number` (1 = first): selection, then message 51.
  bool SelectStorey(int number);
  // The user switches the ribbon: messages 80, 81, 82.
  void SwitchRibbon(const std::wstring& label);
  // The host's undo: message 112.
  std::intptr_t Undo();
  // Saves through the model library's save command; false when it is not loaded.
  bool Save();
  // Opens the session's project again from its file (message 7); false without a project or
  // model library.
  bool Reopen();
  // The model as text, when the model library offers a dump; false (and a transcript line
  // saying so) otherwise.
  bool DumpModel(std::wstring& text);
  std::wstring DumpTranscript() const;

 private:
  SessionOptions options_;
  std::wstring appData_;
  std::wstring error_;
  std::wstring project_;
  bool modelLoaded_ = false;
};

// The minimal layer and display file the model library reads at start-up.
std::string DefaultZavcadXml();

}  // namespace zavtest
