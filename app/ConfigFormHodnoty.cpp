// The settings dialog's controls filled from a configuration and read back into one.
#include "app/ConfigForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "databanks/Ceniky.h"
#include "databanks/Dreviny.h"
#include "widgets/OdkazPopisek.h"
#include "widgets/frBarevneSchema.h"
#include "widgets/frKryti.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// An index with no button of that id leaves the group as it was. If nothing is checked then,
// checkedId() gives -1 on reading and CfgVybrany keeps the old setting.
void CfgZvolit(QButtonGroup* aSkupina, int aIndex) {
  if (QAbstractButton* b = aSkupina->button(aIndex)) b->setChecked(true);
}

// The chosen item or radio button; aHodnota stays when none is chosen.
template <class T>
void CfgVybrany(T& aHodnota, int aIndex, int aMax = 255) {
  // Qt reports no choice as -1. The upper limit is applied before the cast, so that an index
  // cannot wrap in a narrow field: 300 would be stored as 255 with the default limit.
  if (aIndex >= 0) aHodnota = static_cast<T>(std::min(aIndex, aMax));
}

// A resolution typed or chosen in an editable list: a whole number, else the box gets
// the focus and the value is refused.
int32_t CfgRozliseni(QComboBox* aSeznam, int32_t aOd, int32_t aDo) {
  // The exception leaves Zapis halfway, which is harmless to the settings in force because only
  // the copy has been written to.
  int32_t hodnota = 0;
  if (!TryStrToInt(aSeznam->currentText().trimmed(), hodnota)) {
    NastavFokusBezChyby(aSeznam);
    throw Exception(QCoreApplication::translate("TConfigForm", "Hodnota (celé číslo) je chybně zadána."));
  }
  // A number outside the range is moved to the nearest bound, not refused: with limits 10 and
  // 10000, 5 becomes 10 and 20000 becomes 10000.
  return std::clamp(hodnota, aOd, aDo);
}

// The limits are applied after the text has been turned into a number, so an entered 0 with a
// lower limit of 1 is stored as 1.
int32_t CfgCeleVRozsahu(QLineEdit* aEdit, int32_t aOd, int32_t aDo) {
  return std::clamp(CeleCisloZPrvku(aEdit), aOd, aDo);
}

// A pixel distance from its box when the box holds a number; else it stays.
void CfgPixely(double& aHodnota, QLineEdit* aEdit, double aOd, double aDo) {
  // Unlike a resolution, text that is not a number raises nothing here. With limits 10 and 600, 5
  // gives 10, while "abc" leaves the setting as it was.
  double hodnota = 0;
  if (TryZadaneCislo(aEdit->text().trimmed(), hodnota)) aHodnota = std::clamp(hodnota, aOd, aDo);
}

// An unset folder shows a dash with an empty address; otherwise the path serves both as the text
// and as the local file address.
void CfgSlozka(tOdkazPopisek* aPopisek, const QString& aSlozka) {
  if (aSlozka.isEmpty())
    aPopisek->NastavOdkaz(QStringLiteral("-"), {});
  else
    aPopisek->NastavOdkaz(aSlozka, QUrl::fromLocalFile(aSlozka));
}

}  // namespace

