// The rules of the presenter form without its window: the check with its messages and boxes, the
// save and its refusals, Aceptar, the fields and the address block as the presenter uses it.
#include "Presentadores.h"

#include "Presentadores/ModeloPreDatos.h"
#include "comun/DejarCodigo.h"

namespace {

using prueba::Dejar;

using prueba::kDni1;
using prueba::kDni2;
using prueba::kDni3;
using Salida = ModeloDomicilio::Salida;

class Modelo : public prueba::ConPresentadores {
protected:
    // The model of the form, as the form loads it.
    std::unique_ptr<ModeloPreDatos> Cargado() {
        auto m = std::make_unique<ModeloPreDatos>();
        m->Cargar();
        return m;
    }
    // The box the model asked the focus for since it was last asked: one, or none.
    template <class M>
    static std::vector<QString> Enfocados(M& m) {
        const QString control = m.TomarFoco();
        return control.isEmpty() ? std::vector<QString>{} : std::vector<QString>{control};
    }
};

TEST_F(Modelo, EachRuleOfTheCheckShowsItsMessageAndFocusesItsBox) {
    struct Caso {
        const char* que;
        std::function<void(cPreDatos&)> cambiar;
        int mensaje;
        const char* caja;
    };
    const std::vector<Caso> casos = {
        {"identity number of zeros", [](cPreDatos& r) { r.DNIP(QStringLiteral("0000000")); }, 325, "txtdnip"},
        {"wrong check letter", [](cPreDatos& r) { r.DNIP(QStringLiteral("12345678A")); }, 325, "txtdnip"},
        {"no name", [](cPreDatos& r) { r.NOMBREP(QString()); }, 30, "txtnombrep"},
        {"no street", [](cPreDatos& r) { r.DOMICILIOP(QString()); }, 31, "txtdomiciliop"},
        {"home province without municipality code", [](cPreDatos& r) { r.CODMUNP(QString()); }, 40, "txtcodmunp"},
        {"other province without municipality name",
         [](cPreDatos& r) {
             r.CODPROVP(QStringLiteral("05"));
             r.CODMUNP(QString());
             r.CODPOSP(QStringLiteral("05001"));
         },
         38, "txtnommunp"},
        {"no postal code", [](cPreDatos& r) { r.CODPOSP(QString()); }, 36, "txtcodposp"},
        {"postal code of another province", [](cPreDatos& r) { r.CODPOSP(QStringLiteral("48001")); }, 33, "txtcodposp"},
        {"postal code ending in 000", [](cPreDatos& r) { r.CODPOSP(QStringLiteral("20000")); }, 35, "txtcodposp"},
        {"telephone of eight digits", [](cPreDatos& r) { r.TELEFONOP(QStringLiteral("94312345")); }, 271, "txttelefonop"},
        {"telephone of zeros", [](cPreDatos& r) { r.TELEFONOP(QStringLiteral("000000000")); }, 272, "txttelefonop"},
    };
    for (const Caso& c : casos) {
        Nuevo();
        c.cambiar(oPreDatos());
        mensajes_.Olvidar();
        ModeloPreDatos m;
        EXPECT_FALSE(m.ValidarCampos(true)) << c.que;
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << c.que;
        const ui::Mensaje& mensaje = mensajes_.Mostrados()[0];
        EXPECT_EQ(IdDe(mensaje.texto), c.mensaje) << c.que;
        EXPECT_EQ(mensaje.titulo, "Quelvaro") << c.que;
        EXPECT_EQ(mensaje.estilo, ui::mb::Information | ui::mb::OKOnly) << c.que;
        EXPECT_EQ(Enfocados(m), std::vector<QString>{QLatin1String(c.caja)}) << c.que;
    }
    // The valid presenter and the other valid forms pass without a message.
    for (auto cambiar : std::vector<std::function<void(cPreDatos&)>>{
             [](cPreDatos&) {},
             [](cPreDatos& r) { r.TELEFONOP(QStringLiteral("943123456")); },
             [](cPreDatos& r) {
                 r.CODPROVP(QStringLiteral("05"));
                 r.CODMUNP(QString());
                 r.NOMMUNP(QStringLiteral("AVILA"));
                 r.CODPOSP(QStringLiteral("05001"));
             }}) {
        Nuevo();
        cambiar(oPreDatos());
        mensajes_.Olvidar();
        EXPECT_TRUE(ModeloPreDatos().ValidarCampos(true));
        EXPECT_TRUE(mensajes_.Mostrados().empty());
    }
}

// The check a declaration runs before it is saved or printed: the message alone.
TEST_F(Modelo, TheDeclarationCheckShowsTheMessageMovesNoFocusAndOpensNoWindow) {
    Nuevo();
    oPreDatos().NOMBREP(QString());
    ModeloPreDatos m;
    EXPECT_FALSE(m.ValidarCampos(false));
    EXPECT_EQ(Mostrados(), std::vector<int>{30});
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, "Quelvaro");
    EXPECT_TRUE(Enfocados(m).empty());
    EXPECT_TRUE(ui::Formularios().Cargados().empty());
    // In Basque the Basque text.
    Idioma("E");
    mensajes_.Olvidar();
    EXPECT_FALSE(ModeloPreDatos().ValidarCampos(false));
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, LoadResString(10030));
}

