#include "MiniXml.h"

#include <cwchar>
#include <cwctype>

namespace zavxml {

namespace {

class Reader {
 public:
  explicit Reader(const std::wstring& s) : s_(s) {}

  std::unique_ptr<Element> Document() {
    std::unique_ptr<Element> root;
    while (true) {
      SkipBlanks();
      if (pos_ >= s_.size()) break;
      if (s_[pos_] != L'<') return nullptr;  // text outside the root
      if (SkipMarkup()) continue;
      if (root) return nullptr;  // a second root
      root = ElementAt();
      if (!root) return nullptr;
    }
    return root;
  }

 private:
  bool StartsWith(const wchar_t* t) const { return s_.compare(pos_, std::wcslen(t), t) == 0; }

  void SkipBlanks() {
    while (pos_ < s_.size() && std::iswspace(s_[pos_])) ++pos_;
  }

  bool SkipPast(const wchar_t* end) {
    const auto at = s_.find(end, pos_);
    if (at == std::wstring::npos) {
      pos_ = s_.size();
      failed_ = true;
      return false;
    }
    pos_ = at + std::wcslen(end);
    return true;
  }

  // Comments, processing instructions, DOCTYPE: true when one was skipped.
  bool SkipMarkup() {
    if (StartsWith(L"<!--")) return SkipPast(L"-->") || true;
    if (StartsWith(L"<?")) return SkipPast(L"?>") || true;
    if (StartsWith(L"<!") && !StartsWith(L"<![CDATA[")) {
      int depth = 0;
      for (; pos_ < s_.size(); ++pos_) {
        if (s_[pos_] == L'[') ++depth;
        else if (s_[pos_] == L']') --depth;
        else if (s_[pos_] == L'>' && depth <= 0) {
          ++pos_;
          return true;
        }
      }
      failed_ = true;
      return true;
    }
    return false;
  }

  std::wstring Name() {
    const std::size_t start = pos_;
    while (pos_ < s_.size() && !std::iswspace(s_[pos_]) && s_[pos_] != L'>' && s_[pos_] != L'/' &&
           s_[pos_] != L'<')
      ++pos_;
    return s_.substr(start, pos_ - start);
  }

  void AppendText(std::wstring& out, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (s_[i] != L'&') {
        out += s_[i];
        continue;
      }
      const auto semi = s_.find(L';', i);
      if (semi == std::wstring::npos || semi >= to) {
        out += s_[i];
        continue;
      }
      const std::wstring ent = s_.substr(i + 1, semi - i - 1);
      if (ent == L"lt") out += L'<';
      else if (ent == L"gt") out += L'>';
      else if (ent == L"amp") out += L'&';
      else if (ent == L"quot") out += L'"';
      else if (ent == L"apos") out += L'\'';
      else if (!ent.empty() && ent[0] == L'#') {
        const bool hex = ent.size() > 1 && (ent[1] == L'x' || ent[1] == L'X');
        const unsigned long v = std::wcstoul(ent.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10);
        if (v > 0 && v <= 0x10FFFF) out += static_cast<wchar_t>(v);
      } else {
        out.append(s_, i, semi - i + 1);
      }
      i = semi;
    }
  }

  // At "<name ...": reads the element with its content.
  std::unique_ptr<Element> ElementAt() {
    ++pos_;  // '<'
    auto e = std::make_unique<Element>();
    e->tag = Name();
    if (e->tag.empty()) return nullptr;
    // Attributes: read over, quotes respected.
    wchar_t quote = 0;
    for (; pos_ < s_.size(); ++pos_) {
      const wchar_t c = s_[pos_];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == L'"' || c == L'\'') {
        quote = c;
      } else if (c == L'>' || c == L'/') {
        break;
      }
    }
    if (pos_ >= s_.size()) return nullptr;
    if (s_[pos_] == L'/') {
      if (pos_ + 1 >= s_.size() || s_[pos_ + 1] != L'>') return nullptr;
      pos_ += 2;
      return e;
    }
    ++pos_;  // '>'
    while (pos_ < s_.size()) {
      const auto lt = s_.find(L'<', pos_);
      if (lt == std::wstring::npos) return nullptr;
      AppendText(e->text, pos_, lt);
      pos_ = lt;
      if (StartsWith(L"</")) {
        pos_ += 2;
        const std::wstring closing = Name();
        SkipBlanks();
        if (closing != e->tag || pos_ >= s_.size() || s_[pos_] != L'>') return nullptr;
        ++pos_;
        return e;
      }
      if (StartsWith(L"<![CDATA[")) {
        pos_ += 9;
        const auto end = s_.find(L"]]>", pos_);
        if (end == std::wstring::npos) return nullptr;
        e->text.append(s_, pos_, end - pos_);
        pos_ = end + 3;
        continue;
      }
      if (SkipMarkup()) {
        if (failed_) return nullptr;
        continue;
      }
      auto child = ElementAt();
      if (!child) return nullptr;
      e->children.push_back(std::move(child));
    }
    return nullptr;
  }

  const std::wstring& s_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<Element> Parse(const std::wstring& text) {
  Reader r(text);
  return r.Document();
}

}  // namespace zavxml
