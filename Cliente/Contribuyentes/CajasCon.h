#pragma once
#include "Domicilio/ModeloDomicilio.h"

// The boxes of the taxpayer form, each named once: its table of controls, its record's field table and
// its model use these names.
namespace cajasCon {
inline constexpr char kDniExtranjero[] = "chktipodni";
inline constexpr char kDni[] = "txtdnic";
inline constexpr char kDomicilioExtranjero[] = "chktipodomi";
inline constexpr char kNombre[] = "txtnombrec";
inline constexpr char kDomicilioCalle[] = "txtdomicilioc";
inline constexpr char kNumero[] = "txtnumeroc";
inline constexpr char kLetra[] = "txtletrac";
inline constexpr char kEscalera[] = "txtescalerac";
inline constexpr char kPiso[] = "txtpisoc";
inline constexpr char kMano[] = "txtmanoc";
inline constexpr char kDeclaracionesSujeto[] = "txtnumsp";
inline constexpr char kDeclaracionesTransmitente[] = "txtnumtr";
inline constexpr char kAceptar[] = "cmdAceptar";

// The address block's boxes, and where a choice in its lists moves the user on to.
inline constexpr NombresDomicilio kDomicilio{.via = "txtviac",
                                             .nombreVia = "txtviaaux",
                                             .codprov = "txtcodprovc",
                                             .nomprov = "txtnomprovc",
                                             .codpos = "txtcodposc",
                                             .codmun = "txtcodmunc",
                                             .nommun = "txtnommunc",
                                             .pais = "txtpais",
                                             .trasVia = kDomicilioCalle,
                                             .trasMunicipio = kAceptar};
}  // namespace cajasCon
