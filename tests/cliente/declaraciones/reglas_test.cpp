// The rules the data server's checks of a declaration or a person answer, against the program's words for
// them: every rule has a message in both languages and a box to go back to, and a rule the
// program has no words for still stops the save with a message rather than silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QRegularExpression>

#include "Declaraciones/Declaracion60X.h"
#include "Declaraciones/Declaracion620.h"
#include "Declaraciones/ModeloTerDatos.h"
#include "Contribuyentes/ModeloConDatos.h"
#include "Presentadores/ModeloPreDatos.h"
#include "General/Recursos.h"
#include "Programa.h"
#include "Reglas.h"
#include "ui/Mensajes.h"

namespace {

// A rule's words as the program holds them, whichever the form.
struct Palabras {
    int16_t numero;
    int mensaje;
    const char* caja;
};

template <class Fila>
std::vector<Palabras> PalabrasDe(std::span<const Fila> filas, const char* Fila::*caja) {
    std::vector<Palabras> v;
    for (const Fila& f : filas) v.push_back({f.numero, f.mensaje, f.*caja});
    return v;
}

struct Modelo {
    const char* nombre;
    std::span<const int16_t> todas;
    std::vector<Palabras> palabras;
};

std::vector<Modelo> Modelos() {
    return {
        {"60X", SvrQuelva::Regla60X::Todas, PalabrasDe(Declaracion60X::ReglasServidor(), &reglas::Regla::foco)},
        {"620", SvrQuelva::Regla620::Todas, PalabrasDe(Declaracion620::ReglasServidor(), &reglas::Regla::foco)},
        {"presenter", SvrQuelva::ReglaPresentador::Todas,
         PalabrasDe(ModeloPreDatos::ReglasServidor(), &ficha::Regla::control)},
        {"taxpayer", SvrQuelva::ReglaPersona::Todas, PalabrasDe(ModeloConDatos::ReglasServidor(), &ficha::Regla::control)},
        {"party", SvrQuelva::ReglaTercero::Todas, PalabrasDe(ModeloTerDatos::ReglasServidor(), &ficha::Regla::control)},
    };
}

TEST(ReglasServidor, EveryRuleTheServerAnswersHasTheProgramsWordsInBothLanguages) {
    constexpr int kEuskera = 10000;
    for (const Modelo& m : Modelos()) {
        for (const int16_t regla : m.todas) {
            SCOPED_TRACE(std::string(m.nombre) + " rule " + std::to_string(regla));
            const auto filas = std::ranges::count_if(m.palabras, [&](const Palabras& p) { return p.numero == regla; });
            ASSERT_EQ(filas, 1);
            const Palabras& p = *std::ranges::find_if(m.palabras, [&](const Palabras& x) { return x.numero == regla; });
            EXPECT_FALSE(LoadResString(p.mensaje).trimmed().isEmpty());
            EXPECT_FALSE(LoadResString(kEuskera + p.mensaje).trimmed().isEmpty());
            EXPECT_NE(LoadResString(p.mensaje), LoadResString(kEuskera + p.mensaje));
            ASSERT_NE(p.caja, nullptr);
            EXPECT_NE(std::string(p.caja), "");
        }
        // And no words for a rule the server no longer answers.
        for (const Palabras& p : m.palabras)
            EXPECT_NE(std::ranges::find(m.todas, p.numero), m.todas.end()) << m.nombre << " " << p.numero;
    }
}

using ReglaSinPalabras = Programa;

TEST_F(ReglaSinPalabras, StopsTheSaveWithAMessageThatNamesItInEitherLanguage) {
    // A declaration's check and a person's (the party's rules, the longest list).
    const std::function<bool(QString&)> atender[] = {
        [](QString& foco) { return reglas::AtenderRegla(8, Declaracion620::ReglasServidor(), foco); },
        [](QString& foco) { return ficha::AtenderRegla(8, {}, QStringLiteral("T"), foco); },
        [](QString& foco) { return ficha::AtenderRegla(17, ModeloTerDatos::ReglasServidor(), QStringLiteral("T"), foco); },
    };
    for (const bool euskera : {false, true}) {
        Idioma(euskera);
        for (const auto& a : atender) {
            ui::GuionMensajes guion;
            QString foco = QStringLiteral("txtmarca");
            EXPECT_FALSE(a(foco));
            ASSERT_EQ(guion.Mostrados().size(), 1u) << euskera;
            const QString texto = guion.Mostrados()[0].texto;
            EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\b(8|17)\\b")))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(euskera ? QStringLiteral("araua") : QStringLiteral("regla"))) << texto.toStdString();
        }
    }
}

}  // namespace
