#include "editors/ExportPdfForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "editors/RozliseniVystupu.h"
#include "editors/PrikazyRozvrzeni.h"
#include "elements/ObjektTV.h"
#include "platform/KontextNapovedy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/RozvrzeniTiskuSeznam.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/PosuvnaPlocha.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const char* const PuvodniNadpis = QT_TRANSLATE_NOOP("TExportPdfForm", "Vybrané rozvržení tisku:");

QString OkrajeText(const QString& aVzor, tDelkaMm a, tDelkaMm b) { return Format(aVzor, {DelkaNaMm(a), DelkaNaMm(b)}); }

// Left, top, right and bottom margin round one layout on its PDF page. A layout of a paper
// size, or of one less the 20 mm reserve for a printer's edges, fills that paper exactly;
// any other keeps its smallest margins unless it prints to the paper's edge.
std::array<tDelkaMm, 4> VychoziOkrajePdf(const tRozvrzeniTisku& aRT) {
  Boolean naSirku = false;
  if (NajdiFormatPapiru(aRT.Sirka, aRT.Vyska, naSirku) >= 0 || aRT.AzKeKrajum) return {0, 0, 0, 0};
  const tDelkaMm rezerva = 20 * JedenMm;
  if (NajdiFormatPapiru(aRT.Sirka + rezerva, aRT.Vyska + rezerva, naSirku) >= 0)
    return {rezerva / 2, rezerva / 2, rezerva / 2, rezerva / 2};
  return {aRT.MinLevy, aRT.MinHorni, aRT.MinPravy, aRT.MinDolni};
}

}  // namespace

