// The exported value records: defaults, self copies and the check-content texts.
#include "DesignTestSupport.h"
#include "ghExportRecords.h"

namespace {

class ExportRecordsTest : public dsntest::DesignTest {};

TEST_F(ExportRecordsTest, Defaults) {
  ghComAdjustCoe a;
  for (const float* f = &a.m_fJZX; f <= &a.m_fTF; ++f) EXPECT_EQ(*f, 1.0f);
  ghComPropOut p;
  EXPECT_EQ(p.m_nXFrameNo + p.m_nYFrameNo, 0);
  ghComReportPara r;
  const int expected[9] = {1, 1, 0, 1, 1, 0, 1, 0, 3};
  for (int i = 0; i < 9; ++i) EXPECT_EQ((&r.m_nComType)[i], expected[i]) << i;
  ghRVXStren_Con c;
  EXPECT_EQ(c.m_fGrade + c.m_fEc, 0.0f);
  ghRVXStren_Stl s;
  EXPECT_EQ(s.m_nGrade, 1);
  EXPECT_EQ(s.m_fValues[12], 0.0f);
  a.m_fTF = 0.85f;
  a = a;
  a.Copy(a);
  EXPECT_EQ(a.m_fTF, 0.85f);
}

TEST_F(ExportRecordsTest, CheckContentTexts) {
  ghComReportPara r;
  CString text;
  const std::pair<int, const wchar_t*> items[] = {{1, L"正截面配筋"}, {2, L"斜截面配筋"}, {3, L"强度验算"},
                                                  {4, L"稳定验算"},   {5, L"抗剪强度验算"}, {6, L"节点核芯区"}};
  for (const auto& [type, t] : items) {
    r.m_nDsnType = type;
    EXPECT_EQ(r.GetDSNTypeStr(text), 1);
    EXPECT_EQ(std::wstring(text.GetString()), t);
  }
  DesignRun().m_ParaCtrl.m_nCodeKind = 2;
  r.m_nDsnType = 3;
  r.GetDSNTypeStr(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"强度稳定验算");
  DesignRun().m_ParaCtrl.m_nCodeKind = 1;
  for (int type : {0, 7}) {
    r.m_nDsnType = type;
    text = L"x";
    EXPECT_EQ(r.GetDSNTypeStr(text), 0);
    EXPECT_TRUE(text.IsEmpty());
  }
}

}  // namespace
