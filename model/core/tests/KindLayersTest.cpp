// The layer a kind key gives is the live layer of its name in the working database, whatever
// happened to the layer it gave before; it becomes current and takes the key's open state.
#include <functional>

#include "ModelFixture.h"
#include "ModelTestSupport.h"

namespace {

class KindLayers : public ModelFixture {
 protected:
  void TearDown() override {
    ResetLayerStates();
    ModelFixture::TearDown();
  }
  vDrawDbLayerTableRecord* Layer(const m4vUniqueID& id) const { return db->GetLayertable()->GetLayer(id); }
};

TEST_F(KindLayers, AKeyGivesTheLiveLayerOfItsNameAfterEveryChange) {
  struct Case {
    const char* change;
    std::function<void(vDrawDbLayerTableRecord*)> apply;
    int sameLayer;  // -1: the old layer is gone with its database
  };
  const Case cases[] = {
      {"nothing", [](vDrawDbLayerTableRecord*) {}, 1},
      {"erased", [](vDrawDbLayerTableRecord* l) { l->Erase(true); }, 0},
      {"renamed", [](vDrawDbLayerTableRecord* l) { l->setName(L"ZAV_12_6_9"); }, 0},
      {"database emptied",
       [this](vDrawDbLayerTableRecord*) {
         db->Clear();
         delete project;
         project = zavtest::NewBoundProject();
       },
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const m4vUniqueID before = GetOrCreateKindLayer(12, 6, 1);
    vDrawDbLayerTableRecord* old = Layer(before);
    ASSERT_NE(old, nullptr);
    c.apply(old);
    const m4vUniqueID now = GetOrCreateKindLayer(12, 6, 1);
    vDrawDbLayerTableRecord* layer = Layer(now);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getName(), CString(L"ZAV_12_6_1"));
    EXPECT_FALSE(layer->isErased());
    EXPECT_EQ(layer, db->GetLayertable()->Find(L"ZAV_12_6_1"));
    if (c.sameLayer >= 0) {
      EXPECT_EQ(layer == old, c.sameLayer == 1);
    }
    EXPECT_EQ(db->GetLayertable()->GetCurrentLayer(), now);
  }
}

TEST_F(KindLayers, AKeyLayerTakesTheRememberedOpenStateEachTimeItIsAsked) {
  const m4vUniqueID id = GetOrCreateKindLayer(12, 6, 1);
  EXPECT_FALSE(Layer(id)->isOff());
  SetKindLayerOpen(12, 6, 1, 0);
  Layer(id)->setIsOff(false);  // opened by hand: the key's state comes back when it is asked
  EXPECT_EQ(GetOrCreateKindLayer(12, 6, 1), id);
  EXPECT_TRUE(Layer(id)->isOff());
  SetKindLayerOpen(12, 6, 1, 1);
  GetOrCreateKindLayer(12, 6, 1);
  EXPECT_FALSE(Layer(id)->isOff());
  ResetLayerStates();
  Layer(id)->setIsOff(true);
  GetOrCreateKindLayer(12, 6, 1);
  EXPECT_FALSE(Layer(id)->isOff());  // no remembered state: open
}

}  // namespace
