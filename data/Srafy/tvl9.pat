;; Tarvolin hatch patterns: tvl9.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*TECKY_HUSTE, Husté tečky
0, 0, 0, 0.25, 0.5, 0, -0.5
*TECKY_RADY, Tečky v řadách
0, 0, 0, 0, 1, 0, -1
