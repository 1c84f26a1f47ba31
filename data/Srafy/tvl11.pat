;; Tarvolin hatch patterns: tvl11.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*MRIZKA_IZOMETRICKA, Izometrická mřížka
30, 0, 0, 0, 0.2
90, 0, 0, 0, 0.2
150, 0, 0, 0, 0.2
*KRIZE, Kříže
0, -0.075, 0, 0, 0.3, 0.15, -0.15
90, 0, -0.075, 0, 0.3, 0.15, -0.15
