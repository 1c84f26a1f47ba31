// Paints the shipped new-style drawings: five grey layers of one plant in a 1024-unit
// square scaled to the picture's size, every stroke from a generator seeded by the
// drawing's id, so each size shows the same plant and two runs the same pixels.
#include "tools/NoveKresby.h"

#include "core/Nahoda.h"
#include "databanks/ObrysKoruny.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Jednotka = 1024;
enum tSlozkaKresby { skZadniListy, skKmen, skPredniListy, skKvety, skPlody };
// How far above the stem's foot the crown's layers end, as a fraction of the picture.
constexpr double MezeraNadPatouKmene = 0.015;

// The crown as the drawing shows it: half-width in units at a depth below its top.
class tSiluetaKoruny {
public:
  tSiluetaKoruny(const tDruhNoveKresby& aDruh) {
    const std::vector<TVector3f> body = SpoctiObrysKoruny(aDruh.Koruna, 1.0, 1.0, 60);
    const double spodek = 1 - body.back().y;
    for (const TVector3f& b : body) fBody.push_back({(1 - b.y) / std::max(spodek, 1e-6), double(b.x)});
    fVrsek = aDruh.Vrsek * Jednotka;
    fKmen = aDruh.Kmen * Jednotka;
    // A crown reaching the foot would leave no rows for the stem: a plant whose outline ends
    // above the ground stretches the rows below the crown down its trunk.
    fSpodek = fVrsek + (fKmen - fVrsek) * std::clamp(double(int8_t(aDruh.Koruna.y[std::min<int>(aDruh.Koruna.Pocet, 5) - 1])), 5.0, 90.0) / 100;
    fSirka = aDruh.Sirka * Jednotka;
  }
  double Vrsek() const { return fVrsek; }
  double Spodek() const { return fSpodek; }
  double Kmen() const { return fKmen; }
  double Sirka() const { return fSirka; }
  // l from 0 (top of the crown) to 1 (its bottom).
  double PolosirkaNa(double l) const {
    if (l <= 0) return fBody.front().second * fSirka;
    for (size_t i = 1; i < fBody.size(); ++i)
      if (fBody[i].first >= l) {
        const auto& [l0, x0] = fBody[i - 1];
        const auto& [l1, x1] = fBody[i];
        return (l1 > l0 ? x0 + (l - l0) / (l1 - l0) * (x1 - x0) : x1) * fSirka;
      }
    return fBody.back().second * fSirka;
  }
  double PolosirkaVeVysce(double y) const { return PolosirkaNa((y - fVrsek) / (fSpodek - fVrsek)); }
  bool Uvnitr(double x, double y, double aRezerva = 0) const {
    if (y < fVrsek || y > fSpodek) return false;
    return std::abs(x - Jednotka / 2) <= PolosirkaVeVysce(y) - aRezerva;
  }
  // A point of the crown, evenly over its area.
  QPointF NahodnyBod(tGeneratorNahody& g, double aRezerva = 0) const {
    for (int pokus = 0; pokus < 200; ++pokus) {
      const double x = Jednotka / 2 + (g.Random() * 2 - 1) * fSirka, y = fVrsek + g.Random() * (fSpodek - fVrsek);
      if (Uvnitr(x, y, aRezerva)) return {x, y};
    }
    return {Jednotka / 2, (fVrsek + fSpodek) / 2};
  }

private:
  std::vector<std::pair<double, double>> fBody;
  double fVrsek, fSpodek, fKmen, fSirka;
};

class tMalirNoveKresby {
public:
  tMalirNoveKresby(const tDruhNoveKresby& aDruh, Integer aVelikost)
      : fDruh(aDruh), fSilueta(aDruh), fGenerator(aDruh.Id * 7919 + 17), fVelikost(aVelikost) {
    for (QImage& o : fSlozky) {
      o = QImage(aVelikost, aVelikost, QImage::Format_ARGB32_Premultiplied);
      o.fill(Qt::transparent);
    }
  }

