/*
 * Composes and draws a plant's number label and moves the points of its leader. Drawing settles
 * the style first, then the text, then creates a text layout whose measured width places either
 * the underline at the end of a leader or the label inside or outside the symbol. Leader points
 * are offsets in the unrotated element, so drawing adds the anchor and turns them about the
 * symbol's centre, while the editing functions work on the stored offsets directly.
 */
#include "elements/PopisekRostliny.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "canvas/UniPen.h"
#include "core/Primka.h"
#include "core/Uhly.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/CislaRostlin.h"
#include "elements/DokumentPrvku.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "resources/CaraBgra.h"

#include <cmath>
#include <numbers>

namespace {
// Bits of tKota::par; with both set, a leader label is drawn as text alone.
constexpr Byte BezVynaseciCary = 1;
constexpr Byte BezPodtrzeni = 2;
constexpr Byte SvisleZarovnaniTextu = 1;
constexpr Double DelkaUchytuUhlu = 3;  // metres from the far end to the angle handle
constexpr Double KrokUhlu = std::numbers::pi / 12;

QString TextCisla(const tRostlinaObj& r, const tCislovaniRostlin& aCislovani, const tCislaRostlin& aCisla,
                  const QString& aPripona) {
  const Integer n = aCisla.DejCisloRostliny(r.Rost);
  QString text;
  // Tested before the abbreviation mode, so a plant without a number shows "?" there too, and the
  // suffix still follows it.
  if (n < 0) {
    text = QStringLiteral("?");
  } else if (aCislovani.PouzivatZkratky) {
    text = aCisla.DejZkratkuRostliny(r.Rost);
  } else {
    text = QString::number(n);
  }
  return text + aPripona;
}

// "a (b)", "(b)" or "a", for the labels that show both the number and the code.
QString SDoplnkem(const QString& a, const QString& b) {
  if (b.isEmpty()) return a;
  if (a.isEmpty()) return QStringLiteral("(") + b + QStringLiteral(")");
  return a + QStringLiteral(" (") + b + QStringLiteral(")");
}
}  // namespace

QString DejTextCislaRostliny(const tRostlinaObj& aRostlina, const tCislovaniRostlin& aCislovani,
                             const tCislaRostlin& aCisla, const tCislovaniRostlinUpresneni0& aStyl,
                             const QString& aPripona) {
  // With inventory codes alone the number stays empty, and aPripona is then not shown either.
  const Byte druh = aCislovani.DruhCislovani;
  const QString cislo = druh == dcCisla || druh == dcCisloAKod || druh == dcKodACislo
                            ? TextCisla(aRostlina, aCislovani, aCisla, aPripona)
                            : QString();

  // The element's own pattern wins only when it is switched on and not empty. KotaUpresneni must
  // not be null here.
  const tCislovaniRostlinUPrvku& vlastni = *aRostlina.KotaUpresneni;
  const QString& vzor = vlastni.Zapnuto && !vlastni.Oznaceni.isEmpty() ? vlastni.Oznaceni : aStyl.Oznaceni;

  // "**" is a literal asterisk; the first single one marks where the number goes.
  QString text;
  // Position in the output text, not in the pattern, because "**" shrinks to one character.
  // Pattern "a**b*c" with number 12 builds "a*b", records 3, ends as "a*bc" and becomes "a*b12c".
  qsizetype misto = -1;
  for (qsizetype i = 0; i < vzor.size(); ++i) {
    if (vzor[i] != u'*') {
      text += vzor[i];
    } else if (i + 1 < vzor.size() && vzor[i + 1] == u'*') {
      text += u'*';
      ++i;
    } else if (misto < 0) {
      misto = text.size();
    } else {
      text += u'*';
    }
  }
  // A pattern without a single asterisk is shown as it stands, with neither number nor code.
  if (misto < 0) return text;

  const QString& kod = aRostlina.InvKod;
  QString vlozit;
  switch (druh) {
    case dcCisla: vlozit = cislo; break;
    case dcInventarniKody: vlozit = kod; break;
    case dcCisloAKod: vlozit = SDoplnkem(cislo, kod); break;
    case dcKodACislo: vlozit = SDoplnkem(kod, cislo); break;
    default: break;
  }
  return text.insert(misto, vlozit);
}

