"""Terrain, plant numbering, GPS, data, tools, help and window actions."""
from motivy import *

I = {}

# terrain
I['aTerenNastavitVlastnosti'] = svg(hill(1.5, 20, 18), cog())
I['aTerenBod'] = svg(PG([(12, 4), (20, 19), (4, 19)], EARTHD, '#f0d7b4'), C(12, 13.5, 2.2, None, EARTHD), L(2, 21, 22, 21, GREY, 1))
I['aTerenUseckaHrana'] = svg(PL([(3, 19), (12, 5), (21, 19)], EARTHD, None, 1.8), points([(3, 19), (12, 5), (21, 19)], INK, 2))
I['aTerenUseckaOblouk'] = svg(P('M3 19Q12 -5 21 19', EARTHD, None, 1.8), points([(3, 19), (21, 19)], INK, 2), C(12, 7, 1.4, INK, PAPER, 1))
I['aTerenPropojitBody'] = svg(PG([(3, 18), (10, 4), (21, 8), (17, 20)], EARTHD, None, 1.2), L(10, 4, 17, 20, EARTHD, 1.2), L(3, 18, 21, 8, GREY, 1, DASH),
                              points([(3, 18), (10, 4), (21, 8), (17, 20)], INK, 1.9))
I['aTerenPomocneNaPlatne'] = svg(C(5, 12, 3, INK, PAPER, 1.4, 'stroke-dasharray="1.5 1.2"'), arrow(9, 12, 15, 12, ACC, 1.5, 3), C(19, 12, 3, INK, EARTHD, 1.4))
I['aTerenHromadnaZmenaVysky'] = svg(points([(3, 17), (8, 20), (13, 16), (18, 19)], INK, 1.7), P('M3 12V13M8 15V16M13 11V12M18 14V15', EARTHD, None, 1.7),
                                    arrow(20, 11, 20, 2, ACC, 1.6, 3), arrow(5, 2, 5, 10, ACC, 1.6, 3))
I['aTerenPosunoutCely'] = svg(hill(1.5, 17, 15.5), arrow(12, 18, 22.5, 18, ACC, 1.5, 3), arrow(19, 22, 19, 12, ACC, 1.5, 3))
I['aTerenOtocitCely'] = svg(points([(7, 8), (15, 6), (17, 15), (8, 16)], EARTHD, 1.8), PG([(7, 8), (15, 6), (17, 15), (8, 16)], EARTHD, None, 1),
                            arc_arrow(12, 11.5, 10, 140, 250, ACC, 1.5, 3.2), arc_arrow(12, 11.5, 10, -40, 70, ACC, 1.5, 3.2))
I['aTerenUkazTeren'] = svg(PG([(1.5, 15), (9, 9), (13, 12), (17, 7), (22.5, 11), (15, 19), (7, 19)], EARTHD, '#dcb88c'),
                           P('M9 9L7 19M13 12L15 19M17 7L15 19M9 9L13 12M13 12L7 19M1.5 15L15 19', EARTHD, None, 0.8))
I['aTerenZobrazitBody'] = svg(points([(4, 5), (12, 3.5), (20, 6), (6, 13), (14, 11), (19, 15), (5, 20), (13, 19.5)], EARTHD, 1.9))
I['aTerenZobrazitUsecky'] = svg(PL([(3, 20), (8, 5), (15, 9), (21, 3)], EARTHD, None, 1.6), PL([(8, 5), (12, 19), (21, 17)], EARTHD, None, 1.6),
                                points([(3, 20), (8, 5), (15, 9), (21, 3), (12, 19), (21, 17)], INK, 1.5))
I['aTerenZobrazitPricky'] = svg(PG([(3, 19), (10, 4), (21, 8), (17, 21)], EARTHD, None, 1.4), L(3, 19, 21, 8, EARTHD, 1.4),
                                P('M6.5 11.5L12 13.5M15.5 6L13 13M8 19.8L12 13.5M19 14.5L14.5 14.2', GREY, None, 1, 'stroke-dasharray="1.2 1.2"'))
I['aTerenZobrazitMrizku'] = svg(P('M2 6Q12 2 22 6M2 11Q12 8 22 11M2 16Q12 14 22 16M2 21Q12 20 22 21', EARTHD, None, 1.1),
                                P('M2 6V21M7 4.8Q6.5 13 7 20.4M12 4Q12 13 12 20.2M17 4.8Q17.5 13 17 20.4M22 6V21', EARTHD, None, 1.1))
