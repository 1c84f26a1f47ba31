// A message box on screen shows its text whole: every "&" of a web address stays, no letter
// of it turns into an access key, a word longer than the box (a request, a path) wraps
// within the box instead of running past its edge, and "\r" breaks the line as "\n" does.
#include "platform/DialogovaSluzba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString Pozadavek = QStringLiteral(
    "http://127.0.0.1:8080/wms?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&LAYERS=parcely+KN,hranice_parcel,"
    "definicni_body_parcel,budovy,vodni_plochy,vrstevnice,lesy,komunikace,zeleznice,mosty,vysokeho_napeti,"
    "chranena_uzemi,zaplavova_uzemi,pudni_typy&WIDTH=512"
    "&HEIGHT=512&FORMAT=image/png&STYLES=&CRS=EPSG:4326&BBOX=49.999539,14.999283,50.000460,15.000716"
    "&EXCEPTIONS=INIMAGE&TRANSPARENT=true&BGCOLOR=0xFFFFFF");

struct tVidenaZprava {
  QString Text;
  bool MaKlavesu = false, Vejde = false, NaPlose = false;
};

tVidenaZprava Ukaz(const QString& aText) {
  tVidenaZprava v;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (const auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      v.Text = l->text().remove(QChar(0x200B));
      v.MaKlavesu = l->buddy() != nullptr;
      const QRect misto = l->contentsRect();
      const QRect potreba =
          l->fontMetrics().boundingRect(QRect(0, 0, misto.width(), 100000), Qt::TextWordWrap, l->text());
      v.Vejde = potreba.width() <= misto.width() && potreba.height() <= misto.height();
    }
    v.NaPlose = QApplication::primaryScreen()->availableGeometry().contains(box->geometry());
    box->button(QMessageBox::Ok)->click();
  });
  iDialogovaSluzba& predchozi = DialogovaSluzba();
  NastavDialogovouSluzbu(nullptr);
  DialogovaSluzba().Zobraz({aText, QStringLiteral("Upozornění"), {tTlacitko::OK}, tIkona::Zadna});
  NastavDialogovouSluzbu(&predchozi);
  return v;
}

}  // namespace

TEST(ZpravyNaObrazovce, TextJeCelyAZalamujeSeVOkne) {
  const QString cesta = QStringLiteral("/home/zahradnice/Dokumenty/Projekty zahrad/") + QString(60, u'x') +
                        QStringLiteral("/Ukázka_zahrady_s_jezírkem_a_pergolou_u_terasy_2026.prj");
  const QStringList zpravy = {
      QStringLiteral("Při komunikaci s WMS serverem došlo k chybě.\r\rPodrobnosti:\rServer: http://127.0.0.1:8080/wms"
                     "\r\rPožadavek: ") + Pozadavek,
      QStringLiteral("Soubor ") + cesta + QStringLiteral(" nelze otevřít."),
      QStringLiteral("Tom & Jerry, R&D, &Spon"),
  };
  for (const QString& text : zpravy) {
    SCOPED_TRACE(text.toStdString());
    const tVidenaZprava v = Ukaz(text);
    EXPECT_EQ(v.Text.toStdString(), QString(text).replace(u'\r', u'\n').toStdString());
    EXPECT_FALSE(v.MaKlavesu);
    EXPECT_TRUE(v.Vejde) << "the text runs past the box";
    EXPECT_TRUE(v.NaPlose);
  }
}
