// The axis-input commands and the empty whole-building node forming.
#include <commands/CmdServices.h>
#include <commands/ZAVCmd.h>
#include <registration/CommandRegistration.h>

#include "axisinput/AxisInput.h"

namespace {

// "OrthoAxis" (kind 0) and "zav_importdwg" (kind 2): validity, selection cleared, input.
template <int kKind>
class ClearingAxisInput : public CZAVCmd {
 public:
  void Do() override {
    if (!IsCommandValid()) return;
    zavcmd::Services().ClearSelectionAndProperties();
    RunAxisInput(kKind);
  }
};

class CZAVCmdOrthoAxis : public ClearingAxisInput<0> {
  ZAV_COMMAND_DECLARE(CZAVCmdOrthoAxis)
};
class CZAVCmdImportDwg : public ClearingAxisInput<2> {
  ZAV_COMMAND_DECLARE(CZAVCmdImportDwg)
};

class CZAVCmdArcAxis : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdArcAxis)
 public:
  void Do() override {
    if (!IsCommandValid()) return;
    CZAVCmd::Do();
    RunAxisInput(1);
  }
};

// No validity test of its own (the spatial module's skin and load layers are not built, so
// there is nothing to close first).
class CZAVCmdArcAxisEx : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdArcAxisEx)
 public:
  void Do() override {
    CZAVCmd::Do();
    RunAxisInput(2);
  }
};

class CZAVCmdFormNodeEx : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdFormNodeEx)
 public:
  void Do() override {}
};

ZAV_COMMAND_DEFINE(CZAVCmdOrthoAxis)
ZAV_COMMAND_DEFINE(CZAVCmdImportDwg)
ZAV_COMMAND_DEFINE(CZAVCmdArcAxis)
ZAV_COMMAND_DEFINE(CZAVCmdArcAxisEx)
ZAV_COMMAND_DEFINE(CZAVCmdFormNodeEx)
ZAV_REGISTER_COMMAND(CZAVCmdOrthoAxis, L"OrthoAxis")
ZAV_REGISTER_COMMAND(CZAVCmdImportDwg, L"zav_importdwg")
ZAV_REGISTER_COMMAND(CZAVCmdArcAxis, L"ArcAxis")
ZAV_REGISTER_COMMAND(CZAVCmdArcAxisEx, L"ArcAxisEx")
ZAV_REGISTER_COMMAND(CZAVCmdFormNodeEx, L"zav_formnodeex")

}  // namespace
