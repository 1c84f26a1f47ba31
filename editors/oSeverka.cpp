/*
 * Fills the dialog from the selected north arrows and writes it back to them on OK. Several arrows
 * can be edited at once, so OKClick takes a control without a value as "keep what the arrow has".
 * The angle takes another path: it is read from the project's drawing and handed back to the
 * project, not to an arrow. MinulySever links the two steps, so Nastav has to run before OKClick
 * can tell whether the north was changed.
 */
#include "editors/oSeverka.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/CislaZEditu.h"
#include "core/SeznamPisem.h"
#include "core/Texty.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/Anotace.h"
#include "elements/Severka.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"

#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>

namespace {

// Side in pixels of both the drawn image and the combo box icon, so that the two sizes match.
constexpr int kStranaObrazkuTypu = 48;

// Arrow type aTyp as the plan draws it, north up, fitted with its label room into a square.
QImage ObrazekTypu(int aTyp) {
  QImage obraz(kStranaObrazkuTypu, kStranaObrazkuTypu, QImage::Format_ARGB32_Premultiplied);
  tSeverka severka(nullptr);
  severka.Typ = aTyp;
  // Size 1 for each type keeps the icons at one scale.
  severka.Prumer = 1;
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, true);
  // The longest arrow reaches one size up from its centre and three quarters down.
  const Double k = kStranaObrazkuTypu / (2 * 1.1 * severka.Prumer);
  // The scale is 48 / 2.2, about 21.8 pixels per unit, so half the square covers 1.1 units, 0.1
  // more than the longest arrow needs. The y scale is negative because image rows grow downwards
  // while the plan's y grows upwards.
  platno.fKX = k, platno.fKY = -k;
  // The bottom left corner gives the lower limits and the top right corner the upper ones, which
  // matches the flipped y. The scales have to be set before this conversion.
  platno.TransPrjXy(0, kStranaObrazkuTypu, platno.LimX1, platno.LimY1);
  platno.TransPrjXy(kStranaObrazkuTypu, 0, platno.LimX2, platno.LimY2);
  platno.SpocitejTloustkyCar(false, 0.0);
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  // A QImage created from a size alone has undefined pixels, so the square is filled with opaque
  // white first.
  c.Clear(0xFFFFFFFFu);
  c.VyhlazovaniZapnout();
  severka.Zobraz(platno, 0, 0, 0);
  c.EndDraw();
  return obraz;
}

}  // namespace

TSeverkaForm::TSeverkaForm(QWidget* aParent) : TVecForm(tr("Severka"), aParent) {
  NastavKontextNapovedy(*this, 162);
  const auto edit = [this](const char* aJmeno) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    return e;
  };
  lVelikost = new QLabel(tr("&Velikost:"), pHlavni);
  ePrumer = edit("ePrumer");
  ePrumer->setToolTip(tr("V půdorysu zadejte velikost v metrech, v rozvržení tisku v milimetrech"));
  ePrumer->setFocus();
  eTyp = new QComboBox(pHlavni);
  eTyp->setObjectName(QStringLiteral("eTyp"));
  eTyp->setIconSize(QSize(kStranaObrazkuTypu, kStranaObrazkuTypu));
  // The position in the list is the arrow's Typ: OKClick stores currentIndex directly, so the
  // items have to follow the type numbers 0 to 5.
  for (int i = 0; i <= 5; ++i) {
    eTyp->addItem(QIcon(QPixmap::fromImage(ObrazekTypu(i))), QString());
    eTyp->setItemData(i, tr("Typ %1").arg(i), Qt::ToolTipRole);
  }
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  // An editable box accepts a font missing from the list, and can stand empty when the arrows
  // differ.
  ePismo->setEditable(true);
  ePismo->addItems(SeznamPisem());
  eZobrazitOznaceniSeveru = new QCheckBox(tr("Zobrazit označení severu"), pHlavni);
  eZobrazitOznaceniSeveru->setObjectName(QStringLiteral("eZobrazitOznaceniSeveru"));
  eOznaceniSeveru = edit("eOznaceniSeveru");
  eOznaceniSeveru->setToolTip(tr("Zpravidla znak \"S\" (sever) nebo \"N\" (nord)"));
  eRozvrzeniTiskuPrizpusobitSmer =
      new QCheckBox(tr("V rozvržení tisku přizpůsobit směr severky podle otočení (největší) oblasti tisku"), pHlavni);
  eRozvrzeniTiskuPrizpusobitSmer->setObjectName(QStringLiteral("eRozvrzeniTiskuPrizpusobitSmer"));
  eRozvrzeniTiskuPrizpusobitSmer->setToolTip(tr(
      "Pokud volbu zapnete, v rozvržení tisku severka zohlední otočení oblasti tisku. Máte-li v rozvržení více oblastí "
      "tisku, otočí se podle největší z nich."));
  eUhel = edit("eUhel");
  eVarovaniUhel = new QLabel(pHlavni);
  eVarovaniUhel->setObjectName(QStringLiteral("eVarovaniUhel"));
  eVarovaniUhel->setWordWrap(true);

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  m->addWidget(lVelikost, r, 0);
  m->addWidget(ePrumer, r++, 1);
  m->addWidget(new QLabel(tr("Typ:"), pHlavni), r, 0);
  m->addWidget(eTyp, r++, 1);
  m->addWidget(new QLabel(tr("&Písmo:"), pHlavni), r, 0);
  m->addWidget(ePismo, r++, 1);
  m->addWidget(eZobrazitOznaceniSeveru, r++, 0, 1, 2);
  m->addWidget(new QLabel(tr("Označení severu:"), pHlavni), r, 0);
  m->addWidget(eOznaceniSeveru, r++, 1);
  m->addWidget(eRozvrzeniTiskuPrizpusobitSmer, r++, 0, 1, 2);
  m->addWidget(new QLabel(tr("&Úhel [°]:"), pHlavni), r, 0);
  m->addWidget(eUhel, r++, 1);
  auto* poznamka = new QLabel(
      tr("Zadaný úhel určuje, kde se nachází sever, ovlivní celý projekt včetně zobrazení stínů ve 3D apod."), pHlavni);
  poznamka->setWordWrap(true);
  m->addWidget(poznamka, r++, 0, 1, 2);
  m->addWidget(eVarovaniUhel, r++, 0, 1, 2);
}

void TSeverkaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tSeverka> h(*this);
  if (!h.Prvni()) return;
  // The unit in the label is chosen by the first arrow alone.
  NastavJednotkuPopisku(lVelikost, RozvrzeniPrvku(*h.Prvni()) != nullptr);
  h.Cislo(ePrumer, [](auto& s) { return s.Prumer; });
  h.Polozka(eTyp, [](auto& s) { return s.Typ; });
  ePismo->setEditText(h.Shodne([](auto& s) { return s.Pismo; }) ? h.Prvni()->Pismo : QString());
  h.Zaskrtni(eZobrazitOznaceniSeveru, [](auto& s) { return s.ZobrazitOznaceniSeveru; });
  h.Text(eOznaceniSeveru, [](auto& s) { return s.OznaceniSeveru; });
  h.Zaskrtni(eRozvrzeniTiskuPrizpusobitSmer, [](auto& s) { return s.RozvrzeniTiskuPrizpusobitSmer; });
  const tProjekt* p = Projekt();
  MinulySever = p ? p->DejVykres().Sever : 0;
  eUhel->setText(Format(QStringLiteral("%.2f"), {MinulySever}));
  const Boolean gps = p && p->DejVykres().JeGpsPoziceZadana();
  eVarovaniUhel->setText(
      gps ? tr("Projekt má zadanou GPS pozici. Aby fungovalo správně propojení na webové mapové služby, "
               "převod do WGS-84 či JTSK souřadnic apod., je nutné mít sever nahoře, tj. úhel = 0°!")
          : tr("Jestliže u tohoto projektu plánujete využití GPS pozice, propojení na webové mapové služby "
               "či převod souřadnic do systému WGS-84 či JTSK apod., nechte sever nahoře, tj. úhel = 0°."));
  eVarovaniUhel->setStyleSheet(gps ? QStringLiteral("color: red") : QString());
}

void TSeverkaForm::OKClick() {
  // Both numbers are read before the first arrow is touched, so input that fails here changes
  // nothing.
  const Double prumer = DesetinneCisloZEditu(ePrumer), sever = DesetinneCisloZEditu(eUhel);
  const tSmiseneHodnoty<tSeverka> h(*this);
  try {
    for (tSeverka* s : h.Prvky) {
      if (JeZadano(ePrumer)) s->Prumer = prumer;
      if (eTyp->currentIndex() >= 0) s->Typ = eTyp->currentIndex();
      if (!ePismo->currentText().isEmpty()) s->Pismo = ePismo->currentText();
      if (!eOznaceniSeveru->text().isEmpty()) s->OznaceniSeveru = eOznaceniSeveru->text();
      PrevezmiZaskrtnuti(eZobrazitOznaceniSeveru, s->ZobrazitOznaceniSeveru);
      PrevezmiZaskrtnuti(eRozvrzeniTiskuPrizpusobitSmer, s->RozvrzeniTiskuPrizpusobitSmer);
    }
  } catch (...) {
    // Arrows earlier in the loop may already hold new values, so the change is reported even when
    // a later one fails. The exception then skips UkonciOK.
    Zmenil();
    throw;
  }
  Zmenil();
  // The north is passed on once, after the loop, because the arrows share it. An empty box is
  // ignored, and so is a value equal to the stored one: with 15 stored, 15 does nothing and 20
  // calls ZMENASEVERU.
  if (JeZadano(eUhel) && sever != MinulySever)
    if (tProjekt* p = Projekt()) p->ZMENASEVERU(Okno, sever);
  UkonciOK();
}
