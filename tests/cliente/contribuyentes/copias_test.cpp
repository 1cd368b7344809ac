// A taxpayer saved by two copies of the program on one user database: the later save never undoes
// the other copy's change without the user seeing it.
#include "Contribuyentes.h"

#include "Contribuyentes/ModeloConDatos.h"

namespace {

using prueba::Fila;
using prueba::kDni1;

class DosCopias : public prueba::ConContribuyentes {
protected:
    // Taxpayer 3 as the form of one copy loads it, on that copy's own record.
    static std::unique_ptr<ModeloConDatos> Abierto(cConDatos& registro) {
        registro.MODO(QStringLiteral("C"));
        registro.CSCO(3);
        auto m = std::make_unique<ModeloConDatos>(registro);
        m->Cargar();
        return m;
    }
    QStringList Lineas() {
        EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
        return mensajes_.Mostrados().empty() ? QStringList() : mensajes_.Mostrados()[0].texto.split(QStringLiteral("\r\n"));
    }
};

// B saves a new name while A has the taxpayer open; A then saves a new number: B's name stays,
// A is told and may take the stored taxpayer, and then saves its number over it.
TEST_F(DosCopias, ALaterSaveDoesNotUndoTheOtherCopysChange) {
    Guardado(Con(3, kDni1));
    cConDatos registroA, registroB;
    auto a = Abierto(registroA);
    auto b = Abierto(registroB);
    ASSERT_TRUE(b->Salir(QStringLiteral("txtnombrec"), QStringLiteral("NOMBRE DE B")));
    ASSERT_TRUE(b->Aceptar());
    ASSERT_TRUE(a->Salir(QStringLiteral("txtnumeroc"), QStringLiteral("25")));

    mensajes_.Responder(ui::mb::No);
    EXPECT_FALSE(a->Aceptar());
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "NOMBRE DE B");
    EXPECT_EQ(Columna(3, "T02_NUMEROC"), "1");
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("No se han guardado los datos del contribuyente: otra copia del "
                                                    "programa lo ha modificado desde que lo abrió."),
                                     QStringLiteral("¿Desea volver a cargar los datos guardados? Se perderán los "
                                                    "cambios que ha hecho.")}));
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(3));
    EXPECT_EQ(mensajes_.Mostrados()[0].botones(), ui::mb::YesNo);
    EXPECT_EQ(mensajes_.Mostrados()[0].botonPorDefecto(), 2);
    // No: the form keeps what was typed.
    EXPECT_EQ(registroA.NUMEROC(), 25);
    EXPECT_EQ(registroA.NOMBREC(), "GARCIA PEREZ ANA");
    EXPECT_TRUE(a->Modificado());

    // Yes: the stored taxpayer in place of what was typed; a number typed over it is saved.
    mensajes_.Olvidar();
    mensajes_.Responder(ui::mb::Yes);
    EXPECT_FALSE(a->Aceptar());
    EXPECT_EQ(registroA.NOMBREC(), "NOMBRE DE B");
    EXPECT_EQ(registroA.NUMEROC(), 1);
    EXPECT_FALSE(a->Modificado());
    ASSERT_TRUE(a->Salir(QStringLiteral("txtnumeroc"), QStringLiteral("25")));
    mensajes_.Olvidar();
    EXPECT_TRUE(a->Aceptar());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "NOMBRE DE B");
    EXPECT_EQ(Columna(3, "T02_NUMEROC"), "25");
}

// The counters count the parties that the saves of declarations store, in any copy: the form's
// save neither waits for them nor writes back the counts it loaded.
TEST_F(DosCopias, TheCountersAnotherCopyChangedAreKept) {
    Fila f = Con(3, kDni1);
    f.numsp = 2;
    f.numtr = 1;
    Guardado(f);
    cConDatos registro;
    auto a = Abierto(registro);
    Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = 5, T02_NUMTR = 4");
    ASSERT_TRUE(a->Salir(QStringLiteral("txtnombrec"), QStringLiteral("OTRO NOMBRE")));
    EXPECT_TRUE(a->Aceptar());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "OTRO NOMBRE");
    EXPECT_EQ(Columna(3, "T02_NUMSP || '/' || T02_NUMTR"), "5.0/4.0");
}

// Another copy holds the file for a long save: the save waits a few seconds, writes nothing and
// says in words that the other copy is saving; the form keeps what was typed.
TEST_F(DosCopias, ASaveThatMeetsAnotherCopySavingSaysSo) {
    Guardado(Con(3, kDni1));
    cConDatos registro;
    auto a = Abierto(registro);
    ASSERT_TRUE(a->Salir(QStringLiteral("txtnombrec"), QStringLiteral("OTRO NOMBRE")));
    {
        Sqlite otraCopia(bases_.Mod(), true);
        otraCopia.Ejecutar("BEGIN IMMEDIATE; UPDATE T00_GENERAL SET T00_ActOnline = T00_ActOnline");
        EXPECT_FALSE(a->Aceptar());
        otraCopia.Ejecutar("ROLLBACK");
    }
    EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("No se han guardado los datos del contribuyente: otra copia del programa u "
                                                    "otro programa está usando el fichero; vuelva a intentarlo cuando termine.")}));
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "GARCIA PEREZ ANA");
    EXPECT_EQ(registro.NOMBREC(), "OTRO NOMBRE");
    mensajes_.Olvidar();
    EXPECT_TRUE(a->Aceptar());
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "OTRO NOMBRE");
}

}  // namespace
