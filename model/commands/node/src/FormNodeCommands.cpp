// "zav_formnode": the grid network of the current standard storey formed again (its pending
// temporary curves taken in, lines cut at their crossings, nodes made), and on request that of
// every other standard storey; "zav_edit_move_module_space": registered, does nothing.
#include <cwchar>

#include <cadfw.h>
#include <zavshost.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "axisinput/AxisInput.h"
#include "commands/ZAVCmd.h"
#include "core/ModelInput.h"
#include "draw/TempGridCurves.h"
#include "grid/AlgorithmGrid.h"
#include "registration/CommandRegistration.h"

namespace {

// 1 the current storey, 2 the whole building, -1 nothing. A script chooses by its parameter:
// none or one reading as 0 is the whole building, any other number nothing.
int FormNodeScope() {
  if (IsRunScript()) {
    CString param, name, value;
    if (!GetScriptParam(param)) return 2;
    // "-NAME VALUE" or the value alone.
    if (!ParseParm(param, name, value) || value.IsEmpty()) value = param;
    return std::wcstol(value.GetString(), nullptr, 10) != 0 ? -1 : 2;
  }
  int style = -1;
  AskFormNodeStyle(style);
  return style;
}

// Reads the storey's nodes and grid lines, cuts the lines at their crossings and writes them.
void RecutStorey(CZAVBzcInfo* storey) {
  CAlgorithmGrid alg(storey, 0, GetNodeMergeDistance());
  alg.Init();
}

class CZAVCmdFormNode2 : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdFormNode2)
  void Do() override {
    const int scope = FormNodeScope();
    if (scope < 0) return;
    CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
    if (!current) return;
    EntityEditScope edit;
    // The pending curves are taken in on the current storey; without any it is re-cut alone.
    if (!FormGridFromTempCurves(current)) RecutStorey(current);
    if (scope != 2) return;
    for (CZAVBzcInfo* storey : GetStandardStoreys())
      if (storey != current) RecutStorey(storey);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdFormNode2)
ZAV_REGISTER_COMMAND(CZAVCmdFormNode2, L"zav_formnode")

class CZAVCmdMoveSpace : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdMoveSpace)
  void Do() override {}
};
ZAV_COMMAND_DEFINE(CZAVCmdMoveSpace)
ZAV_REGISTER_COMMAND(CZAVCmdMoveSpace, L"zav_edit_move_module_space")

}  // namespace
