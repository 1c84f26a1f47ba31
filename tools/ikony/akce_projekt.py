"""Menu actions on files, selections, elements, print layouts and the project."""
from motivy import *
from poznamky import scale_bar, crop_marks

I = {}


def plan(x=3, y=3, w=18, h=18):
    return sheet(x, y, w, h, '#f4f9ee') + tree(x + w * 0.33, y + h * 0.38, w * 0.2, n=6) + tree(x + w * 0.68, y + h * 0.65, w * 0.15, n=6)


def layout_sheet(x=3, y=2.5, w=18, h=19):
    return (sheet(x, y, w, h) + R(x + 2, y + 2, w - 4, h * 0.55, INK, '#eaf5e0', 1) + tree(x + w * 0.4, y + 2 + h * 0.27, 3, n=6) +
            R(x + w * 0.5, y + h - 6, w * 0.5 - 2, 4, INK, '#eef3f7', 1))


def selection(x, y, w, h, color=SEL):
    return R(x, y, w, h, color, None, 1.2, extra=DASH)


def listing(bullet, n=4):
    return sheet(3.5, 2.5, 17, 19) + ''.join(bullet(7, 6.5 + 4 * i) + L(10, 6.5 + 4 * i, 18, 6.5 + 4 * i, INK, 1.2) for i in range(n))


# file menu
I['aSeznamRostlin'] = svg(listing(lambda x, y: leaf(x, y, 1.7, 40)))
I['aSeznamZavlah'] = svg(listing(lambda x, y: P(f'M{x} {y - 2}Q{x + 1.6} {y} {x + 1.6} {y + 0.7}A1.6 1.6 0 0 1 {x - 1.6} {y + 0.7}Q{x - 1.6} {y} {x} {y - 2}Z',
                                                WATERD, WATER, 1)))
I['aSeznamVsechPrvku'] = svg(sheet(3.5, 2.5, 17, 19), R(5.8, 5, 2.6, 2.6, INK, ROOF, 1), C(7, 10.5, 1.4, LEAFD, LEAF, 1),
                             PG([(7, 13.3), (8.5, 16), (5.5, 16)], WATERD, WATER, 1), R(5.8, 18, 2.6, 1.6, INK, STONE, 1),
                             *(L(10.5, y, 18, y, INK, 1.2) for y in (6.3, 10.5, 14.8, 18.8)))
I['aPrehledKveteni'] = svg(calendar(3, 5, 18, 16), flower(17, 17, 5.2, PINK))
I['aPodkladyProRozpocet'] = svg(doc(3, 2.5, 14, 18), lines(5.5, 8, 8, 3, 3.5), *(E(17.5, y, 4.5, 1.7, '#8a6a12', YEL, 1.1) for y in (20, 17.3, 14.6)))
I['aInventarizaceZobraz'] = svg(clipboard(), deciduous_side(12, 19.5, 13), PL([(7, 8), (8.2, 9.2), (10, 7)], ADD, None, 1.2))
I['aImportInventarizace'] = svg(clipboard(3, 3.5, 14, 17.5), lines(6, 8, 8, 3, 3.5, GREY), in_badge())
I['aExportObrazku'] = svg(picture(1.5, 3.5, 18, 14), out_badge())


def cad(x=0, y=0, s=1.0):
    return move(x, y, PL([(3, 17), (3, 5), (15, 5)], INK, None, 1.3 / s), C(9, 11, 4.5, ACC, None, 1.3 / s), L(3, 17, 15, 5, ACC, 1 / s, DASH),
                node(3, 17, PAPER, INK, 1.3), node(3, 5, PAPER, INK, 1.3), node(15, 5, PAPER, INK, 1.3), s=s)


def gis_map(x=0, y=0, s=1.0):
    return move(x, y, PG([(2, 6), (9, 3), (11, 10), (4, 13)], INK, '#b6dc8f', 1.2 / s), PG([(9, 3), (17, 5), (16, 12), (11, 10)], INK, '#f3d48b', 1.2 / s),
                PG([(4, 13), (11, 10), (16, 12), (13, 18), (5, 18)], INK, '#a9cdea', 1.2 / s), s=s)


