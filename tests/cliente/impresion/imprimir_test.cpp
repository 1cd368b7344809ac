// The print window's rules and its print run, without the window: the options it starts with,
// what each choice does, which pages the run prints in which order, and what it leaves behind.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Declaraciones/cDecLista.h"
#include "General/Compartido.h"
#include "General/cImOf.h"
#include "Impreso620.h"
#include "Pdf.h"
#include "Impresion/Anexo.h"
#include "Impresion/AvanceImpresion.h"
#include "Impresion/Cabecera.h"
#include "Impresion/ImpresionDeclaracion.h"
#include "Terceros/ColeccionTerceros.h"
#include "Terceros/TercerosDeclaracion.h"
#include "comun/TerceroEnMemoria.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "impresora/Printers.h"
#include "ui/Mensajes.h"

namespace {

using impresora::Primitiva;

// What a run tells its window, in order; at its end, how many messages had been shown by then.
struct Avisos : AvanceImpresion {
    explicit Avisos(const ui::GuionMensajes& m) : mensajes(m) {}
    void Empezar() override { dichos << QStringLiteral("empieza"); }
    void Avanzar(const QString& texto) override { dichos << texto; }
    void Terminar() override { dichos << QStringLiteral("termina tras %1 mensajes").arg(mensajes.Mostrados().size()); }

    const ui::GuionMensajes& mensajes;
    QStringList dichos;
};

class Tirada : public Impreso620 {
protected:
    Tirada() {
        oDecDatos60x().CSPR(0);
        oDecDatos620().CSPR(0);
        Abrir("60A", "A");
    }
    ~Tirada() override {
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
    }

    // As an opener leaves things: the declaration to print and its own code.
    void Abrir(const char* modelo, const char* entrada) {
        oImOf() = cImOf();
        oImOf().CSDE(kCsde);
        oImOf().MODELO(QLatin1String(modelo));
        oImOf().ENTRADA(QLatin1String(entrada));
        if (QLatin1String(modelo) != QLatin1String("620")) oDecDatos60x().MODELO(QLatin1String(modelo));
        modelo_ = ModeloImOf();
        modelo_.Cargar();
    }
    // Parties of the open declaration: n of a role, those numbered in `borradas` marked deleted.
    static void Partes(ColeccionTerceros& c, int n, std::initializer_list<int> borradas = {}) {
        c.Nothing();
        for (int i = 1; i <= n; ++i) {
            const bool borrada = std::find(borradas.begin(), borradas.end(), i) != borradas.end();
            c.Add(Parte(static_cast<int16_t>(i), QStringLiteral("DNI%1").arg(i, 2, 10, QLatin1Char('0')),
                        borrada ? QStringLiteral("E") : QString()));
        }
    }

    // Each job of the run: the copy code of a form page, "+" for an annex page.
    QStringList Trabajos(size_t desde = 0) const {
        QStringList r;
        const auto& trabajos = grabacion->Trabajos();
        for (size_t i = desde; i < trabajos.size(); ++i) {
            if (Tiene(trabajos[i], QStringLiteral("Inprimakiaren eraskina"))) {
                r << QStringLiteral("+");
                continue;
            }
            QString codigo = QStringLiteral("?");
            for (const char* c : {"BO", "IF", "AD", "IT", "RE", "BA"})
                if (Tiene(trabajos[i], TextoEjemplar(QLatin1String(c)))) codigo = QLatin1String(c);
            r << codigo;
        }
        return r;
    }
    // The identity numbers an annex page lists, top to bottom.
    static QStringList Listados(const impresora::Trabajo& t) {
        std::vector<Primitiva> dnis;
        for (const Primitiva& d : DelTipo(t, Tipo::Texto))
            if (d.texto.startsWith(QLatin1String("DNI")) && d.texto.size() == 5) dnis.push_back(d);
        std::sort(dnis.begin(), dnis.end(), [](const auto& a, const auto& b) { return a.y1 < b.y1; });
        QStringList r;
        for (const auto& d : dnis) r << d.texto;
        return r;
    }

