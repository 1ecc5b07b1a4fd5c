// Library sections of member definitions (section kinds 26 and 301 to 304): the 40-value block
// of the section library kept in the parameter list, its conversion and comparison, and the
// project-wide id-list table whose key 0 holds the block of the section being entered.
#pragma once
#include <string>
#include <vector>

#include <afxstr.h>
#include <sscs/sscs.h>

namespace zavdef {

// The section object of a 40-value block (the first 40 values of the list); empty when the
// list is shorter or the library cannot read the block.
SSCS SectionFromBlockList(const std::vector<int>& list);
// True when both lists give section objects and the library calls them equal.
bool SameLibraryBlocks(const std::vector<int>& a, const std::vector<int>& b);
// The section object of a definition from its section kind, list and name; empty when none is
// found (the caller decides what a missing section means).
SSCS GetDefSectionObject(int sectionKind, const std::vector<int>& list, const CString& name);

// Id-list table: an empty list removes the entry; an absent key answers an empty list.
void SetIdListByKey(int key, const std::vector<int>& list);
std::vector<int> GetIdListByKey(int key);
// Key 0: the block of the library section being entered.
std::vector<int> CurrentLibraryIdList();

}  // namespace zavdef
