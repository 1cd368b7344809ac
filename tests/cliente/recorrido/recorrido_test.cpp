// The walk of a user through the whole program, in Spanish and in Basque: the first start, a new
// taxpayer and a new presenter, a 60A with two subjects liable and a transferor typed, computed,
// checked and saved, opened again from the menu, found in the list, copied and printed, a 620 from
// new to print, a declaration deleted, the taxpayers exported and imported into an empty database,
// a backup and its restore, and the data carried over into a new installation.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

#include "Contribuyentes/Pantallas/FrmConSeleccion.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/Pantallas/FrmDeclaracion620.h"
#include "Declaraciones/Pantallas/FrmPreSeleccion.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Impresion/Pantallas/FrmImOf.h"
#include "Presentadores/Pantallas/FrmPreDatos.h"
#include "Recorrido.h"
#include "Utilidades/Pantallas/FrmExportar.h"
#include "Utilidades/Pantallas/FrmTraspaso.h"
#include "Utilidades/Pantallas/frmimport.h"
#include "comun/CajaDe.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "ui/Combo.h"
#include "ui/ListaSeleccion.h"
#include "ui/Rejilla.h"

namespace {

namespace fs = std::filesystem;
using prueba::Clic;
using prueba::ConMenu;
using prueba::Criterio;
using prueba::ElegirEnLista;
using prueba::ElegirFichero;
using prueba::ElegirMenu;
using prueba::Esperar;
using prueba::GuardarCaptura;
using prueba::GuardarPagina;
using prueba::Pulsar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;

// The people of the walk: a taxpayer of the register, a second subject liable and a transferor
// typed on the party form, and the presenting office.
const QString kContribuyente = QStringLiteral("12345678Z");
const QString kSegundoSujeto = QStringLiteral("11111111H");
const QString kTransmitente = QStringLiteral("44444444A");
const QString kPresentador = QStringLiteral("87654321X");

// The columns of the declaration list.
constexpr int32_t kColNumero = 0, kColModelo = 1, kColNombre = 4;

// A word of a printed page and where it starts, in millimetres from the top-left corner of the
// printable area.
struct Lugar {
    const char* palabra;
    double x, y;
};
// The 60A's page: the first subject liable and the transferor in their frames, the notary, the
// base, the tax and the total, the presenter.
const Lugar kPagina60A[] = {{"12345678Z", 20, 42}, {"IBAÑEZ", 102, 42},  {"44444444A", 19, 70},  {"URIARTE", 101, 70},
                            {"ARANA", 49, 112},    {"185.250,75", 169, 146}, {"926,25", 175, 170}, {"87654321X", 20, 201},
                            {"GESTORIA", 104, 201}};
// Its annex: both subjects liable with their shares, then the transferor.
const Lugar kAnexo60A[] = {{"Anexo", 110, 3},     {"12345678Z", 32, 38}, {"IBAÑEZ", 82, 38},  {"11111111H", 32, 49},
                           {"LOPEZ", 84, 49},     {"44444444A", 32, 148}, {"URIARTE", 82, 148}};

class Paseo : public prueba::Recorrido {
protected:
    std::string Valor(const std::string& sql) { return Sqlite(instalacion_.Mod(), false).Valor(sql); }
    int Cuenta(const char* tabla) { return std::stoi(Valor(std::string("SELECT COUNT(*) FROM ") + tabla)); }

    // The boxes of a form and what the user types into each, in turn.
    using Cajas = std::vector<std::pair<QWidget*, QString>>;
    static void Teclear(const Cajas& cajas) {
        for (const auto& [caja, texto] : cajas) Rellenar(caja, texto);
    }

    // A new record from the menu's item: its form typed and accepted without a word.
    template <class F>
    void NuevoDesdeMenu(QAction* item, Cajas (*cajas)(F&)) {
        ASSERT_TRUE(ElegirMenu(item));
        auto* f = Abierta<F>();
        ASSERT_TRUE(f);
        Teclear(cajas(*f));
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(Dicho(), QStringList());
        EXPECT_FALSE(Abierta<F>());
    }

