#include "ghDriverFrame.h"

#include <mutex>

#include <mfc/ui/messages.h>
#include <zavshost.h>

int& DebugMemberNo() {
  static int number = 0;
  return number;
}

void ShowDebugStop() {
  // The host's message box and its answer queue are not made for several threads at once.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  QAfxMessageBox(L"定位到该构件", MB_OK, 0);
}

void LogStep(const wchar_t* text) { dsnLog::Logger::Instance().Info(L"          %s", text); }
