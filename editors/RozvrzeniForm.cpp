#include "editors/RozvrzeniForm.h"

#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "editors/ExportObrazku.h"
#include "editors/PrikazyRozvrzeni.h"
#include "elements/StavProgramu.h"
#include "core/SchrankaProudy.h"
#include "platform/KontextNapovedy.h"
#include "platform/Schranka.h"
#include "printing/InfoOStrance.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupRozvrzeni.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum tSloupecRozvrzeni { sVyber, sNazev, sSirka, sVyska, sOtevreno, sFormat, sVrstvy, sPocet };

QString AnoNe(Boolean b) {
  return b ? QCoreApplication::translate("TRozvrzeniForm", "ano") : QCoreApplication::translate("TRozvrzeniForm", "ne");
}

QString TextFormatu(const tRozvrzeniTisku& rt) {
  QString format;
  Boolean naSirku = false;
  const Integer i = DejFormatPapiru(rt.MinimalniSirka(), rt.MinimalniVyska(), format, naSirku);
  return (i >= 0 ? format + QStringLiteral(", ") : QString()) +
         (naSirku ? QCoreApplication::translate("TRozvrzeniForm", "na šířku")
                  : QCoreApplication::translate("TRozvrzeniForm", "na výšku"));
}

Boolean SchrankaObsahujeRozvrzeni() { return SchrankaMaFormat(CFRozvrzeniTisku); }

// Whether the layout's name holds the search text, accents and case ignored.
Boolean NazevObsahuje(const QString& aNazev, const QString& aHledany) {
  return !aHledany.isEmpty() && OdstranDiakritiku(aNazev).toLower().contains(aHledany.toLower());
}

}  // namespace

