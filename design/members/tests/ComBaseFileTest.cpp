#include <gtest/gtest.h>

#include "../../data/tests/ResultFileTest.h"
#include "ghComBase.h"

namespace {

using dsntest::ResultFileTest;

// A member with a value in every group of the record.
void Fill(ghComBase& m) {
  m.m_nFlr = 3;
  m.m_nTower = 1;
  m.m_nComNo = 17;
  m.m_nAllNo = 240;
  m.m_nAuxNo = 9;
  m.m_nSeisGrade = 70102;
  m.m_nSeisGrade2 = 70103;
  m.m_fSeisCoe = 1.5f;
  m.m_fGravLiveCoe = 0.52f;
  m.m_Mat.MatKind = 3;
  m.m_Mat.ConGrade = 40;
  m.m_Mat.ConGradeIn = 50;
  m.m_Mat.SteelKind = 80203;
  m.m_Mat.SteelKind2 = 80204;
  m.m_nPerfTarget1 = 70503;
  m.m_nSpecial = 1;
  m.m_mapNLData[4] = std::make_unique<std::vector<ghNLData>>(2);
  (*m.m_mapNLData[4])[1].m_fNL[4] = -120.5f;
  m.m_mapNLData[7] = nullptr;
  m.m_arrFloatPara = {1.25f, 2.5f};
  m.m_mapCaseCoe = {{1, 1.1f}, {5, 0.9f}};
  m.m_arrIntList = {4, 8};
  for (int i = 0; i < 8; ++i) m.m_fOffset[i] = 10.0f + i;
  m.m_pProp = std::make_unique<ghComProp>();
  m.m_pProp->m_nValue2 = 6;
  m.m_pXNSJBLSign = std::make_unique<ghXNSJBLSign>();
  m.m_pXNSJBLSign->m_nGrade[3] = 70504;
  m.m_fCombPara901 = 0.9f;
  m.m_nPerfCategory2 = 2;
  m.m_nPerfCategory3 = 4;
  m.m_nExtInt5 = 55;
}

class ComBaseFileTest : public ResultFileTest {};

TEST_F(ComBaseFileTest, EachVersionKeepsTheFieldsItHolds) {
  struct Case {
    int version;
    bool aux, mat2, lists, targets, perf3;
  } cases[] = {{20220224, true, true, true, true, true},
               {20220215, true, true, true, true, false},
               {20191223, false, false, true, false, false},
               {20130915, false, false, false, false, false}};
  for (const auto& c : cases) {
    ghComBase m;
    Fill(m);
    Written([&](CFile& f) { m.WriteBaseVersion(f, c.version); });
    ghComBase back;
    back.m_nAuxNo = 77;  // a field the version does not hold keeps what it had
    ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadBaseVersion(f, c.version); }), 1) << c.version;
    EXPECT_EQ(back.m_nAllNo, 240);
    EXPECT_EQ(back.m_nAuxNo, c.aux ? 9 : 77) << c.version;
    EXPECT_EQ(back.m_nSeisGrade2, 70103);
    EXPECT_EQ(back.m_Mat.MatKind, 3);  // inline at 20130915, the record later
    EXPECT_EQ(back.m_Mat.ConGrade, 40);
    EXPECT_EQ(back.m_Mat.SteelKind, 80203);
    EXPECT_EQ(back.m_Mat.SteelKind2, c.mat2 ? 80204 : 80201) << c.version;
    EXPECT_EQ(back.m_fGravLiveCoe, 0.52f);
    EXPECT_EQ(back.m_arrIntList.size(), c.lists ? 2u : 0u);
    EXPECT_EQ(back.m_mapNLData.size(), c.lists ? 2u : 0u);
    if (c.lists) {
      ASSERT_TRUE(back.m_mapNLData[4]);
      EXPECT_EQ((*back.m_mapNLData[4])[1].m_fNL[4], -120.5f);
      EXPECT_FALSE(back.m_mapNLData[7]);
      EXPECT_EQ(back.m_fOffset[7], 17.0f);
      EXPECT_EQ(back.m_mapCaseCoe.at(5), 0.9f);
      ASSERT_TRUE(back.m_pProp);
      EXPECT_EQ(back.m_pProp->m_nValue2, 6);
    }
    EXPECT_EQ(back.m_pXNSJBLSign != nullptr, c.targets);
    if (c.targets) {
      EXPECT_EQ(back.m_pXNSJBLSign->m_nGrade[3], 70504);
    }
    EXPECT_EQ(back.m_nPerfCategory3, c.perf3 ? 4 : 0);
    EXPECT_EQ(back.m_nExtInt5, c.version > 20220104 ? 55 : 0) << c.version;
  }
}

TEST_F(ComBaseFileTest, RootIsFourIntsUpTo20191223AndFiveAfter) {
  ghComBase m;
  const std::string a = Written([&](CFile& f) { m.ghComObject::WriteVersion(f, 20191223); });
  const std::string b = Written([&](CFile& f) { m.ghComObject::WriteVersion(f, 20191224); });
  EXPECT_EQ(a.size(), 16u);
  EXPECT_EQ(b.size(), 20u);
}

TEST_F(ComBaseFileTest, DamagedRecordsReadAsCleared) {
  ghComBase m;
  Fill(m);
  std::string bytes = Written([&](CFile& f) { m.WriteBaseVersion(f, 20220224); });
  const std::string good = bytes;
  struct Damage {
    std::size_t cut;  // keep this many bytes (0: keep all)
    bool badFlag;     // the first presence flag set to 2
  } damages[] = {{40, false}, {good.size() - 1, false}, {0, true}};
  for (const auto& d : damages) {
    bytes = good;
    if (d.cut) bytes.resize(d.cut);
    if (d.badFlag) bytes[20 + 7 * 4 + 8] = 2;  // the own-set flag after the live factors
    {
      CFile f(Path(), CFile::modeCreate | CFile::modeWrite);
      f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    ghComBase back;
    EXPECT_EQ(ReadBack([&](CFile& f) { return back.ReadBaseVersion(f, 20220224); }), 0) << d.cut;
    EXPECT_FALSE(back.m_pProp);
    EXPECT_TRUE(back.m_mapNLData.empty());
  }
}

TEST_F(ComBaseFileTest, CopyIsDeepAndLeavesTheOwnSetOut) {
  ghComBase m;
  Fill(m);
  m.m_pLoadComb = std::make_unique<ghLoadCombination>();
  ghComBase c;
  c.Copy(m);
  EXPECT_FALSE(c.m_pLoadComb);
  ASSERT_TRUE(c.m_pProp && c.m_mapNLData[4]);
  EXPECT_NE(c.m_pProp.get(), m.m_pProp.get());
  EXPECT_NE(c.m_mapNLData[4].get(), m.m_mapNLData[4].get());
  EXPECT_EQ((*c.m_mapNLData[4])[1].m_fNL[4], -120.5f);
  EXPECT_EQ(c.m_Mat.SteelKind2, 80204);
  EXPECT_EQ(c.m_fOffset[5], 15.0f);
  c.Clear();  // the factor map and the scalars stay; owned records go
  EXPECT_FALSE(c.m_pProp);
  EXPECT_EQ(c.m_fOffset[2], 0.0f);
  EXPECT_EQ(c.m_fOffset[5], 15.0f);
  EXPECT_EQ(c.m_mapCaseCoe.size(), 2u);
  EXPECT_EQ(c.m_Mat.MatKind, 1);
}

}  // namespace
