#include <gtest/gtest.h>

#include <thread>

#include <QImage>

#include "General/Imagenes.h"

namespace {

// The toolbar's pictures drawn ahead on another thread are handed over as the main thread draws
// them, each once (the next call draws it anew).
TEST(Imagenes, LaBarraDibujadaAntesEnOtroHiloEsLaMismaYSeEntregaUnaVez) {
    const char* claves[] = {"nuedec", "abrdec", "elidec", "ayu", "salir"};
    std::thread(Imagenes::PrepararBarra).join();
    for (const char* clave : claves) {
        SCOPED_TRACE(clave);
        const QImage antes = Imagenes::Barra(QLatin1String(clave)).toImage();
        const QImage ahora = Imagenes::Barra(QLatin1String(clave)).toImage();
        EXPECT_FALSE(ahora.isNull());
        EXPECT_EQ(antes, ahora);
    }
}

}  // namespace
