#include "edit/SlabPickCommand.h"

#include <cadfw.h>
#include <core/ModelInput.h>
#include <ZAVEntity.h>
#include <core/SlabGeneration.h>
#include <display/MemberLabels.h>

SlabPickCommand::SlabPickCommand(std::vector<int> kinds, bool axisPicks)
    : CZAVCmdArrange(65, std::move(kinds)), axisPicks_(axisPicks) {}

void SlabPickCommand::Do() {
  CZAVCmd::Do();
  FormFloorSlabs(1, nullptr, 0);
  RunWithCallback(nullptr);
}

int SlabPickCommand::IsBatchMode() { return !windowOpen_ || CZAVCmdArrange::IsBatchMode(); }

void SlabPickCommand::OnModeChanged(int* mode) {
  if (!axisPicks_ && mode && *mode == 1) *mode = 2;
}

void SlabPickCommand::BeginWithWindow(const ToolWindowWords& window, WindowApply apply) {
  windowOpen_ = OpenToolWindow(window, std::move(apply));
  SetPickLayerList(PickLayers());
  CZAVCmdArrange::OnBegin();
}

int SlabPickCommand::ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) {
  {
    EntityEditScope edit;
    for (CZAVEntity* e : entities)
      if (IsLiveBlock(e)) Write(e);
  }
  m4vInterfaceMgr::Regen();
  CZAVSelectCmd::ProcessSelection(entities, std::move(shown), points);
  return 1;
}

void SlabPickCommand::Relabel(const CZAVEntity* e, const std::wstring& text, int show, int drop) {
  const std::vector<AnnotationText*> labels = GetAnnotationTexts(e);
  for (AnnotationText* label : labels) {
    label->z -= drop;
    label->text = text;
  }
  if (labels.empty() && show) ShowSlabLabels(e->GetStdFloorInfo(), show, 0, e);
}

void SlabPickCommand::OnEnd() {
  CloseToolWindow();
  ShowMemberLabels(0, 0);
  AfterWindowClosed();
  SetPickLayers(0);
  CZAVCmdArrange::OnEnd();
}
