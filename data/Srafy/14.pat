;; Tarvolin hatch patterns: 14.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*LISTI, Listí
45, 0, 0, 3.181981, 1.06066, 0.7, -7.785281
135, 0, 0, -3.181981, 1.06066, 0.7, -7.785281
