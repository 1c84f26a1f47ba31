// Cadastral parcels as a user imports them: the plan window's command opens the import
// dialog, the file is found and opened, its municipalities and areas are listed, and the
// parcels land in the plan at their places, as one step to undo, drawn and kept in the
// project file. Damaged files are refused and change nothing.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "core/Slozky.h"
#include "editors/ImportRuianForm.h"
#include "elements/KodyPrvku.h"
#include "elements/RuianParcela.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

struct tParcelaSouboru {
  const char* Kmenove;
  Double Vychod, Sever;
};

// An exchange file of two cadastral areas of one municipality whose parcels lie the given
// metres east and north of 50° N, 14.5° E.
QByteArray VymennySoubor(std::initializer_list<tParcelaSouboru> aParcely) {
  QByteArray x =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vf:VymennyFormat "
      "xmlns:vf=\"urn:cz:isvs:ruian:schemas:VymennyFormatTypy:v1\" xmlns:obi=\"urn:cz:isvs:ruian:schemas:ObecIntTypy:v1\" "
      "xmlns:kui=\"urn:cz:isvs:ruian:schemas:KatUzIntTypy:v1\" xmlns:pai=\"urn:cz:isvs:ruian:schemas:ParcelaIntTypy:v1\" "
      "xmlns:gml=\"http://www.opengis.net/gml/3.2\"><vf:Data>\n"
      "<vf:Obce><vf:Obec gml:id=\"OB.1\"><obi:Kod>599999</obi:Kod><obi:Nazev>Zelená Lhota</obi:Nazev></vf:Obec></vf:Obce>\n"
      "<vf:KatastralniUzemi><vf:KatastralniUzemi gml:id=\"KU.1\"><kui:Kod>799991</kui:Kod><kui:Nazev>Zelená Lhota"
      "</kui:Nazev></vf:KatastralniUzemi><vf:KatastralniUzemi gml:id=\"KU.2\"><kui:Kod>799992</kui:Kod>"
      "<kui:Nazev>Podhájí u Zelené Lhoty</kui:Nazev></vf:KatastralniUzemi></vf:KatastralniUzemi>\n<vf:Parcely>\n";
  int n = 0;
  for (const tParcelaSouboru& p : aParcely) {
    ++n;
    tBod jtsk;
    PrevedLokalniSouradniceNaJtsk(50, 14.5, p.Vychod, p.Sever, jtsk);
    x += QStringLiteral("<vf:Parcela gml:id=\"PA.%1\"><pai:KmenoveCislo>%2</pai:KmenoveCislo>"
                        "<pai:VymeraParcely>350</pai:VymeraParcely><pai:KatastralniUzemi><kui:Kod>%3</kui:Kod>"
                        "</pai:KatastralniUzemi><pai:Geometrie><pai:DefinicniBod><gml:Point gml:id=\"DPA.%1\" "
                        "srsName=\"urn:ogc:def:crs:EPSG::5514\" srsDimension=\"2\"><gml:pos>%4 %5</gml:pos></gml:Point>"
                        "</pai:DefinicniBod></pai:Geometrie></vf:Parcela>\n")
             .arg(n)
             .arg(QString::fromLatin1(p.Kmenove))
             .arg(799990 + n % 2 + 1)
             .arg(-jtsk.xx, 0, 'f', 3)
             .arg(-jtsk.yy, 0, 'f', 3)
             .toUtf8();
  }
  return x + "</vf:Parcely></vf:Data></vf:VymennyFormat>\n";
}

// Kept for a look when TVL_GL_SNIMKY names a folder.
void UlozSnimek(const QImage& aObraz, const char* aJmeno) {
  if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
    aObraz.save(QString::fromLocal8Bit(slozka) + u'/' + QLatin1String(aJmeno));
}

QStringList Polozky(const QListWidget* aSeznam) {
  QStringList t;
  for (int i = 0; i < aSeznam->count(); ++i) t << aSeznam->item(i)->text();
  return t;
}

