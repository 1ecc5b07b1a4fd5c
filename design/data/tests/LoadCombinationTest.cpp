// Load combinations: factor records, the combination record, sets and their forming.
#include <cmath>
#include <cstring>

#include <zav_spara/zavspara.h>

#include "ResultFileTest.h"
#include "ghLoadCombCoe.h"
#include "ghLoadCombination.h"
#include "ghMethod.h"

namespace {

using C = ghLoadCombination;

class LoadCombinationTest : public dsntest::ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    zavplat::SParaResetToDefaults();
    ghProData& d = DesignRun().m_ProData;
    d.m_SPre = ghParaSPre();
    d.m_nVersion = 20220224;
    d.m_LDComb.ClearAllLDComb();
    d.m_LDComb.SetLDCaseColumns();
    // The example's cases: DEAD 1, LIVE 2, four winds, EX 7, EY 8.
    dsntest::WriteFile(dir_ + "/fea.dat",
                       "*STATIC_LDCASE\n1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n3 N=WX1 T=WIND\n4 N=WX2 T=WIND\n");
    d.m_LDCase.ReadFeaDatFile(CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str()));
    coe_.m45 = 0;
    coe_.m46 = 0;
  }
  void TearDown() override {
    DesignRun().m_ProData.m_LDComb.ClearAllLDComb();
    DesignRun().m_ProData.m_LDCase.Clear();
    zavplat::SParaResetToDefaults();
    ResultFileTest::TearDown();
  }
  static ghLoadCombinationData Rec(std::vector<float> f, int scheme = 1, int kind = 2, int cls = 1) {
    ghLoadCombinationData r(static_cast<int>(f.size()));
    r.m_arrCoe = f;
    r.m_nColScheme = scheme;
    r.m_nKind = kind;
    r.m_nSeisKind = cls;
    return r;
  }
  static std::vector<float> Cols(std::initializer_list<std::pair<int, float>> set) {
    std::vector<float> v(C::kColumns, 0.0f);
    for (auto [c, f] : set) v[c] = f;
    return v;
  }
  static int CountWith(const ghLDCombArray& l, int col) {
    int n = 0;
    for (const auto* r : l) n += ghLoadCombinationData::Present(r->Coe(col)) ? 1 : 0;
    return n;
  }
  ghLoadCombCoe coe_;
};

// ---- factor records ----

TEST_F(LoadCombinationTest, FactorRecordLayoutsByVersion) {
  const struct {
    int version;
    size_t words;
  } sizes[] = {{20120101, 27}, {20121001, 30}, {20130101, 31}, {20131101, 41}, {20150101, 42},
               {20170101, 44}, {20180701, 45}, {20180901, 46},  {20181001, 47}, {20200101, 48}};
  for (const auto& s : sizes) EXPECT_EQ(Written([&](CFile& f) { coe_.WriteVersion(f, s.version); }).size(), 4 * s.words) << s.version;
  // Not after 20160725: the importance factor and the wind amplification keep their values.
  ghLoadCombCoe w;
  w.m2 = 1.1f;
  w.m22 = 1.2f;
  w.m20 = 0.33f;
  Written([&](CFile& f) { w.WriteVersion(f, 20160101); });
  ghLoadCombCoe r;
  r.m2 = 0.9f;
  r.m20 = 0.1f;
  ASSERT_EQ(ReadBack([&](CFile& f) { return r.ReadVersion(f, 20160101); }), 1);
  EXPECT_EQ(r.m2, 0.9f);
  EXPECT_EQ(r.m22, 1.0f);
  EXPECT_EQ(r.m20, 0.1f);  // never stored
  Written([&](CFile& f) { w.WriteVersion(f, 20220224); });
  ASSERT_EQ(ReadBack([&](CFile& f) { return r.ReadVersion(f, 20220224); }), 1);
  EXPECT_EQ(r.m2, 1.1f);

  ghLoadCombXNSJCoe x;
  x.m_nPerfTarget = 70503;
  x.m_nIsolation = 1;
  EXPECT_EQ(Written([&](CFile& f) { x.WriteVersion(f, 20210101); }).size(), 16u);
  ghLoadCombXNSJCoe y;
  y.m_nIsolation = 1;
  ASSERT_EQ(ReadBack([&](CFile& f) { return y.ReadVersion(f, 20210101); }), 1);
  EXPECT_EQ(y.m_nPerfTarget, 70503);
  EXPECT_EQ(y.m_nIsolation, 0);  // defaults first
}

