// CZAVCmdArrange: the placement run of one member kind. The prototype of the kind takes its
// section and placement values (ArrangeParameters.h), then the user picks nodes, grid lines or
// members until Esc; every picked target gets a copy of the prototype.
#pragma once
#include <vector>

#include <commands/ZAVCmd.h>

class CZAVCmdArrange : public CZAVSelectCmd {
 public:
  CZAVCmdArrange(int kind, std::vector<int> pickLayers) : kind_(kind), pickLayers_(std::move(pickLayers)) {}
  void Do() override;
  // Places the prototype at each picked entity; openings once per grid line.
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override;
  int GetKind() const { return kind_; }

 private:
  int kind_;
  std::vector<int> pickLayers_;
};