TRozvrzeniForm::TRozvrzeniForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Rozvržení tisku"));
  NastavKontextNapovedy(*this, 128);
  aNove = VytvorAkci(this, "aNove", tr("&Nové..."), tr("Vytvořit nové rozvržení tisku"), Qt::Key_Insert);
  aKopie = VytvorAkci(this, "aKopie", tr("&Kopie..."), tr("Vytvořit kopii"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Parametry..."), tr("Upravit parametry (rozměry atd.)"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("O&dstranit"), tr("Odstranit rozvržení tisku"), Qt::Key_Delete);
  aSchrankaKopirovat =
      VytvorAkci(this, "aSchrankaKopirovat", tr("Kopírovat"), tr("Kopírovat do schránky"), QKeySequence::Copy);
  aSchrankaVlozit = VytvorAkci(this, "aSchrankaVlozit", tr("Vložit"), tr("Vložit ze schránky"), QKeySequence::Paste);
  aOtevrit = VytvorAkci(this, "aOtevrit", tr("&Otevřít"), tr("Otevřít"));
  aTisk = VytvorAkci(this, "aTisk", tr("&Tisk..."), tr("Tisk"), Qt::Key_F9);
  aNahled = VytvorAkci(this, "aNahled", tr("Ná&hled..."), tr("Náhled před tiskem"), Qt::Key_F8);
  aExportovatObrazek =
      VytvorAkci(this, "aExportovatObrazek", tr("&Exportovat obrázek..."), tr("Exportovat jako obrázek"));
  aExportovatPdf = VytvorAkci(this, "aExportovatPdf", tr("Exportovat do PDF..."),
                              tr("Exportovat aktuální rozvržení tisku do PDF"), Qt::Key_F2);
  aExportovatOznaceneJednoPdf = VytvorAkci(
      this, "aExportovatOznaceneJednoPdf", tr("Vybraná do jednoho PDF..."),
      tr("Exportovat všechna vybraná rozvržení tisku do jednoho vícestránkového souboru PDF"), Qt::CTRL | Qt::Key_F2);
  aExportovatOznaceneVicePdf =
      VytvorAkci(this, "aExportovatOznaceneVicePdf", tr("Vybraná do samostatných PDF..."),
                 tr("Exportovat všechna vybraná rozvržení tisku do samostatných souborů PDF"), Qt::SHIFT | Qt::Key_F2);
  aPosunoutNahoru = VytvorAkci(this, "aPosunoutNahoru", tr("Posunout nahoru"), {}, Qt::CTRL | Qt::Key_Up);
  aPosunoutDolu = VytvorAkci(this, "aPosunoutDolu", tr("Posunout dolů"), {}, Qt::CTRL | Qt::Key_Down);
  aSeraditAbecedneAZ =
      VytvorAkci(this, "aSeraditAbecedneAZ", tr("Seřadit od A do Z"), tr("Seřadit vzestupně podle názvu (od A do Z)"));
  aSeraditAbecedneZA =
      VytvorAkci(this, "aSeraditAbecedneZA", tr("Seřadit od Z do A"), tr("Seřadit sestupně podle názvu (od Z do A)"));
  aNajitPredchozi = VytvorAkci(this, "aNajitPredchozi", tr("Najít předchozí"));
  aNajitNasledujici = VytvorAkci(this, "aNajitNasledujici", tr("Najít následující"));
  aOK = VytvorAkci(this, "aOK", tr("&OK"), tr("OK"));
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"));
  const std::tuple<const char*, QString, Byte, QKeySequence> barvy[] = {
      {"aBarvaZadna", tr("žádné"), 255, Qt::CTRL | Qt::Key_0},
      {"aBarvaCervena", tr("červená"), 210, Qt::CTRL | Qt::Key_1},
      {"aBarvaOranzova", tr("oranžová"), 214, Qt::CTRL | Qt::Key_2},
      {"aBarvaZluta", tr("žlutá"), 228, Qt::CTRL | Qt::Key_3},
      {"aBarvaZelena", tr("zelená"), 157, Qt::CTRL | Qt::Key_4},
      {"aBarvaModra", tr("modrá"), 153, Qt::CTRL | Qt::Key_5},
      {"aBarvaFialova", tr("fialová"), 183, Qt::CTRL | Qt::Key_6},
      {"aBarvaSeda", tr("šedá"), 243, Qt::CTRL | Qt::Key_7}};
  for (const auto& [jmeno, nazev, index, klavesa] : barvy) {
    const QString text = tr("Zvýraznění - %1").arg(nazev);
    QAction* a = VytvorAkci(this, jmeno, text, index == 255 ? text : tr("Zvýraznění - %1 barva").arg(nazev), klavesa);
    a->setCheckable(true);
    if (index != 255) {
      QPixmap vzorek(12, 12);
      vzorek.fill(QColor::fromRgba(StandardniPaletaBgra[index]));
      a->setIcon(QIcon(vzorek));
    }
    connect(a, &QAction::triggered, this, [this, i = index] { NastavBarevneOdliseni(grRozvrzeni->currentRow() - 1, i); });
    aBarvy.emplace_back(a, index);
  }

  grRozvrzeni = new QTableWidget(2, sPocet, this);
  grRozvrzeni->setObjectName(QStringLiteral("grRozvrzeni"));
  grRozvrzeni->horizontalHeader()->hide();
  grRozvrzeni->verticalHeader()->hide();
  grRozvrzeni->setSelectionBehavior(QAbstractItemView::SelectRows);
  grRozvrzeni->setSelectionMode(QAbstractItemView::SingleSelection);
  grRozvrzeni->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grRozvrzeni->setContextMenuPolicy(Qt::CustomContextMenu);
  const Integer sirky[] = {50, 300, 64, 64, 64, 120, 64};
  const QString nadpisy[] = {tr("Výběr"),    tr("Název rozvržení"),   tr("Šířka [mm]"), tr("Výška [mm]"),
                             tr("Otevřeno"), tr("Standardní formát"), tr("Vrstvy")};
  // The first row is the heading: a column is at least as wide as its longest word.
  const int okraj = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grRozvrzeni) + 1) + 2;
  for (Integer s = 0; s < sPocet; ++s) {
    int slovo = 0;
    for (const QString& w : nadpisy[s].split(u' '))
      slovo = std::max(slovo, grRozvrzeni->fontMetrics().horizontalAdvance(w) + okraj);
    grRozvrzeni->setColumnWidth(s, std::max<int>(sirky[s], slovo));
    auto* h = new QTableWidgetItem(nadpisy[s]);
    h->setFlags(Qt::ItemIsEnabled);
    h->setBackground(palette().button());
    grRozvrzeni->setItem(0, s, h);
  }
  connect(grRozvrzeni, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& aKde) {
    QMenu menu(this);
    for (QAction* a : {aNove, aKopie, aUpravit, aOdstranit, static_cast<QAction*>(nullptr), aSchrankaKopirovat,
                       aSchrankaVlozit, static_cast<QAction*>(nullptr), aOtevrit, aTisk, aNahled,
                       static_cast<QAction*>(nullptr), aExportovatPdf, aExportovatOznaceneJednoPdf,
                       aExportovatOznaceneVicePdf, aExportovatObrazek, static_cast<QAction*>(nullptr)})
      if (a)
        menu.addAction(a);
      else
        menu.addSeparator();
    for (const auto& [a, i] : aBarvy) menu.addAction(a);
    menu.addSeparator();
    for (QAction* a : {aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedneAZ}) menu.addAction(a);
    menu.exec(grRozvrzeni->viewport()->mapToGlobal(aKde));
  });
  connect(grRozvrzeni, &QTableWidget::cellClicked, this, [this](int aRadek, int aSloupec) {
    if (aSloupec == sVyber) PrepniOznaceni(aRadek - 1);
    AktualizujAkce();
  });
  connect(grRozvrzeni, &QTableWidget::cellDoubleClicked, this, [this](int, int aSloupec) {
    if (aSloupec == sVyber) return;
    QAction* a = Vybira ? aOK : aOtevrit;
    if (a->isEnabled()) a->trigger();
  });
  connect(grRozvrzeni, &QTableWidget::currentCellChanged, this, [this] { AktualizujAkce(); });

  eHledanyNazevRozvrzeni = new QLineEdit(this);
  eHledanyNazevRozvrzeni->setObjectName(QStringLiteral("eHledanyNazevRozvrzeni"));
  eHledanyNazevRozvrzeni->setToolTip(tr("Hledaný název rozvržení tisku (F4)"));
  eHledanyNazevRozvrzeni->setStyleSheet(QStringLiteral("background: yellow"));
  connect(eHledanyNazevRozvrzeni, &QLineEdit::textChanged, this, [this](const QString& aText) {
    HledanyNazevRozvrzeni = OdstranDiakritiku(aText);
    if (!HledanyNazevRozvrzeni.isEmpty()) Najdi(-1, false);
    AktualizujAkce();
  });
  connect(aNajitNasledujici, &QAction::triggered, this, [this] { Najdi(grRozvrzeni->currentRow() - 1, false); });
  connect(aNajitPredchozi, &QAction::triggered, this, [this] { Najdi(grRozvrzeni->currentRow() - 1, true); });

  auto tlacitko = [this](QAction* a) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  };
  auto* nahore = new QHBoxLayout;
  nahore->addWidget(new QLabel(tr("&Rozvržení tisku vytvořená v projektu:"), this), 1);
  nahore->addWidget(new QLabel(tr("Najít:"), this));
  nahore->addWidget(eHledanyNazevRozvrzeni);
  nahore->addWidget(tlacitko(aNajitPredchozi));
  nahore->addWidget(tlacitko(aNajitNasledujici));
  auto* barevne = new QHBoxLayout;
  for (const auto& [a, i] : aBarvy) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(a);
    barevne->addWidget(b);
  }
  barevne->addStretch(1);
  auto* poznamka = new QLabel(
      tr("Standardní formát nezohledňuje vlastnosti Vaší tiskárny - jedná se o formát, na který by se rozvržení tisku "
         "s požadovanými minimálními okraji mohlo vejít. Údaj může posloužit jako orientační hodnota při nastavování "
         "tiskárny, PDF exportu apod."),
      this);
  poznamka->setWordWrap(true);
  auto* prikazy = new QVBoxLayout;
  for (QAction* a : {aNove, aKopie, aUpravit, aOdstranit, aOtevrit, aTisk, aNahled, aExportovatPdf,
                     aExportovatOznaceneJednoPdf, aExportovatOznaceneVicePdf, aExportovatObrazek, aPosunoutNahoru,
                     aPosunoutDolu, aSeraditAbecedneAZ, aSeraditAbecedneZA}) {
    QToolButton* b = tlacitko(a);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    prikazy->addWidget(b);
  }
  prikazy->addStretch(1);
  auto* btnOK = new QPushButton(aOK->text(), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  connect(btnOK, &QPushButton::clicked, aOK, &QAction::trigger);
  connect(aOK, &QAction::changed, btnOK, [this, btnOK] {
    btnOK->setVisible(aOK->isVisible());
    btnOK->setEnabled(aOK->isEnabled());
  });
  btnZavrit = new QPushButton(aZavrit->text(), this);
  btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
  connect(btnZavrit, &QPushButton::clicked, this, [this] { (Vybira ? aStorno : aZavrit)->trigger(); });
  prikazy->addWidget(btnOK);
  prikazy->addWidget(btnZavrit);
  auto* vlevo = new QVBoxLayout;
  vlevo->addLayout(nahore);
  vlevo->addWidget(grRozvrzeni, 1);
  vlevo->addLayout(barevne);
  vlevo->addWidget(poznamka);
  auto* hlavni = new QHBoxLayout(this);
  hlavni->addLayout(vlevo, 1);
  hlavni->addLayout(prikazy);
  resize(950, 420);

  connect(aNove, &QAction::triggered, this, [this] {
    if (VytvorNoveOkno_RT(*pr, nullptr)) UkonciModalne(*this, mrOk);
  });
  connect(aKopie, &QAction::triggered, this, [this] {
    if (tRozvrzeniTisku* rt = Vybrane(); rt && VytvorNoveOkno_RT(*pr, rt)) UkonciModalne(*this, mrOk);
  });
  connect(aUpravit, &QAction::triggered, this, [this] {
    tRozvrzeniTisku* rt = Vybrane();
    if (rt && UpravitParametry_RT(*pr, *rt)) ObnovRadky();
    AktualizujAkce();
  });
  connect(aOdstranit, &QAction::triggered, this, [this] { Odstranit(); });
  connect(aOtevrit, &QAction::triggered, this, [this] {
    tRozvrzeniTisku* rt = Vybrane();
    if (!rt) return;
    pr->PrekresliVsechny(false);
    if (OtevrenaRozvrzeni.contains(rt))
      pr->PrepniDoOkna_RT(rt);
    else
      OtevriNoveOkno_RT(*pr, *rt);
    UkonciModalne(*this, mrOk);
  });
  connect(aTisk, &QAction::triggered, this, [this] {
    if (tRozvrzeniTisku* rt = Vybrane()) Tisk_RT(*pr, nullptr, *rt, false);
    ObnovRadky();
  });
  connect(aNahled, &QAction::triggered, this, [this] {
    if (tRozvrzeniTisku* rt = Vybrane()) Tisk_RT(*pr, nullptr, *rt, true);
    ObnovRadky();
  });
  connect(aExportovatObrazek, &QAction::triggered, this, [this] { ExportovatObrazek(); });
  connect(aExportovatPdf, &QAction::triggered, this, [this] {
    if (tRozvrzeniTisku* rt = Vybrane()) Export_Pdf1(*pr, *rt);
  });
  connect(aExportovatOznaceneJednoPdf, &QAction::triggered, this, [this] { ExportovatOznacene(false); });
  connect(aExportovatOznaceneVicePdf, &QAction::triggered, this, [this] { ExportovatOznacene(true); });
  connect(aSchrankaKopirovat, &QAction::triggered, this, [this] {
    if (tRozvrzeniTisku* rt = Vybrane()) rt->KopirujDoSchranky();
    AktualizujAkce();
  });
  connect(aSchrankaVlozit, &QAction::triggered, this, [this] { Vlozit(); });
  connect(aPosunoutNahoru, &QAction::triggered, this, [this] {
    const Integer i = grRozvrzeni->currentRow() - 1;
    PresunRozvrzeni(i, i - 1);
  });
  connect(aPosunoutDolu, &QAction::triggered, this, [this] {
    const Integer i = grRozvrzeni->currentRow() - 1;
    PresunRozvrzeni(i, i + 1);
  });
  auto seradit = [this](Boolean aSestupne) {
    if (OtazkaAnoNe(tr("Opravdu chcete rozvržení tisku seřadit abecedně podle názvu?")) != 1) return;
    SeznamRozvrzeni2.SeradAbecedne(aSestupne);
    SeznamRozvrzeni2.PoznamenejPoradi();
    pr->SetZmeneno(true);
    pr->EndOp();
    ObnovRadky();
    grRozvrzeni->setFocus();
  };
  connect(aSeraditAbecedneAZ, &QAction::triggered, this, [seradit] { seradit(false); });
  connect(aSeraditAbecedneZA, &QAction::triggered, this, [seradit] { seradit(true); });
  connect(aOK, &QAction::triggered, this, [this] {
    tRozvrzeniTisku* rt = Vybrane();
    if (!Vybira || !rt) return;
    vyb_Rozvrzeni = pr->Rozvrzeni->IndexOf(rt);
    UkonciModalne(*this, mrOk);
  });
  connect(aStorno, &QAction::triggered, this, [this] { UkonciModalne(*this, mrCancel); });
  connect(aZavrit, &QAction::triggered, this, [this] { UkonciModalne(*this, mrCancel); });
}

