// The pre-processing parameter copy.
#include <gtest/gtest.h>

#include <cstring>

#include "ghParaSPre.h"
#include "ghProData.h"

namespace {
void Fill(ghParaSPre& p) {
  p.m_arrWindAngle = {15.0f, 30.0f};
  p.m_arrEnvPath = {L"/a/b"};
  p.m_mapSeisAmplify[(1ull << 32) + 3] = {1.1f, 1.2f};
  p.m_LDCombGrpCoe.m_Tables[5].push_back(std::make_unique<ghLoadCombGrpCoe::Row>(ghLoadCombGrpCoe::Row{{1, 1.35f}}));
  p.m_strPara1806 = L"x";
  p.m_nIntensity = 30204;
}
}  // namespace

TEST(ParaSPre, InitialValues) {
  ghParaSPre p;
  EXPECT_EQ(p.m_nStructSystem, 10101);
  EXPECT_EQ(p.m_nRegion, 10201);
  EXPECT_EQ(p.m_nStructMaterial, 10301);
  EXPECT_EQ(p.m_nSeisAmplifyMethod, 52401);
  EXPECT_EQ(p.m_nIntensity, 30202);
  EXPECT_EQ(p.m_nSiteClass, 30301);
  EXPECT_FLOAT_EQ(p.m_fWeakFlrAmplify, 1.25f);
  EXPECT_FLOAT_EQ(p.m_fImportance, 1.0f);
  EXPECT_FLOAT_EQ(p.m_fDeadFactor, 1.2f);
  EXPECT_FLOAT_EQ(p.m_fLiveFactor, 1.4f);
  EXPECT_EQ(p.m_nDblSteelWallAsTube, 1);
  EXPECT_EQ(p.m_nWallColMethod, 1);
  EXPECT_TRUE(p.m_arrStrengthenFlr.empty());
  EXPECT_TRUE(p.m_LDCombGrpCoe.IsEmpty());
  int withParameter = 0;
  for (const auto& s : ghParaSPre::Scalars()) withParameter += s.parameter > 0;
  EXPECT_EQ(withParameter, static_cast<int>(ghParaSPre::Scalars().size()) - 3);  // three are not read
}

TEST(ParaSPre, ReadEmptiesListsMapAndTablesAndKeepsScalars) {
  ghParaSPre p;
  Fill(p);
  EXPECT_EQ(p.Read(nullptr), 1);
  EXPECT_TRUE(p.m_arrWindAngle.empty());
  EXPECT_TRUE(p.m_arrEnvPath.empty());
  EXPECT_TRUE(p.m_mapSeisAmplify.empty());
  EXPECT_TRUE(p.m_LDCombGrpCoe.IsEmpty());
  EXPECT_EQ(p.m_nIntensity, 30204);
  EXPECT_EQ(p.Write(nullptr), 1);
}

TEST(ParaSPre, DeepCopyAndSelfAssignment) {
  ghParaSPre source;
  Fill(source);
  ghParaSPre copy;
  copy = source;
  source.m_arrWindAngle.push_back(45.0f);
  (*source.m_LDCombGrpCoe.m_Tables[5][0])[1] = 9.0f;
  source.m_mapSeisAmplify.clear();
  EXPECT_EQ(copy.m_arrWindAngle.size(), 2u);
  EXPECT_FLOAT_EQ((*copy.m_LDCombGrpCoe.m_Tables[5][0])[1], 1.35f);
  EXPECT_EQ(copy.m_mapSeisAmplify.size(), 1u);
  EXPECT_EQ(copy.m_nIntensity, 30204);
  ghParaSPre& self = copy;
  copy = self;
  EXPECT_EQ(copy.m_arrWindAngle.size(), 2u);
  EXPECT_EQ(copy.m_strPara1806, L"x");
}

TEST(ParaSPre, ProjectDataKeepsItsCopyThroughClear) {
  // Project data read for another model (the envelope) still needs its parameters after Clear.
  ghProData d;
  Fill(d.m_SPre);
  const auto angles = d.m_SPre.m_arrWindAngle;
  ASSERT_FALSE(angles.empty());
  d.Clear();
  EXPECT_EQ(d.m_SPre.m_arrWindAngle, angles);
}
