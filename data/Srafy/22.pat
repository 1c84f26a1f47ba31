;; Tarvolin hatch patterns: 22.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*IZOLACE_TEPELNA, Tepelná izolace
45, 0, 0, 0.353553, 0.353553, 0.707107, -0.707107
135, 1, 0, -0.353553, 0.353553, 0.707107, -0.707107
0, 0, 0, 0, 1
