;; Tarvolin hatch patterns: 09.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*PISMENO_L, Písmena L
90, 0, 0, 0, 10, 8, -4
0, 0, 0, 0, 12, 5, -5
*PISMENO_T, Písmena T
0, 0, 8, 0, 12, 6, -4
90, 3, 0, 0, 10, 8, -4
*PISMENO_E, Písmena E
90, 0, 0, 0, 10, 8, -4
0, 0, 0, 0, 12, 5, -5
0, 0, 4, 0, 12, 4, -6
0, 0, 8, 0, 12, 5, -5
*CISLICE_1, Číslice 1
90, 3, 0, 0, 12, 8, -4
225, 3, 8, 8.485281, 8.485281, 2.828427, -14.142136
0, 1, 0, 0, 12, 4, -8
