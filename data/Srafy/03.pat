;; Tarvolin hatch patterns: 03.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DIAMANTOVY_PLECH, Protiskluzový plech
45, -0.009899, -0.009899, 0, 0.070711, 0.028, -0.042711
135, 0.059899, -0.009899, 0, 0.070711, 0.028, -0.042711
*PLECH_JEMNY, Protiskluzový plech, jemný vzor
45, -0.006364, -0.006364, 0, 0.042426, 0.018, -0.024426
135, 0.036364, -0.006364, 0, 0.042426, 0.018, -0.024426
