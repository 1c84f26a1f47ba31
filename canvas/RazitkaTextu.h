// The glyphs of a turned text kept as the pixels they cover. Qt keeps its glyphs
// rasterised for a few turns of a font only, so on a plan of texts at many angles every
// glyph was rasterised anew on every paint. Drawn from what is kept, the picture is the
// same: each glyph is taken, apart from the others, from Qt's own drawing at the same turn
// and the same place within its pixel, and blended as Qt blends a glyph. Where that could differ (a clip,
// another kind of picture, letters so large that Qt fills their outlines, underlines), the
// text is left to Qt.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QPointF>
#include <QRgb>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class QRawFont;
class QTextLayout;
class QTransform;

class tRazitkaTextu {
public:
  // Draws aRozvrzeni at aPocatek through aPainter's transform in the opaque colour aBarva,
  // as aRozvrzeni.draw would, from the glyphs kept for this turn and scale, at any place.
  // The glyphs are taken the first time the turn and scale are asked for: drawn side by
  // side, many at once, they cost less than Qt's drawing of the text. False
  // when nothing was drawn, as Qt's drawing could differ.
  // aKdekoliVPixelu: the picture is shown shifted to the nearest pixel anyway (a selection
  // being dragged): a glyph not yet kept for its place within the pixel is drawn from one
  // kept for another, and nothing is taken.
  bool Kresli(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
              bool aKdekoliVPixelu = false);

  // Bands of one picture painted side by side draw a text from glyphs taken before they
  // begin, once, by the thread that lays the text out: Vezmi takes what drawing aRozvrzeni
  // at aPocatek through the device transform aSvet on pictures of aFormat needs (unless it
  // is kept already) as Kresli would. With aBezPisem the fonts of aRozvrzeni are another
  // thread's and are not used: nothing is taken, and false says that something was to be.
  // KresliVzate draws as Kresli does, but only from glyphs already taken and changing
  // nothing, so that several bands may draw the same text at once.
  bool Vezmi(QPainter::RenderHints aHinty, QImage::Format aFormat, const QTransform& aSvet,
             const QTextLayout& aRozvrzeni, const QPointF& aPocatek, bool aBezPisem = false);
  bool KresliVzate(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
                   bool aKdekoliVPixelu = false) const;

private:
  // Qt puts a glyph on a whole pixel, from a picture chosen by the quarter of a pixel its
  // position has across; a position just short of the next pixel takes a fifth.
  static constexpr int kCtvrtin = 4;
  static constexpr int kObrazu = kCtvrtin + 1;
  static constexpr int32_t kNevzato = -1;

  // A glyph's picture: its top-left corner relative to the pixel Qt puts the glyph on, the
  // size, where its coverage starts.
  struct tObraz {
    int16_t X, Y;
    uint16_t Sirka, Vyska;
    uint32_t Od;
  };
  struct tGlyf {
    // The glyph's position relative to the text's anchor, before the transform.
    QPointF Poloha;
    // Its picture for each place within the pixel across, in Obrazy, or kNevzato.
    std::array<int32_t, kObrazu> Obraz;
  };
  // Where a glyph goes: the pixel Qt puts it on and which of its pictures.
  struct tUmisteni {
    QPoint Pixel;
    uint8_t Ctvrtina;
  };
  struct tKlic {
    double M11 = 0, M12 = 0, M21 = 0, M22 = 0;
    bool operator==(const tKlic&) const = default;
  };

  enum class tStav : uint8_t { Nic, Pozadano, Vzato, Nelze };

  // The glyphs of one turn and scale, their pictures and what those cover, in one piece of
  // room apart from the heap (RazitkaTextu.cpp), given back when they go.
  class tKus {
  public:
    tKus() = default;
    tKus(tKus&& aKus) noexcept;
    tKus& operator=(tKus&& aKus) noexcept;
    ~tKus();
    // Room for aGlyfu glyphs, aObrazu pictures and aKryti bytes of coverage; none without it.
    static tKus Vezmi(size_t aGlyfu, size_t aObrazu, size_t aKryti);
    explicit operator bool() const { return fMisto != nullptr; }
    std::span<tGlyf> Glyfy() const;
    std::span<tObraz> Obrazy() const;
    std::span<uint8_t> Kryti() const;

