// Reference documents (underlays): drawings loaded beneath the model view. Headless, a
// document is a record (path, placement, frozen, locked, extended lock); loading checks only
// that the file exists, nothing is read from it. Each application (workspace) has its own.
#pragma once
#include <memory>
#include <vector>

#include <m4vGeo.h>
#include <afxstr.h>

class vDrawDbEntity;

class vDrawReferDocument {
 public:
  vDrawReferDocument(const CString& path, const m4vPoint3d& underlayBase, const m4vPoint3d& projectBase, double scale,
                     double value2, double value3)
      : path_(path), underlayBase_(underlayBase), projectBase_(projectBase), scale_(scale), value2_(value2),
        value3_(value3) {}
  const CString& GetPath() const { return path_; }
  const m4vPoint3d& GetUnderlayBasePoint() const { return underlayBase_; }
  const m4vPoint3d& GetProjectBasePoint() const { return projectBase_; }
  double GetScale() const { return scale_; }
  double GetValue2() const { return value2_; }
  double GetValue3() const { return value3_; }
  // Frozen: hidden. Locked: no pick, no snap. Extended lock: no pick, snap allowed.
  bool isFrozen() const { return frozen_; }
  bool isLocked() const { return locked_; }
  bool isLockedEx() const { return lockedEx_; }
  void lockex(bool on) { lockedEx_ = on; }
  void zSetFrozen(bool on) { frozen_ = on; }
  void zSetLocked(bool on) { locked_ = on; }

 private:
  CString path_;
  m4vPoint3d underlayBase_, projectBase_;
  double scale_, value2_, value3_;
  bool frozen_ = false, locked_ = false, lockedEx_ = false;
};

// The loaded reference documents of one application.
class vDrawAppServices {
 public:
  // The loaded document of that path (compared without case, either separator); null when
  // it is not loaded.
  vDrawReferDocument* getDatabase(const CString& path) const;
  int GetCount() const { return static_cast<int>(docs_.size()); }
  vDrawReferDocument* GetAt(int i) const;
  std::vector<std::unique_ptr<vDrawReferDocument>>& zDocs() { return docs_; }

 private:
  std::vector<std::unique_ptr<vDrawReferDocument>> docs_;
};

class vDrawDbAdministrator {
 public:
  static vDrawAppServices* GetWorkingAppServices();
  // Hides (true) or shows (false) a loaded document; null does nothing.
  static void freezeDatabase(vDrawReferDocument* doc, bool freeze);
  static void lockDatabase(vDrawReferDocument* doc, bool lock);
  // Unloads the document of that path; false when none is loaded.
  static bool removeReferDocument(const CString& path);
  // Makes a document the active one (null: the model's own database).
  static void activeDocument(vDrawReferDocument* doc);
  static vDrawReferDocument* getActiveDocument();
  // The selection set of the working database's entity table, in selection order.
  static void getCurSels(std::vector<vDrawDbEntity*>& out);
};