// The counterpart of Zapis: a new setting needs a line in both. One that is only shown here would
// keep its old value on OK, because Zapis works on a copy of the configuration in force.
void TConfigForm::Napln(const tConfig& k) {
  // The flag stays set until the last control is filled, so code that tests it can tell this
  // filling from the user's own changes.
  Programove = true;
  SirkaMonitoru->setText(IntToStr(k.SirkaMonitoru));
  CfgZvolit(d2, k.DalsiOkna2D);
  CfgZvolit(d3, k.DalsiOkna3D);
  // The setting is a fraction and the frame takes whole percent: 0.35 is shown as 35, and Zapis
  // divides by 100 to get 0.35 back.
  frSrafyVybranychPrvkuKryti->NastavHodnota(static_cast<int32_t>(std::nearbyint(k.SrafyVybranychPrvkuKryti() * 100)));
  eVyhlazovani2D->setChecked(k.Vyhlazovani2D);
  // Three decimals hide the rounding of a float widened to double: 0.1 would otherwise carry stray
  // digits far behind the point.
  eNejmensiTloustkaCaryPx->setText(Format(QStringLiteral("%.3f"), {double(k.NejmensiTloustkaCaryPx)}));
  eDXF_VelikostBodu->setValue(k.DXF_VelikostBodu);

  frBarevneSchema0->Nastav(k.BarevnaSchemata[0]);
  frBarevneSchema1->Nastav(k.BarevnaSchemata[1]);
  // These indexes choose between the two schemes filled above, 0 for the first and 1 for the
  // second.
  eBarevneSchemaPudorys->setCurrentIndex(k.BarevneSchemaPudorys);
  eBarevneSchemaRozvrzeni->setCurrentIndex(k.BarevneSchemaRozvrzeni);
  eBarevneSchemaTeren->setCurrentIndex(k.BarevneSchemaTeren);

  ePismoText->setCurrentText(k.PismoText);
  ePismoMeritko->setCurrentText(k.PismoMeritko);
  ePismoPopisovePole->setCurrentText(k.PismoPopisovePole);
  ePismoPrurezTerenem->setCurrentText(k.PismoPrurezTerenem);

  eTazeniLimit->setValue(k.TazeniLimit);
  const std::pair<QLineEdit*, double> pixely[] = {{eVzdalenostProVyberPrvkuPx, k.VzdalenostProVyberPrvkuPx},
                                                  {eVzdalenostProVyberBoduPx, k.VzdalenostProVyberBoduPx},
                                                  {eZakladniVelikostSymboluPx, k.ZakladniVelikostSymboluPx}};
  // The sliders must stand in the same order as the boxes above, since the loop pairs them by
  // index.
  QSlider* posuvniky[] = {tbVzdalenostProVyberPrvkuPx, tbVzdalenostProVyberBoduPx, tbZakladniVelikostSymboluPx};
  for (size_t i = 0; i < std::size(pixely); ++i) {
    pixely[i].first->setText(FloatToStr(pixely[i].second));
    // The slider holds thousandths as a whole number, so 12.5 pixels puts it at 12500. Rounding to
    // the nearest keeps a value just below a whole thousandth from dropping by one.
    posuvniky[i]->setValue(static_cast<int>(std::nearbyint(pixely[i].second * 1000)));
  }
  eKoleckoMeritko->setChecked(k.KoleckoMeritko);
  eKoleckoStiskVzdyPosouva->setChecked(k.KoleckoStiskVzdyPosouva);
  eOrtoZohlednitOtoceniRastru->setChecked(k.OrtoZohlednitOtoceniRastru);
  ePudorysOtaceniKot->setChecked(k.PudorysOtaceniKot);
  CfgZvolit(eLevePudorys, k.LevePudorys);
  CfgZvolit(eLeve3D, k.Leve3D);

  eVodiciCaryMaxKruznic->setValue(k.VodiciCaryMaxKruznic);
  eVodiciCaryMaxSvislychPrimek->setValue(k.VodiciCaryMaxSvislychPrimek);
  eVodiciCaryMaxVodorovnychPrimek->setValue(k.VodiciCaryMaxVodorovnychPrimek);
  eVodiciCaryMaxSikmychPrimek->setValue(k.VodiciCaryMaxSikmychPrimek);
  eVodiciCaryVzdalenostPrichyceniPx->setValue(k.VodiciCaryVzdalenostPrichyceniPx);

  eTiskRozliseni->setCurrentText(IntToStr(k.TiskRozliseni));
  eTiskRozliseniZmensovat->setChecked(k.TiskRozliseniZmensovat);
  ePdfRozliseni->setCurrentText(IntToStr(k.PdfRozliseni));
  // A stored resolution that the list does not offer gives -1 and leaves nothing chosen; Zapis
  // then keeps the stored number.
  eTiskWmsRozliseni->setCurrentIndex(eTiskWmsRozliseni->findText(IntToStr(k.TiskWmsRozliseni)));
  eDesMistaSouradnic->setValue(k.DesMistaSouradnic);
  // One number holds both the switch and the interval: 0 means off, anything else is the interval.
  // For 0 the spin box shows the nearest value its range allows, and it is disabled below.
  eAutoSave->setChecked(k.AutoSave != 0);
  eAutoSaveDelay->setValue(k.AutoSave);
  eAutoSaveDelay->setEnabled(eAutoSave->isChecked());
  eAutoSaveCfg->setChecked(k.AutoSaveCfg);
  eBublinkovaNapoveda->setChecked(k.BublinkovaNapoveda);
  eZalozkyProPrepinaniOken->setChecked(k.ZalozkyProPrepinaniOken);
  eZapnoutNahledPohledu->setChecked(k.ZapnoutNahledPohledu);
  eDatabankaStdSFotkami->setChecked(k.DatabankaStdSFotkami);
  eDatabankaStdSPoznamkami->setChecked(k.DatabankaStdSPoznamkami);
  // The list is rebuilt from the price lists now loaded. Position 0 is the dash for none, so price
  // list i stands at position i + 1, and that position is what StdCenik stores.
  eStdCenik->clear();
  eStdCenik->addItem(QStringLiteral("---"));
  for (Integer i = 0; i < Ceniky().Count(); ++i) eStdCenik->addItem(Ceniky()[i].Jmeno);
  // A stored position past the end, as when price lists have been removed, falls back to the dash.
  // Pressing OK then stores 0.
  eStdCenik->setCurrentIndex(k.StdCenik < eStdCenik->count() ? k.StdCenik : 0);

  eSlozka_Projekty->setText(k.Slozka_Projekty);
  eSlozka_AutoSave->setText(k.Slozka_AutoSave);
  eSlozka_Textury->setText(k.Slozka_Textury);
  eSlozka_Data->setText(k.Slozka_Data);
  eProjekty_SlozkaFotografieKPrvku->setText(k.Projekty_SlozkaFotografieKPrvku);
  // The boxes above show the folders as set, these labels the folders in use, and the two can
  // differ. The order is that of lSlozky: projects, autosave, textures, data.
  const QString vPouziti[] = {SlozkaProjektu, SlozkaAutomatickehoUkladani, SlozkaTextur, SlozkaDat};
  for (size_t i = 0; i < lSlozky.size(); ++i) CfgSlozka(lSlozky[i], vPouziti[i]);

  ePropojeni_FotkyTvl->setChecked(k.Propojeni_FotkyTvl);
  ePovolitJehlicnany->setChecked(k.Propojeni_Jehlicnany);
  ePovolitAtlasJavoru->setChecked(k.Propojeni_AtlasJavoru);
  ePovolitLesvir->setChecked(k.Propojeni_Lesvir);

  eOpenGL_ScreenSw->setChecked(k.OpenGL_ScreenSw);
  eOpenGL_ScreenSingleBuf->setChecked(k.OpenGL_ScreenSingleBuf);
  eOpenGL_Bitmap->setChecked(k.OpenGL_Bitmap);
  eOpenGL_SmiPBuffer->setChecked(k.OpenGL_SmiPBuffer);
  eOpenGL_WrongPixelTransferSw->setChecked(k.OpenGL_WrongPixelTransferSw);
  eOpenGL_WrongPixelTransferHw->setChecked(k.OpenGL_WrongPixelTransferHw);
  // The list position itself is the stored value, here and in the other lists set by index.
  // Reordering the items would change the meaning of settings already saved.
  eTexturyMaxSize->setCurrentIndex(k.TexturyMaxSize);
  eNoveKresbySize->setCurrentIndex(k.NoveKresbySize);
  eTexturyCacheSize->setValue(k.TexturyCacheSize);
  eOpenGL_TexturyCacheCount->setValue(k.OpenGL_TextureCacheCount);
  eOpenGL_Velikost3D->setCurrentIndex(k.OpenGL_Velikost3D);
  eOpenGL_Mipmap->setChecked(k.OpenGL_Mipmap);
  eOpenGL_HwPripravaNpotMipmap->setCurrentIndex(k.OpenGL_HwPripravaNpotMipmap);

  eSkryvatMys3D->setChecked(k.SkryvatMys3D);
  eSnimkyMistoModeluOdVelikosti->setValue(k.SnimkyMistoModeluOdVelikosti);
  eStinovaneMistoModeluOdVelikosti->setValue(k.StinovaneMistoModeluOdVelikosti);

  // The language comes from the databank and not from k, because it is no part of what Zapis
  // writes; Pouzij switches it. Without a databank the first language is shown.
  eJazykDatabanka->setCurrentIndex(Dreviny ? Dreviny->Jazyk() : 0);
  eJazykSestavy->setCurrentIndex(k.JazykSestavy);

  eHttpProxyServer->setText(k.HttpProxyServer);
  eHttpProxyPort->setText(k.HttpProxyPort);
  eHttpProxyUser->setText(k.HttpProxyUser);
  eHttpProxyPassword->setText(k.HttpProxyPassword);
  eHttpCacheVelikostMB->setText(IntToStr(k.HttpCacheVelikostMB));
  eHttpCacheMaxStariDni->setText(IntToStr(k.HttpCacheMaxStariDni));
  eHttpCacheIntervalUkliduHodiny->setText(IntToStr(k.HttpCacheIntervalUkliduHodiny));
  eHttpCacheUklidPriPraciNaBaterii->setChecked(k.HttpCacheUklidPriPraciNaBaterii);

  // Pouzij compares the new texture settings with these to decide whether the caches must be
  // emptied, so they have to be the values the dialog opened with.
  OldTexturyMaxSize = k.TexturyMaxSize;
  OldNoveKresbySize = k.NoveKresbySize;
  OldTexturyCacheSize = k.TexturyCacheSize;
  Programove = false;
}

