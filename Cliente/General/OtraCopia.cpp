/*
 * Builds, in the user's language through SegunIdioma, the texts a save or delete shows when
 * another copy of the program got in its way, and the Yes/No box that offers a remedy. The pieces
 * chain: ContribuyenteCambiado joins ContribuyenteNoGuardado to CambiadoPorOtraCopia's colon
 * phrase, and OfrecerRecargar is OfrecerRemedio with PreguntaRecargar as its question.
 */
#include "OtraCopia.h"

#include "general.h"
#include "ui/Mensajes.h"

// Only the engine's Locked number counts; any other error number gives false.
bool BloqueadaPorOtraCopia(const vb::Error& e) { return e.number() == vb::motor::Locked; }

QString PreguntaRecargar() {
    return SegunIdioma(QStringLiteral("¿Desea volver a cargar los datos guardados? Se perderán los cambios que ha hecho."),
                       QStringLiteral("Gordetako datuak berriro kargatu nahi dituzu? Egin dituzun aldaketak galdu egingo "
                                      "dira."));
}

bool OfrecerRemedio(const QString& motivo, const QString& pregunta, const QString& titulo) {
    // Motive and question go on separate lines. DefaultButton2 makes No the default, so Enter
    // keeps what was typed; only Yes returns true.
    return ui::MsgBox(motivo + QStringLiteral("\r\n") + pregunta, ui::mb::YesNo + ui::mb::Exclamation + ui::mb::DefaultButton2,
                      titulo) == ui::mb::Yes;
}

bool OfrecerRecargar(const QString& motivo, const QString& titulo) { return OfrecerRemedio(motivo, PreguntaRecargar(), titulo); }

QString CambiadoPorOtraCopia(const QString& noGuardados) {
    return noGuardados + SegunIdioma(QStringLiteral(": otra copia del programa lo ha modificado desde que lo abrió."),
                                     QStringLiteral(": programaren beste kopia batek aldatu du ireki zenuenetik."));
}

QString BorradoEnDeclaraciones(int32_t leidas, int32_t ahora, int32_t declaraciones, const QString& necesario) {
    QString motivo;
    // A count changed since the list read it wins over the stored count: leidas 0, ahora 2,
    // declaraciones 2 gives "acaba de ponerlo en 2 declaraciones"; leidas equal to ahora with
    // declaraciones 1 gives the singular "Figura en una declaración".
    if (ahora != leidas && declaraciones > 1)
        motivo = SegunIdioma(QStringLiteral("Otra copia del programa acaba de ponerlo en %1 declaraciones: no se ha eliminado."),
                             QStringLiteral("Programaren beste kopia batek %1 aitorpenetan jarri berri du: ez da ezabatu."))
                     .arg(declaraciones);
    else if (ahora != leidas)
        motivo = SegunIdioma(QStringLiteral("Otra copia del programa acaba de ponerlo en una declaración: no se ha eliminado."),
                             QStringLiteral("Programaren beste kopia batek aitorpen batean jarri berri du: ez da ezabatu."));
    else if (declaraciones == 1)
        motivo = SegunIdioma(QStringLiteral("Figura en una declaración: no se ha eliminado."),
                             QStringLiteral("Aitorpen batean dago: ez da ezabatu."));
    else
        motivo = SegunIdioma(QStringLiteral("Figura en %1 declaraciones: no se ha eliminado."),
                             QStringLiteral("%1 aitorpenetan dago: ez da ezabatu."))
                     .arg(declaraciones);
    // The list's own message follows on a line of its own.
    return motivo + QStringLiteral("\r\n") + necesario;
}

QString ContribuyenteNoGuardado() {
    return SegunIdioma(QStringLiteral("No se han guardado los datos del contribuyente"),
                       QStringLiteral("Zergadunaren datuak ez dira gorde"));
}

QString ContribuyenteCambiado() { return CambiadoPorOtraCopia(ContribuyenteNoGuardado()); }
