// Load cases: the record and its file layouts, the classification of keywords and names, the
// table built from a result set or from "fea.dat", its lists and queries; the custom combination
// tables and the basement-wall load record.
#include <cstring>
#include <vector>

#include <win32/modules.h>
#include <zav_spara/zavspara.h>
#include <zavfea.h>

#include "FeaLibraryBinding.h"

#include "CaseListResults.h"
#include "ResultFileTest.h"
#include "ghLDCase.h"
#include "ghLDCaseKinds.h"
#include "ghLoadCombGrpCoe.h"
#include "ghLoaddata.h"
#include "ghMethod.h"

namespace {

using ghLDCaseKinds::Classify;
using ghLDCaseKinds::Context;

using FakeResults = dsntest::CaseListResults;

class LDCaseTest : public dsntest::ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    zavplat::SParaResetToDefaults();
    DesignRun().m_ProData.m_SPre = ghParaSPre();
    DesignRun().m_ProData.m_nVersion = 20220224;
    ghSetModelLoadCaseSource([this] { return userCases_; });
  }
  void TearDown() override {
    ghSetModelLoadCaseSource(nullptr);
    zavplat::SParaResetToDefaults();
    ResultFileTest::TearDown();
  }
  std::unique_ptr<ghLDCaseData> Of(const char* kw, const char* name, bool feaDat = false) {
    const Context ctx = Context::FromRun(feaDat, &userCases_);
    return Classify(CString(zavplat::WideFromUtf8(kw).c_str()), CString(zavplat::WideFromUtf8(name).c_str()), ctx);
  }
  // "fea.dat" in the model folder.
  CString FeaDat(const std::string& text) {
    dsntest::WriteFile(dir_ + "/fea.dat", text);
    return CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str());
  }
  static std::wstring W(const CString& s) { return s.GetString(); }
  std::vector<ghModelLoadCase> userCases_;
};

// ---- basement wall load record, custom combination tables ----

TEST_F(LDCaseTest, BasementWallLoadIsTwentyBytes) {
  ghLoaddata a;
  EXPECT_EQ(Written([&](CFile& f) { a.Write(f); }), std::string(20, '\0'));
  ghLoaddata b;
  b.q3() = 7;
  EXPECT_EQ(ReadBack([&](CFile& f) { return b.Read(f); }), 1);
  EXPECT_EQ(b.m_fFootIntensity, 0.0f);
}

TEST_F(LDCaseTest, CombinationTablesLayoutAndCopy) {
  ghLoadCombGrpCoe fresh;
  EXPECT_EQ(Written([&](CFile& f) { fresh.Write(f); }).size(), 144u);

  ghLoadCombGrpCoe a;
  a.m_Tables[1].push_back(std::make_unique<ghLoadCombGrpCoe::Row>(ghLoadCombGrpCoe::Row{{3, 1.5f}, {1, 1.0f}}));
  a.m_Tables[1].push_back(std::make_unique<ghLoadCombGrpCoe::Row>(ghLoadCombGrpCoe::Row{{2, 0.5f}}));
  const std::string bytes = Written([&](CFile& f) { a.Write(f); });
  // Table 1 is written second to last: its count sits before table 3's.
  int count = 0;
  std::memcpy(&count, bytes.data() + bytes.size() - 4 - (4 + 4 + 2 * 8) - (4 + 4 + 8) - 4, 4);
  EXPECT_EQ(count, 2);

  ghLoadCombGrpCoe b;
  b.m_Tables[0].push_back(std::make_unique<ghLoadCombGrpCoe::Row>(ghLoadCombGrpCoe::Row{{9, 9.0f}}));
  EXPECT_EQ(ReadBack([&](CFile& f) { return b.Read(f); }), 1);
  EXPECT_TRUE(b.m_Tables[0].empty());
  ASSERT_EQ(b.m_Tables[1].size(), 2u);
  EXPECT_EQ(*b.m_Tables[1][0], (ghLoadCombGrpCoe::Row{{1, 1.0f}, {3, 1.5f}}));
  EXPECT_EQ(*b.m_Tables[1][1], (ghLoadCombGrpCoe::Row{{2, 0.5f}}));

  b = b;  // self copy
  EXPECT_EQ(b.m_Tables[1].size(), 2u);

  // A row with presence flag 0 stays missing; a copy makes it an empty row.
  std::string missing;
  for (int t = 0; t < 36; ++t) {
    const int rows = t == 0 ? 1 : 0;
    missing.append(reinterpret_cast<const char*>(&rows), 4);
    if (rows) missing.append(4, '\0');
  }
  dsntest::WriteFile(dir_ + "/r.data", missing);
  EXPECT_EQ(ReadBack([&](CFile& f) { return b.Read(f); }), 1);
  ASSERT_EQ(b.m_Tables[0].size(), 1u);
  EXPECT_EQ(b.m_Tables[0][0], nullptr);
  ghLoadCombGrpCoe c(b);
  ASSERT_NE(c.m_Tables[0][0], nullptr);
  EXPECT_TRUE(c.m_Tables[0][0]->empty());

  // A row count the file cannot hold: damaged, every table empty.
  dsntest::WriteFile(dir_ + "/r.data", std::string("\xff\xff\x00\x00", 4));
  EXPECT_EQ(ReadBack([&](CFile& f) { return b.Read(f); }), 0);
  EXPECT_TRUE(b.IsEmpty());
}

