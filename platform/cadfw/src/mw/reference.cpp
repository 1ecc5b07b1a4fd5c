// Reference documents of the current application.
#include <algorithm>
#include <cwctype>
#include <filesystem>

#include <testkit/transcript.h>
#include <win32/files.h>

#include "../internal.h"

namespace {

std::wstring Key(const CString& path) {
  std::wstring k = path.str();
  for (auto& c : k) c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
  return k;
}

bool FileExists(const CString& path) {
  std::string host = zavplat::ToHostPath(path.str());
  std::error_code ec;
  return !host.empty() && std::filesystem::is_regular_file(host, ec);
}

void Log(const std::wstring& what, const CString& path) {
  zavplat::Transcript::Instance().Record(L"reference", what + L" " + path.str());
}

}  // namespace

vDrawReferDocument* vDrawAppServices::getDatabase(const CString& path) const {
  std::wstring k = Key(path);
  for (const auto& d : docs_)
    if (Key(d->GetPath()) == k) return d.get();
  return nullptr;
}

vDrawReferDocument* vDrawAppServices::GetAt(int i) const {
  return i >= 0 && i < GetCount() ? docs_[static_cast<std::size_t>(i)].get() : nullptr;
}

vDrawAppServices* vDrawDbAdministrator::GetWorkingAppServices() { return &zavplat::fw::Current().references; }

void vDrawDbAdministrator::freezeDatabase(vDrawReferDocument* doc, bool freeze) {
  if (!doc) return;
  doc->zSetFrozen(freeze);
  Log(freeze ? L"freeze" : L"unfreeze", doc->GetPath());
}

void vDrawDbAdministrator::lockDatabase(vDrawReferDocument* doc, bool lock) {
  if (doc) doc->zSetLocked(lock);
}

bool vDrawDbAdministrator::removeReferDocument(const CString& path) {
  auto& ws = zavplat::fw::Current();
  auto& docs = ws.references.zDocs();
  vDrawReferDocument* doc = ws.references.getDatabase(path);
  if (!doc) return false;
  if (ws.activeDoc == doc) ws.activeDoc = nullptr;
  Log(L"remove", doc->GetPath());
  docs.erase(std::remove_if(docs.begin(), docs.end(), [&](const auto& d) { return d.get() == doc; }), docs.end());
  return true;
}

void vDrawDbAdministrator::activeDocument(vDrawReferDocument* doc) { zavplat::fw::Current().activeDoc = doc; }
vDrawReferDocument* vDrawDbAdministrator::getActiveDocument() { return zavplat::fw::Current().activeDoc; }

bool m4vInterfaceMgr::insertReference(const CString& path, const m4vPoint3d& underlayBase,
                                      const m4vPoint3d& projectBase, double scale, double value2, double value3) {
  auto& refs = zavplat::fw::Current().references;
  if (refs.getDatabase(path)) return true;
  if (!FileExists(path)) {
    Log(L"not found", path);
    return false;
  }
  refs.zDocs().push_back(
      std::make_unique<vDrawReferDocument>(path, underlayBase, projectBase, scale, value2, value3));
  Log(L"insert", path);
  return true;
}

void m4vInterfaceMgr::clearReference() {
  auto& ws = zavplat::fw::Current();
  ws.activeDoc = nullptr;
  ws.references.zDocs().clear();
  zavplat::Transcript::Instance().Record(L"reference", L"clear");
}
