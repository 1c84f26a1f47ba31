;; Tarvolin hatch patterns: tvl1.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*ORNA_PUDA, Orná půda
0, 0, 0, 0, 1, 3, -1
*ZAHRADA, Zahrada
0, -0.5, 0, 0, 3, 1, -2
90, 0, -0.5, 0, 3, 1, -2
*OVOCNY_SAD, Ovocný sad
0, 0, 0, 1.5, 3, 0, -3
45, -0.282843, -0.282843, 2.12132, 2.12132, 0.8, -3.442641
135, 0.282843, -0.282843, 2.12132, 2.12132, 0.8, -3.442641
*VINICE, Vinice
90, 0, 0, 0, 2, 1, -0.5
90, 0, 1.25, 0, 2, 0, -1.5
*TRVALY_TRAVNI_POROST, Trvalý travní porost
45, 0, 0, 3.181981, 1.06066, 0.6, -7.885281
135, 0, 0, -3.181981, 1.06066, 0.6, -7.885281
*LESNI_POZEMEK, Lesní pozemek
45, -0.353553, -0.353553, 2.12132, 2.12132, 1, -3.242641
135, 0.353553, -0.353553, 2.12132, 2.12132, 1, -3.242641
*VODNI_PLOCHA, Vodní plocha
0, 0, 0, 1, 0.6, 2, -1
*ZASTAVENA_PLOCHA, Zastavěná plocha a nádvoří
45, 0, 0, 0, 0.5
*OSTATNI_PLOCHA, Ostatní plocha
45, 0, 0, 0, 1.5
135, 0, 0, 0, 1.5
