// The data copy names a column whose text it leaves out by the caption of its box, which the
// column's row of its column table names: every text column of the tables the copy stores names
// one that the string table holds in both languages, or the user would read the stored name.
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "Columnas.h"
#include "General/Recursos.h"
#include "vb/Error.h"

namespace {

constexpr int kVasco = 10000;

// The text of a Spanish id in one language; empty when the table lacks it.
QString TextoDe(int id) {
    try {
        return LoadResString(id).trimmed();
    } catch (const vb::Error&) {
        return {};
    }
}

TEST(Casillas, EachTextColumnTheCopyCanLeaveOutNamesACaptionInBothLanguages) {
    const auto& tablas = svr::TablasUsuario();
    // The copy leaves the settings alone.
    for (size_t t = 1; t < tablas.size(); ++t)
        for (const svr::Columna& c : tablas[t].columnas) {
            if (!std::string(c.tipo).starts_with("TEXT(")) continue;
            const std::string columna = std::string(tablas[t].nombre) + "." + c.nombre;
            EXPECT_NE(c.casilla.texto, 0) << columna << " names no caption: the copy would name it by its stored name";
            for (int id : {int{c.casilla.texto}, int{c.casilla.segunda}}) {
                if (!id) continue;
                for (int idioma : {0, kVasco})
                    EXPECT_FALSE(TextoDe(id + idioma).isEmpty()) << columna << ": no text " << id + idioma;
            }
        }
}

}  // namespace
