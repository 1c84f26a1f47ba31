;; Tarvolin hatch patterns: tvl2.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DLAZBA_30X30, Dlažba 30 x 30 cm
0, 0, 0, 0, 30
90, 0, 0, 0, 30
*DLAZBA_KOSTKY, Kostky 10 x 10 cm na vazbu
0, 0, 0, 0, 10
90, 0, 0, 10, 5, 10, -10
