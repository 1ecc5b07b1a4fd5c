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
#include "GlobalOtherInfo.h"
#include "api/CantileverSlabExports.h"
#include "core/PlaoCreators.h"
#include "definitions/ZAVColumnDef.h"
#include "plao/ZAVPlaoDef.h"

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

TEST_F(DesignSettings, StrengtheningSettingsAndInfluenceFactors) {
  CGlobalOtherInfo* info = g_pModelProject->GetInfoBlock();
  info->SetJGZXX(1, 0.85, 1.1, L"/data/before");
  // Three natural storeys: twelve factors; a stored list longer than that is not written past.
  std::vector<double> factors(16);
  for (int i = 0; i < 16; ++i) factors[i] = 1 + i * 0.01;
  info->SetTXYXXS(factors);
  int category = -1;
  double reduction = 0, ratio = 0;
  wchar_t folder[64] = {};
  zavGetJGZXX(&category, &reduction, &ratio, folder);
  EXPECT_EQ(category, 1);
  EXPECT_EQ((std::vector<double>{reduction, ratio}), (std::vector<double>{0.85, 1.1}));
  EXPECT_STREQ(folder, L"/data/before");
  std::vector<double> out(16, -1);
  zavGetTXYXXS(out.data());
  EXPECT_EQ(out[11], factors[11]);
  EXPECT_EQ(out[12], -1);
  EXPECT_EQ(zavGetTXYXXSSized(out.data(), 16), 16);
  EXPECT_EQ(out[15], factors[15]);
}

TEST_F(DesignSettings, CantileverSlabDefinitionAndThickness) {
  SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  auto* def = new CZAVPlaoDef(1, 0, 1200, 0, 6, NormaliseNewId(0), 1, {5, 6, 7});
  AddToDatabase(def);
  g_pModelProject->IndexBlock(def);
  AddPlao(storeys[0].bzc, 0, GetBlockIdIndex(def), GetBlockIdIndex(storeys[0].grids[1]), 0, 0, 0, 1);
  int type = -1;
  std::vector<int> values{9};
  zavGetPlaoDefPara(def->GetID(), &type, &values);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(values, (std::vector<int>{5, 6, 7}));
  zavGetPlaoDefPara(storeys[0].beams[0]->GetID(), &type, &values);
  EXPECT_EQ(type, 0);
  EXPECT_TRUE(values.empty());
  int thick = -1;
  zavGetPlaoThick(1, &thick);
  EXPECT_EQ(thick, 120);  // thickness 0: the room slab beside it
  zavGetPlaoThick(2, &thick);
  EXPECT_EQ(thick, 0);
}

}  // namespace
