/*
 * Builds a dialog from one manufacturer's record and turns clicks on its address labels and logo
 * into opening a mail or web page. The records are static locals, built on the first call of their
 * function and shared from then on. The dialog reads its record only while being constructed; the
 * click handlers take the addresses back from the label texts. Those labels must therefore hold
 * the bare address and nothing else.
 */
#include "widgets/InformaceOVyrobciForm.h"

#include "core/SystemoveSluzby.h"
#include "widgets/Vyrobci.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A label that does something when clicked.
class tOdkaz : public QLabel {
public:
  // aKlik must hold a function: calling an empty std::function throws.
  tOdkaz(const QString& aText, QWidget* aRodic, std::function<void()> aKlik) : QLabel(aText, aRodic), fKlik(std::move(aKlik)) {
    setCursor(Qt::PointingHandCursor);
  }

protected:
  // Acts on the release of the left button only; other buttons do nothing.
  void mouseReleaseEvent(QMouseEvent* aUdalost) override {
    if (aUdalost->button() == Qt::LeftButton) fKlik();
  }

private:
  std::function<void()> fKlik;
};

// Gives a text link its look: the underline comes from the font, the colour from the style sheet.
// The logo is a tOdkaz made directly, as a picture needs neither.
QLabel* Odkaz(const QString& aText, QWidget* aRodic, std::function<void()> aKlik) {
  auto* l = new tOdkaz(aText, aRodic, std::move(aKlik));
  QFont f = l->font();
  f.setUnderline(true);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: #0000c0"));
  return l;
}

}  // namespace

// Draws the name centred on a picture of 160 by 48 pixels, in capitals whatever the case in the
// record. As it creates a QPixmap, it needs a running QGuiApplication.
QPixmap LogoVyrobce(const tInformaceOVyrobci& aInformace) {
  QPixmap logo(160, 48);
  logo.fill(aInformace.BarvaLoga);
  QPainter p(&logo);
  QFont pismo(QStringLiteral("Liberation Sans"), 20, QFont::Bold);
  p.setFont(pismo);
  p.setPen(Qt::white);
  p.drawText(logo.rect(), Qt::AlignCenter, aInformace.NazevKratky.toUpper());
  return logo;
}

// The texts are translated once, on the first call, so the translator must be installed before it;
// a later change of language leaves them as they are. A free function has no tr(), hence the
// context written out, which must stay equal to the form's class name.
const tInformaceOVyrobci& InformaceDiton() {
  // The values are matched to the fields by position, so a field added or moved in the struct has
  // to be added or moved in all three records.
  static const tInformaceOVyrobci i{
      QStringLiteral("DITON s.r.o."), QStringLiteral("Diton"), QCoreApplication::translate("TInformaceOVyrobciForm", "Informace o výrobci - DITON s.r.o."),
      QStringLiteral("obchod@diton.example"), QStringLiteral("https://www.diton.example/"),
      QCoreApplication::translate("TInformaceOVyrobciForm", "DITON s.r.o. je český výrobce betonových výrobků a prvků zahradní architektury.\n\n"
                     "Vyrábí zámkovou a velkoformátovou dlažbu, obrubníky, palisády, schodišťové stupně, "
                     "zdicí a plotové tvarovky i dekorativní prvky pro zahrady, terasy a veřejná prostranství.\n\n"
                     "Textury výrobků v katalogu programu odpovídají skutečným rozměrům prvků, takže plocha "
                     "vydlážděná v 3D pohledu ukazuje skladbu dlažby i spáry v pravém měřítku."),
      QColor(120, 120, 120), QSize(722, 371), QSize(450, 200)};
  return i;
}

// The default QSize at the end makes the constructor fix the dialog at 767 by 483.
const tInformaceOVyrobci& InformaceHerold() {
  static const tInformaceOVyrobci i{
      QStringLiteral("HEROLD Dětský svět a zahrada, s.r.o."), QStringLiteral("Herold"),  // NOI18N
      QCoreApplication::translate("TInformaceOVyrobciForm", "Informace o výrobci - Herold"), QStringLiteral("info@herold.example"),
      QStringLiteral("https://www.herold.example/"),
      QCoreApplication::translate("TInformaceOVyrobciForm", "Firma HEROLD navrhuje a staví dětská hřiště, herní sestavy a zahradní domky ze dřeva.\n\n"
                     "Sestavy odpovídají normám pro bezpečnost dětských hřišť a dodávají se i s montáží.\n\n"
                     "Kontaktní osoba: Jana Horáková\n"
                     "Adresa: Zahradní 12, 370 01 Rybník\n"
                     "Telefon: +420 380 000 111, +420 600 000 222"),
      QColor(40, 120, 60), QSize(767, 483), QSize()};
  return i;
}