class ImportRuian : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    Slozka = DocasnaSlozkaTestu();
    SlozkaAutomatickehoUkladani = Slozka + QStringLiteral("auto/");
    QDir().mkpath(SlozkaAutomatickehoUkladani);
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(900, 650);
    Hlavni->show();
    Hlavni->NovyProjekt();
    Okno = dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno());
    ASSERT_NE(Okno, nullptr);
    Pr().Vykres->GpsPoziceSirka = 50;
    Pr().Vykres->GpsPoziceDelka = 14.5;
  }
  void TearDown() override {
    ZrusModalniKroky();
    Hlavni.reset();
    NastavVychoziModalniKrok(nullptr);
  }

  tProjekt& Pr() const { return *Okno->Projekt(); }
  QString Uloz(const char* aJmeno, const QByteArray& aData) const {
    const QString soubor = Slozka + QString::fromLatin1(aJmeno);
    QFile f(soubor);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aData);
    return soubor;
  }
  static std::vector<const tRuianParcela*> Parcely(const tProjekt& aProjekt) {
    std::vector<const tRuianParcela*> v;
    for (Integer i = 0; i < aProjekt.VsechnyPrvky->GetCount(); ++i)
      if (const auto* p = dynamic_cast<const tRuianParcela*>(aProjekt.VsechnyPrvky->GetItem(i))) v.push_back(p);
    return v;
  }

  QString Slozka;
  std::unique_ptr<TMainForm> Hlavni;
  TZobrazeniForm* Okno = nullptr;
};

}  // namespace

TEST_F(ImportRuian, ParcelsLandAtTheirPlacesAsOneStepAreDrawnAndKeptInTheProjectFile) {
  const QString soubor =
      Uloz("parcely.xml", VymennySoubor({{"101", 30, 20}, {"12a", 5, 5}, {"102", -45, -12}}));
  const Integer krokuPred = Pr().UndoData->Count();
  NaplanujModalniKrok([&](QDialog& d) {
    auto* f = dynamic_cast<TImportRuianForm*>(&d);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Import podkladů z RÚIAN / ČÚZK"));
    // With an empty file box opening the file looks for it first.
    NaplanujModalniKrok([&](QDialog& o) {
      auto& dialog = dynamic_cast<QFileDialog&>(o);
      EXPECT_EQ(dialog.nameFilters(),
                (QStringList{QStringLiteral("Soubory XML (*.xml *.xml.gz)"), QStringLiteral("Všechny soubory (*)")}));
      dialog.selectFile(soubor);
      UkonciModalne(o, mrOk);
    });
    f->aOtevritSoubor->trigger();
    EXPECT_EQ(f->eSoubor->text(), soubor);
    EXPECT_EQ(Polozky(f->eBoxObce), QStringList{QStringLiteral("Zelená Lhota")});
    EXPECT_EQ(Polozky(f->eBoxKatastralniUzemi),
              (QStringList{QStringLiteral("Zelená Lhota"), QStringLiteral("Podhájí u Zelené Lhoty")}));
    EXPECT_TRUE(f->aImport->isEnabled());
    EXPECT_TRUE(f->aZavritSoubor->isEnabled());
    EXPECT_FALSE(f->aOtevritSoubor->isEnabled());
    EXPECT_FALSE(f->aNajitSoubor->isEnabled());
    EXPECT_TRUE(f->eSoubor->isReadOnly());
    UlozSnimek(f->grab().toImage(), "dialog.png");
    f->aImport->trigger();
  });
  PosliPrikazOknu(Okno, 1152);
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join(u'|').toStdString();

  // The parcel whose number is no number is left out; the others stand where the file
  // puts them, as the square every new parcel starts with.
  auto parcely = Parcely(Pr());
  ASSERT_EQ(parcely.size(), 2u);
  EXPECT_NEAR(parcely[0]->X, 30, 0.02);
  EXPECT_NEAR(parcely[0]->Y, 20, 0.02);
  EXPECT_NEAR(parcely[1]->X, -45, 0.02);
  EXPECT_NEAR(parcely[1]->Y, -12, 0.02);
  EXPECT_NE(parcely[0]->IdPrvku(), parcely[1]->IdPrvku());
  EXPECT_EQ(parcely[0]->DejLomenouCaru(0).Vrcholy,
            (std::vector<tVrchol>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}));
  EXPECT_TRUE(Pr().Zmeneno());
  EXPECT_EQ(Pr().UndoData->Count(), krokuPred + 1);

  // Drawn in the plan: the outline of each parcel in the parcels' colour on the ground.
  Okno->NastavMeritko(1000);
  Okno->Platno()->PosunX = -7.5;
  Okno->Platno()->PosunY = 4;
  Okno->PrepocitejPlatno(true);
  QApplication::processEvents();
  const QImage obraz = Okno->PaintBox->grab().toImage();
  UlozSnimek(obraz, "parcely.png");
  const QRgb pozadi = obraz.pixel(2, 2);
  for (const tRuianParcela* p : parcely) {
    Integer x = 0, y = 0, stredX = 0, stredY = 0;
    Okno->ProjektNaPixel(p->X - 1, p->Y, x, y);
    Okno->ProjektNaPixel(p->X, p->Y, stredX, stredY);
    int obrysu = 0;
    for (int dx = -1; dx <= 1; ++dx) obrysu += obraz.pixel(x + dx, y) != pozadi;
    EXPECT_GT(obrysu, 0) << p->X;
    EXPECT_EQ(obraz.pixel(stredX, stredY), pozadi) << p->X;
  }

  // Undo takes both parcels away at once, redo brings them back.
  Pr().Undo(*Okno);
  EXPECT_TRUE(Parcely(Pr()).empty());
  Pr().Redo(*Okno);
  ASSERT_EQ(Parcely(Pr()).size(), 2u);

  // Saved and opened again, the parcels are the same elements.
  const QString projekt = Slozka + QStringLiteral("parcely.prj");
  {
    TFileStream s(projekt, TFileStream::fmCreate);
    ZapisProjekt(Pr(), s);
  }
  tProjekt& puvodni = Pr();
  Hlavni->FileOpen0(projekt, false);
  auto* nove = dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno());
  ASSERT_NE(nove, nullptr);
  ASSERT_NE(nove->Projekt(), &puvodni);
  const auto prectene = Parcely(*nove->Projekt());
  parcely = Parcely(puvodni);
  ASSERT_EQ(prectene.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(prectene[i]->WhoAmI(nullptr, nullptr), kpRuianParcela);
    EXPECT_EQ(prectene[i]->X, parcely[i]->X);
    EXPECT_EQ(prectene[i]->Y, parcely[i]->Y);
    EXPECT_EQ(prectene[i]->DejLomenouCaru(0).Vrcholy, parcely[i]->DejLomenouCaru(0).Vrcholy);
    EXPECT_EQ(prectene[i]->DejLomenouCaru(0).tCary, 0xC009);
  }
}

