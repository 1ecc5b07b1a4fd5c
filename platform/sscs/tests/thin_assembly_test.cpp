#include <gtest/gtest.h>

#include <cmath>

#include <gdi/recording.h>

#include "sscs/sscs.h"
#include "sscs/sscs_dialog.h"

namespace {

SSCS LippedC(double r = 0) {
  return SSCS_Factory::Create(SSCS_C_ThinRolled::RTTI, 0, {100, 50, 15, 2.5, r}, "C100X50X15X2.5");
}

TEST(SscsThinWalled, SharpLippedChannelOutlineIsThePlatesTwoFaces) {
  SSCS_Outline loops;
  double mcx = 0, mcy = 0;
  ASSERT_TRUE(LippedC()->GetOutline(loops, &mcx, &mcy));
  ASSERT_EQ(loops.size(), 1u);
  const double want[12][2] = {{47.5, 85}, {47.5, 97.5}, {2.5, 97.5}, {2.5, 2.5},
                              {47.5, 2.5}, {47.5, 15}, {50, 15},    {50, 0},
                              {0, 0},      {0, 100},   {50, 100},   {50, 85}};
  ASSERT_EQ(loops[0].size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_NEAR(loops[0][i].x, want[i][0], 1e-9) << i;
    EXPECT_NEAR(loops[0][i].y, want[i][1], 1e-9) << i;
  }
  EXPECT_NEAR(mcx, 9593.75 / 550, 1e-6);
  EXPECT_NEAR(mcy, 50, 1e-9);
}

TEST(SscsThinWalled, LippedChannelPropertiesMatchHandValues) {
  geSectProps p;
  ASSERT_TRUE(LippedC()->GetProps(p));
  // Web 2.5x100, flanges 47.5x2.5, lips 2.5x12.5.
  EXPECT_NEAR(p.A, 550, 1e-6);
  EXPECT_NEAR(p.Ix, 880052.1, 0.5);
  EXPECT_NEAR(p.WxTop, 880052.1 / 50, 0.1);
  ASSERT_TRUE(p.hasTorsion);
  EXPECT_NEAR(p.J, 220 * 2.5 * 2.5 * 2.5 / 3, 1e-6);
  EXPECT_NEAR(p.Asy, (97.5 + 2 * 13.75) * 2.5, 1e-6);

  // Rounded bends shorten the midline by (2 − π/2)(r + t/2) at each of the four bends.
  SSCS_Outline loops;
  ASSERT_TRUE(LippedC(2.5)->GetOutline(loops));
  EXPECT_EQ(loops[0].size(), 12u - 8u + 8u * 9u);
  ASSERT_TRUE(LippedC(2.5)->GetProps(p));
  EXPECT_NEAR(p.A, 2.5 * (220 - 4 * (2 - M_PI / 2) * 3.75), 0.5);
}

TEST(SscsThinWalled, ZAndAngleShapes) {
  geSectProps p;
  // Square-lipped Z: width 2B − t, point-symmetric about the box centre.
  SSCS z = SSCS_Factory::Create(SSCS_Z_Normal::RTTI, 0, {160, 60, 20, 2.5}, "Z160X60X20X2.5");
  ASSERT_TRUE(z->GetProps(p));
  EXPECT_NEAR(p.A, 2.5 * (157.5 + 2 * 57.5 + 2 * 18.75), 1e-6);
  EXPECT_NEAR(p.xmax - p.xmin, 117.5, 1e-9);
  EXPECT_NEAR(p.xc, 58.75, 1e-9);
  EXPECT_NEAR(p.yc, 80, 1e-9);
  EXPECT_GT(p.Ixy, 0);  // upper flange to the right
  EXPECT_GT(p.I1, p.Ix);

  // Lips at 50° are longer for the same height.
  SSCS zs = SSCS_Factory::Create(SSCS_Z_Slope::RTTI, 0, {160, 60, 20, 2.5, 0, 50}, "ZS");
  ASSERT_TRUE(zs->GetProps(p));
  EXPECT_NEAR(p.A, 2.5 * (157.5 + 2 * 57.5 + 2 * 18.75 / std::sin(50 * M_PI / 180)), 1e-6);

  // Equal angle: A = t(2b − t); an unequal one keeps its long leg vertical.
  SSCS l = SSCS_Factory::Create(SSCS_L_ThinEquilateral::RTTI, 0, {50, 0, 0, 2.5}, "L50X2.5");
  ASSERT_TRUE(l->GetProps(p));
  EXPECT_NEAR(p.A, 2.5 * 97.5, 1e-6);
  EXPECT_NEAR(p.xc, p.yc, 1e-9);
  SSCS lu = SSCS_Factory::Create(SSCS_L_ThinInequilateral::RTTI, 0, {63, 40, 0, 5}, "L63X40X5");
  EXPECT_NEAR(lu->GetHeightMm(), 63, 1e-9);
  EXPECT_NEAR(lu->GetWidthMm(), 40, 1e-9);
}

TEST(SscsThinWalled, ImpossibleDimensionsGiveNoShape) {
  SSCS_Outline loops;
  const std::array<double, 10> bad[] = {
      {100, 50, 15, 0},      // no thickness
      {100, 50, 2, 2.5},     // lip shorter than the plate
      {100, 50, 15, 2.5, 40},  // bend radius larger than the lip
      {100, 2, 0, 2.5},      // flange thinner than the plate
  };
  for (const auto& d : bad)
    EXPECT_FALSE(SSCS_Factory::Create(SSCS_C_ThinRolled::RTTI, 0, d, "x")->GetOutline(loops))
        << d[0] << " " << d[1] << " " << d[2] << " " << d[3] << " " << d[4];
  // A lip leaning so far that it would reach past its flange.
  EXPECT_FALSE(SSCS_Factory::Create(SSCS_Z_Slope::RTTI, 0, {160, 60, 20, 2.5, 0, 10}, "x")
                   ->GetOutline(loops));
}

TEST(SscsAssembly, DoubleChannelHasItsComponentsAndParallelAxisProperties) {
  SSCS c = SSCS_Query::GetSSCS("[10");
  ASSERT_TRUE(c);
  geSectProps pc, p;
  ASSERT_TRUE(c->GetProps(pc));
  const double w = pc.xmax - pc.xmin;
  SSCS two = SSCS_Factory::CreateDouble(SSCS_Assembly1_C_HotRolledNormal_Back2Back::RTTI, c, 10,
                                        "2[10");
  ASSERT_TRUE(two);
  ASSERT_EQ(two->GetPartCount(), 2);
  EXPECT_EQ(two->GetComponent(1)->GetName(), "[10");
  EXPECT_FALSE(two->GetComponent(2));
  SSCS_Outline loops;
  ASSERT_TRUE(two->GetOutline(loops));
  EXPECT_EQ(loops.size(), 2u);  // apart: two loops
  ASSERT_TRUE(two->GetProps(p));
  EXPECT_NEAR(p.A, 2 * pc.A, 1e-6);
  EXPECT_NEAR(p.Ix, 2 * pc.Ix, 1e-3 * pc.Ix);
  EXPECT_NEAR(p.xc, w + 5, 1e-6);
  EXPECT_NEAR(p.Iy, 2 * (pc.Iy + pc.A * std::pow(5 + pc.xc, 2)), 1e-6 * p.Iy);
  EXPECT_NEAR(two->GetWidthMm(), 2 * w + 10, 1e-9);

  // Back to back without a gap the two become one outline.
  SSCS joined = SSCS_Factory::CreateDouble(SSCS_Assembly1_C_HotRolledNormal_Back2Back::RTTI, c,
                                           0, "2[10");
  ASSERT_TRUE(joined->GetOutline(loops));
  EXPECT_EQ(loops.size(), 1u);
  ASSERT_TRUE(joined->GetProps(p));
  EXPECT_NEAR(p.A, 2 * pc.A, 1e-3 * pc.A);

  // Short legs back to back: each unequal angle lies on its long leg.
  SSCS ss = SSCS_Factory::CreateDouble(SSCS_Assembly1_L_HotRolledInequilateral_SSBB::RTTI,
                                       SSCS_Query::GetSSCS("L63x40x5"), 6, "2L63x40x5");
  ASSERT_TRUE(ss);
  EXPECT_NEAR(ss->GetWidthMm(), 2 * 63 + 6, 1e-9);
  EXPECT_NEAR(ss->GetHeightMm(), 40, 1e-9);

  // A channel is not an angle.
  EXPECT_FALSE(SSCS_Factory::CreateDouble(SSCS_Assembly1_L_HotRolledEquilateral_Normal::RTTI, c,
                                          10, "x"));
}

TEST(SscsAssembly, ComponentQueriesAnswerOnlyForTheirClass) {
  SSCS c = LippedC();
  SSCS four = SSCS_Factory::CreateAssembly(SSCS_Assembly4::RTTI,
                                           {{c, 2, 0, 0}, {c, 0, 50, 0}}, "2C100");
  ASSERT_TRUE(four);
  EXPECT_EQ(SSCS_Assembly4::GetSSCS1(four.get()).get(), c.get());
  EXPECT_TRUE(SSCS_Assembly4::GetSSCS2(four.get()));
  EXPECT_FALSE(SSCS_Assembly4::GetSSCS3(four.get()));
  EXPECT_FALSE(SSCS_Assembly2::GetSSCS1(four.get()));
  EXPECT_FALSE(SSCS_Assembly4::GetSSCS1(nullptr));
  SSCS_Outline loops;
  ASSERT_TRUE(four->GetOutline(loops));
  EXPECT_EQ(loops.size(), 1u);  // webs touch: one outline
  EXPECT_NEAR(four->GetWidthMm(), 100, 1e-9);

  SSCS lat = SSCS_Factory::CreateAssembly(
      SSCS_Assembly3_08::RTTI, {{SSCS_Query::GetSSCS("[10"), 0, 0, 0},
                                {SSCS_Query::GetSSCS("[10"), 2, 200, 0}}, "2[10-200");
  ASSERT_TRUE(lat);
  EXPECT_TRUE(lat->IsDerived(SSCS_Assembly3::RTTI));
  EXPECT_EQ(SSCS_Assembly3::GetSSCSCount(lat.get()), 2);
  EXPECT_EQ(SSCS_Assembly3::GetSSCSCount(four.get()), 0);
  std::vector<std::vector<SSCS_Coord>> plates{{}};
  EXPECT_FALSE(SSCS_Assembly3::GetPlateOutlines(lat.get(), 3000, plates));
  EXPECT_TRUE(plates.empty());

  // Not an assembly class, no components, too many, or an empty one: nothing made.
  EXPECT_FALSE(SSCS_Factory::CreateAssembly(SSCS_C_ThinRolled::RTTI, {{c}}, "x"));
  EXPECT_FALSE(SSCS_Factory::CreateAssembly(SSCS_Assembly4::RTTI, {}, "x"));
  EXPECT_FALSE(SSCS_Factory::CreateAssembly(SSCS_Assembly4::RTTI, {{c}, {c}, {c}, {c}, {c}}, "x"));
  EXPECT_FALSE(SSCS_Factory::CreateAssembly(SSCS_Assembly4::RTTI, {{c}, {SSCS()}}, "x"));
}

TEST(SscsAssembly, AssembliesRoundTripThroughTheBlock) {
  SSCS two = SSCS_Factory::CreateDouble(SSCS_Assembly1_L_HotRolledEquilateral_Normal::RTTI,
                                        SSCS_Query::GetSSCS("L50x5"), 8, "2L50x5");
  ASSERT_TRUE(two);
  unsigned char block[160];
  ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(two, block));
  SSCS back;
  ASSERT_TRUE(SSCS_Convert::DataBlock160ToSSCS(back, block));
  EXPECT_TRUE(back == two);
  EXPECT_EQ(back->GetComponent(0)->GetName(), "L50x5");  // catalogue name restored
  EXPECT_NEAR(back->GetWidthMm(), 108, 1e-9);

