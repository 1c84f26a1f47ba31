;; Tarvolin hatch patterns: tvl7.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DLAZBA_40X40, Dlažba 40 x 40 cm
0, 0, 0, 0, 1
90, 0, 0, 0, 1
*DLAZBA_PASY, Dlažba s pásy
0, 0, 0, 0, 1
0, 0, 0.25, 0, 1
90, 0, 0.25, 0, 1, 0.75, -0.25
