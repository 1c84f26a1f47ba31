// The plant dialog's taxon, the sizes tied by its growth curve, the own crown outline,
// trunk girths and the inventory code.
#include "editors/oRostlina.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "editors/DrevinyTvarForm.h"
#include "inventory/PrevodyKmene.h"
#include "editors/SrafovaniPodleBarvyKvetuForm.h"
#include "editors/frCena.h"
#include "editors/frSrafovani.h"
#include "editors/DuplicitaInvKodu.h"
#include "editors/DbfDrevinyForm.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjFotografie.h"
#include "elements/RustDrevin.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "platform/Vyjimky.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace {

// The growth handlers give up quietly: what they would have computed stays empty.
struct tSelhani {};

// Text that is not a whole number leaves by tSelhani, so a handler's one catch clears the
// dependent boxes. An empty box has no default here; Koeficient supplies its 100 before calling
// this.
Integer CeleCislo(const QLineEdit* aEdit) {
  Integer hodnota = 0;
  if (!TryStrToInt(aEdit->text().trimmed(), hodnota)) throw tSelhani{};
  return hodnota;
}

// The growth coefficient typed, 100 when none is.
Integer Koeficient(const QLineEdit* aEdit) { return aEdit->text().trimmed().isEmpty() ? 100 : CeleCislo(aEdit); }

// A size in centimetres that the growth curve can take; anything else fails.
Integer Velikost(Double aCm) {
  // The test has to come before the cast, because converting an infinite, NaN or too large double
  // to an integer is undefined.
  if (!std::isfinite(aCm) || std::fabs(aCm) > std::numeric_limits<Integer>::max()) throw tSelhani{};
  return static_cast<Integer>(std::nearbyint(aCm));
}

// Turns whatever the expression evaluator throws into tSelhani. A half-typed expression thus
// empties the dependent boxes instead of raising a message at each keystroke.
Double Vyraz(const QLineEdit* aEdit) {
  try {
    return VyhodnotVyraz(aEdit->text());
  } catch (...) {
    throw tSelhani{};
  }
}

QString Metry(Single aHodnota) { return Format(QStringLiteral("%.2f"), {aHodnota}); }

// Characters that cannot stand in a file name, or would lead out of its folder.
QString BezpecnyNazevSouboru(QString aText) {
  // Replaced characters become underscores, so the length stays the same. A leading dot is
  // replaced once, as the text then starts with an underscore: "../a" becomes ".._a" and then
  // "_._a".
  for (QChar& z : aText)
    if (z < u' ' || QStringLiteral("/\\:*?\"<>|").contains(z)) z = u'_';
  while (aText.startsWith(u'.')) aText.replace(0, 1, u'_');
  return aText;
}

}  // namespace

// Brings dr and the labels in line with RostlinaPracovni->Rost. The growth handlers and the crown
// outline compute from dr, so this has to run after a change of Rost and before them.
void TRostlinaForm::ZobrazTaxon() {
  if (RostlinaPracovni->Rost < 0 || !Dreviny) {
    dr = PrazdnaDrevina();
    eLat->clear();
    eCes->clear();
    eStdVyska->clear();
    frCena->xTaxon->clear();
    return;
  }
  Dreviny->RStrom(RostlinaPracovni->Rost, dr);
  eLat->setText(dr.DejNazevVedecky());
  eCes->setText(dr.DejNazevCesky());
  frCena->xTaxon->setText(dr.DejNazevVedecky());
  // The record keeps the height in centimetres: 1250 is shown as 12.50 m.
  eStdVyska->setText(Format(tr("Maximální výška dle databanky rostlin: %.2f m"), {dr.Cha.Vyska / 100.0}));
}

namespace {

// Raises the form's flag for the handler's run, so the boxes it writes start nothing.
class tNastavuji {
public:
  // The former value is put back rather than false, so a nested use does not lower the flag early.
  // The destructor also does it when the handler leaves by an exception.
  explicit tNastavuji(Boolean& aPriznak) : fPriznak(aPriznak), fPuvodne(aPriznak) { fPriznak = true; }
  ~tNastavuji() { fPriznak = fPuvodne; }
  tNastavuji(const tNastavuji&) = delete;
  tNastavuji& operator=(const tNastavuji&) = delete;

private:
  Boolean& fPriznak;
  Boolean fPuvodne;
};

}  // namespace

