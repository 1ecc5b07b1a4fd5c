// Stand-in of the modeless tool windows of the modification commands, which are not built: a
// window's fields are typed as words NAME=VALUE. The window asks one answer when it opens (an
// empty answer keeps what it shows); while it is open, a value answer queued where the pick loop
// waits for a pick is the user's edit of the window, and the loop asks for the pick again.
//   1154 "修改板厚":  t (thickness, mm), restore=1 ("恢复本层默认值": the storey default)
//   1156 "楼板错层":  cc (drop, mm, downward positive)
//   1140 "修改荷载":  dead, live (kN/m²), both=1 ("恒载活载同时输入"), restore=1
// A word that names no field, a value that is not a finite number, and a whole-number field given
// a fraction or a value beyond the integer range are refused by name: the window takes nothing
// and the command ends.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

struct WindowField {
  const wchar_t* name;
  bool whole;  // an integer field (mm, switches); else a real
};

struct ToolWindowWords {
  int dialog;
  const wchar_t* title;
  std::vector<WindowField> fields;
};

using WindowValues = std::map<std::wstring, double>;

// Reads every word of the text; false with the refusal in `error` (nothing read is kept).
bool ReadWindowWords(const ToolWindowWords& window, const std::wstring& text, WindowValues& values,
                     std::wstring& error);
// Says the refusal on the command line and records it as an error entry.
void RefuseWindowWords(const std::wstring& message);

// Opens the window (the one slot: an open one closes first) and asks its opening answer; each
// accepted answer, that one and the edits between picks, goes to `apply`. False when the answer
// is cancelled or refused: the window is closed again.
bool OpenToolWindow(const ToolWindowWords& window, std::function<void(const WindowValues&)> apply);
void CloseToolWindow();
// The dialog number of the open window; 0 when none is open.
int GetOpenToolWindow();
