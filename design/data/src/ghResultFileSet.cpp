#include "ghResultFileSet.h"

#include <filesystem>
#include <system_error>

#include <win32/codepage.h>
#include <win32/files.h>

#include "ghMethod.h"

namespace {

struct ResultFileEntry {
  int number;
  const wchar_t* name;
};

// Slot order: 1-15, 104, 105, 101, 106, 107, 108, 102, 103, 109, 201, 301.
constexpr ResultFileEntry kEntries[ghResultFileSet::kSlots] = {
    {1, L"wmass.out"},      {2, L"wzq.out"},         {3, L"wdisp.out"},         {4, L"wnl%d.out"},
    {5, L"wwnl%d.out"},     {6, L"wpj%d.out"},       {7, L"wgcpj.out"},         {8, L"wdcnl.out"},
    {9, L"wbrc.out"},       {10, L"wv02q.out"},      {11, L"wbmb%d.out"},       {12, L"wcrane%d.out"},
    {13, L"dxswq%d.out"},   {14, L"mainjss.out"},    {15, L"warnning.out"},     {104, L"dsnnl%d.out"},
    {105, L"dsncomid%d.out"}, {101, L"dsncompj.data"}, {106, L"dsncompjbl.data"},
    {107, L"dsncompjbzc.data"}, {108, L"dsncompjprocompare.data"}, {102, L"dsnpro.data"},
    {103, L"dsnjc.data"},   {109, L"dsnopt.data"},   {201, L"$dsncompjtmp.data"}, {301, L"dsnNLPJ.dat"},
};

}  // namespace

CghFile::~CghFile() = default;

void CghFile::Write(const void* buffer, UINT) {
  if (!buffer) return;
  const std::string bytes = zavplat::WideToAnsi(static_cast<const wchar_t*>(buffer));
  if (!bytes.empty()) ghReplacingFile::Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

ghResultFileSet::~ghResultFileSet() { DestroyResultFileSet(); }

void ghResultFileSet::DestroyResultFileSet() {
  CloseAllResultFiles();
  m_strBaseFolder = CString();
}

int ghResultFileSet::SlotOf(int number) {
  for (int i = 0; i < kSlots; ++i)
    if (kEntries[i].number == number) return i;
  return -1;
}

int ghResultFileSet::FolderKind(int number) {
  if (SlotOf(number) < 0) return 0;
  return (number >= 1 && number <= 15) || number == 104 || number == 105 ? 1 : 2;
}

CString ghResultFileSet::FileName(int number, int index) {
  const int slot = SlotOf(number);
  if (slot < 0) return {};
  CString name;
  name.Format(kEntries[slot].name, index);
  return name;
}

CFile* ghResultFileSet::OpenResultFile(int number, int index, UINT flags) {
  CloseResultFile(number);
  const int slot = SlotOf(number);
  if (slot < 0) return nullptr;
  if (m_strBaseFolder.IsEmpty()) ghMethod::Instance().GetCurProPath(1, m_strBaseFolder);
  const CString folder =
      ghMethod::JoinPath(m_strBaseFolder, FolderKind(number) == 1 ? L"设计结果" : L"中间数据");
  // One level only: a missing base folder is not created (the open then fails).
  std::error_code ec;
  std::filesystem::create_directory(zavplat::ToHostPath(folder.GetString()), ec);
  CFile* file = FolderKind(number) == 1 ? new CghFile : new ghReplacingFile;
  m_pFile[slot] = file;
  if (!file->Open(ghMethod::JoinPath(folder, FileName(number, index)).GetString(), flags)) {
    delete file;
    m_pFile[slot] = nullptr;
    return nullptr;
  }
  return file;
}

CFile* ghResultFileSet::GetResultFile(int number) const {
  const int slot = SlotOf(number);
  return slot < 0 ? nullptr : m_pFile[slot];
}

void ghResultFileSet::CloseResultFile(int number) {
  const int slot = SlotOf(number);
  if (slot < 0 || !m_pFile[slot]) return;
  m_pFile[slot]->Close();
  delete m_pFile[slot];
  m_pFile[slot] = nullptr;
}

void ghResultFileSet::CloseAllResultFiles() {
  for (const auto& entry : kEntries) CloseResultFile(entry.number);
  m_strBaseFolder.Empty();
  m_nResultSource = 101;
}

int ghResultFileSet::SetResultFile(int number, CFile* file) {
  if (SlotOf(number) < 0) return 0;
  CloseResultFile(number);
  m_pFile[SlotOf(number)] = file;
  return 1;
}
