// Command names of portal-frame and plane-frame commands, registered at library load.
// One row per name, as the host, ribbon and scripts call it, with its command class, the
// class it derives from and its registration flags (-1: registered without flags).
#include "registration/CommandTables.h"

namespace zavreg {

const std::vector<CommandTableRow>& PortalPlaneFrameTable() {
  static const std::vector<CommandTableRow> rows = {
      // Portal frames
      {L"zav_mg_importgrid3d", L"CZAVCmdGridImport_MG", L"CZAVCmd", -1},
      {L"zav_mg_setPara", L"CZAVCmdMg_SetPara", L"CZAVCmd", -1},
      {L"zav_mg_setstdpin", L"CZAVCmdSetSTDPin_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_editstdpin", L"CZAVCmdEditStdPin_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_deletepin", L"CZAVCmdDeletePin_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_nameaxis", L"CZAVCmdNameAixe_MG", L"CZAVCmdArrange", -1},
      {L"zav_mg_showaxis", L"CZAVCmdShowAxial_MG", L"CZAVCmd", -1},
      {L"zav_mg_vereidt", L"CZAVCmdVerEdit_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_arrange_xigan", L"CZAVCmdArrangeXiGan_MG", L"CZAVCmdArrangeBrace", -1},
      {L"zav_mg_del_xigan", L"CZAVCmdDelXiGan_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_arrange_tuoliang", L"CZAVCmdArrangeTuoLiang_MG", L"CZAVCmd", -1},
      {L"zav_mg_del_tuoliang", L"CZAVCmdDelTuoLiang_MG", L"CZAVCmd", -1},
      {L"zav_mg_del_dchbeam", L"CZAVCmdDeleteDchBeam_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_arrange_dchbeam", L"CZAVCmdArrangeDchBeam_MG", L"CZAVCmdArrange", -1},
      {L"zav_mg_arrange_dch", L"CZAVCmdArrangeDch_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_inputmodule", L"CZAVCmdModuleInput_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_colm", L"CZAVCmdArrangeColm_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_beam", L"CZAVCmdArrangeBeam_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_nodedeadload", L"CZAVCmdArrangeNodeDeadLoad_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_nodeliveload", L"CZAVCmdArrangeNodeLiveLoad_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_colmdeadload", L"CZAVCmdArrangeColmDeadLoad_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_colmliveload", L"CZAVCmdArrangeColmLiveLoad_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_beamdeadload", L"CZAVCmdArrangeBeamDeadLoad_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrange_beamliveload", L"CZAVCmdArrangeBeamLiveLoad_MG", L"CZAVCmd", -1},
      {L"zav_mg_deletedeadload", L"CZAVCmdDeleteDeadLoad_MG", L"CZAVCmdEdit_Delete", -1},
      {L"zav_mg_snowload", L"CZAVAutoSetSnowLoad", L"CZAVCmd", -1},
      {L"zav_mg_deleteliveload", L"CZAVCmdDeleteLiveLoad_MG", L"CZAVCmdEdit_Delete", -1},
      {L"zav_mg_sethuchigk", L"CZAVCmdSetHuChiGK_MG", L"CZAVCmd", -1},
      {L"zav_mg_arrangebrace", L"CZAVCmdArrangeBrace_MG", L"CZAVSelectCmd", -1},
      {L"zav_mg_arr_roofbrace", L"CZAVCmdArrangeRoofBrc", L"CZAVSelectCmd", -1},
      {L"zav_mg_editjc", L"CZAVCmdJCEdit", L"CZAVSelectCmd", -1},
      {L"zav_mg_arrjcbeam", L"CZAVCmdArrJCBeam", L"CZAVCmd", -1},
      {L"zav_mg_genjcslab", L"CZAVCmdGenJCSlab", L"CZAVCmd", -1},
      {L"zav_mg_setjcload", L"CZAVCmdArrJCLoad", L"CZAVCmdModifySlabDeadLoad", -1},
      {L"zav_mg_setjcdhfs", L"CZAVCmdJCSetDHFS", L"CZAVCmd", -1},
      {L"zav_mg_side_view", L"CZAVCmdSideView", L"CZAVCmd", -1},
      {L"zav_mg_repairpin", L"CZAVRepairPin", L"CZAVCmd", -1},
      {L"zav_mg_showsection", L"CZAVCmdMGShowSection", L"CZAVCmd", -1},
      {L"zav_mg_delete_column", L"CZAVCmdDelColumn_MG", L"CZAVCmdEdit_Delete_Column", -1},
      {L"zav_mg_delete_beam", L"CZAVCmdDelBeam_MG", L"CZAVCmdEdit_Delete_Beam", -1},
      {L"zav_mg_delete_brace", L"CZAVCmdDelBrace_MG", L"CZAVCmdEdit_Delete_Brace", -1},
      {L"zav_mg_delete_node", L"CZAVCmdDelNode_MG", L"CZAVCmdEdit_Delete_Node", -1},
      {L"zav_mg_ribbon2dto3d", L"CZAVCmdMG2DTo3D", L"CZAVCmd", -1},
      {L"zav_mg_ribbondchto3d", L"CZAVCmdDchTo3D", L"CZAVCmd", -1},
      {L"zav_mg_setCALPin", L"CZAVCmdSetCALPin_MG", L"CZAVSelectCmd", -1},
      // Plane-frame variants of analysis, design, display and report commands
      {L"zavSpre_ParaDlg2D", L"CMgCalSettingPre", L"CZAVCmd", -1},
      {L"zavSpre_SPECCOLUMN_MENGANG2D", L"CMgCalSpre_SPECCOLUMN_MENGANG", L"CZAVCmd", -1},
      {L"zavSpre_SPECCOLUMN_HINGE12D", L"CMgCalSpre_SPECCOLUMN_HINGE1", L"CZAVCmd", -1},
      {L"zavSpre_SPECCOLUMN_HINGE22D", L"CMgCalSpre_SPECCOLUMN_HINGE2", L"CZAVCmd", -1},
      {L"zavSpre_SPECCOLUMN_KFZ2D", L"CMgCalSpre_SPECCOLUMN_KFZ", L"CZAVCmd", -1},
      {L"zavSpre_SPECBEAM_MENGANG2D", L"CMgCalSpre_SPECBEAM_MENGANG", L"CZAVCmd", -1},
      {L"zavSpre_SPECBEAM_HINGE12D", L"CMgCalSpre_SPECBEAM_HINGE1", L"CZAVCmd", -1},
      {L"zavSpre_SPECBEAM_CRANE2D", L"CMgCalSpre_SPECBEAM_CRANE", L"CZAVCmd", -1},
      {L"zavSpre_SPECBEAM_SLIDE2D", L"CMgCalSpre_SPECBEAM_SLIDE", L"CZAVCmd", -1},
      {L"zavSpre_SPECBRACE_TENSEBAR2D", L"CMgCalSpre_SPECBRACE_TENSEBAR", L"CZAVCmd", -1},
      {L"zavSpre_SPECBRACE_COMPBAR2D", L"CMgCalSpre_SPECBRACE_COMPBAR", L"CZAVCmd", -1},
      {L"zavSpre_SPECBRACE_HINGE12D", L"CMgCalSpre_SPECBRACE_HINGE1", L"CZAVCmd", -1},
      {L"zavSpre_SPECBRACE_HINGE22D", L"CMgCalSpre_SPECBRACE_HINGE2", L"CZAVCmd", -1},
      {L"zavSpre_SPECBRACE_SPACETYPE2D", L"CMgCalSpre_SPECBRACE_SPACETYPE", L"CZAVCmd", -1},
      {L"zavSpre_WIND_AUTOGF2D", L"CMgCalSpre_WIND_AUTOGF", L"CZAVCmd", -1},
      {L"zavSpre_WIND_AUTO+X2D", L"CMgCalSpre_WIND_AUTOPX", L"CZAVCmd", -1},
      {L"zavSpre_WIND_AUTO-X2D", L"CMgCalSpre_WIND_AUTOMX", L"CZAVCmd", -1},
      {L"zavSpre_WIND_AUTO+Y2D", L"CMgCalSpre_WIND_AUTOPY", L"CZAVCmd", -1},
      {L"zavSpre_WIND_AUTO-Y2D", L"CMgCalSpre_WIND_AUTOMY", L"CZAVCmd", -1},
      {L"zavSpre_WIND_CUSTDIR2D", L"CMgCalSpre_WIND_CUSTDIR", L"CZAVCmd", -1},
      {L"zavSpre_WIND_BZDEL2D", L"CMgCalSpre_WIND_BZDEL", L"CZAVCmd", -1},
      {L"zavSpre_WIND_BEAMSET2D", L"CMgCalSpre_WIND_BEAMSET", L"CZAVCmd", -1},
      {L"zavSpre_WIND_NODESET2D", L"CMgCalSpre_WIND_NODESET", L"CZAVCmd", -1},
      {L"zavSpre_WIND_NODEDEL2D", L"CMgCalSpre_WIND_NODEDEL", L"CZAVCmd", -1},
      {L"zavSpre_WIND_ALLDEL2D", L"CMgCalSpre_WIND_ALLDEL", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_All2D", L"CMgCalDesign_dsnCalculating_All", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_Cal_Design2D", L"CMgCalDesign_dsnCalculating_Cal_Design", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_Cal2D", L"CMgCalDesign_dsnCalculating_Cal", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_Design2D", L"CMgCalDesign_dsnCalculating_Design", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_DesignEnv2D", L"CMgCalDesign_dsnCalculating_DesignEnv", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_CalByParaZAVA2D", L"CMgCalDesign_dsnCalculating_CalByParaZAVA", L"CZAVCmd", -1},
      {L"zavDesign_dsnCalculating_DesignByPara2D", L"CMgCalDesign_dsnCalculating_DesignByPara", L"CZAVCmd", -1},
      {L"ZAVDisplay_dspDraw2DFrameByTrussID_Plan2D", L"CMgCalDisplay_dspDraw2DFrameByTrussID_Plan", L"CZAVCmd", -1},
      {L"ZAVDisplay_dspDraw2DFrameByTrussID_Load2D", L"CMgCalDisplay_dspDraw2DFrameByTrussID_Load", L"CZAVCmd", -1},
      {L"ZAVDisplay_dspDraw2DFrameByTrussID_PJ2D", L"CMgCalDisplay_dspDraw2DFrameByTrussID_PJ", L"CZAVCmd", -1},
      {L"ZAVDisplay_dspDraw2DFrameByTrussID_Force2D", L"CMgCalDisplay_dspDraw2DFrameByTrussID_Force", L"CZAVCmd", -1},
      {L"ZAVDisplay_dspDraw2DFrameByTrussID_Disp2D", L"CMgCalDisplay_dspDraw2DFrameByTrussID_Disp", L"CZAVCmd", -1},
      {L"ZAVdesignexport_dsnRigidFrameReport2D", L"CMgCaldesignexport_dsnRigidFrameReport", L"CZAVCmd", -1},
  };
  return rows;
}

namespace {
const TableRegistration kPortalPlaneFrameRegistration(PortalPlaneFrameTable());
}  // namespace

}  // namespace zavreg