// ---- classification ----

struct Case {
  const char* kw;
  const char* name;
  int codeKind;
  int standard, kind, source, base;
  const wchar_t* zh;
  const wchar_t* en;
  const wchar_t* label;
};

TEST_F(LDCaseTest, ClassificationTable) {
  const Case cases[] = {
      {"SX", "SX", 1, 1, 4, 1, 0, L"X地震", L"EX", L"    EX"},
      {"E", "SYSPP5", 1, 24, 4, 1, 0, L"Y正偏规定水平力", L"EYA+", L"  EYA+"},
      {"FYWYY2", "FYWYY2", 1, 30, 4, 1, 0, L"Y地震反应位移负向", L"EYFYWY-", L"EYFYWY-"},
      {"GZEY1", "GZEY1", 1, 329, 4, 1, 0, L"Y地震附加弯矩正向", L"EYGZ+", L"EYGZ+"},
      {"GZEX1", "other", 1, 0, 0, 1, 0, L"", L"", L""},
      {"SZ", "SZ", 1, 104, 5, 1, 0, L"竖向地震", L"EZ", L"    EV"},
      {"W", "WX2", 1, 44, 3, 1, 0, L"-X风", L"-WX", L"   -WX"},
      {"WINDX", "WIND1L", 1, 42, 3, 1, 0, L"+X风横", L"+WXH", L"  +WXH"},
      {"WINDX", "WIND3T", 1, 53, 3, 1, 0, L"+Y风扭", L"+WYT", L"  +WYT"},
      {"WINDX", "WIND2-i", 1, 313, 3, 1, 0, L"-X风-i", L"-WX-i", L" -WX-i"},
      {"WINDX", "WIND4不平衡2", 1, 318, 3, 1, 0, L"-Y风-ii", L"-WY-ii", L"-WY-ii"},
      {"WIND1", "WIND1L", 1, 0, 3, 2, 41, L"WIND1L", L"WIND1L", L"WIND1L"},
      {"WINDX", "WIND452", 3, 62, 3, 1, 0, L"+X+Y风双向正偏", L"+WX+YD+", L"+WX+YD+"},
      {"WINDX", "WIND412", 3, 47, 3, 1, 0, L"+X风正偏", L"+WX+", L"  +WX+"},
      {"WINDX", "WIND410", 3, 41, 3, 1, 0, L"+X风", L"+WX", L"   +WX"},
      {"WINDX", "WIND490", 3, 0, 3, 1, 0, L"", L"", L""},
      {"WINDX", "WIND2", 4, 0, 3, 1, 0, L"", L"", L""},
      {"DEAD", "HNDY1", 1, 321, 1, 1, 0, L"Y正缺陷恒载", L"DLQXY+", L"DLQXY+"},
      {"DEAD", "BaseDead", 1, 0, 1, 3, 0, L"基础恒载", L"DL-JC", L" DL-JC"},
      {"GRAVITY", "x", 1, 100, 1, 4, 0, L"恒载", L"DEAD", L"    DL"},
      {"LIVE", "LIVE+", 1, 103, 2, 1, 0, L"活荷不利2", L"LIVE2", L"   LL2"},
      {"CONSTRUCT", "x", 1, 101, 2, 4, 0, L"活载", L"LIVE", L"    LL"},
      {"AIRD", "人防2", 1, 0, 6, 2, 105, L"人防2", L"人防2", L"人防2"},
      {"TMPG", "温度A", 1, 0, 8, 1, 0, L"温度A", L"温度A", L"温度A"},
      {"X", "TMPD", 1, 108, 8, 1, 0, L"降温", L"-TEM", L"  -TEM"},
      {"FIRESAFE", "FIRESAFE", 1, 112, 8, 1, 0, L"防火升温", L"+TEMFH", L"+TEMFH"},
      {"WATER", "Floate_dbkf", 1, 0, 10, 3, 0, L"基础高水", L"WATERH-JC", L"WATERH-JC"},
      {"WATER", "W2", 1, 0, 0, 1, 0, L"", L"", L""},
      {"C", "CRNC7", 1, 151, 7, 1, 0, L"吊车 Nmax,+Mxmax", L"CRN Nmax,+Mxmax", L"CRN Nmax,+Mxmax"},
      {"C", "CRNBS3", 1, 123, 7, 1, 0, L"吊车+刹车力 +M", L"CRN+BRAKE +M", L"CRN+BRAKE +M"},
      {"C", "CRND2", 1, 139, 7, 1, 0, L"吊车位移-横向", L"CRN Dis-Truss", L"CRN Dis-Truss"},
      {"CMB_NL_ADD", "QUASI_3", 1, 0, 51, 1, 0, L"QUASI_3", L"QUASI_3", L"QUASI_3"},
      {"CMB_NL_ADD", "OTHER_12", 1, 0, 21, 1, 0, L"OTHER_12", L"OTHER_12", L"OTHER_12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kw) + " / " + c.name);
    DesignRun().m_ParaCtrl.m_nCodeKind = c.codeKind;
    auto r = Of(c.kw, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nLDCaseOld, c.standard);
    EXPECT_EQ(r->m_nKind, c.kind);
    EXPECT_EQ(r->m_nSource, c.source);
    EXPECT_EQ(r->m_nBaseCase, c.base);
    EXPECT_EQ(W(r->m_strName), c.zh);
    EXPECT_EQ(W(r->m_strName_EN), c.en);
    EXPECT_EQ(W(r->m_strRptName), c.label);
  }
  DesignRun().m_ParaCtrl.m_nCodeKind = 1;
  EXPECT_EQ(Of("CMB_NL_ADD", "QUASI_3")->m_nCombNo, 3);
  EXPECT_EQ(Of("CMB_NL_ADD", "OTHER_12")->m_nCombNo, 12);
  EXPECT_EQ(Of("NOPE", "NOPE"), nullptr);
  // "fea.dat" uses the static tests only.
  EXPECT_EQ(Of("SX", "SX", true), nullptr);
  EXPECT_EQ(Of("CMB_NL_ADD", "QUASI_3", true), nullptr);
}

TEST_F(LDCaseTest, AdditionalDirectionsAreNamedFromTheirAngles) {
  zavSetSPara(216, 2);
  zavplat::SParaSet(217, zavSParaEntry::FloatArray({15.0f, 37.5f}));
  zavSetSPara(315, 1);
  zavplat::SParaSet(316, zavSParaEntry::FloatArray({29.5f}));
  auto wind = Of("WINDX", "WIND5");
  EXPECT_EQ(wind->m_nLDCaseOld, 161);
  EXPECT_EQ(W(wind->m_strName), L"风15");
  EXPECT_EQ(W(wind->m_strName_EN), L"WM 15");
  auto cross = Of("WINDX", "WIND6L");
  EXPECT_EQ(cross->m_nLDCaseOld, 212);
  EXPECT_EQ(W(cross->m_strName), L"风横37.5");
  auto seis = Of("E", "SYMS1");
  EXPECT_EQ(seis->m_nLDCaseOld, 31);
  EXPECT_EQ(W(seis->m_strName), L"Y地震 30");
  EXPECT_EQ(W(seis->m_strRptName), L"EYM 30");
  // A direction beyond the parameter's count has no angle.
  EXPECT_EQ(W(Of("WINDX", "WIND7")->m_strName), L"风0");
}

TEST_F(LDCaseTest, FactorSetsAndUserCases) {
  ghParaSPre& p = DesignRun().m_ProData.m_SPre;
  auto live = Of("LIVE", "LIVE");
  EXPECT_FLOAT_EQ(live->m_fMassCoe, p.m_fLiveGravCoe);
  EXPECT_FLOAT_EQ(live->m_fFactors[ghLDCaseData::kGama1], p.m_fLiveFactor);
  EXPECT_FLOAT_EQ(live->m_fFactors[ghLDCaseData::kPsiQ], p.m_fLivePsiQ);
  EXPECT_FLOAT_EQ(Of("WINDX", "WIND1")->m_fFactors[ghLDCaseData::kPsiE], 0.2f);

  // Imperfection cases: parameter 902 and 1.0, or all ones and 0.5 under the general code.
  auto imp = Of("DEAD", "HNDX1");
  EXPECT_FLOAT_EQ(imp->m_fFactors[ghLDCaseData::kGama1], p.m_fDeadFactor);
  EXPECT_FLOAT_EQ(imp->m_fFactors[ghLDCaseData::kPsiE], 1.0f);
  EXPECT_EQ(imp->m_fMassCoe, 0.0f);
  p.m_nGeneralCode = 1;
  imp = Of("DEAD", "HNDX1");
  EXPECT_FLOAT_EQ(imp->m_fFactors[ghLDCaseData::kGama1], 1.0f);
  EXPECT_FLOAT_EQ(imp->m_fFactors[ghLDCaseData::kPsiE], 0.5f);
  auto liveImp = Of("LIVE", "HNLX1");
  EXPECT_FLOAT_EQ(liveImp->m_fFactors[ghLDCaseData::kPsiF], p.m_fLivePsiF);
  EXPECT_FLOAT_EQ(liveImp->m_fFactors[ghLDCaseData::kPsiA], 0.0f);
  // ... but not when the case comes from "fea.dat".
  EXPECT_FLOAT_EQ(Of("DEAD", "HNDX1", true)->m_fFactors[ghLDCaseData::kGama1], p.m_fDeadFactor);

  // A user "SX" case: all ones without a model case of that name, the model's factors with one.
  auto user = Of("SX", "SX2");
  EXPECT_EQ(user->m_nKind, 4);
  EXPECT_EQ(user->m_nBaseCase, 1);
  for (int i : {0, 1, 2, 3, 6, 7, 9, 10}) EXPECT_FLOAT_EQ(user->m_fFactors[i], 1.0f) << i;
  ghModelLoadCase mc;
  mc.name = L"SX2";
  for (int i = 0; i < 9; ++i) mc.coe[i] = 0.1 * i;
  userCases_ = {mc};
  user = Of("SX", "SX2");
  EXPECT_FLOAT_EQ(user->m_fFactors[ghLDCaseData::kGama1], 0.1f);
  EXPECT_FLOAT_EQ(user->m_fFactors[ghLDCaseData::kPsiQ], 0.8f);
  EXPECT_EQ(user->m_fFactors[ghLDCaseData::kGamaA1], 0.0f);

  // A user live case of the fire-engine type with its reductions.
  mc.name = L"消防车";
  mc.category = 2;
  mc.gravity = 0.3f;
  mc.wallColReduce = 0.8f;
  mc.mainBeamReduce = 0.0f;
  mc.secBeamReduce = 0.5f;
  userCases_ = {mc};
  auto fire = Of("LIVE", "消防车");
  EXPECT_EQ(fire->m_nFireTruck, 1);
  EXPECT_FLOAT_EQ(fire->m_fMassCoe, 0.3f);
  EXPECT_EQ(fire->m_nWallColReduce, 1);
  EXPECT_EQ(fire->m_nBeamReduce, 0);
  EXPECT_FLOAT_EQ(fire->m_fSecBeamReduce, 0.5f);
}

// ---- the record ----

TEST_F(LDCaseTest, RecordVersionGates) {
  ghLDCaseData r;
  r.m_nLDCase = 3;
  r.m_nLDCaseOld = 21;
  r.m_nKind = 4;
  r.m_strName = L"Y地震";
  r.m_strName_EN = L"EY";
  r.m_nSource = 2;
  r.m_nBaseCase = 21;
  r.m_nCombNo = 4;
  r.m_fSecBeamReduce = 0.7f;
  for (float& f : r.m_fFactors) f = 1.3f;
  struct Gate {
    int version;
    int source, base, comb;
    float factor, psiF, sec;
    const wchar_t* en;
  };
  const Gate gates[] = {
      {20130915, 1, 100, 0, 1.0f, 0.0f, 1.0f, L""},   {20140101, 1, 100, 0, 1.0f, 0.0f, 0.7f, L""},
      {20140500, 2, 21, 0, 1.0f, 0.0f, 0.7f, L""},    {20160101, 2, 21, 0, 1.0f, 0.0f, 0.7f, L"EY"},
      {20160501, 2, 21, 0, 1.3f, 1.3f, 0.7f, L"EY"}, {20220224, 2, 21, 4, 1.3f, 1.3f, 0.7f, L"EY"},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.version);
    Written([&](CFile& f) { r.WriteVersion(f, g.version); });
    ghLDCaseData b;
    b.m_nCombNo = 9;
    ASSERT_EQ(ReadBack([&](CFile& f) { return b.ReadVersion(f, g.version); }), 1);
    EXPECT_EQ(b.m_nLDCaseOld, 21);
    EXPECT_EQ(W(b.m_strName), L"Y地震");
    EXPECT_EQ(b.m_nSource, g.source);
    EXPECT_EQ(b.m_nBaseCase, g.base);
    EXPECT_EQ(b.m_nCombNo, g.comb);
    EXPECT_FLOAT_EQ(b.m_fFactors[ghLDCaseData::kGama1], g.factor);
    EXPECT_FLOAT_EQ(b.m_fFactors[ghLDCaseData::kPsiF], g.psiF);
    EXPECT_FLOAT_EQ(b.m_fSecBeamReduce, g.sec);
    EXPECT_EQ(W(b.m_strName_EN), g.en);
  }
  // A short file reads as damaged.
  dsntest::WriteFile(dir_ + "/r.data", std::string(6, '\0'));
  ghLDCaseData c;
  EXPECT_EQ(ReadBack([&](CFile& f) { return c.Read(f); }), 0);
}

