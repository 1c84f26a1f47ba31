;; Tarvolin hatch patterns: tvl13.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*SRAFA_HUSTA, Hustá šrafa 45°
45, 0, 0, 0, 0.02
