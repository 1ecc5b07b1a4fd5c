// Section texts of the model's section definitions, read through the model read buffers.
#include "DesignModel.h"
#include "ghMethod.h"

namespace {

using ModelSectionTextsTest = dsntest::DesignModelTest;

TEST_F(ModelSectionTextsTest, DefinitionsByMemberKindAndNumber) {
  struct Row {
    int kind, number;
    const wchar_t* text;
  };
  // Beam 250 x 600, square and round columns; no brace definition; a number past the table;
  // a kind without a definition table: empty.
  for (const Row& r : {Row{12, 1, L"250*600"}, Row{11, 1, L"500*500"}, Row{11, 2, L"600"}, Row{13, 1, L""},
                       Row{11, 9, L""}, Row{20, 1, L""}}) {
    CString t = L"before";
    ghMethod::GetPMSectNameByPMDef(r.kind, r.number, t);
    EXPECT_EQ(t, r.text) << r.kind << " " << r.number;
  }
  CString t = L"kept";
  ghMethod::GetPMSectNameByPMDef(12, 0, t);
  EXPECT_EQ(t, L"kept");
}

}  // namespace
