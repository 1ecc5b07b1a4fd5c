// The plug-in manager: loading, the handshake, messages and plug-in events.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drwCmdMng.h"
#include "win32/files.h"
#include "zavshost.h"
#include "state.h"
#include "testkit/utf8.h"

namespace zavplat::host {
namespace {

std::vector<Plugin>& List() {
  static std::vector<Plugin> plugins;
  return plugins;
}

std::wstring FileName(const std::wstring& path) {
  const auto slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

template <class F>
F Sym(const Plugin& p, const char* name) {
  if (p.fromRegistry) return reinterpret_cast<F>(GetProcAddress(static_cast<HMODULE>(p.handle), name));
  // dlsym also searches the library's dependencies: a plug-in that links another plug-in (the
  // design library links the model library) must not answer with that library's exports.
  void* sym = ::dlsym(p.handle, name);
  link_map* map = nullptr;
  Dl_info info{};
  if (sym && ::dlinfo(p.handle, RTLD_DI_LINKMAP, &map) == 0 && map && ::dladdr(sym, &info) &&
      info.dli_fbase != reinterpret_cast<void*>(map->l_addr))
    return nullptr;
  return reinterpret_cast<F>(sym);
}

// Runs the handshake of a freshly opened plug-in and keeps it.
const Plugin* Adopt(Plugin p, const std::wstring& category) {
  p.dllMain = Sym<DllMainFn>(p, "m4vDllMain");
  p.version = Sym<DllVersionFn>(p, "GetDllVersion");
  p.messageProc = Sym<MessageProcFn>(p, "PlugInMessageProc");
  p.registry = Sym<RegistryFn>(p, "zavPluginRegistry");
  p.entryPoint = Sym<EntryPointFn>(p, "zavEntryPoint");
  List().push_back(p);
  const std::size_t index = List().size() - 1;
  const std::wstring& name = p.name;
  if (!p.dllMain && !p.version && !p.messageProc && !p.registry && !p.entryPoint) {
    Record(category, L"loaded " + name + L" (no plug-in handshake)");
    return &List()[index];
  }
  Record(category, L"loaded " + name + (p.version ? L" version " + std::to_wstring(p.version()) : L""));
  if (p.dllMain) {
    const int arg = 1;
    const int answer = p.dllMain(arg);
    if (answer != arg)
      Record(category, name + L": m4vDllMain(" + std::to_wstring(arg) + L") answered " + std::to_wstring(answer));
  }
  if (p.registry) {
    int version = 0, flag = 0;
    wchar_t* regName = nullptr;
    const int r = p.registry(&version, &flag, &regName);
    if (r == 0 && regName) List()[index].registeredName = regName;
    Record(category, name + L": registry " + std::to_wstring(r) + L" version " + std::to_wstring(version) +
                         L" name " + (regName ? std::wstring(regName) : std::wstring()));
  }
  if (p.entryPoint) {
    PluginEventArgs args;
    p.entryPoint(kPluginLoad, &args);
    p.entryPoint(kPluginInit, nullptr);
    const intptr_t r = p.entryPoint(kPluginRegisterCommands, nullptr);
    Record(category, name + L": commands registered (" + std::to_wstring(r) + L")");
  }
  // Start-up message: the plug-in registers its group commands.
  if (p.messageProc) {
    intptr_t r = 0;
    if (RunAtBoundary(L"msg 2 -> " + name, [&] { r = p.messageProc(2, nullptr, nullptr, 0); }).empty())
      Record(category, L"msg 2 -> " + name + L": answered " + std::to_wstring(r));
  }
  return &List()[index];
}

}  // namespace

std::wstring ExecutableFolder() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return L".";
  std::string path(buf, static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  return WideFromUtf8(slash == std::string::npos ? "." : path.substr(0, slash));
}

const Plugin* LoadPlugin(const std::wstring& path, std::wstring* error, const std::wstring& category) {
  S();
  Plugin p;
  p.path = path;
  p.name = FileName(path);
  std::string open = Utf8FromWide(path);
  // A bare name would be looked up in the system folders; a path is what the caller means.
  if (open.find('/') == std::string::npos) open = "./" + open;
  p.handle = ::dlopen(open.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!p.handle) {
    const char* why = ::dlerror();
    if (error) *error = L"cannot load " + path + L": " + WideFromUtf8(why ? why : "?");
    return nullptr;
  }
  for (const auto& q : List())
    if (q.handle == p.handle) return &q;  // already loaded: dlopen only counted it again
  return Adopt(p, category);
}

const std::vector<Plugin>& Plugins() { return List(); }

const Plugin* FindPlugin(const std::wstring& nameOrPath) {
  for (const auto& p : List())
    if (SameText(p.path, nameOrPath) || SameText(p.name, nameOrPath)) return &p;
  return nullptr;
}

namespace {

bool IsProjectFileRecord(const PlugInFileDescriptor* file) {
  return file && file->kind && SameText(file->kind, L"zav");
}

}  // namespace

intptr_t Broadcast(int message, void* first, void* second, intptr_t third, bool* any, const std::wstring& category,
                   bool* failed) {
  intptr_t result = 0;
  bool sent = false;
  if (failed) *failed = false;
  if (message == 8 && first && IsProjectFileRecord(static_cast<const PlugInFileDescriptor*>(second)) &&
      !MayReplaceProjectFile(CString(static_cast<const wchar_t*>(first)))) {
    Record(category, L"msg 8 not sent: the existing project is kept");
    if (any) *any = !List().empty();
    return 0;
  }
  // Opening (7) or creating (8) a file makes it the host's current project.
  if ((message == 7 || message == 8) && first && second) {
    const auto* file = static_cast<const PlugInFileDescriptor*>(second);
    const std::wstring path = static_cast<const wchar_t*>(first);
    if (file->kind && SameText(file->kind, L"zav")) {
      Config().projectPath = path;
      Config().projectName = FileName(path);
    }
  }
  // By index: a message may load further plug-ins.
  for (std::size_t i = 0; i < List().size(); ++i) {
    const Plugin p = List()[i];
    if (!p.messageProc) continue;
    sent = true;
    const std::wstring what = L"msg " + std::to_wstring(message) + L" -> " + p.name;
    intptr_t r = 0;
    if (!RunAtBoundary(what, [&] { r = p.messageProc(message, first, second, third); }).empty()) {
      // The plug-in stopped half way: the others are not sent a message that builds on it.
      if (failed) *failed = true;
      break;
    }
    Record(category, what + L": answered " + std::to_wstring(r));
    if (result == 0) result = r;
  }
  if (any) *any = sent;
  return result;
}

void UnloadPlugins() {
  while (!List().empty()) QUnloadPlugIn(CString(List().back().path));
}

void SendEntryEvent(unsigned long code, void* data) {
  for (std::size_t i = 0; i < List().size(); ++i) {
    const Plugin p = List()[i];
    if (p.entryPoint) p.entryPoint(code, data);
  }
}

}  // namespace zavplat::host

using namespace zavplat::host;

HMODULE QLoadPlugIn(const CString& name) {
  const std::wstring n = W(name);
  if (const Plugin* p = FindPlugin(n)) return static_cast<HMODULE>(p->handle);
  std::wstring file = n;
  if (n.find_first_of(L"/\\") == std::wstring::npos) {
    // "zavtransjws.dll" is the library "libzavtransjws.so" in the plug-in folder.
    std::wstring stem = n;
    if (stem.size() > 4 && SameText(stem.substr(stem.size() - 4), L".dll")) stem.resize(stem.size() - 4);
    std::wstring folder = Config().pluginFolder.empty() ? ExecutableFolder() : Config().pluginFolder;
    file = folder + L"/lib" + stem + L".so";
    if (const Plugin* p = FindPlugin(file)) return static_cast<HMODULE>(p->handle);
    if (!FileExists(zavplat::Utf8FromWide(file))) {
      // A library provided in-process through the module registry.
      HMODULE h = LoadLibraryW(n.c_str());
      if (!h) {
        Record(L"host", L"plug-in " + n + L" not available");
        return nullptr;
      }
      Plugin p;
      p.path = n;
      p.name = n;
      p.handle = h;
      p.fromRegistry = true;
      return static_cast<HMODULE>(Adopt(p, L"host")->handle);
    }
  }
  std::wstring error;
  const Plugin* p = LoadPlugin(file, &error);
  if (!p) {
    Record(L"host", error);
    return nullptr;
  }
  return static_cast<HMODULE>(p->handle);
}

int QUnloadPlugIn(const CString& name) {
  const Plugin* p = FindPlugin(W(name));
  if (!p) {
    // Looked up as QLoadPlugIn found it.
    std::wstring stem = W(name);
    if (stem.size() > 4 && SameText(stem.substr(stem.size() - 4), L".dll")) stem.resize(stem.size() - 4);
    p = FindPlugin(L"lib" + stem + L".so");
  }
  if (!p) return 0;
  if (p->entryPoint) {
    p->entryPoint(kPluginUnregisterCommands, nullptr);
    p->entryPoint(kPluginUnload, nullptr);
  }
  // The library itself stays mapped: objects it made may still be referenced from the
  // process-wide registries. It no longer takes part in messages.
  auto& v = const_cast<std::vector<Plugin>&>(Plugins());
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (&*it == p) {
      Record(L"host", L"unloaded " + it->name);
      if (it->fromRegistry) FreeLibrary(static_cast<HMODULE>(it->handle));
      v.erase(it);
      break;
    }
  }
  return 1;
}

