;; Tarvolin hatch patterns: 01.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*CIHLY_BEHOUNOVE, Cihly na běhoun, 290 x 65 mm
0, 0, 0, 0, 75
90, 0, 0, 75, 150, 75, -75
*CIHLY_VAZAKOVE, Cihly na vazák, 140 x 65 mm
0, 0, 0, 0, 75
90, 0, 0, 75, 75, 75, -75
*CIHLY_NA_STOJATO, Cihly na stojato
0, 0, 0, 0, 300
90, 0, 0, 0, 75