void TRozvrzeniForm::Nastav(tProjekt* aPr, Boolean aVybira) {
  pr = aPr;
  Vybira = aVybira;
  NactiSeznam();
}

TModalResult TRozvrzeniForm::ShowModal() {
  eHledanyNazevRozvrzeni->clear();
  ObnovRadky();
  AktualizujAkce();
  grRozvrzeni->setFocus();
  return SpustModalne(*this);
}

void TRozvrzeniForm::NactiSeznam() {
  SeznamRozvrzeni2.Napln(*pr->Rozvrzeni);
  SeznamRozvrzeni2.Serad(false);
  OtevrenaRozvrzeni.clear();
  for (iZobrazeniOkna* o : pr->Okna())
    if (const tInfoOknaObj* info = o->InfoOkna(); info && info->TypOkna() == toRozvrzeniTisku)
      OtevrenaRozvrzeni.insert(dynamic_cast<const tRozvrzeniTisku*>(info->fRozvrzeniTisku_RT));
  ObnovRadky();
}

void TRozvrzeniForm::ObnovRadky() {
  const Integer aktualni = grRozvrzeni->currentRow();
  const Integer pocet = static_cast<Integer>(SeznamRozvrzeni2.size());
  grRozvrzeni->setRowCount(std::max(pocet + 1, 2));
  Boolean barevne = false;
  for (const tRozvrzeniTisku* rt : SeznamRozvrzeni2) barevne = barevne || rt->BarevneOdliseni != 255;
  for (Integer r = 1; r < grRozvrzeni->rowCount(); ++r)
    for (Integer s = 0; s < sPocet; ++s) {
      auto* polozka = new QTableWidgetItem;
      polozka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (r <= pocet) {
        const tRozvrzeniTisku& rt = *SeznamRozvrzeni2[static_cast<size_t>(r - 1)];
        switch (s) {
          case sVyber: polozka->setCheckState(rt.Oznaceno ? Qt::Checked : Qt::Unchecked); break;
          case sNazev:
            polozka->setText(rt.Nazev);
            if (barevne) {
              QPixmap vzorek(14, 14);
              vzorek.fill(rt.BarevneOdliseni == 255 ? Qt::transparent : QColor::fromRgba(StandardniPaletaBgra[rt.BarevneOdliseni]));
              polozka->setIcon(QIcon(vzorek));
            }
            if (NazevObsahuje(rt.Nazev, HledanyNazevRozvrzeni)) polozka->setBackground(QColor(Qt::yellow));
            break;
          case sSirka: polozka->setText(Format(QStringLiteral("%g"), {DelkaNaMm(rt.Sirka)})); break;
          case sVyska: polozka->setText(Format(QStringLiteral("%g"), {DelkaNaMm(rt.Vyska)})); break;
          case sOtevreno: polozka->setText(AnoNe(OtevrenaRozvrzeni.contains(&rt))); break;
          case sFormat: polozka->setText(TextFormatu(rt)); break;
          case sVrstvy: polozka->setText(AnoNe(rt.ViditelneVrstvyPouzit)); break;
        }
        if (s == sSirka || s == sVyska) polozka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (s == sVyber || s == sOtevreno || s == sVrstvy) polozka->setTextAlignment(Qt::AlignCenter);
      }
      grRozvrzeni->setItem(r, s, polozka);
    }
  RozsirSloupceNaObsah(*grRozvrzeni);
  grRozvrzeni->setCurrentCell(std::clamp(aktualni, 1, grRozvrzeni->rowCount() - 1), sNazev);
}