I['aExportDxf'] = svg(cad(), out_badge())
I['aExportGis'] = svg(gis_map(), out_badge())
I['aOtevritUkazku'] = svg(P('M2.5 19V6Q2.5 5 3.5 5H9L11 7H19.5Q20.5 7 20.5 8V19Q20.5 20 19.5 20H3.5Q2.5 20 2.5 19Z', '#8a6a12', '#f3cf6a'),
                          tree(11.5, 14, 4, n=6), P('M2.5 10H20.5', '#8a6a12', None, 1))

# edit menu
I['aDuplikovat'] = svg(R(3, 3, 11, 11, INK, '#c8e3a9', rx=1.5), R(8, 8, 11, 11, INK, LEAF, rx=1.5, extra='stroke-dasharray="2 1.2"'), plus())
I['aVybratPracovni'] = svg(PG([(12, 9), (21, 13), (12, 17), (3, 13)], INK, '#d9e6f2', 1.2), PG([(12, 5), (21, 9), (12, 13), (3, 9)], INK, ACC, 1.2),
                           selection(1.5, 2.5, 21, 17))
I['aVybratStejneRostliny'] = svg(tree(7, 8, 5, n=6), tree(16, 15.5, 5, n=6), selection(1.5, 2.5, 11, 11), selection(10.5, 10, 11, 11))
I['aVybratStejneSrafovane'] = svg(hatch_box(3, 3, 8, 8, INK, 2.5), hatch_box(13, 13, 8, 8, INK, 2.5), selection(1.5, 1.5, 11, 11),
                                  selection(11.5, 11.5, 11, 11))
I['aVybratPodleKategorie'] = svg(selection(1.5, 2.5, 21, 19), P('M5 6H12L16 10L12 14H5Z', INK, YEL, 1.3), C(7.3, 10, 1.1, None, INK),
                                 tree(17, 17, 3.5, n=6))
I['aVybratNic'] = svg(selection(2, 2, 16, 16, GREY), tree(10, 10, 4.5, n=6), cross())
I['aVynutitPresun'] = svg(R(7, 7, 10, 10, INK, '#c8e3a9', rx=1), arrow(12, 9, 12, 1.5, ACC, 1.4, 3), arrow(12, 15, 12, 22.5, ACC, 1.4, 3),
                          arrow(9, 12, 1.5, 12, ACC, 1.4, 3), arrow(15, 12, 22.5, 12, ACC, 1.4, 3))


I['aVynutitPresunBodu'] = svg(PL([(3, 18), (8, 8), (15, 14), (21, 5)], GREY, None, 1, DASH), PL([(3, 18), (11, 4), (21, 5)], INK), node(3, 18),
                              node(11, 4, SEL), node(21, 5), arrow(8.5, 8.5, 10.2, 5.3, ACC, 1.2, 2.6))
I['aVynutitPridaniBodu'] = svg(PL([(3, 17), (11, 15), (21, 5)], INK), node(3, 17), node(21, 5), node(11, 15, ADD), plus())

# element menu
I['aBarvaCara'] = svg(L(3, 5, 21, 5, DEL, 1.2), L(3, 11, 21, 11, ACC, 2.4), L(3, 18, 21, 18, INK, 1.6, 'stroke-dasharray="3.5 2"'))
I['aVrstva'] = svg(PG([(12, 13), (21, 17), (12, 21), (3, 17)], INK, '#d9e6f2', 1.2), PG([(12, 9), (21, 13), (12, 17), (3, 13)], INK, '#b4cfe8', 1.2),
                   PG([(12, 5), (21, 9), (12, 13), (3, 9)], INK, '#d9e6f2', 1.2), tree(12, 7.5, 2.8, n=6), arrow(19, 1.5, 14, 6, SEL, 1.4, 2.8))
