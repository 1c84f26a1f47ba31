"""View, coordinate, guide, snapping, mouse-tool and shape-editing actions."""
from motivy import *
from poznamky import scale_bar

I = {}


def win_with(content, badge=''):
    return svg(window(1.5, 2.5, 21, 18), content, badge)


# view menu
I['aZobrazeniMeritkoZadat'] = svg(scale_bar(1.5, 14, 14, 4, 4), magnifier(10, 8, 5), pencil(21.5, 12.5, 0.5, 135))
I['aPozadiTmave'] = svg(R(2.5, 2.5, 19, 19, INK, '#2f3a44', rx=2), P('M14.5 6A6 6 0 1 0 18 15.5A5 5 0 0 1 14.5 6Z', None, '#f3e7a3'))
I['aPozadiSvetle'] = svg(R(2.5, 2.5, 19, 19, INK, '#fdfdf7', rx=2), C(12, 12, 3.8, SEL, YEL, 1.2),
                         *(L(*arc_pt(12, 12, 5.8, a), *arc_pt(12, 12, 7.8, a), SEL, 1.3) for a in range(0, 360, 45)))
I['aZobrazeniSrafovani'] = svg(hatch_box(2.5, 2.5, 15, 15, INK, 2.6), eye_badge())
I['aZobrazeniBezpecnostnichZon'] = svg(R(2, 2, 18, 17, DEL, '#fde9e7', 1.2, 2, DASH), P('M5 16L8 6H14L17 16M7 16L8 6M15 16L14 6', WOODD, None, 1.3),
                                       R(9.5, 11.5, 3, 1.5, INK, DEL, 0.8), eye_badge())
I['aZobrazeniDxf'] = svg(PL([(3, 15), (3, 3), (15, 3)], INK, None, 1.3), C(9, 9, 4.5, ACC, None, 1.3), L(3, 15, 15, 3, ACC, 1, DASH), eye_badge())
I['aZobrazeniWms'] = svg(globe(10, 10, 8), eye_badge())
I['aZobrazeniCiselRostlin'] = svg(tree(7.5, 7.5, 6, n=7), tag(11, 2, 8, 6.5), glyph('1', 15, 5.3, 0.5, INK, 1.2),
                                  eye_badge())
I['aNoveOknoPudorys'] = win_with(tree(8, 12, 4, n=6) + tree(14, 15, 3, n=6), plus())
I['aNoveOknoAxonometrie'] = win_with(cube(10, 13, 4.5), plus())
I['aNoveOknoPerspektiva'] = win_with(PG([(4, 9), (13, 11), (13, 19), (4, 17)], INK, '#c79d62', 1.1) + PG([(13, 11), (18, 9.5), (18, 16.5), (13, 19)], INK, '#9b7444', 1.1) +
                                     PG([(4, 9), (9.5, 7.5), (18, 9.5), (13, 11)], INK, '#e3c896', 1.1), plus())
I['a3DOn'] = svg(cube(10, 12, 7.5), badge_disc(ACC), PG([(BX - 1.8, BY - 3), (BX + 3, BY), (BX - 1.8, BY + 3)], None, PAPER))
I['a3DOff'] = svg(cube(10, 12, 7.5, '#e6e9eb', '#c9cfd3', '#a8b0b6'), cross())
I['aNastaveni3D'] = svg(cube(10, 12, 7.5), cog())
I['aPohledyPudorys'] = svg(camera(9, 14, 0.62), P('M14.5 11L22 5.5V21L14.5 15.5', ACC, '#d4e6f7', 1.2), C(20, 3, 1.2, None, ACC))

# date and time of the shadows and flowering
I['aUbratRok'] = svg(calendar(2.5, 5, 16, 15, 3), step_badge(False))
I['aPridatRok'] = svg(calendar(2.5, 5, 16, 15, 3), step_badge(True))
I['aUbratMesic'] = svg(calendar(2, 3, 17, 16), step_badge(False))
I['aPridatMesic'] = svg(calendar(2, 3, 17, 16), step_badge(True))
I['aUbratCas'] = svg(clock(10, 10, 8.5), step_badge(False))
I['aPridatCas'] = svg(clock(10, 10, 8.5), step_badge(True))


# coordinate systems and grid
def axes(x0=4, y0=20, x1=21, y1=3, color=INK):
    return arrow(x0, y0, x1, y0, color, 1.5, 3) + arrow(x0, y0, x0, y1, color, 1.5, 3)


