// The Windows subset the libraries call, standing in for the platform header of the same name.
#pragma once
#include "win32/types.h"
