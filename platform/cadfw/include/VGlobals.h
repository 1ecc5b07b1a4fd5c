// Global switches of the framework (application data folder, snap switches, arc segment
// count) and the getters of the command administrator's callbacks.
//
// Kept out of cadfw.h: include it where these are used.
#pragma once
#include <windows.h>
#include <afxstr.h>

class GlobalVariable {
 public:
  // The application data folder, always ending in a separator ("\" is appended when the
  // folder set does not end in one). Empty, with a logged "not available", until the host or
  // the headless session sets it.
  static CString GetApplicationDataPath();
  static void SetApplicationDataPath(const CString& path);
  // The host that owns the folder may answer instead (asked each time, so later changes of the
  // host's setting are seen); a path set explicitly still wins.
  static void SetApplicationDataPathSource(CString (*source)());

  // Snap switches (1 on, 0 off). All three start on.
  static int IsObjectSnapOn();
  static void SetObjectSnapOn(int on);
  static int IsObjectSnapTrackOn();
  static void SetObjectSnapTrackOn(int on);
  static int IsPolorTrackOn();
  static void SetPolorTrackOn(int on);
  // Record keeps the three current switches; Resume sets them back to the recorded ones
  // (the start values when nothing was recorded). One record, not a stack.
  static void RecordSnapSwiths();
  static void ResumeSnapSwiths();

  // Pieces per full circle for arcs that are split into straight pieces.
  static int s_intCountofArcSegMent;
};

// Delivers a window message to the running command's pending input:
//   256 (key down) with key 27   ends the pending input as Esc (it answers 0x40);
//   517 / 0x205 (right button up) ends it as a right click (0x20, key record 2).
// An answer the wait had already taken is dropped. Answers 1 when a pending input was
// ended, 0 when none was pending or the message means nothing to it.
using m4vCmdHookMessageFunc = int (*)(UINT msg, WPARAM wParam, LPARAM lParam);
m4vCmdHookMessageFunc VEDid_m4vCmdAdministratorHookMessageFunc();
m4vCmdHookMessageFunc VGGet_m4vCmdAdministratorHookMessageFunc();
