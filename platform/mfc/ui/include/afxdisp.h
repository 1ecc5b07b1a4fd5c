// COleVariant: a VARIANT that owns what it holds.
#pragma once
#include <afx.h>
#include <win32/variant.h>

class COleVariant : public VARIANT {
 public:
  COleVariant() { VariantInit(this); }
  COleVariant(const VARIANT& v);
  COleVariant(const COleVariant& v) : COleVariant(static_cast<const VARIANT&>(v)) {}
  COleVariant(LPCTSTR text);
  COleVariant(const CString& text) : COleVariant(text.GetString()) {}
  COleVariant(long value, VARTYPE type = VT_I4);
  COleVariant(int value) : COleVariant(static_cast<long>(value), VT_I4) {}
  COleVariant(short value, VARTYPE type = VT_I2);
  COleVariant(BYTE value);
  COleVariant(unsigned int value);
  COleVariant(float value);
  COleVariant(double value);
  COleVariant(bool value);
  ~COleVariant() { VariantClear(this); }

  COleVariant& operator=(const VARIANT& v);
  COleVariant& operator=(const COleVariant& v) { return *this = static_cast<const VARIANT&>(v); }
  COleVariant& operator=(LPCTSTR text) { return *this = COleVariant(text); }
  COleVariant& operator=(const CString& text) { return *this = COleVariant(text); }
  COleVariant& operator=(long v) { return *this = COleVariant(v); }
  COleVariant& operator=(int v) { return *this = COleVariant(v); }
  COleVariant& operator=(short v) { return *this = COleVariant(v); }
  COleVariant& operator=(float v) { return *this = COleVariant(v); }
  COleVariant& operator=(double v) { return *this = COleVariant(v); }
  COleVariant& operator=(bool v) { return *this = COleVariant(v); }
  bool operator==(const VARIANT& v) const;
  bool operator!=(const VARIANT& v) const { return !(*this == v); }
  operator LPVARIANT() { return this; }

  void Clear() { VariantClear(this); }
  // Converts in place (numbers, texts and booleans); FALSE leaves the value as it was.
  BOOL ChangeType(VARTYPE type, LPVARIANT source = nullptr);
};