I['aPrvekUhel'] = svg(L(3, 20, 21, 20, INK, 1.6), L(3, 20, 17, 6, INK, 1.6), arc_arrow(3, 20, 11, 0, -43, ACC, 1.3, 3))
I['aPosunPrvku'] = svg(R(2.5, 11, 9, 9, GREY, None, 1.2, 1, DASH), R(12.5, 3, 9, 9, INK, '#c8e3a9', rx=1), arrow(7, 15.5, 14.5, 10, ACC, 1.4, 3))
I['aOtoceniPrvku'] = svg(rot(12, 12, 20, R(7, 7, 10, 10, INK, '#c8e3a9', rx=1)), arc_arrow(12, 12, 9.5, 200, 340, ACC, 1.4, 3.2),
                         arc_arrow(12, 12, 9.5, 20, 160, ACC, 1.4, 3.2))
I['aZmenaVelikostiPrvku'] = svg(R(2.5, 2.5, 19, 19, GREY, None, 1.2, 1, DASH), R(2.5, 12, 9.5, 9.5, INK, '#c8e3a9', rx=1),
                                arrow(9, 15, 19.5, 4.5, ACC, 1.4, 3.2))
I['aPrenestDoPopredi'] = svg(R(3, 3, 11, 11, GREY, '#e6e9eb', rx=1), R(9, 9, 11, 11, INK, SEL, rx=1), arrow(14.5, 14.5, 14.5, 2, ACC, 1.6, 3.2))
I['aPrenestDoPozadi'] = svg(R(3, 3, 11, 11, INK, SEL, rx=1), R(9, 9, 11, 11, GREY, '#e6e9eb', rx=1), arrow(8.5, 2, 8.5, 22, ACC, 1.6, 3.2))


def align(axis, where):
    """Bars of two lengths lined up on a guide (axis 'x' means a vertical guide)."""
    bars = [(11, '#b4cfe8'), (16, ACC)]
    out = ''
    for i, (length, color) in enumerate(bars):
        t = 5 + i * 8
        if where == 'min':
            s0 = 4
        elif where == 'max':
            s0 = 20 - length
        else:
            s0 = 12 - length / 2
        if axis == 'x':
            out += R(s0, t, length, 5.5, INK, color, 1.1, 0.8)
        else:
            out += R(t, s0, 5.5, length, INK, color, 1.1, 0.8)
    g = {'min': 2.5, 'max': 21.5, 'mid': 12}[where]
    out += L(g, 1.5, g, 22.5, DEL, 1.4) if axis == 'x' else L(1.5, g, 22.5, g, DEL, 1.4)
    return svg(out)


I['aZarovnatDoleva'] = align('x', 'min')
I['aZarovnatDoprava'] = align('x', 'max')
I['aZarovnatVodorovneNaStred'] = align('x', 'mid')
I['aZarovnatNahoru'] = align('y', 'min')
I['aZarovnatDolu'] = align('y', 'max')
I['aZarovnatSvisleNaStred'] = align('y', 'mid')
I['aRucneZadatCislo'] = svg(tree(8, 9, 6.5, n=7), tag(12, 14, 10, 8), glyph('#', 17, 18, 0.6, INK, 1.4), pencil(19, 3, 0.55, 135))
I['aTextKPrvkum'] = svg(tree(8, 13, 6, n=7), selection(1.5, 6.5, 13, 13), letter_t(18, 7, 0.75, ACC))
I['aSrafovaniPodleBarvyKvetu'] = svg(hatch_box(2.5, 2.5, 15, 15, PINK, 2.6, '#fde7ef'), flower(17, 17, 5.5, PINK))
I['aFotoNeboPohled'] = svg(camera(12, 13), leaf(20, 4, 2, 40))

