// The project information lines and the reader of the general analysis program's interface file.
#include <gtest/gtest.h>

#include <map>

#include "project/InterfaceFiles.h"

using namespace zavfiles;

TEST(InterfaceFiles, ProjectInfoLinesFollowTheNameTables) {
  std::map<int, int> params = {{101, 10120}, {103, 10303}, {302, 30206}, {303, 30306}, {701, 70101},
                               {604, 60404}, {623, 2},     {617, 1},     {113, 0},     {106, 2}};
  const auto lines = ProjectInfoLines({3, 2, 45.6, -6.0}, [&](int n) { return params.count(n) ? params[n] : 0; });
  const std::vector<std::wstring> expected = {
      L"层数=3", L"标准层数=2", L"总高度=45.6", L"地下室层数=2", L"底标高=-6", L"结构类型=", L"结构材料=钢结构",
      L"转换层号=0", L"裙房层数=0", L"加强层号=0", L"设防烈度=9 (0.4g)", L"场地土类别=上海",
      L"框架抗震等级=特一级", L"地震作用计算信息=计算水平和反应谱法竖向地震作用", L"计算人防荷载=不计算",
      L"计算吊车荷载=计算", L"计算温度荷载=不计算"};
  EXPECT_EQ(lines, expected);
}

TEST(InterfaceFiles, HeightsLoseTrailingZerosAfterThePoint) {
  const std::pair<double, const wchar_t*> cases[] = {{45.6, L"45.6"}, {45.0, L"45"}, {0.0, L"0"}, {10.01, L"10.01"}};
  for (const auto& [metres, text] : cases) {
    const auto lines = ProjectInfoLines({1, 1, metres, metres}, [](int) { return 0; });
    EXPECT_EQ(lines[2], L"总高度=" + std::wstring(text)) << metres;
    EXPECT_EQ(lines[4], L"底标高=" + std::wstring(text)) << metres;
  }
}

TEST(InterfaceFiles, OnlyAnExactHeaderWithACommentNamesItsSection) {
  struct Case {
    const wchar_t* header;
    std::size_t nodes;
  } cases[] = {{L"*NODE; c", 1}, {L"  *NODE ; nodes", 1}, {L"*NODE", 0}, {L"*node; c", 0}, {L"*NODES; c", 0}};
  for (const Case& c : cases) {
    const GenInterface read = ReadGenInterface(std::wstring(c.header) + L"\r\n1, 1.5, 2, 3\r\n");
    EXPECT_EQ(read.nodes.size(), c.nodes) << c.header;
  }
}

TEST(InterfaceFiles, NodesInMillimetresElementsByTheirNodesDamagedLinesSkipped) {
  const GenInterface read = ReadGenInterface(
      L"*NODE ; nodes\n; a comment\n1, 1.5, 2, -3, 99\n2,abc,0,0\n3, 1e300, 0, 0\n4, 0, 0\n"
      L"*ELEMENT ; elements\n7, 1, 1, 1, 1, 2, 9\n8, 1, 1, 1, 1.5, 2\n*SECTION ; ends\n5, 0, 0, 0\n");
  ASSERT_EQ(read.nodes.size(), 1u);
  EXPECT_EQ(read.nodes.at(1), (std::vector<double>{1500, 2000, -3000}));
  EXPECT_EQ(read.elements, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(read.skippedLines, (std::vector<int>{4, 5, 6, 9}));
}
