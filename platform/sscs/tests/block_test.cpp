#include <gtest/gtest.h>

#include <cstring>

#include "sscs/sscs.h"

namespace {

using zavplat::SscsBlockFrom40Ints;
using zavplat::SscsBlockFrom80Values;
using zavplat::SscsBlockTo40Ints;
using zavplat::SscsBlockTo80Values;

TEST(SscsBlock, SectionsRoundTripThroughBothIntegerViews) {
  const char* names[] = {"HN400x200x8x13", "I20a", "[20a", "L100x80x8", "L20x3", "D219x8"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    SSCS s = SSCS_Query::GetSSCS(name);
    ASSERT_TRUE(s);
    unsigned char block[160];
    ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(s, block));

    // The 40-int view (kind 26 definitions).
    int ints[40];
    SscsBlockTo40Ints(block, ints);
    unsigned char back40[160];
    SscsBlockFrom40Ints(ints, back40);
    EXPECT_EQ(std::memcmp(block, back40, 160), 0);
    SSCS from40;
    ASSERT_TRUE(SSCS_Convert::DataBlock160ToSSCS(from40, back40));
    EXPECT_TRUE(from40 == s);
    EXPECT_EQ(from40->GetNameKey(), name);

    // The 80-value view (composite definitions): sign-widened words, packed back.
    int words[80];
    SscsBlockTo80Values(block, words);
    unsigned char back80[160];
    SscsBlockFrom80Values(words, 80, back80);
    EXPECT_EQ(std::memcmp(block, back80, 160), 0);

    // Word 2i is the low half of int i, word 2i+1 the high half.
    for (int i = 0; i < 40; ++i)
      EXPECT_EQ(ints[i], static_cast<int>((words[2 * i] & 0xFFFF) | (uint32_t(words[2 * i + 1]) << 16)));
  }
}

TEST(SscsBlock, LayoutIsLittleEndianWords) {
  SSCS s = SSCS_Query::GetSSCS("HN400x200x8x13");
  unsigned char b[160];
  ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(s, b));
  EXPECT_EQ(b[0] | (b[1] << 8), SSCS_H_HotRolledChina::RTTI.GetID());
  EXPECT_EQ(b[4] | (b[5] << 8), 4000);  // H in 0.1 mm
  EXPECT_EQ(b[6] | (b[7] << 8), 2000);  // B
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 24)), "HN400x200x8x13");
  EXPECT_EQ(b[58] | (b[59] << 8), 39);  // family code
}

TEST(SscsBlock, EightyValuesKeepOnlyTheirLow16BitsAndShortListsPadWithZero) {
  int values[3] = {0x10000 + SSCS_Rectangle_Normal::RTTI.GetID(), -1, 5000};
  unsigned char b[160];
  std::memset(b, 0xAB, sizeof b);
  SscsBlockFrom80Values(values, 3, b);
  int back[80];
  SscsBlockTo80Values(b, back);
  EXPECT_EQ(back[0], SSCS_Rectangle_Normal::RTTI.GetID());
  EXPECT_EQ(back[1], -1);  // sign-widened
  EXPECT_EQ(back[2], 5000);
  for (int i = 3; i < 80; ++i) EXPECT_EQ(back[i], 0);
}

TEST(SscsBlock, DamagedBlocksGiveNoSection) {
  unsigned char b[160] = {};
  SSCS s = SSCS_Data::Default();
  // All zero: class 0 is unknown.
  EXPECT_FALSE(SSCS_Convert::DataBlock160ToSSCS(s, b));
  EXPECT_FALSE(s);
  // Unknown class id.
  b[0] = 0xFF;
  b[1] = 0x7F;
  EXPECT_FALSE(SSCS_Convert::DataBlock160ToSSCS(s, b));
  // A known class whose name runs over its 32 bytes.
  ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(SSCS_Data::Default(), b));
  std::memset(b + 24, 'x', 32);
  EXPECT_FALSE(SSCS_Convert::DataBlock160ToSSCS(s, b));
  // A rolled class with zero dimensions.
  ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(SSCS_Data::Default(), b));
  std::memset(b + 4, 0, 20);
  EXPECT_FALSE(SSCS_Convert::DataBlock160ToSSCS(s, b));
  // No section, no block.
  EXPECT_FALSE(SSCS_Convert::SSCSToDataBlock160(SSCS(), b));
  EXPECT_FALSE(SSCS_Convert::DataBlock160ToSSCS(s, nullptr));
}

TEST(SscsBlock, TenValueFormGoesBackToTheSameSection) {
  struct Case {
    const char* name;
    short family, sub, s2, s4, s5, s6;
  };
  const Case cases[] = {{"HN300x150x6.5x9", 39, 0, 300, 150, 9, 7},
                        {"L50x3", 33, 1, 50, 50, 3, 3},
                        {"L100x80x8", 33, 2, 100, 80, 8, 8},
                        {"[20a", 32, 1, 200, 73, 11, 7},
                        {"D219x8", 34, 1, 219, 0, 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SSCS s = SSCS_Query::GetSSCS(c.name);
    std::string name;
    short v[10] = {};
    ASSERT_TRUE(SSCS_Convert::SSCSNormalToDataSpecial(s, name, v));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(v[0], 26);
    EXPECT_EQ(v[1], c.family);
    EXPECT_EQ(v[2], c.sub);
    EXPECT_EQ(v[3], c.s2);
    EXPECT_EQ(v[5], c.s4);
    EXPECT_EQ(v[6], c.s5);
    EXPECT_EQ(v[7], c.s6);
    SSCS back;
    ASSERT_TRUE(SSCS_Convert::DataSpecialToSSCSNormal(back, name, v));
    EXPECT_TRUE(back == s);
  }
  SSCS thin = SSCS_Factory::Create(SSCS_C_ThinRolled::RTTI, 0, {100, 50, 15, 2.5}, "C100X50X15X2.5");
  std::string name;
  short v[10];
  EXPECT_FALSE(SSCS_Convert::SSCSNormalToDataSpecial(thin, name, v));
}

}  // namespace
