#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdlib>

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

// Pages this thread has had the system give it as they were first touched.
long PaginasTomadas() {
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

// A block taken after the reservation is written without the system giving it a page at a time,
// and so is a block taken after that one and another were freed.
TEST(Precarga, LaMemoriaReservadaSeEntregaYaTomada) {
    constexpr std::size_t kReserva = 4 << 20, kBloque = 1536 << 10, kPaginas = kBloque / 4096;
    if (!ui::ReservarMemoria(kReserva)) GTEST_SKIP() << "this allocator or system cannot take pages ahead";
    for (int vez = 0; vez < 2; ++vez) {
        const long antes = PaginasTomadas();
        auto* a = static_cast<char*>(std::malloc(kBloque));
        auto* b = static_cast<char*>(std::malloc(kBloque));
        for (std::size_t i = 0; i < kBloque; i += 4096) a[i] = b[i] = 1;
        const long tomadas = PaginasTomadas() - antes;
        std::free(b);
        std::free(a);
        EXPECT_LT(tomadas, static_cast<long>(kPaginas / 8)) << "vez " << vez;
    }
}

}  // namespace
