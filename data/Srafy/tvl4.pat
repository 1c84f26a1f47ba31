;; Tarvolin hatch patterns: tvl4.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*CIHLY_NAD_SEBOU, Cihly nad sebou
0, 0, 0, 0, 0.3
90, 0, 0, 0, 1
*CIHLY_DVOJITE, Dvojité řádky cihel
0, 0, 0, 0, 0.6
90, 0, 0, 0.6, 0.3, 0.6, -1.8
