"""Pictures of the web map dialog: the kinds of servers in its list, whether a server
supports a format or coordinate system, and the three kinds of layers."""
from motivy import *

I = {}


def folded_map(fill='#eef5e4'):
    """A map folded in three panels."""
    return (PG([(2.5, 5), (8.5, 3), (15.5, 5), (21.5, 3), (21.5, 19), (15.5, 21), (8.5, 19), (2.5, 21)], INK, fill) +
            L(8.5, 3, 8.5, 19, INK, 1) + L(15.5, 5, 15.5, 21, INK, 1))


def server_box():
    return (R(6, 2.5, 12, 19, INK, METAL, rx=1) + ''.join(R(8, y, 8, 3, INK, PAPER, 1) for y in (5, 10, 15)) +
            C(14.5, 6.5, 0.6, None, ADD) + C(14.5, 11.5, 0.6, None, ADD))


def layer_sheet(y, fill, stroke=INK):
    return PG([(12, y - 4), (21.5, y), (12, y + 4), (2.5, y)], stroke, fill, 1.3)


def layer_stack(top, middle, bottom, stroke=INK):
    return layer_sheet(16.5, bottom, stroke) + layer_sheet(12.5, middle, stroke) + layer_sheet(8.5, top, stroke)


def disc(fill):
    return C(12, 12, 9.5, None, fill)


# Servers: 0 the land survey (a cadastral map), 5 the user's own, 6 the whole world,
# 7 the neighbouring country's survey (a map of the hills), 8 the geological survey
# (soil strata).
I['Server0'] = svg(folded_map(), PL([(2.5, 13), (8.5, 11), (12, 15.5), (15.5, 12.5), (21.5, 11)], DEL, None, 1.2),
                   PL([(12, 15.5), (11, 20.2)], DEL, None, 1.2), PL([(8.5, 11), (6, 4.2)], DEL, None, 1.2))
I['Server5'] = svg(server_box(), pencil_badge())
I['Server6'] = svg(globe(12, 12, 9.5))
I['Server7'] = svg(folded_map('#f6f1e2'), PG([(4.5, 18), (9.5, 9), (12.5, 13), (15, 10), (19.5, 17)], EARTHD, EARTH, 1.2))
I['Server8'] = svg(R(2.5, 3.5, 19, 5.5, INK, '#8a6a46', rx=0.5), R(2.5, 9, 19, 5, INK, EARTH),
                   R(2.5, 14, 19, 6.5, INK, SAND, rx=0.5), points([(6, 6), (11, 5.5), (17, 6.5)], PAPER, 0.8),
                   points([(5, 17), (9.5, 18.5), (14, 16.5), (18.5, 18)], EARTHD, 0.8))

# Support: yes, no, not known.
I['Ano'] = svg(disc(ADD), PL([(7, 12.5), (10.5, 16), (17, 8.5)], PAPER, None, 2.6))
I['Ne'] = svg(disc(DEL), P('M8 8L16 16M16 8L8 16', PAPER, None, 2.6))
I['Nevim'] = svg(disc(GREY), glyph('?', 12, 12.3, 1.25, PAPER, 2.4))

# Layers: a category that only holds others, a layer in a coordinate system the
# program can show, and one in none of them.
I['Kategorie'] = svg(P('M2.5 7V19.5H21.5V8.5H11L9 6H3.5Z', '#a5760c', YEL))
I['Pouzitelna'] = svg(layer_stack('#bfe0f5', '#9bd16a', SAND))
I['Nepouzitelna'] = svg(layer_stack('#e4e7ea', '#d3d8dc', '#c3c9ce', GREY), cross())

# The state of a background in the project's list: its server ready, failed, or the
# communication with it interrupted (a pause: only what the cache holds is drawn).
I['ServerPripraven'] = svg(server_box(), check())
I['ServerSelhal'] = svg(server_box(), cross())
I['ServerPrerusen'] = svg(server_box(), badge_disc(SEL),
                          P(f'M{BX - 1.4} {BY - 2.4}V{BY + 2.4}M{BX + 1.4} {BY - 2.4}V{BY + 2.4}', PAPER, None, 1.8))
