// Declarations with decimals typed, saved and opened again through the program's windows on a
// Spanish desktop, where the C library writes and reads numbers with a decimal comma: the
// percentages, rates, shares and power keep their decimals on screen, in the record and in the
// stored rows, and a declaration opened and saved again keeps every amount to the cent.
#include <QRadioButton>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/Pantallas/FrmDeclaracion620.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerLista.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Recorrido.h"
#include "comun/CajaDe.h"
#include "comun/ComaDecimal.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "ui/Combo.h"
#include "ui/Rejilla.h"

namespace {

using prueba::Clic;
using prueba::ElegirEnLista;
using prueba::ElegirMenu;
using prueba::Pulsar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;

// The columns of the declaration list and of the party list.
constexpr int32_t kColNumero = 0, kColNombre = 4, kColPorcentaje = 4;

// A party as the user types it on the party form.
struct Parte {
    const char* dni;
    const char* nombre;
    const char* porcentaje;
    bool transmitente;
};

class Decimales : public prueba::Recorrido {
protected:
    void SetUp() override {
        ASSERT_TRUE(coma_.Puesta());
        Arrancar(instalacion_, 'C');
    }

    std::string Valor(const std::string& sql) { return Sqlite(instalacion_.Mod(), false).Valor(sql); }
    std::vector<std::string> Columna(const std::string& sql) {
        std::vector<std::string> r;
        for (const auto& fila : Sqlite(instalacion_.Mod(), false).Filas(sql)) r.push_back(fila[0]);
        return r;
    }
    // The boxes of a form and what the user types into each, in turn.
    using Cajas = std::vector<std::pair<QWidget*, QString>>;
    static void Teclear(const Cajas& cajas) {
        for (const auto& [caja, texto] : cajas) Rellenar(caja, texto);
    }
    int32_t Ultima() { return std::stoi(Valor("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA")); }

    // The parties typed on the party form, each accepted, then back on the declaration.
    void Partes(QAbstractButton* terceros, std::initializer_list<Parte> partes) {
        Pulsar(terceros);
        auto* t = Abierta<FrmTerDatos>();
        ASSERT_TRUE(t);
        bool primera = true;
        for (const Parte& p : partes) {
            if (!primera) Pulsar(t->cmdSiguiente);
            primera = false;
            if (p.transmitente) QTest::mouseClick(t->optclavest1, Qt::LeftButton, {}, QPoint(8, t->optclavest1->height() / 2));
            Teclear({{prueba::CajaDe(t, cajasTer::kDni), QLatin1String(p.dni)},
                     {prueba::CajaDe(t, cajasTer::kNombre), QLatin1String(p.nombre)},
                     {prueba::CajaDe(t, cajasTer::kDomicilioCalle), QStringLiteral("mayor")},
                     {prueba::CajaDe(t, cajasTer::kNumero), QStringLiteral("3")},
                     {prueba::CajaDe(t, cajasTer::kDomicilio.codmun), QStringLiteral("69")},
                     {prueba::CajaDe(t, cajasTer::kDomicilio.codpos), QStringLiteral("20069")},
                     {t->txtpparti, QLatin1String(p.porcentaje)}});
            Pulsar(t->cmdAceptar);
            EXPECT_EQ(Dicho(), QStringList()) << p.dni;
        }
        Pulsar(t->cmdCancelar);
        EXPECT_FALSE(Abierta<FrmTerDatos>());
    }

    // The declaration opened from the list, by a click on its row and Datos: the list of the menu,
    // or the one that comes back when a declaration opened from it is closed.
    template <class F>
    F* DesdeLaLista(int32_t csde) {
        if (!Abierta<FrmDecLista>() && !ElegirMenu(m_->mnuAbrirDeclaracion)) return nullptr;
        auto* lista = Abierta<FrmDecLista>();
        if (!lista) return nullptr;
        ui::Rejilla& g = *lista->flxDeclaraciones;
        for (int32_t i = 1; i < g.Rows(); ++i)
            if (g.TextMatrix(i, kColNumero) == QString::number(csde)) Clic(g, i, kColNombre);
        Pulsar(lista->cmdAceptar);
        return Abierta<F>();
    }

    // Every number box of the 60X form as shown.
    static QStringList Importes(FrmDeclaracion60X& f) {
        QStringList r;
        const auto caja = [&f](const char* nombre) { return prueba::CajaDe(&f, nombre); };
        for (const ui::CajaTexto* c : std::initializer_list<const ui::CajaTexto*>{
                 caja(cajas60x::kValord), caja(cajas60x::kBasei), caja(cajas60x::kPorred), caja(cajas60x::kImpred),
                 caja(cajas60x::kBasel), f.txttipoimp, caja(cajas60x::kCuota), caja(cajas60x::kPorbon), caja(cajas60x::kImpbon),
                 caja(cajas60x::kTotal)})
            r << c->objectName() + QLatin1Char('=') + c->text();
        return r;
    }

