// Node display: plan point and vertical line by elevation offset, the spatial node's point,
// repair queueing, property rows and the elevation edit, texts and parameter labels.
#include <algorithm>

#include <ZAVNode.h>
#include <base/PropertyPanel.h>
#include <core/ModelInput.h>

#include "RemovalRecorder.h"
#include "beam/BeamTestSupport.h"

namespace {

struct Drawn {
  std::vector<m4vPoint3d> points;
  m4vUniqueID layer;
};

std::vector<Drawn> DrawnOf(CZAVNode* n) {
  n->ClearEntities();
  n->ReDraw();
  std::vector<Drawn> out;
  for (int i = 0; i < n->GetCountofEntities(); ++i) {
    vDrawDbEntity* e = n->GetEntities(i);
    std::vector<std::vector<m4vPoint3d>> outlines;
    e->GetOutlines(outlines);
    Drawn d{{}, e->GetLayerId()};
    for (const auto& o : outlines) d.points.insert(d.points.end(), o.begin(), o.end());
    out.push_back(d);
  }
  return out;
}

// Attached to a node, counts its updates.
class Counting : public CZAVEntity {
 public:
  Counting(int kind, const m4vDbBlock* floor) : CZAVEntity(floor), kind_(kind) {}
  int GetKind() const override { return kind_; }
  void Update(int) override { ++updates; }
  int updates = 0;

 private:
  int kind_;
};

class NodeDisplay : public beamtest::BeamProject {
 protected:
  void TearDown() override {
    CZAVNode::SetRemovalQueue(nullptr);
    gridtest::Queued().clear();
    BeamProject::TearDown();
  }
};

TEST_F(NodeDisplay, PointOnTheOffsetLayerAndLineToTheStoreyTop) {
  struct Case {
    int eon;
    int pointType;  // kind layer -1-<type>-1
    double top;
  };
  for (const Case c : {Case{0, 0, 3000}, Case{-300, 2, 2700}, Case{450, 2, 3450}}) {
    SCOPED_TRACE(c.eon);
    auto drawn = DrawnOf(Node(1200, -800, c.eon));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].points, std::vector<m4vPoint3d>{m4vPoint3d(1200, -800, 0)});
    EXPECT_EQ(drawn[0].layer, GetOrCreateKindLayer(-1, c.pointType, 1));
    EXPECT_EQ(drawn[1].points, (std::vector<m4vPoint3d>{{1200, -800, 0}, {1200, -800, c.top}}));
    EXPECT_EQ(drawn[1].layer, GetOrCreateKindLayer(-1, 1, 2));
  }
}

TEST_F(NodeDisplay, SpatialNodeDrawsOnePointAtItsHeight) {
  auto* n = Register(new CZAVNode3D(-1, NormaliseNewId(0), 500, 700, 3000));
  auto drawn = DrawnOf(n);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].points, std::vector<m4vPoint3d>{m4vPoint3d(500, 700, 3000)});
  EXPECT_EQ(drawn[0].layer, GetOrCreateKindLayer(-1, -1, 1));
}

