// What the whole-building steps read of the finite-element results: every table of the fixture
// reader, and null (false, 0) for a table the files do not hold.
#include <zavfea.h>

#include "DesignTestSupport.h"
#include "ghFeaData.h"

namespace {

const char kFull[] = R"({
  "cases": [{"number": 1, "keyword": "DEAD", "name": "DEAD"}, {"number": 5, "keyword": "SX", "name": "EX"}],
  "tables": {"0": [0]},
  "members": [{"member": 7, "case": 1, "sections": [[1,2,3,4,5,6],[1,1,1,1,1,1],[2,2,2,2,2,2],[3,3,3,3,3,3],
                [4,4,4,4,4,4],[5,5,5,5,5,5],[6,6,6,6,6,6],[7,7,7,7,7,7],[11,12,13,14,15,16]]},
              {"member": 2, "case": 5, "sections": [[-100, 5, 6, 0, 30, 40], [-100, -5, -6, 0, -30, -40]]}],
  "nodes": [{"node": 3, "case": 5, "disp": [0.0042, 0.001, 0, 0, 0, 0.0001]}],
  "periods": [0.9, 0.8, 0.6],
  "seismicAngles": [0, 90, 45],
  "modalStoreyForces": [{"mode": 1, "storey": 2, "tower": 1, "values": [10, 20, 0, 0, 0, 5]}],
  "storeyStiffness": [{"storey": 2, "tower": 1, "values": [1e6, 2e6, 3e6, 4e6, 5e6, 6e6]}],
  "modalDisp": [{"node": 3, "mode": 2, "disp": [0.01, 0, 0, 0, 0, 0]}],
  "lateralForces": [{"case": 5, "storey": 2, "tower": 1, "values": [120, 0, 0, 0, 0, 0]}],
  "verticalSeismic": [{"storey": 2, "tower": 1, "value": 33.5}],
  "randomShears": [{"storey": 1, "tower": 1, "direction": 1, "value": 410}],
  "referencePoint": [9, 6, 0],
  "isolators": [{"number": 4, "known": 1, "props": [1200, 0.05]}],
  "blocks": 2})";

class ResultTablesTest : public dsntest::DesignTest {
 protected:
  FeaResultReaderInterface* Open(const char* json) {
    dsntest::WriteFile(dir_ + "/fea.results.json", json);
    EXPECT_EQ(set_.Load(L"zavdesign", 0), 1);
    EXPECT_EQ(set_.OpenFiles(L"fea.dat", CString(zavplat::WideFromUtf8(dir_).c_str())), 1);
    set_.SelectResults(0, 0);
    return set_.Reader(0);
  }
  ghFeaData set_;
};

}  // namespace

TEST_F(ResultTablesTest, EveryTableOfTheFixture) {
  FeaResultReaderInterface* r = Open(kFull);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetModeCount(), 3);
  double angles[4] = {};
  EXPECT_EQ(r->GetSeismicAngles(angles, 4), 3);
  EXPECT_EQ(angles[2], 45);
  double v[6] = {};
  ASSERT_TRUE(r->GetModalStoreyForce(1, 2, 1, v));
  EXPECT_EQ(v[5], 5);
  ASSERT_TRUE(r->GetStoreyStiffness(2, 1, v));
  EXPECT_EQ(v[3], 4e6);
  ASSERT_TRUE(r->GetNodeModalDisp(3, 2, v));
  EXPECT_EQ(v[0], 0.01);
  ASSERT_TRUE(r->GetNodeDisp(3, 5, v));
  EXPECT_EQ(v[0], 0.0042);  // metres
  ASSERT_TRUE(r->GetStoreyLateralForce(5, 2, 1, v));
  EXPECT_EQ(v[0], 120);
  double one = 0;
  ASSERT_TRUE(r->GetVerticalSeismicForce(2, 1, one));
  EXPECT_EQ(one, 33.5);
  ASSERT_TRUE(r->GetRandomShear(1, 1, 1, one));
  EXPECT_EQ(one, 410);
  EXPECT_FALSE(r->GetRandomShear(1, 1, 0, one));
  double xyz[3] = {};
  ASSERT_TRUE(r->GetReferencePoint(xyz));
  EXPECT_EQ(xyz[0], 9);
  double props[4] = {};
  int known = 0;
  EXPECT_EQ(r->GetIsolator(4, props, 4, known), 2);
  EXPECT_EQ(known, 1);
  EXPECT_EQ(props[0], 1200);
  EXPECT_EQ(r->GetIsolator(5, props, 4, known), 0);
  EXPECT_EQ(known, 0);
  EXPECT_EQ(r->GetBlockCount(), 2);
  EXPECT_EQ(r->SolveStoreyForces(5, v, 6), -1);  // handed over, never solved here
  EXPECT_TRUE(dsntest::Has(L"fea", L"storey forces of case 5 (6 values) handed over: no solver here"));
}

TEST_F(ResultTablesTest, MemberForcesAtTheirSectionsInComponentOrder) {
  FeaResultReaderInterface* r = Open(kFull);
  double beam[9 * 6] = {};
  ASSERT_TRUE(r->GetLineMemberForce(7, 1, 9, beam));
  EXPECT_EQ(beam[0], 1);   // c1 of the first section
  EXPECT_EQ(beam[5], 6);   // c6 of the first section
  EXPECT_EQ(beam[48], 11); // c1 of the ninth section
  EXPECT_EQ(beam[53], 16);
  double column[2 * 6] = {};
  ASSERT_TRUE(r->GetLineMemberForce(2, 5, 2, column));
  EXPECT_EQ(column[4], 30);   // top end first
  EXPECT_EQ(column[10], -30);
  EXPECT_FALSE(r->GetLineMemberForce(2, 1, 2, column));  // a case the member has no record of
}

TEST_F(ResultTablesTest, TablesTheFilesDoNotHoldAreNull) {
  FeaResultReaderInterface* r = Open(R"({"cases": [{"number": 1, "keyword": "DEAD", "name": "DEAD"}],
                                        "tables": {"0": [0]}})");
  ASSERT_NE(r, nullptr);
  double v[6] = {}, one = 0, xyz[3] = {};
  int known = 1;
  EXPECT_EQ(r->GetModeCount(), 0);
  EXPECT_EQ(r->GetSeismicAngles(v, 6), 0);
  EXPECT_FALSE(r->GetModalStoreyForce(1, 1, 1, v));
  EXPECT_FALSE(r->GetStoreyStiffness(1, 1, v));
  EXPECT_FALSE(r->GetNodeModalDisp(1, 1, v));
  EXPECT_FALSE(r->GetStoreyLateralForce(1, 1, 1, v));
  EXPECT_FALSE(r->GetVerticalSeismicForce(1, 1, one));
  EXPECT_FALSE(r->GetRandomShear(1, 1, 0, one));
  EXPECT_FALSE(r->GetReferencePoint(xyz));
  EXPECT_EQ(r->GetIsolator(1, v, 6, known), 0);
  EXPECT_EQ(known, 0);
  EXPECT_EQ(r->GetBlockCount(), 0);
  EXPECT_EQ(set_.Reader(4), nullptr);  // a kind the file does not list: no table at all
}
