// Amounts typed into the 60A, 60S and 60T forms as users write them: with thousands points, with
// the decimal comma or with the keypad's decimal key. Once the box is left it shows the amount
// regrouped, the declaration record holds it, the tax is computed on it to the cent, and Aceptar
// stores it.
#include <string>

#include "Ventana60X.h"
#include "comun/Sqlite.h"

namespace {

// Whole cents of an amount as the form shows it ("1.234,56" is 123456, "" is 0).
long long Centimos(const QString& texto) { return QString(texto).remove(u'.').remove(u',').toLongLong(); }

// The ways of typing an amount, in increasing amounts so that the base typed first is never
// below the declared value typed before it. '|' is the keypad's decimal key. The tax of each
// model: 60A 0,5 %, 60S 1 %, 60T 4 % of the base, rounded to the cent.
struct Tecleo {
    const char* teclas;
    const char* texto;
    const char* cuota[3];
};
const Tecleo kTecleos[] = {
    {",5", "0,50", {"", "0,01", "0,02"}},
    {"1234|56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"1.234,56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"1234,56", "1.234,56", {"6,17", "12,35", "49,38"}},
    {"3.000", "3.000,00", {"15,00", "30,00", "120,00"}},
    {"3.000,50", "3.000,50", {"15,00", "30,01", "120,02"}},
    {"250.000,00", "250.000,00", {"1.250,00", "2.500,00", "10.000,00"}},
};

// Each model with a concept that asks for the declared value and the notary's data, the 60A and
// the 60T the cadastral reference too.
// Each is stored with one of the ways of typing.
struct Modelo {
    const char* modelo;
    const char* codext;
    bool catastro;
    bool transmitente;
    size_t guardado;
};
constexpr Modelo kModelos[] = {{"60A", "203", true, false, 2}, {"60S", "302", false, false, 5}, {"60T", "104", true, true, 6}};

class Importes : public prueba::Ventana60XConPartes {
protected:
    // Types the text into the box that has the focus, key by key.
    static void Teclear(const char* texto) {
        for (const char* c = texto; *c; ++c) {
            if (*c == '|') QTest::keyClick(Foco(), Qt::Key_Period, Qt::KeypadModifier);
            else QTest::keyClick(Foco(), *c);
        }
        prueba::Esperar();
    }
    // Clicks into the box, types over its text and leaves it with Tab.
    static void Escribir(QLineEdit* caja, const char* texto) {
        caja->setFocus(Qt::MouseFocusReason);
        prueba::Esperar();
        caja->selectAll();
        Teclear(texto);
        Tecla(Qt::Key_Tab);
    }
    std::string Guardado(const std::string& columna) { return DeLaUltima("CAST(" + columna + " AS INTEGER)"); }
};

TEST_F(Importes, TypedWithThousandsPointsOrTheKeypadTheyAreComputedAndStoredToTheCent) {
    for (size_t m = 0; m < std::size(kModelos); ++m) {
        const Modelo& modelo = kModelos[m];
        SCOPED_TRACE(modelo.modelo);
        FrmDeclaracion60X* f = Nueva(modelo.modelo);
        ASSERT_TRUE(f);
        Teclas(QStringLiteral("15062010"));
        Tecla(Qt::Key_Return);
        Concepto(f, modelo.codext);
        Tecla(Qt::Key_Tab);
        Rellenar(f->txtnotfed, QStringLiteral("garcia notario"));
        Rellenar(f->txtnumpro, QStringLiteral("1234"));
        Rellenar(f->txtidentificacion[0], QStringLiteral("finca"));
        if (modelo.catastro) Rellenar(f->txtrefcat[0], QStringLiteral("1234567"));
        const cDecDatos60x& d = oDecDatos60x();
        for (const Tecleo& t : kTecleos) {
            SCOPED_TRACE(t.teclas);
            Escribir(f->txtbasei, t.teclas);
            EXPECT_EQ(f->txtbasei->text().toStdString(), t.texto);
            EXPECT_EQ(d.BASEI(), Centimos(QLatin1String(t.texto)));
            Escribir(f->txtvalord, t.teclas);
            EXPECT_EQ(f->txtvalord->text().toStdString(), t.texto);
            EXPECT_EQ(d.VALORD(), Centimos(QLatin1String(t.texto)));
            EXPECT_EQ(f->txtcuota->text().toStdString(), t.cuota[m]);
            EXPECT_EQ(d.CUOTA(), Centimos(QLatin1String(t.cuota[m])));
            EXPECT_EQ(f->txttotal->text().toStdString(), t.cuota[m]);
            EXPECT_EQ(Mostrados(), std::vector<int>{});
        }
        // Down to the amount stored: the declared value first, so that the base never falls
        // below it.
        const Tecleo& t = kTecleos[modelo.guardado];
        Escribir(f->txtvalord, t.teclas);
        Escribir(f->txtbasei, t.teclas);
        EXPECT_EQ(f->txtcuota->text().toStdString(), t.cuota[m]);
        f = Intervinientes(modelo.transmitente);
        ASSERT_TRUE(f);
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(Mostrados(), std::vector<int>{});
        EXPECT_FALSE(Forma());
        const std::string importe = std::to_string(Centimos(QLatin1String(t.texto)));
        const std::string cuota = std::to_string(Centimos(QLatin1String(t.cuota[m])));
        EXPECT_EQ(Guardado("x.T04_BASEI"), importe);
        EXPECT_EQ(Guardado("x.T04_VALORD"), importe);
        EXPECT_EQ(Guardado("x.T04_CUOTA"), cuota);
        EXPECT_EQ(Guardado("c.T03_TOTAL"), cuota);
    }
}

}  // namespace
