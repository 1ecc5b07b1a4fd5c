// CZAVCmdArrange: the placement run of one member kind. The prototype of the kind takes its
// section and placement values (ArrangeParameters.h), then the user picks nodes, grid lines or
// members until Esc; every picked target gets a copy of the prototype, each picked set in one
// model edit bracket (one undo step). In the template pass (template flag set) a pick only
// chooses the template member that ArrangeLikePicked copies into the prototype.
#pragma once
#include <vector>

#include <commands/ZAVCmd.h>

class CZAVCmdArrange : public CZAVSelectCmd {
 public:
  CZAVCmdArrange(int kind, std::vector<int> pickLayers, int treeNode = 0)
      : kind_(kind), pickLayers_(std::move(pickLayers)), treeNode_(treeNode) {}
  void Do() override;
  void OnBegin() override;
  // Places the prototype at each picked entity; openings once per grid line or filler wall.
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override;
  void OnEnd() override;
  void OnModeShown(int mode) override;
  void OnModeChanged(int*) override {}
  // The pick loop with the preview callback (may be null) and no default snapping callback.
  void RunWithCallback(vDrawCallBack* cb);
  // The point placement of the slab-hole dialog ended: the loop skips picking.
  int IsBatchMode() override;
  // A placement run whose prototype starts from the template member (template index):
  // definition and placement values by the template's kind.
  void ArrangeLikePicked(int kind, int showBar, int managerKind, int unused, vDrawCallBack* cb);

  int GetKind() const { return kind_; }
  int GetTemplateIndex() const { return templateIndex_; }

 protected:
  // Kind-specific steps around the loop of Do.
  virtual void BeforeRun() {}
  virtual void AfterRun() {}
  // The pickable layers in the spatial module, where they differ (empty: the same).
  void SetSpatialPickLayers(std::vector<int> layers) { spatialLayers_ = std::move(layers); }
  // Skins and loads are hidden while the run places members in the spatial module.
  void HideLoadsWhilePlacing() { hideLoads_ = 1; }
  const std::vector<int>& PickLayers() const { return pickLayers_; }

  int showDialog_ = 1;
  int template_ = 0;
  int dialogVariant_ = 0;
  int templateIndex_ = -1;

 private:
  int kind_;
  std::vector<int> pickLayers_;
  std::vector<int> spatialLayers_;
  int hideLoads_ = 0;
  int treeNode_;
};
