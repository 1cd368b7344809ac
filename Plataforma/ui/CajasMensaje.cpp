#include "CajasMensaje.h"

#include <array>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

// The captions by answer (mb::OK to mb::No), Spanish until the program gives its own.
std::array<QString, mb::No + 1>& TextosBotones() {
    static std::array<QString, mb::No + 1> textos = {
        QString(),
        QStringLiteral("Aceptar"),
        QStringLiteral("Cancelar"),
        QStringLiteral("&Anular"),
        QStringLiteral("&Reintentar"),
        QStringLiteral("&Omitir"),
        QStringLiteral("&Sí"),
        QStringLiteral("&No"),
    };
    return textos;
}

QString TextoBoton(int respuesta) {
    return respuesta >= mb::OK && respuesta <= mb::No ? TextosBotones()[static_cast<size_t>(respuesta)] : QString();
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

}  // namespace

// The real message box, modal over the active window.
int CajasMensaje::Mostrar(const Mensaje& m) {
    QMessageBox caja(IconoQt(m.icono()), m.titulo, m.texto, QMessageBox::NoButton,
                     QApplication::activeWindow());
    // Messages name files and repeat what the engine said: their text is never read as markup.
    caja.setTextFormat(Qt::PlainText);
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

void CajasMensaje::PonerTextoBoton(int respuesta, const QString& texto) {
    if (respuesta >= mb::OK && respuesta <= mb::No) TextosBotones()[static_cast<size_t>(respuesta)] = texto;
}

void CajasMensaje::Instalar() {
    static CajasMensaje cajas;
    InstalarServicioPorDefecto(&cajas);
}

}  // namespace ui
