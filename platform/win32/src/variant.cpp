#include "win32/variant.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {
// A BSTR points just past its length (in bytes, as the original keeps it).
UINT* Header(BSTR s) { return reinterpret_cast<UINT*>(s) - 1; }
}  // namespace

BSTR SysAllocStringLen(const wchar_t* text, UINT length) {
  void* block = std::malloc(sizeof(UINT) + (static_cast<size_t>(length) + 1) * sizeof(wchar_t));
  if (!block) return nullptr;
  *static_cast<UINT*>(block) = length * static_cast<UINT>(sizeof(wchar_t));
  BSTR s = reinterpret_cast<BSTR>(static_cast<UINT*>(block) + 1);
  if (text) std::wmemcpy(s, text, length);
  else std::wmemset(s, 0, length);
  s[length] = 0;
  return s;
}

BSTR SysAllocString(const wchar_t* text) {
  return text ? SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text))) : nullptr;
}

void SysFreeString(BSTR text) {
  if (text) std::free(Header(text));
}

UINT SysStringLen(BSTR text) { return text ? *Header(text) / sizeof(wchar_t) : 0; }

void VariantInit(VARIANT* v) {
  if (v) std::memset(v, 0, sizeof *v);
}

HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_INVALIDARG;
  if (v->vt & VT_ARRAY) return E_NOTIMPL;
  if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
  std::memset(v, 0, sizeof *v);
  return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
  if (!dest || !src) return E_INVALIDARG;
  if (src->vt & VT_ARRAY) return E_NOTIMPL;
  if (dest == src) return S_OK;
  HRESULT hr = VariantClear(dest);
  if (FAILED(hr)) return hr;
  *dest = *src;
  if (src->vt == VT_BSTR && src->bstrVal) {
    dest->bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
    if (!dest->bstrVal) {
      dest->vt = VT_EMPTY;
      return E_OUTOFMEMORY;
    }
  }
  return S_OK;
}
