// The beam's panel rows, values, tooltips, labels and the comparison with a second project.
#include <beam/ZAVBeamYDef.h>
#include <display/DisplayConfig.h>

#include "BeamTestSupport.h"

using beamtest::BeamProject;

namespace {

class BeamTexts : public BeamProject {
 protected:
  int Haunch(int kind, std::vector<int> params) {
    return GetBlockIdIndex(Register(new CZAVBeamYDef(NormaliseNewId(0), kind, params)));
  }
  std::vector<int> Codes(CZAVBeam* b) {
    zavpanel::PropertyRows rows;
    b->GetPropertiesArray(rows);
    std::vector<int> codes;
    for (const auto& r : rows)
      if (!r.group) codes.push_back(r.code);
    return codes;
  }
  int IntValue(CZAVBeam* b, int code) {
    VARIANT v;
    VariantInit(&v);
    b->GetPropertyValue(code, v);
    const int i = zavpanel::IntOf(v);
    VariantClear(&v);
    return i;
  }
};

bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

TEST_F(BeamTexts, PlacementRowsHaunchRowsAndTheirValues) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 50, -100, -200, 15.0);
  ASSERT_EQ(b->SetHaunch(0, Haunch(0, {600, 200, 0}), 0), 1);
  // A horizontal haunch whose right length (value 3) is 100000 shows no rows.
  ASSERT_EQ(b->SetHaunch(2, Haunch(1, {800, 200, 0, 100000, 0, 0}), 0), 1);
  const auto codes = Codes(b);
  for (int c : {51, 16, 18, 19, 10, 93, 94}) EXPECT_TRUE(Has(codes, c)) << c;
  EXPECT_FALSE(Has(codes, 97));
  EXPECT_EQ(IntValue(b, 16), 50);
  EXPECT_EQ(IntValue(b, 19), -200);
  EXPECT_EQ(IntValue(b, 93), 600);
  EXPECT_EQ(IntValue(b, 94), 200);
  EXPECT_EQ(IntValue(b, 51), b->GetGrid()->GetNo());

  VARIANT v;
  VariantInit(&v);
  zavpanel::SetInt(v, 250000);
  EXPECT_EQ(b->ChangePropertyValue(16, v), 1);
  EXPECT_EQ(b->GetOffset(), 250000) << "the panel stores the offset without the limit";
  zavpanel::SetReal(v, 30.5);
  b->ChangePropertyValue(10, v);
  EXPECT_DOUBLE_EQ(b->GetRotation(), 30.5);
}

TEST_F(BeamTexts, TooltipAndPlacementTexts) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 50, -100, -200, 15.0);
  const CString tip = b->GetFloorText();
  EXPECT_NE(tip.Find(L"梁 类型:"), -1);
  EXPECT_NE(tip.Find(L"偏轴距:50 起点标高:-100 终点标高:-200 轴转角:15 \n"), -1) << tip.GetString();
  EXPECT_NE(tip.Find(L"长度:6000 "), -1) << tip.GetString();
  b->GetPropertiesRef().emplace_back(CString(L"beamjy1sp"), std::vector<double>{1, 800, 200, 700, 150, 1, 0, 0});
  EXPECT_EQ(b->GetPlacementTipText(),
            CString(L"偏轴距:50 起点标高:-100 终点标高:-200 轴转角15\n 1端水平加腋 左端腋长800,左端腋高200,右端腋长700,右端腋高150"));
  CZAVBeam loose;
  EXPECT_TRUE(loose.GetFloorText().IsEmpty()) << "no definition, no text";
}

TEST(BeamLabels, EndAndSpecialParameterLabels) {
  EXPECT_EQ(CZAVBeam::GetEndLabel(0), CString(L"左端约束"));
  EXPECT_EQ(CZAVBeam::GetEndLabel(10), CString());
  EXPECT_EQ(CZAVBeam::GetEndLabel(22), CString(L"空间结构杆件属性"));
  EXPECT_EQ(CZAVBeam::GetEndLabel(25), CString(L"计算竖向地震"));
  EXPECT_EQ(CZAVBeam::GetEndLabel(26), CString());
  EXPECT_EQ(CZAVBeam::GetEndLabel(-1), CString());
}

TEST_F(BeamTexts, RotationsWithinOneDegreeAreTheSamePlacement) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  struct Case {
    double a, b;
    int same;
  } cases[] = {{10.4, 11.3, 1}, {10, 11.5, 0}};
  for (const Case& c : cases) {
    CZAVBeam* x = Place(g, 0, 0, 0, c.a);
    CZAVBeam* y = Place(g, 0, 0, 0, c.b);
    EXPECT_EQ(x->IsSamePlacement(y), c.same) << c.a << " " << c.b;
    std::vector<CString> lines;
    EXPECT_EQ(x->CompareWithSecondProject(y, lines), c.same);
    EXPECT_EQ(lines.size(), c.same ? 0u : 1u);
  }
}

TEST_F(BeamTexts, EveryDifferenceIsOneLine) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* x = Place(g, 100, 0, -50);
  CZAVBeam* y = Place(g, 0, 0, 0);
  ASSERT_EQ(x->SetHaunch(1, Haunch(0, {600, 200, 0}), 0), 1);
  std::vector<CString> lines;
  EXPECT_EQ(x->CompareWithSecondProject(y, lines), 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], CString(L"偏轴距离: 当前工程:100  对比工程:0"));
  EXPECT_EQ(lines[1], CString(L"梁顶标高2: 当前工程:-50  对比工程:0"));
  EXPECT_EQ(lines[2], CString(L"右侧竖腋不同：\r\n当前工程:600x200x0\r\n对比工程:无"));
  EXPECT_EQ(x->IsSamePlacement(y), 0);
}
