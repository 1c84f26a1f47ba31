/*
 * Runs the modal dialog that offers a new project, recent files and example projects, and leaves
 * the choice in Vysledek, VysledekSoubor and VysledekData, to be read after mrOk. Nastav has to
 * come before ShowModal, because showEvent builds the list through Napln from the flags it stores.
 * A click on an entry leads to Zvol, which records the choice and ends the dialog. The examples'
 * archive stays in memory in fUkazkyZip, and a project is unpacked from it only when chosen.
 */
#include "app/UvodniObrazovkaForm.h"

#include "app/MainForm.h"
#include "app/PopisyUkazek.h"
#include "app/PrekladUkazek.h"
#include "core/ArchivZip.h"
#include "core/ObrazkyDat.h"
#include "core/PosledniSoubory.h"
#include "core/Proudy.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Nastaveni.h"
#include "platform/Vyjimky.h"
#include "widgets/OdkazPopisek.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString KlicUvodni = QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen");
constexpr int MaxNedavnych = 5;
// An example project is a small garden; an entry that claims more is no example of ours.
constexpr qsizetype MaxVelikostUkazky = 64 * 1024 * 1024;

}  // namespace

// Opened anew at each filling of the list, so a changed path takes effect the next time the dialog
// is shown.
QString TUvodniObrazovkaForm::ZdrojUkazek = QStringLiteral(":/Ukazky/Ukazky.zip");

TUvodniObrazovkaForm::TUvodniObrazovkaForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("UvodniObrazovkaForm"));
  setWindowTitle(QStringLiteral("Tarvolin"));  // NOI18N: the product's name
  NastavKontextNapovedy(*this, 404);
  setMinimumSize(250, 200);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

  auto* vyzva = new QLabel(tr("Prosím zvolte, co chcete udělat:"), this);
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it
  // along with the entries added later.
  eNabidka = new QWidget;
  eNabidka->setObjectName(QStringLiteral("eNabidka"));
  fPolozky = new QVBoxLayout(eNabidka);
  auto* plocha = new QScrollArea(this);
  plocha->setWidgetResizable(true);
  plocha->setWidget(eNabidka);
  plocha->setBackgroundRole(QPalette::Base);

  xWeb = new tOdkazPopisek(this);
  xWeb->setObjectName(QStringLiteral("xWeb"));
  // Only the host is kept, both as the text and in the link built from it; a path or query in
  // AdresaWebu is dropped.
  const QString web = QUrl(AdresaWebu).host();
  xWeb->NastavOdkaz(web, QUrl(QStringLiteral("https://") + web + u'/'));
  xWeb->setToolTip(
      tr("Kliknutím spustíte webový prohlížeč. Na našich webových stránkách najdete mimo "
         "jiné aktualizace (upgrade) programu, které si můžete nainstalovat na svůj "
         "počítač."));
  eZobrazovatPoSpusteni = new QCheckBox(tr("Zobrazovat tuto obrazovku po spuštění programu"), this);
  eZobrazovatPoSpusteni->setObjectName(QStringLiteral("eZobrazovatPoSpusteni"));
  eZobrazovatPoSpusteni->setToolTip(
      tr("Vyberte, zda se má tato úvodní obrazovka zobrazovat při každém spuštění programu"));
  btnZavrit = new QPushButton(tr("Storno"), this);
  btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
  // QDialog::reject ends in done, so this button saves the state of the box as well.
  connect(btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
  // Once the user touched the box, leaving is no longer a cancel.
  connect(eZobrazovatPoSpusteni, &QCheckBox::toggled, this, [this] {
    // The toggled signal also comes from setChecked; Programove is true while showEvent loads the
    // stored value, so that change leaves the caption alone.
    if (!Programove) btnZavrit->setText(tr("Zavřít"));
  });

  auto* dole = new QHBoxLayout;
  dole->addWidget(xWeb);
  dole->addStretch(1);
  dole->addWidget(eZobrazovatPoSpusteni);
  dole->addWidget(btnZavrit);
  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(8, 8, 8, 8);
  sloupec->addWidget(vyzva);
  sloupec->addWidget(plocha, 1);
  sloupec->addLayout(dole);

  if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
    const QRect plochaObrazovky = obrazovka->availableGeometry();
    // At most 760 wide and four fifths of the free height: an area of 1366 x 728 gives 760 x 582.
    // The multiplication comes first, since 8 / 10 alone would be 0 in integers.
    resize(std::min(760, plochaObrazovky.width()), plochaObrazovky.height() * 8 / 10);
  }
}

void TUvodniObrazovkaForm::Nastav(bool aSmiNovy, bool aSmiNedavne, bool aSmiUkazky) {
  fSmiNovy = aSmiNovy;
  fSmiNedavne = aSmiNedavne;
  fSmiUkazky = aSmiUkazky;
}

