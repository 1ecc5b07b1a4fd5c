// Placement record of a grid line, with its inline operations.
#pragma once
#include <zavND/ids.h>
#include <utility>
#include <vector>

namespace zavND {

struct clsAppGrid {
  int AxisID = 0;
  int Node1ID = 0;
  int Node2ID = 0;
  IdNew Node1idNew = kNoIdNew;
  IdNew Node2idNew = kNoIdNew;
  IdNew CenidNew = kNoIdNew;   // centre node of an arc; none for a straight line
  IdNew AxisidNew = kNoIdNew;
  std::vector<IdNew> ConnectedEnt;   // members placed on the line, in order of addition
  std::vector<IdNew> ConnectedSlab;  // room slabs bounded by the line

  int GetAxisID() const { return AxisID; }
  void SetAxisID(int v) { AxisID = v; }
  int GetNode1ID() const { return Node1ID; }
  void SetNode1ID(int v) { Node1ID = v; }
  int GetNode2ID() const { return Node2ID; }
  void SetNode2ID(int v) { Node2ID = v; }
  IdNew GetNode1idNew() const { return Node1idNew; }
  void SetNode1idNew(IdNew v) { Node1idNew = v; }
  IdNew GetNode2idNew() const { return Node2idNew; }
  void SetNode2idNew(IdNew v) { Node2idNew = v; }
  IdNew GetCenidNew() const { return CenidNew; }
  void SetCenidNew(IdNew v) { CenidNew = v; }
  IdNew GetAxisidNew() const { return AxisidNew; }
  void SetAxisidNew(IdNew v) { AxisidNew = v; }
  std::vector<IdNew>& GetConnectedEnt() { return ConnectedEnt; }
  std::vector<IdNew>& GetConnectedSlab() { return ConnectedSlab; }

  bool IsArc() const { return CenidNew != kNoIdNew; }
  // Both ends on one node.
  bool IsCircle() const { return Node1idNew == Node2idNew; }
  void Reverse() {
    std::swap(Node1idNew, Node2idNew);
    std::swap(Node1ID, Node2ID);
  }
  // Appends a member unless listed; 1 when appended, 0 when it was there.
  int AddMemberIdNew(IdNew id) {
    for (IdNew e : ConnectedEnt)
      if (e == id) return 0;
    ConnectedEnt.push_back(id);
    return 1;
  }
};

}  // namespace zavND
