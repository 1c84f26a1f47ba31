;; Tarvolin hatch patterns: 02.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*CTVERECKY, Čtverečky
0, 0, 0, 0, 2, 1, -1
0, 0, 1, 0, 2, 1, -1
90, 0, 0, 0, 2, 1, -1
90, 1, 0, 0, 2, 1, -1
*PRUHY, Dvojité pruhy
0, 0, 0, 0, 1
0, 0, 0.2, 0, 1
*PRUHY_SIKME, Šikmé dvojité pruhy
45, 0, 0, 0, 1
45, 0, 0.2, 0, 1