TEST_F(LDCaseTest, PredicatesDirectionsAndAngles) {
  auto rec = [](int kind, int standard, int source = 1, const wchar_t* label = L"") {
    ghLDCaseData r;
    r.m_nKind = kind;
    r.m_nLDCaseOld = standard;
    r.m_nSource = source;
    r.m_nBaseCase = 0;
    r.m_strRptName = label;
    return r;
  };
  EXPECT_TRUE(rec(1, 320).IsDeadImperfection());
  EXPECT_FALSE(rec(2, 320).IsDeadImperfection());
  EXPECT_TRUE(rec(3, 45).IsWindH());
  EXPECT_TRUE(rec(3, 46).IsWindT());
  EXPECT_TRUE(rec(4, 24).IsSeisApp());
  EXPECT_TRUE(rec(0, 28).IsMainSeis());
  EXPECT_FALSE(rec(4, 11).IsMainSeis());  // no additional direction
  EXPECT_TRUE(rec(7, 121).IsBeamCrane());
  EXPECT_TRUE(rec(7, 158).IsColCrane());
  EXPECT_TRUE(rec(8, 0).IsGeneralTemp());
  EXPECT_FALSE(rec(8, 112).IsGeneralTemp());
  EXPECT_FALSE(rec(10, 110, 1, L"WATERH-JC").IsJCWaterH());
  EXPECT_TRUE(rec(10, 0, 3, L"WATERH-JC").IsJCWaterH());
  EXPECT_EQ(rec(2, 102).IsKXB(), 0);
  EXPECT_EQ(rec(2, 101).IsKXB(), 101);

  EXPECT_EQ(rec(3, 42).GetLDType(1), 2);
  EXPECT_EQ(rec(3, 52).GetLDType(1), 1);
  EXPECT_EQ(rec(4, 8).GetLDType(1), 4);  // no reader
  EXPECT_EQ(rec(1, 100).GetLDType(1), 3);
  zavSetSPara(315, 1);
  zavplat::SParaSet(316, zavSParaEntry::FloatArray({80.0f}));
  EXPECT_EQ(rec(4, 11).GetLDType(1), 2);
  EXPECT_EQ(rec(4, 31).GetLDType(1), 1);
  EXPECT_DOUBLE_EQ(rec(4, 31).GetAngle(1), 170.0);
  EXPECT_DOUBLE_EQ(rec(4, 12).GetAngle(1), 0.0);  // beyond the count
  DesignRun().m_ProData.m_SPre.m_fForceAngle = 30;
  EXPECT_DOUBLE_EQ(rec(3, 54).GetAngle(1), 300.0);
  EXPECT_DOUBLE_EQ(rec(3, 44).GetAngle(1), 210.0);
}

