// Hand-made pictures for the tests: JPEG data with EXIF entries of our choosing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

struct tExifZaznam {
  int Ifd;  // 0 main, 1 EXIF, 2 GPS
  int Tag;
  enum { Kratke, Text, Racionalni } Typ;
  std::vector<unsigned> Hodnoty;  // numbers; rationals as numerator, denominator pairs
  QByteArray Retezec;
};

// The picture as JPEG, with an APP1 EXIF segment of the entries right after the start
// marker (no JFIF segment then) when there are any.
QByteArray JpgSExifem(const QImage& aObraz, const std::vector<tExifZaznam>& aZaznamy, int aKvalita = 90);
QImage Jednobarevny(int w, int h, QRgb aBarva, QImage::Format aFormat = QImage::Format_RGB888);
void UlozData(const QString& aSoubor, const QByteArray& aData);
