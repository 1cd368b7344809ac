#pragma once
#include <cstdint>

// The rules the data server's checks of a declaration answer by number: the first rule that fails,
// Ninguna when all pass. The program shows each rule's own message; every rule a check can answer
// is in its namespace's Todas, so that the program can be held to have words for each.
namespace SvrQuelva {

// ValidarDatosDeclaraciones60X.
namespace Regla60X {
inline constexpr int16_t Ninguna = 0;
inline constexpr int16_t SinConcepto = 1;
inline constexpr int16_t SinNotario = 2;              // a notarial document names no notary
inline constexpr int16_t SinProtocolo = 3;            // nor its protocol number
inline constexpr int16_t SinIdentificacion = 4;
inline constexpr int16_t SinReferencia = 7;           // the concept asks for a land-registry reference or receipt
inline constexpr int16_t SinBeneficio = 8;            // a reduction, a bonus or an exemption names no tax benefit
inline constexpr int16_t SinValorDeclarado = 9;       // the concept asks for the declared value
inline constexpr int16_t ValorSobreBase = 10;         // the declared value exceeds the base
inline constexpr int16_t ValorSobreBaseGeneral = 12;  // the same, under a concept of the general scale (a warning)
inline constexpr int16_t Todas[] = {SinConcepto,   SinNotario,   SinProtocolo,      SinIdentificacion,
                                    SinReferencia, SinBeneficio, SinValorDeclarado, ValorSobreBase,
                                    ValorSobreBaseGeneral};
}  // namespace Regla60X

// ValidarDatosDeclaraciones620.
namespace Regla620 {
inline constexpr int16_t Ninguna = 0;
inline constexpr int16_t SinMarca = 1;
inline constexpr int16_t SinPotencia = 2;
inline constexpr int16_t SinCilindrada = 3;
inline constexpr int16_t SinBastidor = 4;
inline constexpr int16_t SinMatricula = 5;
inline constexpr int16_t SinFechaMatricula = 6;
inline constexpr int16_t MatriculadoTrasVenta = 7;  // first registered after the transfer date
inline constexpr int16_t SinPrecio = 9;
inline constexpr int16_t PrecioSobreBase = 10;
inline constexpr int16_t SinBase = 11;  // a sale not exempt has a base
inline constexpr int16_t Todas[] = {SinMarca,          SinPotencia,          SinCilindrada, SinBastidor,     SinMatricula,
                                    SinFechaMatricula, MatriculadoTrasVenta, SinPrecio,     PrecioSobreBase, SinBase};
}  // namespace Regla620

}  // namespace SvrQuelva