tRozvrzeniTisku* TRozvrzeniForm::Vybrane() const {
  const Integer i = grRozvrzeni->currentRow() - 1;
  return i >= 0 && i < static_cast<Integer>(SeznamRozvrzeni2.size()) ? SeznamRozvrzeni2[static_cast<size_t>(i)] : nullptr;
}

void TRozvrzeniForm::Najdi(Integer aOd, Boolean aZpet) {
  const Integer pocet = static_cast<Integer>(SeznamRozvrzeni2.size());
  if (HledanyNazevRozvrzeni.isEmpty()) return;
  Integer i = aZpet ? (aOd < 0 ? pocet - 1 : aOd - 1) : (aOd < 0 ? 0 : aOd + 1);
  for (; i >= 0 && i < pocet; i += aZpet ? -1 : 1)
    if (NazevObsahuje(SeznamRozvrzeni2[static_cast<size_t>(i)]->Nazev, HledanyNazevRozvrzeni)) {
      ObnovRadky();
      grRozvrzeni->setCurrentCell(i + 1, sNazev);
      return;
    }
  ObnovRadky();
}

void TRozvrzeniForm::PrepniOznaceni(Integer aRadek) {
  if (aRadek < 0 || aRadek >= static_cast<Integer>(SeznamRozvrzeni2.size())) return;
  tRozvrzeniTisku* rt = SeznamRozvrzeni2[static_cast<size_t>(aRadek)];
  // The marks and the order of the layouts are saved with the project.
  pr->PrepniUlozenouVolbu(rt->Oznaceno);
  pr->EndOp();
  ObnovRadky();
  AktualizujAkce();
}

