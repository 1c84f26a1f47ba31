;; Tarvolin hatch patterns: 17.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*PODLAHA_PALUBKY, Palubky 10 cm
0, 0, 0, 0, 5
90, 0, 0, 5, 25, 5, -5
