// Strengthening and portal-frame settings the design library reads: the strengthening record
// layouts, the neutral answers while strengthening is not built, and the purlin and knee-brace
// record from the first definitions of their groups.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/PortalSettingExports.h"
#include "api/zavModelApi.h"
#include "definitions/ZAVColumnDef.h"

namespace {

class DesignSettings : public zavtest::TwoStoreyProject {
 protected:
  template <class Def>
  Def* AddDef(int sectionKind, const std::vector<int>& params) {
    auto* def = new Def(sectionKind, 0, 0, 0, 0, 0, 0, 0, 5, 0, NormaliseNewId(0));
    def->SetParamList(static_cast<int>(params.size()), params.data());
    AddToDatabase(def);
    g_pModelProject->IndexBlock(def);
    AppendBlockToGroup(g_pModelProject->GetGroupByKind(def->GetKind()), def);
    return def;
  }
};

TEST(StrengtheningRecords, MethodFieldsLieAtTheirOffsets) {
  // Column method 10 (JG1: increases 50, 50, 0, 100, grade 30) and a beam method 30 with its
  // bottom and top sections, filled through the record types as a caller would read them.
  ZavColumnJgRecord col{};
  col.Method = 10;
  std::strcpy(col.Name, "JG1");
  const int increases[5] = {50, 50, 0, 100, 30};
  std::memcpy(col.Fields, increases, sizeof increases);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&col);
  int at56 = 0;
  std::memcpy(&at56, bytes + 56, 4);
  EXPECT_EQ(at56, 30);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 8), "JG1");

  ZavBeamJgRecord beam{};
  ZavJgSectionRecord top{26, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "L100x8"};
  std::memcpy(reinterpret_cast<unsigned char*>(&beam) + ZAV_JG_BEAM_TOP_SECTION_OFFSET, &top, sizeof top);
  int shape = 0, ninth = 0;
  std::memcpy(&shape, reinterpret_cast<unsigned char*>(&beam) + 124, 4);
  std::memcpy(&ninth, reinterpret_cast<unsigned char*>(&beam) + 124 + 4 + 8 * 4, 4);
  EXPECT_EQ(shape, 26);
  EXPECT_EQ(ninth, 9);
  EXPECT_STREQ(reinterpret_cast<const char*>(&beam) + 124 + 40, "L100x8");
}

TEST_F(DesignSettings, StrengtheningAnswersAreNeutralWhileItIsNotBuilt) {
  int count = -1;
  EXPECT_EQ(zavGetColmJgzfDefCnt(&count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(zavGetBeamJgzfDefCnt(&count), 0);
  ZavColumnJgRecord col;
  std::memset(&col, 0x5a, sizeof col);
  EXPECT_EQ(zavGetColmJgzfDef(1, &col), nullptr);
  EXPECT_EQ(std::vector<unsigned char>(reinterpret_cast<unsigned char*>(&col), reinterpret_cast<unsigned char*>(&col) + 128),
            std::vector<unsigned char>(128, 0));
  ZavBeamJgRecord beam;
  std::memset(&beam, 0x5a, sizeof beam);
  EXPECT_EQ(zavGetBeamJgzfDefByID(storeys[0].beams[0]->GetID(), &beam), nullptr);
  EXPECT_EQ(beam.Method, 0);
  EXPECT_EQ(beam.Fields[151], 0);
  for (int member : {storeys[0].beams[0]->GetID(), storeys[0].columns[0]->GetID(), 0, 999999}) {
    int def = 7;
    EXPECT_EQ(zavGetJGZF(member, &def), 0) << member;
    EXPECT_EQ(def, -1) << member;
  }
}

TEST_F(DesignSettings, KneeBraceAndPurlinRecordFromTheFirstDefinitions) {
  ZavKneePurlinRecord record;
  record.KneeSpacing = 77;
  EXPECT_EQ(zavGetYuCLinT(&record), -1);
  std::vector<int> block(40);
  for (int i = 0; i < 40; ++i) block[i] = 100 + i;
  auto* knee = AddDef<CZAVKneeBraceDef>(26, block);
  knee->SetDims(3000, 45, 100);
  knee->SetOutOfPlaneSupport(1);
  EXPECT_EQ(zavGetYuCLinT(&record), -1);  // no purlin definition: untouched
  EXPECT_EQ(record.KneeSpacing, 77);

  auto* purlin = AddDef<CZAVPurLineDef>(303, std::vector<int>(9, 4));
  purlin->SetDims(6000, 20);
  AddDef<CZAVPurLineDef>(26, block);  // a second one is not read
  ASSERT_EQ(zavGetYuCLinT(&record), 1);
  EXPECT_EQ((std::vector<double>{record.KneeSpacing, record.E, record.Angle, record.PurlinSpan, record.D}),
            (std::vector<double>{3000, 100, 45, 6000, 20}));
  EXPECT_EQ(record.KneeSupport, 1);
  ASSERT_EQ(record.KneeSection.size(), 43u);
  EXPECT_EQ(record.KneeSection[0], 26);
  EXPECT_EQ(record.KneeSection[40], 139);
  EXPECT_EQ(record.KneeSection[41], 5);
  EXPECT_EQ(record.KneeSection[42], knee->GetID());
  ASSERT_EQ(record.PurlinSection.size(), 43u);
  EXPECT_EQ(record.PurlinSection[0], purlin->GetSectionKind());
  EXPECT_EQ(record.PurlinSection[9], 4);
  EXPECT_EQ(record.PurlinSection[10], 0);  // a short list is padded to 40 parameters
  EXPECT_EQ(record.PurlinSection[42], purlin->GetID());
}

}  // namespace
