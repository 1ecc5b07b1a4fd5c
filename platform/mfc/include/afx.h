// MFC core umbrella: strings, collections, files and time.
#pragma once
#include <windows.h>
#include "afxstr.h"
#include "mfc/crt.h"
#include "mfc/string_table.h"
#include "mfc/object.h"
#include "mfc/collections.h"
#include "mfc/file.h"
#include "mfc/archive.h"
#include "mfc/time.h"
