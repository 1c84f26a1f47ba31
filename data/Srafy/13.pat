;; Tarvolin hatch patterns: 13.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*TASKY_BOBROVKY, Bobrovky na vazbu
0, 0, 0, 0, 150
90, 0, 0, 150, 90, 150, -150
*SINDELE, Šindele
0, 0, 0, 0, 120
90, 0, 0, 120, 100, 120, -240
*KRYTINA_PLECHOVA, Plechová krytina se stojatou drážkou
90, 0, 0, 0, 600
90, 40, 0, 0, 600
