// "zav_arrange_brace": braces between two picked nodes (or along a picked grid line). The
// brace entity is not built yet, so the run refuses ("not available"); its selection hooks
// are here: one node or column end per natural storey and pick, and the picked set kept for
// the storeys edited together.
#pragma once
#include "arrange/ArrangeCommand.h"

class CZAVCmdArrangeBrace : public CZAVCmdArrange {
 public:
  CZAVCmdArrangeBrace();
  void Do() override;
  // Drops erased references; of node and column references keeps the first per natural
  // storey; others stay, in picked order.
  void OnPickedWithCallback(ObjectList& picks) override;
  void ProcessWholeEditedSet(EntityList& picked) override { KeepStoreySet(picked); }
  void CollectFloorExtras(EntityList& out) override { GetStoreyExtraMembers(out); }
  // Keeps the set picked while the second end is awaited; its size.
  int KeepStoreySet(const EntityList& picked);
  // The kept set, for the pass over another storey edited together; its size.
  int GetStoreyExtraMembers(EntityList& out) const;

 private:
  EntityList kept_;
};
