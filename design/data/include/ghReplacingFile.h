// A result file that its writer makes whole. Opened for writing with modeCreate (and without
// modeNoTruncate), it is written to a temporary file of a unique name in the same folder and put
// in place when closed: flushed to disk and renamed over the file. A write that failed, or a
// file abandoned before its close, leaves the old file byte for byte and no temporary. Opened in
// any other way it is a plain CFile (an existing file updated in place).
#pragma once
#include <string>

#include <mfc/file.h>

class ghReplacingFile : public CFile {
 public:
  ghReplacingFile() = default;
  ~ghReplacingFile() override;

  BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  void Write(const void* buffer, UINT count) override;
  void SetLength(ULONGLONG length) override;
  void Flush() override;
  // Puts the file in place (see CloseAndReplace); a failure is reported in the run log, never
  // thrown, so that closing during clean-up is safe.
  void Close() override;

  // Closes the file; one being replaced is flushed and renamed over the old one. False when it
  // could not be (reported; the old file kept).
  bool CloseAndReplace();
  // Closes the file without putting it in place: the old file stays, the temporary goes.
  void Abandon();

 private:
  void Drop();                     // the temporary closed and removed
  int CloseTemporary(bool toDisk);  // 0 or the errno of the failure
  std::string target_;     // host path of the file being replaced; empty when not replacing
  std::string temporary_;  // host path of its temporary
  bool failed_ = false;    // a write to the temporary failed
};