TExportPdfForm::TExportPdfForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Export do formátu .PDF"));
  NastavKontextNapovedy(*this, 324);
  aExport = VytvorAkci(this, "aExport", tr("E&xport..."), tr("Provést export do PDF"), Qt::Key_F9);
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  aParametryRozvrzeni =
      VytvorAkci(this, "aParametryRozvrzeni", tr("Upravit &parametry..."), tr("Upravit parametry (rozměry atd.)"));
  aPoradiPredchozi = VytvorAkci(this, "aPoradiPredchozi", QStringLiteral("<"), tr("Předchozí rozvržení tisku"));
  aPoradiNasledujici = VytvorAkci(this, "aPoradiNasledujici", QStringLiteral(">"), tr("Následující rozvržení tisku"));
  auto popisek = [this](const char* aJmeno) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(aJmeno));
    return l;
  };
  auto edit = [this](const char* aJmeno, const QString& aText = {}) {
    auto* e = new QLineEdit(aText, this);
    e->setObjectName(QString::fromLatin1(aJmeno));
    return e;
  };
  auto zaskrtavatko = [this](const char* aJmeno, const QString& aText, const QString& aNapoveda, Boolean aZapnuto) {
    auto* c = new QCheckBox(aText, this);
    c->setObjectName(QString::fromLatin1(aJmeno));
    c->setToolTip(aNapoveda);
    c->setChecked(aZapnuto);
    return c;
  };
  eRozvrzeni = popisek("eRozvrzeni");
  eVelikost = popisek("eVelikost");
  eMinOkrajeX = popisek("eMinOkrajeX");
  eMinOkrajeY = popisek("eMinOkrajeY");
  ePoradi = popisek("ePoradi");
  ePoradi->setAlignment(Qt::AlignCenter);
  eOkrajHorni = edit("eOkrajHorni");
  eOkrajLevy = edit("eOkrajLevy");
  eOkrajPravy = edit("eOkrajPravy");
  eOkrajDolni = edit("eOkrajDolni");
  eTitul = edit("eTitul");
  eAutor = edit("eAutor");
  ePredmet = edit("ePredmet");
  eJpgKvalita = edit("eJpgKvalita", QStringLiteral("85"));
  ePametMB = edit("ePametMB");
  ePametMB->setReadOnly(true);
  eKlicovaSlova = new QPlainTextEdit(this);
  eKlicovaSlova->setObjectName(QStringLiteral("eKlicovaSlova"));
  eVlozitPisma =
      zaskrtavatko("eVlozitPisma", tr("Vložit písma (zajistí, že se vždy použijí stejná písma jako na tomto počítači)"),
                   tr("Vložením písem (fontů) se zvětší velikost PDF souboru, ale je lépe zajištěna jeho "
                      "přenositelnost na jiná zařízení"),
                   true);
  eVlozitPismaJenPouzite = zaskrtavatko(
      "eVlozitPismaJenPouzite", tr("Vložit jen použité znaky"),
      tr("Zapněte, pokud se mají do PDF vložit jen ty znaky z písma, které jsou použité; necháte-li volbu vypnutou, "
         "vloží se celé písmo se všemi znaky (někdy se tím vyřeší problémy u písem, která neobsahují všechny běžné "
         "znaky)."),
      true);
  ePdfA = zaskrtavatko("ePdfA", tr("Vytvořit dokument PDF/A"), {}, true);
  ePoExportuOtevrit =
      zaskrtavatko("ePoExportuOtevrit", tr("Exportovaný soubor otevřít v příslušné aplikaci"), {}, true);
  eJpgPouzit =
      zaskrtavatko("eJpgPouzit", tr("Použít JPG kompresi"),
                   tr("U složitějších výstupů může JPG komprese snížit velikost souboru, dojde ale k rozmazání "
                      "ostrých barevných přechodů"),
                   false);
  ePouzitRozliseni = new QComboBox(this);
  ePouzitRozliseni->setObjectName(QStringLiteral("ePouzitRozliseni"));
  PripravBoxRozliseni(ePouzitRozliseni, Konfigurace().PdfRozliseni);

  auto tlacitko = [this](QAction* a) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(a);
    return b;
  };
  gVybraneRozvrzeni = new QGroupBox(tr(PuvodniNadpis), this);
  auto* g1 = new QGridLayout(gVybraneRozvrzeni);
  g1->addWidget(new QLabel(tr("Název:"), this), 0, 0);
  g1->addWidget(eRozvrzeni, 0, 1, 1, 3);
  g1->addWidget(new QLabel(tr("Velikost čistého formátu:"), this), 1, 0);
  g1->addWidget(eVelikost, 1, 1, 1, 3);
  g1->addWidget(new QLabel(tr("Minimální okraje:"), this), 2, 0);
  g1->addWidget(eMinOkrajeX, 2, 1, 1, 3);
  g1->addWidget(eMinOkrajeY, 3, 1, 1, 3);
  g1->addWidget(new QLabel(tr("Pořadí:"), this), 4, 0);
  g1->addWidget(tlacitko(aPoradiPredchozi), 4, 1);
  g1->addWidget(ePoradi, 4, 2);
  g1->addWidget(tlacitko(aPoradiNasledujici), 4, 3);
  g1->addWidget(tlacitko(aParametryRozvrzeni), 5, 1, 1, 3);

  auto* gOkraje = new QGroupBox(tr("Okraje použité pro export [mm]:"), this);
  auto* g2 = new QGridLayout(gOkraje);
  const std::pair<QString, QLineEdit*> okraje[] = {{tr("Na&hoře:"), eOkrajHorni},
                                                   {tr("V&levo:"), eOkrajLevy},
                                                   {tr("V&pravo:"), eOkrajPravy},
                                                   {tr("&Dole:"), eOkrajDolni}};
  for (Integer i = 0; i < 4; ++i) {
    g2->addWidget(new QLabel(okraje[i].first, this), i / 2, (i % 2) * 2);
    g2->addWidget(okraje[i].second, i / 2, (i % 2) * 2 + 1);
  }

  auto* gNastaveni = new QGroupBox(tr("Nastavení exportu:"), this);
  auto* g3 = new QGridLayout(gNastaveni);
  lPredmet = new QLabel(tr("Př&edmět:"), this);
  g3->addWidget(new QLabel(tr("&Titul:"), this), 0, 0);
  g3->addWidget(eTitul, 0, 1);
  g3->addWidget(new QLabel(tr("&Autor:"), this), 1, 0);
  g3->addWidget(eAutor, 1, 1);
  g3->addWidget(lPredmet, 2, 0);
  g3->addWidget(ePredmet, 2, 1);
  g3->addWidget(new QLabel(tr("&Klíčová slova:"), this), 3, 0);
  g3->addWidget(eKlicovaSlova, 3, 1);
  Integer r = 4;
  for (QCheckBox* c : {eVlozitPisma, eVlozitPismaJenPouzite, ePdfA, ePoExportuOtevrit, eJpgPouzit})
    g3->addWidget(c, r++, 0, 1, 2);
  g3->addWidget(new QLabel(tr("Kvalita JPG (1 - 100; vyšší hodnota = kvalitnější výstup, větší soubor):"), this), r, 0);
  g3->addWidget(eJpgKvalita, r, 1);

  auto* gRozliseni = new QGroupBox(tr("Rozlišení výstupu:"), this);
  auto* g4 = new QGridLayout(gRozliseni);
  g4->addWidget(new QLabel(tr("Použít rozlišení [dpi]:"), this), 0, 0);
  g4->addWidget(ePouzitRozliseni, 0, 1);
  g4->addWidget(new QLabel(tr("10 - 10000 dpi"), this), 0, 2);
  g4->addWidget(new QLabel(tr("Paměť potřebná pro přípravu PDF [MB]:"), this), 1, 0);
  g4->addWidget(ePametMB, 1, 1);

  auto* btnExport = new QPushButton(aExport->text(), this);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  btnStorno = new QPushButton(aStorno->text(), this);
  btnStorno->setObjectName(QStringLiteral("btnStorno"));
  connect(btnExport, &QPushButton::clicked, aExport, &QAction::trigger);
  connect(aExport, &QAction::changed, btnExport, [this, btnExport] { btnExport->setEnabled(aExport->isEnabled()); });
  connect(btnStorno, &QPushButton::clicked, aStorno, &QAction::trigger);
  auto* dole = new QHBoxLayout;
  dole->addStretch(1);
  dole->addWidget(btnExport);
  dole->addWidget(btnStorno);
  // The groups scroll on a small screen; the buttons stay below them.
  auto* stranka = new QWidget(this);
  stranka->setObjectName(QStringLiteral("pStranka"));
  auto* skupiny = new QVBoxLayout(stranka);
  skupiny->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{gVybraneRozvrzeni, gOkraje, gNastaveni, gRozliseni}) skupiny->addWidget(w);
  auto* hlavni = new QVBoxLayout(this);
  hlavni->addWidget(PosuvnaPlocha(stranka, this), 1);
  hlavni->addLayout(dole);

  for (QLineEdit* e : {eOkrajHorni, eOkrajLevy, eOkrajPravy, eOkrajDolni, eJpgKvalita})
    connect(e, &QLineEdit::textEdited, this, [this] { SpocitejPamet(); });
  connect(ePouzitRozliseni, &QComboBox::currentTextChanged, this, [this] { SpocitejPamet(); });
  for (QCheckBox* c : {eVlozitPisma, ePdfA, ePoExportuOtevrit, eJpgPouzit})
    connect(c, &QCheckBox::clicked, this, [this] { AktualizujOvladani(); });
  connect(aExport, &QAction::triggered, this, [this] { Export(); });
  connect(aStorno, &QAction::triggered, this, [this] { UkonciModalne(*this, mrCancel); });
  connect(aPoradiNasledujici, &QAction::triggered, this, [this] {
    if (SeznamRozvrzeni && AktualniRozvrzeni + 1 < static_cast<Integer>(SeznamRozvrzeni->size())) ++AktualniRozvrzeni;
    AktualizujOvladani();
    ZobrazRozvrzeni();
  });
  connect(aPoradiPredchozi, &QAction::triggered, this, [this] {
    if (AktualniRozvrzeni > 0) --AktualniRozvrzeni;
    AktualizujOvladani();
    ZobrazRozvrzeni();
  });
  connect(aParametryRozvrzeni, &QAction::triggered, this, [this] {
    tRozvrzeniTisku* rt = DejAktualniRozvrzeni();
    if (!rt || !Projekt || !UpravitParametry_RT(*Projekt, *rt)) return;
    aStorno->setText(tr("Zavřít"));
    btnStorno->setText(aStorno->text());
    ZobrazRozvrzeni();
    AktualizujOvladani();
  });
}

