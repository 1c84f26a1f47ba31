// The GIS export: each kind of element as a shapefile set in S-JTSK that GDAL reads,
// with the columns the user chose, into a folder it makes, and nothing without the
// plot's GPS position.
#include "RostlinyTestu.h"
#include "editors/ExportGisForm.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Skupina.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/Vykres.h"
#include "core/Slozky.h"
#include "exchange/SouradniceGps.h"
#include "resources/Vrstvy.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

// A 10 × 10 m square drawn from (x, y) as a curve, closed and hatched or open.
tKresleniKrivka* Ctverec(tProjekt& p, Double x, Double y, Boolean aUzavrena) {
  auto* k = new tKresleniKrivka(&p);
  k->X = x;
  k->Y = y;
  const tVrchol v[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  // The old outline goes first, so the four vertices below are the whole curve and the expected
  // perimeter and area hold.
  k->OdstranCary();
  k->VytvorCaru(4, v, aUzavrena ? tcUzavrena | tcEditovatelna : tcEditovatelna);
  // The hatch goes with closing: the closed square is later read back as the polygon of "Křivka
  // (plocha)", the open one as the line of "Křivka (hranice)".
  if (aUzavrena) k->Srafovani->Typ = srPlna;
  return k;
}

// Exact match on the text of column 0, top-level items only; nullptr when none matches, so callers
// pass only labels that the tree is known to list.
QTreeWidgetItem* Polozka(QTreeWidget* t, const QString& aText) {
  for (int i = 0; i < t->topLevelItemCount(); ++i)
    if (t->topLevelItem(i)->text(0) == aText) return t->topLevelItem(i);
  return nullptr;
}

// The first POINT GDAL prints.
bool Bod(const QString& aVystup, Double& x, Double& y) {
  // Takes two coordinates separated by one space, so a point printed with a Z would not match.
  // Without a match x and y keep their values.
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("POINT \\((\\S+) (\\S+)\\)")).match(aVystup);
  if (!m.hasMatch()) return false;
  x = m.captured(1).toDouble();
  y = m.captured(2).toDouble();
  return true;
}

// A project with a GPS position, one layer and a file name in a temporary folder. The dialog reads
// all of it in Nastav, so a test that wants another state must change P before that call.
class ExportGis : public ::testing::Test {
protected:
  ExportGis() {
    P.Vykres->GpsPoziceSirka = 50.08;
    P.Vykres->GpsPoziceDelka = 14.42;
    auto vrstva = std::make_unique<tVrstvaObj>();
    vrstva->Nazev = QStringLiteral("Zeleň");
    P.Vrstvy->Add(std::move(vrstva));
    Slozka = DocasnaSlozkaTestu();
    // The dialog derives both its defaults from this name: the folder "GIS Export" beside the file
    // and the prefix "Plan - ".
    P.NazevSouboru = Slozka + QStringLiteral("Plan.prj");
  }
  // Must stay declared before P, which is bound to the project inside it.
  tRostlinyTestu T;
  tProjekt& P = *T.Projekt;
  QString Slozka;
};

}  // namespace

