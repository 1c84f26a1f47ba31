;; Tarvolin hatch patterns: tvl21.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*CARY_HUSTE_0, Husté vodorovné čáry
0, 0, 0, 0, 1
*CARY_HUSTE_45, Husté čáry 45°
45, 0, 0, 0, 1
