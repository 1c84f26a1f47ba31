/*
 * Drives the dialog that adds or edits a user texture and checks its fields, saved files, messages
 * and modal result. The fixture points the global texture folders at a fresh directory, empties
 * the shared list of definitions and puts the folders back afterwards. An addition passes a
 * definition to Nastav, answers the file dialog through a planned step, fills in the fields and
 * calls aOkExecute. Nastav comes first for every form here.
 */
#include "widgets/TexturaVlastniForm.h"

#include "canvas/Obrazek.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "testing/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A data folder of its own with an empty list of user textures.
class TexturaVlastniForm : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = SlozkyTextur;
    // A new fixture object is built for each test, so the counter is static: the folders end in
    // 1/, 2/ and so on. In a shared folder, files left by one test would occupy names another
    // expects to be free.
    SlozkyTextur.Dat = DocasnaSlozkaTestu() + QString::number(++fCitac) + "/";
    SlozkyTextur.Textury = SlozkyTextur.Dat;
    QDir().mkpath(SlozkyTextur.VlastniTextury());
    DefiniceVlastnichTextur().Clear();
    ZaznamDialogu().Vymaz();
  }
  void TearDown() override {
    DefiniceVlastnichTextur().Clear();
    SlozkyTextur = fPuvodni;
    ZrusModalniKroky();
  }

  // Writes a one-colour picture outside the folder of user textures. QImage picks the format from
  // the extension, and a repeated name overwrites the earlier file. The duplicate test relies on
  // equal size and colour giving equal pixels.
  static QString Obrazek(const QString& aJmeno, int w, int h, QRgb aBarva = qRgb(90, 140, 60)) {
    const QString soubor = SlozkyTextur.Dat + "obrazky/" + aJmeno;
    QDir().mkpath(SlozkyTextur.Dat + "obrazky");
    QImage o(w, h, QImage::Format_RGB888);
    o.fill(aBarva);
    EXPECT_TRUE(o.save(soubor));
    return soubor;
  }

  // Chooses the file in the file-open dialog, or cancels it for an empty name.
  static bool Vyber(TTexturaVlastniForm& f, const QString& aSoubor) {
    // Has to be planned before VyberObrazek, which does not return until the file dialog is
    // closed.
    NaplanujModalniKrok([aSoubor](QDialog& d) {
      if (aSoubor.isEmpty()) return StiskniEsc(d);
      static_cast<QFileDialog&>(d).selectFile(aSoubor);
      UkonciModalne(d, mrOk);
    });
    return f.VyberObrazek();
  }

  // Adds a picture as the dialog does after OK.
  static TModalResult Pridej(const QString& aObrazek, const QString& aNazev, tDefiniceVlastniTextury& d) {
    TTexturaVlastniForm f;
    f.Nastav(&d, true);
    if (!Vyber(f, aObrazek)) return mrCancel;
    f.eNazev->setText(aNazev);
    f.eKategorie->setCurrentText("Dlažby");
    f.eSirka->setText("2");
    // A refused OK may leave by EAbort; swallowing it lets the caller judge by ModalResult.
    try {
      f.aOkExecute();
    } catch (const EAbort&) {
    }
    return f.ModalResult();
  }

  tSlozkyTextur fPuvodni;
  static inline int fCitac = 0;
};

}  // namespace

TEST_F(TexturaVlastniForm, PictureSizesAreChecked) {
  // Both limits are inclusive. Each refused row breaks only one side, so width and height are each
  // shown to be checked.
  const struct {
    int w, h;
    bool Prijat;
  } pripady[] = {{8, 8192, true}, {8192, 8, true}, {7, 100, false}, {100, 8193, false}};
  for (const auto& p : pripady) {
    tDefiniceVlastniTextury d;
    TTexturaVlastniForm f;
    f.Nastav(&d, true);
    ZaznamDialogu().Vymaz();
    EXPECT_EQ(Vyber(f, Obrazek("p.png", p.w, p.h)), p.Prijat) << p.w << "x" << p.h;
    if (p.Prijat) {
      EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
      EXPECT_EQ(f.eSirkaNova->text(), QString::number(p.w));
    } else {
      EXPECT_EQ(ZaznamDialogu().Texty(),
                QStringList(QStringLiteral("Šířka (%1) i výška (%2) textury v pixelech musí být v rozmezí od 8 do 8192.")
                                .arg(p.w)
                                .arg(p.h)));
    }
  }
  // Pictures whose header alone breaks the rule are refused at once, never decoded: a few
  // bytes claiming 30000 × 30000 pixels would take gigabytes and a minute.
  const struct {
    const char* Nazev;
    QByteArray Data;
    int w, h;
  } hlavicky[] = {{"obri.png", PngSeLzivymiRozmery(30000, 30000), 30000, 30000},
                  {"siroka.jpg", JpgSeLzivymiRozmery(9000, 100, false), 9000, 100}};
  for (const auto& p : hlavicky) {
    // The valid 8 × 8 picture only supplies a path: WriteOnly truncates it before the false header
    // is written. At that size it would be accepted, so the refusal comes from the new bytes.
    const QString soubor = Obrazek(QLatin1String(p.Nazev), 8, 8);
    QFile z(soubor);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write(p.Data);
    z.close();
    tDefiniceVlastniTextury d;
    TTexturaVlastniForm f;
    f.Nastav(&d, true);
    ZaznamDialogu().Vymaz();
    QElapsedTimer cas;
    cas.start();
    EXPECT_FALSE(Vyber(f, soubor)) << p.Nazev;
    EXPECT_LT(cas.elapsed(), 2000) << p.Nazev;
    EXPECT_EQ(ZaznamDialogu().Texty(),
              QStringList(QStringLiteral("Šířka (%1) i výška (%2) textury v pixelech musí být v rozmezí od 8 do 8192.")
                              .arg(p.w)
                              .arg(p.h)));
    EXPECT_FALSE(f.Obr) << "not decoded";
  }
  tDefiniceVlastniTextury d;
  TTexturaVlastniForm f;
  f.Nastav(&d, true);
  EXPECT_FALSE(Vyber(f, {})) << "a cancelled file dialog";
}