TEST_F(NodeDisplay, RepairQueuesNodesThatCannotDraw) {
  CZAVNode* noStorey = Register(new CZAVNode(987654, NormaliseNewId(0), 0, 0, 0));
  CZAVNode* far = Node(2e9, 0);
  CZAVNode* tooHigh = Node(0, 0, 1'000'000'000);
  auto* spatialFar = Register(new CZAVNode3D(-1, NormaliseNewId(0), 0, -2e9, 0));
  CZAVNode* fine = Node(6000, 0);
  // Without the repair's queue nothing is queued and nothing is drawn either.
  EXPECT_TRUE(DrawnOf(far).empty());
  CZAVNode::SetRemovalQueue(gridtest::Queue);
  for (CZAVNode* n : {noStorey, far, tooHigh, static_cast<CZAVNode*>(spatialFar), fine})
    EXPECT_EQ(DrawnOf(n).empty(), n != fine);
  EXPECT_EQ(gridtest::Queued(), (std::vector<m4vDbBlock*>{noStorey, far, tooHigh, spatialFar}));
}

TEST_F(NodeDisplay, RowsAndTheElevationEdit) {
  CZAVNode* n = Node(1234.4, 5678.6, -150);
  zavpanel::PropertyRows rows;
  ASSERT_EQ(n->GetPropertiesArray(rows), 1);
  ASSERT_TRUE(rows.front().group);
  EXPECT_EQ(rows.front().name, CString(L"节点信息"));
  struct Expect {
    int code;
    const wchar_t* name;
    int editable;
  };
  for (const Expect e : {Expect{501, L"x坐标", 0}, Expect{502, L"y坐标", 0}, Expect{15, L"上节点高", 1}}) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const zavpanel::PropertyRow& r) { return r.code == e.code; });
    ASSERT_NE(it, rows.end()) << e.code;
    EXPECT_EQ(it->name, CString(e.name));
    EXPECT_EQ(it->attr[1], e.editable);
  }
  VARIANT v{};
  ASSERT_EQ(n->GetPropertyValue(501, v), 1);
  EXPECT_DOUBLE_EQ(v.dblVal, 1234.4);
  ASSERT_EQ(n->GetPropertyValue(15, v), 1);
  EXPECT_EQ(zavpanel::IntOf(v), -150);

  // The same value still makes every attached member follow.
  auto* column = Register(new Counting(11, floor));
  auto* brace = Register(new Counting(13, floor));
  auto* other = Register(new Counting(87, floor));
  for (CZAVEntity* e : {static_cast<CZAVEntity*>(column), static_cast<CZAVEntity*>(brace),
                        static_cast<CZAVEntity*>(other)})
    n->AddConnectedID(GetBlockIdIndex(e));
  zavpanel::SetInt(v, -150);
  EXPECT_EQ(n->ChangePropertyValue(15, v), 1);
  zavpanel::SetInt(v, 200);
  EXPECT_EQ(n->ChangePropertyValue(15, v), 1);
  EXPECT_EQ(n->GetEon(), 200);
  EXPECT_EQ(column->updates, 2);
  EXPECT_EQ(brace->updates, 2);
  EXPECT_EQ(other->updates, 0);
}

TEST_F(NodeDisplay, UpdateFlagsReachAttachedMembersAndLoads) {
  struct Case {
    int flags;
    int memberUpdates;
    int eachLoadUpdates;
  };
  for (const Case c : {Case{0, 0, 0}, Case{2, 1, 0}, Case{4, 0, 1}, Case{6, 1, 1}}) {
    SCOPED_TRACE(c.flags);
    CZAVNode* n = Node(0, 0);
    auto* column = Register(new Counting(11, floor));
    n->AddConnectedID(GetBlockIdIndex(column));
    std::vector<Counting*> loads;
    for (int i = 0; i < 2; ++i) {
      loads.push_back(Register(new Counting(71, floor)));
      n->AddLoadIndex(GetBlockIdIndex(loads.back()), true);
    }
    n->Update(c.flags);
    EXPECT_EQ(column->updates, c.memberUpdates);
    for (Counting* l : loads) EXPECT_EQ(l->updates, c.eachLoadUpdates);
  }
}

TEST_F(NodeDisplay, FloorTextAndParameterLabels) {
  EXPECT_EQ(Node(1999.6, 300.4, -300)->GetFloorText(), CString(L"坐标 2000 300 上节点高:-300"));
  struct Label {
    int position;
    const wchar_t* text;
  };
  const Label labels[] = {{-1, L""}, {0, L""}, {2, L""}, {3, L"局部坐标系x,y轴向量"}, {8, L"局部坐标系x,y轴向量"},
                          {9, L"各自由度是否约束"}, {14, L"各自由度是否约束"}, {15, L"个自由度的弹簧刚度"},
                          {20, L"个自由度的弹簧刚度"}, {21, L"各自由度上的墙肢位移"}, {26, L"各自由度上的墙肢位移"},
                          {27, L""}};
  for (const Label& l : labels) EXPECT_EQ(CZAVNode::GetSpParamLabel(l.position), CString(l.text)) << l.position;
}

}  // namespace
