// Saint-Venant torsion constants of hot-rolled shapes with root fillets (El Darwish and
// Johnston's regressions on the exact solution of the filleted junctions). Not a public header.
//
// Each flange is a strip with b·T³/3, less 0.105·T⁴ at every free end, plus the junction's
// share α·D⁴ (D the diameter of the circle inscribed in the junction). A sloped flange (GB I
// sections and channels) has its outstands integrated over the taper (∫t³ds/3, exact for a
// thin strip of varying thickness) about the mean thickness T, the end loss taken at the tip's
// thickness and the junction at the mean thickness; with no slope this is the parallel-flange
// formula as published.
#pragma once

namespace zavplat::rolled {

// Rolled I/H: web t over h, root radius r, flanges (b, T) top and bottom, inner flange slope.
double ITorsion(double h, double bTop, double tTop, double bBottom, double tBottom, double t, double r,
                double slope);

// Rolled channel: both flanges b×T (web included in b), web t over h, root radius r, slope.
double ChannelTorsion(double h, double b, double t, double T, double r, double slope);

// Rolled angle: legs b and h of one thickness t, root radius r (Roark's L-section form).
double AngleTorsion(double b, double h, double t, double r);

}  // namespace zavplat::rolled
