;; Tarvolin hatch patterns: tvl14.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DREVENY_OBKLAD, Dřevěný obklad
90, 0, 0, 0, 0.2
90, 0.01, 0, 0, 0.2
*DREVENA_TERASA, Terasová prkna 14 cm
0, 0, 0, 0, 0.146
0, 0, 0.006, 0, 0.146
90, 0, 0, 0.146, 0.8, 0.146, -0.292
