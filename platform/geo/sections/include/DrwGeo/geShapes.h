// Section shapes of members with their section properties (mm).
// Every shape gives its outline in its own frame: x to the right, y up, origin at the
// bottom-left corner of its bounding box. Properties are closed forms where the shape has
// them (rectangle, circle, ring, box, welded H) and otherwise come from the outline through
// Green's theorem (channels, angles, T, cross, rolled shapes with root radii and sloped flanges).
// Torsion constants and shear areas use the approximations written on each class.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "DrwGeo/geSectProps.h"

enum class geShapeKind { Rect, Circle, Ring, Box, H, Channel, Angle, T, Cross, Polygon, ThinWalled };

class geSectionShape {
 public:
  virtual ~geSectionShape() = default;
  virtual geShapeKind Kind() const = 0;
  virtual geSectionShape* Clone() const = 0;
  virtual geSectRegion Outline() const = 0;
  // Elastic and plastic properties, torsion constant and shear areas.
  virtual geSectProps Props() const;
  double Area() const { return Props().A; }

 protected:
  // Adds J and shear areas to properties measured on the outline.
  virtual void AddTorsionAndShear(geSectProps& p) const;
};

// Solid rectangle B (along x) by H (along y).
// J: Saint-Venant series approximation a·b³·(1/3 − 0.21·(b/a)·(1 − b⁴/(12a⁴))), a ≥ b.
// Shear areas 5/6·A.
class geRectShape : public geSectionShape {
 public:
  geRectShape(double b, double h) : b_(b), h_(h) {}
  double B() const { return b_; }
  double H() const { return h_; }
  geShapeKind Kind() const override { return geShapeKind::Rect; }
  geSectionShape* Clone() const override { return new geRectShape(*this); }
  geSectRegion Outline() const override;
  geSectProps Props() const override;

 private:
  double b_, h_;
};

// Solid circle. J = πD⁴/32; shear areas 0.9·A (Timoshenko's factor for ν ≈ 0.3).
class geCircleShape : public geSectionShape {
 public:
  explicit geCircleShape(double d) : d_(d) {}
  double D() const { return d_; }
  geShapeKind Kind() const override { return geShapeKind::Circle; }
  geSectionShape* Clone() const override { return new geCircleShape(*this); }
  geSectRegion Outline() const override;  // 720 chords
  geSectProps Props() const override;

 private:
  double d_;
};

// Round tube, outer diameter D and wall Tr. J = π(D⁴ − d⁴)/32; shear areas A/2 (thin wall).
class geRingShape : public geSectionShape {
 public:
  geRingShape(double outerD, double tr) : d_(outerD), t_(tr) {}
  double OuterD() const { return d_; }
  double Tr() const { return t_; }
  double InnerD() const { return d_ - 2 * t_; }
  geShapeKind Kind() const override { return geShapeKind::Ring; }
  geSectionShape* Clone() const override { return new geRingShape(*this); }
  geSectRegion Outline() const override;
  geSectProps Props() const override;

 private:
  double d_, t_;
};

// Box (rectangular tube) B by H with four wall thicknesses; square corners.
// J by Bredt over the wall midlines: 4·Am² / ∮ds/t. Asy = H·(TLeft + TRight),
// Asx = B·(TTop + TBottom).
class geBoxShape : public geSectionShape {
 public:
  geBoxShape(double b, double h, double tTop, double tBottom, double tLeft, double tRight)
      : b_(b), h_(h), tt_(tTop), tb_(tBottom), tl_(tLeft), tr_(tRight) {}
  geBoxShape(double b, double h, double t) : geBoxShape(b, h, t, t, t, t) {}
  double B() const { return b_; }
  double H() const { return h_; }
  double TTop() const { return tt_; }
  double TBottom() const { return tb_; }
  double TLeft() const { return tl_; }
  double TRight() const { return tr_; }
  double InnerB() const { return b_ - tl_ - tr_; }
  double InnerH() const { return h_ - tt_ - tb_; }
  geShapeKind Kind() const override { return geShapeKind::Box; }
  geSectionShape* Clone() const override { return new geBoxShape(*this); }
  geSectRegion Outline() const override;
  geSectProps Props() const override;

 private:
  double b_, h_, tt_, tb_, tl_, tr_;
};

