"""Dimensions, scale bars, north arrows, texts, pictures, print areas and drawing."""
from motivy import *

I = {}


def dimension(y=12, x0=3, x1=21, color=DEL):
    return (L(x0, y - 5, x0, y + 4, INK, 1.1) + L(x1, y - 5, x1, y + 4, INK, 1.1) + arrow(x0, y, x1, y, color, 1.4, 3, True))


def scale_bar(x=2, y=10, w=20, h=4.5, n=4):
    seg = w / n
    return ''.join(R(x + i * seg, y, seg, h, INK, INK if i % 2 == 0 else PAPER, 1.1) for i in range(n))


def crop_marks(x0=2, y0=2, x1=22, y1=22, color=INK):
    return P(f'M{x0} {y0 + 4}V{y0}H{x0 + 4}M{x1 - 4} {y0}H{x1}V{y0 + 4}M{x1} {y1 - 4}V{y1}H{x1 - 4}M{x0 + 4} {y1}H{x0}V{y1 - 4}', color, None, 1.6)


I['aPrvekKota'] = svg(dimension(), P('M10 8H14', INK, None, 1.2))
I['aPrvekMeritko'] = svg(scale_bar(), L(2, 17, 2, 19, INK, 1), L(12, 17, 12, 19, INK, 1), L(22, 17, 22, 19, INK, 1))
I['aPrvekMerickaPrimka'] = svg(L(2, 19, 22, 5, INK, 1.2), *(C(*p, 1.1, None, DEL) for p in ((7, 15.5), (12, 12), (17, 8.5))),
                               PG([(2, 19), (0.8, 16), (4.5, 17.5)], None, INK), R(19.5, 2.5, 4, 4, INK, PAPER, 1.2))
I['aPrvekSrafovaniSvahu'] = svg(arc(12, 23, 18, 228, 312, INK, 1.8),
                                *(L(*arc_pt(12, 23, 17.3, a), *arc_pt(12, 23, 8 if i % 2 == 0 else 12.5, a), EARTHD, 1.3)
                                  for i, a in enumerate(range(232, 312, 8))))
I['aPrvekPrurezTerenem'] = svg(contours(12, 13, 3, '#c7a57c', 1), L(4, 13, 20, 13, DEL, 1.4, 'stroke-dasharray="4 1.5 0.1 1.5"'),
                               L(3, 10, 3, 16, INK, 2.2), L(21, 10, 21, 16, INK, 2.2), arrow(3, 10, 3, 3.5, INK, 1.4, 3),
                               arrow(21, 10, 21, 3.5, INK, 1.4, 3))
I['aPrvekKresleniUsecka'] = svg(L(4.5, 19.5, 19.5, 4.5, INK, 1.6), node(4.5, 19.5), node(19.5, 4.5))
I['aPrvekKresleniKruznice'] = svg(C(12, 12, 8.5, INK, None, 1.6), C(12, 12, 1.2, None, INK), node(20.5, 12))
I['aPrvekKresleniKruhovyOblouk'] = svg(arc(12, 17, 9, 180, 360, INK, 1.6), node(3, 17), node(21, 17), C(12, 17, 1.1, None, GREY))
I['aPrvekKresleniKrivka'] = svg(P('M3 18C6 3 14 22 21 5', INK, None, 1.6), L(3, 18, 6, 8, ACC, 1), L(21, 5, 16, 17, ACC, 1),
                                node(3, 18), node(21, 5), C(6, 8, 1.2, None, ACC), C(16, 17, 1.2, None, ACC))
I['aKresleni'] = svg(P('M2.5 20Q6 9 11 14T19 8', INK, None, 1.4), C(6.5, 8, 4, INK, None, 1.2), pencil(19, 5, 0.8, 135 + 0))
I['aPrvekRamecObdelnik'] = svg(R(5, 6, 14, 12, ACC, '#e2effa', 1.4, extra=DASH), crop_marks(2, 3, 22, 21))
I['aPrvekRamecNepravidelny'] = svg(PG([(5, 7), (13, 5), (19.5, 10), (17, 18.5), (7, 17)], ACC, '#e2effa', 1.4, DASH),
                                   crop_marks(2, 3, 22, 21))
