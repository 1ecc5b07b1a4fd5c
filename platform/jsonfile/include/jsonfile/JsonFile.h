// One JSON object read from a file, for the stand-ins that serve data outside modules wrote into
// the project folder (results, pre-processing, detailing and member-relation data). The bytes are
// outside input: the parse never lets an exception out, and every value is read through `JsonIn`,
// which checks its kind and names its place in the file when it is wrong.
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <json/json.h>

namespace zavplat {

// A value of a file that is not what its reader takes: the message is "PATH: what is expected",
// the path as "floors[0].state".
class JsonFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value of a JSON file with its path from the root. A missing member or element reads as
// null, and null gives the reader's fallback (an empty list, no names); any other value of the
// wrong kind throws JsonFormatError naming the path.
class JsonIn {
 public:
  explicit JsonIn(const Json::Value& value, std::string path = std::string());

  bool IsNull() const { return value_->isNull(); }
  bool IsArray() const { return value_->isArray(); }
  bool Has(const char* key) const;  // an object holding `key` (an object or null expected)

  JsonIn operator[](const char* key) const;   // an object or null expected
  JsonIn operator[](unsigned index) const;    // an array or null expected

  int Int(int fallback = 0) const;                   // a whole number within int range
  double Double(double fallback = 0.0) const;        // a finite number
  std::string String(const std::string& fallback = std::string()) const;
  std::vector<int> Ints() const;                     // an array of whole numbers
  std::vector<double> Doubles() const;               // an array of finite numbers
  std::vector<std::string> MemberNames() const;      // of an object
  unsigned Size() const;                             // of an array

  // The elements of an array (none for null).
  class Iterator {
   public:
    Iterator(const JsonIn* array, unsigned index) : array_(array), index_(index) {}
    JsonIn operator*() const { return (*array_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return index_ != o.index_; }

   private:
    const JsonIn* array_;
    unsigned index_;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, Size()); }

  const std::string& Path() const { return path_; }
  // Refuses the value: throws JsonFormatError "PATH: why".
  [[noreturn]] void Refuse(const std::string& why) const;

 private:
  [[noreturn]] void Expected(const char* what) const;
  const Json::Value* value_;
  std::string path_;
};

// Reads the file at a host path and parses it as one JSON object. False when the file cannot be
// opened, is not valid JSON (nesting beyond the parser's depth limit included) or holds something
// other than an object; `error` then holds one line: the parser's first message, "cannot open:
// REASON", or "not a JSON object".
bool ReadJsonObject(const std::string& path, Json::Value& root, std::string& error);

// Reads a JSON object file and hands its root to `read`. False with `error` set when the file
// cannot be read (as ReadJsonObject) or `read` refuses a value (JsonFormatError: its message).
bool ReadJsonFile(const std::string& path, const std::function<void(const JsonIn&)>& read, std::string& error);

// ReadJsonFile for the files outside modules write: a file it refuses is an `error` transcript
// entry "cannot read PATH: REASON", so the run that needed it fails and says why.
bool ReadOutsideJsonFile(const std::string& path, const std::function<void(const JsonIn&)>& read);

// Host path of a file in a folder given as a (virtual) wide path; empty when the folder is.
std::string JsonFileInFolder(const std::wstring& folder, const std::string& name);

}  // namespace zavplat
