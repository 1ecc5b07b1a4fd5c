// A small saved project for the project-file targets: two nodes, a grid line and a beam, saved
// once as "<folder>/seed/p.zav"; its bytes are what the targets start from.
#pragma once
#include <fstream>
#include <iterator>
#include <string>

#include <cadfw.h>
#include <m4vFileStore.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"

#include "FuzzSupport.h"

namespace zavfuzz {

// Releases the working project as a close does; the files stay.
inline void CloseProject() {
  ReleaseModelProject(ModelProjectHolder::Global());
  zavsvc::SetProjectFileName(CString());
  g_pGlobalOtherInfo = nullptr;
  m4vDbAdministrator::GetWorkingDataBase()->Clear();
}

inline CString BasePath(const std::string& folder) {
  std::filesystem::create_directories(Folder() / folder);
  return CString((Folder() / folder / "p").wstring().c_str());
}

// The bytes of the saved seed project (made on first use).
inline const std::string& SeedProjectBytes() {
  static const std::string bytes = [] {
    const CString base = BasePath("seed");
    CreateNewProject(base, 0);
    CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
    CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    int defId = 0;
    CZAVBeamDef* def = FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L"");
    AddBeam(floor, 0, GetBlockIdIndex(def), g, 0, 0, 0, 0.0, 1);
    if (zavSaveProject(0) != 1) std::abort();
    CloseProject();
    std::ifstream in(Folder() / "seed" / "p.zav", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

}  // namespace zavfuzz
