// The friend through which dialog-like classes outside dialog.cpp (property sheets, child
// dialogs) run CDialog's modal bookkeeping.
#pragma once
#include <afxwin.h>

struct DialogAccess {
  static void BeginModal(CDialog& d) {
    d.endRequested_ = false;
    d.result_ = -1;
    d.modalRunning_ = true;
  }
  static void EndModal(CDialog& d) { d.modalRunning_ = false; }
  static void ResetEnd(CDialog& d) {
    d.endRequested_ = false;
    d.result_ = -1;
  }
  static bool BuildChild(CDialog& d, UINT templateId, CWnd* parent) {
    return d.BuildFromTemplate(templateId, parent, false, true);
  }
  static void ForceEnd(CDialog& d, INT_PTR result) {
    d.endRequested_ = true;
    d.result_ = result;
  }
};
