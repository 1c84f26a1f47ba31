/*
 * Builds the about window and the version text it shows. The constructor makes the widgets from
 * top to bottom and arranges them in one column at the end, so after it returns the window only
 * needs to be shown. The four addresses are link labels that carry their own target, which leaves
 * the dialog with nothing to handle but its closing. Texts kept outside the class are only marked
 * for translation where they stand and are translated when the window is built.
 */
#include "app/AboutForm.h"

#include "app/MainForm.h"
#include "core/Format.h"
#include "core/Slozky.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OdkazPopisek.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The two title labels: the lime one two pixels left of and below the green one.
QLabel* TitulekOProgramu(QWidget* aRodic, const char* aJmeno, const QColor& aBarva) {
  // The parent passed in owns the label, so nobody has to delete it.
  auto* l = new QLabel(QStringLiteral("Tarvolin"), aRodic);  // NOI18N: the product's name
  l->setObjectName(QString::fromLatin1(aJmeno));
  QFont pismo(QStringLiteral("Segoe UI Black"));
  // A size in pixels, unlike one in points, does not grow with the screen's resolution, so the
  // pixel margins that offset the two titles keep their proportion to the letters.
  pismo.setPixelSize(21);
  pismo.setWeight(QFont::Black);
  l->setFont(pismo);
  l->setAlignment(Qt::AlignCenter);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, aBarva);
  l->setPalette(p);
  return l;
}

// A web address shown without its scheme; the click opens "https://" + the caption + "/".
void WebovyOdkaz(tOdkazPopisek* aOdkaz, const QString& aPopisek) {
  aOdkaz->NastavOdkaz(aPopisek, QUrl(QStringLiteral("https://") + aPopisek + QStringLiteral("/")));
}

// The macro only marks the text; tr(Komponenty) in the constructor translates it. The context is
// spelled out because this constant lies outside the class, and it must stay equal to the one the
// class's tr uses, or the translation is not found.
const char* const Komponenty =
    QT_TRANSLATE_NOOP("TAboutForm",
                      "Program Tarvolin je postaven na těchto knihovnách:\n"
                      "\n"
                      "Qt 6 (The Qt Company) - licence GNU LGPL 3.0\n"
                      "QtKeychain - licence BSD (3 body)\n"
                      "zlib a minizip (Jean-loup Gailly, Mark Adler, Gilles Vollant) - licence zlib\n"
                      "libjpeg-turbo (Independent JPEG Group, libjpeg-turbo Project) - licence IJG a BSD (3 body)\n"
                      "FreeImage - FreeImage Public License 1.0\n"
                      "libwebp (Google) - licence BSD (3 body)\n"
                      "libexif - licence GNU LGPL 2.1\n"
                      "libharu (Haru Free PDF Library) - licence zlib/libpng\n"
                      "pugixml (Arseny Kapoulkine) - licence MIT\n"
                      "muparser (Ingo Berg) - licence BSD (2 body)\n"
                      "Shapelib (Frank Warmerdam) - licence MIT\n"
                      "libxlsxwriter (John McNamara) - licence BSD (2 body)\n"
                      "Fontconfig - licence MIT\n"
                      "Mesa, OpenGL a GLU - licence MIT a SGI Free Software License B\n"
                      "\n"
                      "Šrafovací vzory, typy čar, ikony, textury, obrázky rostlin a ukázkové projekty vytvořili autoři "
                      "programu Tarvolin.\n");

}  // namespace

QString TextVerzeProgramu() {
  // The numbered places %0, %1 and %2 let a translation put the day, month and year in another
  // order. The space opening the second text is all that separates it from the closing bracket of
  // the first.
  return Format(QCoreApplication::translate("TAboutForm", "verze %s"),
                {QStringLiteral("6.25") + QStringLiteral(" (") + QStringLiteral("64bit") + QStringLiteral(")")}) +
         Format(QCoreApplication::translate("TAboutForm", " z %0:d. %1:d. %2:d"),
                {DatumVerze().day(), DatumVerze().month(), DatumVerze().year()});
}

