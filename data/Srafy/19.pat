;; Tarvolin hatch patterns: 19.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*ZEMINA, Zemina
0, 0, 0, 1.3, 0.9, 0.4, -1.6
0, 0.7, 0.45, 1.3, 0.9, 0, -1.2
0, 0.2, 0.3, 0.9, 1.1, 0, -1.7
*ZEMINA_NASYP, Násyp
45, 0, 0, 0, 2, 1.5, -0.8, 0, -0.8
