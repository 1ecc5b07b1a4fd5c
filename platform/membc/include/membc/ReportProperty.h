// Headings of one calculation-book item, built by the design library around each item and
// handed to a routine as its report context.
#pragma once
#include <string>

namespace membc {

class ReportProperty {
 public:
  bool m_bShowDetail = false;      // first flag (set false by the callers)
  std::wstring m_strTitle;         // heading, e.g. "设计资料"
  int m_nTitleLevel = 0;           // heading level / step identifier
  bool m_bNewChapter = false;      // true for the first item of a request list
  std::wstring m_strCaption;       // item caption, e.g. "剪扭,截面位置：1"
  int m_nCaptionLevel = 0;         // caption level / step identifier
  bool m_bCaptionFlag = false;     // caption flag (set true by the callers)
};

}  // namespace membc
