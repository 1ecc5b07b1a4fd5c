// Command names of water-pool, oil-tank, foundation-module and photovoltaic commands, registered at library load.
// One row per name, as the host, ribbon and scripts call it, with its command class, the
// class it derives from and its registration flags (-1: registered without flags).
#include "registration/CommandTables.h"

namespace zavreg {

const std::vector<CommandTableRow>& PoolTankFoundationPvTable() {
  static const std::vector<CommandTableRow> rows = {
      // Pool partitions
      {L"zav_arrange_poolpsg", L"CZAVCmdArrangePSG", L"m4vPolylineCmd", -1},
      {L"zav_delete_poolpsg", L"CZAVCmdDeletePSG", L"CZAVCmdArrange", -1},
      // Water pools and foundation values
      {L"zav_poolproperty_room", L"CZAVCmdModifyPoolRoom", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_raft", L"CZAVCmdModifyPoolRaft", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_del", L"CZAVCmdDeletePoolGJ", L"CZAVCmdModifyPoolRaft", -1},
      {L"zav_waterpress_add", L"CZAVCmdModifyPoolLoadFwk", L"CZAVCmdModifyPoolRoom", -1},
      {L"zav_vertsoilpress_add", L"CZAVCmdModifyPoolLoadFsvk", L"CZAVCmdArrange", -1},
      {L"zav_horzsoilpress_add", L"CZAVCmdModifyPoolLoadFepk", L"CZAVCmdArrange", -1},
      {L"zav_dmdz_add", L"CZAVCmdModifyPoolLoadqmk", L"CZAVCmdArrange", -1},
      {L"zav_outwaterpress_add", L"CZAVCmdModifyPoolLoadqgwk", L"CZAVCmdArrange", -1},
      {L"zav_tempload_add", L"CZAVCmdModifyPoolLoadFtk", L"CZAVCmdArrange", -1},
      {L"zav_float_add", L"CZAVCmdModifyPoolLoadFloat", L"CZAVCmdArrange", -1},
      {L"zav_genpoolload", L"CZAVCmdModifyPoolLoadCalcu", L"CZAVCmd", -1},
      {L"zav_waterpress_del", L"CZAVCmdModifyPoolLoadFwkDel", L"CZAVCmdModifyPoolRoom", -1},
      {L"zav_vertsoilpress_del", L"CZAVCmdModifyPoolLoadFsvkDel", L"CZAVCmdArrange", -1},
      {L"zav_horzsoilpress_del", L"CZAVCmdModifyPoolLoadFepkDel", L"CZAVCmdArrange", -1},
      {L"zav_dmdz_del", L"CZAVCmdModifyPoolLoadqmkDel", L"CZAVCmdArrange", -1},
      {L"zav_outwaterpress_del", L"CZAVCmdModifyPoolLoadqgwkDel", L"CZAVCmdArrange", -1},
      {L"zav_tempload_del", L"CZAVCmdModifyPoolLoadFtkDel", L"CZAVCmdArrange", -1},
      {L"zav_float_del", L"CZAVCmdModifyPoolLoadFloatDel", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_slab", L"CZAVCmdModifyPoolSlab", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_wall", L"CZAVCmdModifyPoolWall", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_column", L"CZAVCmdModifyPoolCOLUMN1", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_column2", L"CZAVCmdModifyPoolCOLUMN2", L"CZAVCmdArrange", -1},
      {L"zav_poolproperty_default", L"CZAVCmdPoolGJRefresh", L"CZAVCmd", -1},
      {L"zav_modify_pilek", L"CZAVCmdModifyPileK", L"CZAVSelectCmd", -1},
      {L"zav_modify_botz", L"CZAVCmdModifyJCElevat", L"CZAVSelectCmd", -1},
      {L"zav_modify_soilk", L"CZAVCmdModifyJCRigidity", L"CZAVSelectCmd", -1},
      {L"zav_modify_soilcap", L"CZAVCmdModifyJCSoilCap", L"CZAVSelectCmd", -1},
      {L"zav_modify_soilh", L"CZAVCmdModifyJCHSoil", L"CZAVSelectCmd", -1},
      // Oil tanks
      {L"zav_QuirelPropertyRaft", L"CZAVCmdModifyQVNRaft", L"CZAVCmdModifyPoolRaft", -1},
      {L"zav_QuirelPropertyWall", L"CZAVCmdModifyQVNWall", L"CZAVCmdArrange", -1},
      {L"zav_QuirelPropertyDel", L"CZAVCmdDeleteQVNGJ", L"CZAVCmdModifyQVNRaft", -1},
      {L"zav_QuirelPropertyDefault", L"CZAVCmdQVNGJRefresh", L"CZAVCmd", -1},
      {L"zav_QuirelOilAdd", L"CZAVCmdModifyQVNLoadLiquid", L"CZAVCmdModifyPoolRoom", -1},
      {L"zav_QuirelWaterAdd", L"CZAVCmdModifyQVNLoadWater", L"CZAVCmdModifyQVNLoadLiquid", -1},
      {L"zav_QuirelSnowAdd", L"CZAVCmdModifyQVNLoadSnow", L"CZAVCmdArrange", -1},
      {L"zav_QuirelFloatAdd", L"CZAVCmdModifyQVNLoadFloat", L"CZAVCmdArrange", -1},
      {L"zav_QuirelOilDel", L"CZAVCmdDelQVNLoadLiquid", L"CZAVCmdModifyQVNLoadLiquid", -1},
      {L"zav_QuirelWaterDel", L"CZAVCmdDelQVNLoadWater", L"CZAVCmdModifyQVNLoadWater", -1},
      {L"zav_QuirelSnowDel", L"CZAVCmdDelQVNLoadSnow", L"CZAVCmdModifyQVNLoadSnow", -1},
      {L"zav_QuirelFloatDel", L"CZAVCmdDelQVNLoadFloat", L"CZAVCmdModifyQVNLoadFloat", -1},
      {L"zav_QuirelGenLoad", L"CZAVCmdModifyQVNLoadCalcu", L"CZAVCmdModifyPoolLoadCalcu", -1},
      // Quick oil-tank model
      {L"zav_fast_modelQVN", L"CZAVCmdFastModelQVN", L"CZAVCmd", -1},
      // Pile cap around piles
      {L"zav_dais_round", L"cmdRoundDais", L"m4vPolylineCmd", -1},
      // Box structures
      {L"zav_BOXDEFINE", L"CBoxDefineCmd", L"CZAVCmd", -1},
      {L"zav_BOXLib", L"CBoxLibCmd", L"CZAVCmd", -1},
      {L"zav_BOXLAY", L"CBoxLayOutCmd", L"m4vParallelLineCmd", 2},
      // Photovoltaic supports
      {L"zav_VORNA_setPara", L"CZAVCmdVORNA_SetPara", L"CZAVCmd", -1},
      {L"zav_VORNA_QuickModel", L"ZAVCmd_VORNAQuickModel", L"CZAVCmd", -1},
      {L"zav_VORNAFRAMEDISCAL", L"CZAVTools_VORNA", L"CZAVCmd", -1},
      {L"zav_UNITMANAGER", L"CZAVVORNA_UNITManager", L"CZAVCmd", -1},
      {L"zav_VORNA_AutoSetLoad", L"CZAVVORNA_AutoSetLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowLoad", L"CZAVCmdVORNA_ShowLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowDeadLoad", L"CZAVCmdVORNA_ShowDeadLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowLiveLoad", L"CZAVCmdVORNA_ShowLiveLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowXWindLoad", L"CZAVCmdVORNA_ShowXWindLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowAXWindLoad", L"CZAVCmdVORNA_ShowAXWindLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowYWindLoad", L"CZAVCmdVORNA_ShowYWindLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowAYWindLoad", L"CZAVCmdVORNA_ShowAYWindLoad", L"CZAVCmd", -1},
      {L"zav_VORNA_ShowASnowLoad", L"CZAVCmdVORNA_ShowSnowLoad", L"CZAVCmd", -1},
      {L"zav_Unitshowhide", L"CZAVCmdVORNAUnitShowHide", L"CZAVCmd", -1},
      {L"zav_VORNA_arrange_xigan", L"CZAVCmdArrangeXiGan_VORNA", L"CZAVCmdArrangeBrace", -1},
      {L"zav_VORNA_del_xigan", L"CZAVCmdDelXiGan_VORNA", L"CZAVSelectCmd", -1},
  };
  return rows;
}

namespace {
const TableRegistration kPoolTankFoundationPvRegistration(PoolTankFoundationPvTable());
}  // namespace

}  // namespace zavreg
