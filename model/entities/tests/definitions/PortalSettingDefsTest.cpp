// The knee-brace and purlin definitions keep their own values behind the section definition
// from file version 47 on; older files hold none of them.
#include <gtest/gtest.h>

#include <definitions/ZAVColumnDef.h>

#include "ModelTestSupport.h"

using zavtest::Load;
using zavtest::Store;

namespace {

struct KneeValues {
  double spacing, angle, hole;
  int support;
};

KneeValues Of(const CZAVKneeBraceDef& d) {
  KneeValues v{};
  d.GetDims(v.spacing, v.angle, v.hole);
  v.support = d.GetOutOfPlaneSupport();
  return v;
}

TEST(PortalSettingDefs, ValuesSurviveStorageAndCopiesAndOldFilesHoldNone) {
  CZAVKneeBraceDef knee(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 31);
  knee.SetDims(3000, 45, 100);
  knee.SetOutOfPlaneSupport(1);
  CZAVPurLineDef purlin(303, 0, 0, 0, 0, 0, 0, 0, 5, 0, 32);
  purlin.SetDims(6000, 20);

  struct Case {
    int version;
    bool carried;
  } cases[] = {{m4vSerializeFilter::kCurrentSPVersion, true}, {47, true}, {46, false}};
  for (const Case& c : cases) {
    auto kneeBytes = Store(knee, c.version);
    CZAVKneeBraceDef k2;
    k2.SetDims(1, 2, 3);
    ASSERT_TRUE(Load(k2, kneeBytes, c.version)) << c.version;
    const KneeValues v = Of(k2);
    EXPECT_EQ(v.spacing, c.carried ? 3000 : 1) << c.version;
    EXPECT_EQ(v.angle, c.carried ? 45 : 2) << c.version;
    EXPECT_EQ(v.hole, c.carried ? 100 : 3) << c.version;
    EXPECT_EQ(v.support, c.carried ? 1 : 0) << c.version;
    EXPECT_EQ(k2.GetID(), 31);

    auto purlinBytes = Store(purlin, c.version);
    CZAVPurLineDef p2;
    ASSERT_TRUE(Load(p2, purlinBytes, c.version)) << c.version;
    double span = -1, top = -1;
    p2.GetDims(span, top);
    EXPECT_EQ(span, c.carried ? 6000 : 0) << c.version;
    EXPECT_EQ(top, c.carried ? 20 : 0) << c.version;
  }
  CZAVKneeBraceDef copy(knee);
  EXPECT_EQ(Of(copy).spacing, 3000);
  EXPECT_EQ(Of(copy).support, 1);
}

}  // namespace
