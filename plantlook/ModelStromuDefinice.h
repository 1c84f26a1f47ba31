// The definition of a plant's grown 3D tree: no geometry, only the parameters the
// generator grows individuals from and those leaves and bark are drawn with. One small
// "MO1" file per databank plant, named after the plant's code.
#pragma once

#include "core/Proudy.h"
#include "core/Typy.h"

#include <QString>

#include <memory>
#include <span>

class TStream;
class tMaterial;
struct tDrevina;
class tModelStromuVykreslovani;

class tModelStromuDefinice {
public:
  static constexpr Cardinal AktualniVerze = 4;

  // Growth: what the hash covers, in stream order.
  Single fKorunaNepravidelnost, fKorunaNepravidelnostVyhlazeni, fNahodnaChybaRustu;
  Integer fKmenyPocet;
  Single fKmenyVariabilita, fKmenyTloustka;
  Integer fAtraktoryPocet;
  Single fAtraktoryProbuzeniPodil;
  Integer fAtraktoryProbuzeniMin, fAtraktoryProbuzeniMax;
  Single fDosahMin, fDosahMax, fOdumreniMin, fOdumreniMax;
  Single fVodorovneRozmisteni, fSvisleRozmisteni;
  Single fPrirustek, fTropismusZ, fPreferenceStredu, fOpravdovyRust;
  Single fPosunUzluZpetAKoef;
  Integer fPosunUzluZpetAPocet;
  Single fPosunUzluZpetBKoef;
  Integer fPosunUzluZpetBPocet;
  Single fSpojovaniVetviKoeficient, fOptimalizaceRovnych, fOptimalizaceBlizkych;
  // Leaves, in stream order.
  Single fVelikostListuMetry, fRozestupListuMetry, fMiraOlisteni, fOsaListuZplosteniVodorovnych;
  Single fOsaListuSvisleMin, fOsaListuSvisleMax, fOsaListuSmerVetveMin, fOsaListuSmerVetveMax;
  Single fNormalaListuSmerVetveMin, fNormalaListuSmerVetveMax, fNormalaListuSvisleMin, fNormalaListuSvisleMax;
  Single fNormalaListuOdKmeneMin, fNormalaListuOdKmeneMax;
  // Bark.
  Boolean fPouzitMaterialKmene;
  SmallInt fTexturuKmeneOpakovatMax;
  std::unique_ptr<tMaterial> fMaterialKmene, fMaterialListu;
  Boolean fOpravitMaterialKmene, fOpravitMaterialListu;
  Cardinal fNactenaVerze;
  // Kept in memory only.
  Single fTest = 0;

  tModelStromuDefinice();
  ~tModelStromuDefinice();
  tModelStromuDefinice(const tModelStromuDefinice&) = delete;
  tModelStromuDefinice& operator=(const tModelStromuDefinice&) = delete;

  // Every field at its default; version 4; bark texture 264, leaf texture 204.
  void Vynuluj();

  // The setters clamp into each field's range; the reader clamps nothing written by
  // them and refuses what no setter can write (see Get).
  void SetAtraktoryPocet(Integer v);
  void SetPrirustek(Single v);
  // Any numeric field by its name without the leading "f"; false for an unknown name.
  Boolean NastavHodnotu(const QString& aNazev, Double aHodnota);
  // The numeric field of that name; 0 for an unknown name.
  Double DejHodnotu(const QString& aNazev) const;
  // Whether aNazev names a numeric field and aHodnota lies in its range.
  static Boolean JeVRozsahu(const QString& aNazev, Double aHodnota);
  // The names of the numeric fields in stream order: 27 growth fields, then 14 of leaves.
  static std::span<const char* const> NazvyHodnot();

  // SHA-1 of the 27 growth fields as Put writes them for the hash (108 bytes).
  TBytes Hash() const;

  void Put(TStream& s, Boolean aJenProHash) const;
  // Raises the version message for a newer file and the stream's read error for a
  // short one; a number no setter could have written (not finite, or out of its
  // field's range) is refused as damage, since the generator would run away on it.
  void Get(TStream& s);

  // A foreign or damaged header shows its message and ends the command silently,
  // changing nothing.
  void NactiZeSouboru(const QString& aSoubor);
  // Backs up an existing file as "name.~ext" first.
  void UlozDoSouboru(const QString& aSoubor) const;
  static QString NazevSouboruSModelem(const tDrevina& aDrevina);
  static QString NazevSouboruSModelem(Word aZadal, Word aCislo);
  // Where the user's model of that name is saved: "Modely01" of the user's data.
  static QString SouborVlastnihoModelu(const QString& aNazev);
  // The model of that name to load: from "Modely01" (the user's, else the data folder's),
  // else the one shipped in the program's "Modely00", whether it exists or not.
  static QString SouborModeluKeCteni(const QString& aNazev);

  // Copies the leaf settings into a drawing context scaled by aDelitel (0 counts as 1);
  // the context's size limit must be set before.
  void NastavVykreslovaniListu(tModelStromuVykreslovani& aVykreslovani, Single aDelitel) const;
};
