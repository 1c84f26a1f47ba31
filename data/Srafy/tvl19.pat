;; Tarvolin hatch patterns: tvl19.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*STRIDAVE_CARKY, Střídavé čárky
0, 0, 0, 10, 5, 10, -10
*CARKY_SIKME, Šikmé čárky
45, 0, 0, 8, 6, 6, -10
