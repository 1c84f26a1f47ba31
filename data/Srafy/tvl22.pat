;; Tarvolin hatch patterns: tvl22.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*CARY_RIDKE_0, Řídké vodorovné čáry
0, 0, 0, 0, 1
*CARY_RIDKE_45, Řídké čáry 45°
45, 0, 0, 0, 1
*CARY_CERCHOVANE, Čerchované čáry
0, 0, 0, 0, 1, 2, -0.5, 0, -0.5