  QImage Namaluj() {
    switch (fDruh.Styl) {
      case tStylNoveKresby::Listnac: MalujListnac(); break;
      case tStylNoveKresby::Jehlican: MalujJehlican(); break;
      case tStylNoveKresby::Borovice: MalujBorovici(); break;
      case tStylNoveKresby::Previsly: MalujPrevisly(); break;
      case tStylNoveKresby::Ker: MalujKer(); break;
      case tStylNoveKresby::Plazivy: MalujPlazivy(); break;
      case tStylNoveKresby::Popinavy: MalujPopinavy(); break;
    }
    MalujKvety();
    MalujPlody();
    return Sloz();
  }

  const tSiluetaKoruny& Silueta() const { return fSilueta; }

private:
  // A painter on one layer in drawing units.
  struct tStetec {
    QPainter p;
    tStetec(QImage& aObraz, Integer aVelikost, double aVrsek, double aSpodek) : p(&aObraz) {
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(aVelikost / Jednotka, aVelikost / Jednotka);
      p.setPen(Qt::NoPen);
      // Nothing above the crown's top: those rows stand above the plant in 3D.
      p.setClipRect(QRectF(0, aVrsek, Jednotka, aSpodek - aVrsek));
    }
  };

  // Leaves, flowers and fruit end a little above the stem's foot: the rows between the
  // crown's bottom and the foot are stretched down the plant's stem, and a leaf in them
  // would draw a streak down to the ground.
  tStetec Stetec(size_t aSlozka) {
    const double spodek = aSlozka == skKmen ? Jednotka : fSilueta.Kmen() - MezeraNadPatouKmene * Jednotka;
    return tStetec(fSlozky[aSlozka], fVelikost, fSilueta.Vrsek(), spodek);
  }

  double R() { return fGenerator.Random(); }
  double Mezi(double a, double b) { return a + (b - a) * R(); }
  static QColor Seda(double g, double a = 1) {
    const int v = std::clamp(int(std::lround(g)), 0, 255);
    return QColor(v, v, v, std::clamp(int(std::lround(a * 255)), 0, 255));
  }
  // Lighter toward the upper left, where the light comes from.
  double Svetlo(QPointF b, double aZaklad, double aRozsah) const {
    const double x = (b.x() - Jednotka / 2) / std::max(fSilueta.Sirka(), 1.0);
    const double y = (b.y() - fSilueta.Vrsek()) / std::max(fSilueta.Spodek() - fSilueta.Vrsek(), 1.0);
    return aZaklad + aRozsah * std::clamp(0.5 - 0.35 * x - 0.45 * y, 0.0, 1.0);
  }

  // A tapering limb from a to b, drawn as round-capped pieces.
  void Vetev(QPainter& p, QPointF a, QPointF b, double w0, double w1, double aSed, double aOhyb = 0) {
    const int kusu = 8;
    const QPointF kolmice(-(b.y() - a.y()) * aOhyb, (b.x() - a.x()) * aOhyb);
    QPointF pred = a;
    for (int i = 1; i <= kusu; ++i) {
      const double t = double(i) / kusu;
      const QPointF bod = a + (b - a) * t + kolmice * (4 * t * (1 - t));
      QPen pero(Seda(aSed - 30 * t), w0 + (w1 - w0) * t, Qt::SolidLine, Qt::RoundCap);
      p.setPen(pero);
      p.drawLine(pred, bod);
      pred = bod;
    }
    p.setPen(Qt::NoPen);
  }

