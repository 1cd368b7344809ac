/*
 * Routes message boxes through a replaceable service. MsgBox fills in the title and hands the
 * Mensaje to the installed service, or else to the default one, and raises an error when there is
 * neither. GuionMensajes installs itself when built and puts back the previous service when
 * destroyed, so scripted services nest like a stack.
 */
#include "Mensajes.h"

#include "vb/Error.h"

namespace ui {
namespace {

ServicioMensajes* servicio = nullptr;
ServicioMensajes* servicioPorDefecto = nullptr;
QString tituloAplicacion = QStringLiteral("Quelvaro");

}  // namespace

int Mensaje::botonPorDefecto() const {
    const int n = static_cast<int>(respuestas().size());
    // Bits 8 to 11 of the style hold the default button minus one: DefaultButton2 = 256 gives 2. A
    // button past the ones shown falls back to the first, so YesNo + DefaultButton3 gives 1.
    const int pedido = ((estilo & 0xF00) >> 8) + 1;
    return pedido <= n ? pedido : 1;
}

std::vector<int> Mensaje::respuestas() const {
    switch (botones()) {
    case mb::OKCancel: return {mb::OK, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    // OKOnly and any other button value show a single OK.
    default: return {mb::OK};
    }
}

int Mensaje::respuestaPorDefecto() const { return respuestas()[botonPorDefecto() - 1]; }

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    Mensaje m{texto, titulo.isEmpty() ? tituloAplicacion : titulo, estilo};
    // A service put in place takes precedence over the default one.
    if (ServicioMensajes* s = servicio ? servicio : servicioPorDefecto) return s->Mostrar(m);
    // Code without windows (a test of a model) must script its messages: a message nobody
    // answers would be a silent wrong path.
    throw vb::Error(kErrSinServicioMensajes, "ui.MsgBox", "No hay servicio de mensajes: " + m.texto.toStdString());
}

void EstablecerTituloAplicacion(const QString& titulo) { tituloAplicacion = titulo; }
QString TituloAplicacion() { return tituloAplicacion; }

void InstalarServicioPorDefecto(ServicioMensajes* s) { servicioPorDefecto = s; }

ServicioMensajes* InstalarServicioMensajes(ServicioMensajes* nuevo) {
    ServicioMensajes* anterior = servicio;
    servicio = nuevo;
    return anterior;
}

GuionMensajes::GuionMensajes() : anterior_(InstalarServicioMensajes(this)) {}

// Puts back whatever was there before, so scripted services must be destroyed in the reverse order
// of their creation.
GuionMensajes::~GuionMensajes() { InstalarServicioMensajes(anterior_); }

int GuionMensajes::Mostrar(const Mensaje& mensaje) {
    mostrados_.push_back(mensaje);
    // With no scripted answer left, it answers the default button, as a user pressing Enter would.
    if (respuestas_.empty()) return mensaje.respuestaPorDefecto();
    const int r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

}  // namespace ui
