"""Things the icons are made of: plants, sheets, tools and the small badges that say what
is done to them."""
from zaklad import *


# --- plants -----------------------------------------------------------------------------
def tree(cx, cy, r, fill=LEAF, stroke=LEAFD, n=7):
    return P(scallop(cx, cy, r * 0.86, n), stroke, fill) + C(cx, cy, max(r * 0.16, 0.8), stroke, stroke, 1)


def conifer(cx, cy, r):
    return PG(star(cx, cy, r, r * 0.55, 8), CONID, CONI) + C(cx, cy, 0.8, CONID, CONID, 1)


def shrub(cx, cy, r, fill='#9bd16a'):
    return P(scallop(cx, cy, r * 0.8, 5, 0.3, 20), LEAFD, fill)


def leaf(cx, cy, s, ang=0, fill=LEAF, stroke=LEAFD):
    return rot(cx, cy, ang, P(f'M{f(cx)} {f(cy - s)}Q{f(cx + s * 0.85)} {f(cy)} {f(cx)} {f(cy + s)}'
                              f'Q{f(cx - s * 0.85)} {f(cy)} {f(cx)} {f(cy - s)}Z', stroke, fill),
               L(cx, cy - s * 0.6, cx, cy + s * 1.25, stroke, 1))


def flower(cx, cy, r, color=PINK):
    petals = ''.join(C(*arc_pt(cx, cy, r * 0.55, -90 + 72 * i), r * 0.45, None, color) for i in range(5))
    return petals + C(cx, cy, r * 0.33, None, YEL)


def stem_flower(cx, top, color=PINK, r=4):
    return (P(f'M{f(cx)} {f(top + r)}V22', LEAFD) + leaf(cx + 2.2, top + r + 4.5, 1.8, 60) + flower(cx, top, r, color))


def deciduous_side(cx, base, h, fill=LEAF):
    """A tree seen from the side: trunk and round crown."""
    return (L(cx, base, cx, base - h * 0.45, WOODD, 2) +
            P(scallop(cx, base - h * 0.62, h * 0.33, 6, 0.2, -90), LEAFD, fill))


def conifer_side(cx, base, h):
    return L(cx, base, cx, base - 2, WOODD, 2) + PG([(cx, base - h), (cx + h * 0.3, base - 2), (cx - h * 0.3, base - 2)], CONID, CONI)


# --- sheets, windows, lists ------------------------------------------------------------
def doc(x=5, y=2.5, w=14, h=19, fill=PAPER, fold=4):
    return (PG([(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)], INK, fill) +
            PL([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)], INK))


def sheet(x=3.5, y=2.5, w=17, h=19, fill=PAPER):
    return R(x, y, w, h, INK, fill, rx=0.5)


def window(x=2.5, y=3.5, w=19, h=17, bar=ACC):
    return R(x, y, w, h, INK, PAPER, rx=1) + R(x, y, w, 3.5, INK, bar, rx=1)


def lines(x, y, w, n=3, gap=3.5, color=INK):
    return ''.join(L(x, y + gap * i, x + w, y + gap * i, color) for i in range(n))


def clipboard(x=4.5, y=3.5, w=15, h=18):
    return R(x, y, w, h, INK, '#f2e2c4', rx=1.5) + R(x + w / 2 - 3.5, y - 1.5, 7, 3.5, INK, METAL, rx=1)


def book(fill=ACC):
    return (P('M4 4.5Q4 3 5.5 3H19.5V18.5H5.5Q4 18.5 4 20Z', INK, fill) +
            P('M4 20Q4 21.5 5.5 21.5H19.5V18.5', INK, PAPER))


def database(fill=METAL):
    return (P('M4.5 6V18C4.5 19.7 8 21 12 21S19.5 19.7 19.5 18V6', INK, fill) +
            E(12, 6, 7.5, 3, INK, '#c3cdd5') + P('M4.5 12C4.5 13.7 8 15 12 15S19.5 13.7 19.5 12', INK))


def picture(x=2.5, y=4.5, w=19, h=15):
    return (R(x, y, w, h, INK, '#dff0fb', rx=1) +
            PG([(x + 1, y + h - 1), (x + w * 0.38, y + h * 0.42), (x + w * 0.6, y + h * 0.7), (x + w * 0.72, y + h * 0.55),
                (x + w - 1, y + h - 1)], LEAFD, LEAF, 1.2) + C(x + w * 0.74, y + h * 0.28, 1.8, None, YEL))