# print layout
I['aRTPrace'] = svg(layout_sheet())
I['aRTNove'] = svg(layout_sheet(2, 1.5, 16, 18), plus())
I['aRTUpravitParametry'] = svg(layout_sheet(2, 1.5, 16, 18), cog())
I['aRTPrizpusobitRozmery'] = svg(R(6, 6, 12, 12, INK, PAPER, 1.2, 0.5), R(8, 8, 8, 5, INK, '#eaf5e0', 1), arrow(4.5, 4.5, 1.5, 1.5, ACC, 1.4, 2.8),
                                 arrow(19.5, 4.5, 22.5, 1.5, ACC, 1.4, 2.8), arrow(4.5, 19.5, 1.5, 22.5, ACC, 1.4, 2.8),
                                 arrow(19.5, 19.5, 22.5, 22.5, ACC, 1.4, 2.8))
I['aZarovnatPrvek'] = svg(R(2.5, 2.5, 19, 19, INK, PAPER, 1.2, 0.5), L(12, 2.5, 12, 21.5, DEL, 1, DASH), L(2.5, 12, 21.5, 12, DEL, 1, DASH),
                          R(8, 8, 8, 8, INK, '#b4cfe8', 1.3, 0.8), C(12, 12, 1.2, None, DEL))
I['aRTZobrazitPrvkyPudorysu'] = svg(sheet(2.5, 2.5, 16, 17), tree(8, 8, 4, n=6), P('M5 16Q9 12 16 14', STONED, None, 2), eye_badge())
I['aRTAktualizovat3DPohledy'] = svg(cube(12, 12.5, 5.5), arc_arrow(12, 12, 10, 200, 320, ACC, 1.5, 3.2), arc_arrow(12, 12, 10, 20, 140, ACC, 1.5, 3.2))

# project menu
I['aRastr'] = svg(R(2.5, 2.5, 19, 19, INK, PAPER, 1.2), P('M7.25 2.5V21.5M12 2.5V21.5M16.75 2.5V21.5M2.5 7.25H21.5M2.5 12H21.5M2.5 16.75H21.5', ACC, None, 0.9))
I['aCislovani'] = svg(tree(7.5, 8, 6, n=7), L(11.5, 12.5, 14, 16, INK, 1.1), tag(13.5, 15.5, 9, 7), glyph('1', 18, 19, 0.55, INK, 1.4))
I['aPrecislovat'] = svg(tag(1.5, 2.5, 9, 8), glyph('1', 6, 6.5, 0.65), tag(13.5, 13.5, 9, 8), glyph('2', 18, 17.5, 0.65),
                        P('M14 4.5Q20 4.5 19.5 11', ACC, None, 1.4), head(19.5, 12.5, 90, 3, ACC), P('M10 19.5Q4 19.5 4.5 13', ACC, None, 1.4),
                        head(4.5, 11.5, -90, 3, ACC))
I['aZavlahyOznaceni'] = svg(R(3, 15, 4, 6, INK, METAL, 1.2), arc(5, 13, 5, 200, 340, WATER, 1.3, 'stroke-dasharray="1.5 1.5"'),
                            L(7.5, 12, 11.5, 8, INK, 1.1), tag(11, 3, 11, 7.5), P('M13.5 6.8Q16.5 4 19.5 6.8', WATERD, None, 1.1))
I['aBarvyCary'] = svg(P('M12 2.5C5 2.5 2 8 2.5 13C3 18 8 21.5 12 21C14 20.8 14 19 13 18C12 16.5 13.5 15 15 15.5C18 16.5 21.5 15 21.5 11C21.5 6 17.5 2.5 12 2.5Z',
                        INK, '#f2e2c4'), C(7, 10, 1.8, None, DEL), C(10, 6.2, 1.8, None, LEAF), C(15, 6.2, 1.8, None, ACC),
                      C(18, 10.3, 1.8, None, YEL), C(7.5, 15.5, 1.8, None, INK))
I['aStdZnacky'] = svg(tree(7, 7, 5, n=7), conifer(17, 7, 5), shrub(7, 17, 5), P(scallop(17, 17, 4.2, 10, 0.1), LEAFD, None, 1.3), C(17, 17, 0.9, None, LEAFD))
I['aSadovnickeHodnoty'] = svg(deciduous_side(8, 21.5, 19), R(13.5, 14, 2.5, 7.5, INK, YEL, 1), R(17, 10, 2.5, 11.5, INK, SEL, 1),
                              R(20.5, 6, 2.5, 15.5, INK, ADD, 1))
