#include <common/GridSegment.h>

#include <common/ArcThreePoints.h>
#include <testkit/transcript.h>

namespace {
const GridGeometrySource*& SourceSlot() {
    static const GridGeometrySource* source = nullptr;
    return source;
}

const GridGeometrySource* SourceOrLog(const wchar_t* caller) {
    const GridGeometrySource* src = SourceSlot();
    if (!src)
        zavplat::Transcript::Instance().Record(
            L"log", std::wstring(caller) + L": grid geometry not available (no model source installed)");
    return src;
}

ThreePointSegment SegmentOfCurve(const PlanCurve& c) {
    return MakeSegmentFromCurveValues(c.x1, c.y1, c.radius, c.x2, c.y2, 0.0);
}
}  // namespace

void SetGridGeometrySource(const GridGeometrySource* source) { SourceSlot() = source; }
const GridGeometrySource* GetGridGeometrySource() { return SourceSlot(); }

bool SegmentFromGridId(int gridId, ThreePointSegment& out) {
    const GridGeometrySource* src = SourceOrLog(L"SegmentFromGridId");
    PlanCurve curve;
    if (!src || !src->GetGridCurveById(gridId, curve)) return false;
    out = SegmentOfCurve(curve);
    return true;
}

bool SegmentFromElementGrid(const CZAVEntity* element, ThreePointSegment& out) {
    const GridGeometrySource* src = SourceOrLog(L"SegmentFromElementGrid");
    if (!src || !element) return false;
    int gridId = src->GetElementGridId(element);
    PlanCurve curve;
    // No made-up line: an element off any grid, or a grid that cannot be read, has no segment.
    if (gridId == 0 || !src->GetGridCurveById(gridId, curve)) return false;
    out = SegmentOfCurve(curve);
    return true;
}
