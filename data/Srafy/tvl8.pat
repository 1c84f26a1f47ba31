;; Tarvolin hatch patterns: tvl8.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*DLAZBA_ZAMKOVA, Zámková dlažba 20 x 10 cm
0, 0, 0, 0, 5
90, 0, 0, 5, 5, 5, -5
*DLAZBA_VEJIR, Dlažba s přesahem třetinou
0, 0, 0, 0, 6
90, 0, 0, 6, 4, 6, -12
