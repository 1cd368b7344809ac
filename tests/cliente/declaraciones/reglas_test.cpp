// The rules the data server's checks of a declaration answer, against the program's words for
// them: every rule has a message in both languages and a box to go back to, and a rule the
// program has no words for still stops the save with a message rather than silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "Declaraciones/Declaracion60X.h"
#include "Declaraciones/Declaracion620.h"
#include "General/Recursos.h"
#include "Programa.h"
#include "Reglas.h"
#include "ui/Mensajes.h"

namespace {

struct Modelo {
    const char* nombre;
    std::span<const int16_t> todas;
    std::span<const reglas::Regla> palabras;
};

const Modelo kModelos[] = {
    {"60X", SvrQuelva::Regla60X::Todas, Declaracion60X::ReglasServidor()},
    {"620", SvrQuelva::Regla620::Todas, Declaracion620::ReglasServidor()},
};

TEST(ReglasServidor, EveryRuleTheServerAnswersHasTheProgramsWordsInBothLanguages) {
    constexpr int kEuskera = 10000;
    for (const Modelo& m : kModelos) {
        for (const int16_t regla : m.todas) {
            SCOPED_TRACE(std::string(m.nombre) + " rule " + std::to_string(regla));
            const auto filas = std::count_if(m.palabras.begin(), m.palabras.end(),
                                             [&](const reglas::Regla& r) { return r.numero == regla; });
            ASSERT_EQ(filas, 1);
            const reglas::Regla& r =
                *std::find_if(m.palabras.begin(), m.palabras.end(), [&](const reglas::Regla& x) { return x.numero == regla; });
            EXPECT_FALSE(LoadResString(r.mensaje).trimmed().isEmpty());
            EXPECT_FALSE(LoadResString(kEuskera + r.mensaje).trimmed().isEmpty());
            EXPECT_NE(LoadResString(r.mensaje), LoadResString(kEuskera + r.mensaje));
            ASSERT_NE(r.foco, nullptr);
            EXPECT_NE(std::string(r.foco), "");
        }
        // And no words for a rule the server no longer answers.
        for (const reglas::Regla& r : m.palabras)
            EXPECT_NE(std::find(m.todas.begin(), m.todas.end(), r.numero), m.todas.end()) << m.nombre << " " << r.numero;
    }
}

using ReglaSinPalabras = Programa;

TEST_F(ReglaSinPalabras, StopsTheSaveWithAMessageThatNamesItInEitherLanguage) {
    for (const bool euskera : {false, true}) {
        Idioma(euskera);
        ui::GuionMensajes guion;
        QString foco = QStringLiteral("txtmarca");
        EXPECT_FALSE(reglas::AtenderRegla(8, Declaracion620::ReglasServidor(), foco));
        ASSERT_EQ(guion.Mostrados().size(), 1u) << euskera;
        const QString texto = guion.Mostrados()[0].texto;
        EXPECT_TRUE(texto.contains(QLatin1String("8"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(euskera ? QStringLiteral("araua") : QStringLiteral("regla"))) << texto.toStdString();
    }
}

}  // namespace