    void NuevoContribuyente() {
        NuevoDesdeMenu<frmConDatos>(m_->mnuNuevoContribuyente, [](frmConDatos& f) -> Cajas {
            return {{prueba::CajaDe(&f, cajasCon::kDni), kContribuyente},
                    {prueba::CajaDe(&f, cajasCon::kNombre), QStringLiteral("ibañez garcia ana")},
                    {prueba::CajaDe(&f, cajasCon::kDomicilioCalle), QStringLiteral("nagusia")},
                    {prueba::CajaDe(&f, cajasCon::kNumero), QStringLiteral("7")},
                    {prueba::CajaDe(&f, cajasCon::kDomicilio.codmun), QStringLiteral("69")},
                    {prueba::CajaDe(&f, cajasCon::kDomicilio.codpos), QStringLiteral("20069")}};
        });
        EXPECT_EQ(Valor("SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '" + kContribuyente.toStdString() + "'"),
                  "IBAÑEZ GARCIA ANA");
    }

    void NuevoPresentador() {
        NuevoDesdeMenu<FrmPreDatos>(m_->mnuNuevoPresentador, [](FrmPreDatos& f) -> Cajas {
            return {{prueba::CajaDe(&f, cajasPre::kDni), kPresentador},
                    {prueba::CajaDe(&f, cajasPre::kNombre), QStringLiteral("gestoria arana")},
                    {prueba::CajaDe(&f, cajasPre::kDomicilioCalle), QStringLiteral("foruen")},
                    {prueba::CajaDe(&f, cajasPre::kNumero), QStringLiteral("12")},
                    {prueba::CajaDe(&f, cajasPre::kDomicilio.codmun), QStringLiteral("69")},
                    {prueba::CajaDe(&f, cajasPre::kDomicilio.codpos), QStringLiteral("20069")},
                    {prueba::CajaDe(&f, cajasPre::kTelefono), QStringLiteral("943000111")}};
        });
        EXPECT_EQ(Valor("SELECT T01_NOMBREP FROM T01_PRESENTADORES WHERE T01_DNIP = '" + kPresentador.toStdString() + "'"),
                  "GESTORIA ARANA");
    }

    // On the party form: a party typed in full.
    static void TeclearParte(FrmTerDatos* f, const QString& dni, const char* nombre, const char* parte) {
        Teclear({{prueba::CajaDe(f, cajasTer::kDni), dni},
                 {prueba::CajaDe(f, cajasTer::kNombre), QString::fromUtf8(nombre)},
                 {prueba::CajaDe(f, cajasTer::kDomicilioCalle), QStringLiteral("mayor")},
                 {prueba::CajaDe(f, cajasTer::kNumero), QStringLiteral("3")},
                 {prueba::CajaDe(f, cajasTer::kDomicilio.codmun), QStringLiteral("69")},
                 {prueba::CajaDe(f, cajasTer::kDomicilio.codpos), QStringLiteral("20069")},
                 {f->txtpparti, QLatin1String(parte)}});
    }

    // The parties of a declaration: the taxpayer of the register and a second subject liable
    // typed in, half each, and a transferor of the whole. Back on the declaration form.
    void Partes(QAbstractButton* terceros, bool fotografiar) {
        Pulsar(terceros);
        auto* t = Abierta<FrmTerDatos>();
        ASSERT_TRUE(t);
        // The first subject liable comes from the register.
        Pulsar(t->cmdContribuyentes);
        auto* s = Abierta<FrmConSeleccion>();
        ASSERT_TRUE(s);
        ASSERT_EQ(s->rejilla->TextMatrix(1, 2), kContribuyente);
        s->rejilla->setFocus(Qt::OtherFocusReason);
        Tecla(Qt::Key_Return);
        t = Abierta<FrmTerDatos>();
        ASSERT_TRUE(t);
        EXPECT_EQ(prueba::CajaDe(t, cajasTer::kDni)->text(), kContribuyente);
        EXPECT_EQ(prueba::CajaDe(t, cajasTer::kNombre)->text(), "IBAÑEZ GARCIA ANA");
        Rellenar(t->txtpparti, QStringLiteral("50"));
        if (fotografiar) Fotografiar("interviniente");
        Pulsar(t->cmdAceptar);
        EXPECT_EQ(Dicho(), QStringList());
        Pulsar(t->cmdSiguiente);
        TeclearParte(t, kSegundoSujeto, "lopez ruiz maria", "50");
        Pulsar(t->cmdAceptar);
        EXPECT_EQ(Dicho(), QStringList());
        Pulsar(t->cmdSiguiente);
        QTest::mouseClick(t->optclavest1, Qt::LeftButton, {}, QPoint(8, t->optclavest1->height() / 2));
        Esperar();
        TeclearParte(t, kTransmitente, "uriarte bilbao jon", "100");
        Pulsar(t->cmdAceptar);
        EXPECT_EQ(Dicho(), QStringList());
        // Atrás, back to the declaration.
        Pulsar(t->cmdCancelar);
        EXPECT_FALSE(Abierta<FrmTerDatos>());
    }

