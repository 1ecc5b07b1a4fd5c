#include "arrange/ToolWindowWords.h"

#include <cmath>
#include <climits>
#include <cwchar>
#include <sstream>

#include <cadfw.h>
#include <common/InputRanges.h>
#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

namespace {

struct OpenWindow {
  int dialog = 0;
  const ToolWindowWords* words = nullptr;
  WindowApply apply;
};

// Never destroyed: the session's end closes it from the application's destructor.
OpenWindow& Slot() {
  static auto* w = new OpenWindow;
  return *w;
}

const WindowField* FindField(const ToolWindowWords& window, const std::wstring& name) {
  for (const WindowField& f : window.fields)
    if (name == f.name) return &f;
  return nullptr;
}

std::wstring FieldList(const ToolWindowWords& window) {
  std::wstring list;
  for (const WindowField& f : window.fields) list += (list.empty() ? L"" : L", ") + std::wstring(f.name);
  return list;
}

// Hands an edit typed between picks to the open window; a refused one ends the pick.
bool EditOpenWindow(const std::wstring& text) {
  OpenWindow& w = Slot();
  if (!w.words) return false;
  WindowValues values;
  std::wstring error;
  if (!ReadWindowWords(*w.words, text, values, error)) {
    RefuseWindowWords(error);
    return false;
  }
  return !w.apply || w.apply(values);
}

}  // namespace

bool ReadWindowWords(const ToolWindowWords& window, const std::wstring& text, WindowValues& values,
                     std::wstring& error) {
  WindowValues read;
  std::wistringstream in(text);
  std::wstring word;
  while (in >> word) {
    const auto eq = word.find(L'=');
    const WindowField* field = eq == std::wstring::npos ? nullptr : FindField(window, word.substr(0, eq));
    if (!field) {
      error = L"unknown word: " + word + L" (window " + std::to_wstring(window.dialog) + L" \"" + window.title +
              L"\" takes " + FieldList(window) + L")";
      return false;
    }
    double v = 0;
    if (field->kind == FieldKind::Choice) {
      const std::wstring given = word.substr(eq + 1);
      std::wstring offered;
      bool found = false;
      for (std::size_t i = 0; i < field->choices.size() && !found; ++i) {
        offered += (offered.empty() ? L"" : L" or ") + field->choices[i];
        if (given == field->choices[i]) found = true, v = static_cast<double>(i);
      }
      if (!found) {
        error = word + L": not one of " + offered;
        return false;
      }
      read[field->name] = v;
      continue;
    }
    if (field->range) {  // a quantity of the input range table: parsed and checked there
      const std::optional<double> checked = zavrange::ReadNumber(*field->range, field->name, word.substr(eq + 1), error);
      if (!checked) return false;
      v = *checked;
    } else if (!zavrange::ParseNumber(word.substr(eq + 1), v)) {
      error = word + L": not a finite number";
      return false;
    }
    if (field->kind == FieldKind::Whole && (v != std::floor(v) || v < INT_MIN || v > INT_MAX)) {
      error = word + L": not a whole number within the integer range";
      return false;
    }
    read[field->name] = v;
  }
  for (const auto& [name, v] : read) values[name] = v;
  return true;
}

void RefuseWindowWords(const std::wstring& message) {
  m4vInterfaceMgr::SetCmdLinePrompt(CString(message.c_str()));
  zavplat::Transcript::Instance().Record(L"error", message);
  // The answers queued for the command that ends here go with it.
  auto& input = zavplat::ScriptedInput::Instance();
  if (const std::size_t dropped = input.Pending()) {
    input.Clear();
    zavplat::Transcript::Instance().Record(L"input", std::to_wstring(dropped) +
                                                         L" unused answer(s) dropped with the refusal");
  }
}

bool OpenToolWindow(const ToolWindowWords& window, WindowApply apply) {
  CloseToolWindow();
  CString text;
  const CString prompt = CString(window.title) + L" (NAME=VALUE ...):";
  if (m4vInterfaceMgr::GetSCString(text, prompt) != 1) return false;
  WindowValues values;
  std::wstring error;
  if (!ReadWindowWords(window, text.GetString(), values, error)) {
    RefuseWindowWords(error);
    return false;
  }
  if (apply && !apply(values)) return false;
  Slot() = {window.dialog, &window, std::move(apply)};
  zavplat::SetModelessEditHandler(EditOpenWindow);
  return true;
}

void CloseToolWindow() {
  Slot() = {};
  zavplat::SetModelessEditHandler(nullptr);
}

int GetOpenToolWindow() { return Slot().dialog; }
