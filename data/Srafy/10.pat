;; Tarvolin hatch patterns: 10.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*MRIZKA, Čtvercová mřížka 1 dm
0, 0, 0, 0, 1
90, 0, 0, 0, 1
*MRIZKA_2X1, Obdélníková mřížka 2 x 1 dm
0, 0, 0, 0, 1
90, 0, 0, 0, 2
*MRIZKA_DVOJITA, Mřížka z dvojitých čar
0, 0, 0, 0, 5
0, 0, 0.5, 0, 5
90, 0, 0, 0, 5
90, 0.5, 0, 0, 5