void DejStylCislaRostliny(const tCislovaniRostlin& aCislovani, const tRostlinaObj& aRostlina,
                          SmallInt aKategorie, tCislovaniRostlinUpresneni0& aStyl) {
  const tCislovaniRostlinUpresneni0* upresneni = aCislovani.CislovaniUpresneni.DejCislovaniProKategorii(aKategorie);
  if (upresneni && upresneni->Zapnuto) {
    aStyl.Assign(upresneni);
  } else if (aRostlina.Par & rpNovaVysadba) {
    aStyl.Assign(&aCislovani.CislovaniNove);
  } else {
    aStyl.Assign(&aCislovani.CislovaniStavajici);
  }
  // Laid on last, so the element's settings win over whichever base style was assigned above.
  aStyl.UpravPodleCislovaniUPrvku(aRostlina.KotaUpresneni.get());
}

void KresliCisloRostliny(tPlatno& Kde, Boolean Sel, const tRostlinaObj& aRostlina, SmallInt aKategorie,
                         Double StredX, Double StredY, Double x, Double y, Double aUhel, Double aPrumer,
                         const QString* aPripona, Boolean aKvetina) {
  const iDokumentPrvku* dokument = DokumentPrvku(Kde);
  if (!dokument || !dokument->DejCislovani() || !Kde.UniCanvas) return;
  const tCislovaniRostlin& cislovani = *dokument->DejCislovani();
  tCislovaniRostlinUpresneni0 styl;
  DejStylCislaRostliny(cislovani, aRostlina, aKategorie, styl);
  if (std::abs(std::nearbyint(styl.VelikostPisma * Kde.fKY)) < 2) return;  // too small to read

  // Symbols numbered below 1, and numbers that the user's symbols do not contain, leave the label
  // free to go inside.
  Boolean smiDovnitr = true;
  if (aRostlina.Znacka >= 1) {
    if (const tZnacka* znacka = UzivatelskeZnacky().NajdiZnacku(aRostlina.Znacka)) {
      smiDovnitr = znacka->KotovatDovnitr;
    }
  }
  const TColor barvaTextu = Sel ? Kde.Vybrane : ZamenBarvuBgraSPozadim(styl.BarvaPismaBgra, Kde.Pozadi);
  const QString text =
      DejTextCislaRostliny(aRostlina, cislovani, dokument->DejCislaRostlin(), styl, aPripona ? *aPripona : QString());
  tUniCanvas& c = *Kde.UniCanvas;
  const tKota& kota = aRostlina.Kota;
  const Double uhelTextu = aRostlina.KotaUhel;
  const Double smerX = std::cos(uhelTextu), smerY = std::sin(uhelTextu);
  const auto vytvor = [&](Double ax, Double ay, Byte aZarovnani) {
    return c.CreateTextLayout(ax, ay, 0, 0, styl.VelikostPisma, uhelTextu, aZarovnani, SvisleZarovnaniTextu,
                              styl.Pismo, styl.Tucne, styl.Kurziva, styl.Podtrzene, styl.Skrtnute, text, false,
                              zlNezalamovat, 1);
  };

  std::unique_ptr<tUniCanvasTextLayout> layout;
  if (aRostlina.Par & rpVynesenaKota) {
    // The offsets are added to the anchor first and the sum is turned about the symbol's centre,
    // so the leader swings with the symbol. The text angle is used as stored, without aUhel.
    Double x1 = x + kota.x1, y1 = y + kota.y1;
    Double x2 = x + kota.x2, y2 = y + kota.y2;
    OtocBodKolemStredu(StredX, StredY, x1, y1, aUhel);
    OtocBodKolemStredu(StredX, StredY, x2, y2, aUhel);

    Byte zarovnani = 0;
    // Share of the text's width lying beyond the far end in the reading direction; it must agree
    // with zarovnani or the underline misses the text. For width 4 at angle 0, f = 1 underlines x2
    // + 4 to x2, f = 0.5 x2 + 2 to x2 - 2, and f = 0 x2 to x2 - 4.
    Double f = 1;
    switch (kota.Zarovnani) {
      case 1: zarovnani = 2; f = 0; break;
      case 2: zarovnani = 1; f = 0.5; break;
      case 3: zarovnani = 0; f = 1; break;
      default:
        // The text runs away from the plant along the leader.
        if ((x2 - x1) * smerX + (y2 - y1) * smerY < 0) {
          // A negative dot product means that the leader runs against the reading direction:
          // leader (-3, 1) at angle 0 gives -3, so the text ends at the far end instead of
          // starting there.
          zarovnani = 2;
          f = 0;
        }
        break;
    }
    layout = vytvor(x2, y2, zarovnani);
    if (!layout) return;
    const Double w = layout->GetMetrics().Width;

    TUniPenRecall puvodniPero(c.XXPen);
    c.XXPen.SetColor(Sel ? Kde.Vybrane : ZamenBarvuBgraSPozadim(styl.BarvaCaryBgra, Kde.Pozadi));
    if ((kota.par & (BezVynaseciCary | BezPodtrzeni)) != (BezVynaseciCary | BezPodtrzeni)) Kde.UseWide(2);
    if (!(kota.par & BezVynaseciCary) && !text.isEmpty()) c.Line(x1, y1, x2, y2);
    if (!(kota.par & BezPodtrzeni) && !text.isEmpty()) {
      c.Line(x2 + w * f * smerX, y2 + w * f * smerY, x2 + w * (f - 1) * smerX, y2 + w * (f - 1) * smerY);
    }
  } else {
    layout = vytvor(x, y, 1);
    if (!layout) return;
    const Double w = layout->GetMetrics().Width;
    const Double s = styl.VelikostPisma;
    const Double d = aPrumer;
    Double posun;
    if (aKvetina || aRostlina.KotaPresKmen) {
      // Text centred on the anchor fits when the diameter exceeds the diagonal of its box. Size
      // 0.3 and width 0.4 give 0.5: diameter 1 puts it inside with offset -0.15, diameter 0.4 puts
      // it outside at 0.24, just past the radius of 0.2.
      const Double r = std::sqrt(s * s + w * w);
      posun = (smiDovnitr && d > r) || aRostlina.KotaVzdyDovnitr ? -s / 2 : 0.6 * d;
    } else {
      // Text placed d / 20 off the anchor fits when its far corner stays within 0.35 d. For d = 2,
      // size 0.3 and width 0.8 the corner is 0.57 away, under 0.7, so the offset is 0.1; width 1.4
      // gives 0.81 and moves the label out to 1.2. With d = 0 the offset is 0.
      const Double q = d > 0 ? std::hypot(d / 20 + s, w / 2) : 0;
      posun = (smiDovnitr && 0.35 * d > q) || aRostlina.KotaVzdyDovnitr ? d / 20 : 0.6 * d;
    }
    Double ax = x, ay = y;
    OtocBodKolemStredu(StredX, StredY, ax, ay, aUhel);
    // The layout had to exist before its width was known, so it is moved now. The offset is at
    // right angles to the text: at angle 0 it is added to y, at 90 degrees subtracted from x.
    layout->MoveTo(ax - posun * smerY, ay + posun * smerX);
  }
  c.DrawTextLayout(layout.get(), barvaTextu, 1);
}

