// Helpers shared by the test programs.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/DialogovaSluzba.h"

// Puts the process into the state every test expects: settings and user folders in
// a temporary home, so tests never touch the developer's own files, and message boxes
// going to the recording sink below.
void PripravTestovaciProstredi();

// A fresh temporary folder that lives until the test program ends; ends with "/".
QString DocasnaSlozkaTestu();

// Folder of the test fixtures of the running test program (tests/data), ends with "/".
QString SlozkaTestovacichDat();
// The data folder the build made from data/ (build/Data), ends with "/".
QString SlozkaDatSestaveni();
// An input kept in fuzz/regrese, by its path there ("pdf/proud-obsahu-bomba"); the
// hostile files of the readers' tests live there, where the fuzz targets replay them too.
QString VstupRegreseFuzz(const QString& aCesta);

// Stands in for the message boxes in every test: records each box and answers with the
// scripted buttons in turn; with none scripted the box counts as closed by Esc.
// Emptied before every test.
class tZaznamDialogu : public iDialogovaSluzba {
public:
  tTlacitko Zobraz(const tZpravaDialogu& aZprava) override;
  void Pipni() override { ++Pipnuti; }

  void NastavOdpovedi(std::initializer_list<tTlacitko> aOdpovedi);
  void Vymaz();
  QStringList Texty() const;

  std::vector<tZpravaDialogu> Zobrazene;
  int Pipnuti = 0;

private:
  std::deque<tTlacitko> fOdpovedi;
};

tZaznamDialogu& ZaznamDialogu();

// The first sheet of a workbook as the spreadsheet reader openpyxl sees it: "rows" (each
// cell as [type, value], "s" text, "n" number, "n" with null for an empty cell), "fill"
// (the header's background), "freeze", "titles" (print title rows), "widths" (columns A
// to C) and "format" (the number format of A2). Fails the test when it cannot be read.
class QJsonObject;
QJsonObject PrectiXlsx(const QString& aSoubor);


// What GDAL's ogrinfo says of the layers of a file (by default their summary), with its
// exit code; false when the machine has no ogrinfo.
bool OgrInfo(const QString& aSoubor, QString& aVystup, int& aKod,
             const QStringList& aVolby = {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so")});

// A small JPEG (baseline, or progressive) whose frame header claims aSirka × aVyska
// pixels: the few bytes a hostile server or file sends to make a decoder allocate.
class QByteArray;
QByteArray JpgSeLzivymiRozmery(int aSirka, int aVyska, bool aProgresivni);
// The same as a PNG: a 16 × 16 picture whose header (its checksum made to match) says
// aSirka × aVyska, of aHloubka bits a sample and colour type aTypBarev (2 RGB, 6 RGBA).
QByteArray PngSeLzivymiRozmery(int aSirka, int aVyska, int aHloubka = 8, int aTypBarev = 2);
// A grey 16 × 16 PNG with aPocet compressed comments before its pixels, each inflating to
// aDelkaTextu bytes from a few kilobytes.
QByteArray PngSTexty(int aPocet, int aDelkaTextu);
// An uncompressed TIFF's header claiming aSirka × aVyska pixels of aVzorku samples of
// aBituVzorku bits, with a few bytes for its pixels.
QByteArray TiffSeLzivymiRozmery(int aSirka, int aVyska, int aBituVzorku, int aVzorku);
// A lossless WebP's header claiming aSirka × aVyska pixels (at most 16384 each), with a few
// bytes for its pixels.
QByteArray WebpSeLzivymiRozmery(int aSirka, int aVyska, bool aAlfa);
// A valid GIF of aPocet frames of 1 × 1 pixel, each shown after the one before.
QByteArray GifSeSnimky(int aPocet);
