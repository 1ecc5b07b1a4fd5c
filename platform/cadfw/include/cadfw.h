// The whole CAD framework stand-in.
#pragma once
#include "vDrawRx.h"
#include "m4vSerialize.h"
#include "m4vDbObject.h"
#include "vDrawDataElement.h"
#include "m4vEntities.h"
#include "m4vDataBase.h"
#include "m4vFilterView.h"
#include "m4vInterfaceMgr.h"
#include "vDrawCmd.h"
#include "m4vBasicCmds.h"
#include "m4vReference.h"
#include "m4vObjExport.h"
