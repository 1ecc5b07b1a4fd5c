// The user parameter file.
#include "DesignTestSupport.h"
#include "ghParaUser.h"

namespace {
class ParaUserTest : public dsntest::DesignTest {
 protected:
  ghParaUser Read(const std::string& text) {
    dsntest::WriteFile(dir_ + "/config/dsnparauser.txt", text);
    ghParaUser p;
    p.ReadUserPara();
    return p;
  }
};
}  // namespace

TEST_F(ParaUserTest, RowsOfBothGroups) {
  const ghParaUser p = Read("2\n1.5,2.5,3.5\n4 5\n0\n");
  EXPECT_EQ(p.m_nRowNum[0], 2);
  EXPECT_EQ(p.m_nRowNum[1], 0);
  EXPECT_EQ(p.m_fValue3[0][0], 3.5f);
  EXPECT_EQ(p.m_fValue2[0][1], 5.0f);
  EXPECT_EQ(p.m_fValue3[0][1], 0.0f);
  const ghParaUser q = Read("1\n1,,2\n1\n1 2 3 4\n");
  EXPECT_EQ(q.m_fValue2[0][0], 2.0f);  // the empty item is skipped
  EXPECT_EQ(q.m_fValue3[1][0], 3.0f);  // a fourth number is ignored
  const ghParaUser e = Read("\n3\n7\n");
  EXPECT_EQ(e.m_nRowNum[0], 0);
  EXPECT_EQ(e.m_nRowNum[1], 3);
  EXPECT_EQ(e.m_fValue1[1][0], 7.0f);
}

TEST_F(ParaUserTest, MoreThanTenRowsKeepTenAndFindTheNextGroup) {
  std::string text = "12\n";
  for (int i = 1; i <= 12; ++i) text += std::to_string(i) + "\n";
  text += "1\n99\n";
  const ghParaUser p = Read(text);
  EXPECT_EQ(p.m_nRowNum[0], 10);
  EXPECT_EQ(p.m_fValue1[0][9], 10.0f);
  EXPECT_EQ(p.m_nRowNum[1], 1);
  EXPECT_EQ(p.m_fValue1[1][0], 99.0f);
}

TEST_F(ParaUserTest, MissingFileLeavesTheRecordCleared) {
  ghParaUser p;
  p.m_nRowNum[0] = 5;
  p.ReadUserPara();
  EXPECT_EQ(p.m_nRowNum[0], 0);
}