I['aOchrannaPasma'] = svg(C(12, 12, 10, DEL, '#fde9e7', 1.4, DASH), tree(12, 12, 5.5, n=7))
I['aOchrannaPasmaZkontrolovat'] = svg(C(10, 10, 8.5, DEL, '#fde9e7', 1.4, DASH), tree(10, 10, 4.5, n=6), check())
I['aNastaveniProjektu'] = svg(plan(2.5, 2.5, 17, 17), cog())
I['aInfoProjektu'] = svg(plan(2.5, 2.5, 17, 17), badge_disc(ACC), L(BX, BY - 0.3, BX, BY + 2.6, PAPER, 1.8), C(BX, BY - 2.6, 0.9, None, PAPER))
I['aRostlinyPrehled'] = svg(leaf(9, 9, 6, 30), magnifier(14.5, 14.5, 4.5))
I['aTeren'] = svg(hill(1.5, 22.5, 20), P('M5 15.5Q12 12 19 15.5M8.5 11Q12 9.5 15.5 11', EARTHD, None, 1), pencil(21, 2.5, 0.6, 135))
I['aStiny'] = svg(C(5, 5, 3, SEL, YEL, 1.2), P('M12 20L22 15L19.5 12.5L10 18Z', None, '#9aa2a8'), deciduous_side(12, 20, 15))
I['aPripojenePodkladyDxf'] = svg(cad(), clip_badge())
I['aPripojenePodkladyGis'] = svg(gis_map(), clip_badge())
I['aPripojenePodkladyWms'] = svg(globe(10, 10, 8), R(12, 12, 10, 10, INK, '#b6dc8f', 1.2), P('M12 17H22M17 12V22', INK, None, 0.9),
                                 P('M13 20Q16 15 21 14', WATERD, None, 1))
I['aImportovatPodkladyRuian'] = svg(PG([(2, 4), (10, 2), (12, 10), (3, 12)], INK, '#f3e6cc', 1.2), PG([(10, 2), (19, 4), (18, 11), (12, 10)], INK, '#f3e6cc', 1.2),
                                    PG([(3, 12), (12, 10), (13, 18), (4, 19)], INK, '#f3e6cc', 1.2), R(5, 6, 3, 3, ROOFD, ROOF, 1),
                                    in_badge())
I['aImportJtsk'] = svg(L(2, 8, 14, 8, GREY, 1), L(8, 2, 8, 14, GREY, 1), points([(4, 4), (11, 5), (5, 12), (12, 11)], EARTHD, 1.6), in_badge())
I['aExportJtsk'] = svg(L(2, 8, 14, 8, GREY, 1), L(8, 2, 8, 14, GREY, 1), points([(4, 4), (11, 5), (5, 12), (12, 11)], EARTHD, 1.6),
                       lines(2, 17, 9, 2, 3, GREY), out_badge())
I['aExportTerenu'] = svg(contours(10, 10, 3), out_badge())
I['aPripojeneMapy'] = svg(R(2, 3, 17, 15, INK, '#eef0d8', 1.2), P('M2 10Q7 7 11 11T19 9', WATERD, None, 1.2), P('M6 3V18M14 3V18', '#b69b6b', None, 0.9),
                          R(8, 12, 3, 2.5, None, ROOF), clip_badge())
I['aNajitPodleId'] = svg(magnifier(10, 10, 7), glyph('#', 10, 10, 0.75))
I['aDebugExportSrafovaniZPudorysu'] = svg(hatch_box(2.5, 2.5, 14, 14, LEAFD, 2.5, '#eaf5e0'), out_badge())
I['aDebugExportSrafovaniZDxfPodkladu'] = svg(hatch_box(2.5, 2.5, 14, 14, ACC, 2.5, '#e2effa'), L(2.5, 16.5, 16.5, 2.5, INK, 1.2), out_badge())