TEST_F(Modelo, ARefusedSaveSaysWhyAndKeepsTheFormOpen) {
    Guardado(3, kDni1);
    Guardado(8, kDni2);
    // A new presenter with the identity number of a stored one.
    Nuevo(kDni1);
    auto m = Cargado();
    ASSERT_TRUE(m->Salir(QStringLiteral("txtnombrep"), QStringLiteral("OTRO")));
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Mostrados(), std::vector<int>{269});
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(266));
    EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::Information);
    EXPECT_EQ(Filas(), 2);

    // A stored presenter whose identity number is changed to another's.
    mensajes_.Olvidar();
    oPreDatos().MODO(QStringLiteral("C"));
    oPreDatos().CSPR(3);
    m = Cargado();
    ASSERT_TRUE(m->Salir(QStringLiteral("txtdnip"), kDni2));
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Mostrados(), std::vector<int>{270});
    EXPECT_EQ(Columna(3, "T01_DNIP"), kDni1.toStdString());
}

// Another copy of the program deleted the presenter meanwhile: the save writes nothing, and the
// user is told so instead of seeing the form close as if it had been saved.
TEST_F(Modelo, ASaveThatWroteNothingIsToldAndTheFormStays) {
    Guardado(3, kDni1);
    oPreDatos().MODO(QStringLiteral("C"));
    oPreDatos().CSPR(3);
    auto m = Cargado();
    ASSERT_TRUE(m->Salir(QStringLiteral("txtnombrep"), QStringLiteral("OTRO")));
    Mod().Ejecutar("DELETE FROM T01_PRESENTADORES");
    EXPECT_FALSE(m->Aceptar());
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(266));
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.contains(QStringLiteral("No se han guardado")));
    EXPECT_EQ(Filas(), 0);
}

TEST_F(Modelo, AceptarWithNothingChangedChecksAndSavesNothing) {
    Guardado(3, kDni1);
    Mod().Ejecutar("UPDATE T01_PRESENTADORES SET T01_CODPOSP = 48001");
    oPreDatos().MODO(QStringLiteral("C"));
    oPreDatos().CSPR(3);
    auto m = Cargado();
    // The stored postal code breaks a rule: Aceptar cannot leave until it is corrected.
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Mostrados(), std::vector<int>{33});
    EXPECT_EQ(Enfocados(*m), std::vector<QString>{QStringLiteral("txtcodposp")});

    // A valid stored presenter: the check passes, and nothing is written.
    Mod().Ejecutar("UPDATE T01_PRESENTADORES SET T01_CODPOSP = 20069");
    m = Cargado();
    Mod().Ejecutar("UPDATE T01_PRESENTADORES SET T01_NOMBREP = 'CAMBIADO FUERA'");
    mensajes_.Olvidar();
    EXPECT_FALSE(m->Modificado());
    EXPECT_TRUE(m->Aceptar());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Columna(3, "T01_NOMBREP"), "CAMBIADO FUERA");
}

TEST_F(Modelo, ANewPresenterSavedFromTheListBecomesTheListsCurrentOne) {
    Guardado(3, kDni1);
    for (const char* lista : {"", "S"}) {
        Nuevo(*lista ? kDni2 : kDni3);
        oPreDatos().LISTA(QLatin1String(lista));
        oPreLista().CSPR(3);
        auto m = Cargado();
        ASSERT_TRUE(m->Salir(QStringLiteral("txttelefonop"), QStringLiteral("943000111")));
        EXPECT_TRUE(m->Aceptar()) << lista;
        const int32_t nuevo = oPreDatos().ObtenerCodigoPresentador(oPreDatos().DNIP());
        ASSERT_GT(nuevo, 3) << lista;
        EXPECT_EQ(oPreLista().CSPR(), *lista ? nuevo : 3) << lista;
        EXPECT_EQ(Columna(nuevo, "T01_TELEFONOP"), "943000111");
        EXPECT_EQ(m->VolverALista(), *lista == 'S');
        EXPECT_EQ(oPreLista().ENTRADA(), *lista ? "P" : "");
    }
}

