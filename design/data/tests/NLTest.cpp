// Internal-force records of members: per-case access, arithmetic, file layouts, damaged files.
#include "ResultFileTest.h"
#include "ghNL.h"
#include "ghMethod.h"
#include "ghProData.h"

namespace {

class NLTest : public dsntest::ResultFileTest {};

TEST_F(NLTest, CaseAccessIsBoundedByCasesAndCapacity) {
  ghNL nl;
  nl.AddLDCases(2, 2);
  nl.AddLDCases(1, 0);
  const float two[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(nl.SetLDCaseNL(1, 2, two), 1);
  EXPECT_EQ(nl.SetLDCaseNL(2, 3, two), 0);  // one section too many
  float out[12] = {-1};
  int sections = -7;
  EXPECT_EQ(nl.GetLDCaseNL(0, sections, out, 12), 0);
  EXPECT_EQ(nl.GetLDCaseNL(4, sections, out, 12), 0);
  EXPECT_EQ(sections, -7);
  EXPECT_EQ(out[0], -1);
  EXPECT_EQ(nl.GetLDCaseNL(3, sections, out, 12), 1);
  EXPECT_EQ(sections, 0);
  // A buffer without room for every section is refused.
  EXPECT_EQ(nl.GetLDCaseNL(1, sections, out, 6), 0);
  EXPECT_EQ(nl.GetLDCaseNL(1, sections, out, 12), 1);
  EXPECT_EQ(out[11], 12);

  ghNL other;
  other.AddLDCases(2, 2);
  nl.Add(&other);  // another case count: nothing
  EXPECT_EQ(nl.m_arrNL[0]->at(0).m_fNL[0], 1);
  ghNL same(nl);
  nl.Add(&same);
  nl.Scale(0.5f);
  EXPECT_EQ(nl.m_arrNL[0]->at(1).m_fNL[5], 12);
  nl.ZeroLDCase(1);
  nl.ZeroLDCase(9);
  EXPECT_EQ(nl.m_arrNL[0]->at(1).m_fNL[5], 0);
}

TEST_F(NLTest, RoundTripsAndDamagedFiles) {
  ghNL nl;
  nl.AddLDCases(2, 1);
  const float v[6] = {1, 2, 3, 4, 5, 6};
  nl.SetLDCaseNL(2, 1, v);
  Written([&](CFile& f) { nl.Write(f); });
  ghNL back;
  ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, 20220224); }), 1);
  ASSERT_EQ(back.GetCaseCount(), 2);
  EXPECT_EQ(back.m_arrNL[1]->at(0).m_fNL[4], 5);

  // Below 20130410 a stored case that an old position names moves to the design number of that
  // old case: stored case 1 (old case 100) goes to position 2, outside the record, and is dropped.
  ghProData& pro = DesignRun().m_ProData;
  dsntest::WriteFile(dir_ + "/fea.dat", "*STATIC_LDCASE\n1 N=LIVE T=LIVE\n2 N=DEAD T=DEAD\n");
  pro.m_LDCase.ReadFeaDatFile(CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str()));
  pro.m_arrOldCasePos[100] = 1;
  ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, 20130101); }), 1);
  ASSERT_NE(back.m_arrNL[0], nullptr);  // stored case 0 stays
  EXPECT_EQ(back.m_arrNL[1], nullptr);  // nothing lands here
  int sections = 0;
  float out1[6];
  EXPECT_EQ(back.GetLDCaseNL(2, sections, out1, 6), 1);
  EXPECT_EQ(sections, 0);
  pro.m_arrOldCasePos = ghProData::MakeOldCasePos();
  pro.m_LDCase.Clear();

  // A count the file cannot hold: empty and damaged.
  dsntest::WriteFile(dir_ + "/r.data", std::string("\x02\x00\x00\x00\xff\xff\x00\x00", 8));
  EXPECT_EQ(ReadBack([&](CFile& f) { return back.Read(f); }), 0);
  EXPECT_EQ(back.GetCaseCount(), 0);

  ghNLPrc prc;
  prc.m_mapNL[201] = std::make_unique<ghNLPrcData>();
  prc.m_mapNL[201]->m_nLDComb = 7;
  prc.m_mapNL[202] = nullptr;
  const std::string bytes = Written([&](CFile& f) { prc.Write(f); });
  EXPECT_EQ(bytes.size(), 4u + 4 + 28 + 4);
  ghNLPrc prc2;
  ASSERT_EQ(ReadBack([&](CFile& f) { return prc2.Read(f); }), 1);
  ASSERT_EQ(prc2.m_mapNL.size(), 1u);
  EXPECT_EQ(prc2.m_mapNL[201]->m_nLDComb, 7);

  ghNLCheck check;
  const float six[6] = {1, 2, 3, 4, 5, 6};
  check.SetCheckNL(3, (1ull << 32) + 2, six);
  Written([&](CFile& f) { check.Write(f); });
  ghNLCheck check2;
  ASSERT_EQ(ReadBack([&](CFile& f) { return check2.Read(f); }), 1);
  float out[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_EQ(check2.GetCheckNL(3, (1ull << 32) + 2, out), 1);
  EXPECT_EQ(out[5], 6);
  EXPECT_EQ(check2.GetCheckNL(3, 2, out), 0);
  EXPECT_EQ(out[0], 0);
}

}  // namespace

namespace {

TEST_F(NLTest, ProjectDataClearsItsRecordsAndNamesCheckCodes) {
  ghProData& pro = DesignRun().m_ProData;
  const float six[6] = {1, 2, 3, 4, 5, 6};
  pro.m_NLCheck.SetCheckNL(1, 1, six);
  pro.m_nVersion = 20220224;
  pro.Clear();
  pro.Clear();
  EXPECT_TRUE(pro.m_NLCheck.m_mapNL.empty());
  EXPECT_EQ(pro.m_nVersion, 20220224);
  CString a, b;
  ghMethod::GetOverrunStr(123, a);
  EXPECT_FALSE(a.IsEmpty());
  EXPECT_EQ(std::wstring(ghProData::GetPMCheckErrName(5123).GetString()), std::wstring(a.GetString()));
  ghMethod::GetOverrunStr(3, b);
  EXPECT_EQ(std::wstring(ghProData::GetPMCheckErrName(3).GetString()), std::wstring(b.GetString()));
}

}  // namespace
