;; Tarvolin hatch patterns: tvl5.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DLAZBA_VELKOFORMAT, Velkoformátová dlažba 60 x 40 cm
0, 0, 0, 0, 0.4
90, 0, 0, 0.4, 0.3, 0.4, -0.4
*DLAZBA_KOSOCTVERECNA, Dlažba do kosočtverce
45, 0, 0, 0, 0.3
135, 0, 0, 0, 0.3