// Fixed in size like the record above, again through the default QSize in the last field.
const tInformaceOVyrobci& InformaceSaternus() {
  static const tInformaceOVyrobci i{
      QStringLiteral("SATERNUS DĚTSKÁ HŘIŠTĚ s.r.o."), QStringLiteral("Saternus"),  // NOI18N
      QCoreApplication::translate("TInformaceOVyrobciForm", "Informace o výrobci - Saternus"), QStringLiteral("obchod@saternus.example"),
      QStringLiteral("https://www.saternus.example/"),
      QCoreApplication::translate("TInformaceOVyrobciForm", "SATERNUS vyrábí herní prvky pro dětská hřiště: houpačky, skluzavky, lanové sestavy, "
                     "pískoviště a prvky pro veřejná sportoviště.\n\n"
                     "Kontaktní osoba: Petr Novotný\n"
                     "Adresa: Hřišťová 5, 612 00 Lipník\n"
                     "Telefon: +420 540 000 333, +420 700 000 444"),
      QColor(200, 90, 20), QSize(767, 483), QSize()};
  return i;
}

// The base form supplies the panels and buttons used here. No reference to aInformace is kept, so
// the record may go away once the constructor ends.
TInformaceOVyrobciForm::TInformaceOVyrobciForm(const tInformaceOVyrobci& aInformace, QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(aInformace.Titulek);
  // Replaces the whole set of flags, so the title bar offers closing but neither minimising nor
  // maximising.
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // There is nothing to confirm, so the cancel button alone remains and serves for closing.
  btnOk->hide();
  btnStorno->setText(tr("Zavřít"));
  btnStorno->setToolTip(tr("Zavřít"));

  eInfo = new QPlainTextEdit(aInformace.Popis, pHlavni);
  eInfo->setObjectName(QStringLiteral("eInfo"));
  eInfo->setReadOnly(true);
  eInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(eInfo);

  eEmail = Odkaz(aInformace.Email, pDolni, [this] { eEmailClick(); });
  eEmail->setObjectName(QStringLiteral("eEmail"));
  eWeb = Odkaz(aInformace.Web, pDolni, [this] { eWebClick(); });
  eWeb->setObjectName(QStringLiteral("eWeb"));
  // The logo shares the web label's handler, so both lead to the same address.
  imgLogo = new tOdkaz({}, pDolni, [this] { eWebClick(); });
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(LogoVyrobce(aInformace));
  auto* kontakty = new QGridLayout;
  kontakty->addWidget(new QLabel(tr("E-mail:"), pDolni), 0, 0);
  kontakty->addWidget(eEmail, 0, 1);
  kontakty->addWidget(new QLabel(tr("Web:"), pDolni), 1, 0);
  kontakty->addWidget(eWeb, 1, 1);
  // The cast is unchecked: the lower panel's layout in the base form must stay a QHBoxLayout.
  // Inserting at 0 and 1 puts the contacts and then the logo before whatever the base form has
  // placed there.
  auto* dole = static_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertLayout(0, kontakty);
  dole->insertWidget(1, imgLogo);

  // QSize::isEmpty is true when either side is zero or less, and a default QSize is -1 by -1, so
  // it counts as empty. A record with 722 by 371 and 450 by 200 opens at the first size and can be
  // shrunk to the second.
  if (aInformace.NejmensiVelikost.isEmpty()) {
    setFixedSize(aInformace.Velikost);
  } else {
    resize(aInformace.Velikost);
    setMinimumSize(aInformace.NejmensiVelikost);
  }
}

// The label is the only source of the address here; a blank one makes the click do nothing.
void TInformaceOVyrobciForm::eEmailClick() {
  const QString adresa = eEmail->text().trimmed();
  if (!adresa.isEmpty()) SpousteniProgramu().OtevriUrl(QUrl(QStringLiteral("mailto:") + adresa));
}

// Serves both the web label and the logo; with a blank address neither does anything.
void TInformaceOVyrobciForm::eWebClick() {
  if (!eWeb->text().trimmed().isEmpty()) OtevriWebovouStranku(eWeb->text());
}
