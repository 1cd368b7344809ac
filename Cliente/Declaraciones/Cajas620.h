#pragma once

// The boxes of the 620 form, each named once: its table of controls, its model's rows, rules and focus
// requests use these names.
namespace cajas620 {
inline constexpr char kModelo[] = "txtmodelo";
inline constexpr char kFecha[] = "txtfechadt";
inline constexpr char kFechaMat[] = "txtfechamat";
inline constexpr char kReferencia[] = "txtreferencia";
inline constexpr char kMarca[] = "txtmarca";
inline constexpr char kBastidor[] = "txtnbastidor";
inline constexpr char kMatricula[] = "txtnmatricula";
inline constexpr char kPotencia[] = "txtpotencia";
inline constexpr char kCilindrada[] = "txtcilindrada";
inline constexpr char kPrecio[] = "txtpreciocv";
inline constexpr char kBasei[] = "txtbasei";
inline constexpr char kAnos[] = "txtanos";
inline constexpr char kTipo[] = "txttipoimp";
inline constexpr char kTotal[] = "txttotal";
inline constexpr char kDniPresentador[] = "txtdnipr";
inline constexpr char kNombrePresentador[] = "txtnombrepr";
inline constexpr char kDniSujeto[] = "txtdnisp";
inline constexpr char kNombreSujeto[] = "txtnombresp";
inline constexpr char kMoneda[] = "FraMoneda";
inline constexpr char kGasolina[] = "optmotor(0)";
inline constexpr char kDiesel[] = "optmotor(1)";
inline constexpr char kExento[] = "chkexento";
}  // namespace cajas620
