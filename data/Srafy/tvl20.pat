;; Tarvolin hatch patterns: tvl20.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*TVAROVKY, Betonové tvárnice 50 x 25 cm
0, 0, 0, 0, 5
90, 0, 0, 5, 5, 5, -5
*BETON_POHLEDOVY, Pohledový beton
0, 0, 0, 0, 10
90, 0, 0, 0, 30
0, 0, 0, 0, 5, 0, -5
