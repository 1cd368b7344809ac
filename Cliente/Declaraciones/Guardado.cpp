#include "Guardado.h"

#include <optional>
#include <string>
#include <utility>

#include "Clases.h"
#include "Declaraciones/Servidores.h"
#include "General/Compartido.h"
#include "General/Correcciones.h"
#include "General/MotivoFallo.h"
#include "General/OtraCopia.h"
#include "General/Puntero.h"
#include "General/general.h"
#include "Registros.h"
#include "Terceros/Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "_cAmbitoSvr.h"
#include "com/Objeto.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace guardado {

namespace {

// What RechazarCambio throws for TodoONada, which alone catches it.
struct Cambio {
    QString motivo;
    QString pregunta;
    std::function<void()> remedio;
};

}  // namespace

bool TodoONada(const QString& noHecho, const QString& titulo, const std::function<void()>& trabajo) {
    QString motivo;
    // Both stay empty on success. Only one of them is filled on failure, and which one chooses the
    // message shown after the block.
    std::optional<Cambio> cambio;
    {
        // This inner block ends the hourglass and the scope object before any message box or
        // remedy runs, so the user is never asked anything while the database is held.
        EsperaConReloj reloj;
        auto ambito = com::CreateObject<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
        try {
            ambito->Iniciar(RutaBDMod().toStdString());
            trabajo();
            // Confirm is inside the try: if it raises a vb::Error, that error is caught below,
            // undone and reported like one from the work.
            ambito->Confirmar();
            return true;
        } catch (Cambio& c) {
            ambito->Deshacer();
            cambio = std::move(c);
        } catch (const vb::Error& e) {
            ambito->Deshacer();
            motivo = DescripcionParaElUsuario(e);
        }
    }
    const QString crlf = QStringLiteral("\r\n");
    if (cambio) {
        // When the answer is No, nothing more happens. Either way the answer is false, because
        // nothing was stored.
        if (OfrecerRemedio(noHecho + crlf + cambio->motivo, cambio->pregunta, titulo)) cambio->remedio();
        return false;
    }
    // The message has two lines, for example "La declaración no se ha guardado…" then the server's
    // description, separated by CRLF.
    ui::MsgBox(noHecho + crlf + motivo, ui::mb::OKOnly + ui::mb::Exclamation, titulo);
    return false;
}

void Rechazar(const QString& motivo) { throw vb::Error(kErrRechazado, "Quelvaro", motivo.toStdString()); }

void RechazarCambio(const QString& motivo, const QString& pregunta, std::function<void()> remedio) {
    throw Cambio{motivo, pregunta, std::move(remedio)};
}

void ComprobarDeclaracion(const Cargada& cargada, const std::function<void()>& recargar) {
    // An empty fingerprint means no row is stored under the key any more.
    const std::string guardada = HuellaDeclaracion(cargada.csde);
    if (guardada.empty()) Rechazar(DeclaracionDesaparecida());
    // An unchanged fingerprint lets the save go on. Anything else ends it here through one of the
    // two refusals below.
    if (guardada == cargada.huella) return;
    vb::Variant v;
    // The declaration is loaded again only to read its model. Another model gets a plain refusal
    // with no reload, because this form could not show it.
    servidores::Declaraciones(RutaBDMod())->CargarDeclaracion60X(cargada.csde, v);
    const QString modelo = QString::fromStdString(vb::CStr(v(SvrQuelva::vBufferDeclaracion60X::MODELO)));
    if (modelo != cargada.modelo)
        Rechazar(SegunIdioma(QStringLiteral("Otra copia del programa ha cambiado esta declaración por una del modelo ") +
                                 modelo + QStringLiteral(": ciérrela y ábrala de nuevo."),
                             QStringLiteral("Programaren beste kopia batek aitorpen hau ") + modelo +
                                 QStringLiteral(" ereduko beste batekin ordeztu du: itxi eta ireki berriro.")));
    // Another copy saved it, or restored a backup under it: writing now would undo that copy's
    // work, or mix this declaration into another one stored under the same key.
    RechazarCambio(SegunIdioma(QStringLiteral("Otra copia del programa ha modificado esta declaración desde que la abrió."),
                               QStringLiteral("Programaren beste kopia batek aitorpen hau aldatu du ireki zenuenetik.")),
                   PreguntaRecargar(), recargar);
}