  private:
    void* fMisto = nullptr;
    size_t fGlyfu = 0, fObrazu = 0, fKryti = 0;
  };

  // The glyphs of one turn and scale.
  struct tRazitka {
    tKlic Klic;
    // Klic is asked for, its glyphs not known yet; they are known (none for a blank text); they cannot be kept.
    tStav Stav = tStav::Nic;
    tKus Kus;
    std::span<const tGlyf> Glyfy() const { return Kus.Glyfy(); }
    std::span<const tObraz> Obrazy() const { return Kus.Obrazy(); }
    std::span<const uint8_t> Kryti() const { return Kus.Kryti(); }
  };

  // Whether glyphs drawn so give Qt's picture on pictures of aFormat here.
  static bool Over(QImage::Format aFormat);
  // Whether aPainter draws glyphs as they are kept: Qt's picture could differ otherwise.
  static bool LzeKreslit(const QPainter& aPainter, const QTextLayout& aRozvrzeni, QRgb aBarva);
  // Whether the glyphs of aKlic are those of the last paint or kept from the one before.
  bool Zna(const tKlic& aKlic) const;
  // Makes fAkt that of aKlic: those of the turn and scale before where they are aKlic's,
  // else none yet, asked for, those of fAkt kept as the ones before.
  void Prejdi(const tKlic& aKlic);
  // Whether each glyph of aRazitka going where aKam says has its picture for its place
  // within the pixel; where aKdekoliVPixelu allows, one taken for another place stands in.
  static bool MaObrazy(const tRazitka& aRazitka, std::vector<tUmisteni>& aKam, bool aKdekoliVPixelu);
  bool KresliBezOvereni(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
                        bool aKdekoliVPixelu = false);
  // Where each glyph goes with the anchor at aKotva; false where Qt could place one otherwise.
  static bool Umisti(std::span<const tGlyf> aGlyfy, const QPointF& aKotva, const QTransform& aSvet,
                     std::vector<tUmisteni>& aKam);
  // A glyph whose picture is taken: its index in its run and among all the text's glyphs,
  // its box in the picture with the room around it, the move of that box into the working
  // picture it is drawn in, whether it is drawn there yet.
  struct tBrany {
    qsizetype Index;
    size_t Glyf;
    QRect Box;
    QPoint Posun;
    bool Vzat;
  };
  // Where a thread takes glyphs (RazitkaTextu.cpp).
  struct tPracovni;
  // Keeps the glyphs and pictures of a take noted in aPracovni with those aRazitka kept
  // before; false without room for them.
  static bool Uloz(tRazitka& aRazitka, const tPracovni& aPracovni);
  // Takes the pictures aKam lacks (all glyphs the first time), drawn by Qt at their places.
  static bool VezmiObrazy(tRazitka& aRazitka, QPainter::RenderHints aHinty, const QTextLayout& aRozvrzeni,
                          const QPointF& aKotva, const QTransform& aSvet, std::vector<tUmisteni>& aKam);
  // Draws the glyphs aBrane of one run of aPismo (aIndexy at aPolohy) in aPracovni's picture
  // and notes their pictures there; false where Qt's drawing of one could differ.
  static bool VezmiBrane(const tRazitka& aRazitka, const QRawFont& aPismo, const QList<quint32>& aIndexy,
                         const QList<QPointF>& aPolohy, std::vector<tBrany>& aBrane, const QPointF& aKotva,
                         const QTransform& aSvet, const std::vector<tUmisteni>& aKam, tPracovni& aPracovni);
  // Notes the picture of aBrany drawn in aPracovni as aKam's, and clears its box; false
  // where Qt's drawing of it could differ.
  static bool ZapisObraz(const tRazitka& aRazitka, const tBrany& aBrany, const tUmisteni& aKam, tPracovni& aPracovni);
  static void Prolni(const tRazitka& aRazitka, const std::vector<tUmisteni>& aKam, QImage& aObraz, QRgb aBarva);

  // Those of the last paint, and those of the turn and scale before: a zoom and back.
  tRazitka fAkt, fDrive;
};