I['aVyberSouradnehoSystemu'] = svg(axes(), C(13, 11, 2, DEL, None, 1.3), L(13, 7, 13, 15, DEL, 1), L(9, 11, 17, 11, DEL, 1))
I['aSouradnySystemLokalni'] = svg(axes(), house(9, 6, 11, 17))
I['aSouradnySystemJtsk'] = svg(arrow(20, 4, 3, 4, INK, 1.5, 3), arrow(20, 4, 20, 21, INK, 1.5, 3), PG([(8, 9), (15, 8), (16, 15), (10, 17)], INK, '#f3e6cc', 1.2))
I['aSouradnySystemWgs84'] = svg(globe(12, 12, 9.5), pin(15, 8, 0.55))
I['aSouradnySystemUtm'] = svg(P('M4 3Q12 6 20 3V21Q12 18 4 21Z', INK, '#d8ecf8'), P('M9.3 4.3V19.7M14.7 4.3V19.7', ACC, None, 1.1),
                              P('M4 9Q12 12 20 9M4 15Q12 18 20 15', GREY, None, 0.9))
I['aRastrPosunPocatku'] = svg(P('M2.5 8H21.5M2.5 14H21.5M8 2.5V21.5M14 2.5V21.5', '#9fc3e6', None, 1),
                              C(8, 14, 1.6, None, GREY), arrow(8, 14, 17.5, 6.5, ACC, 1.5, 3), C(19, 5, 2, DEL, PAPER, 1.3))
I['aRastrZmenaUhlu'] = svg(rot(12, 12, 20, P('M1 8H23M1 14H23M8 1V23M14 1V23', '#9fc3e6', None, 1)), arc_arrow(12, 12, 9, 200, 330, ACC, 1.6, 3.3))
I['aSouradniceKopirovat'] = svg(L(9, 1.5, 9, 16.5, DEL, 1.1), L(1.5, 9, 16.5, 9, DEL, 1.1), C(9, 9, 3.5, DEL, None, 1.3), copy_badge())
I['aKopirovatSouradnicePrvku'] = svg(tree(9, 9, 6.5, n=7), L(9, 3, 9, 15, DEL, 1), L(3, 9, 15, 9, DEL, 1), copy_badge())
I['aKopirovatSouradniceHranicPrvku'] = svg(PG([(3, 6), (12, 2.5), (16, 10), (8, 15.5)], INK, '#d8ecc4', 1.2), node(3, 6, SEL), node(12, 2.5, SEL),
                                           node(16, 10, SEL), node(8, 15.5, SEL), copy_badge())

# guide lines
I['aVodiciCaryD'] = svg(C(12, 12, 8.5, GUIDE, None, 1.6, DASH), L(10, 12, 14, 12, INK, 1), L(12, 10, 12, 14, INK, 1))
I['aVodiciCaryX'] = svg(L(12, 1.5, 12, 22.5, GUIDE, 1.8, DASH), node(12, 12, PAPER, INK, 1.5))
I['aVodiciCaryY'] = svg(L(1.5, 12, 22.5, 12, GUIDE, 1.8, DASH), node(12, 12, PAPER, INK, 1.5))
I['aVodiciCaryU'] = svg(L(2, 22, 22, 2, GUIDE, 1.8, DASH), node(12, 12, PAPER, INK, 1.5))
I['aVodiciCaryV'] = svg(L(2, 20, 20, 2, GUIDE, 1.8, DASH), arc_arrow(8, 16, 9, -45, 10, ACC, 1.5, 3))
I['aVodiciCaryNic'] = svg(L(7, 1.5, 7, 20, GUIDE, 1.6, DASH), L(1.5, 7, 20, 7, GUIDE, 1.6, DASH), C(7, 7, 5, GUIDE, None, 1.4, DASH), cross())
I['aVodiciCaryPrichytavat'] = svg(L(1.5, 21, 22.5, 21, GUIDE, 1.8, DASH), L(4, 1.5, 4, 22.5, GUIDE, 1.8, DASH), magnet(14, 10, 0.95))


# snapping
def snap(thing):
    return svg(thing, magnet(18.5, 7, 0.6))


I['aPrichytavaniBodVlozeni'] = snap(tree(9, 14, 7, n=7) + L(5, 14, 13, 14, DEL, 1.2) + L(9, 10, 9, 18, DEL, 1.2))
I['aPrichytavaniVrchol'] = snap(PL([(2, 21), (9, 9), (16, 21)], INK, None, 1.6) + C(9, 9, 2.8, DEL, None, 1.5))
I['aPrichytavaniOblouk'] = snap(P('M2 21Q4 11 13 13', INK, None, 1.6) + C(2.5, 19.5, 1.6, DEL, None, 1.3) + C(6, 13.3, 1.6, DEL, None, 1.3) +
                                C(13, 13, 1.6, DEL, None, 1.3))
I['aPrichytavaniCara'] = snap(L(2, 21, 15, 12, INK, 1.6) + C(8.5, 16.5, 2.8, DEL, None, 1.5))

# mouse tools
I['aObsluhaPosunVykresu'] = svg(hand(12, 12, 1.05))
I['aObsluhaZvetseni'] = svg(R(2, 2, 15, 13, ACC, None, 1.2, extra=DASH), magnifier(12, 11, 5), P('M9.5 11H14.5M12 8.5V13.5', INK, None, 1.4))
I['aObsluhaMereniVzdalenosti'] = svg(C(9, 11, 7, INK, YEL), C(9, 11, 2.5, INK, '#8a6a12', 1.2), R(9, 15, 14, 3.5, INK, '#fff4c2', 1.1),
                                     P('M13 15V16.8M16 15V16.8M19 15V16.8', INK, None, 0.9), L(22.5, 14, 22.5, 20, INK, 1.5))
