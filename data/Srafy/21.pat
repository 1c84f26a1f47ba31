;; Tarvolin hatch patterns: 21.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*BETON, Beton
50, 0, 0, 1.7, 1.3, 0.3, -2.7
170, 0.2, 0, 1.7, 1.3, 0.25, -2.5
290, 0.1, 0.2, 1.7, 1.3, 0.25, -2.8
0, 0.8, 0.6, 2.1, 1.7, 0, -2.5
0, 1.3, 1.1, 1.9, 1.5, 0, -2.9
*ZDIVO, Zdivo
45, 0, 0, 0, 0.8
45, 0, 0.2, 0, 0.8