tRozvrzeniTisku* TExportPdfForm::DejAktualniRozvrzeni() const {
  if (!SeznamRozvrzeni || AktualniRozvrzeni < 0 || AktualniRozvrzeni >= static_cast<Integer>(SeznamRozvrzeni->size()))
    return nullptr;
  return (*SeznamRozvrzeni)[static_cast<size_t>(AktualniRozvrzeni)];
}

void TExportPdfForm::Nastav(const tRozvrzeniTiskuSeznamSerazeny* aSeznamRozvrzeni, tProjekt* aProjekt,
                            Boolean aViceRozvrzeniJednotlive) {
  SeznamRozvrzeni = aSeznamRozvrzeni;
  Projekt = aProjekt;
  ViceRozvrzeniJednotlive = aViceRozvrzeniJednotlive;
  AktualniRozvrzeni = 0;
  ZobrazRozvrzeni();
  // The largest margin of each side that the layouts ask for.
  tDelkaMm okraje[4] = {0, 0, 0, 0};
  const Integer pocet = SeznamRozvrzeni ? static_cast<Integer>(SeznamRozvrzeni->size()) : 0;
  if (SeznamRozvrzeni)
    for (const tRozvrzeniTisku* rt : *SeznamRozvrzeni) {
      const std::array<tDelkaMm, 4> o = VychoziOkrajePdf(*rt);
      for (size_t i = 0; i < 4; ++i) okraje[i] = std::max(okraje[i], o[i]);
    }
  ZobrazDesetinneCislo(eOkrajLevy, DelkaNaMm(okraje[0]));
  ZobrazDesetinneCislo(eOkrajHorni, DelkaNaMm(okraje[1]));
  ZobrazDesetinneCislo(eOkrajPravy, DelkaNaMm(okraje[2]));
  ZobrazDesetinneCislo(eOkrajDolni, DelkaNaMm(okraje[3]));
  eTitul->setText(Projekt && Projekt->ZadalNazevSouboru ? QFileInfo(Projekt->NazevSouboru).completeBaseName() : QString());
  eAutor->setText(QStringLiteral("Tarvolin"));  // NOI18N: the program's name
  eKlicovaSlova->clear();
  ePoExportuOtevrit->setChecked(!aViceRozvrzeniJednotlive);
  gVybraneRozvrzeni->setTitle(pocet < 2 ? tr(PuvodniNadpis)
                                        : Format(tr("Vybraná rozvržení tisku - celkem %d:"), {pocet}));
  QString predmet;
  Boolean vynechal = false;
  if (SeznamRozvrzeni)
    for (const tRozvrzeniTisku* rt : *SeznamRozvrzeni) {
      if (rt->Nazev.isEmpty()) continue;
      const QString dalsi = predmet.isEmpty() ? rt->Nazev : QStringLiteral(", ") + rt->Nazev;
      if (predmet.isEmpty() || predmet.size() + rt->Nazev.size() <= 248)
        predmet += dalsi;
      else
        vynechal = true;
    }
  if (vynechal) predmet += QStringLiteral(", ...");
  ePredmet->setText(predmet);
  AktualizujOvladani();
  SpocitejPamet();
}

