#include <gtest/gtest.h>

#include <functional>

#include "Impresion/Ilustraciones.h"

namespace {

// Share of the picture's pixels that are dark.
double Tinta(const QImage& imagen) {
    int oscuros = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) oscuros += qGray(imagen.pixel(x, y)) < 128;
    return double(oscuros) / (imagen.width() * imagen.height());
}

// Every picture has its size in pixels (what it prints at) and holds its drawing; the words of
// the side labels and strips stand upright, so their ink runs along the picture's length.
TEST(Ilustraciones, CadaUnaConSuTamanoYSuDibujo) {
    struct Caso {
        const char* nombre;
        std::function<QImage()> pintar;
        int ancho, alto;
    };
    const Caso casos[] = {
        {"Logo", Ilustraciones::Logo, 64, 54},
        {"SujetoPasivo", Ilustraciones::SujetoPasivo, 27, 83},
        {"Transmitente", Ilustraciones::Transmitente, 27, 78},
        {"Presentador", Ilustraciones::Presentador, 26, 80},
        {"Comprador", Ilustraciones::Comprador, 30, 83},
        {"Vendedor", Ilustraciones::Vendedor, 31, 78},
        {"Justificante", Ilustraciones::Justificante, 50, 56},
        {"TalonCargo", Ilustraciones::TalonCargo, 40, 200},
        {"CartaPago", Ilustraciones::CartaPago, 40, 200},
        {"Borrador", Ilustraciones::Borrador, 24, 200},
        {"Administracion", Ilustraciones::Administracion, 24, 200},
        {"Informatica", Ilustraciones::Informatica, 24, 200},
        {"Interesado", Ilustraciones::Interesado, 24, 200},
        {"Registro", Ilustraciones::Registro, 24, 200},
    };
    for (const Caso& c : casos) {
        const QImage imagen = c.pintar();
        EXPECT_EQ(imagen.deviceIndependentSize(), QSizeF(c.ancho, c.alto)) << c.nombre;
        EXPECT_EQ(imagen.width(), c.ancho * Ilustraciones::kFinura) << c.nombre;
        const double tinta = Tinta(imagen);
        EXPECT_GT(tinta, 0.03) << c.nombre;
        EXPECT_LT(tinta, 0.6) << c.nombre;
    }
}

// Words turned to read upwards: their ink spreads over most of the strip's length.
TEST(Ilustraciones, LasPalabrasLeenHaciaArriba) {
    const QImage tira = Ilustraciones::CartaPago();
    auto filaConTinta = [&](int y) {
        for (int x = 0; x < tira.width(); ++x)
            if (qGray(tira.pixel(x, y)) < 128 && x > 4 * Ilustraciones::kFinura && x < tira.width() - 4 * Ilustraciones::kFinura)
                return true;
        return false;
    };
    int filas = 0;
    for (int y = 0; y < tira.height(); ++y) filas += filaConTinta(y);
    EXPECT_GT(filas, tira.height() / 4);
}

}  // namespace
