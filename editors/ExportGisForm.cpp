/*
 * Collects the project's elements as shapes grouped by kind, lets the user tick kinds and
 * attribute columns, and writes a shapefile set for the ticked kinds. Nastav comes before the
 * showing and sets the folder, the prefix and the GPS condition; showEvent then calls
 * PripravExport, which builds fExport and from it fNastaveni, one entry per kind. The left tree
 * lists the entries, the right one the attributes of the selected entry, and ticks made there go
 * straight back into it. aOkExecute joins the ticks, the chosen columns and the shapes of each
 * kind.
 */
#include "editors/ExportGisForm.h"

#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "exchange/EsriShp.h"
#include "exchange/ExportGis.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Sorted insertion that ignores case when looking for the name.
void PridejSerazene(QStringList& aSeznam, const QString& aNazev) {
  // The spelling that came first stays: with "Vyska" in the list, "vyska" is not added.
  if (aSeznam.contains(aNazev, Qt::CaseInsensitive)) return;
  // The binary search relies on the list being sorted by this same comparison, so the lists must
  // be filled through this function only.
  const auto it = std::lower_bound(aSeznam.begin(), aSeznam.end(), aNazev, [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  aSeznam.insert(it, aNazev);
}

QTreeWidget* Seznam(QWidget* aRodic, const char* aJmeno) {
  auto* t = new QTreeWidget(aRodic);
  t->setObjectName(QString::fromLatin1(aJmeno));
  t->setHeaderHidden(true);
  t->setRootIsDecorated(false);
  return t;
}

QTreeWidgetItem* Zaskrtavaci(QTreeWidget* aSeznam, const QString& aText, Boolean aZaskrtnuto) {
  auto* i = new QTreeWidgetItem(aSeznam, {aText});
  // Changing the flags or the check state of an item already in the tree emits itemChanged, so
  // whoever fills a tree whose signal is connected must hold the handler off, as ZobrazVlastnosti
  // does.
  i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
  i->setCheckState(0, aZaskrtnuto ? Qt::Checked : Qt::Unchecked);
  return i;
}

}  // namespace

// The full list gets the attribute in either case; the flag decides only about the chosen list,
// from which switching off removes it whatever its case.
void TExportGisForm::tExportKlic::PridejVlastnost(const QString& aVlastnost, Boolean aZapnout) {
  PridejSerazene(VlastnostiVsechny, aVlastnost);
  if (aZapnout)
    PridejSerazene(VlastnostiZapnute, aVlastnost);
  else
    VlastnostiZapnute.removeIf([&](const QString& s) { return s.compare(aVlastnost, Qt::CaseInsensitive) == 0; });
}

TExportGisForm::TExportGisForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Export do GIS (formát souboru .SHP + .DBF)"));
  NastavKontextNapovedy(*this, 326);
  aExport = VytvorAkci(this, "aExport", tr("E&xport"), tr("Provést vlastní export"), QKeySequence(Qt::Key_F9));
  aVybratSlozku = VytvorAkci(this, "aVybratSlozku", QStringLiteral("..."));
  btnOk->setText(aExport->text());
  btnOk->setToolTip(aExport->toolTip());
  btnStorno->setText(tr("Storno"));
  connect(aExport, &QAction::triggered, this, [this] {
    if (aExport->isEnabled()) aOkExecute();
  });
  // The OK button stands in for the action, so its enabled state follows each change of the
  // action, such as the one made by PovolAkce.
  connect(aExport, &QAction::changed, this, [this] { btnOk->setEnabled(aExport->isEnabled()); });

  auto* vysvetleni =
      new QLabel(tr("Export do GIS probíhá ve dvou krocích. Nejprve je třeba vybrat, které údaje chcete exportovat a "
                    "do jaké složky se mají soubory ukládat. Teprve poté se provede vlastní export. Při exportu se "
                    "vytvářejí soubory .shp, .shx, .dbf a .prj; tyto soubory s příponou .prj nelze otevírat v "
                    "Tarvolin - mají sice shodnou příponu, ale obsah je úplně jiný (GIS jej používá pro popis "
                    "souřadného systému)."),
                 pHlavni);
  vysvetleni->setWordWrap(true);
  pChyba = new QLabel(tr("Před exportem do GIS je třeba nastavit GPS pozici pozemku."), pHlavni);
  pChyba->setObjectName(QStringLiteral("pChyba"));
  pChyba->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  ePrvky = Seznam(pHlavni, "ePrvky");
  eVlastnosti = Seznam(pHlavni, "eVlastnosti");
  auto* delic = new QSplitter(pHlavni);
  delic->addWidget(ePrvky);
  delic->addWidget(eVlastnosti);
  eSlozka = new QLineEdit(pHlavni);
  eSlozka->setObjectName(QStringLiteral("eSlozka"));
  ePrefixNazvu = new QLineEdit(pHlavni);
  ePrefixNazvu->setObjectName(QStringLiteral("ePrefixNazvu"));
  ePrefixNazvu->setToolTip(
      tr("Zadejte text, který bude na začátku názvů všech exportovaných souborů. "
         "Standardně je zde název projektu."));

  auto* m = new QGridLayout(pHlavni);
  m->addWidget(vysvetleni, 0, 0, 1, 3);
  m->addWidget(pChyba, 1, 0, 1, 3);
  m->addWidget(delic, 2, 0, 1, 3);
  m->addWidget(new QLabel(tr("Uložit do složky:"), pHlavni), 3, 0);
  m->addWidget(eSlozka, 3, 1);
  m->addWidget(TlacitkoAkce(aVybratSlozku, pHlavni), 3, 2);
  m->addWidget(new QLabel(tr("Prefix názvů souborů:"), pHlavni), 4, 0);
  m->addWidget(ePrefixNazvu, 4, 1, 1, 2);
  resize(640, 480);

  connect(ePrvky, &QTreeWidget::currentItemChanged, this, [this] { ZobrazVlastnosti(); });
  // Only ticks made by the user are stored; while Programove is set the list is just being filled.
  connect(eVlastnosti, &QTreeWidget::itemChanged, this, [this] {
    if (!Programove) UlozVlastnosti();
  });
  connect(aVybratSlozku, &QAction::triggered, this, [this] {
    QFileDialog d(this, tr("Výběr složky"), eSlozka->text().trimmed());
    d.setObjectName(QStringLiteral("SlozkaDialog"));
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    if (SpustModalne(d) == mrOk && !d.selectedFiles().isEmpty()) eSlozka->setText(d.selectedFiles().constFirst());
  });
}

