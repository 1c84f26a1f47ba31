/*
 * Drives a group box that edits one label style and keeps the widgets in step with a style record.
 * NastavData spreads a record over the controls and ZiskejData gathers it back; copying and
 * pasting run through the same two methods with a memory stream between them. Three flags set by
 * Nastav, together with the tick box, decide what is enabled, and PovolAkce recomputes that after
 * each change. Nastav has to run before NastavData, because the default style and the tick depend
 * on those flags. Init may come before or after, since it keeps the font text shown.
 */
#include "editors/frCislovani.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/SchrankaProudy.h"
#include "core/SeznamPisem.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/NazvyKategorii.h"
#include "elements/StavProgramu.h"
#include "platform/NabidkaSchranky.h"
#include "platform/Proud.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

QAction* AkceRamce(QWidget* aRamec, const char* aJmeno, const QString& aText, const QString& aNapoveda) {
  auto* a = new QAction(aText, aRamec);
  a->setObjectName(QString::fromLatin1(aJmeno));
  a->setToolTip(aNapoveda);
  return a;
}

// The button takes text, tooltip, font and checked state from its action, so later only the action
// needs changing. Its object name swaps the action's first letter for "btn": "aTucne" gives
// "btnTucne".
QToolButton* TlacitkoRamce(QAction* aAkce, QWidget* aRodic) {
  auto* b = new QToolButton(aRodic);
  b->setDefaultAction(aAkce);
  b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
  return b;
}

// A font-style button shows its letter in the style it switches.
QAction* StylPisma(QWidget* aRamec, const char* aJmeno, const QString& aPismeno, const QString& aNazev,
                   void (QFont::*aNastav)(bool)) {
  // aNastav points to a QFont setter such as setBold. It is applied to a copy of the action's
  // font, which then has to be set back on the action.
  QAction* a = AkceRamce(aRamec, aJmeno, aPismeno, aNazev);
  a->setCheckable(true);
  QFont f = a->font();
  (f.*aNastav)(true);
  a->setFont(f);
  return a;
}

}  // namespace

TfrCislovaniFrame::TfrCislovaniFrame(QWidget* aParent) : QGroupBox(aParent) {
  ePovolit =
      PojmenovanyBox(QStringLiteral("ePovolit"), tr("Povolit"), tr("Zapněte, chcete-li toto nastavení používat"));
  eOznaceni = PojmenovanyEdit(QStringLiteral("eOznaceni"),
                              tr("Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na "
                                 "výkrese. Standardně *'s pro stávající, * pro nové rostliny."));
  eBarvaPisma = new tBarva;
  eBarvaPisma->setObjectName(QStringLiteral("eBarvaPisma"));
  eBarvaPisma->NastavCaption(tr("Barva písma"));
  eBarvaCary = new tBarva;
  eBarvaCary->setObjectName(QStringLiteral("eBarvaCary"));
  eBarvaCary->NastavCaption(tr("Barva čáry"));
  for (tBarva* b : {eBarvaPisma, eBarvaCary}) {
    b->PrepniDoBgra();
    b->setMinimumHeight(24);
  }
  eVelikostPisma = PojmenovanyEdit(QStringLiteral("eVelikostPisma"), tr("Výška písma v metrech"));
  ePismo = new QComboBox;
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->setMaxVisibleItems(20);

  aTucne = StylPisma(this, "aTucne", tr("B"), tr("Tučné písmo"), &QFont::setBold);
  aKurziva = StylPisma(this, "aKurziva", tr("I"), tr("Kurzíva"), &QFont::setItalic);
  aPodtrzene = StylPisma(this, "aPodtrzene", tr("U"), tr("Podtržené písmo"), &QFont::setUnderline);
  aSkrtnute = StylPisma(this, "aSkrtnute", tr("S"), tr("Přeškrtnuté písmo"), &QFont::setStrikeOut);
  aKopirovat = AkceRamce(this, "aKopirovat", tr("Kopírovat"), tr("Kopírovat do schránky"));
  aVlozit = AkceRamce(this, "aVlozit", tr("Vložit"), tr("Vložit ze schránky"));
  aOpravaPopisu = AkceRamce(this, "aOpravaPopisu", tr("Opravit"),
                            tr("Oprava popisu (podle toho, zda se jedná o nové nebo stávající rostliny)"));
  connect(aKopirovat, &QAction::triggered, this, &TfrCislovaniFrame::aKopirovatExecute);
  connect(aVlozit, &QAction::triggered, this, &TfrCislovaniFrame::aVlozitExecute);
  connect(aOpravaPopisu, &QAction::triggered, this, &TfrCislovaniFrame::aOpravaPopisuExecute);
  // clicked fires for the user's clicks but not for setChecked, so code that ticks the box itself
  // must call PovolAkce afterwards, as NastavData and aVlozitExecute do.
  connect(ePovolit, &QCheckBox::clicked, this, &TfrCislovaniFrame::PovolAkce);
  // "Vložit" follows what the clipboard holds.
  connect(&tNabidkaSchranky::Dej(), &tNabidkaSchranky::Zmenena, this, &TfrCislovaniFrame::PovolAkce);

  auto* l = new QGridLayout(this);
  l->setContentsMargins(6, 4, 6, 4);
  l->addWidget(ePovolit, 0, 0, 1, 2);
  // Besides making the label, this records the label and control pair in fPopisky, which PovolAkce
  // walks to grey both together. A label created without it would stay enabled.
  const auto popisek = [this](const QString& aText, QWidget* aPrvek) {
    auto* p = new QLabel(aText, this);
    p->setBuddy(aPrvek);
    fPopisky.emplace_back(p, aPrvek);
    return p;
  };
  l->addWidget(popisek(tr("Popis:"), eOznaceni), 1, 0);
  auto* radekPopisu = new QHBoxLayout;
  radekPopisu->addWidget(eOznaceni, 1);
  radekPopisu->addWidget(TlacitkoRamce(aOpravaPopisu, this));
  l->addLayout(radekPopisu, 1, 1);
  auto* barvy = new QHBoxLayout;
  barvy->addWidget(eBarvaPisma);
  barvy->addWidget(eBarvaCary);
  l->addLayout(barvy, 2, 0, 1, 2);
  l->addWidget(popisek(tr("Velikost písma:"), eVelikostPisma), 3, 0);
  l->addWidget(eVelikostPisma, 3, 1);
  l->addWidget(popisek(tr("Písmo:"), ePismo), 4, 0);
  l->addWidget(ePismo, 4, 1);
  auto* tlacitka = new QHBoxLayout;
  for (QAction* a : {aTucne, aKurziva, aPodtrzene, aSkrtnute}) tlacitka->addWidget(TlacitkoRamce(a, this));
  tlacitka->addStretch(1);
  for (QAction* a : {aKopirovat, aVlozit}) tlacitka->addWidget(TlacitkoRamce(a, this));
  l->addLayout(tlacitka, 5, 0, 1, 2);
  l->setColumnStretch(1, 1);
  // Must stay last: it fills the controls with the default style and ends in PovolAkce, which
  // touches the controls, the actions and fPopisky.
  NastavData(nullptr, false);
}

