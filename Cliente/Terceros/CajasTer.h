#pragma once
#include "Domicilio/ModeloDomicilio.h"

// The boxes of the party form, each named once: its table of controls, its record's field table and
// its model use these names.
namespace cajasTer {
inline constexpr char kClave[] = "FraClaveTercero";
inline constexpr char kDni[] = "txtdnit";
inline constexpr char kNombre[] = "txtnombret";
inline constexpr char kDomicilioCalle[] = "txtdomiciliot";
inline constexpr char kNumero[] = "txtnumerot";
inline constexpr char kLetra[] = "txtletrat";
inline constexpr char kEscalera[] = "txtescalerat";
inline constexpr char kPiso[] = "txtpisot";
inline constexpr char kMano[] = "txtmanot";
inline constexpr char kPorcentaje[] = "txtpparti";
inline constexpr char kDniExtranjero[] = "chktipodni";
inline constexpr char kDomicilioExtranjero[] = "chktipodomi";
inline constexpr char kAceptar[] = "cmdAceptar";

// The address block's boxes, and where a choice in its lists moves the user on to.
inline constexpr NombresDomicilio kDomicilio{.via = "txtviat",
                                             .nombreVia = "txtviaaux",
                                             .codprov = "txtcodprovt",
                                             .nomprov = "txtnomprovt",
                                             .codpos = "txtcodpost",
                                             .codmun = "txtcodmunt",
                                             .nommun = "txtnommunt",
                                             .pais = "txtpais",
                                             .trasVia = kDomicilioCalle,
                                             .trasMunicipio = kPorcentaje};
}  // namespace cajasTer
