// Draws the program's own plant pictures ("Fotografie TVL") for about forty plants of
// the plant list, a habit picture and, for flowering plants, a flower picture each, into
// the folder Foto of the program folder, with their index FotkyTvl.dat:
//   tvl_vytvor_fotky_tvl <plant list .csv> <program folder>
// They are drawings from the plant's own sizes and colours and say so in their caption,
// so that the photo strip and the quiz work before the user links any photos.
#include "databanks/KresleniDrevin.h"
#include "databanks/PripojeneFotky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"
#include "tools/VychoziDreviny.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int PocetRostlin = 40;
constexpr int SirkaKresby = 640;
constexpr int VyskaKresby = 480;

QColor BarvaZPalety(Byte aIndex, QColor aVychozi) {
  const TAlphaColor c = DejBarvuPalety(aIndex);
  return c == 0 ? aVychozi : QColor::fromRgba(c | 0xFF000000u);
}

void Popisek(QPainter& p, const QString& aText) {
  QFont pismo(QStringLiteral("DejaVu Sans"));
  pismo.setPixelSize(18);
  p.setFont(pismo);
  const QRect pruh(0, VyskaKresby - 34, SirkaKresby, 34);
  p.fillRect(pruh, QColor(255, 255, 255, 210));
  p.setPen(QColor(40, 40, 40));
  p.drawText(pruh.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, aText);
}

QImage KresbaHabitu(const tDrevina& d, QRandomGenerator& aNahoda) {
  QImage obraz(SirkaKresby, VyskaKresby, QImage::Format_RGB888);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient nebe(0, 0, 0, VyskaKresby);
  nebe.setColorAt(0, QColor(150, 195, 235));
  nebe.setColorAt(1, QColor(225, 238, 245));
  p.fillRect(obraz.rect(), nebe);
  const int zem = VyskaKresby - 90;
  p.fillRect(0, zem, SirkaKresby, VyskaKresby - zem, QColor(120, 150, 80));
  // The summer colour of the leaves.
  const QColor listy = BarvaZPalety(d.JeTrvalka() ? d.TrvCha.BarvaOlisteni : d.Cha.kListy[6], QColor(70, 130, 50));
  const bool trvalka = d.JeTrvalka();
  // Taller plants fill more of the picture; the crown keeps the plant's proportions.
  const double vyska = trvalka ? 120 : std::clamp(d.Cha.Vyska / 3000.0, 0.35, 1.0) * (zem - 30);
  const double sirka = trvalka ? 200 : std::clamp(vyska * d.Cha.Sirka / std::max<double>(d.Cha.Vyska, 1), 40.0, 560.0);
  const double stred = SirkaKresby / 2.0;
  if (!trvalka) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 80, 50));
    p.drawRect(QRectF(stred - vyska / 40 - 3, zem - vyska * 0.4, vyska / 20 + 6, vyska * 0.4));
  }
  const QRectF koruna(stred - sirka / 2, zem - vyska, sirka, trvalka ? vyska : vyska * 0.78);
  p.setPen(QPen(listy.darker(140), 2));
  p.setBrush(listy);
  p.drawEllipse(koruna);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 60; ++i) {
    const double u = aNahoda.generateDouble() * 2 * M_PI, r = std::sqrt(aNahoda.generateDouble()) * 0.45;
    const QPointF bod(koruna.center().x() + std::cos(u) * r * koruna.width(),
                      koruna.center().y() + std::sin(u) * r * koruna.height());
    p.setBrush(aNahoda.bounded(2) ? listy.lighter(120) : listy.darker(125));
    p.drawEllipse(bod, koruna.width() / 14, koruna.height() / 14);
  }
  // No name in the picture: the quiz shows these and asks for it.
  Popisek(p, QStringLiteral("Kresba"));
  return obraz;
}

QImage KresbaKvetu(QColor aKvety, QRandomGenerator& aNahoda) {
  QImage obraz(SirkaKresby, VyskaKresby, QImage::Format_RGB888);
  obraz.fill(QColor(60, 105, 50));
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 7; ++k) {
    const QPointF stred(60 + aNahoda.bounded(SirkaKresby - 120), 60 + aNahoda.bounded(VyskaKresby - 160));
    const double r = 25 + aNahoda.bounded(30);
    p.setPen(QPen(aKvety.darker(150), 1.5));
    p.setBrush(aKvety);
    for (int l = 0; l < 5; ++l) {
      const double u = l * 2 * M_PI / 5;
      p.drawEllipse(QPointF(stred.x() + std::cos(u) * r * 0.6, stred.y() + std::sin(u) * r * 0.6), r * 0.5, r * 0.5);
    }
    p.setBrush(QColor(240, 200, 40));
    p.drawEllipse(stred, r * 0.3, r * 0.3);
  }
  Popisek(p, QStringLiteral("Kresba květu"));
  return obraz;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <plant list .csv> <program folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(QString::fromLocal8Bit(argv[1]));
    const QString program = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + u'/';
    const QString slozka = program + QStringLiteral("Foto/");
    QDir(slozka).removeRecursively();
    QDir().mkpath(slozka);
    tFotkyVlastni fotky(QStringLiteral("Fotografie TVL"), QStringLiteral("FotkyTvl"), slozka);
    QRandomGenerator nahoda(2026);
    // Spread over the whole list, so that both woody plants and perennials have some.
    const size_t krok = std::max<size_t>(1, dreviny.size() / PocetRostlin);
    int pocet = 0;
    for (size_t i = 0; i < dreviny.size() && pocet < PocetRostlin; i += krok, ++pocet) {
      const tDrevina& d = dreviny[i].Drevina;
      const auto pridej = [&](const QImage& aObraz, const QString& aJmeno, tTypyFotek aTyp, const QString& aPopis) {
        UlozJpgDoSouboru(aObraz, slozka + aJmeno, 85);
        auto f = std::make_unique<tFotkaVlastni>(&fotky);
        f->NastavVlastnosti(aJmeno, aPopis, aTyp);
        f->RostlinaSkupina = static_cast<Byte>(DejZakladniTyp(d));
        f->fRostlinaZadal = d.Zadal & 0x7FFF;
        f->fRostlinaCislo = d.Cislo & 0x7FFF;
        fotky.AddItem(std::move(f));
      };
      pridej(KresbaHabitu(d, nahoda), QStringLiteral("%1_habitus.jpg").arg(d.Cislo), tfHabitus,
             QStringLiteral("kresba habitu"));
      const TAlphaColor kvety = d.DejHlavniBarvuKvetuBgra();
      if (kvety != 0)
        pridej(KresbaKvetu(QColor::fromRgba(kvety | 0xFF000000u), nahoda), QStringLiteral("%1_kvet.jpg").arg(d.Cislo),
               tfKvety, QStringLiteral("kresba květu"));
    }
    TMemoryStream index;
    fotky.Put(index);
    index.SaveToFile(program + QStringLiteral("FotkyTvl.dat"));
    std::printf("FotkyTvl.dat: %d pictures of %d plants\n", fotky.Count(), pocet);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