// ---- the table ----

TEST_F(LDCaseTest, TableFromResultsWithBidirectionalCases) {
  FakeResults results;
  results.cases = {{11, "DEAD", "DEAD"}, {12, "LIVE", "LIVE"}, {13, "WIND1", "WIND1"}, {14, "WIND2", "WIND2"},
                   {15, "WIND3", "WIND3"}, {16, "WIND4", "WIND4"}, {17, "SX", "SX"}, {18, "SY", "SY"},
                   {19, "UNKNOWN", "UNKNOWN"}};
  ghLDCase t;
  t.Reload(&results);
  ASSERT_EQ(t.GetCount(), 8);
  const int standards[] = {100, 101, 41, 44, 51, 54, 1, 21};
  const int kinds[] = {1, 2, 3, 3, 3, 3, 4, 4};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(t.GetLDCaseData(i + 1)->m_nLDCaseOld, standards[i]);
    EXPECT_EQ(t.GetLDCaseData(i + 1)->m_nKind, kinds[i]);
  }
  EXPECT_EQ(t.GetLDCaseByAnaLDCase(17), 7);
  EXPECT_EQ(t.GetAnaLDCaseByLDCaseOld(21), 18);

  zavSetSPara(307, 1);
  ASSERT_EQ(ghMethod::IsBiDirSeis(), 1);
  t.Reload(&results);
  ASSERT_EQ(t.GetCount(), 10);
  EXPECT_EQ(t.GetLDCaseData(8)->m_nLDCaseOld, 7);
  EXPECT_EQ(t.GetLDCaseData(10)->m_nLDCaseOld, 27);
  EXPECT_EQ(W(t.GetLDCaseData(10)->m_strName), L"Y双向地震");
  EXPECT_EQ(t.GetLDCaseData(10)->m_nAnaLDCase, 0);
  EXPECT_TRUE(t.GetLDCaseData(10)->m_strName_EN.IsEmpty());
  EXPECT_EQ(W(t.GetLDCaseData(8)->m_strRptName), L"   EXD");
  // The seismic list keeps 1, 7, 21, 27 in their preferred order.
  std::vector<int> seis;
  for (const ghLDCaseData* r : *t.GetKindList(4)) seis.push_back(r->m_nLDCaseOld);
  EXPECT_EQ(seis, (std::vector<int>{1, 7, 21, 27}));

  // Written and read back, the table is the same.
  Written([&](CFile& f) { t.Write(f); });
  ghLDCase back;
  ASSERT_EQ(ReadBack([&](CFile& f) { return back.Read(f); }), 1);
  ASSERT_EQ(back.GetCount(), 10);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(back.GetLDCaseData(n)->m_nLDCaseOld, t.GetLDCaseData(n)->m_nLDCaseOld);
    EXPECT_EQ(W(back.GetLDCaseData(n)->m_strName), W(t.GetLDCaseData(n)->m_strName));
  }
  for (int kind : ghLDCase::kListKinds) {
    std::vector<int> a, b;
    for (const ghLDCaseData* r : *t.GetKindList(kind)) a.push_back(r->m_nLDCase);
    for (const ghLDCaseData* r : *back.GetKindList(kind)) b.push_back(r->m_nLDCase);
    EXPECT_EQ(a, b) << kind;
  }
  EXPECT_EQ(t.GetKindList(11), nullptr);
}

