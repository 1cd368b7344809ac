// The box of an error that rises to the event loop, in the user's language. Beside another copy
// of the program that holds the user database past the wait (a long import), it says before the
// error's number, source and description that the other copy is saving.
#include <optional>

#include <QEvent>
#include <QWidget>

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
        const char* causa;
    };
    const Caso casos[] = {
        {'C', "No se han podido leer los datos de la base de datos de trabajo.",
         "Se ha producido el error 3260.",
         "Otra copia del programa u otro programa está usando el fichero; vuelva a intentarlo cuando termine."},
        {'E', "Ezin izan dira lan datu baseko datuak irakurri.",
         "3260 errorea gertatu da.",
         "Programaren beste kopia bat edo beste programa bat fitxategia erabiltzen ari da; saiatu berriro amaitzen duenean."},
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
        // The engine's error follows by its number and its cause in words; its own English is for
        // the log.
        EXPECT_EQ(lineas[2], QString::fromUtf8(c.error));
        EXPECT_TRUE(m.texto.endsWith(QString::fromUtf8(c.causa))) << m.texto.toStdString();
        EXPECT_FALSE(m.texto.contains(QStringLiteral("locked"))) << m.texto.toStdString();
        EXPECT_EQ(m.icono(), ui::mb::Critical);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), Captura("otra-copia-guardando")));
        m_->Descargar();
        prueba::Esperar();
    }
}

class CajaDeError : public prueba::Recorrido {};

// An error that is no error of the program's (a library's, with no description of its own) still
// reaches the user in the user's language.
TEST_F(CajaDeError, AnErrorWithoutWordsOfItsOwnIsToldInTheUsersLanguage) {
    struct Caso {
        char idioma;
        const char* texto;
    };
    const Caso casos[] = {
        {'C', "Se ha producido el error 51.\n\nOrigen: Quelvaro\nDescripción: Error desconocido"},
        {'E', "51 errorea gertatu da.\n\nJatorria: Quelvaro\nDeskribapena: Errore ezezaguna"},
    };
    struct Rota : QWidget {
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw 7;
            return QWidget::event(e);
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Instalacion inst;
        Arrancar(inst, c.idioma);
        EXPECT_TRUE(Dicho().isEmpty());
        Rota rota;
        QEvent evento(QEvent::User);
        QApplication::sendEvent(&rota, &evento);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje m = mensajes_.Mostrados()[0];
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(m.icono(), ui::mb::Critical);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(m), Captura("error-desconocido")));
        Dicho();
        m_->Descargar();
        prueba::Esperar();
    }
}

}  // namespace