TEST_F(ExportGis, EachKindIsWrittenAsAShapefileSetThatGdalReads) {
  tRostlina* javor = T.Pridej(0, 500);
  javor->r->InvKod = QStringLiteral("A12");
  // Only the lower 24 bits reach the Barva column: 0x123456 is the 1193046 expected below, without
  // the alpha byte FF.
  javor->CaraBgra.BarvaBgra = 0xFF123456u;
  javor->Vrstva = 0;
  T.Pridej(1, 300)->SetX(3);
  T.PridejDoVyberu(Ctverec(P, 0, 0, true));
  T.PridejDoVyberu(Ctverec(P, 20, 0, false));
  T.PridejPrvek(new tSkupina(&P), 0);

  TExportGisForm f;
  f.Nastav(&P);
  EXPECT_EQ(f.eSlozka->text(), QDir::toNativeSeparators(Slozka) + QStringLiteral("GIS Export"));
  EXPECT_EQ(f.ePrefixNazvu->text(), QStringLiteral("Plan - "));
  // The form is never shown here, so isVisible() would be false in either case; isVisibleTo tells
  // whether the panel itself is hidden.
  EXPECT_FALSE(f.pChyba->isVisibleTo(&f));
  f.PripravExport();
  // Plants, the hatched curve, the open curve and the group: the two curves count as different
  // kinds.
  ASSERT_EQ(f.ePrvky->topLevelItemCount(), 4);
  // The column list follows the selected kind, so the kind must be made current before its columns
  // are unchecked.
  f.ePrvky->setCurrentItem(Polozka(f.ePrvky, QStringLiteral("Rostlina")));
  EXPECT_EQ(f.eVlastnosti->topLevelItemCount(), 5) << "Barva, InvKod, Nazev1, Nazev2, Vrstva";
  Polozka(f.eVlastnosti, QStringLiteral("Vrstva"))->setCheckState(0, Qt::Unchecked);
  f.ePrvky->setCurrentItem(Polozka(f.ePrvky, QStringLiteral("Křivka (hranice)")));
  for (int i = 0; i < f.eVlastnosti->topLevelItemCount(); ++i)
    f.eVlastnosti->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  Polozka(f.ePrvky, QStringLiteral("Skupinová výsadba"))->setCheckState(0, Qt::Unchecked);
  ASSERT_TRUE(f.aExport->isEnabled());
  f.aExport->trigger();
  EXPECT_EQ(f.ModalResult(), mrOk);

  const QString cil = Slozka + QStringLiteral("GIS Export/Plan - ");
  // The parts of a shapefile: geometry, its index, the coordinate system and the attribute table.
  for (const char* pripona : {".shp", ".shx", ".prj", ".dbf"})
    EXPECT_TRUE(QFile::exists(cil + QStringLiteral("Rostlina") + pripona)) << pripona;
  EXPECT_TRUE(QFile::exists(cil + QStringLiteral("Křivka (hranice).shp")));
  EXPECT_FALSE(QFile::exists(cil + QStringLiteral("Křivka (hranice).dbf"))) << "every column unchecked";
  EXPECT_FALSE(QFile::exists(cil + QStringLiteral("Skupinová výsadba.shp"))) << "the kind was unchecked";

  QString vystup;
  int kod = 0;
  // The checks above need only the file system. From here on the content is read by ogrinfo, and a
  // machine without it skips the rest.
  if (!OgrInfo(cil + QStringLiteral("Rostlina.shp"), vystup, kod, {QStringLiteral("-ro"), QStringLiteral("-al")}))
    GTEST_SKIP() << "no ogrinfo";
  EXPECT_EQ(kod, 0) << vystup.toStdString();
  for (const char* radek : {"Feature Count: 2", "Nazev1 (String) = Acer platanoides", "InvKod (String) = A12",
                            "Barva (Integer64) = 1193046", "S-JTSK / Krovak East North"})
    EXPECT_TRUE(vystup.contains(QString::fromUtf8(radek))) << radek << "\n" << vystup.toStdString();
  EXPECT_FALSE(vystup.contains(QStringLiteral("Vrstva"))) << "the unchecked column";
  // The plan origin falls on the plot's GPS position.
  tBod jtsk;
  ASSERT_TRUE(PrevedWgs84NaJtsk(50.08, 14.42, jtsk));
  Double x = 0, y = 0;
  ASSERT_TRUE(Bod(vystup, x, y)) << vystup.toStdString();
  // S-JTSK counts its axes to the south and west, while the East North variant named in the file
  // points them the other way, hence both signs turned. The tolerance is a millimetre.
  EXPECT_NEAR(x, -jtsk.xx, 1e-3);
  EXPECT_NEAR(y, -jtsk.yy, 1e-3);

  ASSERT_TRUE(OgrInfo(cil + QStringLiteral("Křivka (plocha).shp"), vystup, kod, {QStringLiteral("-ro"), QStringLiteral("-al")}));
  // Four sides of 10 m give 40, 10 × 10 m give 100.
  for (const char* radek : {"Geometry: Polygon", "Obvod_m (Real) = 40", "Plocha_m2 (Real) = 100"})
    EXPECT_TRUE(vystup.contains(QString::fromUtf8(radek))) << radek << "\n" << vystup.toStdString();
  // Read back although it has no attribute table.
  ASSERT_TRUE(OgrInfo(cil + QStringLiteral("Křivka (hranice).shp"), vystup, kod, {QStringLiteral("-ro"), QStringLiteral("-al")}));
  EXPECT_TRUE(vystup.contains(QStringLiteral("Geometry: Line String"))) << vystup.toStdString();
}

TEST_F(ExportGis, WithoutAGpsPositionNothingIsExported) {
  T.Pridej(1, 500);
  // Latitude and longitude both zero stand for no position.
  P.Vykres->GpsPoziceSirka = P.Vykres->GpsPoziceDelka = 0;
  // Cleared before Nastav, which then falls back to the common project folder and the prefix
  // "Export - ".
  P.NazevSouboru.clear();
  TExportGisForm f;
  f.Nastav(&P);
  EXPECT_EQ(f.eSlozka->text(), SlozkaProjektu + QStringLiteral("GIS Export"));
  EXPECT_EQ(f.ePrefixNazvu->text(), QStringLiteral("Export - "));
  EXPECT_TRUE(f.pChyba->isVisibleTo(&f));
  f.PripravExport();
  EXPECT_FALSE(f.aExport->isEnabled());
  // A folder of this test's own, so that the check below cannot be misled by a default folder that
  // already exists.
  f.eSlozka->setText(Slozka + QStringLiteral("bez pozice"));
  // Called directly, past the disabled action: the handler itself has to refuse, and before it
  // makes the folder.
  f.aOkExecute();
  EXPECT_FALSE(QDir(Slozka + QStringLiteral("bez pozice")).exists());
  EXPECT_EQ(f.ePrvky->topLevelItemCount(), 1) << "the key exists, its plant has no shape";
}
