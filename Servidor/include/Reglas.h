#pragma once
#include <cstdint>

// The rules the data server's checks of a declaration or a person answer by number: the first rule that fails,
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

// ValidarDatosPresentador.
namespace ReglaPresentador {
inline constexpr int16_t Ninguna = 0;
inline constexpr int16_t DniNoValido = 1;
inline constexpr int16_t SinNombre = 2;
inline constexpr int16_t SinDomicilio = 3;
inline constexpr int16_t SinCodigoMunicipio = 4;  // an address in the own province
inline constexpr int16_t SinNombreMunicipio = 5;  // an address in another province
inline constexpr int16_t SinCodigoPostal = 6;
inline constexpr int16_t CodigoPostalDeOtraProvincia = 7;
inline constexpr int16_t CodigoPostalEnCeros = 8;  // ends in 000
inline constexpr int16_t TelefonoSinNueveCifras = 9;
inline constexpr int16_t TelefonoEnCeros = 10;
inline constexpr int16_t Todas[] = {DniNoValido,         SinNombre,         SinDomicilio,
                                    SinCodigoMunicipio,  SinNombreMunicipio, SinCodigoPostal,
                                    CodigoPostalDeOtraProvincia, CodigoPostalEnCeros, TelefonoSinNueveCifras,
                                    TelefonoEnCeros};
}  // namespace ReglaPresentador

// ValidarDatosContribuyente; the party's check answers the same rules and three of its own.
namespace ReglaPersona {
inline constexpr int16_t Ninguna = 0;
inline constexpr int16_t DniNoValido = 1;  // a Spanish identity number
inline constexpr int16_t SinDocumento = 2;  // a foreign one
inline constexpr int16_t SinNombre = 3;
inline constexpr int16_t SinDomicilio = 4;
inline constexpr int16_t SinPais = 5;  // an address abroad
inline constexpr int16_t CodigoPostalDeOtraProvincia = 6;
inline constexpr int16_t CodigoPostalSinCincoCifras = 7;
inline constexpr int16_t CodigoPostalEnCeros = 8;  // ends in 000
inline constexpr int16_t SinCodigoPostal = 9;
inline constexpr int16_t SinProvinciaExtranjera = 10;
inline constexpr int16_t SinNombreMunicipio = 11;
inline constexpr int16_t SinProvincia = 12;
inline constexpr int16_t SinCodigoMunicipio = 13;  // an address in the own province
inline constexpr int16_t Todas[] = {DniNoValido,     SinDocumento,           SinNombre,          SinDomicilio,
                                    SinPais,         CodigoPostalDeOtraProvincia, CodigoPostalSinCincoCifras,
                                    CodigoPostalEnCeros, SinCodigoPostal,   SinProvinciaExtranjera,
                                    SinNombreMunicipio,  SinProvincia,      SinCodigoMunicipio};
}  // namespace ReglaPersona

// ValidarDatosTercero: the person's rules, then the party's own.
namespace ReglaTercero {
inline constexpr int16_t SujetoConDniExtranjero = 14;        // a subject liable has a Spanish identity number
inline constexpr int16_t SujetoConDomicilioExtranjero = 15;  // and a Spanish address
inline constexpr int16_t SinParticipacion = 16;
inline constexpr int16_t Todas[] = {
    ReglaPersona::DniNoValido,        ReglaPersona::SinDocumento,       ReglaPersona::SinNombre,
    ReglaPersona::SinDomicilio,       ReglaPersona::SinPais,            ReglaPersona::CodigoPostalDeOtraProvincia,
    ReglaPersona::CodigoPostalSinCincoCifras, ReglaPersona::CodigoPostalEnCeros, ReglaPersona::SinCodigoPostal,
    ReglaPersona::SinProvinciaExtranjera, ReglaPersona::SinNombreMunicipio, ReglaPersona::SinProvincia,
    ReglaPersona::SinCodigoMunicipio, SujetoConDniExtranjero,          SujetoConDomicilioExtranjero,
    SinParticipacion};
}  // namespace ReglaTercero

}  // namespace SvrQuelva
