#include "Guardado.h"

#include <string>

#include "Clases.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "_cAmbitoSvr.h"
#include "com/Objeto.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace guardado {

bool TodoONada(const QString& noHecho, const QString& titulo, const std::function<void()>& trabajo) {
    QString motivo;
    {
        auto ambito = com::CreateObject<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
        try {
            ambito->Iniciar(RutaBDMod().toStdString());
            trabajo();
            ambito->Confirmar();
            return true;
        } catch (const vb::Error& e) {
            ambito->Deshacer();
            motivo = QString::fromStdString(e.description());
        }
    }
    ui::MsgBox(noHecho + QStringLiteral("\r\n") + motivo, ui::mb::OKOnly + ui::mb::Exclamation, titulo);
    return false;
}

void Rechazar(const QString& motivo) { throw vb::Error(kErrRechazado, "Quelvaro", motivo.toStdString()); }

QString NoGuardada() {
    return SegunIdioma(QStringLiteral("La declaración no se ha guardado: no se ha grabado ningún dato."),
                       QStringLiteral("Aitorpena ez da grabatu: ez da daturik gorde."));
}

QString NoBorrada() {
    return SegunIdioma(QStringLiteral("La declaración no se ha eliminado: no se ha borrado ningún dato."),
                       QStringLiteral("Aitorpena ez da ezabatu: ez da daturik ezabatu."));
}

QString DeclaracionDesaparecida() {
    return SegunIdioma(QStringLiteral("La declaración ya no existe en la base de datos; puede haberla eliminado "
                                      "otra copia del programa."),
                       QStringLiteral("Aitorpena jada ez dago datu-basean; programaren beste kopia batek ezabatu "
                                      "ahal izan du."));
}

}  // namespace guardado
