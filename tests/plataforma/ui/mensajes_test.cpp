/*
 * Tests of the message layer behind ui::MsgBox. A GuionMensajes script answers each box with its
 * queued replies in order and records what was shown. Once the replies run out, the style's
 * default button answers. With no service and no default service installed, a message raises
 * kErrSinServicioMensajes. The real box shows its text literally, and a Mensaje splits its style
 * back into buttons, icon and default button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "comun/Marcado.h"
#include "ui/CajasMensaje.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace {

TEST(Mensajes, ElGuionRespondeEnOrdenYLuegoConElBotonPorDefecto) {
    ui::GuionMensajes guion;
    // Only one reply is queued, so the second box falls back to DefaultButton2 of YesNo, which is
    // No.
    guion.Responder(ui::mb::Yes);
    // The style is a sum of flags: a button set, an icon and a default button. Mensaje's accessors
    // split it back into those three parts.
    const int pregunta = ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2;
    EXPECT_EQ(ui::MsgBox("¿Desea eliminar el contribuyente?", pregunta, "Contribuyentes"), ui::mb::Yes);
    EXPECT_EQ(ui::MsgBox("¿Otra vez?", pregunta, "Contribuyentes"), ui::mb::No);
    // With no style given, the box has OK only and answers OK.
    EXPECT_EQ(ui::MsgBox("Hecho"), ui::mb::OK);

    ASSERT_EQ(guion.Mostrados().size(), 3u);
    const ui::Mensaje& m = guion.Mostrados()[0];
    EXPECT_EQ(m.texto, "¿Desea eliminar el contribuyente?");
    EXPECT_EQ(m.titulo, "Contribuyentes");
    EXPECT_EQ(m.icono(), ui::mb::Question);
    EXPECT_EQ(m.botones(), ui::mb::YesNo);
    EXPECT_EQ(m.botonPorDefecto(), 2);
    EXPECT_EQ(guion.Mostrados()[2].titulo, "Quelvaro");  // a box without title bears the program's
}

// Code without windows that shows a message nobody scripted is stopped, not answered silently.
TEST(Mensajes, SinServicioNiCajasUnMensajeEsUnError) {
    // Each installer returns the previous service, which is kept here and put back at 199.
    ui::ServicioMensajes* cajas = ui::InstalarServicioMensajes(nullptr);
    ui::InstalarServicioPorDefecto(nullptr);
    try {
        ui::MsgBox("Hecho");
        ADD_FAILURE() << "a message with no service must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), ui::kErrSinServicioMensajes);
    }
    ui::InstalarServicioMensajes(cajas);
    ui::CajasMensaje::Instalar();
}

// A message names files and repeats what the engine said: the box shows its text as typed.
TEST(Mensajes, LaCajaMuestraElTextoTalCual) {
    // The script is removed so that a real QMessageBox opens. The zero timer runs inside the box's
    // modal loop, reads its label and presses the first button to close it.
    ui::ServicioMensajes* guion = ui::InstalarServicioMensajes(nullptr);
    const QString texto = QStringLiteral("No se ha podido escribir el fichero /tmp/<b>datos</b> &amp; <i>copias</i>/Contri.txt");
    QString mostrado;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(caja);
        mostrado = prueba::Mostrado(*caja->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
        caja->buttons().constFirst()->click();
    });
    ui::MsgBox(texto);
    ui::InstalarServicioMensajes(guion);
    // Tags and &amp; must come back unchanged, so the label shows plain text rather than markup.
    EXPECT_EQ(mostrado.toStdString(), texto.toStdString());
}

// The last case shows that DefaultButton3 on two buttons falls back to the first one, OK.
TEST(Mensajes, BotonesYRespuestaPorDefecto) {
    const struct {
        int estilo;
        std::vector<int> respuestas;
        int porDefecto;
    } casos[] = {
        {ui::mb::OKOnly + ui::mb::Exclamation, {ui::mb::OK}, ui::mb::OK},
        {ui::mb::YesNo + ui::mb::Information, {ui::mb::Yes, ui::mb::No}, ui::mb::Yes},
        {ui::mb::YesNo + ui::mb::DefaultButton2, {ui::mb::Yes, ui::mb::No}, ui::mb::No},
        {ui::mb::YesNoCancel + ui::mb::DefaultButton3, {ui::mb::Yes, ui::mb::No, ui::mb::Cancel}, ui::mb::Cancel},
        {ui::mb::OKCancel + ui::mb::DefaultButton3, {ui::mb::OK, ui::mb::Cancel}, ui::mb::OK},
    };
    for (const auto& c : casos) {
        const ui::Mensaje m{"texto", "titulo", c.estilo};
        EXPECT_EQ(m.respuestas(), c.respuestas) << c.estilo;
        EXPECT_EQ(m.respuestaPorDefecto(), c.porDefecto) << c.estilo;
    }
}

}  // namespace