  // A thin-walled component outside the catalogue comes back unnamed with its dimensions.
  SSCS four = SSCS_Factory::CreateAssembly(SSCS_Assembly4::RTTI, {{LippedC()}}, "C");
  ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(four, block));
  ASSERT_TRUE(SSCS_Convert::DataBlock160ToSSCS(back, block));
  EXPECT_TRUE(back == four);
  EXPECT_EQ(back->GetComponent(0)->GetName(), "");

  // A component slot naming an unknown class spoils the block.
  block[60] = 0xEE;
  EXPECT_FALSE(SSCS_Convert::DataBlock160ToSSCS(back, block));
}

TEST(SscsPreview, DrawsTheOutlineFittedIntoTheRectangle) {
  HDC dc = zavplat::gdi::CreateRecordingDC(200, 100);
  RECT r{0, 0, 200, 100};
  ASSERT_TRUE(SSCS_Dialog_Function::Window_Preview(dc, LippedC(), r));
  const auto* list = zavplat::gdi::GetDisplayList(dc);
  ASSERT_NE(list, nullptr);
  zavplat::gdi::WritePngIfRequested(*list, "sscs_preview_lipped_c");
  ASSERT_EQ(list->ops.size(), 1u);
  const auto& op = list->ops[0];
  EXPECT_EQ(op.kind, zavplat::gdi::OpKind::Polygon);
  ASSERT_EQ(op.logical.size(), 12u);
  // Scale 0.8 (height 100 mm into 80 px), centred: x 80..120, y 10..90, y pointing down.
  EXPECT_EQ(op.logical[0].x, 118);
  EXPECT_EQ(op.logical[0].y, 22);
  EXPECT_EQ(op.logical[8].x, 80);  // bottom-left corner of the section
  EXPECT_EQ(op.logical[8].y, 90);
  EXPECT_EQ(op.logical[9].y, 10);

  // A tube draws its outer and inner loops; a section without geometry draws nothing.
  zavplat::gdi::ClearDisplayList(dc);
  ASSERT_TRUE(SSCS_Dialog_Function::Window_Preview(dc, SSCS_Query::GetSSCS("D219x8"), r));
  list = zavplat::gdi::GetDisplayList(dc);
  EXPECT_EQ(list->ops.size(), 2u);
  zavplat::gdi::WritePngIfRequested(*list, "sscs_preview_tube");
  zavplat::gdi::ClearDisplayList(dc);
  SSCS bare = SSCS_Factory::Create(SSCS_Assembly4::RTTI, 0, {}, "bare");
  EXPECT_FALSE(SSCS_Dialog_Function::Window_Preview(dc, bare, r));
  EXPECT_FALSE(SSCS_Dialog_Function::Window_Preview(dc, LippedC(), RECT{0, 0, 0, 0}));
  EXPECT_TRUE(zavplat::gdi::GetDisplayList(dc)->ops.empty());
  DeleteDC(dc);
}

}  // namespace
