;; Tarvolin hatch patterns: 20.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*KAMEN_OBKLAD, Kamenný obklad, střídavé řádky
0, 0, 0, 0, 5
0, 0, 2, 0, 5
90, 0, 0, 0, 4, 2, -3
90, 2, 2, 0, 5, 3, -2
*KAMEN_CYKLOPSKY, Kyklopské zdivo
0, 0, 0, 2.5, 2, 2, -2.4
60, 2, 0, 2.5, 2, 1.6, -2.9
120, 0.4, 0.8, 2.5, 2, 1.7, -2.6
150, 3.1, 1.3, 2.5, 2, 1.4, -3.3
