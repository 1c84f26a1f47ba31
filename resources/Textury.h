// The texture catalogue: every texture the program draws with, at fixed numbers that
// materials store (built-in pictures of the texture folder, leaf and bark pictures of
// the tree models, manufacturers' textures, the user's own textures from 512 on).
// Pictures are loaded when first needed and only at the size needed; reduced previews
// are kept as lossless WebP files in the folder "Textury-c" of the caches' folder.
//
// Loaded pictures are in the order OpenGL takes: 24-bit Format_RGB888, 32-bit
// Format_RGBA8888.
#pragma once

#include "core/Proudy.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QRect;
class tDefiniceVlastnichTextur;
class tTextury;

// The folders bare file names are resolved in, each ending with "/"; start-up sets
// them from the program's texture folder and the user's data and caches folders.
struct tSlozkyTextur {
  QString Textury;
  QString Dat;
  QString Mistni;  // the previews' folder; Dat when empty
  QString VlastniTextury() const { return Dat + QStringLiteral("Textury2/"); }
  QString Nahledy() const { return (Mistni.isEmpty() ? Dat : Mistni) + QStringLiteral("Textury-c/"); }
  // A name with a folder is taken as it is; a bare one is resolved in these folders.
  static bool MaSlozku(const QString& aSoubor) { return aSoubor.contains(QLatin1Char('/')); }
};
extern tSlozkyTextur SlozkyTextur;

enum tUmisteniTextury : int8_t { utVestavena = 0, utVlastni = 1, utVlastniProjektu = 2 };

class tTexturaId {
public:
  tTexturaId(tUmisteniTextury aUmisteni, int32_t aInterniTexturaId);
  // A user texture; aProjekt is the definition list of the project that carries it
  // (placement 2), which also stands for that project.
  tTexturaId(tUmisteniTextury aUmisteni, TBytes aExterniTexturaUid, const tDefiniceVlastnichTextur* aProjekt);

  tUmisteniTextury Umisteni() const { return fUmisteni; }
  int32_t InterniTexturaId() const { return fInterniTexturaId; }
  const TBytes& ExterniTexturaUid() const { return fExterniTexturaUid; }
  const tDefiniceVlastnichTextur* Projekt() const { return fProjekt; }

  void Assign(const tTexturaId* aSource);
  // 0 for the same texture, else a fixed order: placement, number or identifier bytes, project.
  int Compare(tUmisteniTextury aUmisteni, int32_t aInterniTexturaId, const TBytes& aExterniTexturaUid,
              const tDefiniceVlastnichTextur* aProjekt) const;
  int Compare(const tTexturaId& aTexturaId) const;

private:
  tUmisteniTextury fUmisteni;
  int32_t fInterniTexturaId = 0;
  TBytes fExterniTexturaUid;
  const tDefiniceVlastnichTextur* fProjekt = nullptr;
};

class tTextura {
public:
  // A built-in texture.
  tTextura(int32_t aInterniTexturaId, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
           double aSirkaM, double aVyskaM);
  // A user texture of the program (aProjekt nullptr) or of a project.
  tTextura(const TBytes& aExterniTexturaUid, const tDefiniceVlastnichTextur* aProjekt, const QString& aSoubor,
           const QString& aKategorie, const QString& aNazev, double aSirkaM, double aVyskaM);

  const tTexturaId& ID() const { return fID; }
  int32_t SirkaPx() const { return fSirkaPx; }
  int32_t VyskaPx() const { return fVyskaPx; }
  double SirkaM() const { return fSirkaM; }
  double VyskaM() const { return fVyskaM; }
  int32_t OrigSirkaPx() const { return fOrigSirkaPx; }
  int32_t OrigVyskaPx() const { return fOrigVyskaPx; }
  const QString& Kategorie() const { return fKategorie; }
  const QString& Nazev() const { return fNazev; }
  const QString& Soubor() const { return fSoubor; }
  const QString& Url() const { return fUrl; }
  void SetUrl(const QString& aUrl) { fUrl = aUrl; }
  const QString& Vyrobce() const { return fVyrobce; }
  void SetVyrobce(const QString& aVyrobce) { fVyrobce = aVyrobce; }
  bool ChybaPriNacitani() const { return fChyba; }
  int32_t ImgDelitelnostX() const { return fImgDelitelnostX; }
  int32_t ImgDelitelnostY() const { return fImgDelitelnostY; }
  int32_t NahledDelitelnostX() const { return fNahledDelitelnostX; }
  int32_t NahledDelitelnostY() const { return fNahledDelitelnostY; }

  void NastavDelitelnost(int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                         int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY);

