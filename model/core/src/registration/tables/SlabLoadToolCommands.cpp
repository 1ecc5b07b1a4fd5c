// Command names of slab, precast, load, display and tool commands, registered at library load.
// One row per name, as the host, ribbon and scripts call it, with its command class, the
// class it derives from and its registration flags (-1: registered without flags).
#include "registration/CommandTables.h"

namespace zavreg {

const std::vector<CommandTableRow>& SlabLoadToolTable() {
  static const std::vector<CommandTableRow> rows = {
      // Alignment of members
      {L"zav_align_column2down", L"CZAVCmdAlignColumn2Down", L"CZAVCmdAlign", -1},
      {L"zav_align_column2column", L"CZAVCmdAlignColumn2Column", L"CZAVCmdAlign", -1},
      {L"zav_align_column2wall", L"CZAVCmdAlignColumn2Wall", L"CZAVCmdAlign", -1},
      {L"zav_align_column2beam", L"CZAVCmdAlignColumn2Beam", L"CZAVCmdAlign", -1},
      {L"zav_align_beam2down", L"CZAVCmdAlignBeam2Down", L"CZAVCmdAlign", -1},
      {L"zav_align_beam2beam", L"CZAVCmdAlignBeam2Beam", L"CZAVCmdAlign", -1},
      {L"zav_align_beam2wall", L"CZAVCmdAlignBeam2Wall", L"CZAVCmdAlign", -1},
      {L"zav_align_beam2column", L"CZAVCmdAlignBeam2Column", L"CZAVCmdAlign", -1},
      {L"zav_align_wall2down", L"CZAVCmdAlignWall2Down", L"CZAVCmdAlign", -1},
      {L"zav_align_wall2beam", L"CZAVCmdAlignWall2Beam", L"CZAVCmdAlign", -1},
      {L"zav_align_wall2wall", L"CZAVCmdAlignWall2Wall", L"CZAVCmdAlign", -1},
      {L"zav_align_wall2column", L"CZAVCmdAlignWall2Column", L"CZAVCmdAlign", -1},
      {L"zav_align_all", L"CZAVCmdAlignAll", L"CZAVCmdAlign", -1},
      {L"zav_align_refrence", L"CZAVCmdAlignByRefrence", L"CZAVCmdAlign", -1},
      // Special slabs and precast slab definitions
      {L"zav_arrange_steelslab", L"CZAVCmdArrangeSteelSlab", L"CZAVCmdArrange", -1},
      {L"zav_arrange_precastslab", L"CZAVCmdArrangePrecastSlab", L"CZAVCmdArrange", -1},
      {L"zav_arrange_precastLshapeslab", L"CZAVCmdArrangePrecastLShapeSlab", L"CZAVCmdArrange", -1},
      {L"zav_arrange_precastPolyslab", L"CZAVCmdArrangePrecastPolYSlab", L"CZAVCmdArrange", -1},
      {L"zav_modify_precastslab", L"CZAVCmdModifyPrecastSlab", L"CZAVCmdArrange", -1},
      {L"zav_arrange_hollowslab", L"CZAVCmdArrangeHollowSlab", L"CZAVCmdPick", -1},
      {L"zav_arrange_midSlab", L"CZAVCmdArrangeMidSlab", L"CZAVCmdArrange", -1},
      {L"zav_modify_MidSlab", L"CZAVCmdModifyMidSlab", L"CZAVCmdArrange", -1},
      {L"zav_delete_PCSlab", L"CZAVCmdDeletePreCastSlab", L"CZAVSelectCmd", -1},
      {L"ZAV_CheckHoleLoc", L"CCheckHoleLoc", L"CZAVCmd", -1},
      {L"zav_def_precastDTslab", L"CZAVCmd_PrecastDTSlabDef", L"CZAVCmd", -1},
      {L"zav_def_precastReinslab", L"CZAVCmd_PrecastReinSlabDef", L"CZAVCmd", -1},
      // Precast members and imported holes and embedded parts
      {L"zav_arrange_column_yz", L"CZAVCmdArrangeColumnYZ", L"CZAVSelectCmd", -1},
      {L"zav_arrange_beam_yz", L"CZAVCmdArrangeBeamYZ", L"CZAVSelectCmd", -1},
      {L"zav_arrange_wall_yz", L"CZAVCmdArrangeWallYZ", L"CZAVSelectCmd", -1},
      {L"zav_arrange_Fillwall_yz", L"CZAVCmdArrangeFillWallYZ", L"CZAVSelectCmd", -1},
      {L"zav_arrange_slab_yz", L"CZAVCmdArrangeSlabYZ", L"CZAVCmdArrange", -1},
      {L"zav_arrange_stair_yz", L"CZAVCmdArrangeStairYZ", L"CZAVCmdArrange", -1},
      {L"zav_delete_yz", L"CZAVCmdDeleteYz", L"CZAVSelectCmd", -1},
      {L"zav_GetYmjFromDWG", L"CImportYmj", L"CZAVCmd", -1},
      {L"zav_GetSlabHoleFromDWG", L"CImportSlabHole", L"CZAVCmd", -1},
      {L"zav_ImportRavitHole", L"CImportRavitHole", L"CZAVCmd", -1},
      {L"zav_ImportElecHole", L"CImportElecHole", L"CZAVCmd", -1},
      {L"zav_ImportRavitWallYMJ", L"CImportRavitWallYMJ", L"CZAVCmd", -1},
      {L"zav_ImportElecWallYMJ", L"CImportElecWallYMJ", L"CZAVCmd", -1},
      {L"zav_StaticPcSlabNum", L"CStaticPcSlabNum", L"CZAVCmd", -1},
      {L"zav_MergeYzgjChanged", L"CMergeYzgjChanged", L"CZAVCmd", -1},
      // Crane loads
      {L"zav_dchbz", L"CZAVCmdDCHBZ", L"CZAVSelectCmd", -1},
      {L"zav_dchmodify", L"CZAVCmdDCHModify", L"CZAVSelectCmd", -1},
      {L"zav_dchseldel", L"CZAVCmdDCHSelectDel", L"CZAVSelectCmd", -1},
      {L"zav_dchloadshow", L"CZAVCmdDCHLoadShow", L"CZAVCmd", -1},
      {L"zav_dchshow", L"CZAVCmdDCHShow", L"CZAVCmd", -1},
      // Import of drawings and data
      {L"ZAV_DwgImport", L"CZAVCmdDwgImport", L"CZAVCmd", -1},
      {L"ZAV_DataImport", L"CZAVCmdDataImport", L"CZAVCmd", -1},
      // Member number labels
      {L"showgjbh", L"CZAVCmdShowgjbh", L"CZAVSelectCmd", -1},
      // Section labels
      {L"zav_showsection", L"CZAVCmdShowSection", L"CZAVCmd", 2},
      {L"zav_showsectioncolumn", L"CZAVCmdShowSectionColumn", L"CZAVCmd", 2},
      {L"zav_showsectionbeam", L"CZAVCmdShowSectionBeam", L"CZAVCmd", 2},
      // Slab query
      {L"zav_slabquery", L"CZAVCmdSlabQuery", L"CZAVSelectCmd", -1},
      // Folded slabs
      {L"zav_modify_foldedSlabWidth", L"CZAVCmdModifyFoldedSlabWidth", L"CZAVSelectCmd", -1},
      {L"zav_del_foldslab", L"CZAVDelFoldSlab", L"CZAVSelectCmd", -1},
      {L"zav_foldslab_chgH", L"CZAVFoldSlabChgH", L"CZAVSelectCmd", -1},
      // Copy between storeys
      {L"zav_load_cjcopy", L"CZAVCmdLoadCJCopy", L"CZAVCmd", -1},
      {L"zav_slab_cjcopy", L"CZAVCmdSlabCJCopy", L"CZAVCmd", -1},
      {L"zav_yzgj_cjcopy", L"CZAVCmdYzgjCJCopy", L"CZAVCmd", -1},
      // Editing across storeys
      {L"zav_layercjbj", L"CZAVCmdLayerCjbj", L"CZAVCmd", -1},
      // Section lists of the section library
      {L"display_column_sscses", L"DisplayColumnSSCSes", L"CZAVCmd", -1},
      {L"display_beam_sscses", L"DisplayBeamSSCSes", L"CZAVCmd", -1},
      {L"display_brace_sscses", L"DisplayBraceSSCSes", L"CZAVCmd", -1},
      {L"display_24_sscses", L"Display24SSCSes", L"CZAVCmd", -1},
      {L"write_column_sscses", L"WriteColumnSSCSes", L"CZAVCmd", -1},
      {L"write_beam_sscses", L"WriteBeamSSCSes", L"CZAVCmd", -1},
      {L"write_brace_sscses", L"WriteBraceSSCSes", L"CZAVCmd", -1},
      // Model check and repair
      {L"zav_Repair", L"CZAVRepairCmd", L"CZAVCmd", -1},
      {L"rrrr", L"CZAVReCallMaxIDCmd", L"CZAVCmd", -1},
      {L"zav_RepairEx", L"CZAVRepairExCmd", L"CZAVCmd", -1},
      {L"zav_repairreloaddef", L"CZAVRepairLoad", L"CZAVCmd", -1},
      {L"zav_repairAddLoadDefInGrp", L"CZAVRepairLoad_AddNoInGrpDef", L"CZAVCmd", -1},
      {L"zav_repairClearEntName", L"CZAVRepairLoad_ClearName", L"CZAVCmd", -1},
      {L"zav_repairCleanDef", L"CZAVRepairDef_Cleanup", L"CZAVCmd", -1},
      {L"zav_repairAddDefInGrp", L"CZAVRepair_AddDefInGrp", L"CZAVCmd", -1},
      {L"ff", L"CZAVT", L"CZAVCmd", -1},
      {L"zav_ChRepair", L"CZAVCheckAndRepair", L"CZAVCmd", -1},
      {L"ggg", L"CZAVG", L"CZAVCmd", -1},
      {L"zav_repairReCalSlabCenter", L"CVKReCalSlabCenter", L"CZAVCmd", -1},
      {L"zav_repairReBuilding", L"CZAVRepair_ReBuilding", L"CZAVCmd", -1},
      {L"zav_repairClearDef", L"CZAVRepair_ClearDef", L"CZAVCmd", -1},
      {L"zav_repairSlabY", L"CZAVRepair_SlabY", L"CZAVCmd", -1},
      {L"zav_ClearUnusedDef", L"CZAVRepair_ClearUnusedDef", L"CZAVCmd", -1},
      // Developer tools and tests
      {L"deletetmplayer", L"CDeleteTmpLayer", L"CZAVCmd", -1},
      {L"shownodetext", L"CShowNodeText", L"CZAVCmd", -1},
      {L"resetskinlayer", L"CResetSkinLayer", L"CZAVCmd", -1},
      {L"fctest", L"CFCTest", L"CZAVCmd", -1},
      {L"dkrtest", L"CTest", L"CZAVCmd", -1},
      {L"redlyr", L"CRedlyr", L"CZAVCmd", -1},
      {L"zav_showsupport", L"CZAVCmdShowSupport", L"CZAVSelectCmd", -1},
      {L"clearunvaliddata", L"CClearUnValidData", L"CZAVCmd", -1},
      {L"clearallid", L"ClearAllId", L"CZAVCmd", -1},
      {L"resetallid", L"CResetAllId", L"CZAVCmd", -1},
      {L"NormalizeXY", L"CNormalizeXY", L"CZAVCmd", -1},
      {L"zavtest", L"CTest1", L"CZAVCmd", -1},
      {L"polyoffset", L"CPolyOffset", L"CZAVCmd", -1},
      {L"polyand", L"CPolyAnd", L"CZAVCmd", -1},
      {L"polyor", L"CPolyOr", L"CZAVCmd", -1},
      {L"openNewEdit", L"COpenNewEdit", L"CZAVCmd", -1},
      {L"closeNewEdit", L"CCloseNewEdit", L"CZAVCmd", -1},
      {L"rst", L"CRstIdNew", L"CZAVCmd", -1},
      {L"BreakBrace", L"CBreakBrace", L"CZAVCmd", -1},
      {L"zav_repair_u_beam_section", L"CRepairVOKLAN", L"CZAVCmd", -1},
      {L"zav_extend_wall_length", L"CExtendWallLength", L"CZAVSelectCmd", -1},
      {L"zav_gettuceng", L"gettuceng", L"CZAVCmd", -1},
      {L"zav_disanfang", L"disanfang", L"CZAVCmd", -1},
  };
  return rows;
}

namespace {
const TableRegistration kSlabLoadToolRegistration(SlabLoadToolTable());
}  // namespace

}  // namespace zavreg
