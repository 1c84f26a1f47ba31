"""Insertion buttons and the kinds of their pop-up menus."""
from motivy import *

I = {}

# plants
I['aDrevina'] = svg(tree(12, 12, 10.5, n=8))
I['aDrevinaRadovaVysadba'] = svg(L(2, 12, 22, 12, LEAFD, 1, DASH), *(tree(x, 12, 4.6, n=6) for x in (4.5, 12, 19.5)))
I['aDrevinaSkupina'] = svg(P(scallop(12, 12, 9, 9, 0.12), LEAFD, '#a9d77f'), *(C(x, y, 1, LEAFD, LEAFD) for x, y in
                                                                          ((8, 9), (13, 7), (16, 12), (11, 13), (7, 15), (14, 17))))
I['aKvetiny'] = svg(stem_flower(8, 7, PINK, 4.2), P('M16 12V22', LEAFD), flower(16, 10, 3.6, YEL) + C(16, 10, 1.2, None, '#e07b00'))
I['mZahon'] = svg(P(scallop(12, 13, 8.5, 6, 0.1, 15), EARTHD, '#d9b98a'), flower(8, 12, 2.6), flower(14, 9.5, 2.6, YEL),
                  flower(15.5, 15.5, 2.6, '#9b59d0'), flower(9, 17, 2.4, DEL))
I['mKvetina'] = svg(stem_flower(12, 8, DEL, 5.5))
I['aKamen'] = svg(PG([(3, 18), (4.5, 10), (10, 5.5), (17, 6.5), (21, 12), (20, 19), (11, 21)], STONED, STONE),
                  PL([(10, 5.5), (11.5, 12), (21, 12)], STONED, None, 1), L(11.5, 12, 11, 21, STONED, 1))

# buildings and garden structures
I['aStavba'] = svg(house(2.5, 2.5, 19, 21.5), R(6.5, 13, 3.5, 3, INK, '#bfe0f5', 1), R(14, 13, 3.5, 3, INK, '#bfe0f5', 1))


def gazebo(dx=0, dy=0, s=1.0, roof=ROOF):
    return move(dx, dy, PG([(2.5, 10.5), (12, 3), (21.5, 10.5)], ROOFD, roof), L(5, 10.5, 5, 21, WOODD, 2),
                L(19, 10.5, 19, 21, WOODD, 2), L(12, 10.5, 12, 21, WOODD, 2), L(4, 21, 20, 21, INK), s=s)


I['mAltan'] = svg(gazebo(), P('M5 14Q8.5 17 12 14Q15.5 17 19 14', WOODD, None, 1.2))
I['aZahradniStavby'] = svg(move(0, 0, PG([(8, 2.5), (15, 7.5), (1, 7.5)], ROOFD, '#f0a35e'), L(8, 2.5, 8, 22, INK, 1.6)),
                           gazebo(9.5, 8.5, 0.6), L(2, 22, 22, 22, INK))
I['mPergola'] = svg(R(4, 8, 2.4, 13.5, WOODD, WOOD, 1.1), R(17.6, 8, 2.4, 13.5, WOODD, WOOD, 1.1), R(1.5, 6, 21, 2.4, WOODD, '#e0b07a', 1.1),
                    *(R(x, 3, 1.8, 3, WOODD, WOOD, 1) for x in (2.5, 7, 11.1, 15.2, 19.7)), P('M5 21Q3 15 7 12T12 8', LEAFD, None, 1.2),
                    leaf(6.5, 14, 1.8, -40), leaf(10, 9.5, 1.8, 50), L(1.5, 21.5, 22.5, 21.5, INK))
I['mTrelaz'] = svg(R(4, 2.5, 16, 19, WOODD, None, 1.6), P('M4 7.5L10 2.5M4 14.5L16 2.5M4 21.5L20 5.5M10 21.5L20 12.5M16 21.5L20 18.5'
                                                         'M10 2.5L20 11M4 3L20 17.5M4 9.5L18 21.5M4 16L10 21.5', WOOD, None, 1.2),
                   leaf(7, 11, 2, 30), leaf(14, 15, 2, -20))
I['aPrvekObloukProRostliny'] = svg(P('M4.5 22V11A7.5 7.5 0 0 1 19.5 11V22', WOODD, None, 2), leaf(5, 8, 2.2, -40),
                                   leaf(12, 4, 2.2, 90), leaf(19.3, 9, 2.2, 40), flower(8.4, 4.8, 2, PINK), flower(16, 5, 2, PINK))