  void Kmen(double aVrchol, double aSirka) {
    tStetec s = Stetec(skKmen);
    const double x = Jednotka / 2, pata = fSilueta.Kmen();
    QPainterPath kmen;
    kmen.moveTo(x - aSirka * 1.5, pata);
    kmen.cubicTo(x - aSirka, pata - 30, x - aSirka, pata - 60, x - aSirka * 0.9, pata - 90);
    kmen.lineTo(x - aSirka * 0.35, aVrchol);
    kmen.lineTo(x + aSirka * 0.35, aVrchol);
    kmen.lineTo(x + aSirka * 0.9, pata - 90);
    kmen.cubicTo(x + aSirka, pata - 60, x + aSirka, pata - 30, x + aSirka * 1.5, pata);
    kmen.closeSubpath();
    QLinearGradient stin(x - aSirka, 0, x + aSirka, 0);
    stin.setColorAt(0, Seda(235));
    stin.setColorAt(1, Seda(140));
    s.p.setBrush(stin);
    s.p.drawPath(kmen);
    // Bark furrows.
    for (int i = 0; i < 14; ++i) {
      const double u = Mezi(-0.7, 0.7), y0 = Mezi(aVrchol, pata), y1 = y0 + Mezi(20, 70);
      s.p.setPen(QPen(Seda(110, 0.8), aSirka * 0.08));
      s.p.drawLine(QPointF(x + u * aSirka, y0), QPointF(x + u * aSirka * 0.95, std::min(y1, pata)));
    }
  }

  // Leaves of a broadleaved crown: a cluster of small ellipses around a point.
  void Trs(QPainter& p, QPointF c, double aPolomer, int aListu, double aZaklad, double aRozsah) {
    for (int i = 0; i < aListu; ++i) {
      const double u = R() * 2 * std::numbers::pi, d = std::sqrt(R()) * aPolomer;
      const QPointF b = c + QPointF(std::cos(u) * d, std::sin(u) * d * 0.85);
      p.save();
      p.translate(b);
      p.rotate(Mezi(0, 180));
      p.setBrush(Seda(Svetlo(b, aZaklad, aRozsah) + Mezi(-18, 18)));
      const double l = aPolomer * Mezi(0.28, 0.42);
      p.drawEllipse(QPointF(0, 0), l, l * 0.55);
      p.restore();
    }
  }

  void Olisteni(int aTrsuVzadu, int aTrsuVpredu, double aPolomer) {
    {
      tStetec s = Stetec(skZadniListy);
      for (int i = 0; i < aTrsuVzadu; ++i)
        Trs(s.p, fSilueta.NahodnyBod(fGenerator, aPolomer * 0.6), aPolomer, 14, 70, 110);
    }
    tStetec s = Stetec(skPredniListy);
    for (int i = 0; i < aTrsuVpredu; ++i) {
      const QPointF b = fSilueta.NahodnyBod(fGenerator, aPolomer * 0.5);
      // The middle stays thinner, so the trunk and branches show through.
      if (std::abs(b.x() - Jednotka / 2) < fSilueta.Sirka() * 0.25 && R() < 0.55) continue;
      Trs(s.p, b, aPolomer * 0.9, 12, 120, 135);
    }
  }

  void Vetve(int aPocet, double aSirka, double aOd, double aDo) {
    tStetec s = Stetec(skKmen);
    for (int i = 0; i < aPocet; ++i) {
      const double y0 = Mezi(aOd, aDo);
      const QPointF a(Jednotka / 2, y0);
      const double strana = i % 2 == 0 ? -1 : 1;
      const double yk = Mezi(fSilueta.Vrsek() + 20, y0 - 10);
      const QPointF b(Jednotka / 2 + strana * fSilueta.PolosirkaVeVysce(yk) * Mezi(0.55, 0.9), yk);
      Vetev(s.p, a, b, aSirka, aSirka * 0.2, 200, strana * 0.08);
      for (int j = 0; j < 3; ++j) {
        const double t = Mezi(0.35, 0.8);
        const QPointF z = a + (b - a) * t;
        const QPointF k = z + QPointF(strana * Mezi(20, 70), -Mezi(30, 90));
        if (fSilueta.Uvnitr(k.x(), k.y())) Vetev(s.p, z, k, aSirka * 0.35, aSirka * 0.1, 190);
      }
    }
  }

