;; Tarvolin hatch patterns: 05.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*TROJUHELNIKY, Rovnostranné trojúhelníky
0, 0, 0, 0.5, 0.866025
60, 0, 0, 0.5, 0.866025
120, 0, 0, 0.5, 0.866025
*SESTIUHELNIKY, Šestiúhelníky
0, -0.25, 0.433013, -0.75, 0.433013, 0.5, -1
120, 0.5, 0, 0.75, 0.433013, 0.5, -1
240, 0.5, 0, 0.75, 0.433013, 0.5, -1
*KOSOCTVERCE, Kosočtverce
60, 0, 0, 0, 1
120, 0, 0, 0, 1