    impresora::ListaImpresoras impresoras_{{QStringLiteral("Oficina")}};
    ui::GuionMensajes mensajes_;
    ModeloImOf modelo_;
};

// Every opening starts with the official form, every copy and the presenter when there is one;
// the 620 has no registry copy.
TEST_F(Tirada, OpcionesAlAbrir) {
    const ControlesImOf& c = modelo_.Controles();
    EXPECT_TRUE(c.oficial);
    EXPECT_FALSE(c.presentadorHabilitado);
    EXPECT_FALSE(c.conPresentador);
    EXPECT_EQ(c.habilitada, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(c.marcada, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_TRUE(c.aceptarHabilitado);
    EXPECT_EQ(oImOf().TIPOIMP(), "O");
    EXPECT_EQ(oImOf().COPIAREG(), "X");

    oDecDatos620().CSPR(3);
    oDecDatos620().MONEDA(QStringLiteral("P"));
    Abrir("620", "B");
    EXPECT_TRUE(c.presentadorHabilitado);
    EXPECT_TRUE(c.conPresentador);
    EXPECT_EQ(oImOf().MONEDA(), "P");
    EXPECT_EQ(c.habilitada, (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_EQ(c.marcada, (std::array<bool, 5>{true, true, true, false, true}));
}

// Aceptar is open while any copy is chosen or the draft is; for the 620 the registry flag,
// still set from loading, does not count. The draft unticks and closes every box, the official
// form ticks them all again.
TEST_F(Tirada, AceptarYBorrador) {
    for (const char* modelo : {"60A", "620"}) {
        SCOPED_TRACE(modelo);
        Abrir(modelo, "A");
        for (const CopiaImOf copia : {CopiaImOf::Informatica, CopiaImOf::Administracion, CopiaImOf::Interesado,
                                      CopiaImOf::Registro, CopiaImOf::Banco})
            modelo_.MarcarCopia(copia, false);
        EXPECT_FALSE(modelo_.Controles().aceptarHabilitado);
        modelo_.MarcarCopia(CopiaImOf::Interesado, true);
        EXPECT_TRUE(modelo_.Controles().aceptarHabilitado);
    }
    Abrir("620", "B");
    for (const CopiaImOf copia :
         {CopiaImOf::Informatica, CopiaImOf::Administracion, CopiaImOf::Interesado, CopiaImOf::Banco})
        modelo_.MarcarCopia(copia, false);
    EXPECT_EQ(oImOf().COPIAREG(), "X");
    EXPECT_FALSE(modelo_.Controles().aceptarHabilitado);

    Abrir("60A", "A");
    modelo_.ElegirOficial(false);
    EXPECT_EQ(modelo_.Controles().habilitada, (std::array<bool, 5>{}));
    EXPECT_EQ(modelo_.Controles().marcada, (std::array<bool, 5>{}));
    EXPECT_TRUE(modelo_.Controles().aceptarHabilitado);
    modelo_.ElegirOficial(true);
    EXPECT_EQ(modelo_.Controles().marcada, (std::array<bool, 5>{true, true, true, true, true}));
}

// The pages of a run, in order, and how many annex pages follow each annexed copy: none for one
// party of each role, one page for up to ten, two for eleven to twenty. Deleted parties are not
// counted, so no empty annex page is printed for them.
TEST_F(Tirada, PaginasEnOrden) {
    const QString a = QStringLiteral("+");
    struct Caso {
        const char* modelo;
        int sujetos, transmitentes;
        std::initializer_list<int> borrados;
        bool borrador;
        QStringList trabajos;
    };
    const Caso casos[] = {
        {"60A", 1, 1, {}, false, {"IF", "AD", "IT", "RE", "BA"}},
        {"60A", 11, 3, {}, false, {"IF", a, a, "AD", a, a, "IT", a, a, "RE", a, a, "BA"}},
        {"60A", 2, 0, {}, true, {"BO", a}},
        {"60A", 11, 1, {4}, false, {"IF", a, "AD", a, "IT", a, "RE", a, "BA"}},
        {"620", 3, 1, {}, false, {"IF", a, "AD", a, "IT", a, "BA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + std::to_string(c.sujetos) + "/" + std::to_string(c.transmitentes));
        Partes(colSujetosPasivos(), c.sujetos, c.borrados);
        Partes(colTransmitentes(), c.transmitentes);
        Abrir(c.modelo, "A");
        if (c.borrador) modelo_.ElegirOficial(false);
        const size_t antes = grabacion->Trabajos().size();
        EXPECT_TRUE(modelo_.Imprimir(p));
        EXPECT_EQ(Trabajos(antes), c.trabajos);
    }
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// Only the bank copy: one page, no annex.
TEST_F(Tirada, SoloElBanco) {
    Partes(colSujetosPasivos(), 5);
    for (const CopiaImOf copia :
         {CopiaImOf::Informatica, CopiaImOf::Administracion, CopiaImOf::Interesado, CopiaImOf::Registro})
        modelo_.MarcarCopia(copia, false);
    EXPECT_TRUE(modelo_.Imprimir(p));
    EXPECT_EQ(Trabajos(), QStringList{"BA"});
}

// Each job is announced before it prints and titled with the declaration and its part, in the
// language of the interface: the print queue shows the title, and PDF files are named after it.
TEST_F(Tirada, CadaTrabajoSeAnunciaYSeTitula) {
    struct Caso {
        int16_t idioma;
        const char* modelo;
        bool borrador;
        QStringList dichos;
        QStringList titulos;
    };
    const Caso casos[] = {
        {0, "60A", false,
         {"empieza", "Imprimiendo 1 de 3: ejemplar para informática",
          "Imprimiendo 2 de 3: ejemplar para informática, anexo 1",
          "Imprimiendo 3 de 3: ejemplar para la entidad colaboradora", "termina tras 0 mensajes"},
         {"60A-000007-informatica", "60A-000007-informatica-anexo-1", "60A-000007-banco"}},
        {10000, "60A", false,
         {"empieza", "Inprimatzen (1/3): informatikarako alea",
          "Inprimatzen (2/3): informatikarako alea, 1. eranskina",
          "Inprimatzen (3/3): entitate laguntzailearentzako alea", "termina tras 0 mensajes"},
         {"60A-000007-informatika", "60A-000007-informatika-eranskina-1", "60A-000007-diruetxea"}},
        {0, "620", true,
         {"empieza", "Imprimiendo 1 de 2: borrador", "Imprimiendo 2 de 2: borrador, anexo 1",
          "termina tras 0 mensajes"},
         {"620-000007-borrador", "620-000007-borrador-anexo-1"}},
    };
    Partes(colSujetosPasivos(), 2);
    Partes(colTransmitentes(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Valores().Idioma = c.idioma;
        Abrir(c.modelo, "A");
        if (c.borrador) modelo_.ElegirOficial(false);
        for (const CopiaImOf copia : {CopiaImOf::Administracion, CopiaImOf::Interesado, CopiaImOf::Registro})
            modelo_.MarcarCopia(copia, false);
        const qsizetype antes = grabacion->Titulos().size();
        Avisos avisos(mensajes_);
        EXPECT_TRUE(modelo_.Imprimir(p, &avisos));
        EXPECT_EQ(avisos.dichos, c.dichos);
        EXPECT_EQ(grabacion->Titulos().mid(antes), c.titulos);
    }
}

// 12 subjects liable and 3 transferors: each copy's first annex page lists subjects 1 to 10 and
// transferors 1 to 3, the second subjects 11 and 12; a party deleted before the run is listed
// nowhere and stays deleted, and the next live one takes its row.
TEST_F(Tirada, ElAnexoListaLasFilasDeSuPagina) {
    Partes(colSujetosPasivos(), 13, {5});
    Partes(colTransmitentes(), 3);
    EXPECT_EQ(PaginasAnexo(), 2);
    modelo_.ElegirOficial(false);
    ASSERT_TRUE(modelo_.Imprimir(p));
    const auto& t = grabacion->Trabajos();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(Listados(t[1]), (QStringList{"DNI01", "DNI02", "DNI03", "DNI04", "DNI06", "DNI07", "DNI08", "DNI09",
                                           "DNI10", "DNI11", "DNI01", "DNI02", "DNI03"}));
    EXPECT_EQ(Listados(t[2]), (QStringList{"DNI12", "DNI13"}));
    EXPECT_EQ(colSujetosPasivos().NumeroVivos(), 12);
    EXPECT_EQ(colSujetosPasivos().BuscarCST(5)->CLAVEOPE(), "E");
}

// A run cannot go to a printer when none is installed; PDF files need none.
TEST_F(Tirada, SinImpresoras) {
    EXPECT_FALSE(ModeloImOf::SinImpresora(p));
    impresora::ListaImpresoras ninguna({});
    EXPECT_TRUE(ModeloImOf::SinImpresora(p));
    QTemporaryDir carpeta;
    p.setDestino(std::make_shared<impresora::DestinoPdf>(carpeta.path(), QStringLiteral("60A")));
    EXPECT_FALSE(ModeloImOf::SinImpresora(p));
}

// A copy that fails half way: the pages before it stay printed, its job is given up, the run
// says it ended, the user is told which copy did not print and the run stops there, the window
// open.
TEST_F(Tirada, UnaCopiaQueFallaSeDice) {
    Partes(colSujetosPasivos(), 2);
    // The reference database goes away after the first copy and its annex page: the place
    // names cannot be read.
    struct Rompe : impresora::Grabacion {
        void Enviar(const impresora::Trabajo& t, const impresora::Titulo& titulo) override {
            Grabacion::Enviar(t, titulo);
            if (Trabajos().size() == 2) Valores().RutaBDLec = QStringLiteral("/no/existe/QuelvaLec.mdb");
        }
    };
    grabacion = std::make_shared<Rompe>();
    p.setDestino(grabacion);
    Avisos avisos(mensajes_);
    EXPECT_FALSE(modelo_.Imprimir(p, &avisos));
    EXPECT_EQ(Trabajos(), (QStringList{"IF", "+"}));
    // The run says it ended before it tells the user.
    EXPECT_EQ(avisos.dichos.mid(3),
              (QStringList{"Imprimiendo 3 de 9: ejemplar para la administración", "termina tras 0 mensajes"}));
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.startsWith(TextoEjemplar(QStringLiteral("AD"))))
        << mensajes_.Mostrados()[0].texto.toStdString();
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, "Imprimir");
}

// Closing hands control back by the opener's code: the declaration forms lose the "T" their
// Imprimir appended and learn they come back from printing.
TEST_F(Tirada, DevolverAlQueAbrio) {
    struct Caso {
        const char* entrada;
        const char* lista;
        const char* listaDespues;
        const char* pantalla;
    };
    const Caso casos[] = {
        {"A", "ST", "S", "FrmDeclaracion60X"}, {"A", "T", "", "FrmDeclaracion60X"},
        {"B", "CT", "C", "FrmDeclaracion620"}, {"C", "", "", "FrmConDeclaraciones"},
        {"D", "", "", "FrmDecLista"},          {"P", "", "", "FrmPreDeclaraciones"},
        {"Z", "", "", ""},
    };
    // The list states as the lists leave them when they hand over to print: a person's list
    // with its marker.
    cEstadoDeclaraciones* estados[] = {&oDecLista(), &oConDeclaraciones(), &oPreDeclaraciones()};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        oDecDatos60x().LISTA(QLatin1String(c.lista));
        oDecDatos60x().ENTRADA(QString());
        oDecDatos620().LISTA(QLatin1String(c.lista));
        oDecDatos620().ENTRADA(QString());
        for (cEstadoDeclaraciones* e : estados) {
            e->ENTRADA(QStringLiteral("AI"));
            e->CSDE(kCsde);
        }
        oImOf().ENTRADA(QLatin1String(c.entrada));
        EXPECT_EQ(ModeloImOf::Devolver(), QLatin1String(c.pantalla));
        if (*c.entrada == 'A') {
            EXPECT_EQ(oDecDatos60x().LISTA(), QLatin1String(c.listaDespues));
            EXPECT_EQ(oDecDatos60x().ENTRADA(), "PI");
        }
        if (*c.entrada == 'B') {
            EXPECT_EQ(oDecDatos620().LISTA(), QLatin1String(c.listaDespues));
            EXPECT_EQ(oDecDatos620().ENTRADA(), "PI");
        }
        // Only the list that opened the window is shown again with "P", its row still chosen.
        const char* letras = "DCP";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(estados[i]->ENTRADA(), letras[i] == *c.entrada ? "P" : "AI") << letras[i];
            EXPECT_EQ(estados[i]->CSDE(), kCsde);
        }
    }
}

// Postal codes as the stored parties give them back, printed in the person blocks of the form and
// in the annex: a Spanish code keeps the zeros of its province ("1001" prints 01001), a foreign
// one prints as it was typed ("1900" is no 01900, "900" no 00900).
TEST_F(Tirada, UnCodigoPostalExtranjeroSeImprimeComoSeEscribio) {
    auto extranjero = [](vb::Variant b, const char* postal) {
        b(partes::T::TIPODOMI) = "E";
        b(partes::T::PAIS) = "FRANCIA";
        b(partes::T::CODPROVT) = "";
        b(partes::T::NOMPROVT) = "LANDES";
        b(partes::T::CODPOST) = postal;
        b(partes::T::CODMUN) = "";
        b(partes::T::NOMMUN) = "BAYONNE";
        return b;
    };
    vb::Variant alava = partes::Tercero(kCsde, "S", 2, 0, "22222222J");
    alava(partes::T::CODPROVT) = "1";
    alava(partes::T::CODPOST) = "1001";
    alava(partes::T::CODMUN) = "0";
    alava(partes::T::NOMMUN) = "VITORIA";
    for (const char* modelo : {"60A", "620"}) {
        SCOPED_TRACE(modelo);
        BorrarGuardadas();
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(extranjero(partes::Tercero(kCsde, "S", 1, 0, "11111111H"), "1900")));
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(alava));
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(extranjero(partes::Tercero(kCsde, "T", 1, 0, "33333333P"), "900")));
        CargarColeccionesTerceros(kCsde);
        Abrir(modelo, "A");
        for (const CopiaImOf copia : {CopiaImOf::Administracion, CopiaImOf::Interesado, CopiaImOf::Registro, CopiaImOf::Banco})
            modelo_.MarcarCopia(copia, false);
        QTemporaryDir carpeta;
        auto pdf = std::make_shared<impresora::DestinoPdf>(carpeta.path(), QLatin1String(modelo));
        p.setDestino(pdf);
        ASSERT_TRUE(modelo_.Imprimir(p));
        ASSERT_EQ(pdf->Ficheros().size(), 2) << "the form and its annex";
        // The form shows the first subject liable and the first transferor, the annex every party.
        const QStringList impresos[] = {{"1900", "900"}, {"1900", "01001", "900"}};
        for (qsizetype i = 0; i < 2; ++i) {
            const QString fichero = pdf->Ficheros()[i];
            QStringList palabras;
            for (const PalabraPdf& w : PalabrasPdf(fichero)) palabras << w.texto;
            for (const QString& postal : impresos[i]) EXPECT_EQ(palabras.count(postal), 1) << postal.toStdString() << " in " << fichero.toStdString();
            for (const char* postal : {"01900", "00900", "1001"})
                EXPECT_FALSE(palabras.contains(QLatin1String(postal))) << postal << " in " << fichero.toStdString();
        }
    }
}

// A full official print of a 60A with 12 subjects liable and 3 transferors and of a 620 with
// two buyers, to PDF files: every page's words stand where its recording puts them. The pages
// go to the docs as pictures when they are asked for.
TEST_F(Tirada, TiradasOficialesEnPdf) {
    const std::tuple<const char*, int, int, size_t> casos[] = {{"60A", 12, 3, 13}, {"620", 2, 1, 7}};
    for (const auto& [modelo, sujetos, transmitentes, paginas] : casos) {
        SCOPED_TRACE(modelo);
        Partes(colSujetosPasivos(), sujetos);
        Partes(colTransmitentes(), transmitentes);
        Abrir(modelo, "A");
        QTemporaryDir carpeta;
        auto pdf = std::make_shared<impresora::DestinoPdf>(carpeta.path(), QLatin1String(modelo));
        p.setDestino(pdf);
        ASSERT_TRUE(modelo_.Imprimir(p));
        const size_t antes = grabacion->Trabajos().size();
        p.setDestino(grabacion);
        ASSERT_TRUE(modelo_.Imprimir(p));
        ASSERT_EQ(static_cast<size_t>(pdf->Ficheros().size()), paginas);
        ASSERT_EQ(grabacion->Trabajos().size() - antes, paginas);
        for (size_t i = 0; i < paginas; ++i) {
            SCOPED_TRACE(i);
            const QString fichero = pdf->Ficheros()[static_cast<qsizetype>(i)];
            EXPECT_GT(CompararConPdf(grabacion->Trabajos()[antes + i], fichero), 30u);
            EXPECT_TRUE(prueba::GuardarPagina(fichero, QStringLiteral("tirada-%1-%2").arg(QLatin1String(modelo)).arg(i + 1, 2, 10, QLatin1Char('0'))));
        }
    }
}

}  // namespace
