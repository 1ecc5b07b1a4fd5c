#include "host/element_labels.h"

#include <map>
#include <string>

#include <testkit/transcript.h>

namespace {

std::map<std::wstring, std::wstring>& Labels() {
  static std::map<std::wstring, std::wstring> labels;
  return labels;
}

std::wstring Key(const CString& element) {
  CString k = element;
  k.MakeLower();
  return k.GetString();
}

}  // namespace

void QSetElementLabel(const CString& element, const CString& label) {
  Labels()[Key(element)] = label.GetString();
  zavplat::Transcript::Instance().Record(L"ui", L"label " + std::wstring(element.GetString()) + L" " + label.GetString());
}

CString QGetElementLabel(const CString& element) {
  auto it = Labels().find(Key(element));
  return it == Labels().end() ? CString() : CString(it->second.c_str());
}