    // A 60A of a mortgage deed typed from the menu with its base and reduction; the form open.
    FrmDeclaracion60X* Nueva60A(const char* valor, const char* base, const char* reduccion) {
        if (!ElegirMenu(m_->mnuDecla60A)) return nullptr;
        auto* f = Abierta<FrmDeclaracion60X>();
        if (!f) return nullptr;
        Teclas(QStringLiteral("15062010"));
        Tecla(Qt::Key_Return);
        Teclas(QStringLiteral("exp-1"));
        Tecla(Qt::Key_Return);
        if (!ElegirEnLista(f->cmbconcepto, QStringLiteral("-203-"))) return nullptr;
        Tecla(Qt::Key_Tab);
        Teclear({{prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("arana")},
                 {prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1520")},
                 {prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("vivienda")},
                 {prueba::CajaDe(f, cajas60x::kRefcat[0]), QStringLiteral("4512087")},
                 {prueba::CajaDe(f, cajas60x::kValord), QLatin1String(valor)},
                 {prueba::CajaDe(f, cajas60x::kBasei), QLatin1String(base)},
                 {prueba::CajaDe(f, cajas60x::kPorred), QLatin1String(reduccion)},
                 {prueba::CajaDe(f, cajas60x::kBeneficio), QStringLiteral("vivienda habitual")}});
        return f;
    }

    // The amounts of the stored 60A, as the engine gives them.
    std::string Importes60A(int32_t csde) {
        return Valor("SELECT T04_VALORD || ' ' || T04_BASEI || ' ' || T04_PORRED || ' ' || T04_IMPRED || ' ' || T04_BASEL || ' ' || "
                     "T04_TIPOIMP || ' ' || T04_CUOTA || ' ' || T04_PORBON || ' ' || T04_IMPBON || ' ' || T03_TOTAL "
                     "FROM T04_60XDECLA JOIN T03_COMUNDECLA ON T03_CSDE = T04_CSDE WHERE T04_CSDE = " + std::to_string(csde));
    }

    ComaDecimal coma_;
    Instalacion instalacion_;
};

TEST_F(Decimales, A60AWithDecimalPercentagesAndSharesIsStoredAndOpenedAgainAsTyped) {
    FrmDeclaracion60X* f = Nueva60A("180000", "185250,75", "33,5");
    ASSERT_TRUE(f);
    Rellenar(prueba::CajaDe(f, cajas60x::kPorbon), QStringLiteral("2,25"));
    // The bonus is a whole percent: the record rounds it as it is typed.
    const QStringList tecleados = {
        "txtvalord=180.000,00", "txtbasei=185.250,75", "txtporred=33,50", "txtimpred=62.059,00", "txtbasel=123.191,75",
        "txttipoimp=0,50",      "txtcuota=615,96",     "txtporbon=2,00",  "txtimpbon=12,32",     "txttotal=603,64"};
    EXPECT_EQ(Importes(*f), tecleados);
    EXPECT_EQ(oDecDatos60x().PORRED(), 33.5);
    EXPECT_EQ(oDecDatos60x().TIPOIMP(), 0.5);
    EXPECT_EQ(Dicho(), QStringList());
    Partes(f->CmdTerceros, {{"12345678Z", "ibañez garcia ana", "33,33", false},
                            {"11111111H", "lopez ruiz maria", "33,33", false},
                            {"22222222J", "uriarte sanz jon", "33,34", false},
                            {"44444444A", "arana bilbao miren", "100", true}});
    ASSERT_FALSE(HasFatalFailure());
    f = Abierta<FrmDeclaracion60X>();
    ASSERT_TRUE(f);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Dicho(), QStringList());
    ASSERT_FALSE(Abierta<FrmDeclaracion60X>());

    const int32_t csde = Ultima();
    const std::string clave = std::to_string(csde);
    const std::string importes = "18000000.0 18525075.0 33.5 6205900.0 12319175.0 0.5 61596.0 2 1232.0 60364.0";
    const std::string partes = "SELECT T06_PPARTI FROM T06_TERCEROS WHERE T06_CSDE = " + clave + " ORDER BY T06_CLAVEST, T06_CST";
    const std::vector<std::string> cuotas = {"33.33", "33.33", "33.34", "100"};
    EXPECT_EQ(Importes60A(csde), importes);
    EXPECT_EQ(Columna(partes), cuotas);

    f = DesdeLaLista<FrmDeclaracion60X>(csde);
    ASSERT_TRUE(f);
    EXPECT_EQ(Importes(*f), tecleados);
    EXPECT_EQ(oDecDatos60x().PORRED(), 33.5);
    // Opening changed nothing: Escape closes it without a word, and the rows stay.
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(Dicho(), QStringList());
    EXPECT_FALSE(Abierta<FrmDeclaracion60X>());
    EXPECT_EQ(Importes60A(csde), importes);

