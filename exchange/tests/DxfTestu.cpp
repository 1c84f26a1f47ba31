/*
 * Builds DXF drawings in memory, plays them onto a recording canvas and runs Python scripts for
 * the tests. NakresliPary joins the first two steps: it wraps the pairs into a whole file, loads
 * it and draws it, after which the test reads the records through Zaznam.
 */
#include "DxfTestu.h"

#include "canvas/UniCanvas.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

// The last string gets the line ending too: "0", "EOF" gives "0\r\nEOF\r\n" by default.
QByteArray DxfText(const QStringList& aPary, const char* aKonecRadku) {
  QByteArray r;
  for (const QString& s : aPary) r += s.toUtf8() + aKonecRadku;
  return r;
}

std::unique_ptr<tDxf> NactiDxf(const QByteArray& aData) {
  auto d = std::make_unique<tDxf>();
  d->LoadFromMemory(std::span(aData.constData(), static_cast<size_t>(aData.size())), nullptr, false);
  return d;
}

QByteArray DxfSEntitami(const QStringList& aPary) {
  // Layer "0" has colour 7 and "V" colour 1, so a test can tell which layer a colour came from.
  QStringList p = {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "2",
                   "0", "LAYER", "2", "0", "62", "7", "0", "LAYER", "2", "V", "62", "1",
                   "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"};
  p << aPary << QStringList{"0", "ENDSEC", "0", "EOF"};
  return DxfText(p);
}

std::unique_ptr<tUniCanvasTextLayout> tZaznamDxf::CreateTextLayout(
    Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel, Byte AlignX,
    Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva, Boolean, Boolean, const QString& Text, Boolean,
    tZalamovaniTextu aZalamovani, Double) {
  // The record must be added before returning, since DrawTextLayout writes its XScale into the
  // last one; -1 there means the text was never drawn.
  Texty.push_back({x1, y1, SirkaPole, VelikostPisma, Uhel, AlignX, AlignY, Pismo, Tucne, Kurziva, Text, aZalamovani});
  return std::make_unique<tUniCanvasTextLayout>(Platno(), x1, y1, SirkaPole, VyskaPole, Uhel);
}

// A null ring is kept as an empty one, so ring indexes still match the caller's; aPocty needs a
// count for each non-null ring.
void tZaznamDxf::PolygonWithHoles(std::span<const tDoublePoint* const> aBody, std::span<const Integer> aPocty) {
  auto& p = PolygonySDirami.emplace_back();
  for (size_t i = 0; i < aBody.size(); ++i)
    p.emplace_back(aBody[i], aBody[i] + (aBody[i] ? aPocty[i] : 0));
}

tKresbaDxf::tKresbaDxf() : Zaznam(new tZaznamDxf(&Platno)) {
  // The canvas takes ownership here; Zaznam stays a plain pointer, valid only as long as Platno
  // keeps that recorder.
  Platno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(Zaznam));
  Platno.fKX = Platno.fKY = 1;
}

std::unique_ptr<tDxf> NakresliPary(const QStringList& aPary, tKresbaDxf& k) {
  auto d = NactiDxf(DxfSEntitami(aPary));
  Boolean prerusil = false;
  d->Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
  return d;
}

QString PythonSEzdxf() {
  for (const QString& p : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
    QProcess pr;
    pr.start(p, {"-c", "import ezdxf"});
    // Finding Python is not enough: the exit code is 0 only if the import of ezdxf worked,
    // otherwise the next candidate is tried.
    if (pr.waitForFinished(30000) && pr.exitStatus() == QProcess::NormalExit && pr.exitCode() == 0) return p;
  }
  return {};
}

int SpustPython(const QString& aSkript, const QStringList& aArgumenty, QString* aVystup) {
  QProcess pr;
  // Error output is merged in, so a Python traceback also ends up in aVystup.
  pr.setProcessChannelMode(QProcess::MergedChannels);
  pr.start(PythonSEzdxf(), QStringList{"-c", aSkript} + aArgumenty);
  pr.waitForFinished(600000);
  if (aVystup) *aVystup = QString::fromUtf8(pr.readAll());
  return pr.exitStatus() == QProcess::NormalExit ? pr.exitCode() : -1;
}