// Defined here, where tEsriExport is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
TExportGisForm::~TExportGisForm() = default;

void TExportGisForm::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  const QString soubor = aProjekt ? aProjekt->NazevSouboru : QString();
  if (soubor.isEmpty()) {
    eSlozka->setText(SlozkaProjektu + QStringLiteral("GIS Export"));  // NOI18N: a folder name
    ePrefixNazvu->setText(QStringLiteral("Export - "));               // NOI18N: a file name
  } else {
    const QFileInfo f(soubor);
    eSlozka->setText(QDir::toNativeSeparators(f.absolutePath() + QLatin1Char('/')) +
                     QStringLiteral("GIS Export"));  // NOI18N: a folder name
    // Only the last extension goes, so a project file named "Zahrada.v2.abc" gives the prefix
    // "Zahrada.v2 - ".
    ePrefixNazvu->setText(f.completeBaseName() + QStringLiteral(" - "));
  }
  PoziceZadana = aProjekt && aProjekt->Vykres->JeGpsPoziceZadana();
  pChyba->setVisible(!PoziceZadana);
  PovolAkce();
}

void TExportGisForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The shapes are collected anew at each showing, which also ticks all kinds and attributes
  // again.
  PripravExport();
  if (ePrvky->topLevelItemCount() > 0) ePrvky->setCurrentItem(ePrvky->topLevelItem(0));
  // Called directly too, so that the attribute list is brought up to date even when there is no
  // kind to select.
  ZobrazVlastnosti();
  PovolAkce();
}

// Rebuilds fExport and fNastaveni together, since each entry refers to its shapes only by the name
// of the kind.
void TExportGisForm::PripravExport() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  fNastaveni.clear();
  fExport = std::make_unique<tEsriExport>();
  if (fProjekt) PripravExportGis(*fProjekt, *fExport);
  for (const auto& [klic, model] : fExport->Klice()) {
    auto k = std::make_unique<tExportKlic>(klic);
    // Shapes of one kind need not have the same attributes, so the entry gets their union: one
    // shape with "nazev" and "vyska" and another with "nazev" and "sirka" give nazev, sirka,
    // vyska. A shape without a table adds nothing.
    for (Integer i = 0; i < model->Count(); ++i)
      if (const auto* polozky = model->Shapes(i)->fPolozkyTabulkyProExport.get())
        for (const auto& [nazev, hodnota] : *polozky) k->PridejVlastnost(nazev, true);
    fNastaveni.push_back(std::move(k));
  }
  ZobrazKlice();
  PovolAkce();
  NastavKurzorObrazovky(kurzor);
}

