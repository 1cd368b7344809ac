#include "GuardadoFicha.h"

#include "MotivoFallo.h"
#include "OtraCopia.h"
#include "Puntero.h"
#include "Recursos.h"
#include "general.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace ficha {

int16_t Guardar(const Textos& textos, const std::function<int16_t()>& guardar, const std::function<void()>& recargar) {
    const QString crlf = QStringLiteral("\r\n");
    int16_t resultado = NoGuardado;
    try {
        // Another copy that is saving is waited for a few seconds.
        EsperaConReloj reloj;
        resultado = guardar();
    } catch (const vb::Error& e) {
        if (e.number() == vb::motor::DiskFull) {
            // Nothing of the save was kept: what was typed stays on the form for another try.
            ui::MsgBox(textos.noGuardados + QStringLiteral(": ") + MotivoFallo(e) + QLatin1Char('.') +
                           crlf + SegunIdioma(QStringLiteral("Libere espacio en el disco y vuelva a intentarlo."),
                                              QStringLiteral("Egin lekua diskoan eta saiatu berriro.")),
                       ui::mb::Exclamation, textos.titulo);
            return NoGuardado;
        }
        if (!BloqueadaPorOtraCopia(e)) throw;
        ui::MsgBox(textos.noGuardados + QLatin1Char('.') + crlf + OtraCopiaGuardando(), ui::mb::Exclamation, textos.titulo);
        return NoGuardado;
    }
    if (resultado == CambiadoPorOtro) {
        // Writing over the stored record would undo the other copy's change. What was typed stays
        // unless the user takes the stored record instead.
        if (OfrecerRecargar(CambiadoPorOtraCopia(textos.noGuardados), textos.titulo)) recargar();
        return resultado;
    }
    QString mensaje;
    if (resultado == DniExistente) mensaje = Texto(textos.dniExistente);
    else if (resultado == DniDeOtro) mensaje = Texto(textos.dniDeOtro);
    // The stored record is gone (another copy of the program deleted it): nothing was written,
    // and the user must not be left believing otherwise.
    else if (resultado != Guardado)
        mensaje = textos.noGuardados + SegunIdioma(QStringLiteral(": ya no existe en la base de datos."),
                                                   QStringLiteral(": jada ez dago datu-basean."));
    if (!mensaje.isEmpty()) ui::MsgBox(mensaje, ui::mb::Information, textos.titulo);
    return resultado;
}

}  // namespace ficha
