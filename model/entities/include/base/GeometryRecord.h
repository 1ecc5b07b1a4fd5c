// Records of the geometry exchange file: one per extrusion, vertical extrusion or pyramid of an
// entity seen through one reference, with the load summaries of beams and walls. The file's
// writer owns the element and attribute names ("GlobalID", "Material", "MatType", "Color",
// "ptLoc", "ptS", "ptE", "SecInfo"/"SecCor", "PyramidSecInfo", "Type", "LoadInfo").
#pragma once
#include <vector>

#include <afxstr.h>
#include <m4vGeo.h>

namespace zavgeo {

struct LoadRecord {
  m4vPoint3d pts, pte, ptc;
  int isArc = 0;
  int loadType = 0;
  int loadCase = 0;
  double loadVal = 0;
  bool operator==(const LoadRecord&) const = default;
};

struct GeometryRecord {
  CString globalId;  // "%d, %d,%d": model ID, natural-floor number, kind
  CString material;  // "%d" material code
  CString matType;   // material text
  CString color;     // "%u" GDI colour of the reference's layer
  int kind = 0;
  double slabDeadLoad = 0, slabLiveLoad = 0, raftRigidity = 0;
  m4vPoint3d ptLoc, ptS, ptE;
  std::vector<m4vPoint3d> section;
  CString type;      // "m4vDbPyramid" for pyramids, empty otherwise
  bool stretch = true;
  std::vector<LoadRecord> loads;
};

}  // namespace zavgeo
