/*
 * Edits the thickness, radius and material of a mulch layer. The name box mixes two sources: the
 * built-in kinds, whose item data is their position in DruhyMulce counted from 1, and names used
 * in the project, whose data is 0. Choosing a name leads to NastavTexturuPodleNazvu, which finds
 * the kind by that number, writes its look into the material owned by the frame and redraws the
 * sample. Init adds the project's names and sorts the box, so a row says nothing about the kind;
 * only the item data does.
 */
#include "editors/frMulcovani.h"

#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "project/Projekt.h"
#include "resources/Material.h"
#include "widgets/MaterialVyberForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// Texture 0 stands for the plain colour of the foil. The names are the suggestions of an
// editable box: the name picked or typed is stored in the project as the element's mulch
// material, as the user wrote it, in the interface's language.
struct tDruhMulce {
  const char* Nazev;
  SmallInt Textura;
  int8_t Meritko;
  SmallInt Odstin;
  int8_t Sytost;
  int8_t Jas;
};

// Kinds may share a texture and differ in the adjustments: "kačírek" and "oblázky" both use 105,
// but with Meritko -10 and 0. The translation context has to match the one in VyplnNazvyMulcovani,
// or the names stay untranslated.
constexpr tDruhMulce DruhyMulce[] = {
    {QT_TRANSLATE_NOOP("frMulcovani", "fólie"), 0, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "kačírek"), 105, -10, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "kamínky"), 7, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "kůra hrubá"), 101, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "kůra jemná"), 74, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "listí"), 102, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "netkaná textilie"), 185, 0, 0, 0, -47},
    {QT_TRANSLATE_NOOP("frMulcovani", "oblázky"), 105, 0, 0, 0, 0},
    {QT_TRANSLATE_NOOP("frMulcovani", "piliny"), 102, 0, 30, -3, 21},
    {QT_TRANSLATE_NOOP("frMulcovani", "pokosená tráva"), 117, 0, 0, 0, 10},
    {QT_TRANSLATE_NOOP("frMulcovani", "rašelina"), 102, 0, 10, 33, -38},
    {QT_TRANSLATE_NOOP("frMulcovani", "sláma"), 301, 0, 10, -23, 54},
    {QT_TRANSLATE_NOOP("frMulcovani", "štěpka"), 121, 0, 302, 29, 19},
    {QT_TRANSLATE_NOOP("frMulcovani", "štěrk"), 104, 0, 0, 0, 0},
};

// The edit with its spin arrows; aSpin gets +1 or -1.
template <class F>
QHBoxLayout* EditSeSipkami(QLineEdit* aEdit, F aSpin) {
  auto* radek = new QHBoxLayout;
  radek->addWidget(aEdit);
  for (const auto& sipka : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
    auto* b = new QToolButton;
    b->setArrowType(sipka.first);
    // A named copy: clang before 16 cannot capture a structured binding.
    const int krok = sipka.second;
    // aSpin is copied into the lambda because the parameter is gone by the time of a click. With
    // aEdit as the context object the connection ends when the edit is destroyed.
    QObject::connect(b, &QToolButton::clicked, aEdit, [aSpin, krok] { aSpin(krok); });
    radek->addWidget(b);
  }
  return radek;
}

// The value of the box moved by aKrok and kept within the limits; aPriChybe when the
// box holds no number.
QString Posun(const QLineEdit* aEdit, Double aKrok, Double aMin, Double aMax, const QString& aPriChybe) {
  // Spaces are removed first, so "1 000" is read as 1000. The limits apply after the step: 0 moved
  // by -0.01 stays 0. Whatever the evaluation throws ends in aPriChybe, so an arrow click does not
  // let an exception out into Qt.
  try {
    return FloatToStr(std::clamp(VyhodnotVyraz(QString(aEdit->text()).remove(u' ')) + aKrok, aMin, aMax));
  } catch (...) {
    return aPriChybe;
  }
}

}  // namespace

