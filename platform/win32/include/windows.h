// The Windows subset the libraries call, standing in for the platform header of the same name.
#pragma once
#include "win32/types.h"
#include "win32/errors.h"
#include "win32/codepage.h"
#include "win32/files.h"
#include "win32/profile.h"
#include "win32/modules.h"
#include "win32/process.h"
#include "win32/system.h"
#include "win32/variant.h"
