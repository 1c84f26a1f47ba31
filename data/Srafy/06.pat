;; Tarvolin hatch patterns: 06.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*KAMEN_KVADRY, Kamenné kvádry 60 x 30 cm
0, 0, 0, 0, 30
90, 0, 0, 30, 20, 30, -60
*KAMEN_LOMOVY, Lomový kámen
0, 0, 0, 37, 23, 15, -40
55, 0, 0, 31, 29, 12, -45
120, 10, 5, 41, 27, 18, -38
160, 5, 12, 29, 33, 10, -50
80, 22, 14, 33, 26, 11, -42