TModalResult TExportPdfForm::ShowModal() {
  AktualniRozvrzeni = 0;
  AktualizujOvladani();
  (ePredmet->isEnabled() && ePredmet->isVisibleTo(this) ? static_cast<QWidget*>(ePredmet) : this)->setFocus();
  return SpustModalne(*this);
}

void TExportPdfForm::ZobrazRozvrzeni() {
  const Integer pocet = SeznamRozvrzeni ? static_cast<Integer>(SeznamRozvrzeni->size()) : 0;
  if (SeznamRozvrzeni) ePoradi->setText(QStringLiteral("%1 / %2").arg(AktualniRozvrzeni + 1).arg(pocet));
  const tRozvrzeniTisku* rt = DejAktualniRozvrzeni();
  if (!rt) {
    for (QLabel* l : {eRozvrzeni, eVelikost, eMinOkrajeX, eMinOkrajeY}) l->clear();
    return;
  }
  eRozvrzeni->setText(rt->Nazev);
  eVelikost->setText(Format(tr("%.1f x %.1f mm"), {DelkaNaMm(rt->Sirka), DelkaNaMm(rt->Vyska)}));
  if (rt->AzKeKrajum) {
    eMinOkrajeX->setText(tr("tisk až k hraně papíru"));
    eMinOkrajeY->clear();
  } else {
    eMinOkrajeX->setText(OkrajeText(tr("levý = %.1f mm; pravý = %.1f mm"), rt->MinLevy, rt->MinPravy));
    eMinOkrajeY->setText(OkrajeText(tr("horní = %.1f mm; dolní = %.1f mm"), rt->MinHorni, rt->MinDolni));
  }
}