TEST_F(Modelo, ATelephoneOfZerosIsTakenShownEmptyAndRefusedUntilEmptied) {
    Nuevo();
    auto m = Cargado();
    const QString telefono = QStringLiteral("txttelefonop");
    EXPECT_TRUE(m->Salir(telefono, QStringLiteral("000000000")));
    EXPECT_EQ(oPreDatos().TELEFONOP(), "000000000");
    EXPECT_EQ(m->Mostrado(telefono), "");
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Mostrados(), std::vector<int>{272});
    EXPECT_EQ(Enfocados(*m), std::vector<QString>{telefono});
    // Leaving the box as it shows, empty, empties the telephone.
    EXPECT_TRUE(m->Salir(telefono, QString()));
    EXPECT_EQ(oPreDatos().TELEFONOP(), "");
    EXPECT_TRUE(m->Aceptar());
    EXPECT_EQ(Filas(), 1);
}

TEST_F(Modelo, PlainBoxesTakeTheirTextAsTypedAndTheNumberAsANumber) {
    Nuevo();
    auto m = Cargado();
    EXPECT_FALSE(m->Modificado());
    EXPECT_FALSE(m->Salir(QStringLiteral("txtdnip"), kDni1));
    EXPECT_FALSE(m->Modificado());
    EXPECT_TRUE(m->Salir(QStringLiteral("txtmanop"), QStringLiteral(" IZ")));
    EXPECT_EQ(oPreDatos().MANOP(), " IZ");
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnumerop")), "");
    EXPECT_TRUE(m->Salir(QStringLiteral("txtnumerop"), QStringLiteral("0012")));
    EXPECT_EQ(oPreDatos().NUMEROP(), 12);
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnumerop")), "12");
    EXPECT_FALSE(m->Salir(QStringLiteral("txtnumerop"), QStringLiteral("12")));
    EXPECT_TRUE(m->Salir(QStringLiteral("txtnumerop"), QString()));
    EXPECT_EQ(oPreDatos().NUMEROP(), 0);
}

TEST_F(Modelo, ANewPresenterShowsStreetTypeCLAndTheHomeProvince) {
    Nuevo();
    auto m = Cargado();
    const ModeloDomicilio& d = m->Domicilio();
    EXPECT_EQ(d.Mostrado(CajaDomicilio::Via), "CL");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreVia), "Calle");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodProv), "20");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreProv), "ARVENZA");
    EXPECT_TRUE(d.Editable(CajaDomicilio::CodMun));
    EXPECT_FALSE(d.Editable(CajaDomicilio::NombreMun));
    EXPECT_TRUE(d.MunicipioHabilitado());
    Idioma("E");
    m = Cargado();
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreVia), "Kalea");
}

TEST_F(Modelo, AStoredPresenterShowsTheNameOfItsMunicipalityCode) {
    Guardado(3, kDni1);
    oPreDatos().MODO(QStringLiteral("C"));
    oPreDatos().CSPR(3);
    auto m = Cargado();
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::CodMun), "69");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreMun), "Arvenza");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::CodPos), "20069");
    EXPECT_EQ(m->Mostrado(QStringLiteral("txttelefonop")), "943123456");
    EXPECT_FALSE(m->Modificado());
}

TEST_F(Modelo, ProvinceCodes) {
    Nuevo();
    oPreDatos().NOMMUNP(QStringLiteral("VIEJO"));
    auto m = Cargado();
    ModeloDomicilio& d = m->Domicilio();
    // A code no province has opens the list; "00" is then dropped from the box.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("00")), Salida::AbrirLista);
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodProv), "");
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("99")), Salida::AbrirLista);
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodProv), "99");
    EXPECT_EQ(oPreDatos().CODPROVP(), "20");
    EXPECT_FALSE(m->Modificado());
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("20")), Salida::Nada);

    // Another province drops the municipality code and name and opens the name.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("05")), Salida::Tomado);
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(oPreDatos().CODPROVP(), "05");
    EXPECT_EQ(oPreDatos().CODMUNP(), "");
    EXPECT_EQ(oPreDatos().NOMMUNP(), "");
    d.Presentar();
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreProv), "ÁVILA");
    EXPECT_FALSE(d.Editable(CajaDomicilio::CodMun));
    EXPECT_TRUE(d.Editable(CajaDomicilio::NombreMun));
    EXPECT_FALSE(d.MunicipioHabilitado());
    EXPECT_FALSE(d.SalirTexto(CajaDomicilio::NombreProv, QStringLiteral("X")));
    EXPECT_TRUE(d.SalirTexto(CajaDomicilio::NombreMun, QStringLiteral("AVILA")));
    EXPECT_EQ(oPreDatos().NOMMUNP(), "AVILA");

    // Choosing the home province again keeps a municipality code and drops the name.
    oPreDatos().CODMUNP(QStringLiteral("69"));
    d.ElegirProvincia(QStringLiteral("c20"), QStringLiteral("ARVENZA"));
    EXPECT_EQ(oPreDatos().CODPROVP(), "20");
    EXPECT_EQ(oPreDatos().CODMUNP(), "69");
    EXPECT_EQ(oPreDatos().NOMMUNP(), "");
    EXPECT_FALSE(d.SalirTexto(CajaDomicilio::NombreMun, QStringLiteral("X")));
    // A province chosen from the list takes its code with two digits.
    d.ElegirProvincia(QStringLiteral("c1"), QStringLiteral("ÁLAVA"));
    EXPECT_EQ(oPreDatos().CODPROVP(), "01");
    EXPECT_EQ(oPreDatos().CODMUNP(), "");
}

