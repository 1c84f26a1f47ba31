/*
 * Common dialog for importing points from an attached background into the terrain of a window; a
 * derived form supplies the backgrounds and their points. NastavPodklady must run before the
 * dialog is shown, and showing it computes the first statistics. SpocitejStatistiku gathers counts
 * and extremes through the virtual ZapocitejPodklad, and ZobrazStatistiku only writes them to the
 * labels. On OK the altitude of zero is checked and stored in the drawing, then PripravImport
 * delivers the points and ImportujBody inserts them.
 */
#include "editors/ImportTerenuZPodkladuForm.h"

#include "canvas/CastiObrazu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "editors/PrikazyTerenu.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "terrain3d/ImportBodu.h"
#include "terrain3d/Teren.h"
#include "widgets/CekaciKurzor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

// aJmenoSeznamu becomes the object name of the background combo, so each derived form can have its
// own; the DXF form passes "eDxf".
TImportTerenuZPodkladuForm::TImportTerenuZPodkladuForm(const QString& aTitulek, const char* aJmenoSeznamu,
                                                       QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(aTitulek);
  NastavKontextNapovedy(*this, 341);
  auto popisek = [this](const QString& aText) { return new QLabel(aText, pHlavni); };
  auto hodnota = [this](const char* aJmeno) {
    auto* l = new QLabel(QStringLiteral("-"), pHlavni);
    l->setObjectName(QString::fromLatin1(aJmeno));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  ePodklad = new QComboBox(pHlavni);
  ePodklad->setObjectName(QString::fromLatin1(aJmenoSeznamu));
  eTeren = new QLabel(QStringLiteral("-"), pHlavni);
  eTeren->setObjectName(QStringLiteral("eTeren"));
  eNadmorskaVyskaNuly = new QLineEdit(pHlavni);
  eNadmorskaVyskaNuly->setObjectName(QStringLiteral("eNadmorskaVyskaNuly"));
  eNadmorskaVyskaNuly->setToolTip(
      tr("Jako \"nula\" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. nadmořská výška "
         "nejnižšího místa na pozemku (někdy zaokrouhlená na jednotky nebo desítky směrem dolů)."));
  auto* poznamka =
      new QLabel(tr("Jako \"nula\" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. "
                    "nadmořská výška nejnižšího místa na pozemku (někdy zaokrouhledná na jednotky nebo desítky směrem "
                    "dolů). Jestliže budete zadávat více terénních modelací, je nastavení \"nuly\" pro všechny "
                    "modelace společné!"),
                 pHlavni);
  poznamka->setWordWrap(true);
  ePocetBoduSVyskou = hodnota("ePocetBoduSVyskou");
  ePocetBoduBezVysky = hodnota("ePocetBoduBezVysky");
  eAbsVyskaMin = hodnota("eAbsVyskaMin");
  eAbsVyskaMax = hodnota("eAbsVyskaMax");
  eRelVyskaMin = hodnota("eRelVyskaMin");
  eRelVyskaMax = hodnota("eRelVyskaMax");
  eNuloveJenPomocne =
      new QCheckBox(tr("Body s výškou 0 importovat jako pomocné body (hodnota 0 obvykle znamená, že bod má zaměřenou "
                       "polohu, ale nemá výšku)"),
                    pHlavni);
  eNuloveJenPomocne->setObjectName(QStringLiteral("eNuloveJenPomocne"));
  eNuloveJenPomocne->setChecked(true);
  eVsechnyJenPomocne =
      new QCheckBox(tr("Importovat všechny body jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "
                       "\"rozbily\" Váš model terénu)"),
                    pHlavni);
  eVsechnyJenPomocne->setObjectName(QStringLiteral("eVsechnyJenPomocne"));

  Mrizka = new QGridLayout(pHlavni);
  // A reference, so DalsiRadek itself advances and ends at the first free row, eleven further on.
  // A derived form can add its rows to Mrizka from there. The r++ stands in the last widget of a
  // row, after the label has used the same number.
  int& r = DalsiRadek;
  Mrizka->addWidget(popisek(tr("Importovat z podkladu:")), r, 0);
  Mrizka->addWidget(ePodklad, r++, 1, 1, 2);
  Mrizka->addWidget(popisek(tr("Importovat do terénu:")), r, 0);
  Mrizka->addWidget(eTeren, r++, 1, 1, 2);
  Mrizka->addWidget(popisek(tr("Nadmořská výška \"nuly\" [m n. m.]:")), r, 0);
  Mrizka->addWidget(eNadmorskaVyskaNuly, r++, 1);
  Mrizka->addWidget(poznamka, r++, 0, 1, 3);
  Mrizka->addWidget(popisek(tr("Počet bodů se zadanou výškou:")), r, 0);
  Mrizka->addWidget(ePocetBoduSVyskou, r++, 1);
  Mrizka->addWidget(popisek(tr("Počet bodů bez zadané výšky:")), r, 0);
  Mrizka->addWidget(ePocetBoduBezVysky, r++, 1);
  for (const auto& [text, sloupec] : {std::pair{tr("Nejmenší:"), 1}, std::pair{tr("Největší:"), 2}}) {
    QLabel* l = popisek(text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Mrizka->addWidget(l, r, sloupec);
  }
  ++r;
  Mrizka->addWidget(popisek(tr("Výšky v podkladu:")), r, 0);
  Mrizka->addWidget(eAbsVyskaMin, r, 1);
  Mrizka->addWidget(eAbsVyskaMax, r++, 2);
  Mrizka->addWidget(popisek(tr("Relativní výšky po importu:")), r, 0);
  Mrizka->addWidget(eRelVyskaMin, r, 1);
  Mrizka->addWidget(eRelVyskaMax, r++, 2);
  Mrizka->addWidget(eNuloveJenPomocne, r++, 0, 1, 3);
  Mrizka->addWidget(eVsechnyJenPomocne, r++, 0, 1, 3);

  eSpustitZTerenu = new QLabel(tr("Import terénních modelací prosím spusťte z okna příslušného terénu."), pDolni);
  eSpustitZTerenu->setObjectName(QStringLiteral("eSpustitZTerenu"));
  // The hint goes in front of what the bottom panel already holds; NastavPodklady shows it only
  // when the window has no terrain.
  if (auto* d = qobject_cast<QBoxLayout*>(pDolni->layout())) d->insertWidget(0, eSpustitZTerenu);
  btnOk->setText(tr("Importovat"));
  btnOk->setToolTip(tr("Importovat (F9)"));
  new QShortcut(QKeySequence(Qt::Key_F9), this, [this] {
    if (btnOk->isEnabled()) btnOk->click();
  });

  // Another background means other points, so they are counted again.
  connect(ePodklad, &QComboBox::currentIndexChanged, this, [this] {
    if (Programove) return;
    SpocitejStatistiku();
    ZobrazStatistiku();
  });
  // The altitude changes only the relative heights, so the stored extremes are shown again without
  // reading the background.
  connect(eNadmorskaVyskaNuly, &QLineEdit::textChanged, this, [this] {
    if (!Programove) ZobrazStatistiku();
  });
}

void TImportTerenuZPodkladuForm::NastavPodklady(tProjekt* aProjekt, tOkno* aOkno, const QStringList& aPodklady,
                                                int aVychozi) {
  Projekt = aProjekt;
  Okno = aOkno;
  // Teren is set only when there is a project, and aOkExecute relies on this when it uses Projekt
  // after testing Teren alone.
  Teren = aProjekt ? TerenOkna(*aProjekt, aOkno) : nullptr;
  eTeren->setText(Teren ? Teren->Nazev : QStringLiteral("-"));
  eSpustitZTerenu->setVisible(!Teren);
  btnOk->setEnabled(Teren != nullptr);
  // Clearing and filling the combo emits currentIndexChanged. The flag keeps these signals from
  // counting points while the form is only half set.
  Programove = true;
  ePodklad->clear();
  ePodklad->addItems(aPodklady);
  ePodklad->setCurrentIndex(aVychozi);
  const Double nula = aProjekt ? aProjekt->Vykres->NadmorskaVyskaNuly : 0;
  // An altitude that is not positive counts as not entered and is shown as empty text, which makes
  // showEvent put the focus there.
  eNadmorskaVyskaNuly->setText(nula > 0 ? FloatToStr(nula) : QString());
  Programove = false;
}

int TImportTerenuZPodkladuForm::VybranyPodklad() const { return ePodklad->currentIndex(); }

void TImportTerenuZPodkladuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  if (eNadmorskaVyskaNuly->text().isEmpty())
    eNadmorskaVyskaNuly->setFocus();
  else if (btnOk->isEnabled())
    btnOk->setFocus();
  // Counted here and not in the constructor, where the virtual ZapocitejPodklad would not reach
  // the derived class and no background would be set yet.
  SpocitejStatistiku();
  ZobrazStatistiku();
}

void TImportTerenuZPodkladuForm::SpocitejStatistiku() {
  // The extremes start reversed so that the first height replaces both: after a single point at
  // 312.4 the minimum and the maximum are 312.4.
  AbsVyskaMin = 1e20;
  AbsVyskaMax = -1e20;
  PocetBoduSVyskou = PocetBoduBezVysky = 0;
  try {
    ZapocitejPodklad();
  } catch (const Exception& e) {
    // The failure may come after some points were counted, so the partial result is dropped and
    // the labels show zero counts and dashes.
    AbsVyskaMin = 1e20;
    AbsVyskaMax = -1e20;
    PocetBoduSVyskou = PocetBoduBezVysky = 0;
    ZobrazZpravu(e.Message);
  }
}

void TImportTerenuZPodkladuForm::ZobrazStatistiku() {
  ePocetBoduSVyskou->setText(QString::number(PocetBoduSVyskou));
  ePocetBoduBezVysky->setText(QString::number(PocetBoduBezVysky));
  for (QLabel* l : {eAbsVyskaMin, eAbsVyskaMax, eRelVyskaMin, eRelVyskaMax}) l->setText(QStringLiteral("-"));
  if (PocetBoduSVyskou == 0) return;
  const Double nula = TextNaCisloBezChyby(eNadmorskaVyskaNuly->text());
  auto ukaz = [nula](Double aVyska, QLabel* aAbs, QLabel* aRel) {
    // Leaves the dashes for the starting values of 1e20 and for heights of a million or more
    // either way. Otherwise, with zero at 310, a height of 312.4 shows 2.4 as relative and 308.5
    // shows -1.5.
    if (std::abs(aVyska) >= 1000000) return;
    aAbs->setText(Format(QStringLiteral("%.3n"), {aVyska}));
    aRel->setText(Format(QStringLiteral("%.3n"), {aVyska - nula}));
  };
  ukaz(AbsVyskaMin, eAbsVyskaMin, eRelVyskaMin);
  ukaz(AbsVyskaMax, eAbsVyskaMax, eRelVyskaMax);
}

// Every early return leaves the dialog open for a correction; only a finished import sets mrOk.
void TImportTerenuZPodkladuForm::aOkExecute() {
  Double nula = 0;
  try {
    nula = VyhodnotVyraz(eNadmorskaVyskaNuly->text().trimmed());
  } catch (const Exception&) {
    eNadmorskaVyskaNuly->selectAll();
    eNadmorskaVyskaNuly->setFocus();
    ZobrazZpravu(tr("Hodnota (desetinné číslo) je chybně zadána."));
    return;
  }
  // Zero and negative altitudes are refused, in line with NastavPodklady, which shows them as
  // empty.
  if (nula <= 0) {
    eNadmorskaVyskaNuly->selectAll();
    eNadmorskaVyskaNuly->setFocus();
    ZobrazZpravu(tr("Prosím zadejte nadmořskou výšku \"nuly\"."));
    return;
  }
  if (!Teren) return;
  // The altitude is kept even when nothing is imported, and the file keeps it.
  if (Projekt->Vykres->NadmorskaVyskaNuly != nula) {
    Projekt->Vykres->NadmorskaVyskaNuly = nula;
    Projekt->SetZmeneno(true);
  }
  // The index is -1 when no background is selected, for instance when none is attached.
  if (VybranyPodklad() < 0) {
    ZobrazZpravu(ZpravaBezPodkladu());
    return;
  }
  Integer pridano = 0, pomocnych = 0;
  {
    // The block ends the life of the wait cursor before the closing message is shown.
    const tCekaciKurzor kurzor;
    std::vector<tJtskBodObj> body;
    std::vector<tJtskSpojniceObj> spojnice;
    tVolbyImportuBodu volby;
    volby.VsechnyJenPomocne = eVsechnyJenPomocne->isChecked();
    volby.NuloveJenPomocne = eNuloveJenPomocne->isChecked();
    volby.PosunVyska = nula;
    volby.BezVyskyNaNule = true;
    // Called after the common options are set, so a derived form can still adjust them; the DXF
    // form turns ImportovatUsecky off here.
    PripravImport(body, spojnice, volby);
    Projekt->Deselect(Okno);
    // The points come in plan coordinates already.
    pridano = ImportujBody(*Projekt, Okno, *Teren, body, spojnice, volby,
                           [](const tJtskBodObj& b, Double& x, Double& y) {
                             x = b.x;
                             y = b.y;
                             return true;
                           },
                           &pomocnych);
    Projekt->VyvolejPrekresleniVsech(coPrazdnaPlocha);
  }
  // pridano includes the auxiliary points, so they are subtracted: 120 added with 15 auxiliary are
  // reported as 105 and 15.
  ZobrazInformaci(Format(tr("Přidávání bodů do terénu \"%0:s\" dokončeno. Počet přidaných normálních bodů: "
                         "%1:d, počet přidaných pomocných bodů: %2:d."),
                      {Teren->Nazev, pridano - pomocnych, pomocnych}));
  NastavModalResult(mrOk);
}