  void MalujListnac() {
    const double pata = fSilueta.Kmen(), spodek = fSilueta.Spodek();
    const double sirka = 16 + fSilueta.Sirka() * 0.03;
    Kmen(spodek - (spodek - fSilueta.Vrsek()) * 0.45, sirka);
    Vetve(9, sirka * 0.55, spodek - (spodek - fSilueta.Vrsek()) * 0.45, std::min(spodek + 10, pata - 40));
    Olisteni(int(fSilueta.Sirka() * 0.9), int(fSilueta.Sirka() * 0.55), 46);
  }

  // Drooping tiers of needles from the trunk to the outline.
  void Patra(QPainter& p, double aOd, double aDo, int aPater, double aZaklad, double aRozsah, bool aMezery) {
    for (int i = 0; i < aPater; ++i) {
      const double y = aOd + (aDo - aOd) * (i + Mezi(0.0, 0.6)) / aPater;
      const double sirka = fSilueta.PolosirkaVeVysce(y) * Mezi(0.85, 1.0);
      for (double strana : {-1.0, 1.0}) {
        if (aMezery && R() < 0.35) continue;
        const QPointF a(Jednotka / 2, y - 6);
        const QPointF konec(Jednotka / 2 + strana * sirka, y + sirka * 0.18 + 8);
        QPainterPath patro;
        patro.moveTo(a);
        patro.quadTo(QPointF(Jednotka / 2 + strana * sirka * 0.5, y - 14), konec);
        patro.quadTo(QPointF(Jednotka / 2 + strana * sirka * 0.55, y + 22), QPointF(Jednotka / 2, y + 26));
        patro.closeSubpath();
        p.setBrush(Seda(Svetlo(konec, aZaklad, aRozsah) * 0.9));
        p.drawPath(patro);
        // Needles as short strokes along the tier.
        for (int k = 0; k < 40; ++k) {
          const double t = R();
          const QPointF b(Jednotka / 2 + strana * sirka * t, y - 6 + (sirka * 0.18 + 14) * t * t + Mezi(-4, 12));
          p.setPen(QPen(Seda(Svetlo(b, aZaklad, aRozsah) + Mezi(-10, 40)), 2.2, Qt::SolidLine, Qt::RoundCap));
          p.drawLine(b, b + QPointF(strana * Mezi(6, 14), Mezi(4, 12)));
        }
        p.setPen(Qt::NoPen);
      }
    }
  }

  void MalujJehlican() {
    const double vrsek = fSilueta.Vrsek(), spodek = fSilueta.Spodek();
    Kmen(vrsek + 8, 10 + fSilueta.Sirka() * 0.02);
    const int pater = std::max(8, int((spodek - vrsek) / 22));
    {
      tStetec s = Stetec(skZadniListy);
      Patra(s.p, vrsek + 4, spodek - 8, pater, 60, 100, false);
    }
    tStetec s = Stetec(skPredniListy);
    Patra(s.p, vrsek + 14, spodek - 4, pater, 110, 140, true);
  }

  // Flat needle pads on bare limbs high above the ground.
  void MalujBorovici() {
    const double vrsek = fSilueta.Vrsek(), spodek = fSilueta.Spodek();
    const double sirka = 14 + fSilueta.Sirka() * 0.02;
    Kmen(vrsek + (spodek - vrsek) * 0.35, sirka);
    std::vector<QPointF> podusky;
    {
      tStetec s = Stetec(skKmen);
      for (int i = 0; i < 15; ++i) {
        const double y0 = Mezi(vrsek + (spodek - vrsek) * 0.35, spodek + 20);
        const double strana = i % 2 == 0 ? -1 : 1;
        const double yk = Mezi(vrsek + 15, y0 - 15);
        const QPointF k(Jednotka / 2 + strana * fSilueta.PolosirkaVeVysce(yk) * Mezi(0.4, 0.85), yk);
        Vetev(s.p, QPointF(Jednotka / 2, y0), k, sirka * 0.5, sirka * 0.18, 190, strana * 0.12);
        podusky.push_back(k);
        fMistaPlodu.push_back(k);
      }
    }
    for (int vrstva : {skZadniListy, skPredniListy}) {
      tStetec s = Stetec(size_t(vrstva));
      const bool vpredu = vrstva == skPredniListy;
      for (const QPointF& k : podusky)
        for (int i = 0; i < (vpredu ? 9 : 14); ++i) {
          const QPointF c = k + QPointF(Mezi(-80, 80), Mezi(-24, 12));
          if (!fSilueta.Uvnitr(c.x(), c.y())) continue;
          s.p.setBrush(Seda(Svetlo(c, vpredu ? 115 : 60, vpredu ? 130 : 100)));
          s.p.drawEllipse(c, Mezi(34, 56), Mezi(12, 20));
          for (int j = 0; j < 25; ++j) {
            const QPointF b = c + QPointF(Mezi(-36, 36), Mezi(-12, 6));
            s.p.setPen(QPen(Seda(Svetlo(b, vpredu ? 130 : 70, 120)), 2, Qt::SolidLine, Qt::RoundCap));
            s.p.drawLine(b, b + QPointF(Mezi(-6, 6), -Mezi(5, 12)));
          }
          s.p.setPen(Qt::NoPen);
        }
    }
  }