// The general module's converter: records every name table handed to it.
class RecordingConverter : public KRT2ZAVInterface {
 public:
  bool IsModelReady() override { return true; }
  bool ConvertResults() override { return true; }
  void SetLoadCases(const std::map<int, CString>& cases) override {
    std::map<int, std::wstring> table;
    for (const auto& [number, name] : cases) table[number] = name.GetString();
    handed.push_back(table);
  }
  void GetLoadCaseMap(std::map<int, int>&) override {}
  FeaResultReaderInterface* CreateReader() override { return nullptr; }
  bool LoadResults() override { return true; }
  std::vector<std::map<int, std::wstring>> handed;
};

RecordingConverter* Converter() {
  static RecordingConverter c;
  return &c;
}
KRT2ZAVInterface* GetRecordingConverter() { return Converter(); }

// In the underground edition every reload from a result set hands that table's names to the
// converter (one per analysis number, the first record kept); a table without a result set hands
// nothing, so the names handed before stay; outside that edition nothing is handed.
TEST_F(LDCaseTest, ReloadHandsItsCaseNamesToTheConverterInTheUndergroundEdition) {
  ResetKRT2ZAVBindingForTests();
  zavplat::host::Config().pluginFolder = L"/opt/zav/";
  zavplat::RegisterModule(L"KRT2ZAV.dll", {zavplat::Export("getKRT2ZAVInterface", &GetRecordingConverter)});
  Converter()->handed.clear();
  FakeResults main, combSeis;
  main.cases = {{1, "DEAD", "DEAD"}, {2, "LIVE", "LIVE"}, {7, "SX", "SX"}, {8, "SY", "SY"}};
  combSeis.cases = {{1, "DEAD", "DEAD"}, {7, "SX", "SX"}};
  zavSetSPara(307, 1);  // bidirectional cases: both of analysis number 0
  ghLDCase mainTable, combSeisTable;

  mainTable.Reload(&main);
  EXPECT_TRUE(Converter()->handed.empty());

  zavplat::host::Config().edition = ghMethod::kUndergroundEdition;
  mainTable.Reload(&main);
  ASSERT_EQ(Converter()->handed.size(), 1u);
  const std::map<int, std::wstring>& names = Converter()->handed.back();
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(names.at(0), L"X双向地震");
  EXPECT_EQ(names.at(8), W(mainTable.GetLDCaseDataByAnaLDCase(8)->m_strName));

  combSeisTable.Reload(nullptr);
  EXPECT_EQ(Converter()->handed.size(), 1u);
  combSeisTable.Reload(&combSeis);
  ASSERT_EQ(Converter()->handed.size(), 2u);
  EXPECT_EQ(Converter()->handed.back().size(), 3u);  // 0, 1 and 7

  zavplat::UnregisterModule(L"KRT2ZAV.dll");
  ResetKRT2ZAVBindingForTests();
}