TEST_F(TexturaVlastniForm, NameSizeHeightAndDuplicates) {
  // Free names: Dlazba.bmp exists, so does Dlazba-2.png.
  QFile(SlozkyTextur.VlastniTextury() + "Dlazba.bmp").open(QIODevice::WriteOnly);
  // Only the name matters, so the file stays empty. The extension does not count: Dlazba and
  // Dlazba-2 are both taken, and Dlazba.jpg therefore becomes Dlazba-3.bmp.
  QFile(SlozkyTextur.VlastniTextury() + "Dlazba-2.png").open(QIODevice::WriteOnly);
  // On the heap because the list takes it over through a unique_ptr below, once the form is gone.
  tDefiniceVlastniTextury* prvni = new tDefiniceVlastniTextury;
  {
    TTexturaVlastniForm f;
    f.Nastav(prvni, true);
    ASSERT_TRUE(Vyber(f, Obrazek("Dlazba.jpg", 200, 100)));
    EXPECT_EQ(f.eSoubor->text(), "Dlazba-3.bmp");
    f.eSirka->setText("2");
    // The height follows the picture's proportions as soon as the width changes: 2 × 100 / 200 =
    // 1.
    EXPECT_EQ(f.eVyska->text(), "1");
    f.eNazev->setText("Dlažba");
    f.eKategorie->setCurrentText("Dlažby");
    f.aOkExecute();
    EXPECT_EQ(f.ModalResult(), mrOk);
  }
  EXPECT_EQ(prvni->Soubor, "Dlazba-3.bmp");
  EXPECT_DOUBLE_EQ(prvni->SirkaM, 2);
  EXPECT_DOUBLE_EQ(prvni->VyskaM, 1);
  const tObrazek ulozeny(SlozkyTextur.VlastniTextury() + "Dlazba-3.bmp", false, 0, 0, false, 0, 255, false, 0);
  EXPECT_EQ(ulozeny.Width(), 200);
  DefiniceVlastnichTextur().Pridej(std::unique_ptr<tDefiniceVlastniTextury>(prvni));

  // The same picture again under another name: refused, and its new file is gone.
  tDefiniceVlastniTextury druha;
  ZaznamDialogu().Vymaz();
  // Size and colour match Dlazba.jpg while file name and title differ, so the refusal rests on the
  // picture itself.
  EXPECT_EQ(Pridej(Obrazek("Jina.jpg", 200, 100), "Jiná", druha), mrCancel);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList("Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti (kategorie \"Dlažby\", "
                        "název \"Dlažba\")."));
  EXPECT_FALSE(QFile::exists(SlozkyTextur.VlastniTextury() + "Jina.bmp"));
  EXPECT_TRUE(QFile::exists(SlozkyTextur.VlastniTextury() + "Dlazba-3.bmp"));

  // Widths of 0 and 0,005 become a centimetre; empty fields keep the dialog open.
  for (const char* sirka : {"0", "0.005"}) {
    tDefiniceVlastniTextury d;
    TTexturaVlastniForm f;
    f.Nastav(&d, true);
    ASSERT_TRUE(Vyber(f, Obrazek(QStringLiteral("s%1.png").arg(sirka), 10, 20, qRgb(1, 2, 3))));
    f.eNazev->setText("N");
    f.eKategorie->setCurrentText("K");
    f.eSirka->setText(QString::fromLatin1(sirka));
    f.aOkExecute();
    // The width is raised to 0.01 first and the height is derived from it: 0.01 × 20 / 10 = 0.02.
    EXPECT_DOUBLE_EQ(d.SirkaM, 0.01) << sirka;
    EXPECT_DOUBLE_EQ(d.VyskaM, 0.02) << sirka;
    QFile::remove(SlozkyTextur.VlastniTextury() + d.Soubor);
  }
  tDefiniceVlastniTextury prazdna;
  TTexturaVlastniForm f;
  f.Nastav(&prazdna, true);
  ZaznamDialogu().Vymaz();
  // Nothing was chosen or typed, so OK throws and the result stays mrNone.
  EXPECT_THROW(f.aOkExecute(), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList("Umístění, název, kategorie i šířka musí být vyplněny."));
  EXPECT_EQ(f.ModalResult(), mrNone);
}

TEST_F(TexturaVlastniForm, EditingKeepsTheFileName) {
  tDefiniceVlastniTextury d;
  ASSERT_EQ(Pridej(Obrazek("Kura.png", 64, 32), "Kůra", d), mrOk);
  TTexturaVlastniForm f;
  f.Nastav(&d, false);
  EXPECT_EQ(f.eSoubor->text(), "Kura.bmp");
  EXPECT_EQ(f.eSirkaPuvodni->text(), "?");
  EXPECT_EQ(f.eSirkaNova->text(), "64");
  f.eNazev->setText("Kůra borovice");
  f.aOkExecute();
  EXPECT_EQ(f.ModalResult(), mrOk);
  // A new title does not rename the file, so the definition still points to the stored BMP.
  EXPECT_EQ(d.Soubor, "Kura.bmp");
  EXPECT_EQ(d.Nazev, "Kůra borovice");
  EXPECT_TRUE(QFile::exists(SlozkyTextur.VlastniTextury() + "Kura.bmp"));
}
