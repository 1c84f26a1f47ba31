/*
 * Keeps two copies of a hatching setting and treats a field as known only where they agree. Nastav
 * fills both copies, the picker opened by aUpravitExecute changes both, and ZapisNastaveniDoPrvku
 * writes the agreeing fields to an element. PrekresliNahled has to follow each change of the
 * copies, as the preview is a stored pixmap and not painted on demand.
 */
#include "editors/frSrafovani.h"

#include "core/Barvy.h"
#include "editors/SrafovaniPorovnani.h"
#include "editors/VyberSrafovaniForm.h"
#include "elements/SrafovaniVPudorysu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

TfrSrafovaniFrame::TfrSrafovaniFrame(QWidget* aParent)
    : QGroupBox(tr("Šrafování v půdoryse:"), aParent),
      fPrvniNastaveni(std::make_unique<tSrafovaniVPudoryseObj>()),
      fDruheNastaveni(std::make_unique<tSrafovaniVPudoryseObj>()) {
  eNahled = new QLabel(this);
  eNahled->setObjectName(QStringLiteral("eNahled"));
  eNahled->setToolTip(tr("Upravit šrafování..."));
  eNahled->setFixedSize(64, 64);
  eNahled->installEventFilter(this);
  bUpravit = new QPushButton(tr("Upravit..."), this);
  bUpravit->setObjectName(QStringLiteral("aUpravit"));
  bUpravit->setToolTip(tr("Upravit šrafování..."));
  auto* l = new QHBoxLayout(this);
  l->addWidget(eNahled);
  l->addWidget(bUpravit);
  l->addStretch(1);
  connect(bUpravit, &QPushButton::clicked, this, [this] { aUpravitExecute(); });
  PrekresliNahled();
}

TfrSrafovaniFrame::~TfrSrafovaniFrame() = default;

void TfrSrafovaniFrame::Nastav(const tSrafovaniVPudoryseObj* aData1, const tSrafovaniVPudoryseObj* aData2) {
  if (!aData1) return;
  fPrvniNastaveni->Assign(aData1);
  // With a single setting both copies are equal, so every field counts as known.
  fDruheNastaveni->Assign(aData2 ? aData2 : aData1);
  PrekresliNahled();
}

// Works field by field: with angles 45 and 45 but scales 1 and 2, the target takes the angle and
// keeps its own scale. Calling it for each edited element therefore preserves their differences.
void TfrSrafovaniFrame::ZapisNastaveniDoPrvku(tSrafovaniVPudoryseObj* aCil) const {
  if (!aCil) return;
  const tSrafovaniVPudoryseObj& a = *fPrvniNastaveni;
  const tSrafovaniVPudoryseObj& b = *fDruheNastaveni;
  if (a.Typ == b.Typ) aCil->Typ = a.Typ;
  if (a.NazevSrafy == b.NazevSrafy) aCil->NazevSrafy = a.NazevSrafy;
  if (a.Cara == b.Cara) aCil->Cara = a.Cara;
  if (SkoroStejne(a.UhelSrafDeg, b.UhelSrafDeg)) aCil->UhelSrafDeg = a.UhelSrafDeg;
  if (a.Meritko == b.Meritko) aCil->Meritko = a.Meritko;
  if (a.VlastniBarva == b.VlastniBarva) aCil->VlastniBarva = a.VlastniBarva;
  if (a.BarvaBgra == b.BarvaBgra) aCil->BarvaBgra = a.BarvaBgra;
  if (StejneKrytiSrafy(a.Kryti, b.Kryti)) aCil->Kryti = a.Kryti;
  if (a.PodlozeniPouzit == b.PodlozeniPouzit) aCil->PodlozeniPouzit = a.PodlozeniPouzit;
  if (a.PodlozeniVlastniBarva == b.PodlozeniVlastniBarva) aCil->PodlozeniVlastniBarva = a.PodlozeniVlastniBarva;
  if (a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra) aCil->PodlozeniBarvaBgra = a.PodlozeniBarvaBgra;
  if (StejneKrytiSrafy(a.PodlozeniKryti, b.PodlozeniKryti)) aCil->PodlozeniKryti = a.PodlozeniKryti;
}

void TfrSrafovaniFrame::aUpravitExecute() {
  TVyberSrafovaniForm vyber(this);
  vyber.Nastav(fPrvniNastaveni.get(), fDruheNastaveni.get());
  if (vyber.ShowModal() != mrOk) return;
  // Each copy is filled separately instead of copying the first over the second, which would erase
  // any difference the picker leaves alone.
  vyber.ZiskejNastaveni(fPrvniNastaveni.get());
  vyber.ZiskejNastaveni(fDruheNastaveni.get());
  PrekresliNahled();
}

void TfrSrafovaniFrame::PrekresliNahled() {
  const tSrafovaniVPudoryseObj& a = *fPrvniNastaveni;
  const tSrafovaniVPudoryseObj& b = *fDruheNastaveni;
  // Stored colours matter only when both settings use their own colour; without it they may differ
  // and still count as equal.
  const Boolean barvy = a.VlastniBarva == b.VlastniBarva && (!a.VlastniBarva || a.BarvaBgra == b.BarvaBgra);
  // Compares just what the type draws. Two solid fills that differ only in scale are still
  // uniform. Opacity and underlay are not compared, so the sample shows those of the first
  // setting.
  Boolean jednotne = a.Typ == b.Typ;
  if (jednotne && a.Typ == srVzor)
    jednotne = a.NazevSrafy == b.NazevSrafy && a.Cara == b.Cara && SkoroStejne(a.UhelSrafDeg, b.UhelSrafDeg) &&
               a.Meritko == b.Meritko && barvy;
  else if (jednotne && a.Typ == srPlna)
    jednotne = barvy;
  QImage obr(eNahled->size(), QImage::Format_RGB32);
  obr.fill(Qt::white);
  if (jednotne && a.Typ != srNic) {
    tSrafovaniVPudoryseObj s;
    s.Assign(&a);
    // Done on the local copy, because a scale changed in fPrvniNastaveni would end up in the
    // elements.
    s.Meritko *= 64;
    s.VytvorUkazku(&obr, a.VlastniBarva ? PrevedBgraNaBarvu(a.BarvaBgra) : 0x505050, 0,
                   a.PodlozeniVlastniBarva ? a.PodlozeniBarvaBgra : 0xFF505050);
  } else {
    // Mixed settings and srNic show an empty frame. The temporary painter ends with the statement,
    // before the image is turned into a pixmap.
    QPainter(&obr).drawRect(0, 0, obr.width() - 1, obr.height() - 1);
  }
  eNahled->setPixmap(QPixmap::fromImage(obr));
}

bool TfrSrafovaniFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == eNahled &&
      (aUdalost->type() == QEvent::MouseButtonRelease || aUdalost->type() == QEvent::MouseButtonDblClick)) {
    aUpravitExecute();
    return true;
  }
  return QGroupBox::eventFilter(aObjekt, aUdalost);
}