// Rolled-shape details shared by H/I sections and channels: root radius R between web and
// flange, toe radius R1 at the flange tips, and the slope of the flanges' inner faces
// (rise over run, 1/6 for hot-rolled I sections, 1/10 for channels, 0 for parallel flanges).
// With a slope, a flange thickness is the mean one, taken at the middle of the outstand.
struct geRolledDetail {
  double R = 0, R1 = 0, Slope = 0;
  bool Plain() const { return R <= 0 && R1 <= 0 && Slope <= 0; }
};

// H/I section, doubly or singly symmetric (top and bottom flanges may differ).
// J: with a root radius the fillet-corrected rolled-shape formula (src/rolled_torsion.h),
// otherwise (welded) (BTop·TfTop³ + BBottom·TfBottom³ + (H − (TfTop+TfBottom)/2)·Tw³)/3.
// Asy = H·Tw (web over the full depth); Asx = 5/6·(BTop·TfTop + BBottom·TfBottom).
class geHShape : public geSectionShape {
 public:
  geHShape(double h, double bTop, double bBottom, double tfTop, double tfBottom, double tw,
           geRolledDetail rolled = {})
      : h_(h), bt_(bTop), bb_(bBottom), tft_(tfTop), tfb_(tfBottom), tw_(tw), rolled_(rolled) {}
  geHShape(double h, double b, double tw, double tf, geRolledDetail rolled = {})
      : geHShape(h, b, b, tf, tf, tw, rolled) {}
  double H() const { return h_; }
  double Bf() const { return bt_ > bb_ ? bt_ : bb_; }
  double BTop() const { return bt_; }
  double BBottom() const { return bb_; }
  double TfTop() const { return tft_; }
  double TfBottom() const { return tfb_; }
  double Tw() const { return tw_; }
  double Hw() const { return h_ - tft_ - tfb_; }
  const geRolledDetail& Rolled() const { return rolled_; }
  geShapeKind Kind() const override { return geShapeKind::H; }
  geSectionShape* Clone() const override { return new geHShape(*this); }
  geSectRegion Outline() const override;
  geSectProps Props() const override;

 protected:
  void AddTorsionAndShear(geSectProps& p) const override;

 private:
  double h_, bt_, bb_, tft_, tfb_, tw_;
  geRolledDetail rolled_;
};

// Channel: web on the left (x = 0), flanges pointing to +x.
// J: with a root radius the fillet-corrected rolled-channel formula, otherwise
// (2·(B − Tw/2)·Tf³ + (H − Tf)·Tw³)/3; Asy = H·Tw; Asx = 5/6·2·B·Tf.
class geCShape : public geSectionShape {
 public:
  geCShape(double h, double b, double tw, double tf, geRolledDetail rolled = {})
      : h_(h), b_(b), tw_(tw), tf_(tf), rolled_(rolled) {}
  double H() const { return h_; }
  double B() const { return b_; }
  double Tw() const { return tw_; }
  double Tf() const { return tf_; }
  double Hw() const { return h_ - 2 * tf_; }
  geShapeKind Kind() const override { return geShapeKind::Channel; }
  geSectionShape* Clone() const override { return new geCShape(*this); }
  geSectRegion Outline() const override;

 protected:
  void AddTorsionAndShear(geSectProps& p) const override;

 private:
  double h_, b_, tw_, tf_;
  geRolledDetail rolled_;
};

// Angle: horizontal leg B along the bottom, vertical leg H along the left side, thickness T;
// root radius R and toe radius R1 at the inner corners of both leg tips.
// J: with a root radius the fillet-corrected rolled-angle formula, otherwise
// ((B − T/2) + (H − T/2))·T³/3; Asx = B·T, Asy = H·T (each leg carries shear along it).
class geLShape : public geSectionShape {
 public:
  geLShape(double b, double h, double t, double r = 0, double r1 = 0)
      : b_(b), h_(h), t_(t), r_(r), r1_(r1) {}
  double B() const { return b_; }
  double H() const { return h_; }
  double T() const { return t_; }
  geShapeKind Kind() const override { return geShapeKind::Angle; }
  geSectionShape* Clone() const override { return new geLShape(*this); }
  geSectRegion Outline() const override;

 protected:
  void AddTorsionAndShear(geSectProps& p) const override;

 private:
  double b_, h_, t_, r_, r1_;
};