    // A new 60A from the menu: a mortgage deed typed, its presenter chosen, its parties entered,
    // computed, checked and saved. Answers its number.
    int32_t Nueva60A() {
        int32_t csde = 0;
        [&] {
            ASSERT_TRUE(ElegirMenu(m_->mnuDecla60A));
            auto* f = Abierta<FrmDeclaracion60X>();
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kModelo)->text(), "60A");
            Teclas(Fecha("15", "06", "2010"));
            Tecla(Qt::Key_Return);
            Teclas(QStringLiteral("exp-2010/7"));
            Tecla(Qt::Key_Return);
            ASSERT_TRUE(ElegirEnLista(f->cmbconcepto, QStringLiteral("-203-")));
            Tecla(Qt::Key_Tab);
            Teclear({{prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("arana etxeberria miren")},
                     {prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1520")},
                     {prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("vivienda en la calle mayor 7")},
                     {prueba::CajaDe(f, cajas60x::kRefcat[0]), QStringLiteral("4512087")},
                     {prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("180000")},
                     {prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("185250,75")}});
            // Computed as the base is left: 0,50 % of the base.
            EXPECT_EQ(f->txttipoimp->text(), "0,50");
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text(), "926,25");
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "926,25");
            EXPECT_EQ(Dicho(), QStringList());

