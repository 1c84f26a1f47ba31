;; Tarvolin hatch patterns: tvl12.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*SCHODY, Schody
0, 0, 0, -0.4, 0.4, 0.4, -0.4
90, 0.4, 0, 0.4, 0.4, 0.4, -0.4
