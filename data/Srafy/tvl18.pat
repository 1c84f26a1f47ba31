;; Tarvolin hatch patterns: tvl18.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DREVO_REZ, Dřevo v řezu
0, 0, 0, 3, 2, 12, -2, 6, -3
0, 4, 1, 5, 2, 8, -4
