"""Drawing primitives of the program's icons: a 24 x 24 grid, outlines 1.5 wide (one
pixel at 16 px, two at 32 px), round ends, and one small palette."""
import math

INK = '#2e3a40'
PAPER = '#ffffff'
LEAF, LEAFD = '#6cb33f', '#3d7a24'
CONI, CONID = '#2f8a57', '#1d5236'
WATER, WATERD = '#5cb0ea', '#1f6fae'
STONE, STONED = '#c9c2b6', '#6f685d'
WOOD, WOODD = '#c98c4f', '#7b5230'
ROOF, ROOFD = '#d8694a', '#8f3b25'
WALL = '#f3e6cc'
ACC = '#2d7dd2'
ADD = '#2e9e44'
DEL = '#d64541'
SEL = '#f08c00'
SAND = '#ecd58f'
EARTH, EARTHD = '#c08a4e', '#7a5428'
METAL = '#97a6b2'
YEL = '#f5c518'
PINK = '#e35d8f'
GUIDE = '#17a2c8'
GREY = '#8d979e'
W = 1.5


def f(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def _a(stroke, fill, w, extra):
    s = f' stroke="{stroke}"' if stroke else ' stroke="none"'
    s += f' fill="{fill}"' if fill else ' fill="none"'
    if stroke and w != W:
        s += f' stroke-width="{f(w)}"'
    return s + (' ' + extra if extra else '')


def P(d, stroke=INK, fill=None, w=W, extra=''):
    return f'<path d="{d}"{_a(stroke, fill, w, extra)}/>'


def C(cx, cy, r, stroke=INK, fill=None, w=W, extra=''):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{_a(stroke, fill, w, extra)}/>'


def E(cx, cy, rx, ry, stroke=INK, fill=None, w=W, extra=''):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{_a(stroke, fill, w, extra)}/>'


def R(x, y, w_, h, stroke=INK, fill=None, w=W, rx=0, extra=''):
    r = f' rx="{f(rx)}"' if rx else ''
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w_)}" height="{f(h)}"{r}{_a(stroke, fill, w, extra)}/>'


def L(x1, y1, x2, y2, stroke=INK, w=W, extra=''):
    return P(f'M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}', stroke, None, w, extra)


def pts(points):
    return ' '.join(f'{f(x)} {f(y)}' for x, y in points)


def PL(points, stroke=INK, fill=None, w=W, extra=''):
    return P('M' + pts(points[:1]) + 'L' + pts(points[1:]), stroke, fill, w, extra)


def PG(points, stroke=INK, fill=None, w=W, extra=''):
    return P('M' + pts(points[:1]) + 'L' + pts(points[1:]) + 'Z', stroke, fill, w, extra)


DASH = 'stroke-dasharray="2.2 1.6"'


def G(*parts, extra=''):
    return f'<g {extra}>' + ''.join(parts) + '</g>'


def rot(cx, cy, deg, *parts):
    return G(*parts, extra=f'transform="rotate({f(deg)} {f(cx)} {f(cy)})"')


def move(dx, dy, *parts, s=1):
    sc = f' scale({f(s)})' if s != 1 else ''
    return G(*parts, extra=f'transform="translate({f(dx)} {f(dy)}){sc}"')


def head(x, y, ang, size=3.2, color=INK):
    """A filled arrow head with its tip at x, y pointing along ang (degrees)."""
    a = math.radians(ang)
    bx, by = x - size * math.cos(a), y - size * math.sin(a)
    nx, ny = -math.sin(a) * size * 0.6, math.cos(a) * size * 0.6
    return PG([(x, y), (bx + nx, by + ny), (bx - nx, by - ny)], color, color, 1)


def arrow(x1, y1, x2, y2, color=INK, w=W, size=3.2, both=False):
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    k = size * 0.8 / math.hypot(x2 - x1, y2 - y1)
    sx, sy = (x1 + (x2 - x1) * k, y1 + (y2 - y1) * k) if both else (x1, y1)
    ex, ey = x2 - (x2 - x1) * k, y2 - (y2 - y1) * k
    out = L(sx, sy, ex, ey, color, w) + head(x2, y2, ang, size, color)
    if both:
        out += head(x1, y1, ang + 180, size, color)
    return out


def arc_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc(cx, cy, r, a0, a1, stroke=INK, w=W, extra=''):
    x0, y0 = arc_pt(cx, cy, r, a0)
    x1, y1 = arc_pt(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return P(f'M{f(x0)} {f(y0)}A{f(r)} {f(r)} 0 {large} {sweep} {f(x1)} {f(y1)}', stroke, None, w, extra)


def arc_arrow(cx, cy, r, a0, a1, color=INK, w=W, size=3.2):
    """An arc from a0 to a1 (degrees, clockwise on screen) ending in a head."""
    step = math.degrees(size * 0.75 / r) * (1 if a1 > a0 else -1)
    x1, y1 = arc_pt(cx, cy, r, a1)
    tang = a1 + (90 if a1 > a0 else -90)
    return arc(cx, cy, r, a0, a1 - step, color, w) + head(x1, y1, tang - math.degrees(size * 0.4 / r) * (1 if a1 > a0 else -1), size, color)


def scallop(cx, cy, r, n=7, depth=0.22, phase=0):
    """A closed wavy outline, the plan of a crown."""
    d = ''
    for i in range(n):
        a0 = math.radians(phase + 360 * i / n)
        a1 = math.radians(phase + 360 * (i + 1) / n)
        am = (a0 + a1) / 2
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        rc = r * (1 + depth * 1.6)
        c = (cx + rc * math.cos(am), cy + rc * math.sin(am))
        if i == 0:
            d += f'M{f(p0[0])} {f(p0[1])}'
        d += f'Q{f(c[0])} {f(c[1])} {f(p1[0])} {f(p1[1])}'
    return d + 'Z'


def star(cx, cy, r1, r2, n, phase=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        out.append(arc_pt(cx, cy, r, phase + 180 * i / n))
    return out


def svg(*parts):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
            '<g stroke-linecap="round" stroke-linejoin="round">' + ''.join(parts) + '</g>\n</svg>\n')
