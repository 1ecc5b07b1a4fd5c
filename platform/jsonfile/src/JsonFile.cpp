#include "jsonfile/JsonFile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/files.h>

namespace zavplat {

namespace {

const char* KindOf(const Json::Value& v) {
  switch (v.type()) {
    case Json::nullValue: return "null";
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return "a number";
    case Json::stringValue: return "text";
    case Json::booleanValue: return "true or false";
    case Json::arrayValue: return "a list";
    case Json::objectValue: return "an object";
  }
  return "another value";
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

JsonIn::JsonIn(const Json::Value& value, std::string path) : value_(&value), path_(std::move(path)) {}

void JsonIn::Refuse(const std::string& why) const {
  throw JsonFormatError((path_.empty() ? std::string("the file") : path_) + ": " + why);
}

void JsonIn::Expected(const char* what) const {
  Refuse(std::string(what) + " is expected, not " + KindOf(*value_));
}

bool JsonIn::Has(const char* key) const {
  if (value_->isNull()) return false;
  if (!value_->isObject()) Expected("an object");
  return value_->isMember(key);
}

JsonIn JsonIn::operator[](const char* key) const {
  static const Json::Value null;
  std::string path = path_.empty() ? std::string(key) : path_ + "." + key;
  if (value_->isNull()) return JsonIn(null, std::move(path));
  if (!value_->isObject()) Expected("an object");
  const Json::Value* found = value_->find(key, key + std::strlen(key));
  return JsonIn(found ? *found : null, std::move(path));
}

JsonIn JsonIn::operator[](unsigned index) const {
  static const Json::Value null;
  std::string path = path_ + "[" + std::to_string(index) + "]";
  if (value_->isNull()) return JsonIn(null, std::move(path));
  if (!value_->isArray()) Expected("a list");
  return JsonIn(index < value_->size() ? (*value_)[index] : null, std::move(path));
}

int JsonIn::Int(int fallback) const {
  if (value_->isNull()) return fallback;
  if (!value_->isInt()) Expected("a whole number within the int range");
  return value_->asInt();
}

double JsonIn::Double(double fallback) const {
  if (value_->isNull()) return fallback;
  if (!value_->isNumeric() || !std::isfinite(value_->asDouble())) Expected("a finite number");
  return value_->asDouble();
}

std::string JsonIn::String(const std::string& fallback) const {
  if (value_->isNull()) return fallback;
  if (!value_->isString()) Expected("text");
  return value_->asString();
}

unsigned JsonIn::Size() const {
  if (value_->isNull()) return 0;
  if (!value_->isArray()) Expected("a list");
  return value_->size();
}

std::vector<int> JsonIn::Ints() const {
  std::vector<int> out;
  out.reserve(Size());
  for (const JsonIn x : *this) out.push_back(x.Int());
  return out;
}

std::vector<double> JsonIn::Doubles() const {
  std::vector<double> out;
  out.reserve(Size());
  for (const JsonIn x : *this) out.push_back(x.Double());
  return out;
}

std::vector<std::string> JsonIn::MemberNames() const {
  if (value_->isNull()) return {};
  if (!value_->isObject()) Expected("an object");
  return value_->getMemberNames();
}

bool ReadJsonObject(const std::string& path, Json::Value& root, std::string& error) {
  root = Json::Value();
  error.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string t = text.str();
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  bool parsed = false;
  try {
    parsed = reader->parse(t.data(), t.data() + t.size(), &root, &errors);
  } catch (const std::exception& e) {  // nesting beyond the depth limit throws
    errors = e.what();
  }
  if (parsed && root.isObject()) return true;
  error = parsed ? std::string("not a JSON object") : FirstLine(errors);
  root = Json::Value();
  return false;
}

bool ReadJsonFile(const std::string& path, const std::function<void(const JsonIn&)>& read, std::string& error) {
  Json::Value root;
  if (!ReadJsonObject(path, root, error)) return false;
  try {
    read(JsonIn(root));
  } catch (const JsonFormatError& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool ReadOutsideJsonFile(const std::string& path, const std::function<void(const JsonIn&)>& read) {
  std::string error;
  if (ReadJsonFile(path, read, error)) return true;
  Transcript::Instance().Record(L"error", WideFromUtf8("cannot read " + path + ": " + error));
  return false;
}

std::string JsonFileInFolder(const std::wstring& folder, const std::string& name) {
  if (folder.empty()) return std::string();
  std::string path = ToHostPath(folder);
  if (path.back() != '/') path += '/';
  return path + name;
}

}  // namespace zavplat
