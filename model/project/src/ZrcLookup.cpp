// The natural storey of a unique ID, for the copy algorithms.
#include <ModelProject.h>
#include <ZAVBzcInfo.h>

CZAVZrcInfo* CModelProject::GetZrcByUid(m4vUniqueID uid) const { return GetById<CZAVZrcInfo>(uid); }
