// The member-load commands: dead and live loads on beams (and walls), on columns in x and in y,
// on nodes and on wall openings. Each places copies of a load prototype (kind 71) of its case
// with the definition chosen from the load list of its target kind, on every picked member;
// the load-arrangement dialog decides whether loads of the same case and shape are added to or
// replaced. Secondary beams are not built: their two commands say so and change nothing.
#include <ModelProject.h>
#include <cadfw.h>
#include <core/EntityFactory.h>
#include <definitions/ZAVLoadDef.h>
#include <defservices/DefinitionReuse.h>
#include <display/DisplayConfig.h>
#include <plugin/ProjectServices.h>
#include <registration/CommandRegistration.h>

#include "arrange/ArrangeCommand.h"
#include "arrange/LoadPlacement.h"
#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"
#include "arrange/ToolWindowWords.h"

namespace {

const ToolWindowWords kLoadArrangeWindow{1446,
                                         L"选择模式",
                                         {{L"mode", FieldKind::Choice, {L"add", L"replace"}},
                                          {L"step", FieldKind::Real},
                                          {L"def", FieldKind::Whole},
                                          {L"shape", FieldKind::Whole},
                                          {L"p1", FieldKind::Real},
                                          {L"p2", FieldKind::Real},
                                          {L"p3", FieldKind::Real},
                                          {L"p4", FieldKind::Real},
                                          {L"p5", FieldKind::Real},
                                          {L"p6", FieldKind::Real}}};

void UseLoadDef(const CZAVLoadDef* def) {
  const int index = GetBlockIdIndex(def);
  SetPrototypeParam(22, def->GetID(), 0.0, &index);
  RememberLoadDef(LoadDialog().targetKind, index);
}

// The dialog's choices, and the definition chosen in the manager: by its ID, or found or added
// from its shape and values (within 0.005).
bool ApplyLoadWords(const WindowValues& v) {
  const CZAVLoadDef* chosen = nullptr;
  if (auto it = v.find(L"def"); it != v.end()) {
    chosen = CZAVLoadDef::Cast(g_pModelProject->GetObjectById(static_cast<int>(it->second)));
    const int list = LoadDialog().targetKind;
    if (!IsLiveBlock(chosen) || chosen->GetLoadKind() != list) {
      RefuseWindowWords(L"def=" + std::to_wstring(static_cast<int>(it->second)) +
                        (IsLiveBlock(chosen) ? L": not in the load list of this command"
                                             : L": no load definition with this ID"));
      return false;
    }
  } else if (auto shape = v.find(L"shape"); shape != v.end()) {
    double values[CZAVLoadDef::kValueCount] = {shape->second};
    for (int i = 1; i < CZAVLoadDef::kValueCount; ++i)
      if (auto p = v.find(L"p" + std::to_wstring(i)); p != v.end()) values[i] = p->second;
    int id = 0, created = 0;
    chosen = FindOrAddLoadDef(LoadDialog().targetKind, id, values, 2, created, CString(), 0.005);
  } else {
    for (int i = 1; i < CZAVLoadDef::kValueCount; ++i)
      if (v.count(L"p" + std::to_wstring(i))) {
        RefuseWindowWords(L"p" + std::to_wstring(i) + L": a load's values need its shape (shape=N)");
        return false;
      }
  }
  if (chosen) UseLoadDef(chosen);
  if (auto it = v.find(L"mode"); it != v.end()) LoadDialog().replace = static_cast<int>(it->second);
  if (auto it = v.find(L"step"); it != v.end()) LoadDialog().step = it->second;
  return true;
}

struct MemberLoadKind {
  std::vector<int> pick;
  int loadCase;
  int target;    // the load list of the definition manager
  int treeNode;  // the work tree's load node
  bool always;   // the load display is set in the portal-frame module too
};

class MemberLoadCommand : public CZAVCmdArrange {
 public:
  explicit MemberLoadCommand(MemberLoadKind k) : CZAVCmdArrange(71, k.pick, k.treeNode), k_(std::move(k)) {}
  void Do() override {
    CZAVCmd::Do();
    if (!IsCommandValid()) return;
    const int module = zavsvc::GetCurrentModule();
    const bool node = k_.target == -1;
    SetPickLayerList(node && module == 12 ? std::vector<int>{11} : PickLayers());
    int loadCase = k_.loadCase;
    // The node live load under a custom case in the spatial module goes as a dead one (the
    // custom case replaces it by its ID).
    if (node && loadCase == 2 && GetCurLoadCaseId() > 0 && module == 6) loadCase = 1;
    if (node) {
      ShowLoadModuleLayers(3, 0, 0);
      ShowLoadModuleLayers(2, 1, 0);
    }
    if (k_.always || module != 12) {
      const bool dead = loadCase % 2 == 1;
      zavdisp::SetShowLoadDead(dead ? 1 : 0);
      zavdisp::SetShowLoadLive(dead ? 0 : 1);
      ShowLoadsForTarget(k_.target == 21 && dead ? 21 : 0, loadCase);
    }
    if (!CreatePrototypeEntity(71, 1)) return;
    LoadDialog() = {k_.target, 0, 0.0};
    if (const int remembered = RememberedLoadDef(k_.target); remembered != -1)
      if (const auto* def = g_pModelProject->GetByIndex<CZAVLoadDef>(remembered); IsLiveBlock(def)) UseLoadDef(def);
    SetPrototypeParam(54, loadCase, 0.0, nullptr);
    if (OpenToolWindow(kLoadArrangeWindow, ApplyLoadWords)) RunWithCallback(nullptr);
    else EndArrangeSession();
    CloseToolWindow();
    RebuildWorkTreeNode(k_.treeNode);
    SetPickLayers(0);
  }

