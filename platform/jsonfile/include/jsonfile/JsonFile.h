// One JSON object read from a file, for the stand-ins that serve data outside modules wrote into
// the project folder (results, pre-processing, detailing and member-relation data).
#pragma once
#include <string>
#include <vector>

#include <json/json.h>

namespace zavplat {

// Reads the file at a host path and parses it as one JSON object. False when the file cannot be
// opened, is not valid JSON or holds something other than an object; `error` then holds the first
// line of the parser's message (empty when the text is valid JSON but not an object).
bool ReadJsonObject(const std::string& path, Json::Value& root, std::string& error);

// The numbers of a JSON array (empty for null).
std::vector<double> JsonDoubles(const Json::Value& v);
std::vector<int> JsonInts(const Json::Value& v);

// Host path of a file in a folder given as a (virtual) wide path; empty when the folder is.
std::string JsonFileInFolder(const std::wstring& folder, const std::string& name);

}  // namespace zavplat