TfrMulcovaniFrame::TfrMulcovaniFrame(QWidget* aParent)
    : QWidget(aParent), mMulcovaciMaterial(std::make_unique<tMaterial>()) {
  eMulcovaniTloustka = new QLineEdit;
  eMulcovaniTloustka->setObjectName(QStringLiteral("eMulcovaniTloustka"));
  eMulcovaniTloustka->setToolTip(tr("Zadejte tloušťku mulčovací vrstvy (v metrech)"));
  eMulcovaniPolomer = new QLineEdit;
  eMulcovaniPolomer->setObjectName(QStringLiteral("eMulcovaniPolomer"));
  eMulcovaniPolomer->setToolTip(
      tr("U jednotlivých rostlin je třeba zadat poloměr kruhu, který bude pokrytý mulčováním. Pokud je však rostlina "
         "umístěna uvnitř skupiny, která má již mulčování nastaveno, pak jednotlivé rostlině mulčování nezadávejte - "
         "bylo by započítáno dvakrát."));
  eMulcovaniNazevMaterialu = new QComboBox;
  eMulcovaniNazevMaterialu->setObjectName(QStringLiteral("eMulcovaniNazevMaterialu"));
  eMulcovaniNazevMaterialu->setToolTip(tr("Napište nebo vyberte materiál použitý pro mulčování"));
  eMulcovaniNazevMaterialu->setEditable(true);
  // A typed name stays text in the edit line and does not become an item on Enter.
  eMulcovaniNazevMaterialu->setInsertPolicy(QComboBox::NoInsert);
  eMulcovaniNazevMaterialu->setMaxVisibleItems(20);
  VyplnNazvyMulcovani(eMulcovaniNazevMaterialu);
  aPouzitMinulyMaterial = new QPushButton(QStringLiteral("↺"));
  aPouzitMinulyMaterial->setObjectName(QStringLiteral("aPouzitMinulyMaterial"));
  aPouzitMinulyMaterial->setToolTip(tr("Použít stejný mulčovací materiál jako minule"));
  aPouzitMinulyMaterial->setEnabled(false);

  auto* l = new QGridLayout(this);
  l->addWidget(new QLabel(tr("Tloušťka mulčování (0 = žádné) [m]:")), 0, 0);
  QHBoxLayout* tloustka = EditSeSipkami(eMulcovaniTloustka, [this](Integer aSmer) { SpinTloustky(aSmer); });
  const std::pair<const char*, const char*> rychle[] = {{QT_TR_NOOP("Žádné"), QT_TR_NOOP("Bez mulčování")},
                                                        {"5 cm", QT_TR_NOOP("Mulč 5 cm")},
                                                        {"7 cm", QT_TR_NOOP("Mulč 7 cm")},
                                                        {"10 cm", QT_TR_NOOP("Mulč 10 cm")}};
  // Runs parallel to rychle: the button at index i sets the value at index i, so both arrays must
  // change together.
  const Double hodnoty[] = {0, 0.05, 0.07, 0.1};
  for (size_t i = 0; i < std::size(rychle); ++i) {
    auto* b = new QPushButton(tr(rychle[i].first));
    // Gives the names aMulc0, aMulc5, aMulc7 and aMulc10. Rounding is needed because a product
    // such as 0.07 * 100 need not be a whole number in floating point.
    b->setObjectName(QStringLiteral("aMulc%1").arg(static_cast<int>(std::lround(hodnoty[i] * 100))));
    b->setToolTip(tr(rychle[i].second));
    // The value is captured as a copy, since hodnoty is local to the constructor.
    connect(b, &QPushButton::clicked, this, [this, h = hodnoty[i]] { eMulcovaniTloustka->setText(FloatToStr(h)); });
    tloustka->addWidget(b);
  }
  l->addLayout(tloustka, 0, 1);
  l->addWidget(new QLabel(tr("Poloměr kruhu s mulčováním [m]:")), 1, 0);
  QHBoxLayout* polomer = EditSeSipkami(eMulcovaniPolomer, [this](Integer aSmer) { SpinPolomeru(aSmer); });
  polomer->addStretch(1);
  l->addLayout(polomer, 1, 1);
  l->addWidget(new QLabel(tr("Použitý materiál:")), 2, 0);
  auto* material = new QHBoxLayout;
  material->addWidget(eMulcovaniNazevMaterialu, 1);
  material->addWidget(aPouzitMinulyMaterial);
  l->addLayout(material, 2, 1);
  MatMulcovani = new TfrMaterialUkazkaFrame;
  MatMulcovani->setObjectName(QStringLiteral("MatMulcovani"));
  MatMulcovani->btnMaterial->setText(tr("&Materiál..."));
  // The frame keeps the ownership. NastavTexturuPodleNazvu later changes this same object in place
  // and does not replace it.
  MatMulcovani->Nastav(mMulcovaciMaterial.get());
  l->addWidget(MatMulcovani, 3, 1);
  // The empty row 4 takes the spare height, so the rows above stay together at the top.
  l->setRowStretch(4, 1);

  // activated reports the user's choice only. Selecting an item from code leaves the material
  // alone, which is why the handler below calls the method itself.
  connect(eMulcovaniNazevMaterialu, &QComboBox::activated, this, [this] { DoplnTexturuPodleNazvuMulcovani(); });
  connect(aPouzitMinulyMaterial, &QPushButton::clicked, this, [this] {
    if (MinulyMulcovaciMaterial.isEmpty()) return;
    // Qt::MatchFixedString ignores case. A name found in the list is selected as an item; another
    // one is only written into the edit line and, having no kind, leaves the material unchanged.
    const int i = eMulcovaniNazevMaterialu->findText(MinulyMulcovaciMaterial, Qt::MatchFixedString);
    if (i >= 0)
      eMulcovaniNazevMaterialu->setCurrentIndex(i);
    else
      eMulcovaniNazevMaterialu->setEditText(MinulyMulcovaciMaterial);
    DoplnTexturuPodleNazvuMulcovani();
  });
}