I['aObsluhaObdelnikovyVyber'] = svg(R(2.5, 2.5, 15, 13, ACC, '#e2effa', 1.2, extra=DASH),
                                    PG([(11, 9), (11, 22), (14, 19), (16.5, 23), (18.5, 22), (16, 18), (20, 17.5)], INK, PAPER, 1.3))
I['aObsluhaOtaceniAxon'] = svg(cube(12, 12, 6), P('M3 15Q0 11 5 7.5', ACC, None, 1.5), head(6.5, 6.8, -20, 3, ACC), P('M21 9Q24 13 19 16.5', ACC, None, 1.5),
                               head(17.5, 17.2, 160, 3, ACC))
I['aObsluhaPersp'] = svg(eye(12, 14, 1.2), arc_arrow(12, 14, 9, 200, 330, ACC, 1.5, 3.2))

# editing the shape of the selected element
I['aPrvekVymazatBod'] = svg(PL([(3, 18), (8, 8), (21, 5)], INK), PL([(8, 8), (15, 14), (21, 5)], GREY, None, 1, DASH), node(3, 18), node(8, 8), node(21, 5),
                            C(15, 14, 3.2, DEL, DEL, 1), P('M13.6 12.6L16.4 15.4M16.4 12.6L13.6 15.4', PAPER, None, 1.3))
I['aPrvekBodOblouk'] = svg(P('M3 19Q5 8 12 8T21 19', INK), L(6, 8, 18, 8, ACC, 1), C(6, 8, 1.1, None, ACC), C(18, 8, 1.1, None, ACC),
                           node(12, 8, SEL), node(3, 19), node(21, 19))
I['aPrvekBodVrchol'] = svg(PL([(3, 19), (12, 5), (21, 19)], INK), node(12, 5, SEL), node(3, 19), node(21, 19))
I['aPrvekOblouky'] = svg(P('M6 4Q14 1 19 6T18 19Q12 23 6 19T6 4Z', INK, '#d8ecc4'))
I['aPrvekVrcholy'] = svg(PG([(6, 3), (19, 5), (21, 15), (13, 21), (3, 16)], INK, '#d8ecc4'), node(6, 3), node(19, 5), node(21, 15), node(13, 21), node(3, 16))
I['aPrvekZmenaVelikosti'] = svg(R(5, 5, 14, 14, INK, '#d8ecc4'), *(node(x, y, PAPER, ACC, 1.5) for x in (5, 12, 19) for y in (5, 12, 19) if (x, y) != (12, 12)))
I['aPravidelnyTvar'] = svg(PG([arc_pt(9.5, 9.5, 7.5, -90 + 60 * i) for i in range(6)], INK, '#d8ecc4'),
                           R(12, 12, 10, 10, INK, '#b4cfe8', rx=0.5))
I['aPrvekNuzky'] = svg(P('M2 15L12 3L22 13L13 22Z', GREY, '#eef5e6', 1.2, DASH), scissors(12, 12, 0.9))
I['aPrvekObraceniCary'] = svg(P('M3 19Q8 8 20 10', INK), head(21.5, 10.2, 8, 3.4), P('M20 15Q12 14 8 21', ACC, None, 1.3), head(6.9, 22.5, 116, 3, ACC))
I['aPrvekPreklopitVodorovne'] = svg(L(12, 1.5, 12, 22.5, DEL, 1.2, DASH), PG([(10, 5), (10, 19), (2.5, 19)], INK, ACC), PG([(14, 5), (14, 19), (21.5, 19)], INK, None, 1.3, DASH))
I['aPrvekPreklopitSvisle'] = svg(L(1.5, 12, 22.5, 12, DEL, 1.2, DASH), PG([(5, 10), (19, 10), (19, 2.5)], INK, ACC), PG([(5, 14), (19, 14), (19, 21.5)], INK, None, 1.3, DASH))
I['aPrvekVratitVychoziTvar'] = svg(R(4, 8, 12, 12, GREY, None, 1.2, 1, DASH), P('M8 6Q14 1 18 9T10 19', INK, '#d8ecc4'),
                                   arc_arrow(12, 12, 10, -40, -150, ACC, 1.5, 3.2))
I['aPrvekSrafovaniOtocit'] = svg(hatch_box(2.5, 6.5, 15, 15, INK, 2.8, PAPER, 60), arc_arrow(14, 9, 8, -10, -95, ACC, 1.5, 3))
I['aPrvekSrafovaniPodleHrany'] = svg(PG([(3, 18), (17, 6), (21, 18)], INK, PAPER), P('M7.5 18L17.7 9.3M12 18L19 12M16.5 18L20.2 15', INK, None, 1),
                                     L(3, 18, 17, 6, DEL, 2.2))
