;; Tarvolin hatch patterns: 12.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*TRAVA, Tráva, trsy
90, 0, 0, 0.433013, 0.25, 0.08, -0.786025
60, 0, 0, 0.25, 0.433013, 0.06, -0.44
120, 0, 0, 0.25, 0.433013, 0.06, -0.44