// ---- the record ----

TEST_F(LoadCombinationTest, RecordPresenceCountsAndText) {
  ghLoadCombinationData zero = Rec(std::vector<float>(4, 0.0f), 2);
  EXPECT_EQ(zero.HasHorSeis() + zero.HasWind() + zero.HasAir() + zero.CountCases() + zero.IsSeis(), 0);
  EXPECT_EQ(zero.IsGravityOnly(), 1);
  CString text;
  zero.GetText(text);
  EXPECT_TRUE(text.IsEmpty());

  const struct {
    std::vector<float> f;
    int lang;
    const wchar_t* text;
  } texts[] = {
      {{1.35f, 0.7f * 1.4f, 0, 0}, 1, L"1.35(恒载)+0.980(活载)"},
      {{1.35f, 0.98f, 0, 0}, 2, L"1.35(DEAD)+0.98(LIVE)"},
      {{1.1f * 1.35f, 0, 0, 0}, 2, L"1.485(DEAD)"},
      {{-1.0f, 0.001f, 0, 0}, 2, L"-1.00(DEAD)+0.001(LIVE)"},
      {{1.35f, 0, -0.84f, 0}, 0, L"1.35()-0.84()"},
  };
  for (const auto& t : texts) {
    DesignRun().m_Language.m_nKind = t.lang;
    Rec(t.f).GetText(text);
    EXPECT_EQ(std::wstring(text.GetString()), t.text);
  }
  ghLoadCombinationData tiny = Rec({1.0f, 0.001f, 0, 0}, 2);
  EXPECT_EQ(tiny.CountCases(), 1);
  EXPECT_EQ(tiny.CountCasesOfKind(2), 0);

  // Civil defence with horizontal seismic: class 5.
  ghLoadCombinationData r = Rec(Cols({{C::kDead, 1}, {C::kSeisX, 1.3f}, {C::kAir, 1}}));
  r.UpdateSeisKind(nullptr);
  EXPECT_EQ(r.m_nSeisKind, 5);
  r = Rec(Cols({{C::kDead, 1}, {C::kSeisZ, 1.3f}}));
  r.UpdateSeisKind(nullptr);
  EXPECT_EQ(r.m_nSeisKind, 4);

  // Design values: live never leads in a quasi-permanent combination; wind compares with 1.
  ghLoadCombinationData q = Rec(Cols({{C::kDead, 1}, {C::kLive, 1}, {C::kWindPX, 1}}), 1, 5);
  EXPECT_EQ(q.IsLiveLeading(nullptr, 101), 0);
  EXPECT_EQ(q.IsWindLeading(nullptr, 41), 1);
  ghLoadCombinationData b = Rec(Cols({{C::kDead, 1.2f}, {C::kLive, 1.4f}}));
  EXPECT_EQ(b.IsDeadUnfavourable(), 1);
  EXPECT_EQ(b.IsLiveLeading(nullptr, 101), 1);
  EXPECT_EQ(b.IsLiveLeadingAll(nullptr, 101), 1);  // the live case's design number 2 holds 1.4
  EXPECT_EQ(b.IsDeadDominated(), 0);

  // Same factors whatever the number; another count differs.
  ghLoadCombinationData a = Rec({1.0f, 2.0f});
  ghLoadCombinationData c = Rec({1.0005f, 2.0f}, 1, 3);
  c.m_nNo = 9;
  EXPECT_EQ(a.IsSameFactors(&c), 1);
  EXPECT_EQ(a.IsSameFactors(nullptr), 0);
  EXPECT_EQ(a.IsSameFactors(&zero), 0);

  // An index outside the factors reads 0 with an ERRO line, never throws.
  EXPECT_EQ(a.Coe(5), 0.0f);
  EXPECT_EQ(a.Coe(-1), 0.0f);
}

TEST_F(LoadCombinationTest, RecordVersions) {
  ghLoadCombinationData r = Rec({1, 2, 3}, 2, 4, 3);
  r.m_nNo = 7;
  r.m_nLinkNo = 2;
  Written([&](CFile& f) { r.WriteVersion(f, 20130101); });
  ghLoadCombinationData b;
  ASSERT_EQ(ReadBack([&](CFile& f) { return b.ReadVersion(f, 20130101); }), 1);
  EXPECT_EQ(b.m_nColScheme, 1);
  EXPECT_EQ(b.m_nKind, 2);
  EXPECT_EQ(b.m_nNo, 7);
  EXPECT_EQ(b.m_arrCoe, (std::vector<float>{1, 2, 3}));
  Written([&](CFile& f) { r.WriteVersion(f, 20220224); });
  ASSERT_EQ(ReadBack([&](CFile& f) { return b.ReadVersion(f, 20220224); }), 1);
  EXPECT_EQ(b.m_nColScheme, 2);
  EXPECT_EQ(b.m_nKind, 4);
  EXPECT_EQ(b.m_nLinkNo, 2);
  EXPECT_EQ(b.m_nSeisKind, 3);
}

