// The feature pack's controls in one include.
#pragma once
#include <afxbutton.h>
#include <afxcmn.h>
#include <afxdlgs.h>
#include <afxlistctrl.h>
#include <afxpropertygridctrl.h>