def tag(x, y, w=7, h=5, fill=PAPER, stroke=INK):
    return R(x, y, w, h, stroke, fill, rx=1)


# --- digits and signs drawn as strokes (a pictogram's numbers, not text) -----------------
DIGITS = {
    '1': 'M-1 -2.5L0.5 -4V4',
    '2': 'M-2 -2.5Q-1.5 -4 0 -4Q2 -4 2 -2Q2 -0.5 -2 4H2.2',
    '3': 'M-2 -3.5Q0 -4.5 1.5 -3.2Q2.2 -1.5 0 -0.3Q2.3 0.3 2 2.4Q1 4.8 -2 3.6',
    '4': 'M1 4V-4L-2.5 1.5H2.5',
    '5': 'M2 -4H-1.5L-2 -0.3Q1.8 -1.3 2 1.5Q1.8 4.8 -2 3.6',
    '6': 'M1.8 -3.8Q-2.2 -3.5 -2 1.3Q-1.8 4 0.2 4Q2.2 4 2.2 1.6Q2 -0.6 0 -0.5Q-1.8 -0.5 -2 1.2',
    '#': 'M-1 -4L-2 4M1.5 -4L0.5 4M-3 -1.5H3M-3.5 1.5H2.5',
    '?': 'M-2.5 -1.8Q-2.5 -4.5 0 -4.5Q2.5 -4.5 2.5 -2.2Q2.5 -0.8 0 0.3V1.6M0 4V4.1',
}


