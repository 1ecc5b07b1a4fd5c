#include "testkit/headless_session.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cwctype>
#include <filesystem>
#include <fstream>

#include "host/host.h"
#include "testkit/transcript.h"
#include "testkit/utf8.h"
#include "zavshost.h"

namespace zavtest {
namespace {

namespace host = zavplat::host;
namespace fs = std::filesystem;

void Note(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"session", text); }

std::string BinaryFolder() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/'));
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string DefaultZavcadXml() {
  // Every kind shown, loads by type; no layer styles (the layers keep the framework's defaults).
  static const char* const kinds[] = {
      "ShowWall", "ShowFillWall", "ShowWindow", "ShowBeam", "ShowRingBeam", "ShowSubBeam", "ShowColumn",
      "ShowColumnCap", "ShowBrace", "ShowSlab", "ShowHole", "ShowPlao", "ShowNode", "ShowAxis", "ShowAxis3D",
      "ShowGrid", "ShowStair", "ShowSkin", "ShowPetroDevice", "ShowJG", "ShowJCRaft", "ShowJCFBeam",
      "ShowJCPile", "ShowPreStress", "ShowWallYMJ", "ShowSteelStair", "ShowHandrail", "ShowSteelPlat",
      "ShowSteelLadder", "ShowMidSlab", "ShowYmj", "ShowYZGJ", "ShowJCDJ", "ShowJCDais", "ShowJCPSG"};
  std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ZAVCad>\n  <Layer>\n  </Layer>\n";
  xml += "  <Component>\n";
  for (const char* k : kinds) xml += std::string("    <") + k + ">1</" + k + ">\n";
  xml += "  </Component>\n";
  xml += "  <LoadComponent>\n    <ShowLoadType>1</ShowLoadType>\n  </LoadComponent>\n";
  xml += "  <LoadFont>\n    <Width>0</Width>\n    <Height>0</Height>\n  </LoadFont>\n";
  xml += "  <Other>\n    <ShowPropertyGeneral>1</ShowPropertyGeneral>\n    <LoadTextDist>200</LoadTextDist>\n  </Other>\n";
  xml += "</ZAVCad>\n";
  return xml;
}

HeadlessSession::HeadlessSession(SessionOptions options) : options_(std::move(options)) {
  host::ResetHost();
  auto& cfg = host::Config();
  cfg.language = options_.language;
  cfg.codeType = options_.codeType;
  cfg.edition = options_.edition;

  std::string tmpl = (fs::temp_directory_path() / "zavsession-XXXXXX").string();
  if (::mkdtemp(tmpl.data())) {
    std::ofstream(tmpl + "/zavcad.xml", std::ios::binary) << DefaultZavcadXml();
    appData_ = zavplat::WideFromUtf8(tmpl);
    cfg.appDataPath = appData_;
  } else {
    error_ = L"cannot create the application-data folder";
    return;
  }
  host::InstallCommandRunner();
  if (options_.defaultStubs) host::AddDefaultStubs();

  std::string model = options_.modelLibrary.empty() ? BinaryFolder() + "/libZAVCad.so" : options_.modelLibrary;
  if (Exists(model)) {
    std::wstring why;
    if (!host::LoadPlugin(zavplat::WideFromUtf8(model), &why, L"session")) {
      error_ = why;
      return;
    }
    modelLoaded_ = true;
  } else {
    Note(L"model library not present: " + zavplat::WideFromUtf8(model));
  }
  for (const auto& lib : options_.libraries) {
    std::wstring why;
    if (!host::LoadPlugin(zavplat::WideFromUtf8(lib), &why, L"session")) {
      error_ = why;
      return;
    }
  }
  if (!options_.projectPath.empty()) {
    project_ = options_.projectPath;
    std::wstring lower = project_;
    for (auto& c : lower) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, L".zav") != 0) project_ += L".zav";
    cfg.projectPath = project_;
    FileMessage(8, project_, L"zav", 0);
  }
}

HeadlessSession::~HeadlessSession() {
  host::UnloadPlugins();
  zavplat::SetCommandRunner(nullptr);
  if (!appData_.empty()) {
    std::error_code ec;
    fs::remove_all(zavplat::Utf8FromWide(appData_), ec);
  }
}

zavplat::CommandResult HeadlessSession::Run(const std::wstring& name, const std::vector<std::wstring>& args) {
  return host::RunCommand(name, args);
}

std::intptr_t HeadlessSession::Message(int message, void* first, void* second, std::intptr_t third) {
  return host::Broadcast(message, first, second, third, nullptr, L"session");
}

std::intptr_t HeadlessSession::FileMessage(int message, const std::wstring& path, const std::wstring& kind,
                                           std::int64_t mode) {
  host::PlugInFileDescriptor file{kind.c_str(), mode};
  return Message(message, const_cast<wchar_t*>(path.c_str()), &file, 0);
}

bool HeadlessSession::SelectStorey(int number) { return host::SelectComboItem(L"ID_Floors", number - 1); }

void HeadlessSession::SwitchRibbon(const std::wstring& label) { QSetCurrentRibbonLabel(CString(label), 1); }

std::intptr_t HeadlessSession::Undo() { return Message(112); }

bool HeadlessSession::Save() {
  if (!modelLoaded_) {
    Note(L"save: not available (no model library)");
    return false;
  }
  return Run(L"zav_save").status == zavplat::CommandStatus::Done;
}

bool HeadlessSession::Reopen() {
  if (!modelLoaded_ || project_.empty()) {
    Note(L"reopen: not available (no model library or no project)");
    return false;
  }
  FileMessage(7, project_, L"zav", 0);
  return true;
}

bool HeadlessSession::DumpModel(std::wstring& text) {
  if (host::DumpModel(text)) return true;
  Note(L"dump model: not available");
  return false;
}

std::wstring HeadlessSession::DumpTranscript() const { return zavplat::Transcript::Instance().Dump(); }

}  // namespace zavtest
