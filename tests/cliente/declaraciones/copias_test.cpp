// Aceptar of a 60X declaration while another copy of the program works on the same user database:
// a save never writes over what the other copy stored since this one loaded it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CopiaBase.h"
#include "Formulario60X.h"

namespace {

class DosCopias : public Formulario60X {
protected:
    // Another copy of the program restores a backup: `cambio` makes it from the user database as
    // it stands now.
    void Restaurar(const std::string& cambio) {
        const std::string copia = bases_.Ruta("copia.mdb");
        std::filesystem::remove(copia);
        std::filesystem::copy_file(bases_.Mod(), copia);
        Sqlite(copia, true).Ejecutar(cambio);
        SvrOrbeLib::SustituirContenido(copia, bases_.Mod());
    }
    // The stored declaration of Completa, opened and changed as the user types.
    int32_t AbiertaYCambiada() {
        Completa();
        EXPECT_TRUE(m->Aceptar());
        const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
        Abierta(csde);
        m->SalirTexto(Declaracion60X::Caja::Referencia, 0, "CAMBIADA");
        return csde;
    }
    // The one message shown, its lines.
    QStringList Lineas() {
        EXPECT_EQ(guion_.Mostrados().size(), 1u);
        return guion_.Mostrados().empty() ? QStringList() : guion_.Mostrados()[0].texto.split(QStringLiteral("\r\n"));
    }
};

const char* const kModificada = "Otra copia del programa ha modificado esta declaración desde que la abrió.";
const char* const kEnlaces = "Otra copia del programa ha cambiado los contribuyentes guardados: algún interviniente ya no "
                             "está enlazado con el contribuyente de su NIF.";

// Another copy restores a backup under the declaration this one has open, or saves it first: the
// save writes nothing, says why and offers the stored declaration in place of what was typed; No
// keeps what was typed.
TEST_F(DosCopias, AStoredDeclarationChangedByAnotherCopyIsNotWrittenOver) {
    struct Caso {
        const char* que;
        std::function<std::string(int32_t)> cambio;  // SQL of the other copy's change
        const char* motivo;
    };
    const std::vector<Caso> casos = {
        {"the backup's declaration is a 620",
         [](int32_t k) {
             const std::string c = std::to_string(k);
             return "UPDATE T03_COMUNDECLA SET T03_MODELO = '620' WHERE T03_CSDE = " + c + "; DELETE FROM T04_60XDECLA "
                    "WHERE T04_CSDE = " + c + "; INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA) VALUES (" + c + ", 'SEAT')";
         },
         "Otra copia del programa ha cambiado esta declaración por una del modelo 620: ciérrela y ábrala de nuevo."},
        {"the backup's taxpayers are other people",
         [](int32_t) {
             return std::string("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '0000000' || T02_CSCO || 'X', "
                                "T02_NOMBREC = 'OTRA PERSONA'");
         },
         kModificada},
        {"the backup holds an earlier version",
         [](int32_t k) {
             return "UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'ANTERIOR' WHERE T03_CSDE = " + std::to_string(k) +
                    "; DELETE FROM T06_TERCEROS WHERE T06_CLAVEST = 'T'";
         },
         kModificada},
        {"the other copy saved a new value", [](int32_t k) {
             return "UPDATE T04_60XDECLA SET T04_NOTFED = 'OTRO NOTARIO' WHERE T04_CSDE = " + std::to_string(k);
         },
         kModificada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Ejecutar("DELETE FROM T06_TERCEROS; DELETE FROM T04_60XDECLA; DELETE FROM T05_620DECLA; DELETE FROM T03_COMUNDECLA; "
                 "DELETE FROM T02_CONTRIBUYENTES");
        const int32_t csde = AbiertaYCambiada();
        Restaurar(c.cambio(csde));
        const auto antes = Tablas();
        guion_.Olvidar();
        guion_.Responder(ui::mb::No);
        EXPECT_FALSE(m->Aceptar());
        EXPECT_EQ(Tablas(), antes);
        const QStringList lineas = Lineas();
        ASSERT_GE(lineas.size(), 2);
        EXPECT_EQ(lineas[0], "La declaración no se ha guardado: no se ha grabado ningún dato.");
        EXPECT_EQ(lineas[1].toStdString(), c.motivo);
        EXPECT_EQ(oDecDatos60x().Referencia(), "CAMBIADA");
        EXPECT_EQ(oDecDatos60x().CSDE(), csde);
        EXPECT_TRUE(m->Modificado());
    }
}

// Yes takes the stored declaration in place of what was typed; once it is the one shown, a change
// of it is saved.
TEST_F(DosCopias, TheUserMayTakeTheDeclarationTheOtherCopyStored) {
    const int32_t csde = AbiertaYCambiada();
    Ejecutar("UPDATE T03_COMUNDECLA SET T03_REFERENCIA = 'DE LA OTRA' WHERE T03_CSDE = " + std::to_string(csde));
    guion_.Olvidar();
    guion_.Responder(ui::mb::Yes);
    EXPECT_FALSE(m->Aceptar());
    ASSERT_EQ(Lineas().size(), 3);
    EXPECT_EQ(Lineas()[2], "¿Desea volver a cargar los datos guardados? Se perderán los cambios que ha hecho.");
    EXPECT_EQ(guion_.Mostrados()[0].botones(), ui::mb::YesNo);
    EXPECT_EQ(guion_.Mostrados()[0].botonPorDefecto(), 2);
    EXPECT_EQ(oDecDatos60x().Referencia(), "DE LA OTRA");
    EXPECT_FALSE(m->Modificado());
    EXPECT_EQ(colSujetosPasivos().NumeroVivos(), 2);

    m->SalirTexto(Declaracion60X::Caja::Notfed, 0, "NOTARIO NUEVO");
    guion_.Olvidar();
    EXPECT_TRUE(m->Aceptar());
    EXPECT_TRUE(guion_.Mostrados().empty());
    EXPECT_EQ(Valor("Select T03_REFERENCIA || '/' || T04_NOTFED From T03_COMUNDECLA, T04_60XDECLA Where T03_CSDE = T04_CSDE"),
              "DE LA OTRA/NOTARIO NUEVO");
}

// A new declaration whose parties were linked to taxpayers that a restored backup gives to other
// people: nothing is saved, and Yes links each party again by its identity number.
TEST_F(DosCopias, PartiesOfANewDeclarationAreNotLinkedToOtherPeople) {
    Completa();
    Restaurar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '0000000' || T02_CSCO || 'X', T02_NOMBREC = 'OTRA PERSONA', "
              "T02_NUMSP = 0, T02_NUMTR = 0");
    const auto antes = Tablas();
    guion_.Olvidar();
    guion_.Responder(ui::mb::No);
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Tablas(), antes);
    ASSERT_EQ(Lineas().size(), 3);
    EXPECT_EQ(Lineas()[1].toStdString(), kEnlaces);
    EXPECT_EQ(Lineas()[2], "¿Desea enlazar de nuevo cada interviniente con el contribuyente de su NIF? Después pulse "
                           "otra vez Aceptar.");

