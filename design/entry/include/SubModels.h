// The sub-model kinds of a project as the analysis jobs and the design loops walk them: which
// kinds apply, their numbers, folders and texts. Both walks take their lists from here so that
// the design walks exactly what the analysis analysed.
#pragma once
#include <vector>

#include <afxstr.h>

class ghProData;
struct ghSubModelSel;

enum class SubKind { Tower, FewWall, Portal, Single, Env, Iso, Damp, Pool, Underground };

struct SubModelPlan {
  bool runs = false;
  std::vector<int> numbers;
};

// Sets the kind's switch in the run settings and lists its numbers (the conditions of each
// kind). The few-wall frame model has the one number 1.
SubModelPlan PlanSubModels(SubKind kind);
// The kind's selection in the run settings (null for the few-wall frame model).
ghSubModelSel* SelectionOf(SubKind kind);
// The project design data of number n, created when absent.
ghProData* ProDataOf(SubKind kind, int n);
// base + the pre-processing data's folder name of number n; empty when the name is missing or
// refused.
CString SubModelFolder(SubKind kind, int n, const CString& base);
// Whether the model is a frame-by-frame model (StructureTowerInfo::CalcSingleFrames).
bool CalcSingleFrames();

// Texts of a kind for number n and count.
CString JobLine(SubKind kind, int n, int count);
CString JobQuestion(SubKind kind, int n, int count);
CString DesignHeader(SubKind kind);
CString DesignLine(SubKind kind, int n, int count);
