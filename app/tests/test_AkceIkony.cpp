#include "app/AkceIkony.h"
#include "app/DokovaniOkna.h"
#include "app/AkceTabulka.h"
#include "app/MainForm.h"
#include "core/Slozky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QToolButton>

#include <memory>

namespace {

// The work an action does: two actions that send the same command or open the same menu
// from two places may show one picture.
QString Prace(const QString& aAkce) {
  for (const auto* skupiny : {&SkupinyAkci(), &SkupinyVkladani()})
    for (const tSkupinaAkci& skupina : *skupiny)
      for (const tRadekAkce& r : skupina.Radky) {
        if (aAkce != QLatin1String(r.Jmeno)) continue;
        if (r.Druh == tDruhAkce::Nabidka) return QStringLiteral("menu ") + QLatin1String(r.Nabidka);
        if (r.Cislo != 0) return QStringLiteral("command %1/%2").arg(r.Cislo).arg(r.Parametr);
      }
  return aAkce;
}

QImage Obrazek(const QIcon& aIkona, int aVelikost, qreal aPomer = 1) {
  return aIkona.pixmap(QSize(aVelikost, aVelikost), aPomer).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The share of the picture's pixels that are not transparent.
double Pokryti(const QImage& aObrazek) {
  int pokryte = 0;
  for (int y = 0; y < aObrazek.height(); ++y)
    for (int x = 0; x < aObrazek.width(); ++x) pokryte += qAlpha(aObrazek.pixel(x, y)) > 64;
  return double(pokryte) / (aObrazek.width() * aObrazek.height());
}

class AkceIkonyTest : public ::testing::Test {
protected:
  void SetUp() override {
    fSlozkaDat = SlozkaDat;
    SlozkaDat = SlozkaDatSestaveni();
    Hlavni = std::make_unique<TMainForm>();
  }
  void TearDown() override {
    Hlavni.reset();
    SlozkaDat = fSlozkaDat;
  }

  // Every action the main window knows by name, but the recent files, which show names.
  QList<QAction*> Akce() const {
    QList<QAction*> akce;
    for (QAction* a : Hlavni->findChildren<QAction*>())
      if (!a->objectName().isEmpty() && Hlavni->Akce(a->objectName()) == a && !a->objectName().startsWith("RecFile"))
        akce.push_back(a);
    std::sort(akce.begin(), akce.end(), [](QAction* a, QAction* b) { return a->objectName() < b->objectName(); });
    return akce;
  }

  std::unique_ptr<TMainForm> Hlavni;
  QString fSlozkaDat;
};

TEST_F(AkceIkonyTest, EveryActionAndButtonShowsAPictureOfItsOwn) {
  const QList<QAction*> akce = Akce();
  ASSERT_GT(akce.size(), 250);
  QHash<QByteArray, QString> videne;
  for (QAction* a : akce) {
    const QString jmeno = a->objectName();
    ASSERT_FALSE(a->icon().isNull()) << jmeno.toStdString();
    const QImage obrazek = Obrazek(a->icon(), 16);
    EXPECT_GT(Pokryti(obrazek), 0.08) << jmeno.toStdString();
    const QByteArray pixely(reinterpret_cast<const char*>(obrazek.constBits()), obrazek.sizeInBytes());
    const QString drivejsi = videne.value(pixely);
    if (!drivejsi.isEmpty())
      EXPECT_EQ(Prace(jmeno), Prace(drivejsi)) << jmeno.toStdString() << " looks like " << drivejsi.toStdString();
    videne.insert(pixely, jmeno);
  }
  // The buttons of the tool bars, side panels and status bar show their actions.
  Hlavni->show();
  int tlacitek = 0;
  for (QToolButton* b : Hlavni->findChildren<QToolButton*>())
    if (b->defaultAction() && Hlavni->Akce(b->defaultAction()->objectName()) == b->defaultAction()) {
      EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
      ++tlacitek;
    }
  EXPECT_GT(tlacitek, 100);
}

TEST_F(AkceIkonyTest, PicturesComeFromTheIconThemeOrFromDrawingsInTheDataFolder) {
  QSet<QString> pouzite;
  for (QAction* a : Akce()) {
    const QString jmeno = a->objectName();
    const QString motiv = MotivIkonyAkce(jmeno);
    if (!motiv.isEmpty()) {
      EXPECT_TRUE(QIcon::hasThemeIcon(motiv)) << motiv.toStdString();
      EXPECT_EQ(a->icon().name(), motiv) << jmeno.toStdString();
      continue;
    }
    const QString soubor = SouborIkonyAkce(jmeno);
    EXPECT_TRUE(soubor.startsWith(SlozkaDatSestaveni() + "Ikony/")) << soubor.toStdString();
    QSvgRenderer kresba(soubor);
    ASSERT_TRUE(kresba.isValid()) << soubor.toStdString();
    // One grid for all, so that lines are equally strong on every button.
    EXPECT_EQ(kresba.viewBoxF(), QRectF(0, 0, 24, 24)) << soubor.toStdString();
    pouzite.insert(QFileInfo(soubor).fileName());
  }
  // The tool windows' switch between a window and the panel has its two drawings.
  for (const bool dokovan : {false, true}) pouzite.insert(QFileInfo(tDokovaniOkna::SouborIkonyPrepnuti(dokovan)).fileName());
  // No drawing is left behind that no action shows.
  const QStringList kresby = QDir(SlozkaIkon()).entryList({QStringLiteral("*.svg")}, QDir::Files);
  for (const QString& k : kresby) EXPECT_TRUE(pouzite.contains(k)) << k.toStdString();
  EXPECT_EQ(kresby.size(), pouzite.size());
}

// A contact sheet of every picture at 16, 24 and 32 pixels and at 32 on a double-density
// screen, written to the test's temporary folder.
TEST_F(AkceIkonyTest, ContactSheetOfAllPictures) {
  const QList<QAction*> akce = Akce();
  const int sloupcu = 4, sirka = 300, vyska = 72;
  QImage arch(sloupcu * sirka, int((akce.size() + sloupcu - 1) / sloupcu) * vyska, QImage::Format_ARGB32);
  arch.fill(QColor(246, 246, 246));
  QPainter p(&arch);
  QFont pismo = p.font();
  pismo.setPixelSize(11);
  p.setFont(pismo);
  for (qsizetype i = 0; i < akce.size(); ++i) {
    const QPoint roh(int(i % sloupcu) * sirka + 4, int(i / sloupcu) * vyska + 4);
    int x = roh.x();
    for (int velikost : {16, 24, 32}) {
      p.drawImage(QPoint(x, roh.y()), Obrazek(akce[i]->icon(), velikost));
      x += velikost + 6;
    }
    QImage ostre = Obrazek(akce[i]->icon(), 32, 2);
    EXPECT_EQ(ostre.size(), QSize(64, 64)) << akce[i]->objectName().toStdString();
    // Shown pixel for pixel.
    ostre.setDevicePixelRatio(1);
    p.drawImage(QPoint(x, roh.y()), ostre);
    p.setPen(Qt::black);
    x += 70;
    p.drawText(QRect(x, roh.y(), roh.x() + sirka - x - 4, 64), Qt::AlignVCenter | Qt::TextWrapAnywhere,
               akce[i]->objectName());
  }
  p.end();
  EXPECT_TRUE(arch.save(DocasnaSlozkaTestu() + "Ikony.png"));
}

}  // namespace