// T section: flange B×Tf on top, web Tw below it, total height H, root radius R.
// J = (B·Tf³ + (H − Tf/2)·Tw³)/3; Asy = H·Tw; Asx = 5/6·B·Tf.
class geTShape : public geSectionShape {
 public:
  geTShape(double h, double b, double tw, double tf, double r = 0)
      : h_(h), b_(b), tw_(tw), tf_(tf), r_(r) {}
  double H() const { return h_; }
  double B() const { return b_; }
  double Tw() const { return tw_; }
  double Tf() const { return tf_; }
  geShapeKind Kind() const override { return geShapeKind::T; }
  geSectionShape* Clone() const override { return new geTShape(*this); }
  geSectRegion Outline() const override;

 protected:
  void AddTorsionAndShear(geSectProps& p) const override;

 private:
  double h_, b_, tw_, tf_, r_;
};

// Cross (plus sign): a horizontal bar B×HCore and a vertical bar BCore×H, both centred.
// J: sum of the two bars' rectangle constants with the core counted once (the vertical bar
// taken as two legs of length (H − HCore)/2 each, thin-strip formula); shear areas: 5/6 of
// the bar parallel to the shear.
class geXShape : public geSectionShape {
 public:
  geXShape(double b, double h, double bCore, double hCore)
      : b_(b), h_(h), bc_(bCore), hc_(hCore) {}
  double B() const { return b_; }
  double H() const { return h_; }
  double BCore() const { return bc_; }
  double HCore() const { return hc_; }
  double LegLen() const { return (b_ - bc_) / 2; }
  geShapeKind Kind() const override { return geShapeKind::Cross; }
  geSectionShape* Clone() const override { return new geXShape(*this); }
  geSectRegion Outline() const override;

 protected:
  void AddTorsionAndShear(geSectProps& p) const override;

 private:
  double b_, h_, bc_, hc_;
};

// Any polygon with holes. No torsion constant or shear areas (hasTorsion stays false).
class gePolyShape : public geSectionShape {
 public:
  explicit gePolyShape(geSectRegion region) : region_(std::move(region)) {}
  geShapeKind Kind() const override { return geShapeKind::Polygon; }
  geSectionShape* Clone() const override { return new gePolyShape(*this); }
  geSectRegion Outline() const override { return region_; }

 private:
  geSectRegion region_;
};

// Open thin-walled section bent from one plate (cold-formed channels, Z and angles), given by
// the midline of the plate as a polyline, the thickness T and the inner bend radius R (0 for
// sharp corners). The outline is the plate's two faces, each bend an arc (inner face R, outer
// face R + T), moved so that its bounding box starts at the origin.
// J = Σ l·T³/3 over the midline length (bends as straight corners); shear areas: each midline
// segment's l·T shared between x and y by the squares of its direction cosines.
class geThinWalledShape : public geSectionShape {
 public:
  geThinWalledShape(std::vector<geSectPoint> midline, double t, double r = 0)
      : mid_(std::move(midline)), t_(t), r_(r) {}
  const std::vector<geSectPoint>& Midline() const { return mid_; }
  double T() const { return t_; }
  double R() const { return r_; }
  // False when the plate folds onto itself or a bend does not fit on its segments.
  bool IsValid() const;
  geShapeKind Kind() const override { return geShapeKind::ThinWalled; }
  geSectionShape* Clone() const override { return new geThinWalledShape(*this); }
  geSectRegion Outline() const override;  // empty region when not valid

  // Midlines of the usual cold-formed shapes, from outer dimensions (see shapes.cpp).
  // Channel: web on the left, flanges to +x; lips of height a (0 for none) turned inwards.
  static std::vector<geSectPoint> ChannelMidline(double h, double b, double a, double t);
  // Z: web vertical, top flange to +x, bottom flange to -x; lips of height a at the interior
  // angle `lipDeg` to their flange (90 square), turned towards the other flange.
  static std::vector<geSectPoint> ZMidline(double h, double b, double a, double t, double lipDeg);
  // Angle: leg h vertical along the left, leg b along the bottom; lips of height a (0 none)
  // at the leg tips turned inwards.
  static std::vector<geSectPoint> AngleMidline(double h, double b, double a, double t);

 protected:
  void AddTorsionAndShear(geSectProps& p) const override;

 private:
  std::vector<geSectPoint> mid_;
  double t_, r_;
};