void TRozvrzeniForm::PresunRozvrzeni(Integer aOdkud, Integer aKam) {
  const Integer pocet = static_cast<Integer>(SeznamRozvrzeni2.size());
  if (aOdkud >= 0 && aOdkud < pocet && aKam >= 0 && aKam < pocet) {
    tRozvrzeniTisku* rt = SeznamRozvrzeni2[static_cast<size_t>(aOdkud)];
    SeznamRozvrzeni2.erase(SeznamRozvrzeni2.begin() + aOdkud);
    SeznamRozvrzeni2.insert(SeznamRozvrzeni2.begin() + aKam, rt);
    SeznamRozvrzeni2.PoznamenejPoradi();
    pr->SetZmeneno(true);
    pr->EndOp();
    ObnovRadky();
    grRozvrzeni->setCurrentCell(aKam + 1, sNazev);
  }
  grRozvrzeni->setFocus();
}

void TRozvrzeniForm::NastavBarevneOdliseni(Integer aRadek, Byte aBarva) {
  if (aRadek >= 0 && aRadek < static_cast<Integer>(SeznamRozvrzeni2.size())) {
    tRozvrzeniTisku* rt = SeznamRozvrzeni2[static_cast<size_t>(aRadek)];
    if (rt->BarevneOdliseni != aBarva) {
      rt->BarevneOdliseni = aBarva;
      pr->SetZmeneno(true);
      pr->EndOp();
      ObnovRadky();
    }
  }
  AktualizujAkce();
}

