;; Tarvolin hatch patterns: 23.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*IZOLACE_HYDRO, Hydroizolace
0, 0, 0, 0, 0.3, 1, -0.3
0, 0.65, 0.15, 0, 0.3, 1, -0.3
