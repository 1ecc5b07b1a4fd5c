// Storey load settings through the exported interface: each setter's value read back, the
// neutral answers for storeys and objects that do not exist.
#include <gtest/gtest.h>

#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"

namespace {

class StoreyLoadSettings : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  }
};

TEST_F(StoreyLoadSettings, ValuesReadBackPerStorey) {
  int grade = -1;
  zavGetRfdj(1, &grade);
  EXPECT_EQ(grade, 0);  // never set
  zavSetRfdj(1, 6);
  zavGetRfdj(1, &grade);
  EXPECT_EQ(grade, 6);
  zavGetRfdj(2, &grade);
  EXPECT_EQ(grade, 0);  // the other storey keeps its own
  grade = -1;
  zavGetRfdj(99, &grade);
  EXPECT_EQ(grade, -1);

  double roof = -1, wall = -1;
  zavGetRfhz(2, &roof, &wall);
  EXPECT_EQ((std::vector<double>{roof, wall}), (std::vector<double>{0, 0}));
  zavSetRfhz(2, 60, 35.5);
  zavGetRfhz(2, &roof, &wall);
  EXPECT_EQ((std::vector<double>{roof, wall}), (std::vector<double>{60, 35.5}));
  SetIntProperty(storeys[1].bzc, L"dbrfdxhz", 7);  // not a real: 0
  zavGetRfhz(2, &roof, &wall);
  EXPECT_EQ(roof, 0);

  double dead = -1, live = -1;
  zavSetLayerLoad(2, 6.5, 2.0);
  zavGetLayerLoad(2, &dead, &live);
  EXPECT_EQ((std::vector<double>{dead, live}), (std::vector<double>{6.5, 2.0}));
  zavGetLayerLoad(0, &dead, &live);
  EXPECT_EQ((std::vector<double>{dead, live}), (std::vector<double>{0, 0}));

  const double masonry[4] = {7.5, 10, 20, 1};
  zavSetQtclqd(masonry);
  double back[4] = {};
  zavGetQtclqd(back);
  EXPECT_EQ((std::vector<double>(back, back + 4)), (std::vector<double>(masonry, masonry + 4)));

  zavSetLiveLoadZjcs(1);
  int reduction = -1;
  EXPECT_EQ(zavGetLiveLoadZjcs(&reduction), 1);
  EXPECT_EQ(reduction, 1);
  int skins = -1;
  EXPECT_EQ(zavGetSkinCnt(&skins), 0);
}

TEST_F(StoreyLoadSettings, GzzMarkOfAnObject) {
  SetIntProperty(storeys[0].columns[1], L"gzz", 1);
  struct Row {
    int id, mark;
  } rows[] = {{storeys[0].columns[1]->GetID(), 1}, {storeys[0].columns[0]->GetID(), 0}, {colDef->GetID(), 0},
              {999999, 0}};
  for (const Row& r : rows) {
    int mark = -1;
    zavGetColumnIsGzz(r.id, &mark);
    EXPECT_EQ(mark, r.mark) << r.id;
  }
}

}  // namespace