void TRozvrzeniForm::Odstranit() {
  tRozvrzeniTisku* rt = Vybrane();
  if (!rt || OtevrenaRozvrzeni.contains(rt)) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete odstranit označené rozvržení tisku (%s)?"), {rt->Nazev})) != 1) return;
  // One undo step, like every change of the document.
  tOperace operace(*pr, *pr->Rozvrzeni);
  tPrvky odstranovane(pr->Rozvrzeni.get());
  odstranovane.Add(rt, false);
  operace.Rusi(odstranovane);
  SeznamRozvrzeni2.erase(std::find(SeznamRozvrzeni2.begin(), SeznamRozvrzeni2.end(), rt));
  pr->Rozvrzeni->Odstran(rt);
  operace.Potvrd();
  pr->SetZmeneno(true);
  pr->EndOp();
  ObnovRadky();
  AktualizujAkce();
}

void TRozvrzeniForm::Vlozit() {
  if (!SchrankaObsahujeRozvrzeni()) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  try {
    auto rt = std::make_unique<tRozvrzeniTisku>(pr);
    if (rt->VlozZeSchranky()) {
      tOperace operace(*pr, *pr->Rozvrzeni);
      rt->SetIdPrvku(pr->Rozvrzeni->DejVolneIdPrvku());
      rt->VytvorJedinecnyNazev(pr->Rozvrzeni.get(), tr(" - kopie"));
      auto* vlozene = static_cast<tRozvrzeniTisku*>(pr->Rozvrzeni->Pridej(std::move(rt)));
      operace.Pridal(vlozene);
      SeznamRozvrzeni2.push_back(vlozene);
      SeznamRozvrzeni2.PoznamenejPoradi();
      vlozene->Inicializace(pr);
      operace.Potvrd();
      pr->SetZmeneno(true);
      pr->EndOp();
      ObnovRadky();
      grRozvrzeni->setCurrentCell(static_cast<int>(SeznamRozvrzeni2.size()), sNazev);
    }
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  AktualizujAkce();
}

void TRozvrzeniForm::ExportovatOznacene(Boolean aJednotlive) {
  tRozvrzeniTiskuSeznamSerazeny oznacene;
  for (tRozvrzeniTisku* rt : SeznamRozvrzeni2)
    if (rt->Oznaceno) oznacene.push_back(rt);
  if (oznacene.empty()) {
    ZobrazZpravu(
        tr("Pro hromadný export do PDF je třeba nejprve označit všechna rozvržení tisku, která "
           "mají být do exportu zahrnuta."));
    return;
  }
  Export_Pdf2(*pr, oznacene, aJednotlive);
}

// The layout as a picture, as the layout window exports it.
void TRozvrzeniForm::ExportovatObrazek() {
  tRozvrzeniTisku* rt = Vybrane();
  if (!rt) return;
  Integer sirka = 0, vyska = 0;
  VelikostObrazkuRozvrzeni(*rt, sirka, vyska);
  ExportObrazkuRozvrzeni(*pr, *rt, sirka, vyska);
}

void TRozvrzeniForm::AktualizujAkce() {
  const Boolean V = Vybira, S = Vybrane() != nullptr, O = S && OtevrenaRozvrzeni.contains(Vybrane());
  Boolean M = false;
  for (const tRozvrzeniTisku* rt : SeznamRozvrzeni2) M = M || rt->Oznaceno;
  aNove->setEnabled(!V);
  for (QAction* a : {aUpravit, aOtevrit, aTisk, aNahled, aExportovatObrazek, aExportovatPdf, aKopie})
    a->setEnabled(S && !V);
  aOdstranit->setEnabled(S && !O && !V);
  aExportovatOznaceneJednoPdf->setEnabled(M && !V);
  aExportovatOznaceneVicePdf->setEnabled(M && !V);
  aSchrankaKopirovat->setEnabled(S);
  aSchrankaVlozit->setEnabled(!V && SchrankaObsahujeRozvrzeni());
  aOK->setVisible(V);
  aOK->setEnabled(V && S);
  aStorno->setEnabled(V);
  btnZavrit->setText(V ? aStorno->text() : aZavrit->text());
  for (const auto& [a, index] : aBarvy) {
    a->setEnabled(S);
    a->setChecked(S && Vybrane()->BarevneOdliseni == index);
  }
  const Integer i = grRozvrzeni->currentRow() - 1;
  aPosunoutNahoru->setEnabled(S && i > 0);
  aPosunoutDolu->setEnabled(S && i + 1 < static_cast<Integer>(SeznamRozvrzeni2.size()));
  aSeraditAbecedneAZ->setEnabled(SeznamRozvrzeni2.size() > 1);
  aSeraditAbecedneZA->setEnabled(SeznamRozvrzeni2.size() > 1);
  aNajitPredchozi->setEnabled(!HledanyNazevRozvrzeni.isEmpty());
  aNajitNasledujici->setEnabled(!HledanyNazevRozvrzeni.isEmpty());
}

void TRozvrzeniForm::keyPressEvent(QKeyEvent* aUdalost) {
  const Boolean vHledani = eHledanyNazevRozvrzeni->hasFocus();
  const auto m = aUdalost->modifiers();
  switch (aUdalost->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m & (Qt::ControlModifier | Qt::AltModifier)) {
        if (aUpravit->isEnabled()) aUpravit->trigger();
      } else if (vHledani) {
        grRozvrzeni->setFocus();
      } else if (QAction* a = Vybira ? aOK : aOtevrit; a->isEnabled()) {
        a->trigger();
      }
      return;
    case Qt::Key_F4:
      eHledanyNazevRozvrzeni->selectAll();
      eHledanyNazevRozvrzeni->setFocus();
      return;
    case Qt::Key_Space:
      if (!vHledani) {
        PrepniOznaceni(grRozvrzeni->currentRow() - 1);
        return;
      }
      break;
    case Qt::Key_Escape: aZavrit->trigger(); return;
    default: break;
  }
  QDialog::keyPressEvent(aUdalost);
}