// Defined here, where tMaterial is a complete type, as unique_ptr needs that to delete it.
TfrMulcovaniFrame::~TfrMulcovaniFrame() = default;

// Without a project the box keeps just the built-in kinds and the button for the last material
// stays disabled.
void TfrMulcovaniFrame::Init(tProjekt* aProjekt) {
  if (!aProjekt) return;
  QStringList nazvy;
  aProjekt->DejNazvyMulcovacihoMaterialu(nazvy);
  // Names already listed are skipped regardless of case, so "Štěrk" from the project does not
  // double the built-in "štěrk" and the item with the kind remains.
  for (const QString& n : nazvy)
    if (eMulcovaniNazevMaterialu->findText(n, Qt::MatchFixedString) < 0) eMulcovaniNazevMaterialu->addItem(n, 0);
  // Sorting moves each item together with its data, so the number of the kind survives.
  eMulcovaniNazevMaterialu->model()->sort(0);
  MinulyMulcovaciMaterial = aProjekt->MinulyMulcovaciMaterial;
  aPouzitMinulyMaterial->setEnabled(!MinulyMulcovaciMaterial.isEmpty());
}

void TfrMulcovaniFrame::DoplnTexturuPodleNazvuMulcovani() {
  NastavTexturuPodleNazvu(eMulcovaniNazevMaterialu, mMulcovaciMaterial.get(), MatMulcovani);
}

// One click is 1 cm, within 0 to 1 m. If the box holds no number, up gives 0.01 and down gives 0.
void TfrMulcovaniFrame::SpinTloustky(Integer aSmer) {
  eMulcovaniTloustka->setText(
      Posun(eMulcovaniTloustka, 0.01 * aSmer, 0, 1, aSmer > 0 ? FloatToStr(0.01) : QStringLiteral("0")));
}

// Steps by 0.1 m within 0 to 100 m; text that is no number becomes 0 in both directions.
void TfrMulcovaniFrame::SpinPolomeru(Integer aSmer) {
  eMulcovaniPolomer->setText(Posun(eMulcovaniPolomer, 0.1 * aSmer, 0, 100, QStringLiteral("0")));
}

// Counting from 1 keeps 0 free for names without a kind. The last entry, "štěrk", gets 14.
void VyplnNazvyMulcovani(QComboBox* aCombo) {
  for (size_t i = 0; i < std::size(DruhyMulce); ++i)
    aCombo->addItem(QCoreApplication::translate("frMulcovani", DruhyMulce[i].Nazev), static_cast<int>(i + 1));
}

void NastavTexturuPodleNazvu(QComboBox* aCombo, tMaterial* aMaterial, TfrMaterialUkazkaFrame* aUkazka) {
  if (!aCombo || !aMaterial) return;
  // Its destructor redraws the sample on every return below, also when the name has no kind. A
  // null aUkazka is allowed and skips the redraw.
  struct tPrekresli {
    TfrMaterialUkazkaFrame* u;
    ~tPrekresli() {
      if (u) u->Prekresli();
    }
  } prekresli{aUkazka};
  // A typed name that matches no item has no kind either.
  const int i = aCombo->findText(aCombo->currentText(), Qt::MatchFixedString);
  // "kůra jemná" carries 5 and so reads DruhyMulce[4] with texture 74. A missing item gives -1 and
  // a project name 0; both leave the material as it was.
  const int kod = i < 0 ? -1 : aCombo->itemData(i).toInt();
  if (kod < 1 || kod > static_cast<int>(std::size(DruhyMulce))) return;
  const tDruhMulce& d = DruhyMulce[kod - 1];
  if (d.Textura == 0) {
    // The plain colour also resets the hatch and the scale, so that neither stays from the
    // previous material.
    aMaterial->Typ = tmBarva;
    aMaterial->Barva1Bgra = StandardniPaletaBgra[234];
    aMaterial->Srafy = 0;
    aMaterial->Meritko = 0;
    return;
  }
  aMaterial->SetTextInt(d.Textura);
  aMaterial->Meritko = d.Meritko;
  // The table holds no rotation, so it goes back to 0. The adjustments are written even when they
  // are 0: after "rašelina" with 10, 33 and -38, "štěrk" must clear all three.
  aMaterial->Natoceni = 0;
  aMaterial->Odstin = d.Odstin;
  aMaterial->Sytost = d.Sytost;
  aMaterial->Jas = d.Jas;
}