I['mSusak'] = svg(L(12, 6, 12, 22, METAL, 2), L(8.5, 22, 15.5, 22), PL([(2, 9.5), (12, 5.5), (22, 9.5)], INK, None, 1.3), L(2, 9.5, 22, 9.5, GREY, 1),
                  P('M4 9.5H10V11.5H9V17H5V11.5H4Z', DEL, PINK, 1), R(14, 9.5, 5, 7.5, WATERD, WATER, 1))
I['aPrvekSlunecnik'] = svg(P('M2 10Q12 0 22 10Q19.5 8.5 17 10Q14.5 8.5 12 10Q9.5 8.5 7 10Q4.5 8.5 2 10Z', ROOFD, '#f6a24b'),
                           L(12, 5, 12, 21, INK), L(8, 21.5, 16, 21.5, INK))
I['mPraporek'] = svg(L(6, 2.5, 6, 22, INK, 1.8), PG([(6.5, 3), (20, 6.5), (6.5, 10.5)], '#9c2a22', DEL), L(3, 22, 10, 22, INK))
I['mJinaStavba'] = svg(cube(12, 12, 9, '#eadfcf', '#cdbca3', '#a8957a'), question())

# water
I['aVodniStavba'] = svg(P('M12 2.5Q18 10 18 14A6 6 0 0 1 6 14Q6 10 12 2.5Z', WATERD, WATER),
                        P('M2 20Q4.5 18.5 7 20T12 20T17 20T22 20', WATERD, None, 1.4))
I['mKasna'] = svg(E(12, 18.5, 9.5, 3.5, WATERD, WATER), P('M12 17V8M12 8Q7 5 5 11M12 8Q17 5 19 11M12 8Q10 3 12 2.5Q14 3 12 8',
                                                           WATERD, None, 1.3), E(12, 18.5, 3.5, 1.2, PAPER, None, 1))
I['mBazen'] = svg(R(2.5, 7, 19, 14, WATERD, WATER, rx=1.5), P('M5 12Q7 11 9 12T13 12T17 12T21 12M5 16Q7 15 9 16T13 16T17 16', PAPER, None, 1.1),
                  P('M15 9V2.5M19 9V2.5M15 4.5H19M15 7H19', INK, None, 1.3))
I['aPotok'] = svg(P('M1 3C9 0 10 13 23 8V15C8 20 7 7 1 10Z', WATERD, WATER), P('M4 6.5Q7 5.5 9 8M14 12.5Q17 14 20 12', PAPER, None, 1))
I['aVodniPlocha'] = svg(P('M4 8Q7 2.5 14 4Q21 5 21 12Q21 20 12 20.5Q3 21 2.8 14Q2.5 11 4 8Z', WATERD, WATER),
                        P('M7 11Q9 9.5 11 11M12 15Q14 13.5 16 15', PAPER, None, 1.1), leaf(17, 8, 1.6, 30, '#7dc24f'))
I['aMustek'] = svg(P('M1 19Q6 15 11 19T22 19', WATERD, None, 1.3), P('M1 22Q6 18 11 22T22 22', WATERD, None, 1.3),
                   P('M1.5 14Q12 4 22.5 14', WOODD, None, 2.4), P('M3.5 12.5V8.5M8 9V5.5M12 8V4.5M16 9V5.5M20.5 12.5V8.5M3.5 8.5Q12 0 20.5 8.5',
                                                                   WOODD, None, 1.1))

# playground
I['aPrvkyDetskehoHriste'] = svg(PL([(3, 21), (3, 7), (8, 7), (8, 21)], INK, None, 1.6), L(3, 11, 8, 11, INK, 1.2), L(3, 15, 8, 15, INK, 1.2),
                                P('M8 7Q13 8 16 15T22 20', DEL, None, 2.4), PG([(2, 7.5), (5.5, 3), (9, 7.5)], ROOFD, ROOF))
I['mKolotoc'] = svg(C(12, 12, 9.5, INK, '#ffe08a'), *(L(12, 12, *arc_pt(12, 12, 9.5, a), INK, 1.2) for a in range(0, 360, 60)),
                    C(12, 12, 2.2, INK, DEL), *(C(*arc_pt(12, 12, 6.5, a), 1.3, None, ACC) for a in range(30, 390, 60)))
I['mHoupacka'] = svg(P('M2 21.5L7 3.5H17L22 21.5M5 21.5L7 3.5M19 21.5L17 3.5', WOODD, None, 1.6), L(10, 4, 10, 16, INK, 1),
                     L(14, 4, 14, 16, INK, 1), R(8.5, 15.5, 7, 2.2, INK, DEL, 1.1))