 private:
  MemberLoadKind k_;
};

#define ZAV_MEMBER_LOAD_COMMAND(Cls, Name, ...)               \
  class Cls : public MemberLoadCommand {                      \
    ZAV_COMMAND_DECLARE(Cls)                                  \
   public:                                                    \
    Cls() : MemberLoadCommand(MemberLoadKind{__VA_ARGS__}) {} \
  };                                                          \
  ZAV_COMMAND_DEFINE(Cls)                                     \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadBeamDead, L"zav_arrange_load_beam_dead", {12, 1}, 1, 12, 5380, false)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadBeamLive, L"zav_arrange_load_beam_live", {12, 1}, 2, 12, 5380, false)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadColumnDeadX, L"zav_arrange_load_column_dead_x", {11}, 1, 11, 5382, false)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadColumnDeadY, L"zav_arrange_load_column_dead_y", {11}, 3, 11, 5383, false)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadColumnLiveX, L"zav_arrange_load_column_live_x", {11}, 2, 11, 5382, false)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadColumnLiveY, L"zav_arrange_load_column_live_y", {11}, 4, 11, 5383, false)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadNodeDead, L"zav_arrange_load_node_dead", {-1}, 1, -1, 5386, true)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadNodeLive, L"zav_arrange_load_node_live", {-1}, 2, -1, 5386, true)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadWindowDead, L"zav_arrange_load_window_dead", {21}, 1, 21, 5385, true)
ZAV_MEMBER_LOAD_COMMAND(CZAVCmdArrangeLoadWindowLive, L"zav_arrange_load_window_live", {21}, 2, 21, 5385, true)

// Secondary beams are not built: the command is valid where the others are, says so once and
// takes no answer.
class SecondaryBeamLoadCommand : public CZAVCmd {
 public:
  explicit SecondaryBeamLoadCommand(const wchar_t* name) : name_(name) {}
  void Do() override {
    if (!IsCommandValid()) return;
    m4vInterfaceMgr::SetCmdLinePrompt(CString((name_ + L": secondary beams not available").c_str()));
  }

 private:
  std::wstring name_;
};

#define ZAV_SECONDARY_BEAM_LOAD_COMMAND(Cls, Name)                  \
  class Cls : public SecondaryBeamLoadCommand {                     \
    ZAV_COMMAND_DECLARE(Cls)                                        \
   public:                                                          \
    Cls() : SecondaryBeamLoadCommand(Name) {}                       \
  };                                                                \
  ZAV_COMMAND_DEFINE(Cls)                                           \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_SECONDARY_BEAM_LOAD_COMMAND(CZAVCmdArrangeLoadSubBeamDead, L"zav_arrange_load_subbeam_dead")
ZAV_SECONDARY_BEAM_LOAD_COMMAND(CZAVCmdArrangeLoadSubBeamLive, L"zav_arrange_load_subbeam_live")

}  // namespace