            // The presenter, chosen from the register.
            Pulsar(f->CmdPresentador);
            auto* p = Abierta<FrmPreSeleccion>();
            ASSERT_TRUE(p);
            p->rejilla->setFocus(Qt::OtherFocusReason);
            Tecla(Qt::Key_Return);
            f = Abierta<FrmDeclaracion60X>();
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNombrePresentador)->text(), "GESTORIA ARANA");

            Partes(f->CmdTerceros, true);
            if (HasFatalFailure()) return;
            f = Abierta<FrmDeclaracion60X>();
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kDniSujeto)->text(), kContribuyente);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "926,25");
            Fotografiar("60a");

            // Checked and saved: the form goes, the main window shows it first among the recent ones.
            Pulsar(f->cmdAceptar);
            EXPECT_EQ(Dicho(), QStringList());
            EXPECT_FALSE(Abierta<FrmDeclaracion60X>());
            csde = std::stoi(Valor("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA"));
            const std::string clave = std::to_string(csde);
            EXPECT_EQ(Valor("SELECT T03_MODELO || ' ' || T03_TOTAL || ' ' || T03_DNISP FROM T03_COMUNDECLA WHERE T03_CSDE = " + clave),
                      "60A 92625.0 " + kContribuyente.toStdString());
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSDE = " + clave), "3");
            EXPECT_NE(Valor("SELECT T03_CSPR FROM T03_COMUNDECLA WHERE T03_CSDE = " + clave), "0");
        }();
        return csde;
    }

    // Reopened from the recent declarations of the menu, it shows what was typed.
    void Reabrir(int32_t csde) {
        ASSERT_TRUE(m_->d[0]->isVisible());
        EXPECT_EQ(m_->d[0]->text(), QStringLiteral("%1 - 60A - IBAÑEZ GARCIA ANA").arg(csde));
        ASSERT_TRUE(ElegirMenu(m_->d[0]));
        auto* f = Abierta<FrmDeclaracion60X>();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->txtreferencia->text(), "EXP-2010/7");
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNotario)->text(), "ARANA ETXEBERRIA MIREN");
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "185.250,75");
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "926,25");
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNombrePresentador)->text(), "GESTORIA ARANA");
        // Nothing changed: Escape closes it without a word.
        Tecla(Qt::Key_Escape);
        EXPECT_EQ(Dicho(), QStringList());
        EXPECT_FALSE(Abierta<FrmDeclaracion60X>());
    }

    // The declaration list from the menu, searched by the beginning of the name.
    FrmDecLista* Buscar(const char* nombre) {
        if (!ElegirMenu(m_->mnuAbrirDeclaracion)) return nullptr;
        auto* f = Abierta<FrmDecLista>();
        if (!f) return nullptr;
        Pulsar(f->cmdBuscar);
        Criterio(*f->flxDeclaraciones, kColNombre, QString::fromUtf8(nombre));
        Pulsar(f->cmdBuscar);
        return f;
    }

    // The rows of the list (number and model) as shown.
    static QStringList Filas(FrmDecLista* f) {
        QStringList r;
        ui::Rejilla& g = *f->flxDeclaraciones;
        for (int32_t i = 1; i < g.Rows() && !g.TextMatrix(i, kColNumero).isEmpty(); ++i)
            r << g.TextMatrix(i, kColNumero) + QLatin1Char(' ') + g.TextMatrix(i, kColModelo);
        return r;
    }

    // The list's row of the declaration, clicked; 0 when the list does not show it.
    static int32_t Elegir(FrmDecLista* f, int32_t csde) {
        ui::Rejilla& g = *f->flxDeclaraciones;
        for (int32_t i = 1; i < g.Rows(); ++i)
            if (g.TextMatrix(i, kColNumero) == QString::number(csde)) {
                Clic(g, i, kColNombre);
                return i;
            }
        return 0;
    }

    // The chosen declaration of the list copied into a new one with its own reference, saved.
    // Answers the new declaration's number.
    int32_t Copiar(FrmDecLista* lista) {
        int32_t copia = 0;
        [&] {
            Pulsar(lista->cmdCopiarDeclaracion);
            auto* f = Abierta<FrmDeclaracion60X>();
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNotario)->text(), "ARANA ETXEBERRIA MIREN");
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "926,25");
            Rellenar(f->txtreferencia, QStringLiteral("exp-2010/8"));
            const int antes = Cuenta("T03_COMUNDECLA");
            Pulsar(f->cmdAceptar);
            EXPECT_EQ(Dicho(), QStringList());
            EXPECT_FALSE(Abierta<FrmDeclaracion60X>());
            EXPECT_EQ(Cuenta("T03_COMUNDECLA"), antes + 1);
            copia = std::stoi(Valor("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA"));
            const std::string clave = std::to_string(copia);
            EXPECT_EQ(Valor("SELECT T03_REFERENCIA || ' ' || T03_TOTAL FROM T03_COMUNDECLA WHERE T03_CSDE = " + clave),
                      "EXP-2010/8 92625.0");
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSDE = " + clave), "3");
        }();
        return copia;
    }

    // A new 620 from the menu: a used car typed, its buyers and seller entered, and printed
    // straight from the form, which saves it first. Answers its number.
    int32_t Nueva620(const impresora::DestinoPdf& pdf) {
        int32_t csde = 0;
        [&] {
            ASSERT_TRUE(ElegirMenu(m_->mnuDecla620));
            auto* f = Abierta<FrmDeclaracion620>();
            ASSERT_TRUE(f);
            Teclear({{f->txtfechadt, Fecha("15", "03", "2005")},
                     {prueba::CajaDe(f, cajas620::kReferencia), QStringLiteral("veh-77")},
                     {prueba::CajaDe(f, cajas620::kMarca), QStringLiteral("seat ibiza 1.6")},
                     {prueba::CajaDe(f, cajas620::kPotencia), QStringLiteral("75")},
                     {prueba::CajaDe(f, cajas620::kCilindrada), QStringLiteral("1598")},
                     {prueba::CajaDe(f, cajas620::kBastidor), QStringLiteral("vsszzz6jz9r123456")},
                     {prueba::CajaDe(f, cajas620::kMatricula), QStringLiteral("1234bcd")},
                     {f->txtfechamat, Fecha("20", "04", "1999")},
                     {prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("5000")},
                     {prueba::CajaDe(f, cajas620::kBasei), QStringLiteral("6000")}});
            EXPECT_EQ(prueba::CajaDe(f, cajas620::kTotal)->text(), "240,00");
            EXPECT_EQ(Dicho(), QStringList());
            Partes(f->CmdTerceros, false);
            if (HasFatalFailure()) return;
            f = Abierta<FrmDeclaracion620>();
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::CajaDe(f, cajas620::kDniSujeto)->text(), kContribuyente);
            // Imprimir asks whether to save first; Yes is the answer the user gives with Enter.
            const qsizetype antes = pdf.Ficheros().size();
            Pulsar(f->cmdimprimir);
            EXPECT_EQ(Dicho().size(), 1) << "save before printing?";
            auto* imprimir = Abierta<FrmImOf>();
            ASSERT_TRUE(imprimir);
            Pulsar(imprimir->btnAceptar);
            EXPECT_EQ(Dicho(), QStringList());
            const auto paginas = Paginas(pdf, antes);
            ASSERT_FALSE(paginas.empty());
            EXPECT_TRUE(BuscarPalabra(paginas[0], QStringLiteral("1234BCD")));
            EXPECT_TRUE(BuscarPalabra(paginas[0], QStringLiteral("240,00")));
            // Back on the form, saved: Aceptar closes it without a word.
            f = Abierta<FrmDeclaracion620>();
            ASSERT_TRUE(f) << "the print window hands back to the form";
            Pulsar(f->cmdAceptar);
            EXPECT_EQ(Dicho(), QStringList());
            EXPECT_FALSE(Abierta<FrmDeclaracion620>());
            csde = std::stoi(Valor("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA"));
            const std::string clave = std::to_string(csde);
            EXPECT_EQ(Valor("SELECT T03_MODELO || ' ' || T03_TOTAL FROM T03_COMUNDECLA WHERE T03_CSDE = " + clave), "620 24000.0");
            EXPECT_EQ(Valor("SELECT T05_NMATRICULA FROM T05_620DECLA WHERE T05_CSDE = " + clave), "1234BCD");
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSDE = " + clave), "3");
        }();
        return csde;
    }

    // The declaration deleted from the list of the menu's "Eliminar", after the user's Yes.
    void Eliminar(int32_t csde) {
        ASSERT_TRUE(ElegirMenu(m_->mnuEliminarDeclaracion));
        auto* f = Abierta<FrmDecLista>();
        ASSERT_TRUE(f);
        ASSERT_TRUE(Elegir(f, csde));
        mensajes_.Responder(ui::mb::Yes);
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(Dicho().size(), 1) << "the question";
        const std::string clave = std::to_string(csde);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM T03_COMUNDECLA WHERE T03_CSDE = " + clave), "0");
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSDE = " + clave), "0");
        // Atrás, back to the main window.
        if ((f = Abierta<FrmDecLista>())) Pulsar(f->cmdCancelar);
        EXPECT_FALSE(Abierta<FrmDecLista>());
    }

    // The print window of the declaration chosen in the list.
    static FrmImOf* Imprimir(FrmDecLista* lista) {
        Pulsar(lista->CmdImprimir);
        return Abierta<FrmImOf>();
    }
    // The pages printed since `desde`, each as its words with their places.
    static std::vector<std::vector<PalabraPdf>> Paginas(const impresora::DestinoPdf& pdf, qsizetype desde) {
        std::vector<std::vector<PalabraPdf>> paginas;
        for (qsizetype i = desde; i < pdf.Ficheros().size(); ++i) paginas.push_back(PalabrasPdf(pdf.Ficheros()[i]));
        return paginas;
    }
    // Each word stands where the form puts it, within half a millimetre.
    static void EnSuSitio(const std::vector<PalabraPdf>& pagina, const Lugar* desde, const Lugar* hasta) {
        for (const Lugar* l = desde; l != hasta; ++l) {
            const PalabraPdf* p = BuscarPalabra(pagina, QString::fromUtf8(l->palabra));
            if (!p) {
                ADD_FAILURE() << l->palabra << " is not printed";
                continue;
            }
            EXPECT_NEAR(p->x1, l->x, 0.5) << l->palabra;
            EXPECT_NEAR(p->y1, l->y, 0.5) << l->palabra;
        }
    }
    // A 60A copy: its page, with the copy's name at its foot, and the annex of its parties.
    static void Copia60A(const std::vector<PalabraPdf>& pagina, const std::vector<PalabraPdf>& anexo, const char* ejemplar) {
        SCOPED_TRACE(ejemplar);
        EnSuSitio(pagina, std::begin(kPagina60A), std::end(kPagina60A));
        const PalabraPdf* nombre = BuscarPalabra(pagina, QString::fromUtf8(ejemplar));
        ASSERT_TRUE(nombre);
        EXPECT_NEAR(nombre->y1, 274, 0.5);
        EnSuSitio(anexo, std::begin(kAnexo60A), std::end(kAnexo60A));
    }

    // The draft of the declaration chosen in the list, printed from the print window: through
    // the printer dialog while no printer is chosen yet. Its first page goes to the docs.
    void Borrador(FrmDecLista* lista, impresora::DestinoPdf& pdf, bool dialogo) {
        const qsizetype antes = pdf.Ficheros().size();
        FrmImOf* imprimir = Imprimir(lista);
        ASSERT_TRUE(imprimir);
        Pulsar(imprimir->optTipoImpreso[1]);
        Pulsar(dialogo ? imprimir->btnOpcionesImpresora : imprimir->btnAceptar);
        EXPECT_EQ(Dicho(), QStringList());
        EXPECT_FALSE(Abierta<FrmImOf>());
        const auto paginas = Paginas(pdf, antes);
        ASSERT_FALSE(paginas.empty());
        ASSERT_EQ(paginas.size(), 2u) << "the draft and its annex";
        Copia60A(paginas[0], paginas[1], "Borrador");
        EXPECT_TRUE(GuardarPagina(pdf.Ficheros()[antes], Captura("borrador")));
    }

    // The walk's start in the language: the first start, the taxpayer, the presenter and the 60A
    // saved, the main window's picture with the declaration menu open. Answers the 60A's number.
    int32_t HastaEl60A(char idioma, const char* titulo) {
        int32_t csde = 0;
        [&] {
            Arrancar(instalacion_, idioma);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(m_->Caption(), QString::fromUtf8(titulo));
            EXPECT_EQ(Valor("SELECT T00_Idioma FROM T00_GENERAL"), std::string(1, idioma));
            NuevoContribuyente();
            ASSERT_FALSE(HasFatalFailure());
            NuevoPresentador();
            ASSERT_FALSE(HasFatalFailure());
            csde = Nueva60A();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(GuardarCaptura(ConMenu(*m_, *m_->Menus(), *m_->mnuDeclaracion), Captura("principal")));
        }();
        return csde;
    }

    Instalacion instalacion_;
};

