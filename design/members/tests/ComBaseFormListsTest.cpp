// A member's design load combinations compared record by record with the reference lists in
// fixtures/combinations: one file per project (load cases, parameters, custom tables, the model's
// own load cases), each with the lists of its members (kind, seismic grade, fire state,
// performance targets, own set, missing cases, whole-building number) for every type and
// sub-kind. Every list is formed twice (the second may come from a shared list) and both must
// match. ZAV_WRITE_COMBINATION_REFERENCE=1 writes the files from the code under test instead.
// The lists shared between members: a change of any input gives the list of the new inputs,
// members get copies of their own, and the shared lists serve the parallel member loops.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <zav_spara/zavspara.h>

#include "CaseListResults.h"
#include "DesignTestSupport.h"
#include "ghComBase.h"
#include "ghLDCaseEnv.h"
#include "ghMemberCombCache.h"
#include "ghMethod.h"
#include "ghProData.h"

namespace {

struct MemberSpec {
  int kind = 3;
  int grade = 70102;
  int fire = 0;
  int target1 = 70501, target2 = 70501;
  bool ownSet = false;         // BuildOwnLoadCombination before forming
  std::set<std::string> lacks;  // names of the cases the member has no forces of
  int wholeNo = 0;
  float gravLive = 0.5f;
  float importance = 1.0f;
};

struct Project {
  const char* name = "";
  std::vector<std::pair<std::string, std::string>> cases;  // keyword, name
  std::vector<std::pair<int, int>> ints;
  std::vector<std::pair<int, float>> floats;
  std::vector<std::pair<int, std::vector<float>>> arrays;
  int codeKind = 1;
  std::vector<ghModelLoadCase> userCases;
  // Rows of the custom tables: table, {case name, factor}...
  std::vector<std::pair<int, std::vector<std::pair<std::string, float>>>> tableRows;
  std::vector<MemberSpec> members;
  bool oblique = false;  // the oblique-section lists differ from the normal ones
};

using Cases = std::vector<std::pair<std::string, std::string>>;

Cases Plain() {
  return {{"DEAD", "DEAD"}, {"LIVE", "LIVE"}, {"WINDS", "WX1"}, {"WINDS", "WX2"}, {"WINDS", "WY1"}, {"WINDS", "WY2"}};
}
Cases PlainWith(const Cases& more) {
  Cases c = Plain();
  c.insert(c.end(), more.begin(), more.end());
  return c;
}

ghModelLoadCase UserCase(const wchar_t* name, float gravity, std::vector<double> coe) {
  ghModelLoadCase u;
  u.name = name;
  u.gravity = gravity;
  for (size_t i = 0; i < coe.size() && i < 9; ++i) u.coe[i] = coe[i];
  return u;
}

// The benchmark's project: arrangements, imperfections, wind with crosswind and torsion, five
// extra seismic directions with eccentric cases, the 36 crane cases, three user cases.
Cases AllCases() {
  Cases c;
  for (const char* n : {"DEAD", "HNDX1", "HNDX2", "HNDY1", "HNDY2", "用户恒"}) c.push_back({"DEAD", n});
  for (const char* n : {"LIVE", "LIVE-", "LIVE+", "HNLX1", "HNLX2", "HNLY1", "HNLY2", "用户活"}) c.push_back({"LIVE", n});
  for (const char* n : {"WIND1", "WIND2", "WIND3", "WIND4", "WIND1L", "WIND2L", "WIND3L", "WIND4L", "WIND1T", "WIND2T",
                        "WIND3T", "WIND4T"})
    c.push_back({"WINDS", n});
  c.push_back({"WIND1", "用户风"});
  c.push_back({"SX", "SX"});
  c.push_back({"SY", "SY"});
  for (const char* n : {"SXP5", "SXN5", "SYP5", "SYN5", "SXMS1", "SXMS2", "SXMS3", "SXMS4", "SXMS5", "SYMS1", "SYMS2",
                        "SYMS3", "SYMS4", "SYMS5"})
    c.push_back({"E", n});
  for (int k = 1; k <= 4; ++k) c.push_back({"C", "CRNB" + std::to_string(k)}), c.push_back({"C", "CRNBS" + std::to_string(k)});
  for (int k = 1; k <= 14; ++k) c.push_back({"C", "CRNC" + std::to_string(k)}), c.push_back({"C", "CRNCS" + std::to_string(k)});
  return c;
}

Project Named(const char* name, Cases cases) {
  Project p;
  p.name = name;
  p.cases = std::move(cases);
  return p;
}

const Cases kSeismic = {{"SX", "SX"}, {"SY", "SY"}, {"E", "SXP5"}, {"E", "SXN5"}, {"E", "SYP5"}, {"E", "SYN5"}};

std::vector<Project> Projects() {
  std::vector<Project> p;
  {
    Project x = Named("all_cases", AllCases());
    x.ints = {{315, 5}, {604, 60402}};
    x.arrays = {{316, {15, 30, 45, 60, 75}}};
    MemberSpec column;
    column.grade = 70106;
    MemberSpec beam;
    beam.kind = 1, beam.grade = 70106;
    x.members = {column, beam};
    p.push_back(x);
  }
  {
    Project x = Named("seismic_vertical", PlainWith(kSeismic));
    x.cases.push_back({"SZ", "SZ"});
    x.cases.push_back({"E", "SXMAX"});
    x.cases.push_back({"E", "SYMAX"});
    x.ints = {{604, 60403}, {317, 1}, {307, 1}};
    MemberSpec a;
    a.grade = 70101;
    MemberSpec b;
    b.grade = 70106;  // seismic under 60403
    MemberSpec c;
    c.kind = 1, c.grade = 70104, c.wholeNo = 5;
    x.members = {a, b, c};
    p.push_back(x);
  }
  {
    Project x = Named("seismic_grade_off", PlainWith(kSeismic));
    x.ints = {{604, 60402}};
    MemberSpec a;
    a.grade = 70106;
    MemberSpec b;
    b.grade = 70103;
    x.members = {a, b};
    p.push_back(x);
  }
  {
    Project x = Named("performance", PlainWith(kSeismic));
    x.cases.push_back({"LIVE", "USERL"});
    x.cases.push_back({"DEAD", "USERD"});
    x.ints = {{604, 60403}, {1607, 1}, {1601, 160101}, {705, 70503}, {1608, 70503}};
    x.cases.push_back({"SZ", "SZ"});
    x.userCases = {UserCase(L"USERL", 0.4f, {0, 1.5, 1.5, 1.3, 1.3, 0.8, 0.6, 0.7, 0.5}),
                   UserCase(L"USERD", 1.0f, {0, 1.3, 1.0, 1.3, 1.0, 1.0, 1.0, 1.0, 1.0})};
    MemberSpec own;
    own.target1 = 70502, own.target2 = 70504, own.ownSet = true;
    MemberSpec same;
    same.kind = 1, same.target1 = same.target2 = 70503, same.ownSet = true;
    MemberSpec factors;
    factors.kind = 7, factors.gravLive = 0.6f, factors.importance = 1.1f, factors.ownSet = true;
    x.members = {own, same, factors};
    x.oblique = true;
    p.push_back(x);
  }
  {
    Cases c = Plain();
    for (int k = 1; k <= 4; ++k) c.push_back({"C", "CRNB" + std::to_string(k)}), c.push_back({"C", "CRNBS" + std::to_string(k)});
    for (int k = 1; k <= 3; ++k) c.push_back({"C", "CRNC" + std::to_string(k)}), c.push_back({"C", "CRNCS" + std::to_string(k)});
    c.push_back({"SX", "SX"});
    c.push_back({"SY", "SY"});
    Project x = Named("cranes", c);
    x.ints = {{617, 1}, {604, 60402}};
    std::vector<MemberSpec> m(6);
    m[0].kind = 1;
    m[1].kind = 3;
    m[2].kind = 5;
    m[3].kind = 6, m[3].grade = 70106;
    m[4].kind = 23;
    m[5].kind = 3, m[5].lacks = {"CRNC1", "CRNCS1"};
    x.members = m;
    p.push_back(x);
  }
  {
    Cases c = PlainWith(kSeismic);
    for (auto n : {std::pair<std::string, std::string>{"DEAD", "USERD"}, {"LIVE", "USERL"}, {"LIVE", "USERL2"},
                   {"WIND1", "USERW1"}, {"WIND3", "USERW3"}, {"AIRD", "AIRD"}, {"AIRD", "USERA"}, {"SX", "USEREX"},
                   {"SZ", "SZ"}, {"SZ", "USEREZ"}})
      c.push_back(n);
    Project x = Named("user_cases", c);
    x.ints = {{604, 60403}, {623, 1}};
    x.userCases = {UserCase(L"USERD", 1.0f, {0, 1.3, 1.0, 1.3, 1.0, 1.0, 1.0, 1.0, 1.0}),
                   UserCase(L"USERL", 0.5f, {0, 1.5, 1.5, 1.3, 1.3, 0.7, 0.5, 0.6, 0.4}),
                   UserCase(L"USERL2", 0.4f, {0, 1.4, 1.4, 1.3, 1.3, 0.9, 0.6, 0.8, 0.7}),
                   UserCase(L"USERW1", 0.0f, {0, 1.5, 1.5, 1.4, 1.4, 0.6, 0.2, 0.4, 0.0}),
                   UserCase(L"USERW3", 0.0f, {0, 1.5, 1.5, 1.4, 1.4, 0.6, 0.2, 0.4, 0.0}),
                   UserCase(L"USERA", 0.0f, {0, 1.2, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}),
                   UserCase(L"USEREX", 0.0f, {0, 1.3, 1.3, 1.3, 1.3, 1.0, 1.0, 1.0, 1.0}),
                   UserCase(L"USEREZ", 0.0f, {0, 0.5, 0.5, 0.5, 0.5, 1.0, 1.0, 1.0, 1.0})};
    std::vector<MemberSpec> m(4);
    m[1].kind = 1, m[1].grade = 70106;
    m[2].kind = 12;
    m[3].kind = 3, m[3].target1 = 70502, m[3].target2 = 70503;
    x.members = m;
    x.oblique = true;
    p.push_back(x);
  }
  {
    Cases c = Plain();
    for (auto n : {std::pair<std::string, std::string>{"TMP", "TMPU"}, {"TMP", "TMPD"}, {"TMPG", "TG1"},
                   {"TMPG", "TG2"}, {"FIRESAFE", "FIRESAFE"}, {"AIRD", "AIRD"}, {"DEAD", "BaseDead"},
                   {"LIVE", "BaseLive"}, {"AIRD", "BaseAird"}, {"WATER", "WATER"}, {"WATER", "Flotage"},
                   {"WATER", "Floate_dbkf"}, {"S", "SOIL"}, {"DEAD", "PRES"}})
      c.push_back(n);
    Project x = Named("temperature_fire_foundation", c);
    x.ints = {{113, 1}, {623, 1}, {1009, 100903}};
    std::vector<MemberSpec> m(4);
    m[1].fire = 1;
    m[2].kind = 1, m[2].fire = 2;
    m[3].kind = 1, m[3].lacks = {"AIRD", "TG1"};
    x.members = m;
    p.push_back(x);
  }
  {
    Cases c = PlainWith(kSeismic);
    for (auto n : {std::pair<std::string, std::string>{"DEAD", "USERD"}, {"LIVE", "USERL"}, {"AIRD", "AIRD"},
                   {"SZ", "SZ"}, {"WATER", "WATER"}, {"WATER", "Flotage"}, {"WATER", "Floate_dbkf"}})
      c.push_back(n);
    Project x = Named("custom_tables", c);
    x.ints = {{604, 60403}, {623, 1}, {1009, 100902}, {126, 1}};
    x.userCases = {UserCase(L"USERD", 1.0f, {0, 1.3, 1.0, 1.3, 1.0, 1.0, 1.0, 1.0, 1.0}),
                   UserCase(L"USERL", 0.5f, {0, 1.5, 1.5, 1.3, 1.3, 0.7, 0.5, 0.6, 0.4})};
    auto rows = [&](int table, std::vector<std::pair<std::string, float>> a, std::vector<std::pair<std::string, float>> b) {
      x.tableRows.push_back({table, a});
      x.tableRows.push_back({table, b});
    };
    for (int t : {0, 1}) rows(t, {{"DEAD", 1.0f}, {"USERD", 0.8f}}, {{"DEAD", 1.0f}, {"USERD", 1.2f}});
    for (int t : {2, 3, 4, 5, 6}) rows(t, {{"LIVE", 1.0f}, {"USERL", 0.5f}}, {{"LIVE", 0.7f}});
    for (int t = 7; t <= 22; ++t) rows(t, {{"WX1", 1.0f}, {"WX2", 1.0f}, {"WY1", 1.0f}, {"WY2", 1.0f}},
                                       {{"WX1", 0.6f}, {"WX2", 0.6f}, {"WY1", 0.6f}, {"WY2", 0.6f}});
    for (int t = 23; t <= 34; ++t) rows(t, {{"SX", 1.0f}, {"SY", 1.0f}, {"SZ", 1.0f}, {"SXP5", 1.0f}},
                                        {{"SX", 0.3f}, {"SY", 0.3f}, {"SZ", 0.4f}});
    rows(35, {{"AIRD", 1.0f}}, {{"AIRD", 0.9f}});
    x.members = {MemberSpec{}};
    p.push_back(x);
  }
  {
    Cases c;
    for (const char* n : {"DEAD", "HNDX1", "HNDX2", "HNDY1", "HNDY2"}) c.push_back({"DEAD", n});
    for (const char* n : {"LIVE", "LIVE-", "LIVE+", "HNLX1", "HNLX2", "HNLY1", "HNLY2"}) c.push_back({"LIVE", n});
    for (const char* n : {"WIND1", "WIND2", "WIND3", "WIND4", "WIND1L", "WIND2L", "WIND3L", "WIND4L", "WIND1T",
                          "WIND2T", "WIND3T", "WIND4T", "WIND1-i", "WIND3-i", "WIND5", "WIND6", "WIND5L", "WIND5T"})
      c.push_back({"WINDS", n});
    Project x = Named("imperfections_wind", c);
    x.ints = {{126, 1}, {216, 2}, {604, 60401}};
    x.arrays = {{217, {30, 60}}};
    std::vector<MemberSpec> m(2);
    m[1].kind = 1, m[1].lacks = {"HNLX1", "HNLX2", "HNLY1", "HNLY2", "LIVE-"};
    x.members = m;
    p.push_back(x);
  }
  {
    Project x = Named("american_bidirectional", PlainWith(kSeismic));
    x.codeKind = 3;
    x.ints = {{604, 60403}, {307, 1}, {379, 37902}};
    x.cases.push_back({"SZ", "SZ"});
    std::vector<MemberSpec> m(2);
    m[1].kind = 1;
    x.members = m;
    p.push_back(x);
  }
  {
    Project x = Named("american_223", PlainWith(kSeismic));
    x.codeKind = 3;
    x.ints = {{604, 60402}, {223, 1}};
    std::vector<MemberSpec> m(1);
    x.members = m;
    p.push_back(x);
  }
  {
    Project x = Named("nonlinear_links", Plain());
    x.ints = {{915, 1}};
    std::vector<float> rows(60, 0.0f);
    rows[0] = 1.35f, rows[1] = 0.98f;
    rows[20] = 1.0f, rows[21] = 1.0f, rows[22] = 0.6f, rows[32] = 2;
    rows[40] = 1.2f, rows[41] = 1.4f, rows[44] = 0.84f, rows[52] = 3;
    x.arrays = {{912, rows}};
    std::vector<MemberSpec> m(3);
    m[0].wholeNo = 12;
    m[2].kind = 1, m[2].wholeNo = 3;
    x.members = m;
    p.push_back(x);
  }
  return p;
}

// The shortest text that reads back as the same float.
std::string FloatText(float f) {
  char buf[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(buf, nullptr) == f) break;
  }
  return buf;
}