I['mPiskoviste'] = svg(R(2.5, 5, 19, 15, WOODD, WOOD, 2, 1), R(4.5, 7, 15, 11, None, SAND), *(C(x, y, 0.5, None, EARTHD) for x, y in
                                                                                      ((7, 9), (10, 15), (13, 10), (16, 16), (8, 13), (15, 8.5))),
                       PG([(11, 12), (17.5, 12), (16.5, 17), (12, 17)], INK, ACC, 1.1), P('M12 12Q14.3 8 16.5 12', INK, None, 1))
I['mProlezacka'] = svg(P('M3 21.5Q3 3 12 3Q21 3 21 21.5', DEL, None, 1.6), P('M7.5 21.5Q7.5 6 12 3Q16.5 6 16.5 21.5M12 3V21.5', DEL, None, 1.2),
                       P('M3.6 15H20.4M5.5 9H18.5', ACC, None, 1.3), L(2, 21.5, 22, 21.5))
I['aPrvekDetskeHristeHerold'] = svg(R(3, 8, 8, 13.5, INK, '#ffe08a', 1.4), PG([(2, 8.5), (7, 3), (12, 8.5)], ROOFD, ROOF),
                                    P('M11 12Q15.5 12.5 17 17T22 21.5', ACC, None, 2.4), L(3, 14, 11, 14, INK, 1), L(1.5, 21.5, 22.5, 21.5))
I['aPrvekDetskeHristeSaternus'] = svg(L(12, 13, 12, 21.5, INK, 1.8), PG([(9, 21.5), (12, 17), (15, 21.5)], INK, METAL, 1.2),
                                      L(2, 17, 22, 9, '#3a9e6a', 2.6), R(1.6, 14.2, 3, 2, INK, ACC, 1, 0.5), R(19, 7.2, 3, 2, INK, ACC, 1, 0.5),
                                      L(1.5, 21.5, 22.5, 21.5))

# fences and walls
def pickets(x0, x1, top, base, fill=WOOD):
    out = ''
    x = x0
    while x <= x1:
        out += PG([(x - 1.3, base), (x - 1.3, top + 1.4), (x, top), (x + 1.3, top + 1.4), (x + 1.3, base)], WOODD, fill, 1)
        x += 4
    return out


def bricks(x, y, w, h, rows=3):
    out = R(x, y, w, h, ROOFD, '#e08c6d', 1.2)
    rh = h / rows
    for r in range(1, rows):
        out += L(x, y + r * rh, x + w, y + r * rh, ROOFD, 0.9)
    for r in range(rows):
        off = 0 if r % 2 == 0 else 2.5
        xx = x + off + 2.5
        while xx < x + w - 0.5:
            out += L(xx, y + r * rh, xx, y + (r + 1) * rh, ROOFD, 0.9)
            xx += 5
    return out


I['mOploceni'] = svg(L(1.5, 9, 22.5, 9, WOODD, 1.4), L(1.5, 16, 22.5, 16, WOODD, 1.4), pickets(4, 21, 4, 21.5))
I['mZidka'] = svg(bricks(2, 8, 20, 13, 4), R(1, 6, 22, 2.5, INK, STONE, 1.2))
I['mPodezdeny'] = svg(L(2, 6, 22, 6, INK, 1.2), L(2, 10.5, 22, 10.5, INK, 1.2), *(L(x, 3, x, 14, INK, 1.1) for x in (3, 6, 9, 12, 15, 18, 21)),
                      bricks(1.5, 14, 21, 7.5, 2))
I['mPalisada'] = svg(*(P(f'M{x - 1.6} 21.5V{7 + (i % 2) * 2.5}Q{x} {3.5 + (i % 2) * 2.5} {x + 1.6} {7 + (i % 2) * 2.5}V21.5Z', WOODD, WOOD, 1.1)
                       for i, x in enumerate((3.5, 7.2, 10.9, 14.6, 18.3, 22 - 0.5))))
I['mHranice'] = svg(P('M2 17L9 7L22 11', DEL, None, 1.6, 'stroke-dasharray="5 2 0.1 2"'), C(2, 17, 1.8, INK, PAPER), C(9, 7, 1.8, INK, PAPER),
                    C(22 - 0.5, 11, 1.8, INK, PAPER))
I['aOploceni'] = svg(bricks(8, 12, 14, 9.5, 3), L(1.5, 8, 14, 8, WOODD, 1.3), L(1.5, 14, 8, 14, WOODD, 1.3), pickets(3.5, 12, 3.5, 21.5, '#e2b27a'))

# furniture
I['aOdpadkovyKos'] = svg(L(12, 17, 12, 22, INK, 2), L(8, 22, 16, 22), P('M6.5 5.5H17.5L16.5 17H7.5Z', '#235c35', '#3c8f58'),
                         R(5.5, 3.5, 13, 2.5, INK, '#235c35', 1.2, 1), L(9.5, 8.5, 9.5, 14.5, PAPER, 1), L(14.5, 8.5, 14.5, 14.5, PAPER, 1))
