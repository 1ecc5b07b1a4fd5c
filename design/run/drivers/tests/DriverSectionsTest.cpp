// The design sections the floor drivers give their members from the model members' definitions.
#include <DrwData.h>
#include <zavSPre.h>

#include "DesignModel.h"
#include "ghDesign_Beam.h"
#include "ghDesign_Column.h"

namespace {

// Standard storey 1 of the small model: columns 1-3 500 x 500 and 4 round, beams 1 and 2
// 250 x 600. The data names model beams 2 and 3 (the model has two) and columns 1 and 4.
const char kSPre[] = R"({"storeys": [{"number": 1, "towers": [{"tower": 1}]}],
  "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 2, "x": 0, "y": 0, "z": 3},
            {"number": 3, "x": 6, "y": 0, "z": 3}, {"number": 4, "x": 6, "y": 0, "z": 0}],
  "columns": [{"number": 1, "storey": 1, "tower": 1, "nodes": [2, 1], "props": {"PMNo": 1}},
              {"number": 2, "storey": 1, "tower": 1, "nodes": [3, 4], "props": {"PMNo": 4}}],
  "beams": [{"number": 5, "storey": 1, "tower": 1, "nodes": [2, 3], "props": {"PMNo": 2}},
            {"number": 6, "storey": 1, "tower": 1, "nodes": [2, 3], "props": {"PMNo": 3}}]})";

class DriverSectionsTest : public dsntest::DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    dsntest::WriteFile(dir_ + "/spre.json", kSPre);
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
    floor_.m_BeamPrecast = {0, 0, 0};
    floor_.m_ColumnPrecast = {0, 0, 0, 0};
    in_.pFP = GetFP();
    in_.pFloor = &floor_;
    zavRedlyr(1);  // the run core makes the storey's standard storey current before the drivers read
  }
  void TearDown() override {
    zavplat::SPreSetFolder(L"");
    DesignModelTest::TearDown();
  }
  drwModelFloor floor_;
  ghFloorInputs in_;
};

TEST_F(DriverSectionsTest, MembersTakeTheSectionOfTheirModelMembersDefinition) {
  ghDesign_Beam beams;
  ghDesign_Column columns;
  ASSERT_EQ(beams.Read(1, in_), 1);
  ASSERT_EQ(columns.Read(1, in_), 1);
  ASSERT_EQ(beams.m_arrBeam.GetSize(), 2);
  ASSERT_EQ(columns.m_arrColumn.GetSize(), 2);
  struct Row {
    const ghComFrameMember* member;
    int kind;
    double area;
  };
  // Model beam 3 does not exist: no section, the beam is still read.
  for (const Row& r : {Row{beams.m_arrBeam[0], 1, 250.0 * 600.0}, Row{beams.m_arrBeam[1], 0, 0.0},
                       Row{columns.m_arrColumn[0], 1, 500.0 * 500.0}, Row{columns.m_arrColumn[1], 3, 0.0}}) {
    EXPECT_EQ(r.member->m_Sect.m_nKind, r.kind) << r.member->m_nWholeNo;
    if (r.area > 0) {
      EXPECT_NEAR(r.member->m_Sect.Area(), r.area, 1e-6 * r.area) << r.member->m_nWholeNo;
    }
  }
  EXPECT_GT(columns.m_arrColumn[1]->m_Sect.Area(), 0.0);  // the round column has a shape
  EXPECT_EQ(beams.m_arrBeam[1]->m_Sect.Geo(), nullptr);

  // The section is part of the member's record.
  const std::string path = dir_ + "/b.data";
  {
    CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeCreate | CFile::modeReadWrite);
    beams.m_arrBeam[0]->Write(f);
  }
  CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeRead);
  ghComBeam back;
  ASSERT_EQ(back.Read(f), 1);
  EXPECT_EQ(back.m_Sect.m_nKind, 1);
  EXPECT_NEAR(back.m_Sect.Area(), 250.0 * 600.0, 0.15);
}

}  // namespace
