// Wavefront OBJ writer over the meshes of the shown inserts.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <testkit/scripted_input.h>
#include <testkit/transcript.h>
#include <win32/files.h>

#include "m4vEntities.h"
#include "m4vObjExport.h"
#include "../internal.h"

namespace {

struct ExportState {
  bool open = false;
  std::ofstream out;
  std::wstring path;
  long long vertices = 0;
  int objects = 0;
  std::set<std::wstring> loggedKinds;
};

ExportState& X() {
  static ExportState s;
  return s;
}

void Log(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"fwlog", text); }

bool PlainName(const std::wstring& n) {
  if (n.empty() || n == L"." || n == L"..") return false;
  return n.find_first_of(L"\\/:") == std::wstring::npos;
}

std::wstring Upper(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

int Begin(const std::wstring& folder, std::wstring name) {
  auto& x = X();
  if (x.open) {
    Log(L"OBJ export refused: an export is running already");
    return 0;
  }
  if (!PlainName(name)) {
    Log(L"OBJ export refused: \"" + name + L"\" is not a plain file name");
    return 0;
  }
  if (name.find(L'.') == std::wstring::npos) name += L".obj";
  std::wstring dir = zavplat::FullWindowsPath(folder);
  if (dir.empty() || !PathIsDirectoryW(dir.c_str())) {
    Log(L"OBJ export refused: the folder \"" + folder + L"\" does not exist");
    return 0;
  }
  while (dir.size() > 1 && (dir.back() == L'\\' || dir.back() == L'/')) dir.pop_back();
  std::wstring full = zavplat::FullWindowsPath(dir + L"\\" + name);
  if (full.empty() || Upper(full).rfind(Upper(dir + L"\\"), 0) != 0) {
    Log(L"OBJ export refused: \"" + name + L"\" leaves the folder");
    return 0;
  }
  std::string host = zavplat::ToHostPath(full);
  if (!host.empty()) x.out.open(host, std::ios::binary | std::ios::trunc);
  if (host.empty() || !x.out) {
    x.out = std::ofstream();
    Log(L"OBJ export refused: \"" + full + L"\" cannot be created");
    return 0;
  }
  x.open = true;
  x.path = full;
  x.vertices = 0;
  x.objects = 0;
  x.loggedKinds.clear();
  x.out << "# OBJ export\n";
  return 1;
}

std::string Utf8(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) {
    auto u = static_cast<unsigned>(c);
    if (u < 0x80) s += static_cast<char>(u);
    else if (u < 0x800) { s += static_cast<char>(0xC0 | (u >> 6)); s += static_cast<char>(0x80 | (u & 0x3F)); }
    else if (u < 0x10000) {
      s += static_cast<char>(0xE0 | (u >> 12));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (u >> 18));
      s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return s;
}

// Writes the points as vertices; answers the OBJ index of the first.
long long Vertices(const std::vector<m4vPoint3d>& pts, const m4vMatrix3d& m) {
  auto& x = X();
  long long first = x.vertices + 1;
  char buf[120];
  for (auto& p : pts) {
    m4vPoint3d q = m.Apply(p);
    std::snprintf(buf, sizeof buf, "v %.10g %.10g %.10g\n", q.x, q.y, q.z);
    x.out << buf;
    ++x.vertices;
  }
  return first;
}

void Face(const std::vector<long long>& idx) {
  if (idx.size() < 3) return;
  auto& out = X().out;
  out << 'f';
  for (long long i : idx) out << ' ' << i;
  out << '\n';
}

void Outlines(const m4vDbMeshEntity* e, const m4vMatrix3d& m) {
  auto& x = X();
  std::wstring kind = e->getClassName().str();
  if (x.loggedKinds.insert(kind).second) Log(L"not available: faces of " + kind + L" in the OBJ export, written as outline lines");
  std::vector<std::vector<m4vPoint3d>> outl;
  e->GetOutlines(outl);
  for (auto& pl : outl) {
    if (pl.size() < 2) continue;
    long long first = Vertices(pl, m);
    x.out << 'l';
    for (std::size_t i = 0; i < pl.size(); ++i) x.out << ' ' << first + static_cast<long long>(i);
    x.out << '\n';
  }
}

void Mesh(const m4vDbMeshEntity* e, const m4vMatrix3d& m) {
  bool sweep = m4vDbStretch::cast(e) || m4vDbVerticalStretch::cast(e);
  if (sweep && e->points.size() >= 2) {
    auto a = e->SectionAt(e->points[0], false), b = e->SectionAt(e->points[1], true);
    if (a.size() >= 3 && a.size() == b.size()) {
      long long ia = Vertices(a, m), ib = Vertices(b, m);
      long long n = static_cast<long long>(a.size());
      std::vector<long long> cap;
      for (long long i = n - 1; i >= 0; --i) cap.push_back(ia + i);
      Face(cap);
      cap.clear();
      for (long long i = 0; i < n; ++i) cap.push_back(ib + i);
      Face(cap);
      for (long long i = 0; i < n; ++i) Face({ia + i, ia + (i + 1) % n, ib + (i + 1) % n, ib + i});
      return;
    }
  }
  if (m4vDbPyramid::cast(e)) {
    auto v = e->GetVertexes();
    if (v.size() >= 4) {
      long long first = Vertices(v, m), n = static_cast<long long>(v.size()) - 1, apex = first + n;
      std::vector<long long> base;
      for (long long i = n - 1; i >= 0; --i) base.push_back(first + i);
      Face(base);
      for (long long i = 0; i < n; ++i) Face({first + i, first + (i + 1) % n, apex});
      return;
    }
  }
  if (m4vDbPlaneMesh::cast(e) && e->loopCounts.size() <= 1 && e->points.size() >= 3) {
    long long first = Vertices(e->points, m);
    std::vector<long long> f;
    for (std::size_t i = 0; i < e->points.size(); ++i) f.push_back(first + static_cast<long long>(i));
    Face(f);
    return;
  }
  Outlines(e, m);
}

bool Shown(vDrawDbEntity* e, m4vDataBase* db) {
  if (!e || e->isErased()) return false;
  auto* ins = m4vDbInsert::cast(e);
  if (!ins || !ins->IsVisible() || (ins->GetState() & kDbHiddenOrLocked)) return false;
  if (auto* layer = db->GetLayertable()->GetLayer(e->GetLayerId()))
    if (!layer->isVisible()) return false;
  auto* block = ins->GetBlock();
  return block && !block->isErased();
}

}  // namespace

