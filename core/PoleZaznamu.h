// A record's stored fields described once. The record lists them in one member
// template, in the order the stream holds them:
//
//   template <class P> void tKresleniKruznice::Pole(P& p) {
//     p(Polomer, ZobrazitVe3D);                        // in every version
//     p.OdJinak(5077, Barva3DBgra, NactiBarvuIndexem); // older files: the old form
//     p.Od(6081, *Srafovani);                          // came in 6081; older files keep the default
//   }
//   void tKresleniKruznice::Put(TStream& s) const { tPrvekPudorysu::Put(s); ZapisPole(s, *this); }
//   void tKresleniKruznice::Get(TStream& s) { tPrvekPudorysu::Get(s); NactiPole(s, *this); }
//
// Put writes every field; Get reads those the stream's version (TStream::VerzeSouboru)
// holds, and refuses a floating-point field that is not finite as damage. A field is a number, an enum (its underlying width), a bool (one byte), a
// QString (UTF-16, 8-bit before 4900), a std::array of fields, or a record with its own
// Put and Get. p.Bajty(x) is a plain block, p.Rezerva(n) reserved zero bytes,
// p.PreskocDo(v, n) bytes that files up to version v hold and nothing reads any more. What no
// entry says is plain code in Pole: a field that an earlier one switches on, a value
// brought up to date after reading (p.Cte()). Copying needs no list: the records hold
// values (owned parts as tSoucast), so the compiler's copy constructor copies every field.
//
// Include this only in the .cpp that defines a record's Pole.
#pragma once

#include "core/Proudy.h"
#include "platform/Proud.h"

#include <QString>
#include <array>
#include <type_traits>

namespace PoleZaznamu {

template <class T>
concept Zaznam = requires(T& x, const T& c, TStream& s) {
  c.Put(s);
  x.Get(s);
};

template <class T>
struct JePole : std::false_type {};
template <class T, size_t N>
struct JePole<std::array<T, N>> : std::true_type {};

// Bytes that are read one by one, so that a cut stream fails as any other field does.
inline void Preskoc(TStream& s, int32_t aPocet) {
  for (int32_t i = 0; i < aPocet; ++i) s.ReadValue<uint8_t>();
}

template <class T>
void Zapis(TStream& s, const T& x) {
  if constexpr (JePole<T>::value) {
    for (const auto& prvek : x) Zapis(s, prvek);
  } else if constexpr (std::is_same_v<T, bool>) {
    s.WriteValue<uint8_t>(x ? 1 : 0);
  } else if constexpr (std::is_same_v<T, QString>) {
    ZapisString(s, x);
  } else if constexpr (Zaznam<T>) {
    x.Put(s);
  } else {
    s.WriteValue<T>(x);
  }
}

template <class T>
void Cti(TStream& s, T& x) {
  if constexpr (JePole<T>::value) {
    for (auto& prvek : x) Cti(s, prvek);
  } else if constexpr (std::is_same_v<T, bool>) {
    x = s.ReadValue<uint8_t>() != 0;
  } else if constexpr (std::is_same_v<T, QString>) {
    x = NactiString(s);
  } else if constexpr (Zaznam<T>) {
    x.Get(s);
  } else if constexpr (std::is_floating_point_v<T>) {
    x = s.ReadFinite<T>();
  } else {
    x = s.ReadValue<T>();
  }
}

}  // namespace PoleZaznamu

// Walks a record's fields writing them in the current format.
class tZapisPoli {
public:
  explicit tZapisPoli(TStream& s) : fProud(s) {}
  bool Cte() const { return false; }
  int32_t Verze() const { return AktualniVerzeSouboru; }
  TStream& Proud() const { return fProud; }

  template <class... T>
  void operator()(T&... x) {
    (PoleZaznamu::Zapis(fProud, x), ...);
  }
  template <class... T>
  void Od(int32_t, T&... x) {
    (PoleZaznamu::Zapis(fProud, x), ...);
  }
  template <class T, class F>
  void OdJinak(int32_t, T& x, F&&) {
    PoleZaznamu::Zapis(fProud, x);
  }
  template <class T>
  void Bajty(T& x) {
    static_assert(std::is_trivially_copyable_v<T>);
    fProud.WriteBuffer(&x, sizeof x);
  }
  void PreskocDo(int32_t, int32_t) {}
  void Rezerva(int32_t aPocet) {
    for (int32_t i = 0; i < aPocet; ++i) fProud.WriteValue<uint8_t>(0);
  }

private:
  TStream& fProud;
};

// Walks a record's fields reading those the stream's version holds.
class tCteniPoli {
public:
  explicit tCteniPoli(TStream& s) : fProud(s) {}
  bool Cte() const { return true; }
  int32_t Verze() const { return fProud.VerzeSouboru(); }
  TStream& Proud() const { return fProud; }

  template <class... T>
  void operator()(T&... x) {
    (PoleZaznamu::Cti(fProud, x), ...);
  }
  // Fields that came with aVerze; an older stream leaves them as they are.
  template <class... T>
  void Od(int32_t aVerze, T&... x) {
    if (Verze() >= aVerze) (PoleZaznamu::Cti(fProud, x), ...);
  }
  // A field stored from aVerze on as it is now; an older stream holds its old form,
  // which aStara reads and converts.
  template <class T, class F>
  void OdJinak(int32_t aVerze, T& x, F&& aStara) {
    if (Verze() >= aVerze)
      PoleZaznamu::Cti(fProud, x);
    else
      x = aStara(fProud);
  }
  // A plain block of bytes, as the structure lies in memory.
  template <class T>
  void Bajty(T& x) {
    static_assert(std::is_trivially_copyable_v<T>);
    fProud.ReadBuffer(&x, sizeof x);
  }
  // aPocet bytes that streams up to aDoVerze hold and nothing reads any more.
  void PreskocDo(int32_t aDoVerze, int32_t aPocet) {
    if (Verze() <= aDoVerze) PoleZaznamu::Preskoc(fProud, aPocet);
  }
  // aPocet reserved bytes, written as zeros and never read.
  void Rezerva(int32_t aPocet) { PoleZaznamu::Preskoc(fProud, aPocet); }

private:
  TStream& fProud;
};

// Pole only reads the fields when it writes, so the const record is walked as it is.
// aParametry go on to Pole, for records whose layout depends on where they are stored.
template <class Z, class... A>
void ZapisPole(TStream& s, const Z& aZaznam, A... aParametry) {
  tZapisPoli p(s);
  const_cast<Z&>(aZaznam).Pole(p, aParametry...);
}

template <class Z, class... A>
void NactiPole(TStream& s, Z& aZaznam, A... aParametry) {
  tCteniPoli p(s);
  aZaznam.Pole(p, aParametry...);
}