// ---- sets ----

TEST_F(LoadCombinationTest, SetLookupsTidyAndVersions) {
  ghLoadCombination s;
  EXPECT_EQ(s.GetLDCombDataOfKind2(1), nullptr);
  EXPECT_EQ(s.HasGroup(), 0);
  EXPECT_EQ(s.HasNonlinearLDComb(1, 2, 1), 0);
  EXPECT_EQ(s.m_nColCount, 0);
  EXPECT_EQ(s.GetLDCombArrayOfKind3(2), nullptr);
  s.SetLDCaseColumns();
  for (int no : {5, 6}) {
    auto* r = new ghLoadCombinationData(Rec(Cols({{C::kDead, 1.0f * no}})));
    r->m_nNo = no;
    s.m_MainGroup.m_arrBasic.push_back(r);
  }
  EXPECT_EQ(s.GetLDCombDataOfKind2(6)->Coe(C::kDead), 6.0f);
  // A combination group with characteristic combinations only is not used.
  s.m_MainGroup.m_arrStandard.push_back(new ghLoadCombinationData(Rec(Cols({{C::kDead, 1}}))));
  s.m_MainGroup.m_arrStandard.back()->m_nNo = 1;
  s.m_CombGroup.m_arrStandard.push_back(new ghLoadCombinationData(Rec(Cols({{C::kDead, 2}}))));
  s.m_CombGroup.m_arrStandard.back()->m_nNo = 1;
  EXPECT_EQ(s.GetLDCombDataOfKind3(1)->Coe(C::kDead), 1.0f);

  // Tidy: 0.001 apart merges, 0.0011 stays; soil and water follow dead and live.
  ghLDCombArray l;
  l.push_back(new ghLoadCombinationData(Rec(Cols({{C::kDead, 1.2f}, {C::kLive, 1.4f}, {C::kSoil, 9}}))));
  l.push_back(new ghLoadCombinationData(Rec(Cols({{C::kDead, 1.2f}, {C::kLive, 1.4011f}}))));
  l.push_back(new ghLoadCombinationData(Rec(Cols({{C::kDead, 1.2005f}, {C::kLive, 1.4f}, {C::kSoil, 9}}))));
  s.TidyLDCombArray(&l);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1]->m_nNo, 2);
  EXPECT_EQ(l[0]->Coe(C::kSoil), 1.2f);
  EXPECT_EQ(l[0]->Coe(C::kWater), 1.4f);
  ghLoadCombination::ClearLDCombArray(&l);

  // Version matrix of the set.
  s.m_NLGroup.m_arrBasic.push_back(new ghLoadCombinationData(Rec({1, 1}, 2)));
  s.m_NLGroup.m_arrQuasi.push_back(new ghLoadCombinationData(Rec({1, 1}, 2)));
  s.m_CombGroup.m_arrBasic.push_back(new ghLoadCombinationData(Rec({1, 1}, 2)));
  const struct {
    int version;
    size_t nlBasic, nlQuasi, combBasic;
  } versions[] = {{20120901, 0, 0, 0}, {20170101, 1, 0, 0}, {20190101, 1, 0, 1}, {20220224, 1, 1, 1}};
  for (const auto& v : versions) {
    Written([&](CFile& f) { s.WriteVersion(f, v.version); });
    ghLoadCombination b;
    ASSERT_EQ(ReadBack([&](CFile& f) { return b.ReadVersion(f, v.version); }), 1) << v.version;
    EXPECT_EQ(b.m_MainGroup.m_arrBasic.size(), 2u);
    EXPECT_EQ(b.m_NLGroup.m_arrBasic.size(), v.nlBasic) << v.version;
    EXPECT_EQ(b.m_NLGroup.m_arrQuasi.size(), v.nlQuasi) << v.version;
    EXPECT_EQ(b.m_CombGroup.m_arrBasic.size(), v.combBasic) << v.version;
    EXPECT_EQ(b.m_nColCount, 14);
    EXPECT_EQ(b.GetColumn(120), C::kCrane);
  }
  // An old file whose map is longer than 340 entries: the surplus is skipped.
  std::string old;
  auto put = [&](int x) { old.append(reinterpret_cast<const char*>(&x), 4); };
  put(14);
  put(345);
  for (int i = 0; i < 345; ++i) put(i == 344 ? 77 : -1);
  put(0);  // main group: empty basic list
  dsntest::WriteFile(dir_ + "/r.data", old);
  ghLoadCombination b;
  ASSERT_EQ(ReadBack([&](CFile& f) { return b.ReadVersion(f, 20120901); }), 1);
  EXPECT_EQ(b.GetColumn(100), 0);
}

