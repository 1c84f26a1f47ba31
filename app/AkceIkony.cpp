#include "app/AkceIkony.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>

namespace {

struct tIkona {
  const char* Akce;
  const char* Motiv;
  QStyle::StandardPixmap Styl;
};

constexpr QStyle::StandardPixmap Zadny = QStyle::SP_CustomBase;

const tIkona Ikony[] = {
    {"aNovyProjekt", "document-new", QStyle::SP_FileIcon},
    {"aOtevrit", "document-open", QStyle::SP_DialogOpenButton},
    {"aUlozit", "document-save", QStyle::SP_DialogSaveButton},
    {"aUlozitJako", "document-save-as", Zadny},
    {"aZavrit", "document-close", QStyle::SP_DialogCloseButton},
    {"aTisk", "document-print", Zadny},
    {"aNahled", "document-print-preview", Zadny},
    {"aKonec", "application-exit", Zadny},
    {"aUndo", "edit-undo", QStyle::SP_ArrowBack},
    {"aRedo", "edit-redo", QStyle::SP_ArrowForward},
    {"aVyjmout", "edit-cut", Zadny},
    {"aKopirovat", "edit-copy", Zadny},
    {"aVlozit", "edit-paste", Zadny},
    {"aOdstranit", "edit-delete", QStyle::SP_TrashIcon},
    {"aVybratVse", "edit-select-all", Zadny},
    {"aNajitText", "edit-find", Zadny},
    {"aZobrazeniZvetsit", "zoom-in", Zadny},
    {"aZobrazeniZmensit", "zoom-out", Zadny},
    {"aPrekreslit", "view-refresh", QStyle::SP_BrowserReload},
    {"aUpravitVlastnosti", "document-properties", QStyle::SP_FileDialogDetailedView},
    {"aPriruckaPDF", "help-contents", QStyle::SP_DialogHelpButton},
    {"aNovinky", "help-about", QStyle::SP_MessageBoxInformation},
    {"aUbratRok", "go-previous", QStyle::SP_ArrowLeft},
    {"aPridatRok", "go-next", QStyle::SP_ArrowRight},
    {"aUbratMesic", "go-previous", QStyle::SP_ArrowLeft},
    {"aPridatMesic", "go-next", QStyle::SP_ArrowRight},
    {"aUbratCas", "go-previous", QStyle::SP_ArrowLeft},
    {"aPridatCas", "go-next", QStyle::SP_ArrowRight},
};

// Badge colours by list, so that the buttons of one panel belong together.
QColor BarvaSeznamu(int aSeznam) {
  static const QColor barvy[] = {QColor(0x3A, 0x6E, 0xA5), QColor(0x6A, 0x4C, 0x93), QColor(0xB3, 0x5C, 0x1E),
                                 QColor(0x7A, 0x5C, 0x2E), QColor(0x2E, 0x7D, 0x32), QColor(0x00, 0x79, 0x6B),
                                 QColor(0x45, 0x5A, 0x64), QColor(0x8E, 0x24, 0xAA), QColor(0x2E, 0x7D, 0x32)};
  return barvy[static_cast<size_t>(aSeznam) % std::size(barvy)];
}

// Up to two letters: the first letters of the first two words of the text.
QString Iniciala(const QAction& aAkce) {
  QString zdroj = aAkce.text();
  if (zdroj.isEmpty()) zdroj = aAkce.toolTip();
  if (zdroj.isEmpty()) zdroj = aAkce.objectName().mid(1);
  zdroj.remove(QLatin1Char('&'));
  QString vysledek;
  for (const QString& slovo : zdroj.split(QRegularExpression(QStringLiteral("[\\s,/()-]+")), Qt::SkipEmptyParts)) {
    if (!slovo.at(0).isLetterOrNumber()) continue;
    vysledek += vysledek.isEmpty() ? slovo.at(0).toUpper() : slovo.at(0).toLower();
    if (vysledek.size() == 2) break;
  }
  return vysledek;
}

QIcon NakreslenaIkona(const QAction& aAkce) {
  QPixmap obrazek(32, 32);
  obrazek.fill(Qt::transparent);
  QPainter p(&obrazek);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(BarvaSeznamu(aAkce.property("Seznam").toInt()));
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  QFont pismo = QApplication::font();
  pismo.setBold(true);
  pismo.setPixelSize(14);
  p.setFont(pismo);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, Iniciala(aAkce));
  return QIcon(obrazek);
}

}  // namespace

void NastavIkonuAkce(QAction& aAkce) {
  for (const tIkona& i : Ikony) {
    if (aAkce.objectName() != QLatin1String(i.Akce)) continue;
    QIcon ikona = QIcon::fromTheme(QLatin1String(i.Motiv));
    if (ikona.isNull() && i.Styl != Zadny) ikona = QApplication::style()->standardIcon(i.Styl);
    if (!ikona.isNull()) {
      aAkce.setIcon(ikona);
      return;
    }
  }
  aAkce.setIcon(NakreslenaIkona(aAkce));
  // The badge tells buttons apart; a menu has the caption.
  aAkce.setIconVisibleInMenu(false);
}
