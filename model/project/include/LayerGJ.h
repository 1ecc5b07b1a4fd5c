// CLayerGJ: the members of one standard storey sorted into 33 framework groups, one per
// kind code. The groups live in the database's block-group table; the storey saves only
// their 33 indices and rebuilds the collection from them.
#pragma once
#include <functional>
#include <vector>

#include <cadfw.h>

class CZAVEntity;
class CZAVNode;
class CZAVGrid;

class CLayerGJ {
 public:
  static constexpr int kGroupCount = 33;

  // With createGroups set the 33 groups are made at once; otherwise they stay null until
  // RestoreGroups.
  explicit CLayerGJ(int createGroups = 0);
  virtual ~CLayerGJ();
  CLayerGJ(const CLayerGJ&) = delete;
  CLayerGJ& operator=(const CLayerGJ&) = delete;

  void CreateGroups();
  // The index part of each group's id, in position order (-1 for a missing group).
  void SaveGroupIds(int ids[kGroupCount]) const;
  // Binds to saved indices; positions 26..32 saved as -1 get new empty groups.
  void RestoreGroups(const int ids[kGroupCount]);
  void ReleaseGroups();
  void ClearGroupPointers();

  m4vDbGroup* GetGroupByKind(int kind) const;
  m4vDbGroup* GetGroupAt(int position) const;
  int GetKindOfGroup(const m4vDbGroup* group) const;
  static CString GetGroupLabel(int position);

  // First node strictly closer than dist to (x, y) in plan; null when none.
  CZAVNode* FindNodeAt(double x, double y, double dist) const;
  // As FindNodeAt, with spatial nodes (no storey) measured in space.
  CZAVNode* FindNodeNear(double x, double y, double z, double dist) const;
  // The grid line joining a to b among those attached to a.
  static CZAVGrid* FindGridBetween(const CZAVNode* a, const CZAVNode* b, const CZAVNode* centre = nullptr,
                                   const CZAVGrid* pattern = nullptr);

  // Destroys the members of every group.
  virtual void DestroyMembers();
  virtual void EraseReferencesInZrc(int zrcIndex, const int ids[kGroupCount]);
  virtual void EraseAllReferences(const int ids[kGroupCount]);
  void CollectReferencesInZrc(int zrcIndex, const int ids[kGroupCount], std::vector<m4vDbInsert*>* out);
  void ShowReferencesInZrc(int zrcIndex, const int ids[kGroupCount], int visible);
  void SetMembersVisible(const int ids[kGroupCount], int visible);
  // Opens every member for writing and closes it again, so that it is rebuilt (after a change
  // of the storey height).
  void TouchMembers(const int ids[kGroupCount]);

  // Display switches: whether a member's kind is shown. Installed by the display settings;
  // without one every member counts as shown.
  using ShownTest = std::function<bool(const CZAVEntity*)>;
  static void SetShownTest(ShownTest t);

 private:
  // Every member of the saved groups, resolved through the current project.
  void ForEachMember(const int ids[kGroupCount], const std::function<void(CZAVEntity*)>& f) const;
  m4vDbGroup* groups_[kGroupCount] = {};
};

// Live references (inserts) of a block, all or those in one natural storey (-1 = all).
void CollectBlockReferences(const m4vDbBlock* block, int zrcIndex, std::vector<m4vDbInsert*>& out);
// Erases them; answers how many.
int EraseBlockReferences(m4vDbBlock* block, int zrcIndex);
int SetReferencesVisible(m4vDbBlock* block, int zrcIndex, int visible);
