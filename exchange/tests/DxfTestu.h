// Helpers of the DXF tests: drawings from text written inline, a canvas that records
// what a drawing draws, and the DXF library of Python (ezdxf) that makes fixtures and
// checks what the writer wrote.
#pragma once

#include "canvas/Platno.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBarvy.h"
#include "testing/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// Pairs given as code, value, code, value ... joined by aKonecRadku.
QByteArray DxfText(const QStringList& aPary, const char* aKonecRadku = "\r\n");
// A drawing read from the bytes; raises what loading raises.
std::unique_ptr<tDxf> NactiDxf(const QByteArray& aData);
// An ENTITIES section around the given pairs, with a LAYER table of "0" and "V".
QByteArray DxfSEntitami(const QStringList& aPary);

// Also records the text layouts and the rings of filled areas with holes.
class tZaznamDxf : public tZaznamovePlatno {
public:
  using tZaznamovePlatno::tZaznamovePlatno;
  struct tText {
    Double x, y, SirkaPole, Velikost, Uhel;
    Byte AlignX, AlignY;
    QString Pismo;
    Boolean Tucne, Kurziva;
    QString Text;
    tZalamovaniTextu Zalamovani;
    Double XScale = -1;
  };
  std::vector<tText> Texty;
  std::vector<std::vector<std::vector<tDoublePoint>>> PolygonySDirami;

  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double x1, Double y1, Double SirkaPole, Double VyskaPole,
                                                         Double VelikostPisma, Double Uhel, Byte AlignX, Byte AlignY,
                                                         const QString& Pismo, Boolean Tucne, Boolean Kurziva, Boolean,
                                                         Boolean, const QString& Text, Boolean,
                                                         tZalamovaniTextu aZalamovani, Double) override;
  void DrawTextLayout(tUniCanvasTextLayout*, TColor, Double aXScale) override { Texty.back().XScale = aXScale; }
  void PolygonWithHoles(std::span<const tDoublePoint* const> aBody, std::span<const Integer> aPocty) override;
};

struct tKresbaDxf {
  tKresbaDxf();
  tPlatno Platno;
  tZaznamDxf* Zaznam;
};

// The drawing of an ENTITIES section around the pairs, drawn on k.
std::unique_ptr<tDxf> NakresliPary(const QStringList& aPary, tKresbaDxf& k);


// The Python with ezdxf; empty when the machine has none.
QString PythonSEzdxf();
// Runs a Python script with the arguments; its exit code, the output in aVystup.
int SpustPython(const QString& aSkript, const QStringList& aArgumenty, QString* aVystup = nullptr);
