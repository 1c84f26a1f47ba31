;; Tarvolin hatch patterns: 04.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*PRKNA, Prkna 15 cm, spáry přesazené
0, 0, 0, 0, 15
90, 0, 0, 15, 70, 15, -45
*DREVO_LETY, Dřevo, léta
0, 0, 0, 17, 8, 40, -8, 20, -12
0, 0, 4, 31, 8, 25, -15, 30, -10