TEST_F(LDCaseTest, ListOrdersAndSharedStandardNumbers) {
  FakeResults results;
  results.cases = {{1, "DEAD", "用户恒"}, {2, "DEAD", "PRES"}, {3, "DEAD", "HNDY2"}, {4, "DEAD", "DEAD"},
                   {5, "GRAVITY", "G"},  {6, "DEAD", "HNDX1"}};
  ghLDCase t;
  t.Reload(&results);
  std::vector<int> dead;
  for (const ghLDCaseData* r : *t.GetKindList(1)) dead.push_back(r->m_nAnaLDCase);
  // 100 (the later of the two), 319, 322, 111, then the user case; both 100 stay in the map.
  EXPECT_EQ(dead, (std::vector<int>{5, 6, 3, 2, 1}));
  EXPECT_EQ(t.GetCount(), 6);
  EXPECT_EQ(t.GetLDCaseByLDCaseOld(100), 5);
  EXPECT_EQ(t.KindHasUserCase(1), 1);
  EXPECT_EQ(t.KindHasUserCase(2), 0);
  EXPECT_EQ(t.KindHasUserCase(99), 0);
  ghLDCase::List imp;
  t.GetDeadImperfectionCases(imp);
  ASSERT_EQ(imp.size(), 2u);
  EXPECT_EQ(imp[0]->m_nLDCaseOld, 319);
}

