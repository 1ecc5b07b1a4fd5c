// The modification pass of the slab commands: the rooms of the current standard storey are
// formed, the command's tool window opens (its opening answer refused or cancelled ends the run
// before any pick), and every picked set is written inside one model edit bracket with the
// value the window holds at that moment. The labels the window shows on the storey's slabs
// follow every write; window and labels go with the run.
#pragma once
#include <functional>
#include <vector>

#include <arrange/ArrangeCommand.h>
#include <arrange/ToolWindowWords.h>

class SlabPickCommand : public CZAVCmdArrange {
 public:
  // kinds: the pickable kinds; axisPicks: whether Tab offers the pick along an axis.
  SlabPickCommand(std::vector<int> kinds, bool axisPicks);
  void Do() override;
  int IsBatchMode() override;
  void OnModeShown(int) override {}
  void OnModeChanged(int* mode) override;
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override;
  void OnEnd() override;

 protected:
  // Opens the window and makes the kinds pickable; called by OnBegin of each command.
  void BeginWithWindow(const ToolWindowWords& window, WindowApply apply);
  // Sets every label text registered for the entity (lowered by `drop` mm); with none, shows its
  // label of kind `show` (0: none).
  static void Relabel(const CZAVEntity* e, const std::wstring& text, int show, int drop = 0);
  virtual void Write(CZAVEntity* e) = 0;
  virtual void AfterWindowClosed() {}

 private:
  bool axisPicks_;
  bool windowOpen_ = false;
};
