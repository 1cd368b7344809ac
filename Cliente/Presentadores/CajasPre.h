#pragma once
#include "Domicilio/ModeloDomicilio.h"

// The boxes of the presenter form, each named once: its table of controls, its record's field table and
// its model use these names.
namespace cajasPre {
inline constexpr char kDni[] = "txtdnip";
inline constexpr char kNombre[] = "txtnombrep";
inline constexpr char kDomicilioCalle[] = "txtdomiciliop";
inline constexpr char kNumero[] = "txtnumerop";
inline constexpr char kLetra[] = "txtletrap";
inline constexpr char kEscalera[] = "txtescalerap";
inline constexpr char kPiso[] = "txtpisop";
inline constexpr char kMano[] = "txtmanop";
inline constexpr char kTelefono[] = "txttelefonop";

// The address block's boxes, and where a choice in its lists moves the user on to.
inline constexpr NombresDomicilio kDomicilio{.via = "txtviap",
                                             .nombreVia = "txtviaaux",
                                             .codprov = "txtcodprovp",
                                             .nomprov = "txtnomprovp",
                                             .codpos = "txtcodposp",
                                             .codmun = "txtcodmunp",
                                             .nommun = "txtnommunp",
                                             .trasVia = kDomicilioCalle,
                                             .trasMunicipio = kTelefono};
}  // namespace cajasPre