// Changes only the flags, the caption and what is enabled; the values shown stay until the next
// NastavData. A negative category marks a general frame and leaves the caption alone.
void TfrCislovaniFrame::Nastav(Boolean aVzdyZapnuto, Boolean aSmiMenitZapnuti, Boolean aStavajici,
                               SmallInt aKategorie) {
  fVzdyZapnuto = aVzdyZapnuto;
  fSmiMenitZapnuti = aSmiMenitZapnuti;
  fStavajici = aStavajici;
  fKategorie = aKategorie;
  if (aKategorie >= 0) setTitle(NazevKategoriePrvku(aKategorie) + QLatin1Char(':'));
  PovolAkce();
}

void TfrCislovaniFrame::Init() {
  // The item count is the only sign that the fonts were loaded, so further calls return at once.
  if (ePismo->count() > 0) return;
  // Filling the list picks its first font: the style's font stays shown.
  const QString pismo = ePismo->currentText();
  ePismo->addItems(SeznamPisem());
  ePismo->setEditText(pismo);
}

void TfrCislovaniFrame::NastavData(const tCislovaniRostlinUpresneni0* aData, Boolean aPovolitZapnuti) {
  tCislovaniRostlinUpresneni0 vychozi;
  vychozi.Vynuluj(fStavajici, false);
  const tCislovaniRostlinUpresneni0& d = aData ? *aData : vychozi;
  // aPovolitZapnuti false beats everything here. With it true, a style that is off still shows
  // ticked when fVzdyZapnuto is set.
  ePovolit->setChecked(aPovolitZapnuti && (d.Zapnuto || fVzdyZapnuto));
  eOznaceni->setText(d.Oznaceni);
  eBarvaPisma->NastavBarvaBgra(d.BarvaPismaBgra);
  eBarvaCary->NastavBarvaBgra(d.BarvaCaryBgra);
  aTucne->setChecked(d.Tucne);
  aKurziva->setChecked(d.Kurziva);
  aPodtrzene->setChecked(d.Podtrzene);
  aSkrtnute->setChecked(d.Skrtnute);
  eVelikostPisma->setText(FloatToStr(d.VelikostPisma));
  ePismo->setEditText(d.Pismo);
  PovolAkce();
}

