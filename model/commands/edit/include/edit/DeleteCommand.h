// "zav_delete" and the base of the kind-specific deletions: every picked set is deleted at once.
// Drawing objects that are not model entities are erased through the framework; model entities
// through their own removal, which takes what depends on them (loads on a member, openings on a
// wall's line, the member's place on its grid line or node); what a removal leaves changed is
// updated once at the end of the pass. In the spatial module the storeys' framework is kept:
// nodes, walls and beams of a storey go only with a wind or cladding load picked on them,
// columns and braces of a storey never. Node removal (with the merge of a collinear pair of grid
// lines) is not built: picked nodes stay, and the pass says so once.
#pragma once
#include <commands/ZAVCmd.h>

class CZAVCmdEdit_Delete : public CZAVSelectCmd {
 public:
  void Do() override;
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override;

 protected:
  int showSelectionPanel_ = 1;
};
