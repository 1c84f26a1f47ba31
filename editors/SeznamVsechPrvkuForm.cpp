#include "editors/SeznamVsechPrvkuForm.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Zpravy.h"
#include "exchange/SeznamVsechPrvku.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "widgets/MrizkaSeznamu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using N = tSeznamPrvku_Nastaveni;

struct tSloupecSeznamu {
  const char* Nadpis;
  int Sirka;
};
constexpr tSloupecSeznamu Sloupce[] = {{QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Prvek"), 200},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "X (lokální)"), 60},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Y (lokální)"), 60},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "JTSK - Y"), 70},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "JTSK - X"), 70},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Zeměpisná šířka"), 100},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Zeměpisná délka"), 100},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Informace o prvku 1"), 200},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Informace o prvku 2"), 200},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Vrstva"), 200},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Kategorie"), 200},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Plocha"), 70},
                                       {QT_TRANSLATE_NOOP("TSeznamVsechPrvkuForm", "Délka"), 70}};

// Coordinates with thousands grouped and the configured decimals, degrees with twelve
// decimals, areas and lengths with three; all in the user's number format, as the
// elements' own descriptions beside them are.
QString Souradnice(double x) { return FloatToStrF(x, ffNumber, 12, Konfigurace().DesMistaSouradnic); }
QString Stupne(double x) { return FloatToStrF(x, ffFixed, 15, 12); }
QString Velikost(double x) { return x > 0 ? FloatToStrF(x, ffFixed, 12, 3) : QString(); }

}  // namespace

TSeznamVsechPrvkuForm::TSeznamVsechPrvkuForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), Nastaveni(std::make_unique<tSeznamPrvku_Nastaveni>()) {
  setWindowTitle(tr("Seznam prvků v projektu"));
  NastavKontextNapovedy(*this, 435);
  btnOk->setText(tr("&OK"));
  btnOk->setToolTip(tr("Zavřít, uložit aktuální nastavení"));
  btnStorno->setToolTip(tr("Zavřít, neukládat aktuální nastavení"));
  auto* hlavni = new QVBoxLayout(pHlavni);
  auto* volby = new QHBoxLayout;
  const auto skupina = [&](const QString& aNadpis, std::initializer_list<std::pair<const char*, QString>> aVolby) {
    auto* g = new QGroupBox(aNadpis, pHlavni);
    auto* r = new QVBoxLayout(g);
    std::vector<QRadioButton*> tlacitka;
    for (const auto& [jmeno, text] : aVolby) {
      auto* b = new QRadioButton(text, g);
      b->setObjectName(QString::fromLatin1(jmeno));
      r->addWidget(b);
      connect(b, &QRadioButton::clicked, this, SHlasenimChyb([this] {
                if (!Programove) ObnovPrehled();
              }));
      tlacitka.push_back(b);
    }
    volby->addWidget(g);
    return tlacitka;
  };
  const auto zpracovat =
      skupina(tr("Zpracovat:"), {{"eZpracovatVybrane", tr("jen vybrané prvky")},
                                 {"eZpracovatViditelne", tr("všechny prvky ve viditelných vrstvách")},
                                 {"eZpracovatVsechny", tr("všechny prvky v projektu")},
                                 {"eZpracovatPracovniVrstva", tr("prvky z pracovní vrstvy")}});
  eZpracovatVybrane = zpracovat[0];
  eZpracovatViditelne = zpracovat[1];
  eZpracovatVsechny = zpracovat[2];
  eZpracovatPracovniVrstva = zpracovat[3];
  const auto razeni =
      skupina(tr("Položky seřadit:"), {{"eRazeniPodleAbecedy", tr("podle abecedy (druh prvku, kategorie, vrstva)")},
                                       {"eRazeniPodleSouradnic", tr("podle polohy (shora dolů, zleva doprava)")}});
  eRazeniPodleAbecedy = razeni[0];
  eRazeniPodleSouradnic = razeni[1];
  volby->addStretch(1);
  hlavni->addLayout(volby);

  GrSeznamVsechPrvku = new QTableWidget(0, static_cast<int>(std::size(Sloupce)), pHlavni);
  GrSeznamVsechPrvku->setObjectName(QStringLiteral("GrSeznamVsechPrvku"));
  GrSeznamVsechPrvku->verticalHeader()->hide();
  GrSeznamVsechPrvku->verticalHeader()->setDefaultSectionSize(20);
  GrSeznamVsechPrvku->setSelectionBehavior(QAbstractItemView::SelectRows);
  GrSeznamVsechPrvku->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < static_cast<int>(std::size(Sloupce)); ++i) {
    GrSeznamVsechPrvku->setHorizontalHeaderItem(i, new QTableWidgetItem(tr(Sloupce[i].Nadpis)));
    GrSeznamVsechPrvku->setColumnWidth(i, Sloupce[i].Sirka);
    RozsirSloupecNaNadpis(*GrSeznamVsechPrvku, i);
  }
  hlavni->addWidget(GrSeznamVsechPrvku, 1);

  btnExcel = new QPushButton(tr("E&xcel..."), pDolni);
  btnExcel->setObjectName(QStringLiteral("btnExcel"));
  btnExcel->setToolTip(tr("Exportovat seznam do Excelu"));
  btnExcel->setAutoDefault(false);
  qobject_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, btnExcel);
  connect(btnExcel, &QPushButton::clicked, this, SHlasenimChyb([this] { aExcelExecute(); }));
  resize(1000, 600);
}

