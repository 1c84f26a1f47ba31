// How large a picture the program decodes: by what its decoding costs in memory, told by
// the picture file's header before any pixel is decoded. A picture past the limit is
// refused before a decoder allocates anything for it, and one that takes a while is
// decoded on a thread of its own while the waiting window shows, so that the interface
// keeps answering.
#pragma once

#include "canvas/HlavickaObrazku.h"

#include <QString>

#include <cstdint>
#include <functional>

class TStream;

// The most memory a picture's decoding may take: beyond the largest photographs and
// scans at 8 bits a sample, yet a few bytes that claim more are refused before the
// decoder allocates for them.
constexpr int64_t MaxPametiObrazku = int64_t{1} << 30;
// From this much work on (bytes decoded and read) a picture takes long enough to decode
// that the interface would stop.
constexpr int64_t PracnostVelkehoObrazku = int64_t{32} << 20;

// The bytes a decoding takes: the file's pixels at its bit depth and channels as the
// decoder holds them, a progressive JPEG's coefficients, and the program's 32-bit picture.
int64_t PametDekodovani(const tHlavickaObrazku& aHlavicka);
// PametDekodovani and the bytes of the file to read.
int64_t PracnostDekodovani(const tHlavickaObrazku& aHlavicka, int64_t aBajtuSouboru);
// Raises EReadError with TextObrazekPrilisVelkyProPamet for a picture past MaxPametiObrazku.
void KontrolujPametObrazku(const tHlavickaObrazku& aHlavicka);

// "Obrázek je příliš velký (30311 × 15475 bodů)."
QString TextObrazekPrilisVelky(int64_t aSirka, int64_t aVyska);
// "Obrázek je příliš velký (16384 × 16384 bodů): jeho načtení by potřebovalo 3072 MB ..."
QString TextObrazekPrilisVelkyProPamet(int64_t aSirka, int64_t aVyska, int64_t aPamet);

// "Soubor není obrázek ..." of bytes no decoder knows.
QString TextNeniObrazek();
// "Obrázek ve formátu PNG je poškozený nebo useknutý." of a picture its decoder gave up on;
// without the format when it is not known.
QString TextPoskozenyObrazek(const QString& aFormat);

// The formats of FreeImage (FREE_IMAGE_FORMAT) the program decodes: the common ones of
// photos, scans and pictures, read by the libraries made for them. FreeImage's readers of
// the rare and old formats loop for ever or write past their buffers on damaged files.
bool JePovolenyFormatObrazku(int aFormat);
// "Obrázky ve formátu IFF program nenačítá; ..."
QString TextNepovolenyFormat(int aFormat);

// The size the picture's header states (turned by no EXIF orientation), its pixels not
// decoded (CtiHlavickuObrazku).
bool RozmeryObrazku(TStream& aProud, const QString& aTyp, int64_t& aSirka, int64_t& aVyska);
// The same of a regular file; false for anything else.
bool RozmeryObrazkuSouboru(const QString& aSoubor, int64_t& aSirka, int64_t& aVyska);
// The header of a regular file, and its length in aBajtu when asked.
bool HlavickaObrazkuSouboru(const QString& aSoubor, tHlavickaObrazku& aHlavicka, int64_t* aBajtu = nullptr);

// Raises EReadError for an uncompressed picture (BMP, Targa, binary PNM) whose file ends
// before its pixels: FreeImage would decode the missing ones too, a whole photo's worth
// from a few bytes. aFormat as TypObrazku tells it; the stream's position is kept.
void KontrolujCelePixely(TStream& aProud, int aFormat);

// Runs aPrace, the decoding of the picture of that header and file length: at once when
// it takes a moment (or is refused at once), else on a thread of its own while the
// waiting window shows aText. Storno raises EAbort; the decoders watch for it
// (PriznakZruseniVlakna) and end at once.
void DekodujSCekanim(const tHlavickaObrazku& aHlavicka, int64_t aBajtuSouboru, const QString& aText,
                     const std::function<void()>& aPrace);
// Gives the memory a decoding of aPamet bytes freed back to the system.
void VratPametPoDekodovani(int64_t aPamet);
// The waiting window's text for the picture aSoubor ("" for one without a file).
QString TextCekaniNaObrazek(const QString& aSoubor);
