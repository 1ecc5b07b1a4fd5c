// Parameter records and their JSON form.
#include <json/json.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "win32/codepage.h"
#include "zav_spara/zavspara.h"

zavSParaEntry::zavSParaEntry(const zavSParaEntry& o)
    : VARIANT(o), text_(o.text_), ints_(o.ints_), floats_(o.floats_), texts_(o.texts_) {
  Repoint();
}

zavSParaEntry& zavSParaEntry::operator=(const zavSParaEntry& o) {
  if (this != &o) {
    static_cast<VARIANT&>(*this) = o;
    text_ = o.text_;
    ints_ = o.ints_;
    floats_ = o.floats_;
    texts_ = o.texts_;
    Repoint();
  }
  return *this;
}

// The record points into this entry's own storage, never into a copy's.
void zavSParaEntry::Repoint() {
  switch (vt) {
    case VT_BSTR: bstrVal = text_.data(); break;
    case SPARA_VT_I4_ARRAY: byref = ints_.data(); break;
    case SPARA_VT_R4_ARRAY: byref = floats_.data(); break;
    case SPARA_VT_BSTR_ARRAY: byref = texts_.data(); break;
    default: break;
  }
}

zavSParaEntry zavSParaEntry::Int(int32_t v) {
  zavSParaEntry e;
  e.vt = VT_I4;
  e.llVal = 0;
  e.lVal = v;
  return e;
}

zavSParaEntry zavSParaEntry::Float(float v) {
  zavSParaEntry e;
  e.vt = VT_R4;
  e.llVal = 0;
  e.fltVal = v;
  return e;
}

zavSParaEntry zavSParaEntry::Text(std::wstring v) {
  zavSParaEntry e;
  e.vt = VT_BSTR;
  e.text_ = std::move(v);
  e.Repoint();
  return e;
}

zavSParaEntry zavSParaEntry::IntArray(std::vector<int32_t> values) {
  zavSParaEntry e;
  e.vt = SPARA_VT_I4_ARRAY;
  e.ints_.reserve(values.size() + 1);
  e.ints_.push_back(static_cast<int32_t>(values.size()));
  e.ints_.insert(e.ints_.end(), values.begin(), values.end());
  e.Repoint();
  return e;
}

zavSParaEntry zavSParaEntry::FloatArray(std::vector<float> values) {
  zavSParaEntry e;
  e.vt = SPARA_VT_R4_ARRAY;
  e.floats_.reserve(values.size() + 1);
  e.floats_.push_back(static_cast<float>(values.size()));
  e.floats_.insert(e.floats_.end(), values.begin(), values.end());
  e.Repoint();
  return e;
}

zavSParaEntry zavSParaEntry::TextArray(std::vector<std::wstring> values) {
  zavSParaEntry e;
  e.vt = SPARA_VT_BSTR_ARRAY;
  e.texts_ = std::move(values);
  e.Repoint();
  return e;
}

bool operator==(const zavSParaEntry& a, const zavSParaEntry& b) {
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_I4: return a.lVal == b.lVal;
    case VT_R4: return a.fltVal == b.fltVal;
    case VT_BSTR: return a.text_ == b.text_;
    case SPARA_VT_I4_ARRAY: return a.ints_ == b.ints_;
    case SPARA_VT_R4_ARRAY: return a.floats_ == b.floats_;
    case SPARA_VT_BSTR_ARRAY: return a.texts_ == b.texts_;
    default: return true;
  }
}

