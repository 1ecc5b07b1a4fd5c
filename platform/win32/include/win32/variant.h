// OLE automation values: VARIANT as a plain struct and the BSTR allocator. A VT_BSTR variant owns
// its string (allocated with SysAllocString); VariantClear frees it.
#pragma once
#include "win32/types.h"

using VARTYPE = unsigned short;
using VARIANT_BOOL = short;
using BSTR = wchar_t*;
using DATE = double;
using DOUBLE = double;
using SCODE = LONG;
struct SAFEARRAY;  // arrays are not served: no SafeArray functions exist

#define VARIANT_TRUE (static_cast<VARIANT_BOOL>(-1))
#define VARIANT_FALSE (static_cast<VARIANT_BOOL>(0))
#define E_NOTIMPL static_cast<HRESULT>(0x80004001)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057)
#define E_OUTOFMEMORY static_cast<HRESULT>(0x8007000E)
#define DISP_E_BADVARTYPE static_cast<HRESULT>(0x80020008)

enum VARENUM : VARTYPE {
  VT_EMPTY = 0, VT_NULL = 1, VT_I2 = 2, VT_I4 = 3, VT_R4 = 4, VT_R8 = 5, VT_CY = 6, VT_DATE = 7,
  VT_BSTR = 8, VT_DISPATCH = 9, VT_ERROR = 10, VT_BOOL = 11, VT_VARIANT = 12, VT_UNKNOWN = 13,
  VT_I1 = 16, VT_UI1 = 17, VT_UI2 = 18, VT_UI4 = 19, VT_I8 = 20, VT_UI8 = 21, VT_INT = 22,
  VT_UINT = 23, VT_LPSTR = 30, VT_LPWSTR = 31, VT_INT_PTR = 37, VT_UINT_PTR = 38,
  VT_ARRAY = 0x2000, VT_BYREF = 0x4000,
};

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1;
  WORD wReserved2;
  WORD wReserved3;
  union {
    LONGLONG llVal;
    LONG lVal;
    BYTE bVal;
    SHORT iVal;
    FLOAT fltVal;
    DOUBLE dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    DATE date;
    BSTR bstrVal;
    void* punkVal;
    void* pdispVal;
    SAFEARRAY* parray;
    CHAR cVal;
    USHORT uiVal;
    ULONG ulVal;
    ULONGLONG ullVal;
    INT intVal;
    UINT uintVal;
    CHAR* pcVal;
    PVOID byref;
  };
};
using VARIANTARG = VARIANT;
using LPVARIANT = VARIANT*;

BSTR SysAllocString(const wchar_t* text);  // null gives null
BSTR SysAllocStringLen(const wchar_t* text, UINT length);  // text may be null: zeros
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

void VariantInit(VARIANT* v);
// Frees what the variant owns (its BSTR) and leaves it VT_EMPTY. Array variants are refused
// (E_NOTIMPL) since no array functions exist.
HRESULT VariantClear(VARIANT* v);
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);  // deep copy of a BSTR
