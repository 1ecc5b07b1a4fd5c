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

// Cross of two I sections (kind 10): a vertical I (web vertical, flanges along x at top and
// bottom) and a horizontal I (web along x, flanges upright at its ends) sharing their centre.
// The horizontal I's web runs on both sides of the vertical web; the flanges of one I must clear
// the flanges of the other (otherwise the shape is not valid and has no outline).
class geDoubleHShape : public gePolyShape {
 public:
  // 1: the vertical I (flange width, flange thickness, web thickness, height); 2: the horizontal.
  geDoubleHShape(double bf1, double tf1, double tw1, double h1, double bf2, double tf2, double tw2, double h2);
  geSectionShape* Clone() const override { return new geDoubleHShape(*this); }
  static bool IsValidSize(double bf1, double tf1, double tw1, double h1, double bf2, double tf2, double tw2, double h2);
  double Bf1() const { return bf1_; }
  double Bf2() const { return bf2_; }
  double Tf1() const { return tf1_; }
  double Tf2() const { return tf2_; }
  double Tw1() const { return tw1_; }
  double Tw2() const { return tw2_; }
  double Hw1() const { return h1_ - 2 * tf1_; }
  double Hw2() const { return h2_ - 2 * tf2_; }

 private:
  double bf1_, tf1_, tw1_, h1_, bf2_, tf2_, tw2_, h2_;
};

// Section of a flanged wall: its outline (the wall's legs as given by the wall section), the wall
// thickness and whether the thickness counts half (a leg shared with another section).
class geFlangedShape : public gePolyShape {
 public:
  geFlangedShape(geSectRegion region, double tw, bool half) : gePolyShape(std::move(region)), tw_(tw), half_(half) {}
  geSectionShape* Clone() const override { return new geFlangedShape(*this); }
  double Tw() const { return tw_; }
  bool IsHalf() const { return half_; }
  // The plate thickness the design takes for the wall (mm).
  double Thickness() const { return tw_; }

 private:
  double tw_;
  bool half_;
};

// Combined box of concrete-filled tubes (kind 204): up to five tube shapes in slots. Where a
// slot's tube stands in the combined section is not given by the parameter list, so the section
// has no outline of its own (area 0) and says so; the tubes are kept for the member design.
class geTubeXShape : public gePolyShape {
 public:
  static constexpr int kSlots = 5;
  geTubeXShape() : gePolyShape(geSectRegion{}) {}
  geTubeXShape(const geTubeXShape& o);
  geTubeXShape& operator=(const geTubeXShape&) = delete;
  geSectionShape* Clone() const override { return new geTubeXShape(*this); }
  // Puts a tube into a slot (0 to 4): `copy` true takes a copy (the caller keeps its shape),
  // false takes the shape over; `replace` false keeps a tube already in the slot. False for a
  // slot outside 0..4 or a null shape (a shape handed over is then deleted).
  bool SetTubeShape(int slot, geSectionShape* shape, bool copy, bool replace);
  const geSectionShape* TubeShape(int slot) const {
    return slot >= 0 && slot < kSlots ? tubes_[slot].get() : nullptr;
  }
  int TubeCount() const;

 private:
  std::unique_ptr<geSectionShape> tubes_[kSlots];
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
  geSectionShape* ShapePtr() { return shape_.get(); }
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
  bool IsDoubleHShape() const { return dynamic_cast<const geDoubleHShape*>(shape_.get()) != nullptr; }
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