    // Opened again, its parties show their shares; saved again, it still passes its checks and
    // keeps every decimal.
    f = DesdeLaLista<FrmDeclaracion60X>(csde);
    ASSERT_TRUE(f);
    Pulsar(f->CmdTerceros);
    auto* lista = Abierta<FrmTerLista>();
    ASSERT_TRUE(lista);
    EXPECT_EQ(prueba::Columna(*lista->flxTerceros, kColPorcentaje, 4), (QStringList{"33,33", "33,33", "33,34", "100"}));
    Pulsar(lista->cmdCancelar);
    f = Abierta<FrmDeclaracion60X>();
    ASSERT_TRUE(f);
    Rellenar(f->txtreferencia, QStringLiteral("exp-2"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Dicho(), QStringList());
    EXPECT_FALSE(Abierta<FrmDeclaracion60X>());
    EXPECT_EQ(Importes60A(csde), importes);
    EXPECT_EQ(Columna(partes), cuotas);
}

// The largest base the form takes with a reduction of 99,99 %: the reduction comes back from the
// database in single precision, and the amounts computed again from it when the declaration is
// opened must be those it was saved with.
TEST_F(Decimales, A60AOpenedAndSavedAgainKeepsEveryAmountToTheCent) {
    FrmDeclaracion60X* f = Nueva60A("999999999999,99", "999999999999,99", "99,99");
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kImpred)->text(), "999.899.999.999,99");
    Partes(f->CmdTerceros, {{"12345678Z", "ibañez garcia ana", "100", false}, {"44444444A", "arana bilbao miren", "100", true}});
    ASSERT_FALSE(HasFatalFailure());
    f = Abierta<FrmDeclaracion60X>();
    ASSERT_TRUE(f);
    const QStringList tecleados = Importes(*f);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Dicho(), QStringList());
    const int32_t csde = Ultima();
    const std::string guardados = Importes60A(csde);
    EXPECT_EQ(guardados.substr(0, guardados.find(" 99.99 ")), "99999999999999.0 99999999999999.0");

    f = DesdeLaLista<FrmDeclaracion60X>(csde);
    ASSERT_TRUE(f);
    EXPECT_EQ(Importes(*f), tecleados);
    Rellenar(f->txtreferencia, QStringLiteral("exp-2"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Dicho(), QStringList());
    EXPECT_EQ(Valor("SELECT T03_REFERENCIA FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(csde)), "EXP-2");
    EXPECT_EQ(Importes60A(csde), guardados);
}

TEST_F(Decimales, A620WithADecimalPowerAndRateIsStoredAndOpenedAgainAsTyped) {
    ASSERT_TRUE(ElegirMenu(m_->mnuDecla620));
    auto* f = Abierta<FrmDeclaracion620>();
    ASSERT_TRUE(f);
    Teclear({{f->txtfechadt, QStringLiteral("15032005")},
             {prueba::CajaDe(f, cajas620::kMarca), QStringLiteral("seat ibiza")},
             {prueba::CajaDe(f, cajas620::kPotencia), QStringLiteral("999,99")},
             {prueba::CajaDe(f, cajas620::kCilindrada), QStringLiteral("1598")},
             {prueba::CajaDe(f, cajas620::kBastidor), QStringLiteral("vsszzz6jz9r123456")},
             {prueba::CajaDe(f, cajas620::kMatricula), QStringLiteral("1234bcd")},
             {f->txtfechamat, QStringLiteral("20041999")},
             {prueba::CajaDe(f, cajas620::kPrecio), QStringLiteral("5000")},
             {prueba::CajaDe(f, cajas620::kBasei), QStringLiteral("6000")}});
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPotencia)->text(), "999,99");
    EXPECT_EQ(oDecDatos620().POTENCIA(), 999.99);
    Partes(f->CmdTerceros, {{"12345678Z", "ibañez garcia ana", "100", false}, {"44444444A", "arana bilbao miren", "100", true}});
    ASSERT_FALSE(HasFatalFailure());
    f = Abierta<FrmDeclaracion620>();
    ASSERT_TRUE(f);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Dicho(), QStringList());
    const std::string clave = std::to_string(Ultima());
    const std::string fila = "SELECT T05_POTENCIA || ' ' || T05_TIPOIMP FROM T05_620DECLA WHERE T05_CSDE = " + clave;
    EXPECT_EQ(Valor(fila), "999.99 4.0");

    // A rate of 4,5 as an earlier version of the program stored it: opened, changed and saved
    // again, it keeps its decimals, as the power does.
    Sqlite(instalacion_.Mod(), true).Ejecutar("UPDATE T05_620DECLA SET T05_TIPOIMP = 4.5 WHERE T05_CSDE = " + clave);
    f = DesdeLaLista<FrmDeclaracion620>(std::stoi(clave));
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kPotencia)->text(), "999,99");
    EXPECT_EQ(prueba::CajaDe(f, cajas620::kTipo)->text(), "4,50");
    EXPECT_EQ(oDecDatos620().POTENCIA(), 999.99);
    EXPECT_EQ(oDecDatos620().TIPOIMP(), 4.5);
    Rellenar(prueba::CajaDe(f, cajas620::kReferencia), QStringLiteral("veh-2"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Dicho(), QStringList());
    EXPECT_EQ(Valor(fila), "999.99 4.5");
}

}  // namespace