// Does nothing while another handler is writing the boxes, when the sizes are not tied, or without
// a taxon, since there is then no curve to follow.
void TRostlinaForm::eVekChange() {
  if (Nastavuji || !eSvazat->isChecked() || RostlinaPracovni->Rost < 0) return;
  const tNastavuji n(Nastavuji);
  try {
    Single vyska = 0, sirka = 0;
    // The sizes come back in metres and go to the boxes unconverted, unlike the centimetres in
    // dr.Cha.
    SpoctiRozmery(dr, CeleCislo(eVek), 0, 0, 0, Koeficient(eKoef), nullptr, vyska, sirka);
    eVyska->setText(Metry(vyska));
    eSirka->setText(Metry(sirka));
  } catch (const tSelhani&) {
    eVyska->clear();
    eSirka->clear();
  }
}

namespace {

// The age at which the taxon reaches aVyskaCm at the coefficient, into eVek, and the
// other size at that age into aDruhy (the width, or with aVysku the height).
void VekZVelikosti(const tDrevina& aDrevina, Double aVyskaCm, Integer aKoeficient, QLineEdit* eVek,
                   QLineEdit* aDruhy, Boolean aVysku) {
  // aVyskaCm is the height the plant would have at coefficient 100. The other size is computed
  // from the whole-year age found, not from the typed size, so it matches the age shown. Both
  // results exist before the first box is written.
  const Integer vek = VekRostlinyDleVelikosti(aDrevina, Velikost(aVyskaCm));
  Single vyska = 0, sirka = 0;
  SpoctiRozmery(aDrevina, vek, 0, 0, 0, aKoeficient, nullptr, vyska, sirka);
  eVek->setText(QString::number(vek));
  aDruhy->setText(Metry(aVysku ? vyska : sirka));
}

}  // namespace

void TRostlinaForm::eVyskaChange() {
  if (Nastavuji || !eSvazat->isChecked() || RostlinaPracovni->Rost < 0) return;
  const tNastavuji n(Nastavuji);
  try {
    // Raising the coefficient to at least 1 keeps the division below defined. The factor 10000 / k
    // turns metres into centimetres and removes the coefficient: 6 m at 120 gives 6 * 10000 / 120
    // = 500 cm.
    const Integer k = std::max(Koeficient(eKoef), 1);
    VekZVelikosti(dr, Vyraz(eVyska) * 10000 / k, k, eVek, eSirka, false);
  } catch (const tSelhani&) {
    eVek->clear();
    eSirka->clear();
  }
}

void TRostlinaForm::eSirkaChange() {
  if (Nastavuji || !eSvazat->isChecked() || RostlinaPracovni->Rost < 0) return;
  const tNastavuji n(Nastavuji);
  try {
    const Double s = Vyraz(eSirka);
    const Integer k = Koeficient(eKoef);
    // A record without a width, or a zero coefficient, gives no equivalent height.
    if (dr.Cha.Sirka == 0 || k == 0) throw tSelhani{};
    // The width is first turned into a height by the record's proportions, then freed of the
    // coefficient. With a record 1000 cm high and 500 cm wide, a width of 3 m gives 600 cm, and at
    // coefficient 120 it gives 500 cm.
    VekZVelikosti(dr, s * 100 * dr.Cha.Vyska / dr.Cha.Sirka * 100 / k, k, eVek, eVyska, true);
  } catch (const tSelhani&) {
    eVek->clear();
    eVyska->clear();
  }
}

// A result of -1 keeps the present taxon. After a choice ZobrazTaxon must load dr first, because
// eVekChange then recomputes height and width from the age on the new curve.
void TRostlinaForm::aTaxonExecute() {
  const Integer n = VyberRostlinu(Projekt(), RostlinaPracovni->Rost, true, false);
  if (n != -1) {
    RostlinaPracovni->Rost = static_cast<SmallInt>(n);
    ZobrazTaxon();
    eVekChange();
  }
  NastavFokusBezChyby(eRozmery->isEnabled() ? static_cast<QWidget*>(eVyska) : OK);
}

void TRostlinaForm::eVlastniTvarClick() {
  // An outline needs two points to be drawn, so below that the taxon's crown is the starting
  // shape. Unticking leaves the working outline alone, and ticking again brings it back.
  if (eVlastniTvar->isChecked() && RostlinaPracovni->Tvar.Pocet < 2) RostlinaPracovni->Tvar = dr.Cha.Koruna;
  PrekresliTvar();
}