TEST_F(Modelo, MunicipalityCodes) {
    Nuevo();
    oPreDatos().CODMUNP(QString());
    auto m = Cargado();
    ModeloDomicilio& d = m->Domicilio();
    // An empty code opens the list on its first item.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Municipios, QString()), Salida::AbrirLista);
    EXPECT_EQ(d.ElementoAlAbrir(ListaDomicilio::Municipios), 1);
    // A code typed in stores the name found for it.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Municipios, QStringLiteral("69")), Salida::Tomado);
    EXPECT_EQ(oPreDatos().CODMUNP(), "69");
    EXPECT_EQ(oPreDatos().NOMMUNP(), "Arvenza");
    EXPECT_EQ(Dejar(d, ListaDomicilio::Municipios, QStringLiteral("69")), Salida::Nada);
    // The list opens on the municipality shown.
    EXPECT_EQ(d.Listas().municipios.Elementos()[d.ElementoAlAbrir(ListaDomicilio::Municipios) - 1].clave, "c69");
    // A code nobody has opens the list; the code stays and the name goes.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Municipios, QStringLiteral("2")), Salida::AbrirLista);
    EXPECT_EQ(oPreDatos().CODMUNP(), "69");
    EXPECT_EQ(oPreDatos().NOMMUNP(), "");
    // One chosen from the list is saved by its code only.
    d.ElegirMunicipio(QStringLiteral("c84"), QStringLiteral("Santa Olaia de Arvenza"));
    EXPECT_EQ(oPreDatos().CODMUNP(), "84");
    EXPECT_EQ(oPreDatos().NOMMUNP(), "");
    d.Presentar();
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreMun), "Santa Olaia de Arvenza");
    EXPECT_TRUE(m->ValidarCampos(true));
}

TEST_F(Modelo, StreetTypes) {
    Nuevo();
    auto m = Cargado();
    ModeloDomicilio& d = m->Domicilio();
    EXPECT_EQ(Dejar(d, ListaDomicilio::Vias, QStringLiteral("CL")), Salida::Nada);
    // An unknown code opens the list, every time it is left.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Vias, QStringLiteral("XX")), Salida::AbrirLista);
    EXPECT_EQ(Dejar(d, ListaDomicilio::Vias, QStringLiteral("XX")), Salida::AbrirLista);
    EXPECT_EQ(oPreDatos().VIAP(), "CL");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreVia), "");
    EXPECT_EQ(d.ElementoAlAbrir(ListaDomicilio::Vias), 1);
    EXPECT_FALSE(m->Modificado());
    EXPECT_EQ(Dejar(d, ListaDomicilio::Vias, QStringLiteral("PZ")), Salida::Tomado);
    EXPECT_EQ(oPreDatos().VIAP(), "PZ");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreVia), "Plaza");
    d.ElegirVia(QStringLiteral("AV"), QStringLiteral("Avenida"));
    EXPECT_EQ(oPreDatos().VIAP(), "AV");
    EXPECT_EQ(d.Listas().vias.Elementos()[d.ElementoAlAbrir(ListaDomicilio::Vias) - 1].clave, "AV");
}

TEST_F(Modelo, PostalCodesOfTheHomeProvince) {
    struct Caso {
        const char* codigo;
        int mensaje;  // 0 passes
    };
    for (const Caso& c : {Caso{"20069", 0}, Caso{"20001", 0}, Caso{"48001", 33}, Caso{"20000", 35}, Caso{"", 36}}) {
        Nuevo();
        auto m = Cargado();
        m->Domicilio().SalirTexto(CajaDomicilio::CodPos, QLatin1String(c.codigo));
        mensajes_.Olvidar();
        EXPECT_EQ(m->ValidarCampos(true), c.mensaje == 0) << c.codigo;
        EXPECT_EQ(Mostrados(), c.mensaje ? std::vector<int>{c.mensaje} : std::vector<int>{}) << c.codigo;
    }
}

}  // namespace
