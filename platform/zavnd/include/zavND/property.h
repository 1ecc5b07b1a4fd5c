// Custom property of a data-model object: a name and one value of its type.
#pragma once
#include <afxstr.h>
#include <vector>

namespace zavND {

class CProperty {
 public:
  enum Type : int { kInt = 3, kRealOld = 4, kReal = 5, kText = 8, kVector = 27 };

  CProperty() = default;
  CProperty(const CString& name, int value) : name_(name), type_(kInt), int_(value) {}
  CProperty(const CString& name, double value) : name_(name), type_(kReal), dbl_(value) {}
  CProperty(const CString& name, const CString& text) : name_(name), type_(kText), str_(text) {}
  CProperty(const CString& name, const std::vector<double>& v) : name_(name), type_(kVector), vect_(v) {}

  const CString& GetName() const { return name_; }
  void SetName(const CString& n) { name_ = n; }
  int GetType() const { return type_; }
  void SetType(int t) { type_ = t; }
  int GetInherit() const { return inherit_; }
  void SetInherit(int f) { inherit_ = f; }

  bool IsInt() const { return type_ == kInt; }
  // Type 4 was written by older data and reads as a real.
  bool IsReal() const { return type_ == kReal || type_ == kRealOld; }
  bool IsText() const { return type_ == kText; }
  bool IsVector() const { return type_ == kVector; }

  int GetIntVal() const { return int_; }
  double GetDoubleVal() const { return dbl_; }
  const CString& GetStrVal() const { return str_; }
  const std::vector<double>& GetDataVect() const { return vect_; }
  void GetDataVect(std::vector<double>& out) const { out = vect_; }

  // Setters store the value and the type of that value (reals always as 5).
  void SetIntVal(int v) { int_ = v; type_ = kInt; }
  void SetDoubleVal(double v) { dbl_ = v; type_ = kReal; }
  void SetStrVal(const CString& s) { str_ = s; type_ = kText; }
  void SetDataVect(const std::vector<double>& v) { vect_ = v; type_ = kVector; }

 private:
  CString name_;
  int type_ = kInt;
  int inherit_ = 0;
  int int_ = 0;
  double dbl_ = 0.0;
  CString str_;
  std::vector<double> vect_;
};

using PropertyList = std::vector<CProperty>;

}  // namespace zavND
