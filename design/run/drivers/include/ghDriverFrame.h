// What every floor driver shares: the inputs of a storey's reading, the debug member number, the
// parallel design loop with its per-member line and debug stop, and the count of members left
// not designed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <omp.h>

#include <mfc/collections.h>
#include <mfc/file.h>

#include "dsnLog.h"

class FP;
class drwModelFloor;

// Where a driver reads a storey from: the pre-processing data and the detailing storey. The
// forces come from the run's result readers through ghMethod::GetComStdForce.
struct ghFloorInputs {
  FP* pFP = nullptr;
  drwModelFloor* pFloor = nullptr;
};

// The load cases whose standard forces every member takes: the project's cases of sort 1
// (design numbers); `caseCount` the number of the project's cases the force records hold.
std::vector<int> StandardForceCases(int& caseCount);

// The whole-building number at which the design loops stop with "定位到该构件" (0: none).
int& DebugMemberNo();
// Shows the debug stop from a worker thread (the host's message box is single-threaded).
void ShowDebugStop();

// The design of one member: 1 when designed. Empty: member design is not built, the member
// stays not designed.
template <class M>
using ghMemberDesignFn = std::function<int(M&)>;

// The parallel loop of a driver's Design step over its member array: per member the line
// "            正在进行<word>设计：层 %d 编号 %d 全楼编号 %d 线程号 %d", the debug stop when asked,
// then the member's design. Returns the count of members left not designed.
template <class M>
int RunDesignLoop(CArray<M*, M*>& members, const wchar_t* word, bool debugStop, const ghMemberDesignFn<M>& design) {
  const int count = static_cast<int>(members.GetSize());
  const std::wstring format = std::wstring(L"            正在进行") + word + L"设计：层 %d 编号 %d 全楼编号 %d 线程号 %d";
  int notDesigned = 0;
#pragma omp parallel for schedule(static) reduction(+ : notDesigned)
  for (int i = 0; i < count; ++i) {
    M* m = members[i];
    if (!m) continue;
    dsnLog::Logger::Instance().Info(format.c_str(), m->m_nFloor, m->m_nNo, m->m_nWholeNo, omp_get_thread_num());
    if (debugStop && m->m_nWholeNo == DebugMemberNo()) ShowDebugStop();
    m->m_nDesigned = design ? design(*m) : 0;
    if (!m->m_nDesigned) ++notDesigned;
  }
  return notDesigned;
}

// Deletes every owned pointer of an array and empties it.
template <class T>
void DeleteAll(CArray<T*, T*>& a) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i) delete a[i];
  a.RemoveAll();
}

class ghComFrameMember;

// A property of a pre-processing element by its column name; `fallback` when it has none.
double ElemProp(FP& fp, int element, const char* name, double fallback = 0);
// The model member index (PMNo, from 1) of an element when it names one of the storey's
// `segments` detailing segments; else 0, with a log line naming the element.
int ModelIndexWithSegment(FP& fp, int element, const wchar_t* word, int segments);
// The design section of a member from its model member (index `pm`, from 1, in the current
// storey's read buffers: beams for member type 1, columns for 3) and that member's definition;
// left empty when the buffers hold no such member or definition.
void SetModelSection(ghComFrameMember& m, int type, int pm);
// Materials and grades of a member from the element's properties (PMMatType, ConGrade,
// SteelKind, ConGradeIn, KZDJ, KZDJGZ, MainBar, HoopBar) and its performance targets.
void ReadMaterialsAndGrades(FP& fp, int element, ghComFrameMember& m);
// The two performance targets (normal and inclined section) of an element: from its grades
// ZZZJM, ZZXJM, DZZJM, DZXJM by the performance method (1601) and earthquake level (1603) when
// performance design (1607) is on, then the sub-model of the run.
void PerformanceTargets(FP& fp, int element, int& normal, int& inclined);

// Appends the members recorded at the index's positions of the member result file, each reading
// itself; false at the first record that cannot be read (the caller then clears its storey).
template <class M, class Entries>
bool ReadMembersFromFile(CFile& file, const Entries& entries, CArray<M*, M*>& members) {
  for (const auto& entry : entries) {
    file.Seek(entry.m_nOffset, CFile::begin);
    auto* m = new M;
    if (!m->Read(file)) {
      delete m;
      return false;
    }
    members.Add(m);
  }
  return true;
}

// Logs a step's own line (10 blanks and the text).
void LogStep(const wchar_t* text);
