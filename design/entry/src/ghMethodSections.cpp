// Section texts of the model's section definitions: the definition tables of the model read
// buffers, the parameter lists of design sections (303, 304) through the section library.
#include <algorithm>
#include <vector>

#include <api/DefParaQueries.h>
#include <api/zavModelApi.h>
#include <sscs/sscs.h>
#include <win32/codepage.h>

#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

// The definition record of number n (from 1) of the beam (12), column (11) or brace (13)
// section table; all zero for another kind or a number outside the table.
Col DefinitionRecord(int memberKind, int n) {
  int* count = nullptr;
  Col* first = nullptr;
  switch (memberKind) {
    case 12: zavGetNBem(&count), zavGetBem(&first); break;
    case 11: zavGetNCol(&count), zavGetCol(&first); break;
    case 13: zavGetNC3d(&count), zavGetC3d(&first); break;
    default: break;
  }
  return count && first && n >= 1 && n <= *count ? first[n - 1] : Col{};
}

}  // namespace

void ghMethod::GetPMSectNameByPMDef(int memberKind, int definition, CString& text) {
  if (definition < 1) return;
  const Col record = DefinitionRecord(memberKind, definition);
  GetSectDefParaStr(nullptr, memberKind, definition, &record.Kind, text);
}

void ghMethod::GetSectDefParaStr(const void* designSection, int memberKind, int definition, const int* record,
                                 CString& text) {
  text.Empty();
  if (!record) return;
  const Col& r = *reinterpret_cast<const Col*>(record);
  if (r.Kind != 303 && r.Kind != 304) {
    zavGetSectionDescriptionById(r.ID, &text);
    return;
  }
  if (designSection && DesignRun().m_nOptRunning) {
    dsnNotAvailable(L"section geometry of an optimised design section");
    return;
  }
  int count = 0;
  zavGetDefParaLen(memberKind, definition, &count);
  std::vector<int> list(static_cast<std::size_t>(std::max(count, 0)));
  if (count > 0) zavGetDefPara(memberKind, definition, &count, list.data());
  // Parameters 2 to 41 of the list (the first is the shape) make the 40-value block.
  int values[40] = {};
  for (int i = 1; i < std::min(count, 41); ++i) values[i - 1] = list[static_cast<std::size_t>(i)];
  unsigned char block[zavplat::kSscsBlockBytes] = {};
  zavplat::SscsBlockFrom40Ints(values, block);
  SSCS section;
  if (SSCS_Convert::DataBlock160ToSSCS(section, block) && section)
    text = zavplat::AnsiToWide(section->GetText()).c_str();
  section.Release();
}