void TfrCislovaniFrame::ZiskejData(tCislovaniRostlinUpresneni0* aData) {
  if (!aData) return;
  // Read first because it can raise: at this point aData is still untouched, so the caller never
  // gets a half-written style.
  const Double velikost = DesetinneCisloZEdituSUpravou(eVelikostPisma, true);
  aData->Zapnuto = ePovolit->isChecked();
  aData->Oznaceni = eOznaceni->text();
  aData->BarvaPismaBgra = eBarvaPisma->BarvaBgra();
  aData->BarvaCaryBgra = eBarvaCary->BarvaBgra();
  aData->Tucne = aTucne->isChecked();
  aData->Kurziva = aKurziva->isChecked();
  aData->Podtrzene = aPodtrzene->isChecked();
  aData->Skrtnute = aSkrtnute->isChecked();
  aData->VelikostPisma = velikost;
  aData->Pismo = ePismo->currentText();
}

void TfrCislovaniFrame::ZiskejDataProUpresneni(tCislovaniRostlinUpresneni& aUpresneni) {
  if (fKategorie < 0) return;
  // The style is read into a new object whose ownership then passes to aUpresneni. If the font
  // size raises, the object is freed and aUpresneni keeps what it had.
  auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
  ZiskejData(styl.get());
  aUpresneni.ZapisPolozku(fKategorie, std::move(styl));
}

// fVzdyZapnuto counts as on even while the box is unticked, whereas ZiskejData stores the tick
// itself.
Boolean TfrCislovaniFrame::JeZapnuto() const { return ePovolit->isChecked() || fVzdyZapnuto; }

void TfrCislovaniFrame::PovolAkce() {
  ePovolit->setEnabled(fSmiMenitZapnuti);
  ePovolit->setVisible(fSmiMenitZapnuti);
  const Boolean zapnuto = JeZapnuto();
  for (QWidget* w : {static_cast<QWidget*>(eOznaceni), static_cast<QWidget*>(eBarvaPisma),
                     static_cast<QWidget*>(eBarvaCary), static_cast<QWidget*>(eVelikostPisma),
                     static_cast<QWidget*>(ePismo)})
    w->setEnabled(zapnuto);
  for (QAction* a : {aTucne, aKurziva, aPodtrzene, aSkrtnute, aOpravaPopisu}) a->setEnabled(zapnuto);
  // Has to follow the loops above, because each label copies the state its control has just been
  // given.
  for (const auto& [popisek, prvek] : fPopisky) popisek->setEnabled(prvek->isEnabled());
  // Pasting is also offered while the frame is off, provided it may be switched on, because
  // pasting ticks the box itself.
  aVlozit->setEnabled((zapnuto || fSmiMenitZapnuti) && SchrankaMaFormat(CFCislovaniRostlin));
  aKopirovat->setEnabled(true);
}

void TfrCislovaniFrame::aKopirovatExecute() {
  tCislovaniRostlinUpresneni0 styl;
  // An unreadable font size raises here, before the clipboard is touched, so its former content
  // survives.
  ZiskejData(&styl);
  TMemoryStream s;
  styl.Put(s);
  ZkopirujProudDoSchranky(CFCislovaniRostlin, s);
}

void TfrCislovaniFrame::aVlozitExecute() {
  // Repeats the condition from PovolAkce, as this method can also be called without going through
  // the action.
  if (!(JeZapnuto() || fSmiMenitZapnuti)) return;
  TMemoryStream s;
  if (!NactiZeSchranky(CFCislovaniRostlin, s)) return;
  tCislovaniRostlinUpresneni0 styl;
  // The record is decoded into a local style first; the controls change only once the whole of it
  // has been read.
  styl.Get(s);
  NastavData(&styl, true);
  // NastavData ticks the box only for a style that is on or a frame that is always on. A style
  // copied while switched off is therefore ticked here, and PovolAkce runs again because
  // setChecked does not trigger it.
  ePovolit->setChecked(true);
  PovolAkce();
}

// The star is added before the apostrophe is looked up, so the position found is valid for the
// final text. For existing plants " Buk " becomes "*Buk's", and a pattern that already has an
// apostrophe keeps its ending. For new plants everything from the first apostrophe on is cut, so
// "*'s" becomes "*". An empty pattern gives "*'s" or "*".
QString TfrCislovaniFrame::OpravenyPopis(const QString& aPopis, Boolean aStavajici) {
  QString popis = aPopis.trimmed();
  if (!popis.contains(QLatin1Char('*'))) popis.prepend(QLatin1Char('*'));
  const qsizetype apostrof = popis.indexOf(QLatin1Char('\''));
  if (aStavajici) {
    if (apostrof < 0) popis += QStringLiteral("'s");
  } else if (apostrof >= 0) {
    popis.truncate(apostrof);
  }
  return popis;
}

void TfrCislovaniFrame::aOpravaPopisuExecute() { eOznaceni->setText(OpravenyPopis(eOznaceni->text(), fStavajici)); }
