// What the command bases and the pick loop need from parts of the library that live
// elsewhere (project file name, ribbon module, layer locks, the inter-storey edit list, the
// selection-mode panel, grid-line queries, dynamic input). One replaceable object: the
// owners of those services install theirs, tests install fakes. The defaults answer from
// what the model already holds where they can; the rest log "not available" and refuse.
#pragma once
#include <vector>

#include <cadfw.h>

class CZAVEntity;
class CZAVGrid;

namespace zavcmd {

class CmdServices {
 public:
  virtual ~CmdServices() = default;

  // --- project and ribbon ---
  // Whether a project file name is set (default: the plug-in's project file name).
  virtual int HasProjectName();
  // Code of the current ribbon module (default: the plug-in's module code).
  virtual int GetCurrentModule();
  // Redraws the temporary grid curves of the current storey. Default: logged, nothing done.
  virtual void RedrawFloorGridTemp();
  // Clears the selection of the working entity table, regenerates and hides the property
  // window. Default: the framework part only (the property window is the host's).
  virtual void ClearSelectionAndProperties();

  // --- selection-mode panel and the general selection command ---
  virtual void ShowSelectModeInPanel(int mode);
  virtual void SetGeneralSelectMode(int mode);

  // --- layer locks: which kinds can be picked ---
  virtual void LockLayersByMode(int kind);
  virtual void ReapplyWorkPanelSelectFilter();
  virtual void LockLayersExceptCodes(const std::vector<int>& codes, int mode, int flag);
  // Default: empty (every layer as the default pick filter leaves it).
  virtual void GetUnlockedLayerCodes(std::vector<int>& out);
  virtual void LockAllButGridLayer();

  // --- inter-storey edit list ---
  // Default: the list is empty (nothing fills it yet).
  virtual int GetInterStoreyEditCount();
  // Model id of the storey at position i (1-based); 0 outside the list.
  virtual int GetInterStoreyEditId(int i);
  // i in 1..count: makes the i-th storey current, answers 1 to skip it. i = 0: makes the
  // storey keptId current again.
  virtual int StepInterStoreyEdit(int i, int keptId);

  // --- grid-line queries ---
  // Grid lines of the same standard storey on the same straight line (ends within 50 mm of
  // the line, directions parallel) or the same arc (same centre node, radius within 50);
  // the grid itself first when includeSelf is set.
  virtual void FindCollinearGrids(const CZAVGrid* grid, std::vector<CZAVGrid*>& out, int includeSelf);
  // Live members of a kind placed on the grid line, in the grid's own order.
  virtual void GetMembersOfKind(const CZAVGrid* grid, int kind, std::vector<CZAVEntity*>& out);

  // --- dynamic input over a slab plane ---
  virtual void SetUcsBase(const m4vPoint3d& base, const m4vVector3d& xAxis, const m4vVector3d& yAxis);
  // Outline of a slab (kind 65) or cantilever slab (kind 62) with z at its level; false when
  // it cannot be given.
  virtual bool GetSlabOutlineWithLevel(const CZAVEntity* slab, std::vector<m4vPoint3d>& out);
  virtual void SetDynInputPoints(const std::vector<m4vPoint3d>& pts);
};

// The installed services (the defaults when none is installed).
CmdServices& Services();
// Installs services (null: back to the defaults); answers the previous ones (null = defaults).
CmdServices* SetServices(CmdServices* services);

// Logs "<what>: not available" once per call.
void LogNotAvailable(const wchar_t* what);

// The validity test of the commands that need an open project: 1 when the project has a file
// name; otherwise 0 after telling the framework why, so the caller's refusal names it.
int RequireOpenProject();
// The refusal of a command run while no project is open.
int RefuseWithoutProject();

}  // namespace zavcmd
