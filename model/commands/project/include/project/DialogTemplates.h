// The dialog templates of the project commands' dialogs: one resource module, one frame.
#pragma once
#include <vector>

#include <mfc/ui/templates.h>

namespace zavprojdlg {

// Registers a modal dialog template (宋体 9, popup with caption and system menu) of the
// project commands' resource module.
inline void RegisterTemplate(int id, const wchar_t* caption, int cx, int cy,
                             std::vector<zavplat::ui::DialogItem> items) {
  static int anchor = 0;
  zavplat::ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.cx = cx;
  t.cy = cy;
  t.font = L"宋体";
  t.pointSize = 9;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items = std::move(items);
  zavplat::ui::RegisterDialogTemplate(reinterpret_cast<HINSTANCE>(&anchor), t);
}

}  // namespace zavprojdlg
