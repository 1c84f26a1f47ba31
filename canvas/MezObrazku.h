// How large a picture the program decodes. The size a picture file's header states is
// read first, without its pixels; a picture past the limit is refused before a decoder
// allocates anything for it, and a large one is decoded on a thread of its own while the
// waiting window shows, so that the interface keeps answering.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class TStream;

// The most pixels a picture may say it has (16384 × 16384): beyond the largest
// photographs and scans, yet a few bytes that claim more are refused before the decoder
// allocates for them.
constexpr int64_t MaxPixeluObrazku = int64_t{1} << 28;
// From this size on a picture takes long enough to decode that the interface would stop.
constexpr int64_t PixeluVelkehoObrazku = int64_t{1} << 24;

// "Obrázek je příliš velký (30311 × 15475 bodů)."
QString TextObrazekPrilisVelky(int64_t aSirka, int64_t aVyska);

// The formats of FreeImage (FREE_IMAGE_FORMAT) the program decodes: the common ones of
// photos, scans and pictures, read by the libraries made for them. FreeImage's readers of
// the rare and old formats loop for ever or write past their buffers on damaged files.
bool JePovolenyFormatObrazku(int aFormat);
// "Obrázky ve formátu IFF program nenačítá; ..."
QString TextNepovolenyFormat(int aFormat);

// The size the picture's header states (turned by no EXIF orientation), its pixels not
// decoded: FreeImage reads only the header of most formats, the headers of the others
// are looked at here. False when the bytes are no picture of a format the program
// decodes, or their size cannot be told. aTyp names the file for a format without a signature (its extension
// tells it). The stream's position is kept.
bool RozmeryObrazku(TStream& aProud, const QString& aTyp, int64_t& aSirka, int64_t& aVyska);

// The same of a regular file; false for anything else.
bool RozmeryObrazkuSouboru(const QString& aSoubor, int64_t& aSirka, int64_t& aVyska);

// Raises EReadError with TextObrazekPrilisVelky for a picture past MaxPixeluObrazku.
void KontrolujRozmeryObrazku(int64_t aSirka, int64_t aVyska);
// Raises EReadError for an uncompressed picture (BMP, Targa, binary PNM) whose file ends
// before its pixels: FreeImage would decode the missing ones too, a whole photo's worth
// from a few bytes. aFormat as TypObrazku tells it; the stream's position is kept.
void KontrolujCelePixely(TStream& aProud, int aFormat);

// Runs aPrace, the decoding of a picture of aPixelu pixels: at once for a small one, for
// a large one on a thread of its own while the waiting window shows aText. Storno raises
// EAbort; the decoders watch for it (PriznakZruseniVlakna) and end at once.
void DekodujSCekanim(int64_t aPixelu, const QString& aText, const std::function<void()>& aPrace);
// The waiting window's text for the picture aSoubor ("" for one without a file).
QString TextCekaniNaObrazek(const QString& aSoubor);