void TExportPdfForm::AktualizujOvladani() {
  const Boolean pdfA = ePdfA->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{eTitul, eAutor, eKlicovaSlova}) w->setEnabled(pdfA);
  ePredmet->setEnabled(pdfA && !ViceRozvrzeniJednotlive);
  ePredmet->setVisible(!ViceRozvrzeniJednotlive);
  lPredmet->setVisible(!ViceRozvrzeniJednotlive);
  eVlozitPismaJenPouzite->setEnabled(eVlozitPisma->isChecked());
  const Integer pocet = SeznamRozvrzeni ? static_cast<Integer>(SeznamRozvrzeni->size()) : 0;
  aExport->setEnabled(pocet > 0);
  aPoradiPredchozi->setEnabled(AktualniRozvrzeni > 0);
  aPoradiNasledujici->setEnabled(AktualniRozvrzeni < pocet - 1);
}

void TExportPdfForm::NactiOkraje() {
  const std::pair<QLineEdit*, Double*> okraje[] = {{eOkrajLevy, &vyb_OkrajLevyMm},
                                                   {eOkrajHorni, &vyb_OkrajHorniMm},
                                                   {eOkrajPravy, &vyb_OkrajPravyMm},
                                                   {eOkrajDolni, &vyb_OkrajDolniMm}};
  for (const auto& [e, hodnota] : okraje)
    *hodnota = std::clamp(e->text().trimmed().isEmpty() ? 0.0 : DesetinneCisloZEdituSUpravou(e, true), 0.0, 1000.0);
}

void TExportPdfForm::NactiRozliseni() { PouzitRozliseni = RozliseniZBoxu(ePouzitRozliseni); }

void TExportPdfForm::SpocitejPamet() {
  try {
    NactiOkraje();
  } catch (...) {
    return;
  }
  NactiRozliseni();
  Double nejvic = 0;
  if (SeznamRozvrzeni)
    for (const tRozvrzeniTisku* rt : *SeznamRozvrzeni)
      nejvic = std::max(nejvic, PametStranky(DelkaNaMm(rt->Sirka) + vyb_OkrajLevyMm + vyb_OkrajPravyMm,
                                             DelkaNaMm(rt->Vyska) + vyb_OkrajHorniMm + vyb_OkrajDolniMm,
                                             PouzitRozliseni));
  ZobrazPotrebnouPamet(ePametMB, nejvic);
}

void TExportPdfForm::Export() {
  NactiOkraje();
  NactiRozliseni();
  vyb_JpgPouzit = eJpgPouzit->isChecked();
  bool ok = false;
  const Integer kvalita = eJpgKvalita->text().trimmed().toInt(&ok);
  vyb_JpgKvalita = std::clamp(ok ? kvalita : 85, 1, 100);
  vyb_VlozitPisma = eVlozitPisma->isChecked();
  vyb_VlozitPismaJenPouzite = eVlozitPismaJenPouzite->isChecked() && eVlozitPisma->isChecked();
  vyb_PdfA = ePdfA->isChecked();
  vyb_Titul = eTitul->text().trimmed();
  vyb_Autor = eAutor->text().trimmed();
  vyb_Predmet = ePredmet->text().trimmed();
  vyb_KlicovaSlova = eKlicovaSlova->toPlainText().trimmed();
  vyb_PoExportuOtevrit = ePoExportuOtevrit->isChecked();
  vyb_PouzitRozliseni = PouzitRozliseni;
  UkonciModalne(*this, mrOk);
}