// ---- forming ----

TEST_F(LoadCombinationTest, ProjectFormingWithWindAndSeismic) {
  ghLoadCombination& s = DesignRun().m_ProData.m_LDComb;
  s.FormLDComb(1, &coe_);
  const ghLDCombArray& basic = s.m_MainGroup.m_arrBasic;
  ASSERT_EQ(basic.size(), 2u + 24 + 8);
  EXPECT_EQ(s.m_MainGroup.m_arrBasic2.size(), basic.size());
  CString text;
  DesignRun().m_Language.m_nKind = 1;
  basic[0]->GetText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"1.20(恒载)+1.40(活载)");
  DesignRun().m_Language.m_nKind = 2;
  basic[0]->GetText(text);
  EXPECT_EQ(std::wstring(text.GetString()), L"1.20(DEAD)+1.40(LIVE)");
  EXPECT_EQ(basic[1]->Coe(C::kDead), 1.0f);
  // Block C: 1.2 + 0.6 and 1.0 + 0.5 with +-1.3 in X and Y.
  EXPECT_EQ(CountWith(basic, C::kSeisX), 4);
  EXPECT_FLOAT_EQ(basic[26]->Coe(C::kLive), 0.6f);
  EXPECT_EQ(basic[26]->m_nSeisKind, 2);
  for (int i = 0; i < 34; ++i) EXPECT_EQ(basic[i]->m_nNo, i + 1);
  EXPECT_EQ(s.m_MainGroup.m_arrStandard.size(), 1u + 12 + 4);
  EXPECT_EQ(s.m_MainGroup.m_arrFrequent.size(), 9u);
  ASSERT_EQ(s.m_MainGroup.m_arrQuasi.size(), 1u);
  EXPECT_FLOAT_EQ(s.m_MainGroup.m_arrQuasi[0]->Coe(C::kLive), 0.5f);

  // The 1.35 variant with the reliability switch off; wind in seismic 0.28.
  coe_.m1 = 0;
  coe_.m45 = 1;
  s.FormLDComb(1, &coe_);
  EXPECT_FLOAT_EQ(basic[0]->Coe(C::kDead), 1.35f);
  EXPECT_FLOAT_EQ(basic[0]->Coe(C::kLive), 0.98f);
  for (const auto* r : basic) {
    if (r->m_nSeisKind != 2) continue;
    EXPECT_FLOAT_EQ(r->Coe(C::kWindPX) + r->Coe(C::kWindNX) + r->Coe(C::kWindPY) + r->Coe(C::kWindNY), 0.28f);
  }

  // Performance design, target 70502: 1.0 dead, 0.5 live, +-1.0 seismic, no wind.
  DesignRun().m_ProData.m_SPre.m_nPerfDesign = 1;
  DesignRun().m_ProData.m_SPre.m_nPerfNormal = 70502;
  DesignRun().m_ProData.m_SPre.m_nPerfCode = 160101;
  coe_.m41 = 1;
  s.FormLDComb(1, &coe_);
  int withVertical = 0;
  for (const auto* r : basic)
    if (r->m_nSeisKind == 2 && r->Coe(C::kSeisZ) != 0) {
      ++withVertical;
      EXPECT_FLOAT_EQ(std::fabs(r->Coe(C::kSeisZ)), 0.4f);
      EXPECT_FLOAT_EQ(std::fabs(r->Coe(C::kSeisX) + r->Coe(C::kSeisY)), 1.0f);
    }
  EXPECT_EQ(withVertical, 8);
}

