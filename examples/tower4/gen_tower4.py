#!/usr/bin/env python3
"""Writes the four-storey example from one building description: model.zs, design.zs, params.json
and analysis/ (what the outside modules would write). The results are hand calculations
(README.md), not an analysis. With --check it compares the files with the ones in the tree and
exits 1 when any differs."""
import json, os, sys

# ---- the building ----
XS = [0.0, 6.0, 12.0, 18.0]          # grid lines in x (3 bays)
YS = [0.0, 6.0, 12.0]                # grid lines in y (2 bays)
HEIGHTS = [4.2, 3.3, 3.3, 3.3]       # natural storeys 1..4
STANDARD = [1, 2, 2, 3]              # standard storey of each natural storey (2 and 3 share one)
DEAD, LIVE = 5.0, 2.0                # slab loads, kN/m2 (dead with the slab's own weight)
BEAM_SW = 0.3 * 0.6 * 25             # beam self weight, kN/m
COL_SW = 0.5 * 0.5 * 25              # column self weight per m, kN/m
FACADE = 5.0                         # cantilever edge load (dead), kN/m
WALLS = [((0.0, 6.0), (0.0, 12.0)), ((18.0, 0.0), (18.0, 6.0))]  # shear walls replace these beams
CANTILEVER = ((18.0, 12.0), (20.0, 12.0))
ON_WALL = ((0.0, 9.0), (6.0, 9.0))   # from the middle of wall 1 to the middle of the beam on x = 6
WALL_SHARE = 0.6                     # storey shear taken by the walls (stiffness share)
# Member properties of the pre-processing data: concrete C30; a frame-wall building at 7 degrees under
# 60 m has frames of seismic grade three (70104) and walls of grade two (70103), GB 50011 Table
# 6.1.2, for the members and their detailing measures; HRB400 main bars and stirrups (81104),
# cover 20 mm.
PROPS = {"PMMatType": 1, "ConGrade": 30, "KZDJ": 70104, "KZDJGZ": 70104, "MainBar": 81104, "HoopBar": 81104,
         "Cover": 20}
WALL_PROPS = {"PMMatType": 1, "ConGrade": 30, "KZDJ": 70103, "KZDJGZ": 70103}
ALPHA, WK = 0.08, 0.45 * 1.3         # seismic influence coefficient; wind pressure kN/m2

here = os.path.dirname(os.path.abspath(__file__))
files = {}

def r4(v): return round(v + 0.0, 4)

# ---- nodes: per level the grid nodes, then the extra nodes ----
nodes, node_at = [], {}
def add_node(x, y, level):
    key = (x, y, level)
    if key not in node_at:
        node_at[key] = len(nodes) + 1
        nodes.append({"number": len(nodes) + 1, "x": x, "y": y, "z": r4(sum(HEIGHTS[:level]))})
    return node_at[key]
for level in range(len(HEIGHTS) + 1):
    for y in YS:
        for x in XS:
            add_node(x, y, level)
for level in range(1, len(HEIGHTS) + 1):
    for (x, y) in (CANTILEVER[1], ON_WALL[0], ON_WALL[1]):
        add_node(x, y, level)

def is_wall(a, b):
    return any({a, b} == {w[0], w[1]} for w in WALLS)

# ---- segments of one storey: (kind, start, end) in plan ----
segments = []
for y in YS:                                   # lines in x
    for i in range(3):
        segments.append(("grid", (XS[i], y), (XS[i + 1], y)))
for x in XS:                                   # lines in y; the line x = 6 is split at y = 9
    for j in range(2):
        a, b = (x, YS[j]), (x, YS[j + 1])
        if is_wall(a, b):
            continue
        if x == 6.0 and j == 1:
            segments.append(("grid", a, (6.0, 9.0)))
            segments.append(("grid", (6.0, 9.0), b))
        else:
            segments.append(("grid", a, b))
segments.append(("onwall", ON_WALL[0], ON_WALL[1]))
segments.append(("cantilever", CANTILEVER[0], CANTILEVER[1]))