// Expects a copy that already holds the settings in force, since several fields are left alone
// when their control has no usable value. It may raise partway with some fields already changed,
// so it must not be given the live configuration.
void TConfigForm::Zapis(tConfig& k) {
  // "&Zobrazení"
  k.SirkaMonitoru = CeleCisloZEditu(SirkaMonitoru, true);
  CfgVybrany(k.DalsiOkna2D, d2->checkedId());
  CfgVybrany(k.DalsiOkna3D, d3->checkedId());
  // Without an entered value the copy keeps the coverage it came with.
  if (frSrafyVybranychPrvkuKryti->HodnotaZadana())
    k.SetSrafyVybranychPrvkuKryti(frSrafyVybranychPrvkuKryti->Hodnota() / 100.0f);
  k.Vyhlazovani2D = eVyhlazovani2D->isChecked();
  // The limits apply before narrowing to float: 0.01 is stored as 0.05 and 5 as 3.
  k.NejmensiTloustkaCaryPx =
      static_cast<float>(std::clamp(DesetinneCisloZEdituSUpravou(eNejmensiTloustkaCaryPx, false), 0.05, 3.0));
  k.DXF_VelikostBodu = static_cast<int16_t>(eDXF_VelikostBodu->value());
  // "&Barvy"
  frBarevneSchema0->Ziskej(k.BarevnaSchemata[0]);
  frBarevneSchema1->Ziskej(k.BarevnaSchemata[1]);
  // The limit is 1 because BarevnaSchemata is filled here with two schemes, and these values are
  // positions in it.
  CfgVybrany(k.BarevneSchemaPudorys, eBarevneSchemaPudorys->currentIndex(), 1);
  CfgVybrany(k.BarevneSchemaRozvrzeni, eBarevneSchemaRozvrzeni->currentIndex(), 1);
  CfgVybrany(k.BarevneSchemaTeren, eBarevneSchemaTeren->currentIndex(), 1);
  // "Písma"
  k.PismoText = ePismoText->currentText();
  k.PismoMeritko = ePismoMeritko->currentText();
  k.PismoPopisovePole = ePismoPopisovePole->currentText();
  k.PismoPrurezTerenem = ePismoPrurezTerenem->currentText();
  // "Úp&ravy"
  k.TazeniLimit = eTazeniLimit->value();
  // The text box is what counts, not its slider, so the typed decimals are read directly. The
  // limits are in pixels and differ for each setting.
  CfgPixely(k.VzdalenostProVyberPrvkuPx, eVzdalenostProVyberPrvkuPx, 10, 600);
  CfgPixely(k.VzdalenostProVyberBoduPx, eVzdalenostProVyberBoduPx, 1, 400);
  CfgPixely(k.ZakladniVelikostSymboluPx, eZakladniVelikostSymboluPx, 1, 200);
  k.KoleckoMeritko = eKoleckoMeritko->isChecked();
  k.KoleckoStiskVzdyPosouva = eKoleckoStiskVzdyPosouva->isChecked();
  k.OrtoZohlednitOtoceniRastru = eOrtoZohlednitOtoceniRastru->isChecked();
  k.PudorysOtaceniKot = ePudorysOtaceniKot->isChecked();
  CfgVybrany(k.LevePudorys, eLevePudorys->checkedId());
  CfgVybrany(k.Leve3D, eLeve3D->checkedId());
  // "Vodicí čáry"
  k.VodiciCaryMaxKruznic = eVodiciCaryMaxKruznic->value();
  k.VodiciCaryMaxSvislychPrimek = eVodiciCaryMaxSvislychPrimek->value();
  k.VodiciCaryMaxVodorovnychPrimek = eVodiciCaryMaxVodorovnychPrimek->value();
  k.VodiciCaryMaxSikmychPrimek = eVodiciCaryMaxSikmychPrimek->value();
  k.VodiciCaryVzdalenostPrichyceniPx = eVodiciCaryVzdalenostPrichyceniPx->value();
  // "Různé"
  k.TiskRozliseni = CfgRozliseni(eTiskRozliseni, 10, 10000);
  k.TiskRozliseniZmensovat = eTiskRozliseniZmensovat->isChecked();
  k.PdfRozliseni = CfgRozliseni(ePdfRozliseni, 10, 10000);
  // Nothing is chosen when the stored value was not in the list; it then stays as it is instead of
  // being replaced by a default.
  if (eTiskWmsRozliseni->currentIndex() >= 0)
    k.TiskWmsRozliseni = std::clamp(StrToInt(eTiskWmsRozliseni->currentText()), 50, 800);
  k.DesMistaSouradnic = static_cast<uint8_t>(eDesMistaSouradnic->value());
  // Switching autosave off stores 0, so the interval itself is not remembered for the next time:
  // 15 with the box checked gives 15, unchecked gives 0.
  k.AutoSave = eAutoSave->isChecked() ? eAutoSaveDelay->value() : 0;
  k.AutoSaveCfg = eAutoSaveCfg->isChecked();
  k.BublinkovaNapoveda = eBublinkovaNapoveda->isChecked();
  k.ZalozkyProPrepinaniOken = eZalozkyProPrepinaniOken->isChecked();
  k.ZapnoutNahledPohledu = eZapnoutNahledPohledu->isChecked();
  k.DatabankaStdSFotkami = eDatabankaStdSFotkami->isChecked();
  k.DatabankaStdSPoznamkami = eDatabankaStdSPoznamkami->isChecked();
  // The position is stored with the dash counted as 0, matching how Napln filled the list. The
  // limit is the largest value of a signed 16-bit number.
  CfgVybrany(k.StdCenik, eStdCenik->currentIndex(), 32767);
  // "&Umístění souborů": in force from the next start.
  k.Slozka_Projekty = eSlozka_Projekty->text().trimmed();
  k.Slozka_AutoSave = eSlozka_AutoSave->text().trimmed();
  k.Slozka_Textury = eSlozka_Textury->text().trimmed();
  k.Slozka_Data = eSlozka_Data->text().trimmed();
  // Every colon becomes an underscore after the outer spaces are cut, so a value cannot keep a
  // drive letter: "C:/foto" is stored as "C_/foto".
  k.Projekty_SlozkaFotografieKPrvku = eProjekty_SlozkaFotografieKPrvku->text().trimmed().replace(u':', u'_');
  // "Propojení"
  k.Propojeni_FotkyTvl = ePropojeni_FotkyTvl->isChecked();
  k.Propojeni_Jehlicnany = ePovolitJehlicnany->isChecked();
  k.Propojeni_AtlasJavoru = ePovolitAtlasJavoru->isChecked();
  k.Propojeni_Lesvir = ePovolitLesvir->isChecked();
  // "OpenGL"
  k.OpenGL_ScreenSw = eOpenGL_ScreenSw->isChecked();
  k.OpenGL_ScreenSingleBuf = eOpenGL_ScreenSingleBuf->isChecked();
  k.OpenGL_Bitmap = eOpenGL_Bitmap->isChecked();
  k.OpenGL_SmiPBuffer = eOpenGL_SmiPBuffer->isChecked();
  k.OpenGL_WrongPixelTransferSw = eOpenGL_WrongPixelTransferSw->isChecked();
  k.OpenGL_WrongPixelTransferHw = eOpenGL_WrongPixelTransferHw->isChecked();
  CfgVybrany(k.TexturyMaxSize, eTexturyMaxSize->currentIndex());
  CfgVybrany(k.NoveKresbySize, eNoveKresbySize->currentIndex());
  // The cast does not check the range, so the spin box's maximum has to stay within 32767.
  k.TexturyCacheSize = static_cast<int16_t>(eTexturyCacheSize->value());
  k.OpenGL_TextureCacheCount = eOpenGL_TexturyCacheCount->value();
  CfgVybrany(k.OpenGL_Velikost3D, eOpenGL_Velikost3D->currentIndex());
  k.OpenGL_Mipmap = eOpenGL_Mipmap->isChecked();
  CfgVybrany(k.OpenGL_HwPripravaNpotMipmap, eOpenGL_HwPripravaNpotMipmap->currentIndex());
  // "3D"
  k.SkryvatMys3D = eSkryvatMys3D->isChecked();
  k.SnimkyMistoModeluOdVelikosti = eSnimkyMistoModeluOdVelikosti->value();
  k.StinovaneMistoModeluOdVelikosti = eStinovaneMistoModeluOdVelikosti->value();
  // "Jazyky": the databank's language is the databank's own, switched on OK.
  CfgVybrany(k.JazykSestavy, eJazykSestavy->currentIndex());
  // "Web"
  k.HttpProxyServer = eHttpProxyServer->text().trimmed();
  k.HttpProxyPort = eHttpProxyPort->text().trimmed();
  k.HttpProxyUser = eHttpProxyUser->text().trimmed();
  k.HttpProxyPassword = eHttpProxyPassword->text().trimmed();
  // The lower limit of 1 in these three rules out zero, so neither the size, the age nor the
  // clean-up interval can be switched off by entering 0.
  k.HttpCacheVelikostMB = CfgCeleVRozsahu(eHttpCacheVelikostMB, 1, 100000);
  k.HttpCacheMaxStariDni = CfgCeleVRozsahu(eHttpCacheMaxStariDni, 1, 10000);
  k.HttpCacheIntervalUkliduHodiny = CfgCeleVRozsahu(eHttpCacheIntervalUkliduHodiny, 1, 10000);
  k.HttpCacheUklidPriPraciNaBaterii = eHttpCacheUklidPriPraciNaBaterii->isChecked();
}