// One record: action class, kind, number, serial, column scheme, link, then the factors whose
// bits are not those of +0 as "index=value" (exact: -0 and every last digit count).
std::string RecordLine(const ghLoadCombinationData& r) {
  std::string s = std::to_string(r.m_nSeisKind) + " " + std::to_string(r.m_nKind) + " " + std::to_string(r.m_nNo) + " " +
                  std::to_string(r.m_nSerialNo) + " " + std::to_string(r.m_nColScheme) + " " + std::to_string(r.m_nLinkNo) +
                  (r.GetCount() == DesignRun().m_ProData.m_LDCase.GetCount() ? "" : " n" + std::to_string(r.GetCount())) + ":";
  for (int i = 0; i < r.GetCount(); ++i) {
    const float f = r.m_arrCoe[i];
    unsigned bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    if (bits != 0) s += " " + std::to_string(i) + "=" + FloatText(f);
  }
  return s;
}

class Member : public ghComBase {
 public:
  Member(int kind, std::set<int> lacks) : kind_(kind), lacks_(std::move(lacks)) {}
  int HasLDCase(int ldcase) const override { return lacks_.count(ldcase) ? 0 : 1; }
  int GetComKindCode() const override { return kind_; }
  int GetCombLevel() const override { return level_; }
  void Lack(int ldcase) { lacks_.insert(ldcase); }
  void SetKind(int kind) { kind_ = kind; }
  void SetCombLevel(int level) { level_ = level; }

