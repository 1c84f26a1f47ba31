#include "inventory/FotoaparatForm.h"

#include "core/Hlaseni.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "platform/Vyjimky.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

class tNahledKamery : public QWidget {
public:
  explicit tNahledKamery(TFotoaparatForm& aOkno) : fOkno(aOkno) {
    setObjectName(QStringLiteral("pxNahled"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 240);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(40, 40, 40));
    const QImage& s = fOkno.MinulySnimek;
    if (s.isNull()) {
      p.setPen(Qt::white);
      p.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, fOkno.TextNahledu);
      return;
    }
    // Never enlarged, centred.
    const double m = std::min({static_cast<double>(height()) / s.height(), static_cast<double>(width()) / s.width(), 1.0});
    const int w = static_cast<int>(std::nearbyint(s.width() * m)), h = static_cast<int>(std::nearbyint(s.height() * m));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect((width() - w) / 2, (height() - h) / 2, w, h), s);
  }

private:
  TFotoaparatForm& fOkno;
};

TFotoaparatForm::TFotoaparatForm(QWidget* aParent, const QString& aKlicNastaveni, std::unique_ptr<iZdrojKamery> aZdroj)
    : QDialog(aParent), fKlic(aKlicNastaveni), Kamera(std::move(aZdroj)),
      ListenerReady(std::make_shared<std::atomic<bool>>(false)) {
  setObjectName(QStringLiteral("FotoaparatForm"));
  setWindowTitle(tr("Fotografie"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  pxNahled = new tNahledKamery(*this);
  eZarizeni = new QComboBox;
  eZarizeni->setObjectName(QStringLiteral("eZarizeni"));
  eRozliseni = new QComboBox;
  eRozliseni->setObjectName(QStringLiteral("eRozliseni"));
  pNastaveni = new QWidget;
  pNastaveni->setObjectName(QStringLiteral("pNastaveni"));
  auto* ln = new QFormLayout(pNastaveni);
  ln->addRow(tr("Zařízení:"), eZarizeni);
  ln->addRow(tr("Rozlišení:"), eRozliseni);
  pNastaveni->hide();

  aOk = VytvorAkci(this, "aOk", tr("&OK"), tr("Vyfotit"), QKeySequence(Qt::Key_F9));
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  aNastaveni = VytvorAkci(this, "aNastaveni", tr("Nastavení"));
  connect(aOk, &QAction::triggered, this, SHlasenimChyb([this] { aOkExecute(); }));
  connect(aStorno, &QAction::triggered, this, [this] { UkonciModalne(*this, mrCancel); });
  connect(aNastaveni, &QAction::triggered, this, [this] { pNastaveni->setVisible(!pNastaveni->isVisible()); });
  pDolni = new QWidget;
  pDolni->setObjectName(QStringLiteral("pDolni"));
  btnNastaveni = TlacitkoAkce(aNastaveni, pDolni);
  btnOk = TlacitkoAkce(aOk, pDolni);
  btnStorno = TlacitkoAkce(aStorno, pDolni);
  auto* ld = new QHBoxLayout(pDolni);
  ld->setContentsMargins(8, 4, 8, 4);
  ld->addWidget(btnNastaveni);
  ld->addStretch(1);
  ld->addWidget(btnOk);
  ld->addStretch(1);
  ld->addWidget(btnStorno);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(pxNahled, 1);
  l->addWidget(pNastaveni);
  l->addWidget(pDolni);
  resize(720, 560);

  const tNastaveni nastaveni;
  VychoziZarizeni = nastaveni.CtiRetezec(fKlic, QStringLiteral("Device"));
  VychoziRozliseni = nastaveni.CtiRetezec(fKlic, QStringLiteral("Resolution"));
  aOk->setEnabled(false);
  NaplnZarizeni();
  OtevriZarizeni();
  connect(eZarizeni, &QComboBox::activated, this, SHlasenimChyb([this] { OtevriZarizeni(); }));
  connect(eRozliseni, &QComboBox::activated, this, SHlasenimChyb([this] { NastavRozliseni(); }));
}

TFotoaparatForm::~TFotoaparatForm() { Zastav(); }

void TFotoaparatForm::NaplnZarizeni() {
  Zarizeni = PojmenujZarizeni(Kamera->Zarizeni());
  eZarizeni->clear();
  int vybrane = 0;
  for (size_t i = 0; i < Zarizeni.size(); ++i) {
    eZarizeni->addItem(Zarizeni[i].JedinecnyNazev);
    if (!VychoziZarizeni.isEmpty() && Zarizeni[i].Id == VychoziZarizeni) vybrane = static_cast<int>(i);
  }
  VychoziZarizeni.clear();
  if (vybrane < eZarizeni->count()) eZarizeni->setCurrentIndex(vybrane);
}

void TFotoaparatForm::Zastav() {
  ++fBeh;
  ListenerReady->store(false);
  Kamera->Zastav();
}

void TFotoaparatForm::Spust() {
  if (!fOtevreno) return;
  const int beh = ++fBeh;
  ListenerReady->store(true);
  auto pripraven = ListenerReady;
  Kamera->Spust([this, beh, pripraven](const tSnimekKamery& aSnimek) {
    // Frames that come while one is on its way are dropped.
    if (!pripraven->exchange(false)) return;
    QMetaObject::invokeMethod(
        this,
        [this, beh, aSnimek] {
          if (beh != fBeh) return;
          PrijmiSnimek(aSnimek);
          // Ready for the next frame once this one is on screen.
          QMetaObject::invokeMethod(
              this, [this, beh] { if (beh == fBeh) ListenerReady->store(true); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
  });
}

void TFotoaparatForm::OtevriZarizeni() {
  Zastav();
  fOtevreno = false;
  MinulySnimek = QImage();
  aOk->setEnabled(false);
  Formaty.clear();
  const int i = eZarizeni->currentIndex();
  if (i < 0 || i >= static_cast<int>(Zarizeni.size())) {
    TextNahledu = tr("V počítači nebyla nalezena žádná kamera.");
  } else {
    QString chyba;
    fOtevreno = Kamera->Otevri(Zarizeni[static_cast<size_t>(i)].Id, chyba);
    TextNahledu = fOtevreno ? QString() : tr("Kameru se nepodařilo spustit: %1").arg(chyba);
  }
  pxNahled->update();
  NaplnRozliseni();
  Spust();
}

void TFotoaparatForm::NaplnRozliseni() {
  const QString vybrat = VychoziRozliseni.isEmpty() ? eRozliseni->currentText() : VychoziRozliseni;
  VychoziRozliseni.clear();
  eRozliseni->clear();
  if (fOtevreno) Formaty = PouzitelneFormaty(Kamera->Formaty());
  for (const tFormatKamery& f : Formaty) eRozliseni->addItem(TextFormatuKamery(f));
  const int i = eRozliseni->findText(vybrat);
  eRozliseni->setCurrentIndex(i);
  if (i >= 0) Kamera->NastavFormat(Formaty[static_cast<size_t>(i)]);
}

void TFotoaparatForm::NastavRozliseni() {
  Zastav();
  MinulySnimek = QImage();
  aOk->setEnabled(false);
  pxNahled->update();
  const int i = eRozliseni->currentIndex();
  if (i >= 0 && i < static_cast<int>(Formaty.size())) Kamera->NastavFormat(Formaty[static_cast<size_t>(i)]);
  Spust();
}

void TFotoaparatForm::PrijmiSnimek(const tSnimekKamery& aSnimek) {
  ++PocetSnimku;
  QString chyba;
  QImage obraz = PrevedSnimek(aSnimek, chyba);
  if (obraz.isNull()) {
    ZapisDoHlaseni(QStringLiteral("Failed to return data from frame sample: ") + chyba);
    return;
  }
  MinulySnimek = std::move(obraz);
  aOk->setEnabled(MinulySnimek.width() > 0 && MinulySnimek.height() > 0);
  pxNahled->update();
}

void TFotoaparatForm::aOkExecute() {
  if (MinulySnimek.isNull()) return;
  PorizenaFotografie = MinulySnimek;
  Zastav();
  UkonciModalne(*this, mrOk);
}

void TFotoaparatForm::keyPressEvent(QKeyEvent* aUdalost) {
  if (aUdalost->key() == Qt::Key_Escape && aUdalost->modifiers() == Qt::NoModifier && pNastaveni->isVisible()) {
    pNastaveni->hide();
    return;
  }
  QDialog::keyPressEvent(aUdalost);
}

void TFotoaparatForm::UlozNastaveni() {
  try {
    tNastaveni nastaveni;
    const int z = eZarizeni->currentIndex();
    nastaveni.ZapisRetezec(fKlic, QStringLiteral("Device"),
                           z >= 0 && z < static_cast<int>(Zarizeni.size()) ? Zarizeni[static_cast<size_t>(z)].Id : QString());
    nastaveni.ZapisRetezec(fKlic, QStringLiteral("Resolution"), eRozliseni->currentText());
    nastaveni.Uloz();
  } catch (const Exception&) {
    // Remembering the camera is a convenience; the photo matters more.
  }
}

void TFotoaparatForm::done(int aVysledek) {
  Zastav();
  UlozNastaveni();
  QDialog::done(aVysledek);
}
