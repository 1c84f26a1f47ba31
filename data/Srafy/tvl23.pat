;; Tarvolin hatch patterns: tvl23.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*SKLO_SKLENIK, Zasklení skleníku
0, 0, 0, 0, 2
90, 0, 0, 0, 1.2
90, 0.04, 0, 0, 1.2
*SKLO_DRATENE, Drátěné sklo
0, 0, 0, 0, 0.5
90, 0, 0, 0, 0.5
45, 0, 0, 0, 1.5, 0.4, -0.4
