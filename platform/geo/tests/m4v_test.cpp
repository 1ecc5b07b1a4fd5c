#include <m4vGeo.h>

#include <gtest/gtest.h>

TEST(M4vMatrix, QuarterTurnsAreExact) {
    struct {
        double angle;
        m4vPoint3d expect;
    } cases[] = {{M_PI / 2, {-4, 3, 5}}, {M_PI, {-3, -4, 5}}, {3 * M_PI / 2, {4, -3, 5}}, {-M_PI / 2, {4, -3, 5}}, {2 * M_PI, {3, 4, 5}}};
    for (auto& c : cases) {
        m4vPoint3d p(3, 4, 5);
        p.RotateBy(c.angle, m4vVector3d::UNIT_Z);
        EXPECT_TRUE(p.IsEqualTo(c.expect, 1e-12)) << c.angle << ": " << p.x << "," << p.y << "," << p.z;
    }
}

TEST(M4vMatrix, RotationAboutACentreAndTranslationOrder) {
    m4vPoint3d p(2, 1, 0);
    p.RotateBy(M_PI / 2, m4vVector3d::UNIT_Z, m4vPoint3d(1, 1, 0));
    EXPECT_TRUE(p.IsEqualTo({1, 2, 0}, 1e-12));
    // Rotate then translate: calls read in the order the transforms happen.
    m4vMatrix3d m;
    m.Rotate(M_PI / 2, m4vVector3d::UNIT_Z).Translate(10, 0, 0);
    EXPECT_TRUE(m.Apply(m4vPoint3d(1, 0, 0)).IsEqualTo({10, 1, 0}, 1e-12));
    // Translation sits in the fourth row.
    EXPECT_EQ(m(3, 0), 10);
}

TEST(M4vMatrix, RowLayoutOfAPlacementTransform) {
    // Turn by 30 degrees about a base point, the base landing on the insertion point.
    const double a = 30 * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double xb = 100, yb = 50, xi = 1000, yi = 2000;
    const double v[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, xi - xb * c + yb * s, yi - xb * s - yb * c, 0, 1};
    m4vMatrix3d m(v);
    EXPECT_TRUE(m.Apply(m4vPoint3d(xb, yb, 7)).IsEqualTo({xi, yi, 7}, 1e-9));
    m4vMatrix3d built;
    built.Rotate(a, m4vVector3d::UNIT_Z, m4vPoint3d(xb, yb, 0)).Translate(xi - xb, yi - yb, 0);
    EXPECT_TRUE(built.IsEqualTo(m, 1e-9));
}

TEST(M4vMatrix, RotateFromOneDirectionOntoAnother) {
    const m4vVector3d dirs[] = {{1, 2, 3}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {0.3, -0.2, 0.1}};
    for (auto from : dirs) {
        m4vMatrix3d m;
        m.Rotate(from, m4vVector3d::UNIT_Z, m4vVector3d::UNIT_Y);
        m4vVector3d r = from;
        r.TransformBy(m);
        EXPECT_TRUE(r.Normal().IsEqualTo(m4vVector3d::UNIT_Z, 1e-12)) << from.x << "," << from.y << "," << from.z;
        EXPECT_NEAR(r.Length(), from.Length(), 1e-12);
    }
}

TEST(M4vMatrix, InverseUndoesAndSingularIsRefused) {
    m4vMatrix3d m;
    m.Translate(5, -3, 2).Rotate(0.7, {1, 1, 0}).Scale(2);
    m4vPoint3d p(1, 2, 3);
    EXPECT_TRUE(m.Inverse().Apply(m.Apply(p)).IsEqualTo(p, 1e-12));
    m4vMatrix3d z;
    z.Scale(1, 0, 1);
    EXPECT_FALSE(z.Invert());
}

TEST(M4vVector, AnglesAndDirections) {
    EXPECT_NEAR(m4vVector3d::UNIT_X.AngleTo(m4vVector3d::UNIT_Y), M_PI / 2, 1e-15);
    EXPECT_NEAR(m4vVector3d::UNIT_X.AngleTo(m4vVector3d::UNIT_AX), M_PI, 1e-15);
    EXPECT_TRUE(m4vVector3d(0, 0, -2).IsNDirection(m4vVector3d::UNIT_Z));
    EXPECT_FALSE(m4vVector3d(0, 0, 2).IsNDirection(m4vVector3d::UNIT_Z));
    EXPECT_EQ(m4vVector3d::UNIT_Z.CrossProduct(m4vVector3d::UNIT_X), m4vVector3d::UNIT_Y);
    EXPECT_TRUE(m4vVector2d(1, 0).IsNDirect(m4vVector2d(-3, 0)));
}

TEST(M4vPoint, OrderedMapKeyIsLexicographic) {
    EXPECT_LT(m4vPoint3d(1, 5, 5), m4vPoint3d(2, 0, 0));
    EXPECT_LT(m4vPoint3d(1, 1, 5), m4vPoint3d(1, 2, 0));
    EXPECT_FALSE(m4vPoint3d(1, 1, 1) < m4vPoint3d(1, 1, 1));
}