TSeznamVsechPrvkuForm::~TSeznamVsechPrvkuForm() = default;

void TSeznamVsechPrvkuForm::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  Seznam = std::make_unique<tSeznamVsechPrvku>(aProjekt);
  if (aProjekt) Nastaveni->Assign(aProjekt->SeznamPrvku.get());
}

void TSeznamVsechPrvkuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  if (fProjekt) {
    fProjekt->PrepocitejCislaRostlin();
    fProjekt->PrekresliVsechny(false);
  }
  Programove = true;
  const N& n = fProjekt ? *fProjekt->SeznamPrvku : *Nastaveni;
  QRadioButton* zpracovat[] = {eZpracovatVybrane, eZpracovatPracovniVrstva, eZpracovatViditelne, eZpracovatVsechny};
  zpracovat[std::min<int>(n.Zpracovat, 3)]->setChecked(true);
  (n.Razeni == N::srPodleSouradnic ? eRazeniPodleSouradnic : eRazeniPodleAbecedy)->setChecked(true);
  Programove = false;
  ObnovPrehled();
  GrSeznamVsechPrvku->setFocus();
}

void TSeznamVsechPrvkuForm::ZiskejNastaveni() {
  Nastaveni->Zpracovat = eZpracovatVybrane->isChecked()          ? N::szVybrane
                         : eZpracovatPracovniVrstva->isChecked() ? N::szPracovniVrstva
                         : eZpracovatViditelne->isChecked()      ? N::szViditelneVrstvy
                                                                 : N::szVsechnyVProjektu;
  Nastaveni->Razeni = eRazeniPodleSouradnic->isChecked() ? N::srPodleSouradnic : N::srPodleAbecedy;
}

void TSeznamVsechPrvkuForm::ObnovPrehled() {
  ZiskejNastaveni();
  if (Seznam) Seznam->SestavPrehled(Nastaveni.get());
  VyplnTabulku();
}

void TSeznamVsechPrvkuForm::VyplnTabulku() {
  const int pocet = Seznam ? static_cast<int>(Seznam->Polozky.size()) : 0;
  GrSeznamVsechPrvku->clearContents();
  // An empty list still shows one empty row under the headings.
  GrSeznamVsechPrvku->setRowCount(std::max(pocet, 1));
  for (int r = 0; r < pocet; ++r) {
    const tSeznamVsechPrvkuZaznam& z = Seznam->Polozky[static_cast<size_t>(r)];
    const bool g = z.GlobalniSouradnice;
    const QString texty[] = {z.DruhPrvku,
                             Souradnice(z.LokalniX),
                             Souradnice(z.LokalniY),
                             g ? Souradnice(z.JtskY) : QString(),
                             g ? Souradnice(z.JtskX) : QString(),
                             g ? Stupne(z.GpsSirka) : QString(),
                             g ? Stupne(z.GpsDelka) : QString(),
                             z.Info1,
                             z.Info2,
                             z.NazevVrstvy,
                             z.Kategorie,
                             Velikost(z.Plocha),
                             Velikost(z.Delka)};
    for (int s = 0; s < static_cast<int>(std::size(texty)); ++s) {
      auto* polozka = new QTableWidgetItem(texty[s]);
      const bool cislo = (s >= 1 && s <= 6) || s >= 11;
      polozka->setTextAlignment(Qt::AlignVCenter | (cislo ? Qt::AlignRight : Qt::AlignLeft));
      GrSeznamVsechPrvku->setItem(r, s, polozka);
    }
  }
  RozsirSloupceNaObsah(*GrSeznamVsechPrvku);
}

void TSeznamVsechPrvkuForm::aOkExecute() {
  ZiskejNastaveni();
  if (fProjekt) {
    // The settings are saved with the project.
    fProjekt->SeznamPrvku->Assign(Nastaveni.get());
    fProjekt->SetZmeneno(true);
  }
  NastavModalResult(mrOk);
}

void TSeznamVsechPrvkuForm::aExcelExecute() {
  if (!Seznam) return;
  const tPresypaciHodiny hodiny;
  Seznam->ExportDoExcelu();
}
