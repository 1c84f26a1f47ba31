/*
 * The work runs in passes: counts are summed by taxon number, the numbers are turned into databank
 * names, and the sorted names become lines. Format and position come last, so elements without a
 * plant leave both untouched.
 */
#include "databanks/Dreviny.h"
#include "elements/DokumentPrvku.h"
#include "elements/VolnyText.h"

#include <QCollator>
#include <algorithm>
#include <map>
#include <vector>

void PripravTextProRostliny(tVolnyText& aText, std::span<tObjektTV* const> aPrvky, const iDokumentPrvku* aProjekt) {
  aText.Text.clear();
  if (aPrvky.empty() || !aProjekt) return;
  std::map<Integer, Integer> pocty;
  const tObjektTV* prvni = nullptr;
  for (tObjektTV* p : aPrvky) {
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    const Integer rostlina = p->DejRostlinu(r, pocet);
    if (rostlina < 0) continue;
    if (!prvni) prvni = p;
    pocty[rostlina] += pocet;
  }
  if (!prvni) return;
  std::vector<std::pair<QString, Integer>> nazvy;
  // A taxon without a databank record gets no line, though its plant can still be the one that
  // places the text.
  for (const auto& [rostlina, pocet] : pocty)
    if (const tDrevina* d = Dreviny ? Dreviny->RStrom_P(rostlina, aProjekt->DejDrevinyMale()) : nullptr)
      nazvy.emplace_back(d->DejNazevVedecky(), pocet);
  QCollator razeni;
  razeni.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(nazvy.begin(), nazvy.end(), [&](const auto& a, const auto& b) { return razeni.compare(a.first, b.first) < 0; });
  for (const auto& [nazev, pocet] : nazvy)
    aText.Text += (pocet > 1 ? nazev + QStringLiteral(" / ") + QString::number(pocet) : nazev) + QStringLiteral("\r\n");
  if (const tVolnyText* vzor = MinulyText()) aText.PrevezmiFormat(*vzor);
  if (aText.Vynaseci) {
    // Subtracting the offset puts the leader's end on the plant of an unturned text: with the
    // plant at x = 10 and SipkaX2 = -2, X becomes 12, and 12 - 2 is 10 again.
    aText.X = prvni->GetX() - aText.SipkaX2;
    aText.Y = prvni->GetY() - aText.SipkaY2;
  } else {
    aText.X = prvni->GetX() + 1;
    aText.Y = prvni->GetY() - 1;
  }
}