TModalResult TUvodniObrazovkaForm::ShowModal() { return SpustModalne(*this); }

// Lists the projects of an archive held in memory. Data that does not open as an archive gives an
// empty list, not an exception, and Napln then leaves the whole group out.
std::vector<tUvodniObrazovkaUkazka> TUvodniObrazovkaForm::NactiUkazky(const QByteArray& aZip) {
  std::vector<tUvodniObrazovkaUkazka> ukazky;
  tArchivZip zip(&aZip);
  if (!zip.JeOtevreny()) return ukazky;
  const QStringList polozky = zip.Polozky();
  for (int i = 0; i < polozky.size(); ++i) {
    const QString& nazev = polozky[i];
    if (!nazev.endsWith(QStringLiteral(".prj"), Qt::CaseInsensitive)) continue;
    tUvodniObrazovkaUkazka u;
    u.Soubor = nazev;
    // The position in the archive, not in the returned list, which is sorted below. With b.prj,
    // b.txt and a.prj at 0, 1 and 2, the list holds a.prj with 2 and then b.prj with 0.
    u.PoradiVZipu = i;
    QByteArray popis;
    // The description lies beside the project under the same name: Zahrada.prj has Zahrada.txt,
    // the four characters of the ending being replaced. If it is missing or cannot be read, the
    // example is still listed, with an empty description. The trimmed text itself is the
    // translation key, so a changed text file needs a changed catalogue entry; without one the
    // text shows untranslated.
    if (zip.Precti(nazev.chopped(4) + QStringLiteral(".txt"), MaxVelikostUkazky, popis) == tArchivZip::tStav::Ok)
      // The shipped examples are described in the interface's language.
      u.Popis = QCoreApplication::translate(KontextPopisuUkazek, PrevedZ1250(popis).trimmed().toUtf8().constData());
    ukazky.push_back(u);
  }
  // The order follows the archive's file names, not the names shown, and is case-sensitive:
  // Zahon.prj comes before altan.prj.
  std::sort(ukazky.begin(), ukazky.end(),
            [](const auto& a, const auto& b) { return QString::compare(a.Soubor, b.Soubor, Qt::CaseSensitive) < 0; });
  return ukazky;
}

void TUvodniObrazovkaForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  // Tells the toggled handler that the box is changed by code. The exception is caught below, so
  // the flag is cleared and the list filled even when the settings cannot be read.
  Programove = true;
  try {
    const tNastaveni nastaveni;
    if (nastaveni.ExistujeHodnota(KlicUvodni, QStringLiteral("Enabled")))
      eZobrazovatPoSpusteni->setChecked(nastaveni.CtiCislo(KlicUvodni, QStringLiteral("Enabled"), 1) != 0);
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
  Programove = false;
  Napln();
  btnZavrit->setFocus();
}

void TUvodniObrazovkaForm::PridejNadpis(const QString& aText) {
  auto* nadpis = new QLabel(aText, eNabidka);
  QFont pismo = nadpis->font();
  pismo.setPointSize(12);
  nadpis->setFont(pismo);
  nadpis->setStyleSheet(QStringLiteral("color: #0000ff;"));
  nadpis->setMinimumHeight(30);
  nadpis->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  fPolozky->addWidget(nadpis);
  Nadpisy.push_back(nadpis);
}

// Builds one row of icon, texts and button. The returned button does nothing yet; the caller
// connects its action.
QPushButton* TUvodniObrazovkaForm::PridejPolozku(const QString& aTlacitko, const QString& aTitulek,
                                                 const QString& aPopis, const QString& aIkona) {
  auto* polozka = new QFrame(eNabidka);
  polozka->setFrameShape(QFrame::StyledPanel);
  auto* obrazek = new QLabel(polozka);
  obrazek->setPixmap(IkonaMotivu(aIkona).pixmap(32, 32));
  auto* titulek = new QLabel(aTitulek, polozka);
  titulek->setObjectName(QStringLiteral("xTitulek"));
  QFont tucne = titulek->font();
  tucne.setBold(true);
  tucne.setPointSize(tucne.pointSize() + 1);
  titulek->setFont(tucne);
  auto* popis = new QLabel(aPopis, polozka);
  popis->setObjectName(QStringLiteral("xPopis"));
  popis->setWordWrap(true);
  // Paths and descriptions are shown literally, even where they contain something that looks like
  // markup.
  popis->setTextFormat(Qt::PlainText);
  auto* tlacitko = new QPushButton(aTlacitko, polozka);
  // Buttons in a dialog are autoDefault unless told otherwise, and Enter would then press a
  // focused entry.
  tlacitko->setAutoDefault(false);
  auto* texty = new QVBoxLayout;
  texty->addWidget(titulek);
  texty->addWidget(popis);
  auto* radek = new QHBoxLayout(polozka);
  radek->addWidget(obrazek, 0, Qt::AlignTop);
  radek->addLayout(texty, 1);
  radek->addWidget(tlacitko, 0, Qt::AlignVCenter);
  fPolozky->addWidget(polozka);
  Tlacitka.push_back(tlacitko);
  return tlacitko;
}

