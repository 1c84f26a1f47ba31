;; Tarvolin hatch patterns: 00.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*SRAFA_45, Šikmé čáry 45°
45, 0, 0, 0, 0.1
*SRAFA_135, Šikmé čáry 135°
135, 0, 0, 0, 0.1
*SRAFA_0, Vodorovné čáry
0, 0, 0, 0, 0.1
*SRAFA_90, Svislé čáry
90, 0, 0, 0, 0.1
*SRAFA_MRIZKA, Pravoúhlá mřížka
0, 0, 0, 0, 0.1
90, 0, 0, 0, 0.1
*SRAFA_KRIZ_45, Šikmá mřížka
45, 0, 0, 0, 0.1
135, 0, 0, 0, 0.1
*TVL1, Šikmé šrafování
45, 0, 0, 0, 0.1
*TVL2, Šikmé šrafování zpětné
135, 0, 0, 0, 0.1
*TVL3, Křížové šrafování
45, 0, 0, 0, 0.1
135, 0, 0, 0, 0.1
