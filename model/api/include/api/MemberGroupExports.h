// Member groups and the whole model exchanged with other modules through the building data
// model (C++ callers: the records are data-model types).
#pragma once
#include <vector>

#include <zavND/records/storey.h>

namespace zavND {
class CZavProj;
}

extern "C" {
// Stores one group per record in the project information block; with replace the stored groups
// are removed first. A record's members come from its member-ID/storey-ID lists when it has them.
void zavSetGrpInfo(const std::vector<zavND::clsGroupInfo>* records, int replace);
// Appends the stored groups' records to out and answers it (null: nothing, null).
std::vector<zavND::clsGroupInfo>* zavGetGrpInfo(std::vector<zavND::clsGroupInfo>* out);
// Builds the model of the current project from a data-model project, its member groups
// included (replacing the stored ones); null changes nothing.
void zavCreateProj(zavND::CZavProj* project);
}