intptr_t QBroadcastPlugInMessage(int message, void* first, void* second, intptr_t third) {
  return Broadcast(message, first, second, third);
}

intptr_t PluginBase::EntryPoint(unsigned long code, void* data) {
  auto* a = static_cast<PluginEventArgs*>(data);
  const wchar_t* first = a ? a->first : nullptr;
  const wchar_t* second = a ? a->second : nullptr;
  switch (code) {
    case kPluginLoad: return OnLoad(a ? a->w : 0, a ? a->l : 0);
    case kPluginInit: return OnInit();
    case kPluginRegisterCommands: return RegisterCommands();
    case kPluginUnregisterCommands: return UnregisterCommands();
    case kPluginTerm: return OnTerm();
    case kPluginUnload: return OnUnload();
    case kPluginRibbonSwitchInquire: return OnRibbonSwitchInquire(first, second);
    case kPluginRibbonSwitchOut: return OnRibbonSwitchOut(first);
    case kPluginRibbonSwitchIn: return OnRibbonSwitchIn(first, second);
    default: return 0;
  }
}

// A new project on the path of a project file that exists replaces it: asked first, as the file
// dialog's overwrite prompt does, on every road to a new project. No answer keeps the file.
bool MayReplaceProjectFile(const CString& path) {
  std::wstring target = W(path);
  if (target.empty()) return true;
  if (target.size() < 4 || !SameText(target.substr(target.size() - 4), L".zav")) target += L".zav";
  if (!PathFileExistsW(target.c_str())) return true;
  constexpr unsigned kYesNo = 4;
  constexpr int kIdYes = 6;
  return QAfxMessageBox(CString((target + L" 已存在。要替换它吗?").c_str()), kYesNo) == kIdYes;
}
