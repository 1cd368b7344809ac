#include "GuardadoFicha.h"

#include "General/MotivoFallo.h"
#include "General/OtraCopia.h"
#include "General/Puntero.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace ficha {

bool DecirFallo(const QString& noGuardados, const QString& titulo, const vb::Error& e) {
    const QString crlf = QStringLiteral("\r\n");
    QString texto;
    if (FalloDeFichero(e)) {
        // Nothing of the save was kept: what was typed stays on the form for another try.
        texto = noGuardados + QStringLiteral(": ") + MotivoFallo(e) + QLatin1Char('.');
        const QString remedio = RemedioFallo(vb::CausaDeMotor(e.number()));
        if (!remedio.isEmpty()) texto += crlf + remedio;
    } else {
        return false;
    }
    ui::MsgBox(texto, ui::mb::Exclamation, titulo);
    return true;
}

int16_t Guardar(const Textos& textos, const std::function<int16_t()>& guardar, const std::function<void()>& recargar) {
    int16_t resultado = NoGuardado;
    try {
        // Another copy that is saving is waited for a few seconds.
        EsperaConReloj reloj;
        resultado = guardar();
    } catch (const vb::Error& e) {
        if (!DecirFallo(textos.noGuardados, textos.titulo, e)) throw;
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