I['aVlozitOblastDoPudorysu'] = svg(PG([(9, 8), (15, 5), (21, 10), (18, 17), (10, 15)], ACC, '#e2effa', 1.3, DASH),
                                   R(2.5, 3.5, 9.5, 8, ACC, '#c8def3', 1.3, extra=DASH), crop_marks(1.5, 2, 22.5, 21.5))
I['aVlozitOblastDoRozvrzeni'] = svg(sheet(3, 2.5, 18, 19), R(5.5, 5, 13, 10, ACC, '#e2effa', 1.3, extra=DASH), tree(9, 9, 3.3, n=6),
                                    tree(14.5, 11, 2.6, n=6), L(6, 18.5, 12, 18.5, INK, 1))
I['aVlozitKoty'] = svg(dimension(7, 3, 21), scale_bar(2, 15, 20, 4.5, 4))
I['aVlozitText'] = svg(letter_t(11, 12, 1.3), L(19, 4, 19, 20, ACC, 1.2), L(17.5, 4, 20.5, 4, ACC, 1.2), L(17.5, 20, 20.5, 20, ACC, 1.2))
I['aVlozitSeverku'] = svg(C(12, 13, 8.5, INK, None, 1.2), PG([(12, 2), (16, 19), (12, 15.5)], INK, INK, 1.2),
                          PG([(12, 2), (8, 19), (12, 15.5)], INK, PAPER, 1.2))
I['aVlozitPopisovePole'] = svg(sheet(2.5, 2.5, 19, 19), R(10, 13, 11.5, 8.5, INK, '#eef3f7', 1.2), L(10, 16, 21.5, 16, INK, 1),
                               L(10, 18.8, 21.5, 18.8, INK, 1), L(15, 16, 15, 21.5, INK, 1), tree(7, 8, 3, n=6))
I['aVlozitLegendu'] = svg(sheet(3, 2.5, 18, 19), tree(7, 7, 2.4, n=6), conifer(7, 12, 2.4), shrub(7, 17, 2.6),
                          L(11, 7, 18, 7, INK, 1.2), L(11, 12, 18, 12, INK, 1.2), L(11, 17, 18, 17, INK, 1.2))
I['aPrvekPrurezTerenemVTisku'] = svg(sheet(2.5, 3.5, 19, 17), P('M4.5 14Q8 7 12 10T19.5 9V18.5H4.5Z', EARTHD, '#e7c9a0', 1.2),
                                     L(4.5, 18.5, 19.5, 18.5, INK, 1), *(L(x, 18.5, x, 19.8, INK, 1) for x in (8, 12, 16)))
I['aVlozitObrazek'] = svg(picture())
I['aVlozenyObrazek3D'] = svg(PG([(4, 5), (18, 2.5), (18, 17.5), (4, 16)], INK, '#dff0fb'),
                             PG([(5, 15), (9.5, 9), (12.5, 12.5), (14.5, 11), (17, 15.8)], LEAFD, LEAF, 1.1), C(14, 6.5, 1.6, None, YEL),
                             L(11, 17, 11, 22, INK, 1.8), P('M5 22L19 20', GREY, None, 1.2))
I['aVlozitPdf'] = svg(doc(4, 2.5, 15, 19), R(4, 11, 15, 6, None, DEL), P('M7 15.5V12.5H8.6Q9.8 12.5 9.8 13.5Q9.8 14.5 8.6 14.5H7'
                                                                       'M11.5 15.5V12.5H12.5Q14 12.5 14 14Q14 15.5 12.5 15.5ZM16.2 15.5V12.5H17.8M16.2 14H17.4',
                                                                       PAPER, None, 0.9), in_badge())
I['aRTPridat3DPohled'] = svg(sheet(2.5, 2.5, 17, 19), cube(11, 11, 5.5), plus())