void TExportGisForm::ZobrazKlice() {
  ePrvky->setUpdatesEnabled(false);
  ePrvky->clear();
  // The row shows a readable name but carries the kind's own name as data, by which VybranyKlic
  // finds the entry. Rows are added in the order of fNastaveni, and aOkExecute counts on the same
  // index in both.
  for (const auto& k : fNastaveni) Zaskrtavaci(ePrvky, NazevVrstvyGis(k->Nazev), k->Zapnuto)->setData(0, Qt::UserRole, k->Nazev);
  ePrvky->setUpdatesEnabled(true);
}

TExportGisForm::tExportKlic* TExportGisForm::VybranyKlic() const {
  const QTreeWidgetItem* uzel = ePrvky->currentItem();
  if (!uzel) return nullptr;
  for (const auto& k : fNastaveni)
    if (k->Nazev == uzel->data(0, Qt::UserRole).toString()) return k.get();
  return nullptr;
}

void TExportGisForm::ZobrazVlastnosti() {
  // Without this flag the first row added would set off UlozVlastnosti, which would rebuild the
  // chosen list from a half-filled tree and lose the attributes not yet shown.
  Programove = true;
  eVlastnosti->clear();
  if (const tExportKlic* k = VybranyKlic())
    for (const QString& v : k->VlastnostiVsechny) Zaskrtavaci(eVlastnosti, v, k->VlastnostiZapnute.contains(v));
  Programove = false;
}

void TExportGisForm::UlozVlastnosti() {
  tExportKlic* k = VybranyKlic();
  if (!k) return;
  // The chosen list is rebuilt from the ticks as a whole, so it does not matter which row changed.
  k->VlastnostiZapnute.clear();
  for (int i = 0; i < eVlastnosti->topLevelItemCount(); ++i)
    if (eVlastnosti->topLevelItem(i)->checkState(0) == Qt::Checked)
      PridejSerazene(k->VlastnostiZapnute, eVlastnosti->topLevelItem(i)->text(0));
}

void TExportGisForm::PovolAkce() { aExport->setEnabled(fExport && PoziceZadana); }

void TExportGisForm::aOkExecute() {
  // The conditions of PovolAkce are tested again, so a call that does not come through the action
  // writes nothing and leaves the dialog open.
  if (!fExport || !PoziceZadana) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // The destructor restores the cursor on each way out, including the exceptions for a folder or
  // file that cannot be written.
  struct tObnovKurzor {
    TKurzor k;
    ~tObnovKurzor() { NastavKurzorObrazovky(k); }
  } obnov{kurzor};
  QString slozka = eSlozka->text().trimmed();
  // The path is put together as plain text, so the separator has to be there: "GIS Export" + "/" +
  // "Zahrada - " + kind + ".shp".
  if (!slozka.endsWith(QLatin1Char('/'))) slozka += QLatin1Char('/');
  if (!QDir().mkpath(slozka)) throw Exception(tr("Složku \"%1\" nelze vytvořit.").arg(slozka));
  for (int i = 0; i < static_cast<int>(fNastaveni.size()); ++i) {
    const tExportKlic& k = *fNastaveni[static_cast<size_t>(i)];
    // The check box of a kind leaves it out of the export.
    const QTreeWidgetItem* uzel = ePrvky->topLevelItem(i);
    if (!k.Zapnuto || (uzel && uzel->checkState(0) != Qt::Checked)) continue;
    // The kind's own name, not the displayed one, finds the shapes and becomes part of the file
    // name; only the chosen columns are passed on.
    if (const tEsriShp* m = fExport->DejShp(k.Nazev, false))
      m->ZapisDoSouboru(slozka + ePrefixNazvu->text() + k.Nazev + QStringLiteral(".shp"), k.VlastnostiZapnute);
  }
  TVzorBezPaneluOkForm::aOkExecute();
}
