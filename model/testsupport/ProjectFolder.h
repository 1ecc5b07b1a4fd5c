// A temporary folder of its own (per process) for the project files of a test or a benchmark,
// and the tear-down of the working project made there: nothing of one case's project is left
// for the next.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <GlobalOtherInfo.h>
#include <ProjectFiles.h>
#include <m4vDataBase.h>
#include <plugin/ProjectServices.h>

namespace zavtest {

// The folder tag + process id under the temporary directory, made now.
inline std::filesystem::path NewProjectFolder(const std::string& tag) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / (tag + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Releases the working project, forgets its file name, empties the working database and removes
// the folder with the project's files.
inline void CloseProjectFolder(const std::filesystem::path& dir) {
  ReleaseModelProject(ModelProjectHolder::Global());
  zavsvc::SetProjectFileName(CString());
  g_pGlobalOtherInfo = nullptr;
  m4vDbAdministrator::GetWorkingDataBase()->Clear();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace zavtest
