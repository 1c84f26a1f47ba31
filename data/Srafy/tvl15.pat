;; Tarvolin hatch patterns: tvl15.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DLAZBA_KLASICKA, Dlažba 50 x 50 cm na vazbu
0, 0, 0, 0, 1
90, 0, 0, 1, 0.5, 1, -1