  // Arching limbs with strands of leaves hanging to the crown's edge.
  void MalujPrevisly() {
    const double vrsek = fSilueta.Vrsek(), spodek = fSilueta.Spodek(), pata = fSilueta.Kmen();
    const bool strom = pata - spodek > 20 || fDruh.Vrsek < 0.15;
    const double sirka = strom ? 16 + fSilueta.Sirka() * 0.03 : 8;
    const double vrchol = vrsek + (spodek - vrsek) * 0.18;
    if (strom) Kmen(vrchol, sirka);
    std::vector<std::pair<QPointF, QPointF>> oblouky;
    {
      tStetec s = Stetec(skKmen);
      for (int i = 0; i < 12; ++i) {
        const double strana = i % 2 == 0 ? -1 : 1;
        const QPointF a(Jednotka / 2 + (strom ? 0 : strana * Mezi(0, 30)), strom ? Mezi(vrchol, vrchol + 60) : pata);
        const QPointF k(Jednotka / 2 + strana * fSilueta.PolosirkaVeVysce(vrsek + 40) * Mezi(0.5, 1.0), vrsek + Mezi(0, 40));
        Vetev(s.p, a, k, sirka * 0.5, sirka * 0.15, 195, -strana * 0.15);
        oblouky.push_back({a, k});
      }
    }
    for (int vrstva : {skZadniListy, skPredniListy}) {
      tStetec s = Stetec(size_t(vrstva));
      const bool vpredu = vrstva == skPredniListy;
      for (int i = 0; i < (vpredu ? 70 : 110); ++i) {
        const double x = Jednotka / 2 + (R() * 2 - 1) * fSilueta.Sirka();
        double y = vrsek + Mezi(5, 50);
        while (y < spodek && !fSilueta.Uvnitr(x, y)) y += 8;
        if (y >= spodek) continue;
        // Down to near the edge of the crown below this column.
        double konec = y;
        while (konec < spodek && fSilueta.Uvnitr(x, konec + 8)) konec += 8;
        konec -= Mezi(0, 40);
        for (double yy = y; yy < konec; yy += 9) {
          const QPointF b(x + std::sin(yy * 0.03 + i) * 4, yy);
          s.p.setBrush(Seda(Svetlo(b, vpredu ? 115 : 65, vpredu ? 130 : 100) + Mezi(-12, 12)));
          s.p.save();
          s.p.translate(b);
          s.p.rotate(Mezi(60, 120));
          s.p.drawEllipse(QPointF(0, 0), 9, 3.5);
          s.p.restore();
        }
      }
    }
  }

