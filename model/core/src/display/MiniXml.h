// The XML reader of the display table (TinyXML underneath): elements, their direct text and
// children.
// Declarations, processing instructions, comments and DOCTYPE are skipped, CDATA is text,
// attributes are read over. Malformed input (unclosed or mismatched tags) fails as a whole.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace zavxml {

struct Element {
  std::wstring tag;
  std::wstring text;
  std::vector<std::unique_ptr<Element>> children;
};

// The root element, or null when the text is not well-formed or holds no element.
std::unique_ptr<Element> Parse(const std::wstring& text);

}  // namespace zavxml
