/*
 * Implements the component's Entorno interface with Qt: file choosers built from its filters,
 * yes/no questions and notices through the program's message boxes, and opening an address on the
 * desktop. Each method converts the component's std::string arguments to QString. The choosers
 * find their owner window from the component's handle and return no value when the user cancels.
 * Questions and notices ignore the handle.
 */
#include "EntornoPrograma.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QStringList>
#include <QUrl>

#include "ui/Mensajes.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window the component was given, or the active one.
QWidget* Ventana(int32_t parent) {
    // A zero handle, or one that names no widget of this program, falls back to the active window,
    // which may itself be null; a found widget gives its top-level window.
    if (parent)
        if (QWidget* w = QWidget::find(static_cast<WId>(parent))) return w->window();
    return QApplication::activeWindow();
}

// A filter "Texto" with patterns *.txt and *.ini becomes "Texto (*.txt *.ini)"; filters are joined
// by ";;", the separator QFileDialog splits on.
QString Filtros(const std::vector<SvrOrbeLib::FiltroFicheros>& filtros) {
    QStringList partes;
    for (const auto& f : filtros) {
        QStringList patrones;
        for (const auto& p : f.patrones) patrones << Q(p);
        partes << Q(f.descripcion) + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    return partes.join(QStringLiteral(";;"));
}

// QFileDialog returns an empty name when the dialog is cancelled, so an empty name means no
// choice.
std::optional<std::string> Elegido(const QString& fichero) {
    if (fichero.isEmpty()) return std::nullopt;
    return fichero.toStdString();
}

}  // namespace

// The component asks itself before it replaces a file, in the user's language.
std::optional<std::string> EntornoPrograma::ElegirFicheroGuardar(int32_t parent, const std::string& titulo,
                                                                 const std::string& propuesto,
                                                                 const std::vector<SvrOrbeLib::FiltroFicheros>& filtros) {
    return Elegido(QFileDialog::getSaveFileName(Ventana(parent), Q(titulo), Q(propuesto), Filtros(filtros), nullptr,
                                                QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> EntornoPrograma::ElegirFicheroAbrir(int32_t parent, const std::string& titulo,
                                                               const std::string& propuesto,
                                                               const std::vector<SvrOrbeLib::FiltroFicheros>& filtros) {
    return Elegido(QFileDialog::getOpenFileName(Ventana(parent), Q(titulo), Q(propuesto), Filtros(filtros)));
}

bool EntornoPrograma::Preguntar(int32_t, const std::string& titulo, const std::string& texto) {
    // DefaultButton2 makes No the default answer; only Yes returns true.
    return ui::MsgBox(Q(texto), ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, Q(titulo)) == ui::mb::Yes;
}

void EntornoPrograma::Avisar(int32_t, const std::string& titulo, const std::string& texto, bool error) {
    ui::MsgBox(Q(texto), ui::mb::OKOnly + (error ? ui::mb::Critical : ui::mb::Information), Q(titulo));
}

bool EntornoPrograma::AbrirDireccion(const std::string& direccion) {
    // The address is parsed in strict mode, and the result is whether the desktop accepted it.
    return QDesktopServices::openUrl(QUrl(Q(direccion), QUrl::StrictMode));
}