TEST_F(LoadCombinationTest, BasicCombinationsFactorByFactor) {
  // Every factor distinct, so that a factor applied in the wrong place, dropped (γ0, βW, γL) or a
  // block left out shows: γ0 1.1, γG 1.3, γGE 1.25, γQ 1.5, γW 1.6, γEh 1.4, ψL 0.7, ψW 0.6,
  // γL 1.05, βW 1.2, ψEL 0.5; wind and seismic on, wind in seismic off.
  coe_.m2 = 1.1f;
  coe_.m3 = 1.3f;
  coe_.m4 = 1.25f;
  coe_.m5 = 1.5f;
  coe_.m6 = 1.6f;
  coe_.m7 = 1.4f;
  coe_.m15 = 0.7f;
  coe_.m16 = 0.6f;
  coe_.m21 = 1.05f;
  coe_.m22 = 1.2f;
  coe_.m23 = 0.5f;
  ghLoadCombination& s = DesignRun().m_ProData.m_LDComb;
  s.FormLDComb(1, &coe_);
  // Expected columns dead, live, +X, -X, +Y, -Y wind, X, Y seismic; soil and water take dead and
  // live; the rest 0.
  struct Row {
    float dead, live;
    int wind;  // wind column (0: none)
    float windFactor;
    int seis;  // seismic column (0: none)
    float seisFactor;
    int seisKind;
  };
  std::vector<Row> rows;
  // Block A: γ0 (γG or 1.0) + γ0 γQ γL live.
  for (float dead : {1.43f, 1.1f}) rows.push_back({dead, 1.7325f, 0, 0, 0, 0, 1});
  // Block B: no live with γ0 βW γW wind, leading live with γ0 βW ψW γW wind, companion live
  // γ0 ψL γQ γL with γ0 βW γW wind; the four wind columns in turn.
  for (float dead : {1.43f, 1.1f})
    for (const auto& [live, wind] :
         {std::pair{0.0f, 2.112f}, std::pair{1.7325f, 1.2672f}, std::pair{1.21275f, 2.112f}})
      for (int col : {C::kWindPX, C::kWindNX, C::kWindPY, C::kWindNY}) rows.push_back({dead, live, col, wind, 0, 0, 1});
  // Block C (no γ0): γGE or 1.0 dead, dead ψEL live, ±γEh in X then Y.
  for (float dead : {1.25f, 1.0f})
    for (int col : {C::kSeisX, C::kSeisY})
      for (float sign : {1.0f, -1.0f}) rows.push_back({dead, dead * 0.5f, 0, 0, col, sign * 1.4f, 2});
  const ghLDCombArray& basic = s.m_MainGroup.m_arrBasic;
  ASSERT_EQ(basic.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    std::vector<float> expected(C::kColumns, 0.0f);
    expected[C::kDead] = expected[C::kSoil] = r.dead;
    expected[C::kLive] = expected[C::kWater] = r.live;
    if (r.wind) expected[static_cast<std::size_t>(r.wind)] = r.windFactor;
    if (r.seis) expected[static_cast<std::size_t>(r.seis)] = r.seisFactor;
    for (int c = 0; c < C::kColumns; ++c)
      EXPECT_NEAR(basic[k]->Coe(c), expected[static_cast<std::size_t>(c)], 1e-5) << k << " column " << c;
    EXPECT_EQ(basic[k]->m_nSeisKind, r.seisKind) << k;
    EXPECT_EQ(basic[k]->m_nNo, static_cast<int>(k) + 1);
  }
}

TEST_F(LoadCombinationTest, OtherCodesAndBidirectionalAddition) {
  ghLoadCombination s;
  DesignRun().m_ParaCtrl.m_nCodeKind = 3;
  coe_.m40 = 0;
  coe_.m1 = 0;  // the 1.4 dead variant is skipped under the reliability standard
  s.FormLDComb(1, &coe_);
  const ghLDCombArray& basic = s.m_MainGroup.m_arrBasic;
  ASSERT_EQ(basic.size(), 2u + 8);
  EXPECT_FLOAT_EQ(basic[0]->Coe(C::kDead), 1.4f);
  EXPECT_FLOAT_EQ(basic[2]->Coe(C::kLive), 0.7f);
  EXPECT_FLOAT_EQ(basic[9]->Coe(C::kDead), 0.9f);

  // European codes, seismic variant and bidirectional addition: X seismic 1.0 becomes four.
  DesignRun().m_ParaCtrl.m_nCodeKind = 2;
  zavSetSPara(307, 1);
  DesignRun().m_ProData.m_SPre.m_nBiDirCombMethod = 37902;
  coe_.m39 = 0;
  coe_.m40 = 1;
  coe_.m41 = 1;
  s.FormLDComb(1, &coe_);
  std::vector<std::pair<float, float>> yz;
  for (const auto* r : basic)
    if (r->Coe(C::kSeisX) == 1.0f && r->Coe(C::kDead) == 1.0f) yz.push_back({r->Coe(C::kSeisY), r->Coe(C::kSeisZ)});
  EXPECT_EQ(yz, (std::vector<std::pair<float, float>>{{0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}, {-0.3f, 0.3f}}));
  for (const auto* r : basic) EXPECT_FALSE(r->Coe(C::kSeisX) != 0 && r->Coe(C::kSeisY) == 0);
  DesignRun().m_ParaCtrl.m_nCodeKind = 1;
}

