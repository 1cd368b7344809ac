// Aceptar of a 60X declaration while another copy of the program works on the same user database:
// a save never writes over what the other copy stored since this one loaded it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QFile>

#include "CopiaBase.h"
#include "Contribuyentes/ModeloConDatos.h"
#include "Formulario60X.h"
#include "Terceros/cTerDatos.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Intercambio.h"
#include "cliente/utilidades/Intercambio.h"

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
        Dejar("txtreferencia", "CAMBIADA");
        return csde;
    }
    // A copy of stored declaration csde, opened as Copiar opens it.
    void Copiada(int32_t csde) {
        Olvidar();
        cDecDatos60x& d = oDecDatos60x();
        d.ENTRADA("A"), d.MODO("D"), d.LISTA("C"), d.CSDE(csde);
        m.emplace();
        m->Abrir();
    }
    // The user of this copy changes taxpayer `csco` in his form and saves him.
    void CorregidoAqui(int32_t csco, const QString& dni, const QString& nombre = QString()) {
        cConDatos& r = oConDatos();
        r.MODO(QStringLiteral("C"));
        r.CSCO(csco);
        ModeloConDatos f(r);
        f.Cargar();
        f.Salir(QStringLiteral("txtdnic"), dni);
        if (!nombre.isEmpty()) f.Salir(QStringLiteral("txtnombrec"), nombre);
        guion_.Olvidar();
        ASSERT_TRUE(f.Aceptar());
        ASSERT_TRUE(guion_.Mostrados().empty());
        ASSERT_EQ(Valor("Select T02_DNIC From T02_CONTRIBUYENTES Where T02_CSCO = " + std::to_string(csco)), dni.toStdString());
    }
    // The user of this copy renames the first subject liable on the party form, opened from the
    // party list, and accepts: the form writes the name into his taxpayer.
    void RenombradoEnLaParte(const QString& nombre) {
        cTerDatos& t = oTerDatos();
        t = cTerDatos();
        t.CLAVEST(QStringLiteral("S"));
        t.CST(1);
        t.CargarTerceroTabla();
        t.MODO(QStringLiteral("C"));
        t.NOMBRET(nombre);
        ASSERT_EQ(t.GuardarTercero(), cTerDatos::Guardado);
        ASSERT_EQ(Valor("Select T02_NOMBREC From T02_CONTRIBUYENTES Where T02_CSCO = 1"), nombre.toStdString());
    }
    // The transferor of the open declaration is taxpayer 1 as well, the first subject liable's
    // person, as a declaration brought from an earlier installation may hold him.
    void TransmitenteElPrimero() {
        for (cTerceros* t : colTransmitentes().Vivos()) {
            if (t->CST() != 1) continue;
            const QString marca = t->CLAVEOPE().isEmpty() ? QStringLiteral("M") : t->CLAVEOPE();
            *t = Parte(1, kDni[0], marca, 1, 100);
        }
    }
    // The names the stored parties of taxpayer 1 in the last stored declaration carry, by role.
    std::string NombresDelPrimero() {
        return Valor("Select group_concat(T06_CLAVEST || ' ' || trim(T06_NOMBRET), ', ') From (Select * From T06_TERCEROS "
                     "Where T06_CSCO = 1 And T06_CSDE = (Select max(T03_CSDE) From T03_COMUNDECLA) Order By T06_CLAVEST)");
    }
    // The user of this copy imports a file whose one line replaces taxpayer 1 under another name.
    void SustituidoAlImportar(const QString& nombre) {
        RegistroContribuyente r = prueba::Contribuyente();
        r.DNI = kDni[0];
        r.NOMBRE = nombre;
        r.Ajustar();
        const QString ruta = QString::fromStdString(bases_.Ruta("Contri.txt"));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(std::get<QByteArray>(intercambio::Linea(r)));
        f.close();
        ASSERT_EQ(ImportarContribuyentes(ruta, true).Sustituidos, 1);
        ASSERT_EQ(Valor("Select T02_NOMBREC From T02_CONTRIBUYENTES Where T02_CSCO = 1"), nombre.toStdString());
    }
    // The register as the party form leaves it beside the parties of Completa: each taxpayer with
    // the name his party took from him.
    void PadronDeLasPartes() {
        Ejecutar("DELETE FROM T06_TERCEROS; DELETE FROM T04_60XDECLA; DELETE FROM T05_620DECLA; DELETE FROM T03_COMUNDECLA; "
                 "DELETE FROM T02_CONTRIBUYENTES");
        Padron();
        Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = 'NOMBRE ' || T02_DNIC");
    }
    // The taxpayer subject liable `cst` (the first when not said) of the last stored declaration
    // is linked to: his key ("nuevo" for one written after the register of PadronDeLasPartes) and
    // his identity number.
    std::string EnlaceDelPrimero(int cst = 1) {
        return Valor("Select (Case When T06_CSCO <= 4 Then T06_CSCO Else 'nuevo' End) || ' ' || coalesce((Select "
                     "T02_DNIC From T02_CONTRIBUYENTES Where T02_CSCO = T06_CSCO), '-') From T06_TERCEROS Where "
                     "T06_CLAVEST = 'S' And T06_CST = " + std::to_string(cst) +
                     " And T06_CSDE = (Select max(T03_CSDE) From T03_COMUNDECLA)");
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
         kEnlaces},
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
        {"the other copy saved another amount", [](int32_t k) {
             return "UPDATE T04_60XDECLA SET T04_VALORD = 2000 WHERE T04_CSDE = " + std::to_string(k);
         },
         kModificada},
        {"the other copy saved another percentage", [](int32_t k) {
             return "UPDATE T04_60XDECLA SET T04_TIPOIMP = 3 WHERE T04_CSDE = " + std::to_string(k);
         },
         kModificada},
        {"the other copy saved another date", [](int32_t k) {
             return "UPDATE T03_COMUNDECLA SET T03_FECHADT = 20100616 WHERE T03_CSDE = " + std::to_string(k);
         },
         kModificada},
        {"the other copy added a party", [](int32_t k) {
             return "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, "
                    "T06_NOMBRET, T06_PPARTI) VALUES (" + std::to_string(k) + ", 'T', 2, 4, 'O', '55555555K', "
                    "'NOMBRE 55555555K', 0)";
         },
         kModificada},
        {"the other copy changed a party's share", [](int32_t k) {
             return "UPDATE T06_TERCEROS SET T06_PPARTI = 60 WHERE T06_CLAVEST = 'S' AND T06_CST = 1 AND T06_CSDE = " +
                    std::to_string(k);
         },
         kModificada},
        {"the other copy removed a party", [](int32_t k) {
             return "DELETE FROM T06_TERCEROS WHERE T06_CLAVEST = 'S' AND T06_CST = 2 AND T06_CSDE = " + std::to_string(k);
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

    Dejar("txtnotfed", "NOTARIO NUEVO");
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
    Dejar("txtreferencia", "CAMBIADA");
    guion_.Olvidar();
    EXPECT_TRUE(m->Aceptar());
    EXPECT_TRUE(guion_.Mostrados().empty());
    EXPECT_EQ(Valor("Select T03_REFERENCIA From T03_COMUNDECLA"), "CAMBIADA");
}

// What this copy or another one does to the taxpayer of a party between the opening of a
// declaration and its Aceptar, for each kind of save. A correction of his identity number (or of
// his name and number, here) keeps him the party's person: the declaration is saved, its party
// still linked to him, nothing said. A key that another copy gave to someone else, deleted, or
// that a restored register gives to other people is refused with nothing stored; Yes links those
// parties again by identity number, and the next Aceptar saves, with no person written twice.
TEST_F(DosCopias, ASaveChecksWhomThePartiesTaxpayerKeysNameAgainstWhatItLoaded) {
    enum class Guardado { Nueva, Copia, Reguardada };
    struct Cambio {
        const char* que;
        std::function<void()> hacer;
        bool rechazado;
        int32_t contribuyentes;  // stored in the end
        const char* enlace;      // the first subject liable's taxpayer (EnlaceDelPrimero)
        const char* segundo = nullptr;  // the second's, when the row looks at it
        std::function<void()> antes = {};  // done before the declaration is opened, or typed when new
        const char* nombres = nullptr;     // NombresDelPrimero, when the row looks at them
    };
    const std::vector<Cambio> cambios = {
        {"his identity number corrected here", [&] { CorregidoAqui(1, QStringLiteral("87654321X")); }, false, 4,
         "1 87654321X"},
        {"his identity number and name corrected here",
         [&] { CorregidoAqui(1, QStringLiteral("87654321X"), QStringLiteral("NOMBRE CORREGIDO")); }, false, 4,
         "1 87654321X"},
        // A name this copy wrote on the party form or by an import is his too: another copy's later
        // change of his number alone, or of his name alone, still leaves him the party's person.
        {"renamed on the party form, then his number changed by another copy",
         [&] {
             RenombradoEnLaParte(QStringLiteral("NOMBRE DE LA PARTE"));
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X' WHERE T02_CSCO = 1");
         },
         false, 4, "1 87654321X"},
        {"renamed on the party form, then his name changed by another copy",
         [&] {
             RenombradoEnLaParte(QStringLiteral("NOMBRE DE LA PARTE"));
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = 'OTRO NOMBRE' WHERE T02_CSCO = 1");
         },
         false, 4, "1 11111111H"},
        // Held in both roles, the rename on one role's form is the person's in the other too.
        {"held in both roles, renamed on the party form, then his number changed by another copy",
         [&] {
             TransmitenteElPrimero();
             RenombradoEnLaParte(QStringLiteral("NOMBRE DE LA PARTE"));
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X' WHERE T02_CSCO = 1");
         },
         false, 4, "1 87654321X", nullptr, {}, "S NOMBRE DE LA PARTE, T NOMBRE DE LA PARTE"},
        {"replaced by an import under another name, then his number changed by another copy",
         [&] {
             SustituidoAlImportar(QStringLiteral("NOMBRE IMPORTADO"));
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X' WHERE T02_CSCO = 1");
         },
         false, 4, "1 87654321X"},
        {"replaced by an import under another name, then his name changed by another copy",
         [&] {
             SustituidoAlImportar(QStringLiteral("NOMBRE IMPORTADO"));
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = 'OTRO NOMBRE' WHERE T02_CSCO = 1");
         },
         false, 4, "1 11111111H"},
        {"his identity number corrected by another copy",
         [&] { Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X' WHERE T02_CSCO = 1"); }, false, 4,
         "1 87654321X"},
        {"the register restored under it with the same people", [&] { Restaurar("SELECT 1"); }, false, 4, "1 11111111H"},
        {"the register restored under it with his number corrected",
         [&] { Restaurar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X' WHERE T02_CSCO = 1"); }, false, 4,
         "1 87654321X"},
        {"his key given to someone else by another copy",
         [&] {
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '99999999R', T02_NOMBREC = 'OTRA PERSONA' "
                      "WHERE T02_CSCO = 1");
         },
         true, 5, "nuevo 11111111H"},
        {"the taxpayer deleted by another copy", [&] { Ejecutar("DELETE FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 1"); },
         true, 4, "nuevo 11111111H"},
        {"the register restored under it with other people",
         [&] {
             Restaurar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '0000000' || T02_CSCO || 'X', "
                       "T02_NOMBREC = 'OTRA PERSONA'");
         },
         true, 7, "nuevo 11111111H"},
        // The remedy links again only the parties whose links no longer hold: the second subject
        // liable, whose taxpayer this copy corrected, keeps his key and no one is written for him.
        {"the taxpayer deleted by another copy, the second's number corrected here",
         [&] {
             Ejecutar("DELETE FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 1");
             CorregidoAqui(2, QStringLiteral("87654321X"));
         },
         true, 4, "nuevo 11111111H", "2 87654321X"},
        // Relinked, a party's link names the person it is linked to now: the next Aceptar saves.
        {"his number and name changed by another copy before and after the opening",
         [&] {
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '99999999R', T02_NOMBREC = 'OTRA VEZ' WHERE T02_CSCO = 1");
         },
         true, 5, "nuevo 11111111H", nullptr,
         [&] {
             Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X', T02_NOMBREC = 'OTRO NOMBRE' WHERE "
                      "T02_CSCO = 1");
         }},
    };
    const std::pair<Guardado, const char*> guardados[] = {
        {Guardado::Nueva, "a new declaration"}, {Guardado::Copia, "a copy"}, {Guardado::Reguardada, "a resave"}};
    for (const auto& [guardado, como] : guardados) {
        for (const Cambio& c : cambios) {
            SCOPED_TRACE(std::string(como) + ", " + c.que);
            PadronDeLasPartes();
            if (guardado != Guardado::Nueva) {
                Completa();
                ASSERT_TRUE(m->Aceptar());
                if (c.antes) c.antes();
                const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
                if (guardado == Guardado::Copia) {
                    Copiada(csde);
                } else {
                    Abierta(csde);
                    Dejar("txtreferencia", "CAMBIADA");
                }
            } else {
                if (c.antes) c.antes();
                Completa();
            }
            const int declaraciones = Cuenta("T03_COMUNDECLA");
            c.hacer();
            const auto antes = Tablas();
            guion_.Olvidar();
            if (c.rechazado) guion_.Responder(ui::mb::No);
            const bool hecho = m->Aceptar();
            if (c.rechazado) {
                EXPECT_FALSE(hecho);
                EXPECT_EQ(Tablas(), antes);
                const QStringList lineas = Lineas();
                ASSERT_GE(lineas.size(), 2);
                EXPECT_EQ(lineas[1].toStdString(), kEnlaces);
                guion_.Olvidar();
                guion_.Responder(ui::mb::Yes);
                EXPECT_FALSE(m->Aceptar());
                guion_.Olvidar();
                EXPECT_TRUE(m->Aceptar());
            } else {
                EXPECT_TRUE(hecho);
            }
            EXPECT_TRUE(guion_.Mostrados().empty());
            EXPECT_EQ(Cuenta("T03_COMUNDECLA"), declaraciones + (guardado == Guardado::Reguardada ? 0 : 1));
            EXPECT_EQ(EnlaceDelPrimero(), c.enlace);
            if (c.segundo) {
                EXPECT_EQ(EnlaceDelPrimero(2), c.segundo);
            }
            if (c.nombres) {
                EXPECT_EQ(NombresDelPrimero(), c.nombres);
            }
            EXPECT_EQ(Cuenta("T02_CONTRIBUYENTES"), c.contribuyentes);
            EXPECT_EQ(Valor("Select count(*) - count(distinct T02_DNIC) From T02_CONTRIBUYENTES"), "0");
        }
    }
}

