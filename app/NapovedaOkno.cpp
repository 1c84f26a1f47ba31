#include "app/NapovedaOkno.h"

#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QCoreApplication>

QWidget* UkazStrankuNapovedy(QWidget* aRodic, const QString& aSoubor) {
  auto* okno = new QDialog(aRodic, Qt::Window);
  okno->setObjectName(QStringLiteral("NapovedaOkno"));
  okno->setAttribute(Qt::WA_DeleteOnClose);
  auto* prohlizec = new QTextBrowser(okno);
  prohlizec->setObjectName(QStringLiteral("eStranka"));
  prohlizec->setOpenLinks(true);
  prohlizec->setSource(QUrl::fromLocalFile(aSoubor));
  auto* sloupec = new QVBoxLayout(okno);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->addWidget(prohlizec);
  // The window's title follows the page's own.
  const auto titulek = [okno, prohlizec] {
    okno->setWindowTitle(prohlizec->documentTitle().isEmpty() ? QCoreApplication::translate("NapovedaOkno", "Nápověda")
                                                              : prohlizec->documentTitle());
  };
  QObject::connect(prohlizec, &QTextBrowser::sourceChanged, okno, titulek);
  titulek();
  okno->resize(760, 560);
  okno->show();
  return okno;
}
