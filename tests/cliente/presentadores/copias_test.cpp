// A presenter saved by two copies of the program on one user database: the later save never
// undoes the other copy's change without the user seeing it.
#include "Presentadores.h"

#include "Presentadores/ModeloPreDatos.h"
#include "comun/Capturas.h"

namespace {

using prueba::kDni1;

class DosCopias : public prueba::ConPresentadores {
protected:
    // Presenter 3 as the form of one copy loads it, on that copy's own record.
    static std::unique_ptr<ModeloPreDatos> Abierto(cPreDatos& registro) {
        registro.MODO(QStringLiteral("C"));
        registro.CSPR(3);
        auto m = std::make_unique<ModeloPreDatos>(registro);
        m->Cargar();
        return m;
    }
};

TEST_F(DosCopias, ALaterSaveDoesNotUndoTheOtherCopysChange) {
    Guardado(3, kDni1);
    cPreDatos registroA, registroB;
    auto a = Abierto(registroA);
    auto b = Abierto(registroB);
    ASSERT_TRUE(b->Salir(QStringLiteral("txtnombrep"), QStringLiteral("NOMBRE DE B")));
    ASSERT_TRUE(b->Aceptar());
    ASSERT_TRUE(a->Salir(QStringLiteral("txttelefonop"), QStringLiteral("943999999")));

    mensajes_.Responder(ui::mb::No);
    EXPECT_FALSE(a->Aceptar());
    EXPECT_EQ(Columna(3, "T01_NOMBREP"), "NOMBRE DE B");
    EXPECT_EQ(Columna(3, "T01_TELEFONOP"), "943123456");
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto,
              QStringLiteral("No se han guardado los datos del presentador: otra copia del programa lo ha modificado "
                             "desde que lo abrió.\r\n¿Desea volver a cargar los datos guardados? Se perderán los cambios "
                             "que ha hecho."));
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(266));
    EXPECT_EQ(registroA.TELEFONOP(), "943999999");

    mensajes_.Olvidar();
    mensajes_.Responder(ui::mb::Yes);
    EXPECT_FALSE(a->Aceptar());
    EXPECT_EQ(registroA.NOMBREP(), "NOMBRE DE B");
    EXPECT_EQ(registroA.TELEFONOP(), "943123456");
    EXPECT_FALSE(a->Modificado());
    ASSERT_TRUE(a->Salir(QStringLiteral("txttelefonop"), QStringLiteral("943999999")));
    mensajes_.Olvidar();
    EXPECT_TRUE(a->Aceptar());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Columna(3, "T01_NOMBREP || '/' || T01_TELEFONOP"), "NOMBRE DE B/943999999");
}

// The message of the refused save in each language, as the user sees it.
TEST_F(DosCopias, TheMessageInBothLanguages) {
    Guardado(3, kDni1);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        cPreDatos registroA, registroB;
        auto a = Abierto(registroA);
        auto b = Abierto(registroB);
        ASSERT_TRUE(b->Salir(QStringLiteral("txtnombrep"), QStringLiteral("NOMBRE ") + QLatin1String(idioma)));
        ASSERT_TRUE(b->Aceptar());
        ASSERT_TRUE(a->Salir(QStringLiteral("txttelefonop"), QStringLiteral("943999999")));
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::No);
        EXPECT_FALSE(a->Aceptar());
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(266 + ::Idioma()));
        const QString nombre = QStringLiteral("presentador-cambiado-") + (::Idioma() == 0 ? QStringLiteral("castellano") : QStringLiteral("euskera"));
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes_.Mostrados()[0]), nombre));
    }
}

// Another copy holds the file for a long save: the save waits a few seconds, writes nothing and
// says in words that the other copy is saving; the form keeps what was typed.
TEST_F(DosCopias, ASaveThatMeetsAnotherCopySavingSaysSo) {
    Guardado(3, kDni1);
    cPreDatos registro;
    auto a = Abierto(registro);
    ASSERT_TRUE(a->Salir(QStringLiteral("txtnombrep"), QStringLiteral("OTRO NOMBRE")));
    {
        Sqlite otraCopia(bases_.Mod(), true);
        otraCopia.Ejecutar("BEGIN IMMEDIATE; UPDATE T00_GENERAL SET T00_ActOnline = T00_ActOnline");
        EXPECT_FALSE(a->Aceptar());
        otraCopia.Ejecutar("ROLLBACK");
    }
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto,
              QStringLiteral("No se han guardado los datos del presentador: otra copia del programa u otro programa está "
                             "usando el fichero; vuelva a intentarlo cuando termine."));
    EXPECT_EQ(Columna(3, "T01_NOMBREP"), "GARCIA PEREZ ANA");
    EXPECT_EQ(registro.NOMBREP(), "OTRO NOMBRE");
    mensajes_.Olvidar();
    EXPECT_TRUE(a->Aceptar());
    EXPECT_EQ(Columna(3, "T01_NOMBREP"), "OTRO NOMBRE");
}

}  // namespace
