// MFC core umbrella: strings, collections, files and time.
#pragma once
#include <windows.h>
#include "afxstr.h"
