;; Tarvolin hatch patterns: 11.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*CARY_0, Vodorovné čáry
0, 0, 0, 0, 1
*CARY_45, Čáry pod úhlem 45°
45, 0, 0, 0, 1
*CARY_90, Svislé čáry
90, 0, 0, 0, 1
*CARY_135, Čáry pod úhlem 135°
135, 0, 0, 0, 1
*CARY_CARKOVANE, Čárkované čáry 45°
45, 0, 0, 0.5, 1, 1, -0.5
