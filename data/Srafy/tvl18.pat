;; Tarvolin hatch patterns: tvl18.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DREVO_REZ, Dřevo v řezu
0, 0, 0, 3, 1, 12, -2, 6, -3
0, 4, 0.5, 5, 1, 8, -4
