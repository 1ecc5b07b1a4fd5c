// The library's section dialogs, headless. Each takes one Dialog answer from the scripted
// input: its text names the chosen section (a catalogue name key; several separated by ';' for
// the batch choosers). No answer, an empty text or an unknown name is "no choice".
#pragma once
#include <windows.h>

#include <vector>

#include "sscs/sscs.h"

struct SSCS_Dialog_Function {
  // Edit a section in place: true and the chosen section, or false and an empty handle.
  static bool Entry_Normal(SSCS& s);
  static bool Entry_Normal_LC(SSCS& s);
  static bool Entry_Thin(SSCS& s);
  static bool Entry_RectanglePipe_SquareCold(SSCS& s);
  static bool Entry_Assembly2(SSCS& s);
  static bool Entry_Assembly3(SSCS& s);
  static bool Entry_Assembly4(SSCS& s);
  // Similar rolled H sections to dimensions a and b: the chosen one, or an empty handle.
  static SSCS Entry_H_Optimization1(double a, double b, int, int);
  // Batch choosers: the chosen sections, possibly none.
  static std::vector<SSCS> Entry_Normals();
  static std::vector<SSCS> Entry_Thins();
  // Inquiry windows: nothing to choose; they close at once here.
  static void Entry_Inquire_General(const std::vector<SSCS>& sections);
  static void Entry_Inquire_SSCS24();
  // Draws the section's outline loops (black, not filled) into the device context, fitted into
  // the rectangle (device units, y down) with a margin. False and nothing drawn for an empty
  // section, one without geometry here, or an empty rectangle.
  static bool Window_Preview(HDC dc, const SSCS& s, const RECT& rect);
};
