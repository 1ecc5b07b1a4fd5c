#!/usr/bin/env python3
"""Writes analysis/: what the outside modules (pre-processing, solver) would have written into the
project folder of the two-storey frame, from the hand calculation in README.md."""
import json, os

L, H = 6.0, 3.6
here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "analysis")
os.makedirs(out, exist_ok=True)

# ---- pre-processing data ----
corners = [(0, 0), (L, 0), (L, L), (0, L)]
nodes = []
for level in range(3):  # z = 0, 3.6, 7.2
    for (x, y) in corners:
        nodes.append({"number": len(nodes) + 1, "x": x, "y": y, "z": level * H})
def node(level, corner): return level * 4 + corner + 1
# Both storeys stand on standard storey 1 of the model (model.zs): its columns at the corners in
# this order and its beams from each corner to the next; a member's model number is its 1-based
# position in the standard storey's table of its kind.
# Member properties: C30, a frame at 7 degrees under 24 m of seismic grade three (70104, GB 50011
# Table 6.1.2) for the members and their detailing measures, HRB400 bars (81104), cover 20 mm; PMNo
# is the model number.
PROPS = {"PMMatType": 1, "ConGrade": 30, "KZDJ": 70104, "KZDJGZ": 70104, "MainBar": 81104, "HoopBar": 81104,
         "Cover": 20}
columns, beams = [], []
for storey in (1, 2):
    for c in range(4):
        columns.append({"number": len(columns) + 1, "storey": storey, "tower": 1, "modelNo": c + 1,
                        "nodes": [node(storey, c), node(storey - 1, c)],  # upper end first
                        "props": dict(PROPS, PMNo=c + 1)})
for storey in (1, 2):
    for c in range(4):
        beams.append({"number": 8 + len(beams) + 1, "storey": storey, "tower": 1, "noInStorey": c + 1,
                      "modelNo": c + 1, "nodes": [node(storey, c), node(storey, (c + 1) % 4)],
                      "props": dict(PROPS, PMNo=c + 1)})
spre = {
    "storeys": [{"number": 1, "towers": [{"tower": 1, "height": H, "bottom": 0.0, "above": [[2, 1]], "below": []}]},
                {"number": 2, "towers": [{"tower": 1, "height": H, "bottom": H, "above": [], "below": [[1, 1]]}]}],
    "towers": [{"tower": 1, "system": 10101}],
    "nodes": nodes, "beams": beams, "columns": columns, "subModels": [],
}
json.dump(spre, open(os.path.join(out, "spre.json"), "w"), indent=1)

# ---- solver results (hand calculation, README.md) ----
cases = [(1, "DEAD", "DEAD"), (2, "LIVE", "LIVE"), (3, "WIND", "WX1"), (4, "WIND", "WX2"), (5, "WIND", "WY1"),
         (6, "WIND", "WY2"), (7, "SX", "SX"), (8, "SY", "SY")]
# Beam line loads (kN/m): slab triangle 5/8 of the peak, plus self weight 0.3 x 0.6 x 25 for dead.
w = {1: 5.0 * 3.0 * 5 / 8 + 0.3 * 0.6 * 25, 2: 2.0 * 3.0 * 5 / 8}
def beam_sections(q):  # fixed-end beam, 9 sections: c1 = M (kN.m), c2 = V (kN)
    secs = []
    for i in range(9):
        x = L * i / 8
        secs.append([round(q * (L * x / 2 - x * x / 2 - L * L / 12), 4), round(q * (L / 2 - x), 4), 0, 0, 0, 0])
    return secs
# Storey forces at the floor levels: wind 0.585 kN/m2 x 6 m x tributary height; seismic by the
# base-shear method (alpha 0.08, 0.85 G, split by G.H).
wind_f = {1: 0.585 * L * H, 2: 0.585 * L * H / 2}
G = {1: 414.0, 2: 414.0}
fek = 0.08 * 0.85 * (G[1] + G[2])
seis_f = {1: fek * G[1] * H / (G[1] * H + G[2] * 2 * H), 2: fek * G[2] * 2 * H / (G[1] * H + G[2] * 2 * H)}
def storey_shear(f, storey): return sum(v for s, v in f.items() if s >= storey)
members, storeys = [], []
for b in beams:
    for c in (1, 2):
        members.append({"member": b["number"], "case": c, "sections": beam_sections(w[c])})
for col in columns:
    s = col["storey"]
    above = 3 - s  # storeys carried
    dead = (5.0 * L * L / 4 + 0.3 * 0.6 * 25 * L + 0.5 * 0.5 * H * 25) * above
    live = 2.0 * L * L / 4 * above
    for c, n in ((1, dead), (2, live)):
        members.append({"member": col["number"], "case": c, "sections": [[0, 0, 0, 0, -round(n, 4), 0]] * 2})
    for c, f in ((3, wind_f), (4, wind_f), (5, wind_f), (6, wind_f), (7, seis_f), (8, seis_f)):
        v = storey_shear(f, s) / 4  # portal method: four columns share the storey shear
        m = v * H / 2
        x_dir = c in (3, 4, 7)
        comp = [round(m, 4), 0, round(v, 4), 0, 0, 0] if x_dir else [0, round(m, 4), 0, round(v, 4), 0, 0]
        members.append({"member": col["number"], "case": c, "sections": [comp, [-x for x in comp]]})
for c, f in ((3, wind_f), (4, wind_f), (5, wind_f), (6, wind_f), (7, seis_f), (8, seis_f)):
    for s in (1, 2):
        storeys.append({"case": c, "storey": s, "tower": 1, "values": [round(storey_shear(f, s), 4), 0, 0, 0, 0, 0]})
results = {
    "cases": [{"number": n, "keyword": k, "name": nm} for n, k, nm in cases],
    "tables": {"0": [0, 1, 2, 3, 4, 6, 7, 8, 9], "1": [1, 8]},
    "members": members,
    "nodes": [{"node": n["number"], "case": c, "disp": [0, 0, 0, 0, 0, 0]} for n in nodes for c in (1, 2)],
    "periods": [0.52, 0.50, 0.43],
    "storeys": storeys,
    "maxSeismicAngle": 0,
}
json.dump(results, open(os.path.join(out, "fea.results.json"), "w"), indent=1)

# ---- solver input: the design reads the load cases after *STATIC_LDCASE ----
lines = ["*NODE", "*STATIC_LDCASE", "1 N=DEAD T=DEAD", "2 N=LIVE T=LIVE", "3 N=WX1 T=WIND", "4 N=WX2 T=WIND",
         "5 N=WY1 T=WIND", "6 N=WY2 T=WIND", "*END"]
open(os.path.join(out, "fea.dat"), "wb").write("\r\n".join(lines + [""]).encode("gbk"))

# ---- detailing data: one detailing storey per natural storey, every segment cast in place, each
# beam a continuous beam of one span between the columns at its ends ----
one_span = [{"segments": [c + 1], "supports": [3, 3], "spans": [{"segments": [0, 0], "cantilever": [0, 0]}]}
            for c in range(4)]
drw = {"floors": [{"state": 1, "beams": [0] * 4, "columns": [0] * 4, "cntBeams": one_span} for storey in (1, 2)]}
json.dump(drw, open(os.path.join(out, "drwdata.json"), "w"), indent=1)
