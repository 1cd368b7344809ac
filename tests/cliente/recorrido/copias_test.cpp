// The program beside another copy of it that holds the user database past the wait (a long
// import): an error that rises to the event loop says in the user's language, before its number,
// source and description, that the other copy is saving.
#include <optional>

#include "Recorrido.h"

namespace {

using prueba::ElegirMenu;

// The other copy ends its import as soon as the program has said something: what comes after
// finds the file free.
class ImportacionHastaElMensaje : public ui::GuionMensajes {
public:
    explicit ImportacionHastaElMensaje(const std::string& mod) : otra_(std::in_place, mod, true) {
        otra_->Ejecutar("BEGIN EXCLUSIVE");
    }
    int Mostrar(const ui::Mensaje& m) override {
        if (otra_) {
            otra_->Ejecutar("ROLLBACK");
            otra_.reset();
        }
        return GuionMensajes::Mostrar(m);
    }

private:
    std::optional<Sqlite> otra_;
};

class DosCopias : public prueba::Recorrido {};

TEST_F(DosCopias, AListOpenedWhileAnotherCopyImportsSaysSoInTheUsersLanguage) {
    struct Caso {
        char idioma;
        const char* dicho;
        const char* error;
    };
    const Caso casos[] = {
        {'C', "Otra copia del programa está guardando datos en la base de datos. Espere a que termine y vuelva a intentarlo.",
         "Se ha producido el error 3260."},
        {'E', "Programaren beste kopia bat datuak gordetzen ari da datu-basean. Itxaron amaitu arte eta saiatu berriro.",
         "3260 errorea gertatu da."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Instalacion inst;
        Sqlite(inst.Mod(), true)
            .Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO, T03_NOMBRESP, T03_FECHADT, T03_MONEDA) "
                      "VALUES (1, '60A', 'GARCIA PEREZ ANA', 20240105, 'E')");
        Arrancar(inst, c.idioma);
        EXPECT_TRUE(Dicho().isEmpty());
        ImportacionHastaElMensaje importacion(inst.Mod());
        ASSERT_TRUE(ElegirMenu(m_->mnuAbrirDeclaracion));
        ASSERT_EQ(importacion.Mostrados().size(), 1u);
        const ui::Mensaje m = importacion.Mostrados()[0];
        const QStringList lineas = m.texto.split(QLatin1Char('\n'));
        ASSERT_GE(lineas.size(), 3) << m.texto.toStdString();
        EXPECT_EQ(lineas[0], QString::fromUtf8(c.dicho));
        EXPECT_EQ(lineas[1], QString());
        // The engine's error follows, whole, for whoever looks into it.
        EXPECT_EQ(lineas[2], QString::fromUtf8(c.error));
        EXPECT_TRUE(m.texto.contains(QStringLiteral("locked by another session"))) << m.texto.toStdString();
        EXPECT_EQ(m.icono(), ui::mb::Critical);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), Captura("otra-copia-guardando")));
        m_->Descargar();
        prueba::Esperar();
    }
}

}  // namespace
