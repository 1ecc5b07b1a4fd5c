// The feature pack's colour dialog (declared with the other common dialogs).
#pragma once
#include <afxdlgs.h>
