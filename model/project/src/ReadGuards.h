// Steps that keep opening a project safe when the files are not what they should be.
#pragma once
#include <afxstr.h>

class CModelProject;
class CGlobalOtherInfo;
class ModelProjectHolder;

// The containers over the working database, taken out of use while a file replaces it: the read
// clears the database their objects live in and then redraws the new blocks, which must find no
// container at all rather than one over freed blocks. Restore() puts them back after a failed
// read; Release() deletes them after a successful one. A read left by an exception leaves them
// detached (the database may be cleared already): no container is safer than a stale one.
class DetachedProjects {
 public:
  explicit DetachedProjects(ModelProjectHolder& holder);
  DetachedProjects(const DetachedProjects&) = delete;
  DetachedProjects& operator=(const DetachedProjects&) = delete;
  void Restore();
  void Release();

 private:
  ModelProjectHolder& holder_;
  CModelProject* held_;
  CModelProject* global_;
  CGlobalOtherInfo* info_;
};

// A pending block file that cannot be read is moved aside as "<file>.unreadable-<yyyymmdd-hhmmss>"
// ("-2", "-3" ... when taken; the name is claimed atomically), so the project opens and no later
// open meets it again; a "warning" transcript entry names the file, the reason and where it went.
// The reason is the framework's last file error, so this is called right after the failed read.
void SetAsideUnreadablePendingFile(const CString& zvb);