tBod DejBodKoty(const tRostlinaObj& aRostlina, Integer aIndex, Double aUhelPrvku) {
  const tKota& kota = aRostlina.Kota;
  switch (aIndex) {
    case 0: return {kota.x1, kota.y1};
    case 1: return {kota.x2, kota.y2};
    case 2: {
      Double dx = DelkaUchytuUhlu, dy = 0;
      // The label is drawn at KotaUhel whatever the element's angle, so that angle is taken off to
      // express the handle in the unrotated frame.
      OtocBod(dx, dy, aRostlina.KotaUhel - aUhelPrvku);
      return {kota.x2 + dx, kota.y2 + dy};
    }
    default: return {};
  }
}

void ZmenBodKoty(tRostlinaObj& aRostlina, Integer aIndex, Boolean aShift, const tBod& aNovy) {
  tKota& kota = aRostlina.Kota;
  switch (aIndex) {
    case 0:
      kota.x1 = aNovy.xx;
      kota.y1 = aNovy.yy;
      if (aShift) NatocBodDoSmeru(0, 0, kota.x1, kota.y1, kota.x2, kota.y2);
      break;
    case 1:
      kota.x2 = aNovy.xx;
      kota.y2 = aNovy.yy;
      if (aShift) NatocBodDoSmeru(0, 0, kota.x2, kota.y2, kota.x1, kota.y1);
      break;
    case 2: {
      // Only the direction from the far end counts; the dragged distance is dropped, and
      // DejBodKoty shows the handle at DelkaUchytuUhlu again.
      Double uhel = std::atan2(aNovy.yy - kota.y2, aNovy.xx - kota.x2);
      // For example, 0.30 rad is 1.15 steps, rounds to 1 and becomes 0.262 rad.
      if (aShift) uhel = std::nearbyint(uhel / KrokUhlu) * KrokUhlu;
      aRostlina.KotaUhel = uhel;
      break;
    }
    default: break;
  }
}
