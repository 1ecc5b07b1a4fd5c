// A project with standard storeys (built through the factory), scripted picks, fake services
// for what the pick loop asks of other parts (project name, inter-storey edit list, layer
// locks), and a selection command that records what its hooks receive.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

#include "ModelFixture.h"
#include "commands/CmdServices.h"
#include "commands/SelectionState.h"
#include "commands/ZAVCmd.h"

// A member on a grid line that draws the grid's segment, so that window and polygon picks
// find its reference.
class LineMember : public CZAVEntity {
  ZAV_ENTITY_DECLARE(LineMember)

 public:
  LineMember() = default;
  LineMember(int kind, int grid) : kind_(kind), grid_(grid) {}
  int GetKind() const override { return kind_; }
  int GetGridIndex() const override { return grid_; }
  void SetGridIndex(int g) override { grid_ = g; }
  void ReDraw() override;

 private:
  int kind_ = 12;
  int grid_ = -1;
};

class FakeServices : public zavcmd::CmdServices {
 public:
  int HasProjectName() override { return hasName; }
  int GetCurrentModule() override { return 1; }
  void RedrawFloorGridTemp() override {}
  void LockLayersByMode(int kind) override { calls.push_back(L"lockByMode " + std::to_wstring(kind)); }
  void LockLayersExceptCodes(const std::vector<int>&, int, int) override { calls.push_back(L"lockExcept"); }
  void GetUnlockedLayerCodes(std::vector<int>& out) override { out = unlocked; }
  void LockAllButGridLayer() override { calls.push_back(L"gridOnly"); }
  void SetGeneralSelectMode(int mode) override { generalMode = mode; }
  void SetUcsBase(const m4vPoint3d&, const m4vVector3d&, const m4vVector3d&) override { calls.push_back(L"ucs"); }
  bool GetSlabOutlineWithLevel(const CZAVEntity*, std::vector<m4vPoint3d>& out) override {
    out = {m4vPoint3d(0, 0, 3000), m4vPoint3d(100, 0, 3000), m4vPoint3d(100, 100, 3000)};
    return true;
  }
  void SetDynInputPoints(const std::vector<m4vPoint3d>& pts) override {
    calls.push_back(L"dyn " + std::to_wstring(pts.size()));
  }
  int GetInterStoreyEditCount() override { return static_cast<int>(editList.size()); }
  int GetInterStoreyEditId(int i) override {
    return i >= 1 && i <= static_cast<int>(editList.size()) ? editList[i - 1] : 0;
  }
  // Makes the i-th storey current; skips the storey that was current (as the real list does).
  int StepInterStoreyEdit(int i, int keptId) override;

  int hasName = 1;
  int generalMode = -1;
  std::vector<int> unlocked;
  std::vector<int> editList;
  std::vector<std::wstring> calls;
};

struct ProcessedSet {
  std::vector<CZAVEntity*> entities;
  std::size_t shown = 0;
  std::size_t points = 0;
  int currentStoreyId = 0;
  int interStoreyPass = 0;
};

class RecordingCmd : public CZAVSelectCmd {
 public:
  void OnBegin() override { hooks.push_back(L"begin"); }
  void OnEnd() override { hooks.push_back(L"end"); }
  void OnModeChanged(int* mode) override { modesChanged.push_back(*mode); }
  int IsSinglePass() override { return singlePass; }
  int EndAfterConfirmedWindowPick() override { return endAfterWindow; }
  void ProcessWholeEditedSet(EntityList& picked) override { wholeSets.push_back(picked); }
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override;
  void Do() override { RunSelection(nullptr, 0); }

  std::vector<std::wstring> hooks;
  std::vector<int> modesChanged;
  std::vector<ProcessedSet> sets;
  std::vector<EntityList> wholeSets;
  int singlePass = 0;
  int endAfterWindow = 1;
};

class SelectCmdTest : public ModelFixture {
 public:
  void SetUp() override;
  void TearDown() override;

  // A member drawn along the grid, entered in the storey and shown in its natural storeys.
  CZAVEntity* AddLineMember(CZAVBzcInfo* floor, CZAVGrid* grid, int kind = 12);
  // Shows a block (grid line, node) in the storey's natural storeys.
  void Show(CZAVBzcInfo* floor, CZAVEntity* block, int kind);

  static void PickRef(const CZAVEntity* block, bool ctrl = false);
  static void PickWindow(double x0, double y0, double x1, double y1);
  static void PickPolygon(const std::vector<double>& coords);
  static void PressKey(int code);
  static void GivePoint(double x, double y);

  FakeServices services;
  zavcmd::CmdServices* previous = nullptr;
};