namespace zavplat::fw {
void ResetExport() {
  auto& x = X();
  if (x.open) x.out.close();
  x.out = std::ofstream();
  x.open = false;
}
}  // namespace zavplat::fw

int m4vExportToOBJFileCmd::beginExCurObjs(const CString& folder, const CString& fileName) {
  return Begin(folder.GetString(), fileName.GetString());
}

int m4vExportToOBJFileCmd::beginExCurObjs() {
  auto a = zavplat::ScriptedInput::Instance().Take(zavplat::AnswerKind::FileName, L"Export to an OBJ file");
  if (!a || a->text.empty()) return 0;
  std::wstring p = a->text;
  std::size_t cut = p.find_last_of(L"\\/");
  if (cut == std::wstring::npos) return Begin(L".", p);
  return Begin(cut == 0 ? p.substr(0, 1) : p.substr(0, cut), p.substr(cut + 1));
}

int m4vExportToOBJFileCmd::exCurObj(const CString& name) {
  auto& x = X();
  if (!x.open) return 0;
  ++x.objects;
  std::wstring n = name.IsEmpty() ? L"Object" + std::to_wstring(x.objects) : std::wstring(name.GetString());
  x.out << "o " << Utf8(n) << '\n';
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  for (auto* e : db->GetEntitytable()->zAll()) {
    if (!Shown(e, db)) continue;
    auto* ins = m4vDbInsert::cast(e);
    m4vDbBlock* block = ins->GetBlock();
    for (int i = 0; i < block->GetCountofEntities(); ++i)
      if (auto* mesh = m4vDbMeshEntity::cast(block->GetEntities(i))) Mesh(mesh, ins->GetMatrix());
  }
  x.out.flush();
  return 1;
}

int m4vExportToOBJFileCmd::endExCurObjs() {
  auto& x = X();
  if (!x.open) return 0;
  int n = x.objects;
  x.out.close();
  bool ok = static_cast<bool>(x.out);
  x.out = std::ofstream();
  x.open = false;
  if (!ok) Log(L"OBJ export: writing \"" + x.path + L"\" failed");
  return n;
}

bool m4vExportToOBJFileCmd::IsExporting() { return X().open; }

void m4vExportToOBJFileCmd::Do() {
  if (!beginExCurObjs()) return;
  exCurObj();
  endExCurObjs();
}