I['aTerenZobrazitVrstevnice'] = svg(contours(12, 12, 3, EARTHD, 1.4))
I['aTerenZobrazitPrechody'] = svg(R(2.5, 2.5, 19, 19, None, '#4e9e4a', rx=1), P(scallop(12, 12, 7.5, 5, 0.08, 10), None, '#d9cf5a'),
                                  P(scallop(12.5, 12.3, 4.2, 5, 0.08, 30), None, '#c27a3c'), R(2.5, 2.5, 19, 19, INK, None, 1.2, 1))
I['aTerenZobrazitVykopy'] = svg(P('M2 14Q7 5 12 11T22 9', EARTHD, None, 1.5), P('M2 14Q4.3 9.8 6.5 9.2L6.5 14Z', None, '#e26b5a'),
                                P('M12 11Q15 15 18 13.5V11Z', None, WATER), L(2, 11, 22, 11, INK, 1.2, DASH))
I['aTerenZobrazitPudorys'] = svg(tree(8, 8, 5.5, n=7), P('M3 21Q10 13 21 16', STONED, None, 2.5), R(15, 3, 6, 6, ROOFD, ROOF, 1.1))
I['aTerenZobrazitVyskuBodu'] = svg(C(7, 19, 2, None, EARTHD), L(2, 21.5, 22, 21.5, GREY, 1), arrow(15, 21, 15, 3, ACC, 1.4, 3), L(12, 3, 18, 3, INK, 1.2),
                                   L(12.5, 19, 17.5, 19, INK, 1.2))
I['aTerenZobrazitPoznamkuBodu'] = svg(C(6, 18, 2.2, None, EARTHD), P('M9 2.5H21Q22 2.5 22 3.5V11Q22 12 21 12H13L10 15V12H9Q8 12 8 11V3.5Q8 2.5 9 2.5Z', INK, '#fff6c8', 1.3),
                                      L(11, 6, 19, 6, GREY, 1), L(11, 8.8, 17, 8.8, GREY, 1))


# plant numbering
def plant(cx=7, cy=14, r=5.5):
    return tree(cx, cy, r, n=7)


def number_tag(x, y, ch='1', underline=False, w=8, h=7):
    out = tag(x, y, w, h) + glyph(ch, x + w / 2, y + h / 2, 0.5, INK, 1.4)
    if underline:
        out += L(x + 1, y + h + 1.5, x + w - 1, y + h + 1.5, INK, 1.3)
    return out


I['aCislovaniRostlinPanel'] = svg(R(2.5, 3.5, 19, 17, INK, '#eef3f7', rx=1.5), R(2.5, 3.5, 19, 3, INK, ACC, rx=1.5), plant(8.5, 14.5, 4),
                                  number_tag(13, 9.5, '1', False, 6.5, 6))
I['aCislovaniRostlinPanelZavrit'] = svg(R(2, 2.5, 17, 15, INK, '#eef3f7', rx=1.5), R(2, 2.5, 17, 3, INK, ACC, rx=1.5), plant(7.5, 11.5, 3.5), cross())
I['aCislovaniRostlinKotaAutomaticky'] = svg(plant(12, 12, 10), R(8, 8.5, 8, 7, INK, PAPER, 1.2, 1), glyph('1', 12, 12, 0.5, INK, 1.2))
I['aCislovaniRostlinKotaVynesenaSCarami'] = svg(plant(7, 16, 6), L(9.5, 12.5, 14, 8, INK, 1.2), L(14, 8, 22, 8, INK, 1.2), glyph('1', 18, 4.5, 0.5, INK, 1.4))
I['aCislovaniRostlinKotaVynesenaBezCar'] = svg(plant(7, 16, 6), glyph('1', 17, 6, 0.6, INK, 1.4))
I['aCislovaniRostlinPodtrzeniZapnout'] = svg(plant(6, 16, 5.5), L(8.5, 13.5, 11, 11, INK, 1.1), glyph('2', 16, 6, 0.7, INK, 1.4),
                                             L(11, 11, 22, 11, ADD, 1.8))
I['aCislovaniRostlinPodtrzeniVypnout'] = svg(plant(6, 16, 5.5), glyph('2', 16, 6, 0.7, INK, 1.4), L(11, 11, 22, 11, GREY, 1.4, DASH),
                                             L(13, 14.5, 20, 7.5, DEL, 1.6))
I['aCislovaniRostlinVynaseciCaraZapnout'] = svg(plant(6, 17, 5), L(9, 14, 19, 4, ADD, 1.8), C(19, 4, 1.5, None, ADD))
I['aCislovaniRostlinVynaseciCaraVypnout'] = svg(plant(6, 17, 5), L(9, 14, 19, 4, GREY, 1.4, DASH), cross())


