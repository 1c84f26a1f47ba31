# Checks a terrain network written by the tests: one line "B id x y", "U id1 id2" or
# "T id1 id2 id3" per element. Prints what is wrong, nothing when all is well.
import sys
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

body, usecky, troj = {}, [], []
for radek in open(sys.argv[1]):
    p = radek.split()
    if p[0] == "B":
        body[p[1]] = (float(p[2]), float(p[3]))
    elif p[0] == "U":
        usecky.append((p[1], p[2]))
    elif p[0] == "T":
        troj.append((p[1], p[2], p[3]))

cary = [LineString([body[a], body[b]]) for a, b in usecky]
for i in range(len(cary)):
    for j in range(i + 1, len(cary)):
        if cary[i].crosses(cary[j]):
            print("crossing lines", usecky[i], usecky[j])
for t in troj:
    mnohouhelnik = Polygon([body[v] for v in t])
    if not mnohouhelnik.exterior.is_ccw:
        print("clockwise triangle", t)
    for bid, b in body.items():
        if bid not in t and mnohouhelnik.intersects(Point(b)):
            print("point", bid, "in triangle", t)
# Triangles that overlap cover less together than one by one.
plochy = [Polygon([body[v] for v in t]) for t in troj]
soucet = sum(p.area for p in plochy)
if plochy and soucet - unary_union(plochy).area > 1e-9 * max(1.0, soucet):
    print("overlapping triangles", soucet, unary_union(plochy).area)