 private:
  int kind_;
  std::set<int> lacks_;
  int level_ = 0;
};

// The text of a list, a record a line.
std::string ListText(const ghComBase& m, int type, int sub) {
  ghLDCombArray list;
  m.FormLDCombData(m.GetComKindCode(), type, sub, &list);
  std::string text;
  for (const ghLoadCombinationData* r : list) text += RecordLine(*r) + "\n";
  ghLoadCombination::ClearLDCombArray(&list);
  return text;
}

class ComBaseFormListsTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    zavplat::SParaResetToDefaults();
  }
  void TearDown() override {
    ghProData& d = DesignRun().m_ProData;
    d.m_LDComb.ClearAllLDComb();
    d.m_LDCase.Clear();
    d.m_SPre = ghParaSPre();
    DesignRun().m_ParaCtrl.m_nCodeKind = 1;
    ghSetModelLoadCaseSource(nullptr);
    zavplat::SParaResetToDefaults();
    DesignTest::TearDown();
  }

  void Prepare(const Project& p) {
    zavplat::SParaResetToDefaults();
    for (auto [n, v] : p.ints) zavSetSPara(n, v);
    for (auto [n, v] : p.floats) zavSetSPara(n, v);
    for (const auto& [n, v] : p.arrays) zavplat::SParaSet(n, zavSParaEntry::FloatArray(v));
    DesignRun().m_ParaCtrl.m_nCodeKind = p.codeKind;
    const std::vector<ghModelLoadCase> users = p.userCases;
    ghSetModelLoadCaseSource([users] { return users; });
    ghProData& pro = DesignRun().m_ProData;
    pro.m_SPre = ghParaSPre();
    pro.m_SPre.LoadFromSPara();
    dsntest::CaseListResults r;
    int n = 0;
    for (const auto& [kw, name] : p.cases) r.cases.push_back({++n, kw, name});
    pro.m_LDCase.Reload(&r);
    pro.m_SPre.LoadLDCombPara(pro.m_LDCase);
    for (const auto& [table, pairs] : p.tableRows) {
      auto row = std::make_unique<ghLoadCombGrpCoe::Row>();
      for (const auto& [name, f] : pairs) (*row)[CaseNumber(p, name)] = f;
      pro.m_SPre.m_LDCombGrpCoe.m_Tables[table].push_back(std::move(row));
    }
    ghLoadCombCoe coe;
    ghMethod::GetLDCombCoeInf(&coe);
    pro.m_LDComb.FormLDComb(1, &coe);
  }
  // The design number of a case named in the project's list (its analysis number is its place).
  static int CaseNumber(const Project& p, const std::string& name) {
    for (size_t i = 0; i < p.cases.size(); ++i)
      if (p.cases[i].second == name)
        return DesignRun().m_ProData.m_LDCase.GetLDCaseByAnaLDCase(static_cast<int>(i) + 1);
    ADD_FAILURE() << "no load case " << name;
    return 0;
  }

  static std::unique_ptr<Member> MakeMember(const Project& p, const MemberSpec& spec) {
    std::set<int> lacks;
    for (const std::string& name : spec.lacks) lacks.insert(CaseNumber(p, name));
    auto m = std::make_unique<Member>(spec.kind, lacks);
    m->m_nSeisGrade = spec.grade;
    m->m_nFire = spec.fire;
    m->m_nPerfTarget1 = spec.target1;
    m->m_nPerfTarget2 = spec.target2;
    m->m_nAllNo = spec.wholeNo;
    m->m_fGravLiveCoe = spec.gravLive;
    m->m_fCombPara901 = spec.importance;
    if (spec.ownSet) m->BuildOwnLoadCombination();
    return m;
  }

  // Every list of the project's members, as the reference file holds it.
  std::string Lists(const Project& p) {
    std::ostringstream out;
    out << "# " << p.name << ": " << DesignRun().m_ProData.m_LDCase.GetCount() << " load cases\n";
    int index = 0;
    for (const MemberSpec& spec : p.members) {
      const std::unique_ptr<Member> made = MakeMember(p, spec);
      Member& m = *made;
      ++index;
      for (auto [type, sub] : {std::pair{2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}}) {
        if (sub == 2 && !p.oblique) continue;
        std::string first;
        for (int pass = 0; pass < 2; ++pass) {
          ghLDCombArray list;
          m.FormLDCombData(spec.kind, type, sub, &list);
          std::ostringstream text;
          text << "member " << index << " kind " << spec.kind << " type " << type << " sub " << sub << " own "
               << (m.m_pLoadComb ? 1 : 0) << ": " << list.size() << " records\n";
          for (const ghLoadCombinationData* r : list) text << RecordLine(*r) << "\n";
          ghLoadCombination::ClearLDCombArray(&list);
          if (pass == 0) first = text.str();
          else EXPECT_EQ(text.str(), first) << p.name << ": the second forming differs, member " << index << " type " << type;
        }
        out << first;
      }
    }
    return out.str();
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST_F(ComBaseFormListsTest, EveryListMatchesItsReference) {
  const bool write = std::getenv("ZAV_WRITE_COMBINATION_REFERENCE") != nullptr;
  for (const Project& p : Projects()) {
    Prepare(p);
    const std::string got = Lists(p);
    const std::string path = std::string(DSN_TEST_FIXTURES) + "/combinations/" + p.name + ".txt";
    if (write) {
      dsntest::WriteFile(path, got);
      continue;
    }
    const std::vector<std::string> want = Lines(dsntest::ReadFile(path)), have = Lines(got);
    ASSERT_FALSE(want.empty()) << "no reference " << path;
    // Record by record: the first difference names its list and record.
    std::string list;
    size_t record = 0;
    for (size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
      const std::string w = i < want.size() ? want[i] : "(none)", h = i < have.size() ? have[i] : "(none)";
      if (w.rfind("member ", 0) == 0) list = w, record = 0;
      else ++record;
      if (w != h) {
        ADD_FAILURE() << p.name << ": " << list << " record " << record << "\n  reference: " << w << "\n  formed:    " << h;
        break;
      }
    }
  }
}

}  // namespace