  // Stems fanning from the ground, leaves down to it.
  void MalujKer() {
    const double vrsek = fSilueta.Vrsek(), pata = fSilueta.Kmen();
    {
      tStetec s = Stetec(skKmen);
      for (int i = 0; i < 11; ++i) {
        const QPointF a(Jednotka / 2 + Mezi(-18, 18), pata);
        const double yk = Mezi(vrsek + 25, (vrsek + pata) / 2);
        const QPointF k(Jednotka / 2 + (R() * 2 - 1) * fSilueta.PolosirkaVeVysce(yk) * 0.8, yk);
        Vetev(s.p, a, k, 10, 3, 200, Mezi(-0.1, 0.1));
      }
    }
    Olisteni(int(fSilueta.Sirka() * 1.1), int(fSilueta.Sirka() * 0.7), 38);
  }

  // A low mound of short stems along the ground.
  void MalujPlazivy() {
    const double vrsek = fSilueta.Vrsek(), pata = fSilueta.Kmen();
    const bool jehlice = fDruh.Kvety == false;
    {
      tStetec s = Stetec(skKmen);
      for (int i = 0; i < 10; ++i) {
        const double strana = i % 2 == 0 ? -1 : 1;
        const QPointF a(Jednotka / 2 + Mezi(-20, 20), pata);
        const QPointF k(Jednotka / 2 + strana * fSilueta.Sirka() * Mezi(0.5, 0.95), Mezi((vrsek + pata) / 2, pata - 5));
        Vetev(s.p, a, k, 7, 2.5, 200, strana * 0.1);
      }
    }
    for (int vrstva : {skZadniListy, skPredniListy}) {
      tStetec s = Stetec(size_t(vrstva));
      const bool vpredu = vrstva == skPredniListy;
      for (int i = 0; i < (vpredu ? 700 : 1100); ++i) {
        const QPointF b = fSilueta.NahodnyBod(fGenerator, 4);
        if (jehlice) {
          s.p.setPen(QPen(Seda(Svetlo(b, vpredu ? 120 : 65, 120) + Mezi(-10, 30)), 3.2, Qt::SolidLine, Qt::RoundCap));
          for (int j = 0; j < 4; ++j) {
            const QPointF z = b + QPointF(Mezi(-8, 8), Mezi(-4, 4));
            s.p.drawLine(z, z + QPointF(Mezi(-16, 16), -Mezi(4, 12)));
          }
          s.p.setPen(Qt::NoPen);
        } else {
          Trs(s.p, b, 18, 6, vpredu ? 120 : 70, vpredu ? 130 : 100);
        }
      }
    }
  }

  // Twining stems up a slim support, with leaves along them.
  void MalujPopinavy() {
    const double vrsek = fSilueta.Vrsek(), pata = fSilueta.Kmen();
    {
      tStetec s = Stetec(skKmen);
      s.p.setBrush(Seda(170));
      s.p.drawRect(QRectF(Jednotka / 2 - 6, vrsek, 12, pata - vrsek));
      for (int i = 0; i < 4; ++i) {
        QPainterPath lodyha;
        lodyha.moveTo(Jednotka / 2 + Mezi(-10, 10), pata);
        const double faze = Mezi(0, 6.28), amp = fSilueta.Sirka() * Mezi(0.3, 0.7);
        for (double y = pata; y > vrsek + 10; y -= 8)
          lodyha.lineTo(Jednotka / 2 + std::sin(y * 0.012 + faze) * amp * (pata - y) / (pata - vrsek), y);
        s.p.setPen(QPen(Seda(215), 6, Qt::SolidLine, Qt::RoundCap));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawPath(lodyha);
        s.p.setPen(Qt::NoPen);
      }
    }
    Olisteni(int(fSilueta.Sirka() * 1.2), int(fSilueta.Sirka() * 0.7), 30);
  }