namespace {

// A taxpayer this copy corrected since it linked a party to him, on whichever screen, is still that
// party's person: the link follows the correction before it is checked.
void SeguirCorrecciones() {
    // Each correction is tried against every live party of both collections. Example: a correction
    // of taxpayer 5 from "111A"/"ANA" to "111B"/"ANA" relinks a party with CSCO 5 and link
    // "111A"/"ANA" to "111B"/"ANA". Parties with other links are left alone.
    for (const Correcciones::Correccion& c : oCorrecciones().Todas())
        for (ColeccionTerceros* col : {&colSujetosPasivos(), &colTransmitentes()})
            for (cTerceros* t : col->Vivos())
                if (t->CSCO() == c.csco && t->DNIENLACE() == c.dniAntes && t->NOMBREENLACE() == c.nombreAntes)
                    t->Enlace(c.dniDespues, c.nombreDespues);
}

}  // namespace

void ComprobarEnlaces(int32_t cspr) {
    // The presenter is checked first, and the corrections are followed before EnlacesVigentes.
    // Without that order, a taxpayer this copy corrected would be reported as changed by another
    // copy.
    if (!PresentadorGuardado(cspr)) Rechazar(PresentadorDesaparecido());
    SeguirCorrecciones();
    if (EnlacesVigentes()) return;
    // The parties would be counted for taxpayers who are not in the declaration.
    RechazarCambio(SegunIdioma(QStringLiteral("Otra copia del programa ha cambiado los contribuyentes guardados: algún "
                                              "interviniente ya no está enlazado con el contribuyente de su NIF."),
                               QStringLiteral("Programaren beste kopia batek gordetako zergadunak aldatu ditu: "
                                              "esku-hartzaileren bat jada ez dago bere IFZko zergadunarekin lotuta.")),
                   SegunIdioma(QStringLiteral("¿Desea enlazar de nuevo cada interviniente con el contribuyente de su NIF? "
                                              "Después pulse otra vez Aceptar."),
                               QStringLiteral("Esku-hartzaile bakoitza bere IFZko zergadunarekin berriro lotu nahi duzu? "
                                              "Ondoren, sakatu berriro Ados.")),
                   [] { EnlazarDeNuevo(); });
}

std::string HuellaDeclaracion(int32_t csde) { return servidores::Declaraciones(RutaBDMod())->HuellaDeclaracion(csde); }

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

QString DeclaracionSinModelo() {
    return SegunIdioma(QStringLiteral("La declaración guardada no indica su modelo (60A, 60S, 60T o 620): no se "
                                      "puede abrir."),
                       QStringLiteral("Gordetako aitorpenak ez du bere eredua adierazten (60A, 60S, 60T edo 620): "
                                      "ezin da ireki."));
}

bool PresentadorGuardado(int32_t cspr) {
    // A key of 0 or less answers true without asking the server. Any other key answers true only
    // when its fingerprint is not empty.
    return cspr <= 0 || !servidores::Presentadores()->HuellaPresentador(cspr).empty();
}

QString PresentadorDesaparecido() {
    return SegunIdioma(QStringLiteral("Otra copia del programa ha eliminado el presentador de esta declaración: "
                                      "elija otro presentador."),
                       QStringLiteral("Programaren beste kopia batek aitorpen honen aurkezlea ezabatu du: "
                                      "aukeratu beste aurkezle bat."));
}

QString PresentadorInexistente() {
    return SegunIdioma(QStringLiteral("El presentador de esta declaración ya no existe en la base de datos: "
                                      "elija otro presentador."),
                       QStringLiteral("Aitorpen honen aurkezlea jada ez dago datu-basean: aukeratu beste aurkezle bat."));
}

}  // namespace guardado