TEST_F(Paseo, EnCastellano) {
    const int32_t csde = HastaEl60A('C', "Quelvaro");
    ASSERT_FALSE(HasFatalFailure());
    Reabrir(csde);
    ASSERT_FALSE(HasFatalFailure());

    FrmDecLista* lista = Buscar("ibañ");
    ASSERT_TRUE(lista);
    EXPECT_EQ(Filas(lista), QStringList{QStringLiteral("%1 60A").arg(csde)});
    Fotografiar("lista");
    const int32_t copia = Copiar(lista);
    ASSERT_FALSE(HasFatalFailure());

    // Back on the list, opened with Datos, closed with Escape, back to the list again.
    lista = Abierta<FrmDecLista>();
    ASSERT_TRUE(lista) << "the copy hands back to the list it came from";
    EXPECT_EQ(Filas(lista), (QStringList{QStringLiteral("%1 60A").arg(csde), QStringLiteral("%1 60A").arg(copia)}));
    ASSERT_TRUE(Elegir(lista, csde));
    Pulsar(lista->cmdAceptar);
    auto* f = Abierta<FrmDeclaracion60X>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtreferencia->text(), "EXP-2010/7");
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Abierta<FrmDeclaracion60X>());
    lista = Abierta<FrmDecLista>();
    ASSERT_TRUE(lista) << "the form hands back to the list";

    // Printed from the list to PDF: the official copies through the printer dialog, then the draft.
    ASSERT_TRUE(Elegir(lista, csde));
    auto pdf = PrepararImpresora(instalacion_.Carpeta() + QStringLiteral("/impresos"));
    FrmImOf* imprimir = Imprimir(lista);
    ASSERT_TRUE(imprimir);
    EXPECT_TRUE(imprimir->optTipoImpreso[0]->isChecked());
    Pulsar(imprimir->btnOpcionesImpresora);
    EXPECT_EQ(dialogo_.Mostrado(), 1);
    EXPECT_EQ(Dicho(), QStringList());
    EXPECT_FALSE(Abierta<FrmImOf>());
    // Every copy with its annex, but the bank's, which has none.
    const auto oficiales = Paginas(*pdf, 0);
    ASSERT_EQ(oficiales.size(), 9u);
    const char* ejemplares[] = {"informática", "administración", "interesado", "registro"};
    for (size_t i = 0; i < std::size(ejemplares); ++i) Copia60A(oficiales[2 * i], oficiales[2 * i + 1], ejemplares[i]);
    EXPECT_TRUE(BuscarPalabra(oficiales[8], QStringLiteral("colaboradora")));
    EXPECT_TRUE(BuscarPalabra(oficiales[8], QStringLiteral("926,25")));
    lista = Abierta<FrmDecLista>();
    ASSERT_TRUE(lista) << "the print window hands back to the list";
    ASSERT_TRUE(Elegir(lista, csde));
    Borrador(lista, *pdf, false);
    ASSERT_FALSE(HasFatalFailure());
    lista = Abierta<FrmDecLista>();
    ASSERT_TRUE(lista);
    Pulsar(lista->cmdCancelar);
    EXPECT_FALSE(Abierta<FrmDecLista>());

    const int32_t d620 = Nueva620(*pdf);
    ASSERT_FALSE(HasFatalFailure());
    Eliminar(d620);
    ASSERT_FALSE(HasFatalFailure());

    // The taxpayers exported to the interchange file, all of them.
    const QString contribuyentes = instalacion_.Carpeta() + QStringLiteral("/intercambio/Contri.txt");
    QDir().mkpath(instalacion_.Carpeta() + QStringLiteral("/intercambio"));
    ASSERT_TRUE(ElegirMenu(m_->mnuExport));
    auto* exportar = Abierta<FrmExportar>();
    ASSERT_TRUE(exportar);
    Pulsar(exportar->CmdSelTodos);
    ElegirFichero([&] { Pulsar(exportar->cmdModificar); }, contribuyentes);
    Pulsar(exportar->cmdAceptar);
    const int registro = Cuenta("T02_CONTRIBUYENTES");
    EXPECT_EQ(Dicho(), QStringList{QStringLiteral("Se han exportado %1 contribuyentes al fichero:\r\n\r\n").arg(registro) + contribuyentes});
    EXPECT_FALSE(Abierta<FrmExportar>());
    EXPECT_EQ(QFileInfo(contribuyentes).size(), 178 * registro);

    // A backup of the data; the copy of the 60A deleted afterwards comes back with the restore.
    const QString copiaSeguridad = instalacion_.Carpeta() + QStringLiteral("/copias/quelva-2010.mdb");
    QDir().mkpath(instalacion_.Carpeta() + QStringLiteral("/copias"));
    ElegirFichero([&] { EXPECT_TRUE(ElegirMenu(m_->mnuBackup)); }, copiaSeguridad);
    EXPECT_EQ(Dicho().size(), 1) << "the backup tells where it is";
    EXPECT_TRUE(QFileInfo::exists(copiaSeguridad));
    Eliminar(copia);
    ASSERT_FALSE(HasFatalFailure());
    mensajes_.Responder(ui::mb::Yes);
    ElegirFichero([&] { EXPECT_TRUE(ElegirMenu(m_->mnuRestore)); }, copiaSeguridad);
    EXPECT_EQ(Dicho().size(), 2) << "the question, then the restore done";
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(copia)), "1");
    EXPECT_EQ(m_->d[0]->text(), QStringLiteral("%1 - 60A - IBAÑEZ GARCIA ANA").arg(copia));

    // Another office imports them into its program, installed afresh with an empty register.
    ASSERT_TRUE(ElegirMenu(m_->mnuSalir));
    {
        Instalacion otra;
        Arrancar(otra, 'C');
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ElegirMenu(m_->mnuImport));
        auto* importar = Abierta<frmimport>();
        ASSERT_TRUE(importar);
        ElegirFichero([&] { Pulsar(importar->CmdDir); }, contribuyentes);
        Pulsar(importar->cmdace);
        EXPECT_EQ(Dicho(), QStringList{QStringLiteral("Sus datos han sido importados correctamente")});
        EXPECT_EQ(importar->lbltot->text(), QString::number(registro));
        EXPECT_EQ(importar->lblimp->text(), QString::number(registro));
        Pulsar(importar->cmdcan);
        EXPECT_FALSE(Abierta<frmimport>());
        EXPECT_EQ(Sqlite(otra.Mod(), false).Valor("SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '" +
                                                   kContribuyente.toStdString() + "'"),
                  "IBAÑEZ GARCIA ANA");
        ASSERT_TRUE(ElegirMenu(m_->mnuSalir));
    }
    Arrancar(instalacion_, 0);
    ASSERT_FALSE(HasFatalFailure());

    // The user moves to a new computer: the program installed afresh takes over the data of the
    // earlier installation.
    const std::string anterior = instalacion_.Carpeta().toStdString() + "/anterior/BdQuelva.mdb";
    fs::create_directories(fs::path(anterior).parent_path());
    fs::copy_file(instalacion_.Mod(), anterior);
    ASSERT_TRUE(ElegirMenu(m_->mnuSalir));
    EXPECT_FALSE(MDIQuelva::Actual());
    Instalacion nueva;
    Arrancar(nueva, 'C');
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ElegirMenu(m_->mnutraspaso));
    auto* traspaso = Abierta<FrmTraspaso>();
    ASSERT_TRUE(traspaso);
    ElegirFichero([&] { Pulsar(traspaso->CmdDir); }, QString::fromStdString(anterior));
    Pulsar(traspaso->cmdace);
    EXPECT_EQ(Dicho(), QStringList());
    // The counts of the copy are the earlier installation's rows, all of them now in the new one.
    for (auto [etiqueta, tabla] : {std::pair{traspaso->lbldecla, "T03_COMUNDECLA"}, std::pair{traspaso->lblcontri, "T02_CONTRIBUYENTES"},
                                   std::pair{traspaso->lblpresen, "T01_PRESENTADORES"}}) {
        const std::string filas = "SELECT COUNT(*) FROM " + std::string(tabla);
        EXPECT_EQ(etiqueta->text().toStdString(), Sqlite(anterior, false).Valor(filas)) << tabla;
        EXPECT_EQ(Sqlite(nueva.Mod(), false).Valor(filas), Sqlite(anterior, false).Valor(filas)) << tabla;
    }
    EXPECT_EQ(traspaso->lbldecla->text(), "2");
    Pulsar(traspaso->cmdcan);
    EXPECT_FALSE(Abierta<FrmTraspaso>());
    // The 60A opens from the new installation's menu as it was typed.
    ASSERT_TRUE(ElegirMenu(m_->d[1]));
    f = Abierta<FrmDeclaracion60X>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtreferencia->text(), "EXP-2010/7");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "926,25");
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(Dicho(), QStringList());
}

// The same walk in Basque, to the saved 60A found in the list and its printed draft.
TEST_F(Paseo, EnEuskera) {
    const int32_t csde = HastaEl60A('E', "Bilortzak");
    ASSERT_FALSE(HasFatalFailure());
    FrmDecLista* lista = Buscar("ibañ");
    ASSERT_TRUE(lista);
    EXPECT_EQ(Filas(lista), QStringList{QStringLiteral("%1 60A").arg(csde)});
    Fotografiar("lista");
    ASSERT_TRUE(Elegir(lista, csde));
    auto pdf = PrepararImpresora(instalacion_.Carpeta() + QStringLiteral("/impresos"));
    Borrador(lista, *pdf, true);
}

}  // namespace