  // The full image at the size the settings allow; nullptr after a failed load.
  const QImage* ImageBmp();
  // The preview (or the full image when it serves as one); nullptr when none.
  const QImage* DejNahled();
  TColor NahradniBarva();
  bool TexturaJePruhledna();
  bool JeStejnaExterniTextura(const TBytes& aExterniTexturaUid) const;
  void SpocitejNahradniBarvu(const QImage& aZdroj);
  // Fills the rectangle with the colour-adjusted preview repeated from its top left.
  void FillRect(QPainter& aPainter, const QRect& aRect, int32_t aHShift, int32_t aSShift, int32_t aVShift);
  void UvolniImg();
  void UvolniNahled();

  // The cache file of the preview of size aVelikost; empty without a file.
  QString DejSouborNahledu(int32_t aVelikost) const;
  // Cuts a picture of several pattern repeats to fewer, so that shrinking it to about
  // aVelikost² pixels keeps each repeat at least the smallest tile size.
  void UpravDelitelnost(QImage& aBitmapa, int32_t aVelikost, int32_t aDx, int32_t aDy, int32_t& aNx,
                        int32_t& aNy) const;

private:
  friend class tTextury;
  void NactiObrazekTextury(bool aNahled);
  void NactiZeZdroje(bool aNahled, int32_t aVelikost, const QString& aSouborNahledu, bool aVCache);
  QImage NactiZdroj(bool aNahled, const QString& aSouborNahledu, bool aVCache, int32_t aVelikost);
  void NahledZPlnehoObrazku(int32_t aVelikost);

  tTexturaId fID;
  tTextury* fKatalog = nullptr;
  QImage fImg;
  QImage fImgNahled;
  int32_t fOrigSirkaPx = 0, fOrigVyskaPx = 0;
  double fOrigSirkaM = 0, fOrigVyskaM = 0;
  int32_t fOrigDelitelnostX = 1, fOrigDelitelnostY = 1;
  int32_t fMinDelitelnostX = 1, fMinDelitelnostY = 1;
  int32_t fMinVelikostDilkuPxX = 64, fMinVelikostDilkuPxY = 64;
  bool fImgJakoNahled = false;
  TColor fNahradniBarva = 0;
  bool fNahradniBarvaSpocitana = false;
  bool fChyba = false;
  QString fKategorie, fNazev, fSoubor;
  QString fUrl, fVyrobce;
  int32_t fSirkaPx = 0, fVyskaPx = 0;
  double fSirkaM = 0, fVyskaM = 0;
  int32_t fImgDelitelnostX = 1, fImgDelitelnostY = 1;
  int32_t fNahledDelitelnostX = 1, fNahledDelitelnostY = 1;
};

class tTextury {
  Q_DECLARE_TR_FUNCTIONS(tTextury)

public:
  static constexpr int32_t PrvniVlastni = 512;
  static constexpr int32_t VychoziVelikostNahledu = 96;

  tTextury() = default;
  tTextury(const tTextury&) = delete;
  tTextury& operator=(const tTextury&) = delete;

  int32_t Count() const { return static_cast<int32_t>(fPolozky.size()); }
  void Clear() { fPolozky.clear(); }

  void PridejTexturu(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                     const QString& aSlozka, double aSirkaM, double aVyskaM);
  void Pridej3(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
               double aSirkaM, double aVyskaM);
  void PridejList600dpi(int32_t Index, const QString& aSoubor, int32_t aVyskaPixels);
  void PridejKuru(int32_t Index, const QString& aSoubor);
  // Returns the slot the texture went to.
  int32_t PridejVlastni(std::unique_ptr<tTextura> t);
  void OdstranVsechnyVlastni();
  void OdstranVsechnyVlastniZProjektu(const tDefiniceVlastnichTextur* aProjekt);

  // nullptr for an empty slot; an index outside the list raises.
  tTextura* Dej(int32_t Index) const;
  tTextura* DejExtTexturu(const TBytes& aExterniTexturaUid) const;
  void NastavDelitelnost(int32_t Index, int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                         int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY);
  void UvolniImg();
  void UvolniNahledy();

  int32_t VelikostNahleduPx() const { return fVelikostNahleduPx; }
  // Clamped to 48..240; a change releases every preview.
  void SetVelikostNahleduPx(int32_t aVelikost);
  void ZvetsiVelikostNahledu();
  void ZmensiVelikostNahledu();

private:
  void Uloz(int32_t Index, std::unique_ptr<tTextura> t);

  std::vector<std::unique_ptr<tTextura>> fPolozky;
  int32_t fVelikostNahleduPx = VychoziVelikostNahledu;
};

// The program's catalogue.
tTextury& Textury();

// " B=" and the digits after it leave the name; the digits are centimetres. -1 without them.
double VyjmiSirkuZNazvu(QString& aNazev);