def leader_length(k):
    length = 3 + 2.6 * k
    x0, y0 = 5.5, 19
    out = plant(x0, y0, 4.2) + L(x0 + 2.5, y0 - 2.5, x0 + 2.5 + length * 0.7, y0 - 2.5 - length * 0.7, INK, 1.4)
    out += ''.join(R(14 + (i % 3) * 3, 2 + (i // 3) * 3, 2, 2, None, ACC) for i in range(k))
    return svg(out)


for k in range(1, 7):
    I[f'aCislovaniRostlinVyneseniDelka{k}'] = leader_length(k)
I['aCislovaniRostlinVyneseniDelkaZmensit'] = svg(plant(5.5, 18.5, 4.2), L(8, 16, 14, 10, INK, 1.4), L(14, 10, 18, 6, GREY, 1.2, DASH), minus())
I['aCislovaniRostlinVyneseniDelkaZvetsit'] = svg(plant(5.5, 18.5, 4.2), L(8, 16, 20, 4, INK, 1.4), plus())


def aligned(where):
    out = plant(5, 19, 4) + L(7.5, 16.5, 11, 13, INK, 1.2) + L(2, 11, 22, 11, INK, 1)
    xs = {'l': 11, 'c': 13.5, 'r': 16}[where]
    out += R(xs, 4, 6, 5, INK, PAPER, 1.1, 0.8)
    return out


I['aCislovaniRostlinZarovnaniVlevo'] = svg(aligned('l'), L(11, 2.5, 11, 13, DEL, 1.2, DASH))
I['aCislovaniRostlinZarovnaniNaStred'] = svg(aligned('c'), L(16.5, 2.5, 16.5, 13, DEL, 1.2, DASH))
I['aCislovaniRostlinZarovnaniVpravo'] = svg(aligned('r'), L(22, 2.5, 22, 13, DEL, 1.2, DASH))
I['aCislovaniRostlinZarovnaniAutomaticky'] = svg(plant(12, 18, 4.5), L(12, 13.5, 12, 9, INK, 1.2), R(9, 2.5, 6, 5, INK, PAPER, 1.1, 0.8),
                                                 arrow(8, 5, 2, 5, ACC, 1.4, 2.8), arrow(16, 5, 22, 5, ACC, 1.4, 2.8))
I['aCislovaniRostlinVzdyDovnitr0'] = svg(plant(9, 14, 8), R(13, 3, 8, 7, INK, PAPER, 1.2, 1, 'stroke-dasharray="1.6 1.2"'), question())
I['aCislovaniRostlinVzdyDovnitr1'] = svg(plant(12, 12, 10.5), R(8, 8.5, 8, 7, INK, PAPER, 1.2, 1), PL([(9.5, 12), (11.3, 13.8), (14.5, 10)], ADD, None, 1.5))
I['aCislovaniRostlinPresKmen0'] = svg(C(9, 14, 8, LEAFD, '#d8ecc4', 1.2), C(9, 14, 2.5, WOODD, WOOD, 1.2), R(15, 2.5, 7, 6, INK, PAPER, 1.2, 1))
I['aCislovaniRostlinPresKmen1'] = svg(C(12, 12, 9.5, LEAFD, '#d8ecc4', 1.2), C(12, 12, 2.5, WOODD, WOOD, 1.2), R(8, 8.5, 8, 7, INK, PAPER, 1.2, 1, 'fill-opacity="0.8"'))


def turn(sign, much):
    ang = -30 if much else -8
    body = rot(12, 15, ang * sign, R(6, 12, 12, 6, INK, PAPER, 1.2, 1), L(8.5, 15, 15.5, 15, GREY, 1.2))
    span = 100 if much else 35
    if sign > 0:
        a = arc_arrow(12, 15, 10, -60, -60 - span, ACC, 1.5, 3)
    else:
        a = arc_arrow(12, 15, 10, -120, -120 + span, ACC, 1.5, 3)
    return svg(body, a)


I['aCislovaniRostlinOtocitDolevaHodne'] = turn(1, True)
I['aCislovaniRostlinOtocitDolevaMalo'] = turn(1, False)
I['aCislovaniRostlinOtocitDopravaMalo'] = turn(-1, False)
I['aCislovaniRostlinOtocitDopravaHodne'] = turn(-1, True)

# GPS
I['aGpsPanel'] = svg(pin(12, 11, 1.2), arc(12, 9, 10.5, -150, -30, ACC, 1.3), arc(12, 9, 7.5, -140, -40, ACC, 1.3))
I['aGpsPanelZavrit'] = svg(pin(10, 10, 1.05), cross())
I['aGpsMojePozice'] = svg(R(2.5, 3.5, 19, 17, GREY, PAPER, 1.2, 1), C(12, 12, 5, DEL, None, 1.4), C(12, 12, 1.6, None, DEL),
                          P('M12 4.5V7.5M12 16.5V19.5M4.5 12H7.5M16.5 12H19.5', DEL, None, 1.4))
I['aGpsPresunoutPrvek'] = svg(R(2, 13, 7, 7, GREY, None, 1.2, 1, DASH), pin(17, 9, 0.9), arrow(7, 14, 14, 12, ACC, 1.4, 2.8))

# data
I['aDatabankaRostlin'] = svg(database(), leaf(17.5, 16, 4, 40))
I['aDatabankaZavlahy'] = svg(database(), P('M17.5 11Q21.5 16 21.5 18A4 4 0 0 1 13.5 18Q13.5 16 17.5 11Z', WATERD, WATER, 1.2))
I['aUzivatelskeZnacky'] = svg(P(scallop(10, 10, 7, 9, 0.12), LEAFD, '#d8ecc4'), PG(star(10, 10, 4.5, 2, 5), LEAFD, LEAF, 1), pencil_badge())
I['aPoznavaniRostlin'] = svg(leaf(9, 12, 8, 30), badge_disc(SEL), glyph('?', BX, BY + 0.2, 0.62, PAPER, 1.8))
I['aVlastniTextury'] = svg(R(2.5, 2.5, 19, 19, INK, '#e9d3a5', 1.2), P('M2.5 8.8H21.5M2.5 15.2H21.5M9 2.5V8.8M16 8.8V15.2M7 15.2V21.5M14.5 15.2V21.5M4.5 8.8V15.2'
                                                                       'M17 2.5V8.8', WOODD, None, 1.1))
I['aModelStromu'] = svg(deciduous_side(10, 21.5, 19), arrow(4, 21.5, 22, 21.5, DEL, 1.1, 2.5), arrow(18, 21.5, 18, 4, ADD, 1.1, 2.5))
I['aModelStromuPriprava'] = svg(deciduous_side(6, 16, 13), conifer_side(14, 16, 13), cog())
I['aSpecifikace'] = svg(doc(3.5, 2.5, 15, 19), leaf(8, 8, 2.5, 30), lines(12, 8, 4, 1), lines(6.5, 13, 9, 3, 2.8, GREY))
I['aCeniky'] = svg(P('M3 12L12 3H20.5V11.5L11.5 20.5Z', INK, YEL), C(17, 7, 1.6, INK, PAPER, 1.2), leaf(10, 13, 3.5, 45))
I['aAtlasJehlicnanu'] = svg(book('#2f8a57'), conifer_side(12, 16, 12))
I['aAtlasJavoru'] = svg(book(DEL), P('M12 5L13.5 8.5L16.5 7L15.5 10.5L18 11.5L13 13.5V16H11V13.5L6 11.5L8.5 10.5L7.5 7L10.5 8.5Z', PAPER, '#f6b66b', 1))
I['aLesvir'] = svg(book(EARTHD), deciduous_side(8.5, 16, 10, '#9bd16a'), conifer_side(15, 16, 11))

# tools and help
I['aOdeslaniInformaciOPocitaci'] = svg(R(2, 3, 16, 11, INK, '#bfe0f5', rx=1), L(10, 14, 10, 17, INK), L(6, 17.5, 14, 17.5, INK), out_badge())
I['UlozKonfiguraci'] = svg(gear(10, 10, 8.5), badge_disc(ACC), R(BX - 2.8, BY - 2.8, 5.6, 5.6, PAPER, None, 1.1), R(BX - 1.5, BY - 2.8, 3, 2, None, PAPER))
I['aPrepinaciPanel'] = svg(R(2.5, 3, 19, 18, INK, '#eef3f7', rx=1.5), R(5, 6, 14, 4, INK, ACC, 1, 2), C(17, 8, 1.5, None, PAPER),
                           R(5, 14, 14, 4, INK, '#cfd6db', 1, 2), C(7, 16, 1.5, None, PAPER))
I['aOpenGLInfo'] = svg(R(3, 5, 15, 14, INK, '#5b6b77', rx=1.5), R(6.5, 8.5, 8, 7, INK, '#9fd4a0', 1), *(L(x, 19, x, 22, INK, 1.2) for x in (6, 10.5, 15)),
                       badge_disc(ACC), L(BX, BY - 0.3, BX, BY + 2.6, PAPER, 1.8), C(BX, BY - 2.6, 0.9, None, PAPER))

# windows and panels of the main window
I['Tile2'] = svg(R(2, 3, 20, 18, INK, PAPER, rx=1), R(2, 3, 20, 3, INK, ACC, rx=1), L(12, 6, 12, 21, INK), tree(7, 13.5, 3, n=6), cube(17, 13.5, 3))
I['Tile1'] = svg(R(2, 3, 20, 18, INK, PAPER, rx=1), R(2, 3, 20, 3, INK, ACC, rx=1), L(2, 13.5, 22, 13.5, INK), tree(12, 9.8, 2.5, n=6), cube(12, 17.5, 2.5))
I['Cascade1'] = svg(*(R(2 + 4 * i, 2 + 4 * i, 12, 10, INK, PAPER, rx=1) + R(2 + 4 * i, 2 + 4 * i, 12, 2.5, INK, ACC, rx=1) for i in range(3)))
I['ArrangeIcons1'] = svg(R(2, 2, 20, 20, INK, '#eef3f7', rx=1), *(R(3.5 + 6.2 * i, 17.5, 5, 3, INK, ACC, 1, 0.5) for i in range(3)))
I['InfoOPrvku'] = svg(R(2, 14, 20, 8, INK, '#eef3f7', rx=1), tree(7, 8, 5, n=7), L(10, 17, 19, 17, INK, 1.1), L(10, 19.5, 16, 19.5, GREY, 1.1),
                      C(5, 18, 1.8, ACC, ACC, 1))
I['HorniPanelIkon'] = svg(R(2, 3, 20, 18, INK, PAPER, rx=1), R(2, 3, 20, 5, INK, '#eef3f7', rx=1), *(R(3.5 + 4.2 * i, 4.3, 2.8, 2.4, None, ACC) for i in range(4)))
# a tool window's switch between a floating window (shown while floating: dock it at the
# bottom of the main window) and the bottom panel (shown while docked: float it again)
I['DokovatDoPanelu'] = svg(R(2, 2.5, 20, 19, INK, PAPER, rx=1), R(2, 2.5, 20, 3, INK, ACC, rx=1), R(2, 15, 20, 6.5, INK, '#cfe2f3', 1.2, 1),
                           arrow(12, 7.5, 12, 14, ACC, 1.6, 3))
I['UvolnitZPanelu'] = svg(R(2, 2.5, 20, 19, INK, PAPER, rx=1), R(2, 2.5, 20, 3, INK, ACC, rx=1), R(5, 8, 11, 7, INK, '#cfe2f3', 1.2, 1),
                          R(5, 8, 11, 2, INK, ACC, 1, 1), arrow(18, 20, 18, 11, ACC, 1.6, 3), R(2, 17.5, 20, 4, INK, '#eef3f7', 1, 1))
I['PanelVrstvy'] = svg(R(2, 3, 20, 5, INK, '#eef3f7', rx=1), PG([(6, 5.5), (9, 4.2), (12, 5.5), (9, 6.8)], None, ACC),
                       PG([(12, 13), (21, 16.5), (12, 20), (3, 16.5)], INK, '#d9e6f2', 1.2), PG([(12, 9.5), (21, 13), (12, 16.5), (3, 13)], INK, '#b4cfe8', 1.2))
# the other optional tool bars: the strip of the tool bar over what its buttons work with
I['PanelPraceSPrvky'] = svg(R(2, 3, 20, 5, INK, '#eef3f7', rx=1), *(R(4 + 5.5 * i, 4.3, 3, 2.4, None, ACC) for i in range(3)),
                            R(5, 11, 10, 8, INK, '#c8e3a9', 1.2, 1), points([(5, 11), (15, 11), (15, 19), (5, 19)], INK, 1.6),
                            arrow(15, 15, 21.5, 15, ACC, 1.4, 2.6))
I['PanelZobrazeni'] = svg(R(2, 3, 20, 5, INK, '#eef3f7', rx=1), R(4, 4.3, 3, 2.4, None, ACC), R(9, 4.3, 3, 2.4, None, INK),
                          R(3, 10.5, 8.5, 10, INK, '#fdfdf7', 1.2, 1), R(12.5, 10.5, 8.5, 10, INK, '#3a4650', 1.2, 1),
                          P('M4 19L10.5 12.5M6.5 19.5L10.5 15.5', GREY, None, 1))
I['PanelZobrazeni2'] = svg(R(2, 3, 20, 5, INK, '#eef3f7', rx=1), *(R(4 + 5.5 * i, 4.3, 3, 2.4, None, ACC) for i in range(3)),
                           tree(8, 15, 4.5, n=7), tag(12, 11, 8, 6.5), glyph('2', 16, 14.3, 0.5, INK, 1.2))