def length(a, b): return ((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2) ** 0.5

def sides(a, b):
    """Slab panels beside a grid segment: 1 on the edge of the plan, 2 inside."""
    if a[1] == b[1]:
        return 1 if a[1] in (YS[0], YS[-1]) else 2
    return 1 if a[0] in (XS[0], XS[-1]) else 2

def line_load(kind, a, b, q):
    """Equivalent uniform load of a beam (kN/m) for slab load q: a 6 m two-way panel gives a
    triangle of peak 3q, taken as 5/8 of the peak per side; the beam on the wall carries a
    3 m one-way strip; the cantilever its edge load (dead only)."""
    if kind == "grid":
        return sides(a, b) * q * 3.0 * 5 / 8
    if kind == "onwall":
        return q * 3.0
    return 0.0

# ---- members ----
COLUMN_AT = [(x, y) for y in YS for x in XS]  # the grid nodes, row by row
columns, beams, walls = [], [], []
storey_count = len(HEIGHTS)
# A member's model number (PMNo) is its 1-based position in its standard storey's table of its kind:
# every standard storey is a copy of storey 1, whose columns and beams model.zs places in the order
# of these lists.
for s in range(1, storey_count + 1):
    for j, (x, y) in enumerate(COLUMN_AT):
        columns.append({"number": len(columns) + 1, "storey": s, "tower": 1, "modelNo": j + 1,
                        "nodes": [node_at[(x, y, s)], node_at[(x, y, s - 1)]],
                        "props": dict(PROPS, PMNo=j + 1,
                                      Corner=1 if x in (XS[0], XS[-1]) and y in (YS[0], YS[-1]) else 0)})
first_beam = len(columns) + 1
beam_info = {}
for s in range(1, storey_count + 1):
    for k, (kind, a, b) in enumerate(segments):
        number = first_beam + len(beams)
        beams.append({"number": number, "storey": s, "tower": 1, "noInStorey": k + 1, "modelNo": k + 1,
                      "nodes": [node_at[(a[0], a[1], s)], node_at[(b[0], b[1], s)]], "props": dict(PROPS, PMNo=k + 1)})
        beam_info[number] = (kind, a, b, s)
    for w, (a, b) in enumerate(WALLS):
        # The wall's nodes: its two ends and any node on it between them (the middle of wall 1).
        on = [k for k in node_at if k[2] == s and k[0] == a[0] == b[0] and min(a[1], b[1]) < k[1] < max(a[1], b[1])]
        walls.append({"number": len(walls) + 1, "storey": s, "tower": 1,
                      "nodes": [node_at[(a[0], a[1], s)]] + [node_at[k] for k in on] + [node_at[(b[0], b[1], s)]],
                      "props": dict(WALL_PROPS)})

storeys = []
for s in range(1, storey_count + 1):
    storeys.append({"number": s, "standard": STANDARD[s - 1], "towers": [{
        "tower": 1, "height": HEIGHTS[s - 1], "bottom": r4(sum(HEIGHTS[:s - 1])),
        "above": [[s + 1, 1]] if s < storey_count else [], "below": [[s - 1, 1]] if s > 1 else []}]})
spre = {"storeys": storeys, "towers": [{"tower": 1, "system": 10102}], "nodes": nodes, "beams": beams,
        "columns": columns, "walls": walls, "subModels": []}

# ---- load cases ----
cases = [(1, "DEAD", "DEAD"), (2, "LIVE", "LIVE"), (3, "WIND", "WX"), (4, "WIND", "WY"), (5, "SX", "EX"), (6, "SY", "EY")]

def fixed_end(w, L):   # 9 sections: c1 = M (kN.m, sagging +), c2 = V (kN)
    out = []
    for i in range(9):
        x = L * i / 8
        out.append([r4(w * (L * x / 2 - x * x / 2 - L * L / 12)), r4(w * (L / 2 - x)), 0, 0, 0, 0])
    return out

def cantilever(w, L):  # fixed at the I end
    out = []
    for i in range(9):
        x = L * i / 8
        out.append([r4(-w * (L - x) ** 2 / 2), r4(w * (L - x)), 0, 0, 0, 0])
    return out

def linear(m_i, m_j, L):  # lateral: end moments, constant shear
    out = []
    for i in range(9):
        t = i / 8
        out.append([r4(m_i + (m_j - m_i) * t), r4(-(m_i + m_j) / L), 0, 0, 0, 0])
    return out

# ---- lateral forces at the floor levels ----
area = (XS[-1] - XS[0]) * (YS[-1] - YS[0])
G = {s: area * (DEAD + 0.5 * LIVE) + len(segments) * 6.0 * BEAM_SW + len(XS) * len(YS) * COL_SW * HEIGHTS[s - 1]
     for s in range(1, storey_count + 1)}
level_h = {s: sum(HEIGHTS[:s]) for s in G}
fek = ALPHA * 0.85 * sum(G.values())
gh = sum(G[s] * level_h[s] for s in G)
seis_f = {s: fek * G[s] * level_h[s] / gh for s in G}
def trib_h(s): return (HEIGHTS[s - 1] + (HEIGHTS[s] if s < storey_count else 0)) / 2
wind_f = {"x": {s: WK * (YS[-1] - YS[0]) * trib_h(s) for s in G}, "y": {s: WK * (XS[-1] - XS[0]) * trib_h(s) for s in G}}
lateral = {3: ("x", wind_f["x"]), 4: ("y", wind_f["y"]), 5: ("x", seis_f), 6: ("y", seis_f)}
def shear(f, s): return sum(v for k, v in f.items() if k >= s)

# Portal method over the frame share: along a line, outer columns 1 share, inner columns 2.
def col_share(x, y, d):
    coord, line = (x, XS) if d == "x" else (y, YS)
    return 1 if coord in (line[0], line[-1]) else 2
total_shares = {d: sum(col_share(x, y, d) for x in XS for y in YS) for d in ("x", "y")}

def col_moment(x, y, s, case):
    d, f = lateral[case]
    v = (1 - WALL_SHARE) * shear(f, s) * col_share(x, y, d) / total_shares[d]
    return v, v * HEIGHTS[s - 1] / 2

members = []
for b in beams:
    kind, a, c, s = beam_info[b["number"]]
    L = length(a, c)
    for case, q in ((1, DEAD), (2, LIVE)):
        if kind == "cantilever":
            w = FACADE + BEAM_SW if case == 1 else 0.0
            secs = cantilever(w, L)
        else:
            w = line_load(kind, a, c, q) + (BEAM_SW if case == 1 else 0.0)
            secs = fixed_end(w, L)
        members.append({"member": b["number"], "case": case, "sections": secs})
    if kind != "grid":
        continue
    d = "x" if a[1] == c[1] else "y"
    for case in (3, 4, 5, 6):
        if lateral[case][0] != d:
            continue
        # Joint balance: the column moments above and below a joint go to its beams in the
        # direction, shared equally between two beams at an inner joint.
        ends = []
        for (x, y) in (a, c):
            m = col_moment(x, y, s, case)[1] + (col_moment(x, y, s + 1, case)[1] if s < storey_count else 0)
            ends.append(m / col_share(x, y, d))
        members.append({"member": b["number"], "case": case, "sections": linear(r4(ends[0]), r4(-ends[1]), L)})
for col in columns:
    s = col["storey"]
    x, y = next((n["x"], n["y"]) for n in nodes if n["number"] == col["nodes"][0])
    tx = (3.0 if x in (XS[0], XS[-1]) else 6.0)
    ty = (3.0 if y in (YS[0], YS[-1]) else 6.0)
    carried = range(s, storey_count + 1)
    beams_len = (tx + ty)  # half of each beam framing in
    dead = sum(DEAD * tx * ty + BEAM_SW * beams_len + COL_SW * HEIGHTS[k - 1] for k in carried)
    live = sum(LIVE * tx * ty for k in carried)
    for case, n in ((1, dead), (2, live)):
        members.append({"member": col["number"], "case": case, "sections": [[0, 0, 0, 0, -r4(n), 0]] * 2})
    for case in (3, 4, 5, 6):
        v, m = col_moment(x, y, s, case)
        comp = [r4(m), 0, r4(v), 0, 0, 0] if lateral[case][0] == "x" else [0, r4(m), 0, r4(v), 0, 0]
        members.append({"member": col["number"], "case": case, "sections": [comp, [-c for c in comp]]})
storey_rows = []
for case in (3, 4, 5, 6):
    for s in G:
        storey_rows.append({"case": case, "storey": s, "tower": 1, "values": [r4(shear(lateral[case][1], s)), 0, 0, 0, 0, 0]})
results = {
    "cases": [{"number": n, "keyword": k, "name": nm} for n, k, nm in cases],
    "tables": {"0": [0, 1, 2, 3, 4, 6, 7, 8, 9], "1": [1, 8]},
    "members": members,
    "periods": [0.48, 0.45, 0.36],
    "storeys": storey_rows,
    "maxSeismicAngle": 0,
}

def dump(v): return json.dumps(v, indent=1, ensure_ascii=False) + "\n"
files["analysis/spre.json"] = dump(spre)
files["analysis/fea.results.json"] = dump(results)
# ---- detailing data: the continuous beams of a storey ----
def continuous_beams():
    """Segments on one line joined end to end, each run a continuous beam: its supports are the
    columns at grid nodes and the walls (the beam from wall 1 also rests on the beam on x = 6); a
    run between two supports is a span, one past the last support a cantilever span. All segments
    run along their line. The beam from wall 1 is a non-frame beam."""
    def key(k):
        kind, a, b = segments[k]
        return ("y", a[1]) if a[1] == b[1] else ("x", a[0])
    lines = {}
    for k in range(len(segments)):
        if segments[k][0] != "onwall":
            lines.setdefault(key(k), []).append(k)
    runs = [sorted(v, key=lambda k: segments[k][1]) for _, v in sorted(lines.items())]
    runs.append([k for k in range(len(segments)) if segments[k][0] == "onwall"])
    out = []
    for run in runs:
        points = [segments[run[0]][1]] + [segments[k][2] for k in run]
        non_frame = segments[run[0]][0] == "onwall"
        # Support codes: 3 a column, 9 a wall, 2 a beam (the beam from wall 1 rests on x = 6).
        supports = [3 if p in COLUMN_AT else (9 if k == 0 else 2) if non_frame else 0 for k, p in enumerate(points)]
        spans, start = [], 0
        for b in range(1, len(points)):
            if supports[b] or b == len(points) - 1:
                cantilever = 0 if supports[start] and supports[b] else 1
                spans.append({"segments": [start, b - 1], "cantilever": [cantilever, 1 if cantilever and not supports[start] else 0]})
                start = b
        out.append({"segments": [k + 1 for k in run], "supports": supports, "nonFrame": 1 if non_frame else 0,
                    "spans": spans})
    return out
files["analysis/drwdata.json"] = dump({"floors": [{"state": 1, "beams": [0] * len(segments), "columns": [0] * 12,
                                                   "cntBeams": continuous_beams()} for s in G]})
# Solver input: the static load cases (the seismic cases are the solver's own, as in frame2).
fea = ["*NODE", "*STATIC_LDCASE"] + ["%d N=%s T=%s" % (n, nm, k) for n, k, nm in cases if k in ("DEAD", "LIVE", "WIND")] + [
    "*END", ""]
files["analysis/fea.dat"] = "\r\n".join(fea)
# Parameters of the example over the saved defaults: intensity, site class, not a portal frame;
# the load factors of GB 50068-2018 (the unified reliability switch 973 = 1 names it): dead 1.3,
# live and wind 1.5, gravity in seismic combinations 1.2 (909 = 1.3 stays).
files["params.json"] = dump({"302": 30202, "303": 30302, "746": 0, "902": 1.3, "903": 1.5, "906": 1.5, "971": 1.2})

# ---- scripts ----
def assembly_rows():
    # One row of the storey assembly per run of natural storeys on the same standard storey.
    rows, s = [], 0
    while s < len(HEIGHTS):
        e = s
        while e + 1 < len(HEIGHTS) and STANDARD[e + 1] == STANDARD[s] and HEIGHTS[e + 1] == HEIGHTS[s]:
            e += 1
        rows.append("choose 1333 %d; choose 1312 %d; type 1123 %d; click 1125"
                    % (STANDARD[s], e - s + 1, round(HEIGHTS[s] * 1000)))
        s = e + 1
    return "; ".join(rows)

def wall_pieces():
    """The walls' grid lines in pieces: the beam from wall 1 ends on it and cuts its line in two."""
    out = []
    for a, b in WALLS:
        cuts = sorted({a[1], b[1]} | {p[1] for p in (ON_WALL[0],) if p[0] == a[0] == b[0] and
                                      min(a[1], b[1]) < p[1] < max(a[1], b[1])})
        out += [((a[0], lo), (a[0], hi)) for lo, hi in zip(cuts, cuts[1:])]
    return out

def mm(v): return "%d" % round(v * 1000)
def points(pairs): return "".join("answer point %s %s\nanswer point %s %s\n" % (mm(a[0]), mm(a[1]), mm(b[0]), mm(b[1]))
                                  for a, b in pairs)
# Standard storey 1: every segment a grid line drawn as a 300 x 600 beam (in the order of the
# pre-processing data's beams), the wall lines drawn as grid lines and given 200 mm walls, a
# 500 x 500 column at every grid node (in the order of its columns), the slabs formed.
storey1 = ('answer value "b=300 h=600"\n' + points([(a, b) for _, a, b in segments]) +
           "answer key esc\nrun zav_Beam_line2p\n" + points(WALLS) + "answer key esc\nrun zav_line2p\n" +
           'answer value "t=200"\n' +
           "".join("answer pick grid@%s,%s\n" % (mm(a[0]), mm((a[1] + b[1]) / 2)) for a, b in wall_pieces()) +
           "answer key esc\nrun zav_arrange_wall\n" + 'answer value "b=500 h=500"\n' +
           "".join("answer pick node@%s,%s\n" % (mm(x), mm(y)) for x, y in COLUMN_AT) +
           "answer key esc\nrun zav_arrange_column\nrun zav_formslab\n")
added = "".join('answer dialog "click 1003; ok"\ncombo ID_Floors %d\n' % n for n in range(2, max(STANDARD) + 1))
files["model.zs"] = """# The four-storey example: the project is created and saved by the model library; the
# pre-processing data in analysis/ numbers its members by their places in the model (README.md).
# Written by gen_tower4.py.
msg 8 "@PROJECT@/tower4.zav" kind=zav
expect transcript "log" "project created: @PROJECT@/tower4"
combo ID_Floors 1
%s# The further standard storeys, each a copy of the one before ("全部复制" from the storey box's add
# item).
%s# Storey assembly ("楼层组装"): the natural storeys on their standard storeys and heights, so that
# the model lists the storeys the design run reads through the model library (zavRedlyr).
answer dialog "%s; click 1355; ok"
run layerbuild
answer msgbox yes
msg 18
expect transcript "log" "project saved: @PROJECT@/tower4.zav"
""" % (storey1, added, assembly_rows())
LOG = '"@PROJECT@/中间数据/dsnlog.log"'
d = ["# The design of the four-storey example from the results that analysis/ holds. Written by",
     "# gen_tower4.py.",
     'msg 7 "@PROJECT@/tower4.zav" kind=zav',
     'expect transcript "log" "project opened: @PROJECT@/tower4"',
     "stub zavspre_analysis set-state 3000",
     "run zavspre_analysis",
     "run dsnCalculating_Design",
     'expect output "整体指标统计"']
for s in range(storey_count, 0, -1):
    d.append('expect output "正在进行第 %d 层构件设计..."' % s)
d.append('expect transcript "log" "design incomplete: module data state unchanged"')
for s in range(storey_count, 0, -1):
    d.append("expect file %s \"正在进行第 %d 层构件设计...\"" % (LOG, s))
    for step in ("读取梁数据", "读取柱数据", "生成梁柱节点数据"):
        d.append("expect file %s \"          %s\"" % (LOG, step))
    d.append("expect file %s \"          梁设计\"" % LOG)
    d += ["expect file %s \"            正在进行梁设计：层 %d 编号\"" % (LOG, s)] * len(segments)
    d.append("expect file %s \"%d 梁 not designed: member design not available\"" % (LOG, len(segments)))
    d.append("expect file %s \"          柱设计\"" % LOG)
    d += ["expect file %s \"            正在进行柱设计：层 %d 编号\"" % (LOG, s)] * 12
    d.append("expect file %s \"12 柱 not designed: member design not available\"" % LOG)
    d.append("expect file %s \"          保存楼层数据\"" % LOG)
d.append("expect file %s \"整体指标统计及构件设计完成\"" % LOG)
d.append("expect file %s \"log输出结束\"" % LOG)
d.append('expect exists "@PROJECT@/中间数据/dsncompj.data"')
d.append("# The design run changes the model's data state: keep it with the project.")
d.append("save")
files["design.zs"] = "\n".join(d) + "\n"

check = "--check" in sys.argv
bad = []
for rel, text in sorted(files.items()):
    path = os.path.join(here, rel)
    data = text.encode("gbk" if rel.endswith("fea.dat") else "utf-8")
    if check:
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old != data:
            bad.append(rel)
    else:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        open(path, "wb").write(data)
if bad:
    print("differs from gen_tower4.py: " + ", ".join(bad))
    sys.exit(1)