I['aLampa'] = svg(C(12, 6.5, 5.5, None, '#fff1a8'), L(12, 10, 12, 21.5, INK, 1.8), L(8.5, 21.5, 15.5, 21.5, INK, 1.8),
                  P('M9 8.5L10 4H14L15 8.5Z', INK, YEL, 1.2), P('M8.5 3.8H15.5', INK), P('M11 2.5H13', INK))
I['aLavicka'] = svg(R(2.5, 6, 19, 3, WOODD, WOOD, 1.2, 0.5), R(2.5, 11.5, 19, 3, WOODD, WOOD, 1.2, 0.5), L(5, 9, 5, 11.5, INK),
                    L(19, 9, 19, 11.5, INK), L(5, 14.5, 5, 21, INK, 1.8), L(19, 14.5, 19, 21, INK, 1.8))

# paths and paved areas
I['aKomunikace'] = svg(P('M1 22Q3 12 9 10T15 1H23Q21 11 15 14T10 22Z', None, '#e4d6bd'), P('M1 22Q3 12 9 10T15 1M23 1Q21 11 15 14T10 22', STONED),
                       *(E(x, y, 1.6, 1.1, STONED, STONE, 1) for x, y in ((6, 18.5), (9.5, 13.5), (14.5, 10.5), (18, 5.5))))
I['aZpevnenaPlocha'] = svg(R(2.5, 2.5, 19, 19, STONED, '#d8d0c2', 1.4), P('M2.5 7.25H21.5M2.5 12H21.5M2.5 16.75H21.5M7.25 2.5V7.25M16.75 2.5V7.25'
                                                                         'M12 7.25V12M7.25 12V16.75M16.75 12V16.75M12 16.75V21.5', STONED, None, 1))
I['aSchody'] = svg(P('M2 21.5V17.5H7V13H12V8.5H17V4H22V21.5Z', STONED, '#d8d0c2'), arrow(5, 12, 13, 4, ACC, 1.4, 2.8))
I['aKrizovatka'] = svg(P('M9 1.5V9H1.5V15H9V22.5H15V15H22.5V9H15V1.5', None, '#e4d6bd'),
                       P('M9 1.5V9H1.5M1.5 15H9V22.5M15 22.5V15H22.5M22.5 9H15V1.5', STONED), P('M12 3V21M3 12H21', STONED, None, 1, DASH))

# utilities and irrigation
I['aSiteTechnickehoVybaveni'] = svg(L(1, 7, 23, 7, DEL, 1.6, 'stroke-dasharray="4 1.5"'),
                                    L(1, 12, 23, 12, YEL, 1.6, 'stroke-dasharray="4 1.5"'), L(1, 17, 23, 17, WATERD, 1.6),
                                    C(15, 17, 4, INK, METAL), P('M12.5 15.5H17.5M12 17H18M12.5 18.5H17.5', INK, None, 0.8))
I['aPrvekInzenyrskeSite'] = svg(L(2, 5, 22, 5, DEL, 1.8, 'stroke-dasharray="4 1.5"'), L(2, 10, 22, 10, YEL, 1.8, 'stroke-dasharray="4 1.5"'),
                                L(2, 15, 22, 15, WATERD, 1.8), L(2, 20, 22, 20, EARTHD, 1.8, 'stroke-dasharray="1 2"'))
I['aPrvekZavlahaPostrikovac'] = svg(R(10, 16, 4, 6, INK, METAL, 1.2), L(12, 16, 12, 13, INK), arc(12, 13, 7, 200, 340, WATER, 1.4, 'stroke-dasharray="1.5 1.5"'),
                                    arc(12, 13, 10, 205, 335, WATER, 1.4, 'stroke-dasharray="1.5 1.5"'), points([(5, 9), (19, 9), (12, 5)], WATERD, 1))
I['aPrvekZavlahaPotrubi'] = svg(P('M2 6H14A4 4 0 0 1 18 10V22', WATERD, None, 4.5), P('M2 6H14A4 4 0 0 1 18 10V22', WATER, None, 2.2),
                                points([(6, 6), (10, 6)], PAPER, 0.7))
I['aPrvekZavlahaSpojka'] = svg(L(1, 10, 23, 10, WATERD, 4), L(12, 10, 12, 22, WATERD, 4), L(1, 10, 23, 10, WATER, 1.8),
                               L(12, 10, 12, 22, WATER, 1.8), R(8, 6, 8, 8, INK, METAL, 1.4, 1), R(9.5, 13, 5, 3, INK, METAL, 1.2))
