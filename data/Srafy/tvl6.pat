;; Tarvolin hatch patterns: tvl6.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*KAMEN_NEPRAVIDELNY, Nepravidelný kámen
0, 0, 0, 0.444, 0.276, 0.18, -0.48
55, 0, 0, 0.372, 0.348, 0.144, -0.54
120, 0.12, 0.06, 0.492, 0.324, 0.216, -0.456
160, 0.06, 0.144, 0.348, 0.396, 0.12, -0.6
80, 0.264, 0.168, 0.396, 0.312, 0.132, -0.504
*KAMEN_RADKOVY, Řádkové zdivo z kamene
0, 0, 0, 0, 0.25
90, 0, 0, 0.25, 0.15, 0.25, -0.5
