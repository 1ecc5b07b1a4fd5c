// The host's docking bar: a window that hosts one child dialog and, when the user (or the host's
// QCloseWindow) closes it, runs its close handler. Zone stamps are kept for the host to read.
#pragma once
#include <afxwin.h>

#include <functional>

class QControlBar : public CWnd {
 public:
  QControlBar() = default;
  ~QControlBar() override = default;

  BOOL Create(LPCTSTR title, CWnd* parent, int value = 0, HICON icon = nullptr, void* extra = nullptr);
  void SetDockableZonalStamp(int stamp) { dockableStamp_ = stamp; }
  void SetZonalStamp(int stamp) { zonalStamp_ = stamp; }
  int GetDockableZonalStamp() const { return dockableStamp_; }
  int GetZonalStamp() const { return zonalStamp_; }
  // The handler may delete the bar; the bar does nothing after calling it.
  void SetCloseHandler(std::function<int()> handler) { closeHandler_ = std::move(handler); }
  bool HasCloseHandler() const { return static_cast<bool>(closeHandler_); }
  // Puts a created dialog into the bar: it becomes a child filling the bar's client area.
  void SetChildDialog(CDialog* dialog, int value = 0, void* extra = nullptr);
  CDialog* GetChildDialog() const { return child_; }
  CString GetTitle() const { return CString(title_.c_str()); }
  // Closing: the handler's answer; with no handler the bar hides and answers 1.
  int Close();

 private:
  std::wstring title_;
  int dockableStamp_ = 0, zonalStamp_ = 0;
  std::function<int()> closeHandler_;
  CDialog* child_ = nullptr;
};
