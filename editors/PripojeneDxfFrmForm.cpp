/*
 * Manages the project's DXF backgrounds in a grid whose rows follow the order of the project's
 * list. The dialog works directly on that list: adding, setting up, removing and pasting take
 * effect at once, and closing the dialog does not take them back. Nastav has to run before the
 * commands are used, because it supplies the project and the list. Changes to the list set Zmeneno
 * and rebuild the grid, which in turn refreshes the enabled state of the actions. The shared
 * layout and the row handling come from the base class.
 */
#include "editors/PripojeneDxfFrmForm.h"

#include "core/Format.h"
#include "core/SchrankaProudy.h"
#include "core/Zpravy.h"
#include "editors/ImportTerenuZDxfForm.h"
#include "editors/oPripojeneDxf.h"
#include "elements/StavProgramu.h"
#include "exchange/DxfSeznam.h"
#include "platform/KontextNapovedy.h"
#include "platform/NabidkaSchranky.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "project/Projekt.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QMimeData>
#include <QTableWidget>

TPripojeneDxfFrmForm::TPripojeneDxfFrmForm(QWidget* aParent)
    : TSeznamPodkladuForm(tr("Připojené podklady ve formátu .DXF"),
                          tr("Po&volit zobrazení DXF podkladů v projektu (toto nastavení umožňuje potlačit "
                             "všechny podklady najednou)"),
                          aParent) {
  NastavKontextNapovedy(*this, 239);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat"), tr("Přidat další podklad"));
  aNastavit = VytvorAkci(this, "aNastavit", tr("&Nastavit"), tr("Nastavit parametry (jednotky, otočení, posun...)"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("O&dstranit"), tr("Odstranit odkaz na podklad z projektu"));
  aZobrazit2D = VytvorAkci(this, "aZobrazit2D", tr("Zo&brazit ve 2D A/N"),
                           tr("Přepnout, zda podklad bude či nebude zobrazován v půdorysu"));
  aZobrazit3D = VytvorAkci(this, "aZobrazit3D", tr("Zo&brazit ve 3D A/N"),
                           tr("Přepnout, zda podklad bude či nebude zobrazován ve 3D"));
  aZobrazit2DVse =
      VytvorAkci(this, "aZobrazit2DVse", tr("Zobrazit ve 2D vš&echny"), tr("Zobrazit ve 2D všechny podklady"));
  aZobrazit2DNic =
      VytvorAkci(this, "aZobrazit2DNic", tr("Nezobrazovat ve 2D n&ic"), tr("Nezobrazovat ve 2D žádný podklad"));
  aZobrazit3DVse =
      VytvorAkci(this, "aZobrazit3DVse", tr("Zobrazit ve 3D vš&echny"), tr("Zobrazit ve 3D všechny podklady"));
  aZobrazit3DNic =
      VytvorAkci(this, "aZobrazit3DNic", tr("Nezobrazovat ve 3D n&ic"), tr("Nezobrazovat ve 3D žádný podklad"));
  aKopirovat =
      VytvorAkci(this, "aKopirovat", tr("Kopírovat"), tr("Kopírovat odkaz na připojený DXF soubor do schránky"));
  aVlozit = VytvorAkci(this, "aVlozit", tr("Vložit"), tr("Vložit odkaz na připojený DXF soubor ze schránky"));
  aImportovatTeren = VytvorAkci(this, "aImportovatTeren", tr("Importovat terén..."),
                                tr("Importovat z označeného podkladu terénní modelace"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("&Zavřít"));
  Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  Sestav({aPridat, aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D, aZobrazit2DVse, aZobrazit2DNic, aZobrazit3DVse,
          aZobrazit3DNic, aImportovatTeren, aZavrit},
         {aPridat, aNastavit, aOdstranit, aZobrazit2D, aZobrazit3D, aKopirovat, aVlozit, aImportovatTeren, aZavrit},
         {aZobrazit2D, aZobrazit3D, nullptr, aPridat, aOdstranit, aNastavit, nullptr, aKopirovat, aVlozit, nullptr,
          aZobrazit2DVse, aZobrazit2DNic, nullptr, aZobrazit3DVse, aZobrazit3DNic, nullptr, aImportovatTeren},
         {aOdstranit, aNastavit, aZobrazit2D, aZobrazit3D, aKopirovat},
         {aZobrazit2DVse, aZobrazit2DNic, aZobrazit3DVse, aZobrazit3DNic, aImportovatTeren});
  // Copy and paste are connected here because they are private to this dialog, unlike the
  // overridden commands such as Pridat.
  connect(aKopirovat, &QAction::triggered, this, [this] { Kopirovat(); });
  connect(aVlozit, &QAction::triggered, this, [this] { Vlozit(); });
  // clicked comes only from the user, so the setChecked in Nastav does not set Zmeneno.
  connect(ePovolitZobrazeni, &QCheckBox::clicked, this, [this](bool aZapnuto) {
    PrDxf->NastavPovolitZobrazeni(aZapnuto);
    Zmeneno = true;
  });
  // The clipboard can change while the dialog is open, and Paste has to follow it.
  connect(&tNabidkaSchranky::Dej(), &tNabidkaSchranky::Zmenena, this, [this] { AktualizujAkce(); });
}

void TPripojeneDxfFrmForm::Nastav(tProjekt* aPr, tOkno* aOkno) {
  pr = aPr;
  // The cast is to a reference: a list of another type throws std::bad_cast instead of leaving a
  // null pointer.
  PrDxf = &dynamic_cast<tDxfList&>(*aPr->PripojeneDXF);
  Okno = aOkno;
  ePovolitZobrazeni->setChecked(PrDxf->PovolitZobrazeni());
  ObnovSeznam();
}

tDxf* TPripojeneDxfFrmForm::DejDxf(Integer aRadek) const {
  // Row 0 is the header, so row 1 is item 0 and, with three drawings, row 3 is item 2. Before
  // Nastav there is no list and each row gives nullptr.
  return PrDxf && aRadek >= 1 && aRadek <= PrDxf->Count() ? PrDxf->GetItem(aRadek - 1) : nullptr;
}

Integer TPripojeneDxfFrmForm::PocetPodkladu() const { return PrDxf ? PrDxf->Count() : 0; }

// Points into the drawing's own settings, so a write through it switches the drawing directly. The
// pointer must not be kept beyond the removal of that drawing.
Boolean* TPripojeneDxfFrmForm::Zobrazeni(Integer aRadek, Boolean a3D) const {
  tDxf* d = DejDxf(aRadek);
  return d ? &(a3D ? d->pZobrazeni.Zobrazovat3D : d->pZobrazeni.Zobrazovat2D) : nullptr;
}

void TPripojeneDxfFrmForm::ObnovSeznam() {
  // The rows are prepared first, since the loop below runs over the grid's row count.
  PripravRadky({tr("Popis (komentář a zdrojový soubor)"), tr("Zobraz 2D"), tr("Zobraz 3D"), tr("Dělitel")});
  for (int r = 1; r < Grid->rowCount(); ++r) {
    const tDxf* d = DejDxf(r);
    if (!d) continue;
    const auto bunka = [&](int s, const QString& aText) { return BunkaSeznamu(*Grid, r, s, aText); };
    bunka(0, Format(QStringLiteral("%s (%s)"), {d->pFile.Komentar, d->pFile.Soubor.toLower()}));
    ZobrazPrepinace(r);
    bunka(3, Format(QStringLiteral("%.3n"), {d->pZobrazeni.Delitel}))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  AktualizujAkce();
}

void TPripojeneDxfFrmForm::AktualizujAkce() {
  TSeznamPodkladuForm::AktualizujAkce();
  // Set after the base class has done its part, because Paste depends on the clipboard and not on
  // the selected row.
  aVlozit->setEnabled(SchrankaMaFormat(CFPripojenyPodkladDxf));
}

// Shared end of adding and pasting; it takes over ownership and passes it to the list. The grid is
// rebuilt before the row is selected, since the new row does not exist earlier. The header takes
// row 0, so the last row equals the count.
void TPripojeneDxfFrmForm::PridejNaKonec(std::unique_ptr<tDxf> aDxf) {
  pr->PouzityRozsireneFunkce = true;
  PrDxf->Add(std::move(aDxf));
  Zmeneno = true;
  ObnovSeznam();
  Grid->setCurrentCell(PrDxf->Count(), 0);
}

void TPripojeneDxfFrmForm::Pridat() {
  // The drawing belongs to this function until OK; on Cancel the unique_ptr destroys it and the
  // list is never touched.
  auto d = std::make_unique<tDxf>();
  ToPripojeneDXFForm f(this);
  // The hourglass covers only the preparation of the form and is gone before the form is shown.
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  f.Nastav2(d.get(), true, pr);
  NastavKurzorObrazovky(kurzor);
  if (f.ShowModal() != mrOk) return;
  PridejNaKonec(std::move(d));
}

void TPripojeneDxfFrmForm::Nastavit() {
  tDxf* d = DejDxf(VybranyRadek());
  if (!d) return;
  ToPripojeneDXFForm f(this);
  // The form gets the drawing that is already in the list, not a copy; false marks it as an
  // existing one.
  f.Nastav2(d, false, pr);
  if (f.ShowModal() != mrOk) return;
  Zmeneno = true;
  ObnovSeznam();
}

void TPripojeneDxfFrmForm::Odstranit() {
  tDxf* d = DejDxf(VybranyRadek());
  if (!d) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete odstranit připojený podklad (%s, %s)?"),
                         {d->pFile.Komentar, d->pFile.Soubor})) != 1)
    return;
  // Taken out of the list before the grid is rebuilt, so that the row count and the row lookup no
  // longer include it. The question above comes first because it reads the drawing's texts.
  PrDxf->Extract(d);
  ObnovSeznam();
  Zmeneno = true;
  HlavniOkno().ObnovStatus(pr, Okno);
}

void TPripojeneDxfFrmForm::Kopirovat() {
  tDxf* d = DejDxf(VybranyRadek());
  if (!d) return;
  TMemoryStream s;
  // Put writes the form that Get reads in Vlozit; the two must stay in step under the same
  // clipboard format.
  d->Put(s);
  ZkopirujProudDoSchranky(CFPripojenyPodkladDxf, s);
  AktualizujAkce();
}

void TPripojeneDxfFrmForm::Vlozit() {
  TMemoryStream s;
  // Missing or unreadable clipboard data ends the command before a drawing is created.
  if (!NactiZeSchranky(CFPripojenyPodkladDxf, s)) return;
  auto d = std::make_unique<tDxf>();
  d->Get(s);
  PridejNaKonec(std::move(d));
}

void TPripojeneDxfFrmForm::ImportovatTeren() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  TImportTerenuZDxfForm f(this);
  // With no drawing on the selected row the import form receives nullptr.
  f.Nastav(pr, Okno, DejDxf(VybranyRadek()));
  NastavKurzorObrazovky(kurzor);
  f.ShowModal();
  // The list closes with mrOk whatever the import form answered.
  UkonciModalne(*this, mrOk);
}
