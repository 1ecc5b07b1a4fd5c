#include "dsnInterfaceImp.h"

namespace {
int g_live = 0;
}

dsnInterfaceImp::dsnInterfaceImp() { ++g_live; }
dsnInterfaceImp::~dsnInterfaceImp() { --g_live; }
int dsnInterfaceImp::LiveCount() { return g_live; }
