#include "resources/Material.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

void tMaterial::Assign(const tMaterial* aSource) {
  if (!aSource) return;
  Typ = aSource->Typ;
  Srafy = aSource->Srafy;
  Barva1Bgra = aSource->Barva1Bgra;
  Barva2Bgra = aSource->Barva2Bgra;
  TextInt = aSource->TextInt;
  TextExt = aSource->TextExt;
  Odstin = aSource->Odstin;
  Sytost = aSource->Sytost;
  Jas = aSource->Jas;
  Meritko = aSource->Meritko;
  Natoceni = aSource->Natoceni;
}

void tMaterial::SetTextInt(SmallInt aTextura) {
  TextInt = aTextura;
  Typ = tmTextInt;
}

void tMaterial::Put(TStream& s) const {
  s.WriteValue<Byte>(Typ);
  s.WriteValue<Byte>(Srafy);
  s.WriteValue<int8_t>(Meritko);
  s.WriteValue<SmallInt>(Natoceni);
  switch (Typ) {
    case tmBarva:
      ZapisInteger(s, static_cast<int32_t>(Barva1Bgra));
      ZapisInteger(s, static_cast<int32_t>(Barva2Bgra));
      break;
    case tmTextInt:
    case tmTextExt:
      if (Typ == tmTextInt)
        s.WriteValue<SmallInt>(TextInt);
      else
        ZapisPoleBytu(s, TextExt ? *TextExt : TBytes{});
      s.WriteValue<SmallInt>(Odstin);
      s.WriteValue<int8_t>(Sytost);
      s.WriteValue<int8_t>(Jas);
      break;
    default:
      break;
  }
}

void tMaterial::Get(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  Typ = static_cast<tTypMaterialu>(s.ReadValue<Byte>());
  Srafy = s.ReadValue<Byte>();
  if (v >= 3361) Meritko = s.ReadValue<int8_t>();
  if (v >= 3631) Natoceni = s.ReadValue<SmallInt>();
  switch (Typ) {
    case tmBarva:
      if (v >= 5080) {
        Barva1Bgra = static_cast<TAlphaColor>(NactiInteger(s));
        Barva2Bgra = static_cast<TAlphaColor>(NactiInteger(s));
      } else {
        Barva1Bgra = NactiBarvuIndexem(s);
        Barva2Bgra = NactiBarvuIndexem(s);
      }
      break;
    case tmTextInt:
    case tmTextExt:
      if (Typ == tmTextInt)
        TextInt = s.ReadValue<SmallInt>();
      else
        TextExt = std::make_shared<const std::vector<uint8_t>>(NactiPoleBytu(s));
      if (v >= 3361) {
        Odstin = s.ReadValue<SmallInt>();
        Sytost = s.ReadValue<int8_t>();
        Jas = s.ReadValue<int8_t>();
      }
      break;
    default:
      break;
  }
}
