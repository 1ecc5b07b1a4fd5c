// Commands whose work waits for parts of the library not built yet (member replacement, braces,
// rafts, project comparison, property sets, strengthening, portal-frame wizards, filler walls,
// the member display window). Each runs by name, takes the project test of its base where it
// has one, says once what it waits for ("<what>: not available") and changes nothing.
#include <memory>
#include <vector>

#include <cadfw.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "commands/CmdServices.h"
#include "commands/ZAVCmd.h"
#include "registration/CommandRegistration.h"

namespace {

struct WaitingRow {
  const wchar_t* name;
  const wchar_t* waitsFor;
  short flags;        // -1: registered without flags
  bool needsProject;  // the project test of CZAVCmd
};

constexpr WaitingRow kWaiting[] = {
    {L"zav_elereplace_wall", L"member replacement", -1, true},
    {L"zav_elereplace_window", L"member replacement", -1, true},
    {L"zav_elereplace_beam", L"member replacement", -1, true},
    {L"zav_elereplace_column", L"member replacement", -1, true},
    {L"zav_elereplace_brace", L"member replacement", -1, true},
    {L"zav_elereplace_load", L"member replacement", -1, true},
    {L"zav_connect_node", L"node connection list", -1, true},
    {L"zav_msgjwizard", L"portal-frame wizard", 2, true},
    {L"zav_msgjwizardex", L"portal-frame wizard", 2, true},
    {L"zav_msgjYucPlPara", L"portal-frame parameters", -1, true},
    {L"zav_custommatherial", L"custom materials", -1, true},
    {L"zav_ImportDef", L"definition import", -1, true},
    {L"zav_group", L"member group window", -1, true},
    {L"zav_grp_property", L"property-set window", -1, true},
    {L"zav_property", L"property-set window", -1, true},
    {L"zav_jgxxsetup", L"strengthening", -1, true},
    {L"zav_lcyxxssetup", L"strengthening", -1, true},
    {L"zav_newjgzf", L"strengthening record", -1, true},
    {L"zav_djcl_ssz", L"rafts", -1, true},
    {L"zav_djcl_snfmhssz", L"rafts", -1, true},
    {L"zav_djcl_sntjbz", L"rafts", -1, true},
    {L"zav_djcl_htjmz", L"rafts", -1, true},
    {L"zav_djcl_gjhntz", L"rafts", -1, true},
    {L"zav_djcl_del", L"rafts", -1, true},
    {L"zav_RaftY_add", L"rafts", -1, true},
    {L"zav_rafty_delete", L"rafts", -1, true},
    {L"zav_rafty_query", L"rafts", -1, true},
    {L"zav_CompareProj", L"project comparison", -1, true},
    {L"zav_showcompareproj", L"project comparison", -1, true},
    {L"zav_clearcompareproj", L"project comparison", -1, true},
    {L"zav_fillerWall_toWall", L"filler walls", -1, true},
    {L"zav_showhide", L"member display window", -1, true},
};

class WaitingCmd : public CZAVCmd {
 public:
  explicit WaitingCmd(const WaitingRow& row) : row_(row) {}
  int IsCommandValid() override { return row_.needsProject ? CZAVCmd::IsCommandValid() : 1; }
  void Do() override { zavcmd::LogNotAvailable(row_.waitsFor); }

 private:
  const WaitingRow& row_;
};

// "zav_breakbrace3d": braces live on the spatial storey; elsewhere there is nothing to break.
class CZAVCmdBreakBrace3D : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdBreakBrace3D)
  void Do() override {
    const CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
    if (current && current->IsSpace()) zavcmd::LogNotAvailable(L"braces");
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdBreakBrace3D)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdBreakBrace3D, L"zav_breakbrace3d", 2)

// The registrations live as long as the library.
struct WaitingRegistrations {
  WaitingRegistrations() {
    for (const WaitingRow& row : kWaiting) {
      auto* cmd = new WaitingCmd(row);
      regs.push_back(row.flags < 0 ? std::make_unique<zavreg::CommandRegistration>(CString(row.name), cmd)
                                   : std::make_unique<zavreg::CommandRegistration>(CString(row.name), cmd, row.flags));
    }
  }
  std::vector<std::unique_ptr<zavreg::CommandRegistration>> regs;
};
const WaitingRegistrations g_waiting;

}  // namespace
