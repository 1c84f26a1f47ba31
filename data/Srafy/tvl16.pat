;; Tarvolin hatch patterns: tvl16.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*SIT, Síť
30, 0, 0, 0, 1
150, 0, 0, 0, 1
