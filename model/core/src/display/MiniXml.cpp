// The display table's XML reader, over TinyXML.
#include "MiniXml.h"

#include <tinyxml.h>

#include "win32/codepage.h"

namespace zavxml {
namespace {

std::unique_ptr<Element> Convert(const TiXmlElement& source) {
  auto out = std::make_unique<Element>();
  out->tag = zavplat::Utf8ToWide(source.Value() ? source.Value() : "");
  for (const TiXmlNode* child = source.FirstChild(); child; child = child->NextSibling()) {
    if (const TiXmlText* text = child->ToText()) {
      out->text += zavplat::Utf8ToWide(text->Value() ? text->Value() : "");
    } else if (const TiXmlElement* element = child->ToElement()) {
      out->children.push_back(Convert(*element));
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<Element> Parse(const std::wstring& text) {
  TiXmlDocument doc;
  std::string utf8 = zavplat::WideToUtf8(text);
  doc.Parse(utf8.c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (doc.Error() || !doc.RootElement()) return nullptr;
  return Convert(*doc.RootElement());
}

}  // namespace zavxml
