// The library's run-time classes: the table of every class with its parent and second name,
// and the check that what is registered matches it.
//
// Each class registers itself while the library loads through its idempotent ensure step
// (desc(): the parent's desc() first, then the class, unless the framework knows it already),
// so start-up shows no "already initialized" box whatever the order of the units. An
// explicit second registration (RegisterClass) still shows it.
#pragma once
#include <cstddef>
#include <vector>

#include <cadfw.h>

namespace zavreg {

struct ModelClassEntry {
  const wchar_t* name;
  const wchar_t* parent;      // framework or library class
  const wchar_t* secondName;  // empty for most classes
  int subsystem;              // the library area that implements the class
};

// Every run-time class of the library, parents before their children.
const std::vector<ModelClassEntry>& ModelClassTable();
const ModelClassEntry* FindModelClassEntry(const CString& name);

struct ModelClassCheck {
  enum Status { kOk, kNotBuilt, kWrongParent, kWrongSecondName };
  CString name;
  Status status = kOk;
  CString detail;
};

// One row per table entry: registered with the table's parent and second name, or why not.
std::vector<ModelClassCheck> CheckModelClasses();
// Number of table classes the framework knows (the others are not built yet).
std::size_t RegisteredModelClassCount();

}  // namespace zavreg
