#include "OtraCopia.h"

#include "general.h"

bool BloqueadaPorOtraCopia(const vb::Error& e) { return e.number() == kErrBloqueada; }

QString OtraCopiaGuardando() {
    return SegunIdioma(QStringLiteral("Otra copia del programa está guardando datos en la base de datos. Espere a que "
                                      "termine y vuelva a intentarlo."),
                       QStringLiteral("Programaren beste kopia bat datuak gordetzen ari da datu-basean. Itxaron amaitu "
                                      "arte eta saiatu berriro."));
}

QString PreguntaRecargar() {
    return SegunIdioma(QStringLiteral("¿Desea volver a cargar los datos guardados? Se perderán los cambios que ha hecho."),
                       QStringLiteral("Gordetako datuak berriro kargatu nahi dituzu? Egin dituzun aldaketak galdu egingo "
                                      "dira."));
}
