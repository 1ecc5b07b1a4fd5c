// Exception, variant, definitions and name quoting.
#include <cstdlib>

#include "win32/codepage.h"
#include "wsql_internal.h"

namespace zavplat {

std::string ToUtf8(std::wstring_view text) { return WideToUtf8(text); }
std::wstring FromUtf8(std::string_view text) { return Utf8ToWide(text); }

void ThrowSql(int code, const std::wstring& message) { throw wSqlException(code, message); }

void ThrowSqlite(sqlite3* db, int code, const char* context) {
  std::string text = context;
  text += ": ";
  text += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw wSqlException(code, FromUtf8(text));
}

std::string SqlQuoteIdentifier(std::wstring_view name) {
  std::string utf8 = ToUtf8(name);
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::wstring SqlQuoteIdentifierW(std::wstring_view name) {
  std::wstring out = L"\"";
  for (wchar_t c : name) {
    if (c == L'"') out += L'"';
    out += c;
  }
  out += L'"';
  return out;
}

}  // namespace zavplat

wSqlException::wSqlException(int code, std::wstring message)
    : code_(code), message_(std::move(message)), utf8_(zavplat::ToUtf8(message_)) {}

wSqlVariant::wSqlVariant(const wchar_t* text) {
  if (text) {
    type_ = wSqlVariantType_Text;
    text_ = zavplat::ToUtf8(text);
  }
}

wSqlVariant::wSqlVariant(const unsigned char* bytes, int length) : type_(wSqlVariantType_Blob) {
  if (bytes && length > 0) blob_.assign(bytes, bytes + length);
}

wSqlVariant wSqlVariant::FromUtf8(std::string utf8) {
  wSqlVariant v;
  v.type_ = wSqlVariantType_Text;
  v.text_ = std::move(utf8);
  return v;
}

int64_t wSqlVariant::Int64() const {
  switch (type_) {
    case wSqlVariantType_Integer: return int_;
    case wSqlVariantType_Float: return static_cast<int64_t>(real_);
    case wSqlVariantType_Text: return std::strtoll(text_.c_str(), nullptr, 10);
    default: return 0;
  }
}

double wSqlVariant::Double() const {
  switch (type_) {
    case wSqlVariantType_Integer: return static_cast<double>(int_);
    case wSqlVariantType_Float: return real_;
    case wSqlVariantType_Text: return std::strtod(text_.c_str(), nullptr);
    default: return 0.0;
  }
}

std::wstring wSqlVariant::Text() const {
  switch (type_) {
    case wSqlVariantType_Integer: return std::to_wstring(int_);
    case wSqlVariantType_Float: {
      // SQLite's own text form of a real, as a TEXT read of a REAL column gives it.
      char* p = sqlite3_mprintf("%!.15g", real_);
      std::wstring s = zavplat::FromUtf8(p ? p : "");
      sqlite3_free(p);
      return s;
    }
    case wSqlVariantType_Text: return zavplat::FromUtf8(text_);
    case wSqlVariantType_Blob: return zavplat::FromUtf8(std::string_view(reinterpret_cast<const char*>(blob_.data()), blob_.size()));
    default: return std::wstring();
  }
}

bool operator==(const wSqlVariant& a, const wSqlVariant& b) {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case wSqlVariantType_Integer: return a.int_ == b.int_;
    case wSqlVariantType_Float: return a.real_ == b.real_;
    case wSqlVariantType_Text: return a.text_ == b.text_;
    case wSqlVariantType_Blob: return a.blob_ == b.blob_;
    default: return true;
  }
}

void wSqlMultiIndexDef::AddColInfo(const wchar_t* column, int descending, const wchar_t* collation) {
  cols_.push_back({column ? column : L"", descending, collation ? collation : L""});
}

void wSqlMultiForeignKeyDef::AddFieldNameAt(const wchar_t* column, const wchar_t* referenced) {
  fields_.emplace_back(column ? column : L"", referenced ? referenced : L"");
}
