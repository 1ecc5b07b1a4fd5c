// Saint-Venant torsion constants of hot-rolled shapes with root fillets (El Darwish and
// Johnston's regression on the exact solution of the filleted junctions). Not a public header.
#pragma once

namespace zavplat::rolled {

// Rolled I/H with root radius r between web t and flanges; flanges (b, T) top and bottom.
// Each flange: b·T³/3 − 0.21·T⁴ (its two free tips) + α1·D1⁴ (its T-junction with the web);
// the web: (h − Ttop − Tbottom)·t³/3.
double ITorsion(double h, double bTop, double tTop, double bBottom, double tBottom, double t, double r);

// Rolled channel: both flanges b×T, web t over h, root radius r (an L-junction per flange).
double ChannelTorsion(double h, double b, double t, double T, double r);

// Rolled angle: legs b and h of one thickness t, root radius r.
double AngleTorsion(double b, double h, double t, double r);

}  // namespace zavplat::rolled