    guion_.Olvidar();
    guion_.Responder(ui::mb::Yes);
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 0);
    guion_.Olvidar();
    EXPECT_TRUE(m->Aceptar());
    EXPECT_TRUE(guion_.Mostrados().empty());
    // Each party has its own taxpayer again, a new one made of the party's data, counted once;
    // the other people are not counted.
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    Sqlite f(bases_.Mod());
    for (const auto& fila : f.Filas("Select T02_DNIC, T02_NUMSP + T02_NUMTR From T06_TERCEROS, T02_CONTRIBUYENTES "
                                    "Where T06_CSCO = T02_CSCO And T06_CSDE = " + std::to_string(csde)))
        EXPECT_EQ(fila[1], "1.0") << fila[0];
    EXPECT_EQ(Guardadas(csde), (std::vector<std::string>{"S1 11111111H", "S2 22222222J", "T1 44444444A"}));
    EXPECT_EQ(f.Cuenta("T06_TERCEROS t, T02_CONTRIBUYENTES c Where t.T06_CSCO = c.T02_CSCO And t.T06_DNIT <> c.T02_DNIC"), 0);
    EXPECT_EQ(f.Valor("Select sum(T02_NUMSP + T02_NUMTR) From T02_CONTRIBUYENTES Where T02_CSCO <= 4"), "0.0");
}

// A stored party keeps the link it was saved with: a taxpayer whose identity number was changed
// in the register since (by this copy, before the declaration was opened) is no reason to refuse
// the declaration's later saves.
TEST_F(DosCopias, AStoredLinkToATaxpayerRenumberedLongBeforeStillSaves) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '99999999R' WHERE T02_CSCO = 1");
    Abierta(csde);
    m->SalirTexto(Declaracion60X::Caja::Referencia, 0, "CAMBIADA");
    guion_.Olvidar();
    EXPECT_TRUE(m->Aceptar());
    EXPECT_TRUE(guion_.Mostrados().empty());
    EXPECT_EQ(Valor("Select T03_REFERENCIA From T03_COMUNDECLA"), "CAMBIADA");
}

}  // namespace
