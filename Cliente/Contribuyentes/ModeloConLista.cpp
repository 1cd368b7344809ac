/*
 * Prepares the shared taxpayer record for the taxpayer form and deletes the list's chosen
 * taxpayer. A deletion passes three gates in turn: the row's counts, the user's answer, and the
 * server, which refuses a taxpayer named by a declaration.
 */
#include "ModeloConLista.h"

#include "General/OtraCopia.h"
#include "General/Recursos.h"
#include "Instancias.h"
#include "cConDatos.h"
#include "cConLista.h"
#include "_cContribSvr.h"
#include "ui/Mensajes.h"

namespace {

constexpr int kTituloBorrado = 83;
constexpr int kConDeclaraciones = 84;

void AbrirFormulario(const QString& modo, int32_t csco) {
    cConDatos& contribuyente = oConDatos();
    // MODO first: "A" resets the taxpayer, and the key and the hand-over are written after it.
    contribuyente.MODO(modo);
    contribuyente.LISTA(QStringLiteral("S"));
    // A new taxpayer is opened with key 0.
    contribuyente.CSCO(csco);
}

}  // namespace

void ModeloConLista::Datos() { AbrirFormulario(QStringLiteral("C"), oConLista().CSCO()); }

void ModeloConLista::Nuevo() { AbrirFormulario(QStringLiteral("A"), 0); }

ModeloConLista::Eliminado ModeloConLista::Eliminar(const Fila& fila) {
    // Any nonzero count refuses before the question is asked; for example, counts 0 and 1 show the
    // message and answer No.
    if (fila.sujetoPasivo != 0 || fila.transmitente != 0) {
        ui::MsgBox(Texto(kConDeclaraciones), ui::mb::Information | ui::mb::OKOnly, Texto(kTituloBorrado));
        return Eliminado::No;
    }
    // The question is assembled from text pieces around the trimmed identity number and name.
    const QString pregunta = Texto(85) + fila.dni.trimmed() + Texto(86) + fila.nombre.trimmed() + Texto(87);
    const int respuesta =
        ui::MsgBox(pregunta, ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2, Texto(kTituloBorrado));
    if (respuesta != ui::mb::Yes) return Eliminado::No;
    // The delete works on oConDatos, so the list's chosen key is copied there first.
    oConDatos().CSCO(oConLista().CSCO());
    // The counts of the row are those of the list's reading: the delete itself looks again.
    cConDatos& contribuyente = oConDatos();
    if (contribuyente.BorrarContribuyente() == SvrQuelva::_cContribSvr::EnDeclaraciones) {
        // The counts the list read, summed, are shown beside the counters and declarations stored
        // for the taxpayer.
        const auto leidas = static_cast<int32_t>(fila.sujetoPasivo + fila.transmitente);
        ui::MsgBox(BorradoEnDeclaraciones(leidas, contribuyente.ContadoresGuardados(), contribuyente.DeclaracionesGuardadas(),
                                          Texto(kConDeclaraciones)),
                   ui::mb::Information | ui::mb::OKOnly, Texto(kTituloBorrado));
        return Eliminado::Ocupado;
    }
    return Eliminado::Si;
}
