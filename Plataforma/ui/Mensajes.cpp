#include "Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

ServicioMensajes* servicio = nullptr;
QString tituloAplicacion = QStringLiteral("Quelvaro");

QString TextoBoton(int respuesta) {
    switch (respuesta) {
    case mb::OK: return QStringLiteral("Aceptar");
    case mb::Cancel: return QStringLiteral("Cancelar");
    case mb::Abort: return QStringLiteral("&Anular");
    case mb::Retry: return QStringLiteral("&Reintentar");
    case mb::Ignore: return QStringLiteral("&Omitir");
    case mb::Yes: return QStringLiteral("&Sí");
    case mb::No: return QStringLiteral("&No");
    }
    return {};
}

QMessageBox::Icon IconoQt(int icono) {
    switch (icono) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The real message box, modal over the active window.
int MostrarCaja(const Mensaje& m) {
    QMessageBox caja(IconoQt(m.icono()), m.titulo, m.texto, QMessageBox::NoButton,
                     QApplication::activeWindow());
    const std::vector<int> respuestas = m.respuestas();
    std::vector<QPushButton*> botones;
    for (int r : respuestas) {
        auto rol = (r == mb::Cancel || r == mb::No || r == mb::Abort) ? QMessageBox::RejectRole
                                                                       : QMessageBox::AcceptRole;
        botones.push_back(caja.addButton(TextoBoton(r), rol));
    }
    const size_t porDefecto = static_cast<size_t>(m.botonPorDefecto() - 1);
    if (porDefecto < botones.size()) caja.setDefaultButton(botones[porDefecto]);
    // Escape answers Cancel where there is one; a box with a single button closes with it.
    for (size_t i = 0; i < respuestas.size(); ++i)
        if (respuestas[i] == mb::Cancel || respuestas.size() == 1) caja.setEscapeButton(botones[i]);
    caja.exec();
    for (size_t i = 0; i < botones.size(); ++i)
        if (caja.clickedButton() == botones[i]) return respuestas[i];
    return m.respuestaPorDefecto();
}

}  // namespace

int Mensaje::botonPorDefecto() const {
    const int n = static_cast<int>(respuestas().size());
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
    default: return {mb::OK};
    }
}

int Mensaje::respuestaPorDefecto() const { return respuestas()[botonPorDefecto() - 1]; }

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    Mensaje m{texto, titulo.isEmpty() ? tituloAplicacion : titulo, estilo};
    return servicio ? servicio->Mostrar(m) : MostrarCaja(m);
}

void EstablecerTituloAplicacion(const QString& titulo) { tituloAplicacion = titulo; }
QString TituloAplicacion() { return tituloAplicacion; }

ServicioMensajes* InstalarServicioMensajes(ServicioMensajes* nuevo) {
    ServicioMensajes* anterior = servicio;
    servicio = nuevo;
    return anterior;
}

GuionMensajes::GuionMensajes() : anterior_(InstalarServicioMensajes(this)) {}

GuionMensajes::~GuionMensajes() { InstalarServicioMensajes(anterior_); }

int GuionMensajes::Mostrar(const Mensaje& mensaje) {
    mostrados_.push_back(mensaje);
    if (respuestas_.empty()) return mensaje.respuestaPorDefecto();
    const int r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

}  // namespace ui