TAboutForm::TAboutForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(tr("O programu"));
  NastavKontextNapovedy(*this, 87);
  // Changing the flags of a visible window hides it, so this belongs here, before the window is
  // first shown.
  setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) & ~Qt::WindowContextHelpButtonHint);

  auto* titul = new QWidget(this);
  titul->setMinimumHeight(36);
  // The lime label is made first because a later sibling is painted over an earlier one; swapping
  // these two lines would put the shadow on top of the name.
  eProdukt2 = TitulekOProgramu(titul, "eProdukt2", QColor(0, 255, 0));
  eProdukt1 = TitulekOProgramu(titul, "eProdukt1", QColor(0, 128, 0));
  auto* vrstvy = new QGridLayout(titul);
  vrstvy->setContentsMargins(2, 0, 0, 2);
  // Both labels share cell 0, 0, so they overlap instead of standing side by side.
  vrstvy->addWidget(eProdukt2, 0, 0);
  vrstvy->addWidget(eProdukt1, 0, 0);
  // A centred text moves by half the difference of the opposite margins: 4 on the right against 0
  // on the left shifts it two pixels left, and 4 at the top two pixels down.
  eProdukt2->setContentsMargins(0, 4, 4, 0);
  eProdukt1->setContentsMargins(2, 0, 0, 2);

  nVerze = new QLabel(TextVerzeProgramu(), this);
  nVerze->setObjectName(QStringLiteral("nVerze"));
  nVerze->setAlignment(Qt::AlignCenter);

  // Only the host is kept, since WebovyOdkaz adds the scheme and the closing slash itself.
  const QString web = QUrl(AdresaWebu).host();
  xWeb = new tOdkazPopisek(this);
  xWeb->setObjectName(QStringLiteral("xWeb"));
  WebovyOdkaz(xWeb, web);
  xWeb->setToolTip(
      tr("Kliknutím spustíte webový prohlížeč. Na našich webových stránkách najdete mimo "
         "jiné aktualizace (upgrade) programu, které si můžete nainstalovat na svůj "
         "počítač."));
  xPripominky = new tOdkazPopisek(this);
  xPripominky->setObjectName(QStringLiteral("xPripominky"));
  WebovyOdkaz(xPripominky, web + QStringLiteral("/pripominky"));  // NOI18N: an address
  xPripominky->setToolTip(
      tr("Kliknutím spustíte webový prohlížeč se stránkami systému Mantis. Do něj "
         "prosím pište své připomínky, náměty na vylepšení i oznámení případných "
         "chyb."));
  eKonfigurace = new tOdkazPopisek(this);
  eKonfigurace->setObjectName(QStringLiteral("eKonfigurace"));
  eKonfigurace->NastavOdkaz(SlozkaUlozeniKonfigurace(), QUrl::fromLocalFile(SlozkaUlozeniKonfigurace()));
  eKonfigurace->setToolTip(tr("Kliknutím otevřete složku s konfiguračním souborem"));
  eData = new tOdkazPopisek(this);
  eData->setObjectName(QStringLiteral("eData"));
  eData->NastavOdkaz(SlozkaDat, QUrl::fromLocalFile(SlozkaDat));
  eData->setToolTip(tr("Kliknutím otevřete složku, ve které si program ukládá data"));

  auto* udaje = new QGridLayout;
  // The rows hold pointers to the link labels, so the array has to follow their creation. The
  // captions are only marked here and translated in the loop.
  const std::pair<const char*, QWidget*> radky[] = {{QT_TR_NOOP("Aktualizace programu najdete na:"), xWeb},
                                                    {QT_TR_NOOP("Systém zadávání připomínek a námětů:"), xPripominky},
                                                    {QT_TR_NOOP("Konfigurace:"), eKonfigurace},
                                                    {QT_TR_NOOP("Data:"), eData}};
  int radek = 0;
  for (const auto& [popisek, odkaz] : radky) {
    udaje->addWidget(new QLabel(tr(popisek), this), radek, 0);
    // The row number grows only in this second call, so that the caption and its link land in the
    // same row.
    udaje->addWidget(odkaz, radek++, 1);
  }

  eKomponenty = new QPlainTextEdit(tr(Komponenty), this);
  eKomponenty->setObjectName(QStringLiteral("eKomponenty"));
  eKomponenty->setReadOnly(true);
  eKomponenty->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  eKomponenty->setMinimumSize(480, 200);
  // Enter and Esc close the window wherever the user clicked.
  eKomponenty->setFocusPolicy(Qt::NoFocus);

  btnZavrit = new QPushButton(tr("&Zavřít"), this);
  btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
  btnZavrit->setDefault(true);
  // The button ends the dialog through reject, the same way as Esc, so the result does not depend
  // on how the window was closed.
  connect(btnZavrit, &QPushButton::clicked, this, &QDialog::reject);

  auto* dole = new QHBoxLayout;
  dole->addStretch(1);
  dole->addWidget(btnZavrit);
  auto* sloupec = new QVBoxLayout(this);
  sloupec->addWidget(titul);
  sloupec->addWidget(nVerze);
  sloupec->addLayout(udaje);
  // The stretch of 1 gives the list of libraries the spare height when the window is enlarged.
  sloupec->addWidget(eKomponenty, 1);
  sloupec->addLayout(dole);
}