namespace {

// A project where each change of the table below changes the lists of its column.
Project Sensitive() {
  Cases c = PlainWith(kSeismic);
  for (auto n : {std::pair<std::string, std::string>{"LIVE", "USERL"}, {"DEAD", "HNDX1"}, {"TMP", "TMPU"},
                 {"FIRESAFE", "FIRESAFE"}, {"DEAD", "BaseDead"}, {"WATER", "WATER"}, {"WATER", "Flotage"},
                 {"C", "CRNBS1"}, {"C", "CRNCS1"}})
    c.push_back(n);
  Project x = Named("inputs", c);
  x.ints = {{604, 60402}, {113, 1}, {617, 1}, {1009, 100901}};
  x.userCases = {UserCase(L"USERL", 0.4f, {0, 1.5, 1.5, 1.3, 1.3, 0.8, 0.6, 0.7, 0.5})};
  x.members = {MemberSpec{}};
  return x;
}

std::string AllLists(const ghComBase& m) {
  std::string text;
  for (auto [type, sub] : {std::pair{2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}}) text += ListText(m, type, sub) + "--\n";
  return text;
}

int EmptyTableWarnings() {
  int n = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    n += e.text.find(L"custom combination tables empty") != std::wstring::npos ? 1 : 0;
  return n;
}

TEST_F(ComBaseFormListsTest, AChangedInputNeverGetsTheListOfTheOldInputs) {
  struct Change {
    const char* name;
    std::function<void(Member&, const Project&)> apply;
  };
  ghProData& pro = DesignRun().m_ProData;
  const Change changes[] = {
      {"member kind", [](Member& m, const Project&) { m.SetKind(1); }},
      {"a load case the member lacks", [](Member& m, const Project& p) { m.Lack(CaseNumber(p, "HNDX1")); }},
      {"fire state", [](Member& m, const Project&) { m.m_nFire = 2; }},
      {"seismic grade", [](Member& m, const Project&) { m.m_nSeisGrade = 70106; }},
      {"gravity live factor", [](Member& m, const Project&) { m.m_fGravLiveCoe = 0.0f; }},
      {"importance factor", [](Member& m, const Project&) { m.m_fCombPara901 = 1.1f; }},
      {"performance target", [](Member& m, const Project&) { m.m_nPerfTarget1 = 70502; }},
      {"own combination set",
       [](Member& m, const Project&) {
         m.m_fCombPara901 = 1.2f;
         m.BuildOwnLoadCombination();
       }},
      {"parameter", [](Member&, const Project&) { zavSetSPara(1009, 100903); }},
      {"general code", [&](Member&, const Project&) { pro.m_SPre.m_nGeneralCode = 1; }},
      {"live design-life factor", [&](Member&, const Project&) { pro.m_SPre.m_fLiveLifeAdjust = 1.1f; }},
      {"custom table row",
       [&](Member&, const Project& p) {
         pro.m_SPre.m_LDCombGrpCoe.m_Tables[2].push_back(
             std::make_unique<ghLoadCombGrpCoe::Row>(ghLoadCombGrpCoe::Row{{CaseNumber(p, "LIVE"), 0.5f}}));
       }},
      {"factor of a load case",
       [&](Member&, const Project& p) {
         pro.m_LDCase.GetLDCaseData(CaseNumber(p, "USERL"))->m_fFactors[ghLDCaseData::kGama1] = 1.7f;
       }},
      {"load-case table",
       [&](Member&, const Project& p) {
         dsntest::CaseListResults r;
         int n = 0;
         for (const auto& [kw, name] : p.cases) r.cases.push_back({++n, kw, name});
         r.cases.push_back({++n, "TMP", "TMPD"});
         pro.m_LDCase.Reload(&r);
       }},
      {"project combination",
       [&](Member&, const Project&) { pro.m_LDComb.m_MainGroup.m_arrBasic[0]->SetCoe(ghLoadCombination::kDead, 1.3f); }},
  };
  const Project p = Sensitive();
  for (const Change& change : changes) {
    Prepare(p);
    const std::unique_ptr<Member> m = MakeMember(p, p.members[0]);
    const std::string before = AllLists(*m);
    change.apply(*m, p);
    const std::string after = AllLists(*m);
    ghMemberCombCache::Instance().Clear();
    EXPECT_TRUE(after == AllLists(*m)) << change.name << ": not the list of the new inputs";
    EXPECT_TRUE(after != before) << change.name << ": the change does not show in this project";
  }
}

TEST_F(ComBaseFormListsTest, MembersWithTheSameInputsShareOneListAndGetTheirOwnRecords) {
  const Project p = Sensitive();
  Prepare(p);
  ghMemberCombCache& cache = ghMemberCombCache::Instance();
  cache.Clear();
  const std::unique_ptr<Member> a = MakeMember(p, p.members[0]), b = MakeMember(p, p.members[0]);
  ghLDCombArray la, lb;
  a->FormLDCombData(3, 2, 1, &la);
  ASSERT_FALSE(la.empty());
  EXPECT_EQ(cache.Size(), 1u);
  la[0]->SetCoe(0, 99.0f);  // the caller's records are its own
  b->FormLDCombData(3, 2, 1, &lb);
  EXPECT_EQ(cache.Size(), 1u);
  ASSERT_EQ(lb.size(), la.size());
  EXPECT_NE(lb[0], la[0]);
  EXPECT_NE(lb[0]->m_arrCoe[0], 99.0f);
  ghLoadCombination::ClearLDCombArray(&la);
  ghLoadCombination::ClearLDCombArray(&lb);
  b->Lack(CaseNumber(p, "HNDX1"));
  b->FormLDCombData(3, 2, 1, &lb);
  EXPECT_EQ(cache.Size(), 2u);
  ghLoadCombination::ClearLDCombArray(&lb);

  // Columns and beams formed on eight threads from an empty store get the lists formed alone.
  auto lists = [](int kind) {
    Member m(kind, {});
    m.m_nSeisGrade = 70102;
    return AllLists(m);
  };
  const std::string column = lists(3), beam = lists(1);
  cache.Clear();
  std::vector<std::string> got(64);
#pragma omp parallel for num_threads(8) schedule(dynamic, 1)
  for (int i = 0; i < static_cast<int>(got.size()); ++i) got[i] = lists(i % 2 ? 1 : 3);
  for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i] == (i % 2 ? beam : column)) << "member " << i;
}

TEST_F(ComBaseFormListsTest, TheEmptyTablesWarningIsSaidInEveryRun) {
  const Project p = Sensitive();
  Prepare(p);  // the project's forming starts a run
  const std::unique_ptr<Member> m = MakeMember(p, p.members[0]);
  ListText(*m, 2, 1);
  ListText(*m, 3, 1);
  EXPECT_EQ(EmptyTableWarnings(), 1);
  // The next run forms the same lists: from the shared store, and said again.
  ghLoadCombCoe coe;
  ghMethod::GetLDCombCoeInf(&coe);
  DesignRun().m_ProData.m_LDComb.FormLDComb(1, &coe);
  ListText(*m, 2, 1);
  EXPECT_EQ(EmptyTableWarnings(), 2);
}

}  // namespace
