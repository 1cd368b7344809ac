#include <gtest/gtest.h>

#include <atomic>

#include <QImage>
#include <QLabel>
#include <QPainter>

#include "ui/Precarga.h"

namespace {

// A text, a half-transparent line and a label sized to its text, as the program's first windows
// draw them.
QImage Pintar() {
    QImage imagen(240, 40, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    {
        QPainter p(&imagen);
        p.drawText(QRect(0, 0, 240, 30), Qt::AlignCenter, QStringLiteral("Declaración 60A / Aitorpena"));
        p.setPen(QColor(0, 0, 0, 60));
        p.drawLine(0, 35, 239, 35);
    }
    QLabel etiqueta(QStringLiteral("Contribuyentes"));
    etiqueta.adjustSize();
    return imagen;
}

// The main thread asks for fonts and paints while the other thread loads them: the same
// picture as once everything is loaded, and the program's own work ran on that thread.
TEST(Precarga, LoQueSePintaMientrasCargaEsLoMismoQueDespues) {
    std::atomic<bool> primero = false, conAplicacion = false;
    QImage durante;
    {
        ui::Precarga precarga([&] { primero = true; }, [&] { conAplicacion = true; });
        const auto espera = precarga.ConAplicacion();
        durante = Pintar();
    }
    EXPECT_TRUE(primero);
    EXPECT_TRUE(conAplicacion);
    EXPECT_EQ(durante, Pintar());
}

// A start-up that ends before its application object: the thread does only what needs no
// application and ends without waiting for one.
TEST(Precarga, SinAplicacionSoloHaceLoQueNoLaNecesita) {
    std::atomic<bool> primero = false, conAplicacion = false;
    { const ui::Precarga precarga([&] { primero = true; }, [&] { conAplicacion = true; }); }
    EXPECT_TRUE(primero);
    EXPECT_FALSE(conAplicacion);
}

}  // namespace
