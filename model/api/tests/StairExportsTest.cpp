// Stair exports while stairs are not built: counts 0, outputs beyond the initial zeros left as
// they were, the landing-support search refused with a "not available" note.
#include <gtest/gtest.h>

#include <testkit/transcript.h>

#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

class StairExports : public zavtest::TwoStoreyProject {};

TEST_F(StairExports, NeutralAnswers) {
  SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  int count = -1;
  EXPECT_EQ(zavStairDefNum(&count), 0);
  EXPECT_EQ(count, 0);
  count = -1;
  zavStairNum(&count);
  EXPECT_EQ(count, 0);
  int params[69];
  std::fill(params, params + 69, 7);
  int id = 7;
  zavStairDef(1, params);
  EXPECT_EQ(zavStairDefByIndex(1, &id, params), 0);
  EXPECT_EQ(id, 7);
  EXPECT_EQ(params[68], 7);
  int def = 7, room = 7, corner = 7, sense = 7, stair = 7;
  zavStair(1, &def, &room, &corner, &sense);
  EXPECT_EQ((std::vector<int>{def, room, corner, sense}), std::vector<int>(4, 7));
  zavStairEx(1, &stair, &def, &room, &corner, &sense);
  EXPECT_EQ((std::vector<int>{stair, def, room, corner}), (std::vector<int>{0, 7, 0, 7}));
  double volume = -1, total = -1;
  zavStairVolumn(1, &volume);
  EXPECT_EQ(volume, 0);
  count = -1;
  zavStairSumVolumn(2, &count, &total);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(total, 0);
  zavplat::Transcript::Instance().Clear();
  int a = 7, b = 7, c = 7, d = 7, n = 7, widths[2] = {7, 7};
  EXPECT_EQ(zavStairConnectNode(1, &a, &b, &c, &d, &n, widths), 0);
  EXPECT_FALSE(zavplat::Transcript::Instance().Entries().empty());
}

}  // namespace