TEST_F(LoadCombinationTest, CustomTableRowsAndFireCheck) {
  zavSetSPara(915, 1);
  // Two rows of 20 (the stored array's first element, F0 = 40, counts the values).
  std::vector<float> rows(40, 0.0f);
  rows[0] = 1.2f, rows[1] = 1.4f, rows[9] = 1, rows[12] = 3;  // civil defence: link ignored
  rows[20] = 1.0f, rows[21] = 1.0f, rows[32] = 2.6f;          // dead and live only: link 3
  zavplat::SParaSet(912, zavSParaEntry::FloatArray(rows));
  ghLoadCombination s;
  s.FormLDComb(1, &coe_);
  ASSERT_EQ(s.m_MainGroup.m_arrBasic.size(), 2u);
  EXPECT_EQ(s.m_MainGroup.m_arrBasic2.size(), 2u);
  EXPECT_EQ(s.m_MainGroup.m_arrBasic[0]->m_nSeisKind, 5);
  EXPECT_EQ(s.m_MainGroup.m_arrBasic[0]->m_nLinkNo, 0);
  EXPECT_EQ(s.m_MainGroup.m_arrBasic[1]->m_nLinkNo, 3);
  EXPECT_EQ(s.m_MainGroup.m_arrBasic[1]->m_nNo, 2);
  EXPECT_EQ(s.HasNonlinearLDComb(1, 2, 1), 1);
  EXPECT_EQ(s.HasNonlinearLDComb(1, 3, 1), 0);
  EXPECT_EQ(s.HasNonlinearLDComb(1, 2, 3), 0);
  // A linked record in the characteristic list only: only that nonlinear list is formed.
  ghLoadCombination& p = DesignRun().m_ProData.m_LDComb;
  p.FormLDComb(1, &coe_);
  p.m_MainGroup.m_arrBasic[1]->m_nLinkNo = 0;
  p.m_MainGroup.m_arrStandard[0]->m_nLinkNo = 4;
  EXPECT_EQ(p.HasNonlinearLDComb(1, 3, 1), 1);
  EXPECT_EQ(p.HasNonlinearLDComb(1, 2, 1), 0);
  p.FormNonlinearLDComb();
  EXPECT_TRUE(p.m_NLGroup.m_arrBasic.empty());
  EXPECT_FALSE(p.m_NLGroup.m_arrStandard.empty());
  EXPECT_TRUE(p.m_NLGroup.m_arrFrequent.empty());

  // A count larger than the array: only the whole rows it holds.
  zavplat::SParaSet(912, zavSParaEntry::FloatArray({100, 1.0f, 1.0f}));
  s.FormLDComb(1, &coe_);
  EXPECT_TRUE(s.m_MainGroup.m_arrBasic.empty());
  // A missing table: no rows.
  zavplat::SParaRemove(912);
  s.FormLDComb(1, &coe_);
  EXPECT_TRUE(s.m_MainGroup.m_arrBasic.empty());

  // Fire check of a member: two frequent records scaled by the fire importance factor.
  ghLoadCombCoe fire;
  fire.m39 = 0;
  fire.m48 = 1;
  fire.m47 = 1.1f;
  s.FormLDCombFrequent(1, &fire);
  const ghLDCombArray& fr = s.m_MainGroup.m_arrFrequent;
  ASSERT_EQ(fr.size(), 2u);
  EXPECT_FLOAT_EQ(fr[0]->Coe(C::kDead), 1.1f);
  EXPECT_FLOAT_EQ(fr[0]->Coe(C::kLive), 0.66f);
  EXPECT_FLOAT_EQ(fr[0]->Coe(C::kTemp), 1.1f);
  EXPECT_FLOAT_EQ(fr[1]->Coe(C::kDead), 0.99f);
}

}  // namespace
