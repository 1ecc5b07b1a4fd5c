#include <common/GridSegment.h>

#include <gtest/gtest.h>
#include <testkit/transcript.h>

#include <cstdint>
#include <map>

using QGEO::geoPoint3d;

namespace {
// Stands in for the model: grids by id, elements by address with their grid id (or dead).
class FakeModel : public GridGeometrySource {
public:
    std::map<int, PlanCurve> grids;
    std::map<const CZAVEntity*, int> elementGrid;  // absent: not live
    bool GetGridCurveById(int id, PlanCurve& c) const override {
        auto it = grids.find(id);
        if (it == grids.end()) return false;
        c = it->second;
        return true;
    }
    int GetElementGridId(const CZAVEntity* e) const override {
        auto it = elementGrid.find(e);
        return it == elementGrid.end() ? 0 : it->second;
    }
};

const CZAVEntity* Element(int n) { return reinterpret_cast<const CZAVEntity*>(static_cast<std::uintptr_t>(0x1000 * n)); }

class GridSegmentTest : public ::testing::Test {
protected:
    FakeModel model;
    void SetUp() override {
        model.grids[7] = PlanCurve{0, 0, 0, 6000, 0};
        model.grids[8] = PlanCurve{0, 0, 3000, 0, 90};
        model.elementGrid[Element(1)] = 7;
        model.elementGrid[Element(2)] = 0;   // lies on no grid
        model.elementGrid[Element(3)] = 99;  // names a grid that is gone
        model.elementGrid[Element(4)] = 8;
        SetGridGeometrySource(&model);
    }
    void TearDown() override { SetGridGeometrySource(nullptr); }
    static ThreePointSegment Marker() {
        ThreePointSegment s;
        s.start = geoPoint3d(-1, -1, -1);
        s.value = 42;
        return s;
    }
};
}  // namespace

TEST_F(GridSegmentTest, ReadsStraightAndArcGrids) {
    ThreePointSegment seg;
    ASSERT_TRUE(SegmentFromGridId(7, seg));
    EXPECT_FALSE(seg.isArc);
    EXPECT_EQ(seg.end, geoPoint3d(6000, 0, 0));
    EXPECT_EQ(seg.middle, geoPoint3d(3000, 0, 0));
    ASSERT_TRUE(SegmentFromGridId(8, seg));
    EXPECT_TRUE(seg.isArc);
    EXPECT_NEAR(seg.end.y, 3000, 1e-3);
}

TEST_F(GridSegmentTest, UnreadableGridLeavesTheOutputAlone) {
    ThreePointSegment seg = Marker();
    EXPECT_FALSE(SegmentFromGridId(5, seg));
    EXPECT_EQ(seg.start, geoPoint3d(-1, -1, -1));
    EXPECT_EQ(seg.value, 42);
}

TEST_F(GridSegmentTest, ElementOnAGridGetsThatGridsSegment) {
    ThreePointSegment seg;
    ASSERT_TRUE(SegmentFromElementGrid(Element(1), seg));
    EXPECT_EQ(seg.start, geoPoint3d(0, 0, 0));
    EXPECT_EQ(seg.end, geoPoint3d(6000, 0, 0));
    ASSERT_TRUE(SegmentFromElementGrid(Element(4), seg));
    EXPECT_TRUE(seg.isArc);
}

TEST_F(GridSegmentTest, ElementWithoutAReadableGridFailsInsteadOfInventingALine) {
    // Off any grid, grid gone, not live (unknown to the model), null.
    for (const CZAVEntity* e : {Element(2), Element(3), Element(9), static_cast<const CZAVEntity*>(nullptr)}) {
        ThreePointSegment seg = Marker();
        EXPECT_FALSE(SegmentFromElementGrid(e, seg));
        EXPECT_EQ(seg.start, geoPoint3d(-1, -1, -1));
        EXPECT_NE(seg.end, geoPoint3d(3000, 0, 0));
    }
}

TEST(GridSegmentWithoutModel, RefusesAndSaysSo) {
    SetGridGeometrySource(nullptr);
    zavplat::Transcript::Instance().Clear();
    ThreePointSegment seg;
    EXPECT_FALSE(SegmentFromGridId(7, seg));
    EXPECT_FALSE(SegmentFromElementGrid(nullptr, seg));
    EXPECT_EQ(zavplat::Transcript::Instance().Count(L"log"), 2u);
    EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"not available"), std::wstring::npos);
}
