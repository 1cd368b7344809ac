#pragma once
#include <cstdint>

// The captions of the boxes that show the stored columns, as the ids of the program's Spanish texts
// (the program shows each in the user's language). The form's label of a box and the row of the
// column that box shows in the data server's column table name the same constant, so the data copy
// names a column it leaves out as the user reads its box on the form.
namespace SvrQuelva::Rotulo {

// The person of a presenter, a taxpayer or a party, and the address block.
inline constexpr int16_t DOMICILIO_EXTRANJERO = 8;
inline constexpr int16_t DNI_EXTRANJERO = 9;
inline constexpr int16_t VIA = 13;
inline constexpr int16_t MUNICIPIO = 14;
inline constexpr int16_t PROVINCIA = 15;
inline constexpr int16_t PAIS = 18;
inline constexpr int16_t DOMICILIO = 19;
inline constexpr int16_t ESCALERA = 20;
inline constexpr int16_t LETRA = 21;
inline constexpr int16_t PISO = 23;
inline constexpr int16_t MANO = 24;
inline constexpr int16_t DNI = 26;
inline constexpr int16_t NOMBRE = 27;
inline constexpr int16_t CLAVE_INTERVINIENTE = 308;

// Both declarations.
inline constexpr int16_t MONEDA = 102;
inline constexpr int16_t MODELO = 109;
inline constexpr int16_t REFERENCIA = 111;
inline constexpr int16_t EXENTO = 121;

// The 60X declaration. The kind of document is named by the title of the frame of its options;
// the identification and the ground of the tax benefit have a caption of two lines, read as one.
inline constexpr int16_t TIPO_DOCUMENTO = 103;
inline constexpr int16_t CONCEPTO = 112;
inline constexpr int16_t PROTOCOLO = 113;
inline constexpr int16_t NOTARIO = 114;
inline constexpr int16_t IDENTIFICACION = 116;
inline constexpr int16_t IDENTIFICACION_2 = 115;
inline constexpr int16_t RECIBO_IBI = 117;
inline constexpr int16_t REF_CATASTRAL = 118;
inline constexpr int16_t NO_SUJETO = 120;
inline constexpr int16_t BENEFICIO = 132;
inline constexpr int16_t BENEFICIO_2 = 133;

// The 620 declaration.
inline constexpr int16_t GASOLINA = 172;
inline constexpr int16_t DIESEL = 173;
inline constexpr int16_t MATRICULA = 176;
inline constexpr int16_t BASTIDOR = 177;
inline constexpr int16_t MARCA = 180;

}  // namespace SvrQuelva::Rotulo
