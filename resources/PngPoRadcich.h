// A PNG picture read a row at a time as 8-bit RGBA, so that a tall picture is never held
// whole in memory (an interlaced one is, since its rows complete only in the last pass).
#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>

// aRozmer gets the width and height before any row and may throw to refuse them; aRadek
// gets each row from the top as width × 4 bytes of red, green, blue and alpha. Any
// palette, grey, 16-bit or alpha-less PNG comes out so. False for data that is no PNG or
// is damaged (the rows before the damage were given).
bool CtiPngPoRadcich(const QByteArray& aData, const std::function<void(int32_t, int32_t)>& aRozmer,
                     const std::function<void(int32_t, const uint8_t*)>& aRadek);