void TRostlinaForm::PrekresliTvar() {
  const Boolean vlastni = eVlastniTvar->isChecked() && RostlinaPracovni->Tvar.Pocet >= 2;
  aUpravitTvarKoruny->setEnabled(vlastni);
  pxTvar->setEnabled(vlastni);
  QPixmap obr(pxTvar->iconSize());
  obr.fill(Qt::white);
  // The block ends the painter before the pixmap is made into an icon; a pixmap must not be copied
  // while it is being painted on.
  if (vlastni) {
    QPainter p(&obr);
    KresliObrysKoruny(RostlinaPracovni->Tvar, 0, 0, obr.width() - 1, obr.height() - 1, 2, 4, p);
  }
  pxTvar->setIcon(QIcon(obr));
}

void TRostlinaForm::aUpravitTvarKorunyExecute() {
  if (RostlinaPracovni->Tvar.Pocet < 2) return;
  TDrevinyTvarForm f(this);
  f.NASTAV(RostlinaPracovni->Tvar, dr.Cha.Koruna0, dr.Cha.Vyska, dr.Cha.Sirka);
  if (f.ShowModal() != mrOk) return;
  eVlastniTvar->setChecked(true);
  // Needed even after setChecked, which signals nothing when the box was already ticked.
  PrekresliTvar();
}

void TRostlinaForm::eObvodKmeneChange() {
  // Without the flag the converted diameter would be converted back into the girth box and replace
  // the text being typed, rounding included.
  if (Programove) return;
  const tNastavuji n(Programove);
  ePrumerKmene->setText(PrevedObvodyKmeneNaPrumery(eObvodKmene->text()));
}

void TRostlinaForm::ePrumerKmeneChange() {
  if (Programove) return;
  const tNastavuji n(Programove);
  eObvodKmene->setText(PrevedPrumeryKmeneNaObvody(ePrumerKmene->text()));
}

Integer TRostlinaForm::ZjistiDuplicituInvKodu() {
  const Integer pocet = PocetDalsichSInvKodem(*this, eInvKod->text());
  pInvKodDuplicita->setVisible(pocet > 0);
  return pocet;
}

// Counts afresh at OK, which also updates the warning in the dialog before the question is asked.
Boolean TRostlinaForm::OverDuplicituInvKodu() { return PokracovatSDuplicitnimInvKodem(ZjistiDuplicituInvKodu(), eInvKod->text()); }

QString TRostlinaForm::DejPrefixFotografii(Boolean aPovinny) const {
  const QString kod = eInvKod->text().trimmed();
  if (aPovinny && kod.isEmpty())
    throw Exception(
        tr("Před připojením fotografií je nutné vyplnit inventarizační kód - ten je pak "
           "použit jako prefix u názvů souborů."));
  // Without aPovinny an empty code gives an empty prefix.
  return BezpecnyNazevSouboru(kod);
}

Boolean TRostlinaForm::MaFotografie() const {
  for (Integer i = 0; i < Pocet(); ++i) {
    // An element may have no photo list at all, hence the null test before counting.
    const tFotografieKPrvkuSeznam* f = Prvek(i)->DejFotografieKPrvkuSeznam();
    if (f && f->Count() > 0) return true;
  }
  return false;
}

void TRostlinaForm::aSrafovaniPodleBarvyKvetuExecute() {
  if (Pocet() != 1) return;
  TAlphaColor barva = 0;
  {
    const TKurzor kurzor = ZobrazPresypaciHodiny();
    // Puts the previous cursor back at the end of the block, also on an exception, so the
    // hourglass is gone before the dialog opens.
    struct tKonec {
      TKurzor k;
      ~tKonec() { NastavKurzorObrazovky(k); }
    } konec{kurzor};
    if (RostlinaPracovni->Rost >= 0) barva = dr.Cha.DejHlavniBarvuKveteniBgra();
  }
  TSrafovaniPodleBarvyKvetuForm f(this);
  f.Nastav(Projekt(), barva);
  // A colour of 0 means that none was found; the dialog still opens, but its OK then changes
  // nothing.
  if (f.ShowModal() != mrOk || barva == 0) return;
  tSrafovaniVPudoryseObj s;
  s.NastavPlnouBarvu(BarvaSrafovaniPodleKvetu(barva, f.vyb_PomerBile), f.vyb_Kryti);
  // The same object stands for the first and the combined element, so no field counts as
  // differing. Only the frame is filled here, not the element.
  frSrafovani->Nastav(&s, &s);
}