void TUvodniObrazovkaForm::Napln() {
  // takeAt passes the item to the caller, and an item does not own its widget, so both are
  // deleted. For the stretch at the end widget() is null, and deleting null does nothing.
  while (QLayoutItem* p = fPolozky->takeAt(0)) {
    delete p->widget();
    delete p;
  }
  // The buttons and headings were just deleted with their rows, so these lists hold dangling
  // pointers until they are cleared.
  Tlacitka.clear();
  Nadpisy.clear();
  if (fSmiNovy) {
    PridejNadpis(tr("Nový projekt"));
    connect(PridejPolozku(tr("Nový projekt"), tr("Nový projekt"), tr("Vytvořit nový projekt"),
                          QStringLiteral("document-new")),
            &QPushButton::clicked, this, [this] { Zvol(uoNovyProjekt, {}, -1); });
  }
  if (fSmiNedavne) {
    tRecentFiles nedavne(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"), MaxNedavnych);
    nedavne.Load();
    if (nedavne.Count() > 0) PridejNadpis(tr("Nedávno otevřené projekty"));
    // Each slot holds its own copy of the path, because nedavne ends with this block while the
    // buttons live on.
    for (const QString& soubor : nedavne.Soubory())
      connect(
          PridejPolozku(tr("Otevřít projekt"), QFileInfo(soubor).fileName(), soubor, QStringLiteral("document-open")),
          &QPushButton::clicked, this, [this, soubor] { Zvol(uoOtevritProjekt, soubor, -1); });
  }
  if (fSmiUkazky) {
    // Emptied first, so that a source that cannot be opened gives no examples rather than those of
    // an earlier showing.
    fUkazkyZip.clear();
    QFile zdroj(ZdrojUkazek);
    if (zdroj.open(QIODevice::ReadOnly)) fUkazkyZip = zdroj.readAll();
    fUkazkySeznam = NactiUkazky(fUkazkyZip);
    if (!fUkazkySeznam.empty()) PridejNadpis(tr("Ukázky projektů"));
    for (const tUvodniObrazovkaUkazka& u : fUkazkySeznam) {
      // This name, not the one in the archive, becomes VysledekSoubor; the content is found by its
      // position.
      const QString nazev = NazevUkazky(QFileInfo(u.Soubor).fileName());
      // Zvol can throw for an example, and Qt does not support exceptions leaving a slot, hence
      // the wrapper here and not on the other entries.
      connect(PridejPolozku(tr("Otevřít ukázku"), nazev, u.Popis, QStringLiteral("folder-documents")),
              &QPushButton::clicked, this,
              SHlasenimChyb([this, i = u.PoradiVZipu, nazev] { Zvol(uoOtevritUkazku, nazev, i); }));
    }
  }
  // Takes up the spare height, so a short list stays at the top. It has to be added after the
  // entries.
  fPolozky->addStretch(1);
}

void TUvodniObrazovkaForm::Zvol(tUvodniObrazovkaVysledek aVysledek, const QString& aSoubor, int aPoradiVZipu) {
  Vysledek = aVysledek;
  VysledekSoubor = aSoubor;
  VysledekData.clear();
  if (aVysledek == uoOtevritUkazku) {
    // Reads the same bytes the list was made from, so the position still points at the same entry.
    // A failed read throws before UkonciModalne, and the dialog stays open for another choice.
    tArchivZip zip(&fUkazkyZip);
    if (zip.PrectiPolozku(aPoradiVZipu, MaxVelikostUkazky, VysledekData) != tArchivZip::tStav::Ok)
      throw EReadError(tr("Ukázkový projekt nelze přečíst."));
  }
  UkonciModalne(*this, mrOk);
}

// A failure to save is only reported: QDialog::done stands outside the try, so the dialog closes
// all the same.
void TUvodniObrazovkaForm::done(int aVysledek) {
  // Also after Esc: the box says whether the screen comes at the next start.
  try {
    tNastaveni nastaveni;
    nastaveni.ZapisCislo(KlicUvodni, QStringLiteral("Enabled"), eZobrazovatPoSpusteni->isChecked() ? 1 : 0);
    nastaveni.Uloz();
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
  QDialog::done(aVysledek);
}
