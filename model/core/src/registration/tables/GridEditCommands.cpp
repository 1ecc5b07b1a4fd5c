// Command names of grid input and geometric editing, registered at library load.
// One row per name, as the host, ribbon and scripts call it, with its command class, the
// class it derives from and its registration flags (-1: registered without flags).
#include "registration/CommandTables.h"

namespace zavreg {

const std::vector<CommandTableRow>& GridEditTable() {
  static const std::vector<CommandTableRow> rows = {
      // Grid input and geometric editing
      {L"zav_node", L"CZAVCmdAddNode", L"m4vPointCmd", -1},
      {L"zav_node3d", L"CZAVCmdAddNode3D", L"m4vPointCmd", -1},
      {L"zav_line2ps", L"CZAVCmdAddLine2Ps", L"m4vLineCmd", -1},
      {L"zav_line2p3d", L"CZAVCmdAddLine3d", L"m4vLineCmd", -1},
      {L"zav_line2p", L"CZAVCmdAddLine2P", L"m4vSegLineCmd", -1},
      {L"zav_arc3p", L"CZAVCmdAddArc3P", L"m4v3PArcCmd", -1},
      {L"zav_arcsce", L"CZAVCmdAddArcStartCenterEnd", L"m4vSceArcCmd", -1},
      {L"zav_arcsca", L"CZAVCmdAddArcStartCenterAngle", L"m4vScaArcCmd", -1},
      {L"zav_arccse", L"CZAVCmdAddArcCenterStartEnd", L"m4vCseArcCmd", -1},
      {L"zav_circle", L"CZAVCmdAddCircle", L"m4vCircleCmd", -1},
      {L"zav_ellipse", L"CZAVCmdAddEllipse", L"m4vEllipseCmd", -1},
      {L"zav_paralleline", L"CZAVCmdAddLineParallelLine", L"m4vParallelLineCmd", -1},
      {L"zav_polyline", L"CZAVCmdAddLinePolyGon", L"m4vPolylineCmd", -1},
      {L"zav_rectangle", L"CZAVCmdAddLineRectangle", L"m4vRectCmd", -1},
      {L"zav_ray", L"CZAVCmdAddLineRay", L"m4vRayCmd", -1},
      {L"OrthoAxis", L"CZAVCmdOrthoAxis", L"CZAVCmd", -1},
      {L"ArcAxis", L"CZAVCmdArcAxis", L"CZAVCmd", -1},
      {L"ArcAxisEx", L"CZAVCmdArcAxisEx", L"CZAVCmd", -1},
      {L"ShowAxis", L"CZAVCmdShowAxis", L"CZAVCmd", -1},
      {L"cleargrid", L"CZAVCmdClrUnusedNode", L"CZAVCmd", -1},
      {L"zav_formnode2", L"CZAVCmdFormNode", L"CZAVCmd", -1},
      {L"zav_formnodeex", L"CZAVCmdFormNodeEx", L"CZAVCmd", -1},
      {L"zav_NameAxis", L"CZAVCmdAxisName", L"CZAVCmdArrange", -1},
      {L"zav_NameAxisBatch", L"CZAVCmdAxisNameBatch", L"CZAVCmdAxisName", -1},
      {L"zav_edit_move_module", L"CZAVCmdMove", L"m4vMoveCmd", -1},
      {L"zav_edit_copy_module", L"CZAVCmdCopy", L"m4vCopyCmd", -1},
      {L"zav_edit_rotate", L"CZAVCmdRotate", L"m4vRotateCmd", -1},
      {L"zav_edit_mirror", L"CZAVCmdMirror", L"m4vMirrorCmd", -1},
      {L"zav_edit_stretch", L"CZAVCmdStretch", L"m4vStretchCmd", -1},
      {L"zav_edit_stretch_node", L"CZAVCmdStretchNode", L"m4vStretchCmd", -1},
      {L"zav_measure_p2p", L"CZAVCmdMeasurePointToPoint", L"m4vMeasureDisBetween2PCmd", -1},
      {L"zav_measure_p2l", L"CZAVCmdMeasurePointToLine", L"m4vMeasureDisPointToLineCmd", -1},
      {L"zav_measure_angle", L"CZAVCmdMeasureAngle", L"m4vMeasureAngleCmd", -1},
      {L"zav_importdwg", L"CZAVCmdImportDwg", L"CZAVCmd", -1},
      {L"zav_edit_extend", L"CZAVCmdExtend", L"m4vExtendCmd", -1},
      {L"zav_edit_trim", L"CZAVCmdTrim", L"m4vTrimCmd", -1},
      {L"zav_assemfloor", L"CZAVCmdAssemFloor", L"CZAVCmd", -1},
      {L"zav_assemproject", L"CZAVCmdAssemProject", L"CZAVCmd", -1},
      {L"zav_assemprojectauto", L"CZAVCmdAssemProjectAuto", L"CZAVCmd", -1},
      {L"zav_Divide", L"CZAVCmdDivide", L"m4vDivideCmd", -1},
      {L"zav_Dividemeasure", L"CZAVCmdDivideMeaure", L"m4vDivideMeaureCmd", -1},
      {L"zav_ucs", L"CZAVSetUCSCmd", L"m4vUCSCmd", -1},
      {L"zav_edit_offset_module", L"CZAVOffsetCmd", L"m4vOffsetCmd", -1},
      {L"zav_edit_rectarray", L"CZAVCmdRectArray", L"m4vRectArrayCmd", -1},
      {L"zav_edit_move_subbeam", L"CZAVCmdMoveSubbeam", L"m4vMoveCmd", -1},
      {L"zav_edit_copy_subbeam", L"CZAVCmdCopySubbeam", L"m4vCopyCmd", -1},
  };
  return rows;
}

namespace {
const TableRegistration kGridEditRegistration(GridEditTable());
}  // namespace

}  // namespace zavreg
