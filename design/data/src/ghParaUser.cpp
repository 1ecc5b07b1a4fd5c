#include "ghParaUser.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <win32/files.h>

#include "ghMethod.h"

void ghParaUser::Clear() {
  for (int g = 0; g < 2; ++g) {
    m_nRowNum[g] = 0;
    for (int r = 0; r < kRows; ++r) m_fValue1[g][r] = m_fValue2[g][r] = m_fValue3[g][r] = 0.0f;
  }
}

void ghParaUser::ReadUserPara() {
  ReadUserParaFrom(ghMethod::JoinPath(ghMethod::GetAppConfigPath(), L"dsnparauser.txt"));
}

void ghParaUser::ReadUserParaFrom(const CString& path) {
  Clear();
  std::ifstream in(zavplat::ToHostPath(path.GetString()));
  if (!in) return;
  auto nextLine = [&in] {
    std::string line;
    if (!std::getline(in, line)) line.clear();  // a file that ends early gives empty lines
    return line;
  };
  for (int g = 0; g < 2; ++g) {
    m_nRowNum[g] = static_cast<int>(std::strtol(nextLine().c_str(), nullptr, 10));
    // Rows above 10 are read past (so that the next count line is found) and not kept.
    for (int r = 0; r < m_nRowNum[g]; ++r) {
      const std::string line = nextLine();
      if (r >= kRows) continue;
      const std::vector<CString> items = ghMethod::SplitTokens(CString(line.c_str()), L", ");
      float* targets[] = {&m_fValue1[g][r], &m_fValue2[g][r], &m_fValue3[g][r]};
      for (std::size_t i = 0; i < items.size() && i < 3; ++i)
        *targets[i] = static_cast<float>(std::wcstod(items[i].GetString(), nullptr));
    }
    if (m_nRowNum[g] > kRows) m_nRowNum[g] = kRows;
  }
}
