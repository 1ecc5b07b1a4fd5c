// Dialog resources as C++ tables keyed by (module, id): templates with their controls, and
// bitmap sizes for the placeholder pictures. A library registers its tables when it loads.
#pragma once
#include <string>
#include <vector>
#include <windows.h>

namespace zavplat::ui {

struct DialogItem {
  int id = 0;
  std::wstring cls;   // "Button", "Edit", "Static", "ComboBox", "ListBox", "SysListView32", ...
  std::wstring text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;    // class styles (BS_..., ES_...) and WS_GROUP, WS_TABSTOP
  bool hidden = false;    // WS_VISIBLE is added unless hidden
  bool disabled = false;  // adds WS_DISABLED
  DWORD exStyle = 0;
};

struct DialogTemplate {
  int id = 0;
  std::wstring caption;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::wstring font = L"MS Shell Dlg";
  int pointSize = 8;
  DWORD style = 0;    // WS_VISIBLE matters for modeless dialogs
  std::vector<DialogItem> items;
};

void RegisterDialogTemplate(HINSTANCE module, DialogTemplate tmpl);
// Looks in the current resource module first, then in every other module.
const DialogTemplate* FindDialogTemplate(int id);

void RegisterBitmapSize(HINSTANCE module, int id, int width, int height);
bool FindBitmapSize(int id, int& width, int& height);

}  // namespace zavplat::ui
