// "zav_modify_load_slab_dead", "zav_modify_load_slab_live" and "zav_modify_load_slab_deadlive":
// the surface loads of picked rooms and cantilever slabs from the slab-load window (1140). A
// 9999 stored takes the default of the member's own standard storey. Under a custom load case
// the dead and live commands write only the real property "L_<case>". Mid-storey slabs are not
// built: nothing of that kind can be picked.
#include <cwchar>
#include <utility>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <base/EntityProperties.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <display/MemberLabels.h>
#include <plao/ZAVPlao.h>
#include <registration/CommandRegistration.h>
#include <slab/ZAVSlab.h>

#include "edit/SlabCommands.h"
#include "edit/SlabPickCommand.h"

namespace {

constexpr double kDefault = 9999.0;

const ToolWindowWords kLoadWindow{1140,
                                  L"修改荷载",
                                  {{L"dead", FieldKind::Real},
                                   {L"live", FieldKind::Real},
                                   {L"both", FieldKind::Whole},
                                   {L"restore", FieldKind::Whole}}};

bool ApplyWindowWords(const WindowValues& v) {
  SlabLoadWindowValues& w = SlabLoadWindow();
  if (auto it = v.find(L"dead"); it != v.end()) w.dead = it->second;
  if (auto it = v.find(L"live"); it != v.end()) w.live = it->second;
  if (auto it = v.find(L"both"); it != v.end()) w.both = it->second != 0;
  if (auto it = v.find(L"restore"); it != v.end()) w.restore = it->second != 0;
  return true;
}

CString CaseProperty(int loadCase) {
  CString name;
  name.Format(L"L_%d", loadCase);
  return name;
}

std::wstring Label(const wchar_t* format, double a, double b = 0) {
  wchar_t buf[64];
  std::swprintf(buf, 64, format, a, b);
  return TrimTrailingZeros(buf);
}

// loadType 1 dead, 2 live, 0 the combined command (no custom case; 9999 leaves a cantilever
// slab's property as it was). Answers the label text and, for an entity without a label, the
// label kind to show (0 none).
std::pair<std::wstring, int> WriteLoads(CZAVEntity* e, int loadType) {
  double dead = 0, live = 0;
  GetSlabLoadValues(loadType == 0 ? 2 : loadType, dead, live);
  const bool both = loadType == 0 || SlabLoadWindow().both;
  const int loadCase = loadType == 0 ? 0 : GetCurLoadCaseId();
  auto* slab = CZAVSlab::Cast(e);
  auto* plao = CZAVPlao::Cast(e);
  if (!slab && !plao) return {};
  {
    EntityWriteScope w(e);
    if (loadCase > 0) {
      SetDoubleProperty(e, CaseProperty(loadCase), loadType == 2 ? live : dead, 1);
    } else if (slab) {
      const SlabData& own = slab->GetRecord();
      slab->SetDeadLive(loadType == 2 && !both ? own.Dead : dead, loadType == 1 && !both ? own.Live : live);
    } else if (loadType == 0) {
      plao->SetDeadLive(dead, live);
    } else {
      double ownDead = kDefault, ownLive = kDefault;
      plao->GetOwnDeadLive(ownDead, ownLive);
      plao->SetOwnDeadLive(loadType == 2 && !both ? ownDead : dead, loadType == 1 && !both ? ownLive : live);
    }
  }
  if (loadType == 0) return {Label(L"%.2f(%.2f)", dead, live), slab ? 0 : 37};
  // The label shows the values in effect: 9999 is the storey's default.
  double defaultDead = 0, defaultLive = 0;
  if (const CZAVBzcInfo* storey = e->GetStdFloorInfo()) storey->GetDeadLive(defaultDead, defaultLive);
  const double shownDead = dead == kDefault ? defaultDead : dead, shownLive = live == kDefault ? defaultLive : live;
  if (both) return {Label(L"%.2f(%.2f)", shownDead, shownLive), loadType == 1 ? 37 : (slab ? 0 : 10)};
  if (loadType == 1) return {Label(L"%.2f", shownDead), 9};
  return {Label(L"%.2f", shownLive), slab ? 0 : 10};
}

// Load type 1 dead, 2 live, 0 the combined command (which keeps the axis pick).
template <int LoadType>
class SlabLoadCommand : public SlabPickCommand {
 public:
  SlabLoadCommand()
      : SlabPickCommand(LoadType == 0 ? std::vector<int>{65, 62} : std::vector<int>{65, 62, 95}, LoadType == 0) {}
  void OnBegin() override {
    // The window opens afresh on every run: the current storey's defaults, its boxes clear.
    SlabLoadWindow() = {};
    if (const CZAVBzcInfo* storey = CModelProject::GetCurrentBzc())
      storey->GetDeadLive(SlabLoadWindow().dead, SlabLoadWindow().live);
    BeginWithWindow(kLoadWindow, ApplyWindowWords);
    // Dead 9, live 10, both 37 (also while the combined box is ticked).
    ShowMemberLabels(65, LoadType == 0 || SlabLoadWindow().both ? 37 : LoadType == 1 ? 9 : 10);
  }

 protected:
  void Write(CZAVEntity* e) override {
    const auto [label, show] = WriteLoads(e, LoadType);
    if (!label.empty()) Relabel(e, label, show);
  }
};

#define ZAV_SLAB_LOAD_COMMAND(Cls, Name, LoadType) \
  class Cls : public SlabLoadCommand<LoadType> {   \
    ZAV_COMMAND_DECLARE(Cls)                       \
  };                                               \
  ZAV_COMMAND_DEFINE(Cls)                          \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_SLAB_LOAD_COMMAND(CZAVCmdModifySlabDeadLoad, L"zav_modify_load_slab_dead", 1)
ZAV_SLAB_LOAD_COMMAND(CZAVCmdModifySlabLiveLoad, L"zav_modify_load_slab_live", 2)
ZAV_SLAB_LOAD_COMMAND(CZAVCmdModifySlabDeadLiveLoad, L"zav_modify_load_slab_deadlive", 0)

}  // namespace

SlabLoadWindowValues& SlabLoadWindow() {
  static SlabLoadWindowValues w;
  return w;
}

void GetSlabLoadValues(int loadType, double& dead, double& live) {
  const SlabLoadWindowValues& w = SlabLoadWindow();
  dead = w.dead;
  live = w.live;
  if (!w.restore) return;
  if (w.both) dead = live = kDefault;
  else if (loadType == 1) dead = kDefault;
  else live = kDefault;
}

void ResetSlabCommandState() {
  CloseToolWindow();
  SetSlabThickToApply(0);
  SetSlabCcToApply(0);
  SlabLoadWindow() = {};
  ResetTransferWayState();
  ClearLabelTexts();
}
