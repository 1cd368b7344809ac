// The program started as `main` starts it on an installation whose databases cannot be used: it
// ends before its splash, after a message that says the cause in words, in both languages since
// the language is kept in the database that could not be read, and the engine's own text only
// after them.
#include <filesystem>
#include <fstream>
#include <optional>

#include "Recorrido.h"
#include "General/generalInicio.h"

namespace {

class ArranqueFallido : public ::testing::TestWithParam<bool> {
protected:
    ArranquePrograma programa_;
    ui::GuionMensajes mensajes_;
};

INSTANTIATE_TEST_SUITE_P(Arranque, ArranqueFallido, testing::Bool(),
                         [](const auto& info) { return info.param ? "Adelantados" : "EnMain"; });

TEST_P(ArranqueFallido, EachUnusableDatabaseIsToldByItsCauseInBothLanguages) {
    struct Caso {
        const char* nombre;
        void (*romper)(const Instalacion&);
        const char* base;  // "Mod" or "Lec": the file the message names
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"no user database", [](const Instalacion& i) { std::filesystem::remove(i.Mod()); }, "Mod",
         "No se puede iniciar el programa: no se encuentra el fichero de sus datos (%1).",
         "Ezin da programa abiarazi: ez da aurkitu zure datuen fitxategia (%1)."},
        {"a user database that is no database", [](const Instalacion& i) { std::ofstream(i.Mod()) << "no es una base de datos"; }, "Mod",
         "No se puede iniciar el programa: el fichero de sus datos (%1) está dañado o no es una base de datos.",
         "Ezin da programa abiarazi: zure datuen fitxategia (%1) hondatuta dago edo ez da datu-basea."},
        {"a database of another program", [](const Instalacion& i) { Sqlite(i.Mod(), true).Ejecutar("DROP TABLE T03_COMUNDECLA"); }, "Mod",
         "No se puede iniciar el programa: el fichero de sus datos (%1) no es una base de datos de este programa.",
         "Ezin da programa abiarazi: zure datuen fitxategia (%1) ez da programa honen datu-basea."},
        {"no reference database", [](const Instalacion& i) { std::filesystem::remove(i.Lec()); }, "Lec",
         "No se puede iniciar el programa: no se encuentra el fichero de datos de referencia del programa (%1); vuelva a instalar el programa.",
         "Ezin da programa abiarazi: ez da aurkitu programaren erreferentziako datuen fitxategia (%1); instalatu berriro programa."},
        {"a reference database that is no database", [](const Instalacion& i) { std::ofstream(i.Lec()) << "no es una base de datos"; }, "Lec",
         "No se puede iniciar el programa: el fichero de datos de referencia del programa (%1) está dañado o no es una base de datos; vuelva a instalar el programa.",
         "Ezin da programa abiarazi: programaren erreferentziako datuen fitxategia (%1) hondatuta dago edo ez da datu-basea; instalatu berriro programa."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Instalacion inst;
        c.romper(inst);
        std::optional<PasosPrevios> previos;
        if (GetParam()) previos.emplace(inst.Carpeta());
        EXPECT_EQ(programa_.Arrancar(inst.Carpeta(), previos ? &*previos : nullptr), ArranquePrograma::Resultado::Fallido);
        EXPECT_EQ(ui::Formularios().Cargados().size(), 0u);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados()[0];
        const QString ruta = QString::fromStdString(*c.base == 'M' ? inst.Mod() : inst.Lec());
        const QStringList lineas = m.texto.split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), 5) << m.texto.toStdString();
        EXPECT_EQ(lineas[0], QString::fromUtf8(c.castellano).arg(ruta));
        EXPECT_EQ(lineas[2], QString::fromUtf8(c.euskera).arg(ruta));
        // The engine's own words come only after the cause, on a line of their own, without the
        // name of the procedure glued in front.
        EXPECT_EQ(lineas[1] + lineas[3], QString());
        EXPECT_FALSE(lineas[4].isEmpty());
        EXPECT_FALSE(m.texto.contains(QLatin1String("MDIQuelva."))) << m.texto.toStdString();
        EXPECT_EQ(m.icono(), ui::mb::Critical);
        mensajes_.Olvidar();
    }
}

}  // namespace
