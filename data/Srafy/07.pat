;; Tarvolin hatch patterns: 07.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*KRIZKY, Křížky
0, -0.05, 0, 0, 0.5, 0.1, -0.4
90, 0, -0.05, 0, 0.5, 0.1, -0.4
*TECKY, Tečky
0, 0, 0, 0.125, 0.25, 0, -0.25