// Each damaged file is refused with a message; the dialog stays without a file, and
// closing it adds nothing, records no step and leaves the project unchanged.
TEST_F(ImportRuian, DamagedFilesAreRefusedAndChangeNothing) {
  const QByteArray dobry = VymennySoubor({{"1", 0, 0}});
  const struct {
    const char* Nazev;
    QByteArray Data;
  } pripady[] = {
      {"prazdny.xml", {}},
      {"useknuty.xml", dobry.left(dobry.size() * 2 / 3)},
      {"neni-xml.xml", "Parcela 1; -738542.948 -1053416.643"},
      {"binarni.xml", QByteArray("PK\x03\x04\x00\xFF\xFE", 7)},
  };
  const Integer krokuPred = Pr().UndoData->Count();
  const Integer prvkuPred = Pr().VsechnyPrvky->GetCount();
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    const QString soubor = Uloz(p.Nazev, p.Data);
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = dynamic_cast<TImportRuianForm&>(d);
      f.eSoubor->setText(soubor);
      f.aOtevritSoubor->trigger();
      EXPECT_EQ(f.XmlData(), nullptr) << p.Nazev;
      EXPECT_EQ(f.eBoxObce->count(), 0);
      EXPECT_FALSE(f.aImport->isEnabled()) << p.Nazev;
      EXPECT_TRUE(f.aOtevritSoubor->isEnabled());
      EXPECT_FALSE(f.eSoubor->isReadOnly());
      f.aImport->trigger();
      f.aStorno->trigger();
    });
    PosliPrikazOknu(Okno, 1152);
    EXPECT_EQ(ZaznamDialogu().Texty().size(), 1) << p.Nazev;
  }
  // A file that is not there is named in its message.
  ZaznamDialogu().Vymaz();
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TImportRuianForm&>(d);
    f.eSoubor->setText(Slozka + QStringLiteral("neni.xml"));
    f.aOtevritSoubor->trigger();
    StiskniEsc(d);
  });
  PosliPrikazOknu(Okno, 1152);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("neni.xml")));

  // A good file opened, closed again and the dialog cancelled changes nothing either.
  const QString dobrySoubor = Uloz("dobry.xml", dobry);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TImportRuianForm&>(d);
    f.eSoubor->setText(dobrySoubor);
    f.aOtevritSoubor->trigger();
    ASSERT_NE(f.XmlData(), nullptr);
    f.aZavritSoubor->trigger();
    EXPECT_EQ(f.XmlData(), nullptr);
    EXPECT_FALSE(f.aImport->isEnabled());
    f.aOtevritSoubor->trigger();
    StiskniEsc(d);
  });
  PosliPrikazOknu(Okno, 1152);
  EXPECT_EQ(Pr().VsechnyPrvky->GetCount(), prvkuPred);
  EXPECT_EQ(Pr().UndoData->Count(), krokuPred);
  EXPECT_FALSE(Pr().Zmeneno());
}
