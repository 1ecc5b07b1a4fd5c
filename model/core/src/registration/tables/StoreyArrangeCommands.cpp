// Command names of storeys, member arrangement and prefabricated statistics, registered at library load.
// One row per name, as the host, ribbon and scripts call it, with its command class, the
// class it derives from and its registration flags (-1: registered without flags).
#include "registration/CommandTables.h"

namespace zavreg {

const std::vector<CommandTableRow>& StoreyArrangeTable() {
  static const std::vector<CommandTableRow> rows = {
      // Standard storeys
      {L"zav_deletebzc", L"CZAVCmdDeleteBzc", L"CZAVCmd", -1},
      {L"zav_addlayerpart", L"CZAVCmdAddLayerPart", L"CZAVCmdAddLayer", 2},
      {L"zav_insertlayer", L"CZAVCmdAddLayer", L"CZAVSelectCmd", 2},
      {L"zav_layercopyelement", L"CZAVCmdLayerCopyElement", L"CZAVSelectCmd", -1},
      {L"zav_layercopystair", L"CZAVCmdLayerCopyStair", L"CZAVCmdLayerCopyElement", -1},
      // Member, load and foundation arrangement
      {L"zav_arrange_pick", L"CZAVCmdPickArrange", L"CZAVCmdArrange", -1},
      {L"zav_def_pick", L"CZAVCmdPickDef", L"CZAVCmdArrange", -1},
      {L"zav_arrange_wall", L"CZAVCmdArrangeWall", L"CZAVCmdArrange", -1},
      {L"zav_arrange_fillerwall", L"CZAVCmdArrangeFillerWall", L"CZAVCmdArrange", -1},
      {L"zav_arrange_wall_slop", L"CZAVCmdArrangeSlopWall", L"CZAVCmdArrange", -1},
      {L"zav_arrange_wall_batch", L"CZAVCmdArrangeWallBatch", L"CZAVSelectCmd", -1},
      {L"zav_arrange_column", L"CZAVCmdArrangeColumn", L"CZAVCmdArrange", -1},
      {L"zav_arrange_beam", L"CZAVCmdArrangeBeam", L"CZAVCmdArrange", -1},
      {L"zav_arrange_window", L"CZAVCmdArrangeWindow", L"CZAVCmdArrange", -1},
      {L"zav_arrange_WallYMJ", L"CZAVCmdArrangeWallYMJ", L"CZAVCmdArrange", -1},
      {L"zav_arrange_brace", L"CZAVCmdArrangeBrace", L"CZAVCmdArrange", -1},
      {L"zav_arrange_ringbeam", L"CZAVCmdArrangeRingBeam", L"CZAVCmdArrange", -1},
      {L"zav_arrange_hole", L"CZAVCmdArrangeHole", L"CZAVCmdArrange", -1},
      {L"zav_arrange_ymj", L"CZAVCmdArrangeYmj", L"CZAVCmdArrange", -1},
      {L"zav_put_roomhole", L"CZAVCmdArrangeRoomHole", L"CZAVCmdArrange", -1},
      {L"zav_arrange_plao", L"CZAVCmdArrangePlao", L"CZAVCmdArrange", -1},
      {L"zav_arrange_ytb", L"CZAVCmdArrangeYTB", L"CZAVCmdArrange", -1},
      {L"zav_arrange_ktb", L"CZAVCmdArrangeKTB", L"CZAVCmdArrange", -1},
      {L"zav_arrange_ty", L"CZAVCmdArrangeTY", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_beam_dead", L"CZAVCmdArrangeLoadBeamDead", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_beam_live", L"CZAVCmdArrangeLoadBeamLive", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_column_dead_x", L"CZAVCmdArrangeLoadColumnDeadX", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_column_dead_y", L"CZAVCmdArrangeLoadColumnDeadY", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_column_live_x", L"CZAVCmdArrangeLoadColumnLiveX", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_column_live_y", L"CZAVCmdArrangeLoadColumnLiveY", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_node_dead", L"CZAVCmdArrangeLoadNodeDead", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_node_live", L"CZAVCmdArrangeLoadNodeLive", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_subbeam_dead", L"CZAVCmdArrangeLoadSubBeamDead", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_subbeam_live", L"CZAVCmdArrangeLoadSubBeamLive", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_window_dead", L"CZAVCmdArrangeLoadWindowDead", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_window_live", L"CZAVCmdArrangeLoadWindowLive", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_pick", L"CZAVCmdPickLoadArrange", L"CZAVCmdArrange", -1},
      {L"zav_arrange_colcap", L"CZAVCmdArrangeColCap", L"CZAVCmdArrange", -1},
      {L"zav_arrange_load_moving", L"CZAVCmdArrangeLoadMoving", L"m4vLineCmd", -1},
      {L"zav_skinload", L"CZAVCmdArrangeSkinLoad", L"CZAVCmdArrange", -1},
      {L"zav_skindirection", L"CZAVCmdArrangeSkinDirection", L"CZAVCmdArrange", -1},
      {L"zav_arrange_petrodevice", L"CZAVCmdArrangePetroDevice", L"CZAVCmdArrange", -1},
      {L"zav_arrange_column_jg", L"CZAVCmdArrangeColumnJG", L"CZAVCmdArrange", -1},
      {L"zav_arrange_beam_jg", L"CZAVCmdArrangeBeamJG", L"CZAVCmdArrange", -1},
      {L"zav_arrange_colfoot", L"CZAVCmdArrangeColFoot", L"CZAVCmdArrange", -1},
      {L"zav_arrange_fbeam", L"CZAVCmdArrangeFBeam", L"CZAVCmdArrange", -1},
      {L"zav_arrange_pile", L"CZAVCmdArrangePile", L"CZAVCmdArrange", -1},
      {L"zav_petrodeviceeditsupportnode", L"CZAVCmdEditPetroDeviceSupportNode", L"CZAVCmd", -1},
      {L"zav_arrange_dj", L"CZAVCmdArrangeDJ", L"CZAVCmdArrange", -1},
      {L"zav_arrange_dais", L"CZAVCmdArrangeDais", L"CZAVCmdArrange", -1},
      {L"zav_arrange_sloperoof", L"CZAVCmdArrangeSlopeRoof", L"CZAVSelectCmd", -1},
      // Copy of element loads
      {L"zav_copyelementload", L"CZAVCmdCopyElementLoad", L"CZAVSelectCmd", -1},
      // Nodes passed down
      {L"zav_nodedown", L"CZAVCmdNodeDown", L"CZAVSelectCmd", -1},
      // Skin materials
      {L"zav_edit_skinmaterial", L"CZAVCmdSkinMaterial", L"CZAVSelectCmd", -1},
      {L"zav_edit_del_skinmaterial", L"CZAVDelCmdSkinMaterial", L"CZAVSelectCmd", -1},
      // Space-frame properties, line loads and wall prestress
      {L"zav_AutoTrussProp", L"CZAVCmdAutoSetFrameProperty", L"CZAVSelectCmd", -1},
      {L"zav_SetTrussProp", L"CZAVCmdSetFrameProperty", L"CZAVSelectCmd", -1},
      {L"zav_BatPutLineNodeLoad", L"CZAVCmdLineNodeLoad", L"CZAVSelectCmd", -1},
      {L"zav_WallPrestress", L"CZAVCmdPrestress", L"CZAVSelectCmd", -1},
      {L"zav_Del_Prestress", L"CZAVCmdDelPrestress", L"CZAVSelectCmd", -1},
      {L"zav_Def_WallPrestress", L"CPreStressSet", L"CZAVCmd", -1},
      {L"zav_PreStressPara", L"CZAVCmdPrestressPara", L"CZAVCmd", -1},
      {L"zav_AutoSetSpaceLoad", L"CZAVCmdAutoSetSpaceLoad", L"CZAVSelectCmd", -1},
      // Column caps, precast slab definitions and data hand-over
      {L"zav_cutout_colcap", L"CZAVCmd_lq", L"CZAVCmd", -1},
      {L"zav_arrange_handworkcutcolcap", L"CZAVCmdArrange_HandworkCutColCap", L"CZAVSelectCmd", -1},
      {L"zav_def_precastslab", L"CZAVCmd_PrecastSlabDef", L"CZAVCmd", -1},
      {L"zav_PassZAVNDData", L"CZAVCmd_PassZAVNDData", L"CZAVCmd", -1},
      // Prefabricated-component statistics
      {L"zav_static_yz", L"CStaticCurBzcYzl", L"CZAVCmd", -1},
      {L"zav_static_yzAll", L"CStaticAllBzcYzl", L"CZAVCmd", -1},
      {L"zav_static_yzset", L"CStaticYzSet", L"CZAVCmd", -1},
  };
  return rows;
}

namespace {
const TableRegistration kStoreyArrangeRegistration(StoreyArrangeTable());
}  // namespace

}  // namespace zavreg
