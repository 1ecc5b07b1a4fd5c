#include <cstdio>

#include <testkit/scripted_input.h>

#include "sscs/sscs_dialog.h"
#include "win32/codepage.h"

using zavplat::AnswerKind;
using zavplat::ScriptedInput;

namespace {

std::string TakeChoice(const wchar_t* dialog) {
  auto a = ScriptedInput::Instance().Take(AnswerKind::Dialog, dialog);
  if (!a) return {};
  return zavplat::WideToUtf8(a->text);
}

bool EditOne(SSCS& s, const wchar_t* dialog) {
  const std::string name = TakeChoice(dialog);
  SSCS chosen = name.empty() ? SSCS() : SSCS_Query::GetSSCS(name);
  s = chosen;
  return s.IsValid();
}

std::vector<SSCS> ChooseMany(const wchar_t* dialog) {
  std::vector<SSCS> out;
  const std::string text = TakeChoice(dialog);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    SSCS s = SSCS_Query::GetSSCS(text.substr(start, end - start));
    if (s) out.push_back(s);
    start = end + 1;
  }
  return out;
}

}  // namespace

bool SSCS_Dialog_Function::Entry_Normal(SSCS& s) { return EditOne(s, L"SSCS Entry_Normal"); }
bool SSCS_Dialog_Function::Entry_Normal_LC(SSCS& s) { return EditOne(s, L"SSCS Entry_Normal_LC"); }
bool SSCS_Dialog_Function::Entry_Thin(SSCS& s) { return EditOne(s, L"SSCS Entry_Thin"); }
bool SSCS_Dialog_Function::Entry_RectanglePipe_SquareCold(SSCS& s) {
  return EditOne(s, L"SSCS Entry_RectanglePipe_SquareCold");
}
bool SSCS_Dialog_Function::Entry_Assembly2(SSCS& s) { return EditOne(s, L"SSCS Entry_Assembly2"); }
bool SSCS_Dialog_Function::Entry_Assembly3(SSCS& s) { return EditOne(s, L"SSCS Entry_Assembly3"); }
bool SSCS_Dialog_Function::Entry_Assembly4(SSCS& s) { return EditOne(s, L"SSCS Entry_Assembly4"); }

SSCS SSCS_Dialog_Function::Entry_H_Optimization1(double, double, int, int) {
  SSCS s;
  EditOne(s, L"SSCS Entry_H_Optimization1");
  return s;
}

std::vector<SSCS> SSCS_Dialog_Function::Entry_Normals() { return ChooseMany(L"SSCS Entry_Normals"); }
std::vector<SSCS> SSCS_Dialog_Function::Entry_Thins() { return ChooseMany(L"SSCS Entry_Thins"); }

void SSCS_Dialog_Function::Entry_Inquire_General(const std::vector<SSCS>&) {}
void SSCS_Dialog_Function::Entry_Inquire_SSCS24() {}

bool SSCS_Dialog_Function::Window_Preview(HDC, const SSCS&, const RECT&) {
  std::fprintf(stderr, "SSCS Window_Preview: section drawing not available\n");
  return false;
}