namespace zavplat {

bool SParaFloatsFinite(const zavSParaEntry& value) {
  if (value.vt == VT_R4) return std::isfinite(value.fltVal);
  for (float f : value.floats())
    if (!std::isfinite(f)) return false;
  return true;
}

bool SParaFloatOf(double value, float& out) {
  // Up to half a step beyond the largest float a double still rounds to it (a written float
  // comes back so); the conversion itself is made only within the range.
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kRoundsToMax = kMax + 0x1p103;
  if (!(std::fabs(value) < kRoundsToMax)) return false;
  out = std::fabs(value) <= kMax ? static_cast<float>(value) : static_cast<float>(std::copysign(kMax, value));
  return true;
}

namespace {
constexpr const char* kFormat = "zavSPara";

[[noreturn]] void Bad(int number, const std::string& why) {
  throw std::runtime_error("parameter " + std::to_string(number) + ": " + why);
}

// A float of the file: a number within the float range.
float FileFloat(int number, const Json::Value& v, const char* expected) {
  if (!v.isNumeric()) Bad(number, expected);
  float f = 0.0f;
  if (!SParaFloatOf(v.asDouble(), f)) Bad(number, "number beyond the float range");
  return f;
}
constexpr int kVersion = 1;
}  // namespace

std::string SParaToJson(const zavSParaMapType& set) {
  Json::Value root(Json::objectValue);
  root["format"] = kFormat;
  root["version"] = kVersion;
  Json::Value& list = root["parameters"] = Json::Value(Json::arrayValue);
  for (const auto& [number, e] : set) {
    Json::Value item(Json::objectValue);
    item["number"] = number;
    item["type"] = e.vt;
    Json::Value& v = item["value"];
    switch (e.vt) {
      case VT_I4: v = e.lVal; break;
      case VT_R4: v = static_cast<double>(e.fltVal); break;
      case VT_BSTR: v = WideToUtf8(e.text()); break;
      case SPARA_VT_I4_ARRAY:
        v = Json::Value(Json::arrayValue);
        for (size_t i = 1; i < e.ints().size(); ++i) v.append(e.ints()[i]);
        break;
      case SPARA_VT_R4_ARRAY:
        v = Json::Value(Json::arrayValue);
        for (size_t i = 1; i < e.floats().size(); ++i) v.append(static_cast<double>(e.floats()[i]));
        break;
      case SPARA_VT_BSTR_ARRAY:
        v = Json::Value(Json::arrayValue);
        for (const auto& t : e.texts()) v.append(WideToUtf8(t));
        break;
      default: continue;  // an empty record carries nothing worth keeping
    }
    list.append(item);
  }
  Json::StreamWriterBuilder builder;
  builder["indentation"] = " ";
  builder["emitUTF8"] = true;
  builder["precision"] = 9;  // enough for every single-precision value to come back exact
  return Json::writeString(builder, root) + "\n";
}

zavSParaMapType SParaFromJson(const std::string& json) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (!reader->parse(json.data(), json.data() + json.size(), &root, &errors))
    throw std::runtime_error("not JSON: " + errors);
  if (!root.isObject() || root["format"].asString() != kFormat)
    throw std::runtime_error("not a parameter set");
  if (!root["version"].isInt() || root["version"].asInt() > kVersion)
    throw std::runtime_error("unknown parameter set version");
  const Json::Value& list = root["parameters"];
  if (!list.isArray()) throw std::runtime_error("no parameter list");

  zavSParaMapType set;
  for (const Json::Value& item : list) {
    if (!item.isObject() || !item["number"].isInt() || !item["type"].isInt())
      throw std::runtime_error("a parameter without number or type");
    const int number = item["number"].asInt();
    const int type = item["type"].asInt();
    const Json::Value& v = item["value"];
    zavSParaEntry e;
    switch (type) {
      case VT_I4:
        if (!v.isInt()) Bad(number, "integer expected");
        e = zavSParaEntry::Int(v.asInt());
        break;
      case VT_R4:
        e = zavSParaEntry::Float(FileFloat(number, v, "number expected"));
        break;
      case VT_BSTR:
        if (!v.isString()) Bad(number, "text expected");
        e = zavSParaEntry::Text(Utf8ToWide(v.asString()));
        break;
      case SPARA_VT_I4_ARRAY: {
        if (!v.isArray()) Bad(number, "list expected");
        std::vector<int32_t> values;
        for (const auto& x : v) {
          if (!x.isInt()) Bad(number, "integer list expected");
          values.push_back(x.asInt());
        }
        e = zavSParaEntry::IntArray(std::move(values));
        break;
      }
      case SPARA_VT_R4_ARRAY: {
        if (!v.isArray()) Bad(number, "list expected");
        std::vector<float> values;
        for (const auto& x : v) {
          values.push_back(FileFloat(number, x, "number list expected"));
        }
        e = zavSParaEntry::FloatArray(std::move(values));
        break;
      }
      case SPARA_VT_BSTR_ARRAY: {
        if (!v.isArray()) Bad(number, "list expected");
        std::vector<std::wstring> values;
        for (const auto& x : v) {
          if (!x.isString()) Bad(number, "text list expected");
          values.push_back(Utf8ToWide(x.asString()));
        }
        e = zavSParaEntry::TextArray(std::move(values));
        break;
      }
      default: Bad(number, "unknown type " + std::to_string(type));
    }
    if (!set.emplace(number, std::move(e)).second) Bad(number, "stored twice");
  }
  return set;
}

}  // namespace zavplat
