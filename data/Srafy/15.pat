;; Tarvolin hatch patterns: 15.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*KVITI, Kvetoucí trvalky
0, -0.5, 0, -1.5, 2.598076, 1, -2
60, -0.25, -0.433013, 1.5, 2.598076, 1, -2
120, 0.25, -0.433013, 1.5, 2.598076, 1, -2
