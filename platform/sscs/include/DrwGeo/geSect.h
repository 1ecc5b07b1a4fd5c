// Section geometry of designed members: a section built from the model's parameter list
// (kind, dimensions in mm in the model's order, material code) or from the section library's
// name key, with its shape from platform/geo/sections. geColSect serves columns and braces,
// geBeamSect beams. The parameter list is kept as given and handed back by GetZAVParas.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "DrwGeo/geShapes.h"

// Steel embedded in a concrete section (kinds 13 and 14); empty for every other kind.
class geEncasedSteel {
 public:
  geEncasedSteel() = default;
  geEncasedSteel(const geEncasedSteel& o) : shape_(o.shape_ ? o.shape_->Clone() : nullptr) {}
  geEncasedSteel& operator=(const geEncasedSteel& o) {
    if (this != &o) shape_.reset(o.shape_ ? o.shape_->Clone() : nullptr);
    return *this;
  }
  bool IsEmpty() const { return !shape_; }
  // A new shape of the steel the caller owns; null when empty.
  geSectionShape* CreateCommonShape() const { return shape_ ? shape_->Clone() : nullptr; }
  const geSectionShape* Shape() const { return shape_.get(); }
  void Set(geSectionShape* s) { shape_.reset(s); }

 private:
  std::unique_ptr<geSectionShape> shape_;
};

// Double channel (kind 9): two channels with their flanges turned outward and their webs a
// clear gap apart. Flange widths include the web.
class geDoubleCShape : public gePolyShape {
 public:
  geDoubleCShape(double tw, double h, double bTop, double bBtm, double tf, double gap);
  geSectionShape* Clone() const override { return new geDoubleCShape(*this); }
  double BfTop() const { return bTop_; }
  double BfBtm() const { return bBtm_; }
  double TfTop() const { return tf_; }
  double TfBtm() const { return tf_; }
  double Tw() const { return tw_; }
  double Hw() const { return h_ - 2 * tf_; }
  double Gap() const { return gap_; }

 private:
  double tw_, h_, bTop_, bBtm_, tf_, gap_;
};

class geSect {
 public:
  geSect() = default;
  // Material code, kind and ten dimensions (the short form of the detailing data), and a name.
  geSect(const int values[12], const std::wstring& name);
  geSect(const geSect& o);
  geSect& operator=(const geSect& o);
  virtual ~geSect() = default;

  // From a parameter list (kind first). False (no shape) for a kind whose shape is not built.
  bool SetSectValue(int count, const int* list);
  // Kinds 26 and 301 to 304: the section library's section of the name key; when the key is
  // not in the catalogue, the library block carried in the list (entries 2 to 41).
  bool SetToSect26(int count, const int* list, const std::wstring& nameKey);

  std::vector<int> GetZAVParas() const { return paras_; }
  const std::wstring& Name() const { return name_; }
  void SetName(const std::wstring& n) { name_ = n; }
  int Kind() const { return paras_.empty() ? 0 : paras_[0]; }
  const geSectionShape* ShapePtr() const { return shape_.get(); }
  const geEncasedSteel& Steel() const { return steel_; }

  // Properties (mm): zero without a shape.
  geSectProps Props() const;
  double Area() const { return Props().A; }
  bool IsVariable() const { return Kind() == 21 || Kind() == 22 || Kind() == 23 || Kind() == 30; }

  // Shape tests.
  bool IsRectShape() const { return Is(geShapeKind::Rect); }
  bool IsLShape() const { return Is(geShapeKind::Angle); }
  bool IsTShape() const { return Is(geShapeKind::T); }
  bool IsHShape() const { return Is(geShapeKind::H); }
  bool IsCShape() const { return Is(geShapeKind::Channel); }
  bool IsXShape() const { return Is(geShapeKind::Cross); }
  bool IsBoxShape() const { return Is(geShapeKind::Box); }
  bool IsCircle() const { return Is(geShapeKind::Circle); }
  bool IsRingShape() const { return Is(geShapeKind::Ring); }
  bool IsZShape() const { return false; }       // no Z-shaped kind is built here
  bool IsISOPolygon() const { return false; }   // kind 4: shape not built
  bool IsDoubleHShape() const { return false; } // kind 10: shape not built
  bool IsDoubleCShape() const { return dynamic_cast<const geDoubleCShape*>(shape_.get()) != nullptr; }

 private:
  bool Is(geShapeKind k) const { return shape_ && shape_->Kind() == k; }
  std::vector<int> paras_;
  std::wstring name_;
  std::unique_ptr<geSectionShape> shape_;
  geEncasedSteel steel_;
};

class geColSect : public geSect {
 public:
  using geSect::geSect;
  // Rectangle test with its dimensions (mm).
  bool IsRect(double* b = nullptr, double* h = nullptr) const;
};

class geBeamSect : public geSect {
 public:
  using geSect::geSect;
};