  void MalujKvety() {
    tStetec s = Stetec(skKvety);
    const bool jehlice = fDruh.Styl == tStylNoveKresby::Jehlican || fDruh.Styl == tStylNoveKresby::Borovice;
    const double hustota = fDruh.Styl == tStylNoveKresby::Plazivy ? 0.35 : 1.0;
    const int pocet = int(fSilueta.Sirka() * (fDruh.Kvety ? 0.9 : 0.3) * hustota);
    for (int i = 0; i < pocet; ++i) {
      const QPointF c = fSilueta.NahodnyBod(fGenerator, 6);
      const double r = jehlice ? 3 : Mezi(5, 8);
      for (int k = 0; k < 5; ++k) {
        const double u = k * 2 * std::numbers::pi / 5 + i;
        s.p.setBrush(Seda(Mezi(215, 255)));
        s.p.drawEllipse(c + QPointF(std::cos(u) * r, std::sin(u) * r), r * 0.75, r * 0.75);
      }
      s.p.setBrush(Seda(150));
      s.p.drawEllipse(c, r * 0.45, r * 0.45);
    }
  }

  void MalujPlody() {
    tStetec s = Stetec(skPlody);
    const bool sisky = fDruh.Styl == tStylNoveKresby::Jehlican || fDruh.Styl == tStylNoveKresby::Borovice;
    const int pocet = fDruh.Plody ? int(fSilueta.Sirka() * 0.28) : int(fSilueta.Sirka() * 0.1);
    for (int i = 0; i < pocet; ++i) {
      // Where the plant says: cones under the pine's needle pads.
      const QPointF c = fMistaPlodu.empty() ? fSilueta.NahodnyBod(fGenerator, 10)
                                            : fMistaPlodu[size_t(i) % fMistaPlodu.size()] + QPointF(Mezi(-40, 40), Mezi(4, 22));
      if (sisky) {
        s.p.setBrush(Seda(190));
        s.p.drawEllipse(c, 6, 13);
        s.p.setBrush(Seda(130));
        for (int k = -2; k <= 2; ++k) s.p.drawRect(QRectF(c.x() - 5, c.y() + k * 4.5, 10, 1.6));
      } else {
        const double r = fDruh.Styl == tStylNoveKresby::Listnac && fDruh.Plody ? Mezi(11, 15) : Mezi(6, 9);
        QRadialGradient lesk(c - QPointF(r * 0.35, r * 0.35), r * 1.2);
        lesk.setColorAt(0, Seda(255));
        lesk.setColorAt(0.35, Seda(225));
        lesk.setColorAt(1, Seda(150));
        s.p.setBrush(lesk);
        s.p.drawEllipse(c, r, r);
      }
    }
  }

  // Layer 0 at the top; grey in every colour channel, alpha kept.
  QImage Sloz() const {
    QImage obraz(fVelikost, fVelikost * PocetSlozekNoveKresby, QImage::Format_ARGB32);
    for (int k = 0; k < PocetSlozekNoveKresby; ++k) {
      const QImage vrstva = fSlozky[size_t(k)].convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < fVelikost; ++y) {
        const QRgb* z = reinterpret_cast<const QRgb*>(vrstva.constScanLine(y));
        QRgb* c = reinterpret_cast<QRgb*>(obraz.scanLine(k * fVelikost + y));
        for (int x = 0; x < fVelikost; ++x) {
          const int g = qAlpha(z[x]) == 0 ? 0 : qGray(z[x]);
          c[x] = qRgba(g, g, g, qAlpha(z[x]));
        }
      }
    }
    return obraz;
  }

  const tDruhNoveKresby& fDruh;
  tSiluetaKoruny fSilueta;
  tGeneratorNahody fGenerator;
  Integer fVelikost;
  std::array<QImage, PocetSlozekNoveKresby> fSlozky;
  std::vector<QPointF> fMistaPlodu;
};

// The half-width of what is painted in the foliage and wood layers around a row of the
// picture (layer 0 at its top), as a fraction of the width: rows are warped by the crown
// over this width, so it must hold the leaves that reach past the outline.
double PolosirkaMalby(const QImage& aObraz, double aRadek) {
  const int w = aObraz.width();
  const int stred = int(aRadek * w);
  int nejdal = 0;
  for (int slozka = 0; slozka < 3; ++slozka)
    for (int y = std::max(0, stred - w / 100); y <= std::min(w - 1, stred + w / 100); ++y) {
      const QRgb* r = reinterpret_cast<const QRgb*>(aObraz.constScanLine(slozka * w + y));
      for (int x = 0; x < w; ++x)
        if (qAlpha(r[x]) > 64) nejdal = std::max(nejdal, std::abs(2 * x + 1 - w) / 2);
    }
  return double(nejdal) / w;
}

