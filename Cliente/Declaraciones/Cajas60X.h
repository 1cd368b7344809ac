/*
 * Gives each box of the 60X form its object name as an inline constant, so every file that
 * includes this header shares one definition of each name.
 */
#pragma once

// The boxes of the 60X entry form, each named once: its table of controls and its model use these names.
namespace cajas60x {
// Each single name is a char array, so sizeof gives its length plus the terminating null.
inline constexpr char kModelo[] = "txtmodelo";
inline constexpr char kFecha[] = "txtfechadt";
inline constexpr char kReferencia[] = "txtreferencia";
inline constexpr char kNotario[] = "txtnotfed";
inline constexpr char kProtocolo[] = "txtnumpro";
inline constexpr char kBeneficio[] = "txtbeneficio";
inline constexpr char kValord[] = "txtvalord";
inline constexpr char kBasei[] = "txtbasei";
inline constexpr char kPorred[] = "txtporred";
inline constexpr char kPorbon[] = "txtporbon";
inline constexpr char kTotal[] = "txttotal";
inline constexpr char kCuota[] = "txtcuota";
inline constexpr char kImpbon[] = "txtimpbon";
inline constexpr char kImpred[] = "txtimpred";
inline constexpr char kBasel[] = "txtbasel";
inline constexpr char kConcepto[] = "cmbconcepto";
inline constexpr char kTipo[] = "cmbtipoimp";
inline constexpr char kCodcon[] = "txtcodcon";
inline constexpr char kNombrePresentador[] = "txtnombrepr";
inline constexpr char kDniPresentador[] = "txtdnipr";
inline constexpr char kNombreSujeto[] = "txtnombresp";
inline constexpr char kDniSujeto[] = "txtdnisp";
inline constexpr char kMoneda[] = "FraMoneda";
inline constexpr char kTipoDoc[] = "FraTipoDoc";
inline constexpr char kExento[] = "chkexento";
inline constexpr char kNoSujeto[] = "chknosujeto";
// Boxes that come in numbered sets are arrays of names: element i names the box whose name ends in
// (i), so kRefcat[2] is "txtrefcat(2)", and kIdentificacion holds two names while kRefcat and
// kRecibi hold three each.
inline constexpr const char* kIdentificacion[] = {"txtidentificacion(0)", "txtidentificacion(1)"};
inline constexpr const char* kRefcat[] = {"txtrefcat(0)", "txtrefcat(1)", "txtrefcat(2)"};
inline constexpr const char* kRecibi[] = {"txtrecibi(0)", "txtrecibi(1)", "txtrecibi(2)"};
}  // namespace cajas60x
