#include "ghFeaData.h"

#include <win32/codepage.h>
#include <mfc/ui/messages.h>
#include <zavshost.h>

#include "FeaLibraryBinding.h"
#include "dsnReport.h"
#include "ghMethod.h"

ghFeaData::~ghFeaData() { Unbind(); }

void ghFeaData::Unbind() {
  if (m_pBinding) {
    m_pBinding->Release();
    delete m_pBinding;
    m_pBinding = nullptr;
  }
  m_pResults = nullptr;
  std::fill(std::begin(m_pReader), std::end(m_pReader), nullptr);
}

int ghFeaData::Load(const CString& name, int rebind) {
  if (rebind == 0 && m_pBinding && m_pResults) return 1;
  Unbind();
  m_strName = name;
  m_pBinding = new FeaLibraryBinding;
  m_pBinding->Bind(zavplat::WideToAnsi(name.GetString()).c_str(), 0);
  if (!m_pBinding->m_pResults) {
    QAfxMessageBox(L"Load zavfea.dll failed!", MB_OK, 0);
    Unbind();
    return 0;
  }
  m_pResults = m_pBinding->m_pResults;
  return 1;
}

void ghFeaData::SetLanguage(const CString& language) {
  m_strLanguage = language;
  if (m_pResults) m_pResults->SetLanguage(zavplat::WideToAnsi(language.GetString()).c_str());
}

int ghFeaData::OpenFiles(const CString& fileName, const CString& folder) {
  if (!m_pResults) return 0;
  m_pResults->OpenFiles(zavplat::WideToAnsi(fileName.GetString()).c_str(),
                        zavplat::WideToAnsi(folder.GetString()).c_str());
  return m_pResults->ReadResults(0) > 0 ? 1 : 0;
}

int ghFeaData::SelectResults(int groupA, int groupB) {
  if (!m_pResults) return 0;
  auto get = [&](int group, int kind) { return m_pResults->GetReader(group, kind); };
  auto or_ = [](FeaResultReaderInterface* r, FeaResultReaderInterface* fallback) { return r ? r : fallback; };
  m_pReader[0] = get(groupA, 0);
  m_pReader[1] = or_(get(groupA, 3), m_pReader[0]);
  m_pReader[2] = or_(get(groupA, 6), m_pReader[0]);
  m_pReader[3] = or_(get(groupA, 9), m_pReader[2]);
  m_pReader[4] = get(groupA, 1);
  m_pReader[5] = or_(get(groupB, 1), m_pReader[4]);
  m_pReader[6] = ghMethod::IntPara(606) == 0 ? m_pReader[4] : or_(get(groupA, 2), m_pReader[4]);
  m_pReader[7] = get(groupA, 4);
  m_pReader[8] = or_(get(groupA, 7), m_pReader[0]);
  m_pReader[9] = or_(get(groupA, 8), m_pReader[4]);
  m_pReader[10] = or_(get(groupB, 8), m_pReader[9]);
  return 1;
}

void ghFeaData::ReleaseData() {
  if (m_pResults) m_pResults->Close();
  std::fill(std::begin(m_pReader), std::end(m_pReader), nullptr);
}

void CreateFeaResultReaders(ghFeaDataMap& map) {
  DeleteFeaResultReaders(map);
  const wchar_t* const names[] = {L"zavdesign", L"zavdesigncombsg", L"zavdesignopt", L"zavsolid"};
  for (int key = 1; key <= 4; ++key) {
    auto* set = new ghFeaData;
    if (set->Load(names[key - 1], 1))
      map[key] = set;
    else
      delete set;
  }
}

void DeleteFeaResultReaders(ghFeaDataMap& map) {
  for (auto& [key, set] : map) delete set;
  map.clear();
}
