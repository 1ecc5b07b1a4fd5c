#pragma once
#include <afxbutton.h>