def glyph(ch, cx, cy, s=1.0, color=INK, w=W):
    return G(P(DIGITS[ch], color, None, w / s), extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


def letter_t(cx, cy, s=1.0, color=INK):
    return G(P('M-5 -4.5V-6H5V-4.5M0 -6V6M-2 6H2', color, None, W / s),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


# --- tools ---------------------------------------------------------------------------------
def magnifier(cx=10, cy=10, r=5.5, fill='#e8f3fb'):
    a = arc_pt(cx, cy, r, 45)
    b = arc_pt(cx, cy, r + 6.5, 45)
    return L(a[0] + 0.5, a[1] + 0.5, b[0], b[1], INK, 3) + C(cx, cy, r, INK, fill)


def gear(cx, cy, r, fill=METAL, hole=PAPER):
    outline = []
    for i in range(8):
        b = 45 * i
        outline += [arc_pt(cx, cy, r * 0.74, b - 22.5 + 6), arc_pt(cx, cy, r, b - 11), arc_pt(cx, cy, r, b + 11),
                    arc_pt(cx, cy, r * 0.74, b + 22.5 - 6)]
    return PG(outline, INK, fill, 1.2) + C(cx, cy, r * 0.32, INK, hole, 1.2)


def eye(cx, cy, s=1.0, fill=PAPER):
    return G(P('M-6 0Q0 -6 6 0Q0 6 -6 0Z', INK, fill, W / s) + C(0, 0, 2, None, INK),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


def pencil(x, y, s=1.0, ang=-45):
    """A pencil with its point at x, y."""
    return G(rot(0, 0, ang, PG([(0, 0), (3, -1.6), (13, -1.6), (13, 1.6), (3, 1.6)], INK, YEL, W / s),
                 PG([(0, 0), (1.6, -0.9), (1.6, 0.9)], None, INK), L(13, -1.6, 13, 1.6, INK, W / s),
                 R(13, -1.6, 2.2, 3.2, INK, PINK, W / s)),
             extra=f'transform="translate({f(x)} {f(y)}) scale({f(s)})"')


def camera(cx=12, cy=13, s=1.0):
    return G(R(-9, -5.5, 18, 12, INK, '#5b6b77', W / s, 2), R(-3.5, -8, 7, 3, INK, '#5b6b77', W / s, 1),
             C(0, 0.5, 4, INK, '#bfe0f5', W / s), C(0, 0.5, 1.6, None, INK), C(6, -3, 0.9, None, YEL),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


def globe(cx, cy, r, fill='#bfe0f5'):
    return (C(cx, cy, r, INK, fill) + E(cx, cy, r * 0.45, r, INK, None, 1) + L(cx - r, cy, cx + r, cy, INK, 1) +
            P(f'M{f(cx - r * 0.85)} {f(cy - r * 0.5)}Q{f(cx)} {f(cy - r * 0.2)} {f(cx + r * 0.85)} {f(cy - r * 0.5)}'
              f'M{f(cx - r * 0.85)} {f(cy + r * 0.5)}Q{f(cx)} {f(cy + r * 0.8)} {f(cx + r * 0.85)} {f(cy + r * 0.5)}', INK, None, 1))


def calendar(x=3, y=4, w=18, h=17, pages=1):
    out = ''
    for i in range(pages - 1, 0, -1):
        out += R(x + i * 1.5, y - i * 1.5, w, h, INK, '#e7ecef', rx=1.5)
    out += R(x, y, w, h, INK, PAPER, rx=1.5) + R(x, y, w, 4.5, INK, DEL, rx=1.5)
    for j in range(2):
        for i in range(4):
            out += R(x + 2.2 + i * 3.6, y + 7 + j * 3.6, 1.8, 1.8, None, GREY)
    return out


def clock(cx, cy, r):
    return C(cx, cy, r, INK, PAPER) + PL([(cx, cy - r * 0.6), (cx, cy), (cx + r * 0.45, cy + r * 0.3)], INK)


def magnet(cx, cy, s=1.0):
    return G(P('M-5 -5V1A5 5 0 0 0 5 1V-5H2V1A2 2 0 0 1 -2 1V-5Z', INK, DEL, W / s),
             R(-5, -5, 3, 2.5, INK, PAPER, W / s), R(2, -5, 3, 2.5, INK, PAPER, W / s),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


def cube(cx, cy, s, top='#e3c896', left='#c79d62', right='#9b7444'):
    t = [(cx, cy - s), (cx + s * 0.95, cy - s * 0.5), (cx, cy), (cx - s * 0.95, cy - s * 0.5)]
    lft = [(cx - s * 0.95, cy - s * 0.5), (cx, cy), (cx, cy + s), (cx - s * 0.95, cy + s * 0.5)]
    rgt = [(cx, cy), (cx + s * 0.95, cy - s * 0.5), (cx + s * 0.95, cy + s * 0.5), (cx, cy + s)]
    return PG(t, INK, top, 1.2) + PG(lft, INK, left, 1.2) + PG(rgt, INK, right, 1.2)


def hill(x0=2, x1=22, base=20, fill=EARTH, stroke=EARTHD):
    return P(f'M{f(x0)} {f(base)}C{f(x0 + 4)} {f(base - 4)} {f(x0 + 6)} 7 {f((x0 + x1) / 2)} 7'
             f'S{f(x1 - 4)} {f(base - 4)} {f(x1)} {f(base)}Z', stroke, fill)


def contours(cx=12, cy=12, n=3, color=EARTHD, w=1.2):
    return ''.join(P(scallop(cx + i * 0.4, cy + i * 0.3, 9 - 2.7 * i, 5, 0.07, 10 + 20 * i), color, None, w)
                   for i in range(n))


def house(x=3, y=3, w=18, base=21, roof=ROOF):
    mid = x + w / 2
    eave = y + (base - y) * 0.45
    return (R(x + 2, eave, w - 4, base - eave, INK, WALL) + PG([(x, eave + 0.5), (mid, y), (x + w, eave + 0.5)], ROOFD, roof) +
            R(mid - 1.5, base - 5.5, 3, 5.5, INK, WOOD, 1.2))


def hand(cx=12, cy=12, s=1.0):
    return G(P('M-4.5 2V-6.5A1.3 1.3 0 0 1 -1.9 -6.5V-1V-8.5A1.3 1.3 0 0 1 0.7 -8.5V-1V-7.2A1.3 1.3 0 0 1 3.3 -7.2V-0.5'
               'V-4.8A1.3 1.3 0 0 1 5.9 -4.8V2.5Q5.9 9 0.5 9Q-3 9 -4.5 6L-7.5 0.5A1.4 1.4 0 0 1 -5.2 -1Z', INK, '#f7d9b8', W / s),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


def scissors(cx=12, cy=12, s=1.0):
    return G(C(-5, 5.5, 2.6, INK, DEL, W / s), C(5, 5.5, 2.6, INK, DEL, W / s),
             P('M-3.2 3.5L5 -8M3.2 3.5L-5 -8', INK, None, W / s * 1.2), C(0, -0.6, 0.7, None, INK),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


def hatch_box(x, y, w, h, color=INK, step=3, fill=PAPER, ang=45):
    """A box filled with parallel lines at ang degrees, cut to the box."""
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    nx, ny = -dy, dx
    cx, cy = x + w / 2, y + h / 2
    reach = math.hypot(w, h) / 2
    d = ''
    k = -reach
    while k <= reach:
        px, py = cx + nx * k, cy + ny * k
        t0, t1 = -1e9, 1e9
        for p0, dp, lo, hi in ((px, dx, x, x + w), (py, dy, y, y + h)):
            if abs(dp) < 1e-9:
                if not lo <= p0 <= hi:
                    t0, t1 = 1, 0
                continue
            ta, tb = (lo - p0) / dp, (hi - p0) / dp
            t0, t1 = max(t0, min(ta, tb)), min(t1, max(ta, tb))
        if t1 - t0 > 0.3:
            d += f'M{f(px + dx * t0)} {f(py + dy * t0)}L{f(px + dx * t1)} {f(py + dy * t1)}'
        k += step
    return R(x, y, w, h, None, fill) + P(d, color, None, 1) + R(x, y, w, h, INK)


def node(x, y, fill=PAPER, stroke=INK, r=1.6):
    return R(x - r, y - r, 2 * r, 2 * r, stroke, fill, 1.1)


def points(pts_, fill=INK, r=1.4):
    return ''.join(C(x, y, r, None, fill) for x, y in pts_)


def pin(cx, cy, s=1.0, fill=DEL):
    return G(P('M0 8Q-6 1 -6 -2A6 6 0 0 1 6 -2Q6 1 0 8Z', INK, fill, W / s), C(0, -2, 2.2, None, PAPER),
             extra=f'transform="translate({f(cx)} {f(cy)}) scale({f(s)})"')


# --- badges: a small disc at the bottom right that says what is done ---------------------
BX, BY, BR = 18, 18, 5.2


def badge_disc(fill):
    return C(BX, BY, BR, PAPER, fill, 1.2)


def plus():
    return badge_disc(ADD) + P(f'M{BX - 2.8} {BY}H{BX + 2.8}M{BX} {BY - 2.8}V{BY + 2.8}', PAPER, None, 1.8)


def minus():
    return badge_disc(DEL) + P(f'M{BX - 2.8} {BY}H{BX + 2.8}', PAPER, None, 1.8)


def cross():
    return badge_disc(DEL) + P(f'M{BX - 2.2} {BY - 2.2}L{BX + 2.2} {BY + 2.2}M{BX + 2.2} {BY - 2.2}L{BX - 2.2} {BY + 2.2}', PAPER, None, 1.8)


def check():
    return badge_disc(ADD) + PL([(BX - 2.6, BY + 0.2), (BX - 0.7, BY + 2.2), (BX + 2.8, BY - 2)], PAPER, None, 1.8)


def cog():
    return C(BX, BY, BR, PAPER, PAPER, 1.2) + gear(BX, BY, 5, METAL)


def eye_badge():
    return C(BX, BY, BR, PAPER, PAPER, 1) + eye(BX, BY, 0.8)


def out_badge():
    """Export: an arrow leaving up and right."""
    return badge_disc(ACC) + arrow(BX - 2.3, BY + 2.3, BX + 2.6, BY - 2.6, PAPER, 1.6, 2.6)


def in_badge():
    """Import: an arrow coming down and left."""
    return badge_disc(ACC) + arrow(BX + 2.4, BY - 2.4, BX - 2.5, BY + 2.5, PAPER, 1.6, 2.6)


def copy_badge():
    return badge_disc(ACC) + R(BX - 2.8, BY - 2.8, 3.8, 4.2, PAPER, None, 1.1) + R(BX - 0.8, BY - 1, 3.8, 4.2, PAPER, ACC, 1.1)


def clip_badge():
    return (C(BX, BY, BR, PAPER, PAPER, 1) +
            P(f'M{BX + 2} {BY - 1}V{BY + 2.5}A2 2 0 0 1 {BX - 2} {BY + 2.5}V{BY - 3}A1.3 1.3 0 0 1 {BX + 0.6} {BY - 3}V{BY + 2}',
              INK, None, 1.2))


def pencil_badge():
    return C(BX, BY, BR, PAPER, PAPER, 1) + pencil(BX - 3.6, BY + 3.6, 0.5)


def question():
    return badge_disc(ACC) + glyph('?', BX, BY + 0.2, 0.62, PAPER, 1.8)


def step_badge(forward):
    """A step back or forward in time."""
    tip, tail = (BX + 3, BX - 2.4) if forward else (BX - 3, BX + 2.4)
    return badge_disc(ACC) + PG([(tip, BY), (tail, BY - 3.2), (tail, BY + 3.2)], None, PAPER)