TEST_F(LDCaseTest, FeaDatSections) {
  ghLDCase t;
  // A tab inside a field, a short line, a blank line; the next "*" line ends the section.
  EXPECT_EQ(t.ReadFeaDatFile(FeaDat("*NODE\n1 2 3\n*STATIC_LDCASE\n  12 N=DEAD T=DEAD\n\n"
                                    "2 N=LIVE\n3\tN=X T=LIVE\n4 N=WX1 T=WIND1 extra\n5 N=TMPU T=TMPU*\n6 N=SOIL T=SOIL\n")),
            2);
  EXPECT_EQ(t.GetLDCaseData(1)->m_nAnaLDCase, 12);
  EXPECT_EQ(t.GetLDCaseData(2)->m_nLDCaseOld, 41);
  // No section: empty.
  EXPECT_EQ(t.ReadFeaDatFile(FeaDat("*NODE\n1 N=DEAD T=DEAD\n")), 0);
  EXPECT_EQ(t.GetCount(), 0);
  // A missing file: empty.
  EXPECT_EQ(t.ReadFeaDatFile(CString(L"/nonexistent/fea.dat")), 0);
  // Crane cases with parameter 617 on and a crane section.
  const std::string crane = "*STATIC_LDCASE\n1 N=DEAD T=DEAD\n*CRANE_CTRL\n1 2 3\n";
  EXPECT_EQ(t.ReadFeaDatFile(FeaDat(crane)), 1);
  DesignRun().m_ProData.m_SPre.m_nCraneLoad = 1;
  EXPECT_EQ(t.ReadFeaDatFile(FeaDat(crane)), 37);
  EXPECT_EQ(t.GetLDCaseData(2)->m_nAnaLDCase, 100100);
  EXPECT_EQ(t.GetLDCaseData(37)->m_nAnaLDCase, 100135);
  EXPECT_EQ(W(t.GetLDCaseData(37)->m_strName), L"吊车+刹车力 Nmin,-Mymax");
  EXPECT_EQ(t.GetKindList(7)->front()->m_nLDCaseOld, 141);
  EXPECT_EQ(t.ReadFeaDatFile(FeaDat("*STATIC_LDCASE\n1 N=DEAD T=DEAD\n")), 1);
  // A line longer than 1023 bytes stays one line (no false case lines).
  EXPECT_EQ(t.ReadFeaDatFile(FeaDat("*STATIC_LDCASE\n1 N=DEAD T=DEAD " + std::string(2000, 'x') + " 7 N=LIVE T=LIVE\n")), 1);
}

// ---- queries ----

