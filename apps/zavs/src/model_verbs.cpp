// Verbs that ask the model library itself: the command list (`dump commands`, with the group
// commands the plug-ins registered with the host) and a picture of the current view (`png FILE
// [WIDTH HEIGHT]`). Both find the library's exports among the loaded plug-ins, so they work with
// whatever library offers them.
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <m4vFilterView.h>

#include "host.h"
#include "plan_picture.h"
#include "testkit/utf8.h"

namespace zavs {
namespace {

using ListCommandsFn = int (*)(void (*)(void*, const wchar_t*, int, int), void*);
using DrawViewFn = int (*)(void*);

// The first loaded plug-in exporting the symbol, and the symbol; null when none does.
std::pair<const Plugin*, void*> FindExportOf(const Host& host, const char* symbol) {
  for (const Plugin& p : host.plugins())
    if (p.handle && !p.fromRegistry)
      if (void* f = dlsym(p.handle, symbol)) return {&p, f};
  return {nullptr, nullptr};
}

void* FindExport(const Host& host, const char* symbol) { return FindExportOf(host, symbol).second; }

// One listed command: name, flags ("-" for none), built or pending.
struct CommandLines {
  std::wstring text;
  int count = 0;
  int built = 0;
  void Add(const std::wstring& name, long long flags, bool isBuilt) {
    text += name + L"\t" + (flags < 0 ? std::wstring(L"-") : std::to_wstring(flags)) + L"\t" +
            (isBuilt ? L"built" : L"pending") + L"\n";
    ++count;
    built += isBuilt;
  }
  void Print(const std::wstring& title) {
    Host::Print(L"--- " + title + L" (" + std::to_wstring(count) + L", " + std::to_wstring(built) + L" built)");
    if (!text.empty()) text.pop_back();
    Host::Print(text);
  }
};

// The model library's commands (its export zavListCommands), then the group commands that the
// plug-ins registered with the host (the design library's among them), group by group.
void DumpCommands(Host& host) {
  bool any = false;
  const auto [lister, symbol] = FindExportOf(host, "zavListCommands");
  if (auto list = reinterpret_cast<ListCommandsFn>(symbol)) {
    CommandLines lines;
    list([](void* ctx, const wchar_t* name, int flags, int isBuilt) {
      static_cast<CommandLines*>(ctx)->Add(name, flags, isBuilt != 0);
    }, &lines);
    lines.Print(L"commands of " + lister->name);
    any = true;
  }
  std::vector<std::wstring> groups;
  std::map<std::wstring, CommandLines> byGroup;
  for (const auto& c : zavplat::host::GroupCommands()) {
    if (!byGroup.count(c.group)) groups.push_back(c.group);
    byGroup[c.group].Add(c.name, c.flags, !c.pending);
  }
  for (const auto& group : groups) byGroup[group].Print(L"group commands of " + group);
  if (!any && groups.empty()) host.Say(L"dump commands: not available (no library lists its commands)");
}

int PositiveSize(const std::wstring& text) {
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(text, &used);
  } catch (...) {
    used = 0;
  }
  if (used != text.size() || v < 16 || v > 8192) Host::Usage(L"png size must be 16 to 8192 pixels: " + text);
  return v;
}

void PngVerb(Host& host, const ScriptLine& line) {
  const std::size_t n = line.tokens.size() - 1;
  if (n != 1 && n != 3) Host::Usage(L"png FILE [WIDTH HEIGHT]");
  const int width = n == 3 ? PositiveSize(line.tokens[2].text) : 800;
  const int height = n == 3 ? PositiveSize(line.tokens[3].text) : 600;
  auto draw = reinterpret_cast<DrawViewFn>(FindExport(host, "zavDrawCurrentView"));
  if (!draw) {
    host.Fail(L"png: not available (no library draws a view)");
    return;
  }
  zavplat::DisplayList list;
  if (draw(&list) < 0) {
    host.Fail(L"png: no current view (open a project first)");
    return;
  }
  const std::string file = zavplat::Utf8FromWide(line.tokens[1].text);
  if (!WritePlanPicture(list, width, height, file)) {
    host.Fail(L"png: cannot write " + line.tokens[1].text);
    return;
  }
  host.Say(L"png " + line.tokens[1].text + L" " + std::to_wstring(width) + L"x" + std::to_wstring(height) + L", " +
           std::to_wstring(list.Size()) + L" items");
}

}  // namespace

void RegisterModelVerbs(VerbRegistry& verbs) {
  verbs.Add({L"png", L"png FILE [WIDTH HEIGHT]  (the current view, plan of the current storey)", PngVerb});
  // dump commands joins the dump verb.
  const Verb* previous = verbs.Find(L"dump");
  VerbHandler before = previous ? previous->run : VerbHandler();
  const std::wstring usage = previous ? previous->usage : L"dump";
  verbs.Add({L"dump", usage + L" | dump commands", [before](Host& host, const ScriptLine& line) {
               if (line.tokens.size() == 2 && line.tokens[1].text == L"commands") {
                 DumpCommands(host);
                 return;
               }
               if (before) before(host, line);
             }});
}

}  // namespace zavs