// The first row below every leaf, flower and fruit, as a fraction of the height: clusters
// reach past the outline's bottom, and the crown must hold them all.
double SpodekMalbyKoruny(const QImage& aObraz) {
  const int w = aObraz.width();
  for (int y = w - 1; y >= 0; --y)
    for (int slozka : {skZadniListy, skPredniListy, skKvety, skPlody}) {
      const QRgb* r = reinterpret_cast<const QRgb*>(aObraz.constScanLine(slozka * w + y));
      if (std::any_of(r, r + w, [](QRgb c) { return qAlpha(c) > 64; })) return double(y + 1) / w;
    }
  return 0;
}

tNovaKresbaParametry ParametryNoveKresby(const tDruhNoveKresby& aDruh, const tSiluetaKoruny& s, const QImage& aObraz) {
  tNovaKresbaParametry p;
  p.KmenX = 0.5F;
  p.KmenY = aDruh.Kmen;
  p.KorunaVrsek = aDruh.Vrsek;
  p.KorunaSpodek = Single(std::max(s.Spodek() / Jednotka, SpodekMalbyKoruny(aObraz)));
  // A band of no width would stretch its row without end.
  constexpr double nejmene = 0.02;
  for (Integer i = 0; i < tNovaKresbaParametry::PocetHodnotPasu; ++i) {
    const double radek = p.KorunaVrsek + i / 10.0 * (p.KorunaSpodek - p.KorunaVrsek);
    p.PasyKoruny[size_t(i)] = Single(std::max(PolosirkaMalby(aObraz, radek), nejmene));
  }
  // The stem's rows are scaled by the plant's lowest crown radii over this half-width: a
  // crown narrowing to its trunk would otherwise swell the trunk.
  double dole = 0;
  for (int i = 8; i <= 10; ++i) dole += p.PasyKoruny[size_t(i)];
  p.Polomer = Single(std::max(dole / 3, 0.5 * s.Sirka() / Jednotka));
  p.ObsahujeKmen = true;
  return p;
}

}  // namespace

tNamalovanaNovaKresba NamalujNovouKresbu(const tDruhNoveKresby& aDruh, Integer aVelikost) {
  tMalirNoveKresby malir(aDruh, aVelikost);
  tNamalovanaNovaKresba k;
  k.Obraz = malir.Namaluj();
  k.Parametry = ParametryNoveKresby(aDruh, malir.Silueta(), k.Obraz);
  return k;
}

void ZapisNoveKresby(const std::vector<tDruhNoveKresby>& aDruhy, const QString& aSlozka) {
  const QString parametry = aSlozka + QStringLiteral("Vdn/");
  if (!QDir().mkpath(parametry)) throw EFOpenError(parametry + QStringLiteral(": the folder cannot be made"));
  for (const tDruhNoveKresby& d : aDruhy) {
    for (Integer velikost : {256, 512, 1024, 2048}) {
      const QString slozka = aSlozka + QStringLiteral("Vdn%1/").arg(velikost, 4, 10, QLatin1Char('0'));
      if (!QDir().mkpath(slozka)) throw EFOpenError(slozka + QStringLiteral(": the folder cannot be made"));
      const tNamalovanaNovaKresba k = NamalujNovouKresbu(d, velikost);
      const QString soubor = slozka + QStringLiteral("n%1.png").arg(d.Id, 2, 10, QLatin1Char('0'));
      if (!k.Obraz.save(soubor, "PNG")) throw EWriteError(soubor + QStringLiteral(": the picture cannot be written"));
      if (velikost == 1024) k.Parametry.ZapisDoSouboru(parametry + QStringLiteral("n%1.dat").arg(d.Id, 2, 10, QLatin1Char('0')));
    }
  }
}
