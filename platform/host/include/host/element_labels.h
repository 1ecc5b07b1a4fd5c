// Labels of ribbon elements: the host shows the text on the element; here it is kept per
// element (names without case) and recorded as "ui: label ELEMENT TEXT".
#pragma once
#include <afxstr.h>

void QSetElementLabel(const CString& element, const CString& label);
// The label last set, empty when none was.
CString QGetElementLabel(const CString& element);