TEST_F(LDCaseTest, QueriesBySortAndSwitches) {
  FakeResults results;
  results.cases = {{1, "DEAD", "DEAD"},   {2, "LIVE", "LIVE"},        {3, "SX", "SX"},         {4, "E", "SXSP"},
                   {5, "SY", "SY"},       {6, "E", "SYMS1"},          {7, "WATER", "Flotage"}, {8, "WATER", "Floate_dbkf"},
                   {9, "SX", "用户X"},    {10, "CMB_NL_ADD", "FUNDATION_2"}, {11, "CMB_NL_ADD", "NORMINAL_2"},
                   {12, "E", "SYSP"}};
  zavSetSPara(315, 1);
  ghLDCase t;
  t.Reload(&results);
  std::vector<int> s1, s5, s6;
  t.GetLDCaseBySort(1, s1);
  t.GetLDCaseBySort(5, s5);
  EXPECT_EQ(s1, s5);  // no cranes
  t.GetLDCaseBySort(6, s6);
  for (int n : s6) EXPECT_FALSE(t.GetLDCaseData(n)->IsJC());
  EXPECT_EQ(s6.size() + 2, s1.size());
  std::vector<int> none;
  EXPECT_EQ(t.GetLDCaseBySort(7, none), 0);
  int arr[3] = {0, 0, 0};
  int count = 0;
  t.GetLDCaseBySort(1, count, arr, 2);
  EXPECT_EQ(count, static_cast<int>(s1.size()));
  EXPECT_EQ(arr[2], 0);  // never past the capacity

  std::vector<int> strict;
  t.GetLDCaseBySortNew(strict, 1, 0, 0, 0, 0, 0, 0, 0);
  for (int n : strict) {
    const ghLDCaseData* r = t.GetLDCaseData(n);
    EXPECT_FALSE(r->IsPMUser() || r->IsJC() || r->IsSeisApp() || r->m_nKind > 10);
  }
  EXPECT_EQ(strict.size(), 5u);  // DEAD, LIVE, SX, SY, SYMS1

  ghLDCase::List comb;
  t.GetLDCaseBySort_LDComb(&comb);
  for (const ghLDCaseData* r : comb) EXPECT_FALSE(r->IsSeisApp());
  DesignRun().m_ParaCtrl.m_nSign_WriteAppNL = 1;
  comb.clear();
  t.GetLDCaseBySort_LDComb(&comb);
  std::vector<int> seis;
  for (const ghLDCaseData* r : comb)
    if (r->m_nKind == 4) seis.push_back(r->m_nLDCaseOld);
  // Prescribed forces after the additional Y direction 31, the user case last.
  EXPECT_EQ(seis, (std::vector<int>{1, 21, 31, 2, 22, 0}));

  EXPECT_EQ(t.GetCombCaseIndex(2), t.GetLDCaseByAnaLDCase(10));
  EXPECT_EQ(t.GetStdCombCaseIndex(2), t.GetLDCaseByAnaLDCase(11));
  EXPECT_EQ(t.GetCombCaseIndex(3), 0);
  EXPECT_EQ(t.HasJCWater(), 1);
  EXPECT_EQ(t.HasUserCase(), 1);
  EXPECT_EQ(t.GetLDCaseByNameCur(L"恒载"), 1);
  DesignRun().m_Language.m_nKind = 2;
  EXPECT_EQ(t.GetLDCaseByNameCur(L"DEAD"), 1);
  DesignRun().m_Language.m_nKind = 0;
  EXPECT_EQ(t.GetLDCaseByNameCur(L"恒载"), 0);
  CString name = L"old";
  t.GetLDCaseRptName(99, name);
  EXPECT_TRUE(name.IsEmpty());
}

TEST_F(LDCaseTest, ExplanationLines) {
  FakeResults results;
  results.cases = {{1, "SX", "SX"}, {2, "E", "SYMS1"}, {3, "DEAD", "用户"}};
  zavSetSPara(315, 1);
  zavplat::SParaSet(316, zavSParaEntry::FloatArray({30.0f}));
  ghLDCase t;
  t.Reload(&results);
  CString line;
  t.GetLDCaseExpName(1, line);
  EXPECT_EQ(W(line), L"         EX -- X方向地震作用下的标准内力\r\n");
  t.GetLDCaseExpName(2, line);
  EXPECT_EQ(W(line), L"     EYM 30 -- 地震方向 120标准内力\r\n");
  t.GetLDCaseExpName(3, line);
  EXPECT_EQ(W(line), L"     用户 -- 自定义工况\r\n");
  line = L"kept";
  t.GetLDCaseExpName(9, line);
  EXPECT_EQ(W(line), L"kept");
}

}  // namespace
