;; Tarvolin hatch patterns: 18.pat
;; angle, x-origin, y-origin, delta-x, delta-y [, dash ...]
*SKLO_ODLESKY, Sklo, odlesky
45, 0, 0, 24.748737, 3.535534, 8, -161.705627
45, -1.414214, 1.414214, 24.748737, 3.535534, 5.5, -164.205627
