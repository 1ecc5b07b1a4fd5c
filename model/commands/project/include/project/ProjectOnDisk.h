// What this process knows of the files of the open project, so that saved work is never lost:
// - the lock file beside P.zav (one process writes a project; another that opens it gets it
//   read-only, and is told so);
// - P.zav as this process last read or wrote it (a save refuses to write over a P.zav that
//   someone else changed since);
// - a new project made over an older one of the same name: nothing of the older project changes
//   until the new one's first successful save, which replaces P.zav, writes the parameters and
//   removes the older project's P.zg, P.pvp and P.zvb; parameter changes wait in memory.
// Every routine takes a project base path P (the path without extension).
#pragma once
#include <afxstr.h>

namespace projectdisk {

enum class Purpose {
  Open,    // P is about to be read: another process's lock makes it read-only here
  Create,  // a new project at P: refused when another process has P or no lock can be made
  SaveAs,  // P is about to be written as a copy of the open project: refused like Create
};

// Takes the lock of P.zav before P is read, created or written under a new name. false when the
// purpose is refused: an "error" entry names P.zav and the reason; nothing has changed.
bool Claim(const CString& base, Purpose purpose);
// The claimed project is the open one now: the lock of the project before goes (unless it is the
// same), P.zav's state on disk is taken (keepStamp: kept, when a backup was read in place of
// P.zav), a new project holds its parameter saves until its first save. Read-only: said so.
void Commit(bool isNew, bool keepStamp = false);
// The claimed project was not read or written after all: its lock goes back (unless it is the
// open project's).
void Abandon();
// The project is closed: its lock file is removed, a new project's pending replacement dropped.
void Release();

// Whether P.zav may be written now. Refused ("error" entry "cannot save P.zav: reason", false):
// the project was opened read-only here; another process holds P.zav's lock; P is the open
// project and its P.zav changed on disk since this process read or wrote it.
bool MayWrite(const CString& base);
// After P.zav was written: its state is taken again; the first save of a new project finishes
// replacing the older project of that name (parameters written, old side files removed).
void Written(const CString& base);

// The open project was opened while another process had it.
bool IsReadOnly();
// The open project is new and not saved yet: saving it replaces whatever project had its name.
bool IsNewProject();

}  // namespace projectdisk