// Copiar after the taxpayer's identity number was corrected, in this copy or in another one (or in
// the installation the data copy brought the declaration from): the copy is saved, its party
// linked to the same taxpayer, and no second taxpayer is written.
TEST_F(DosCopias, ACopyOfADeclarationWhosePartyWasCorrectedSincePlainlySaves) {
    const std::pair<const char*, std::function<void()>> correcciones[] = {
        {"here", [&] { CorregidoAqui(1, QStringLiteral("87654321X")); }},
        {"by another copy", [&] { Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = '87654321X' WHERE T02_CSCO = 1"); }},
    };
    for (const auto& [donde, corregir] : correcciones) {
        SCOPED_TRACE(donde);
        PadronDeLasPartes();
        Completa();
        ASSERT_TRUE(m->Aceptar());
        const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
        corregir();
        Copiada(csde);
        guion_.Olvidar();
        EXPECT_TRUE(m->Aceptar());
        EXPECT_TRUE(guion_.Mostrados().empty());
        EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 2);
        EXPECT_EQ(EnlaceDelPrimero(), "1 87654321X");
        EXPECT_EQ(Cuenta("T02_CONTRIBUYENTES"), 4);
        EXPECT_EQ(Guardadas(csde + 1), Guardadas(csde));
    }
}

}  // namespace
