// The print window as a user meets it: opened by name as the declaration forms open it, its
// choices clicked, Enter and Escape, the menus while it is open, the printer dialog, and what it
// prints: on a printer, with its pauses and the hourglass, or, with no printer installed, as PDF
// files in a folder the user picks.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "Principal/frmAbout.h"
#include "General/Reloj.h"
#include "General/cImOf.h"
#include "Impresion/Instancias.h"
#include "Impresion/Pantallas/FrmImOf.h"
#include "Principal/Pantallas.h"
#include "Terceros/Instancias.h"
#include "Terceros/TerceroSvr.h"
#include "cliente/impresion/Pdf.h"
#include "cliente/ventanas/Programa.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/Capturas.h"
#include "comun/Partes.h"
#include "comun/Plazo.h"
#include "comun/TerceroEnMemoria.h"
#include "impresora/DialogoImpresora.h"
#include "impresora/Printer.h"
#include "impresora/Printers.h"
#include "ui/Boton.h"
#include "vb/Marcas.h"

namespace {

using prueba::Esperar;

// The message boxes as a user meets them: whether the hourglass stood over each.
class MensajesConPuntero : public ui::GuionMensajes {
public:
    int Mostrar(const ui::Mensaje& m) override {
        conReloj.push_back(QApplication::overrideCursor() != nullptr);
        return GuionMensajes::Mostrar(m);
    }
    std::vector<bool> conReloj;
};

// What happens during a run, in order: each pause of the program's clock and each job the
// printer sends, with whether the hourglass stands and what the print window says meanwhile.
class Sucesos {
public:
    explicit Sucesos(const QLabel* linea) : linea_(linea) {
        Reloj::Escuchar([this](double segundos, bool) { Anotar(QStringLiteral("pausa de %1 s").arg(segundos)); });
    }
    ~Sucesos() { Reloj::Escuchar({}); }
    Sucesos(const Sucesos&) = delete;
    Sucesos& operator=(const Sucesos&) = delete;

    void Anotar(const QString& que) {
        const bool reloj = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        lista << que + (reloj ? QStringLiteral(", con reloj") : QString()) + QStringLiteral(" · ") + linea_->text();
    }
    QStringList lista;

private:
    const QLabel* linea_;
};

// A printer that tells the run's events of each job it receives.
class ImpresoraAnotada : public impresora::Grabacion {
public:
    void Enviar(const impresora::Trabajo& t, const impresora::Titulo& titulo) override {
        Grabacion::Enviar(t, titulo);
        if (sucesos) sucesos->Anotar(titulo.Completo());
        if (alEnviar) alEnviar();
    }
    Sucesos* sucesos = nullptr;
    std::function<void()> alEnviar;
};

// The files of a folder, by name.
QStringList Pdfs(const QString& carpeta) { return QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }

// The number of pages of a PDF file, as pdfinfo (poppler-utils) reads it; 0 when it cannot be read.
int PaginasPdf(const QString& fichero) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fichero});
    p.waitForFinished(prueba::kPlazoMs);
    if (p.exitCode() != 0) return 0;
    for (const QString& linea : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (linea.startsWith(QLatin1String("Pages:"))) return linea.mid(6).trimmed().toInt();
    return 0;
}

QByteArray Contenido(const QString& fichero) {
    QFile f(fichero);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Escribir(const QString& fichero, const QByteArray& contenido) {
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}
// The file a name stands for on its disk.
ino_t Nodo(const QString& fichero) {
    struct stat s {};
    return stat(QFile::encodeName(fichero).constData(), &s) == 0 ? s.st_ino : 0;
}
// Every file of a folder, hidden ones too.
QStringList Todo(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A disk that fills up: files of this process cannot grow past 64 KB (a write past it fails as on
// a full disk) while it lives.
class DiscoLleno {
public:
    DiscoLleno() {
        getrlimit(RLIMIT_FSIZE, &antes_);
        senal_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{64 * 1024, antes_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoLleno() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        signal(SIGXFSZ, senal_);
    }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    rlimit antes_{};
    sighandler_t senal_;
};

class VentanaImOf : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        RegistrarPantallas();
        m_ = AbrirPrincipal(760, 560);
        Printer().setDestino(grabacion_);
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        Esperar();
    }

    // As the 60X form's Imprimir opens it: "T" appended to its LISTA, oImOf written, then the
    // window shown by name.
    FrmImOf* Abrir(const char* modelo = "60A", int32_t cspr = 0) {
        const bool es620 = QLatin1String(modelo) == QLatin1String("620");
        if (es620) {
            oDecDatos620().CSDE(5);
            oDecDatos620().CSPR(cspr);
            oDecDatos620().MONEDA(QStringLiteral("E"));
        } else {
            oDecDatos60x().CSDE(5);
            oDecDatos60x().MODELO(QLatin1String(modelo));
            oDecDatos60x().CSPR(cspr);
            oDecDatos60x().MONEDA(QStringLiteral("E"));
            oDecDatos60x().LISTA(QStringLiteral("ST"));
        }
        oImOf().CSDE(5);
        oImOf().MODELO(QLatin1String(modelo));
        oImOf().ENTRADA(QLatin1String(es620 ? "B" : "A"));
        auto* f = static_cast<FrmImOf*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmImOf")));
        Esperar();
        return f;
    }
    bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("FrmImOf")) != nullptr; }
    // Closes the screen the window handed control back to, so that it opens alone again.
    static void Cerrar() {
        ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
        Esperar();
    }

    // n subjects liable in the collection, as the declaration form leaves them.
    static void Sujetos(int n) {
        colSujetosPasivos().Nothing();
        for (int i = 1; i <= n; ++i)
            colSujetosPasivos().Add(Parte(static_cast<int16_t>(i), QStringLiteral("1111111%1H").arg(i)));
    }

    // The declaration of Abrir stored as a 60A is, with its first subject liable and first
    // transferor, and 12 subjects liable and 3 transferors in the collections: its official run
    // is 13 jobs.
    void DeclaracionConAnexos() {
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(5, "S", 1, 0, "11111111H")));
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(5, "T", 1, 0, "33333333P")));
        cDecDatos60x& d = oDecDatos60x();
        d.DNISP(QStringLiteral("11111111H"));
        d.NOMBRESP(QStringLiteral("GOIKOETXEA ARANA MIREN"));
        d.FECHADEV(20240115);
        d.CODCON(QStringLiteral("ONU"));
        d.BASEI(d.Redondeado(18000000));
        d.TOTAL(d.Redondeado(1077300));
        Sujetos(12);
        for (int i = 1; i <= 3; ++i)
            colTransmitentes().Add(Parte(static_cast<int16_t>(i), QStringLiteral("3333333%1P").arg(i)));
    }

    static void Pulsar(QAbstractButton* boton) {
        QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(8, boton->height() / 2));
        Esperar();
    }
    static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
        QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
        Esperar();
    }
    // Aceptar of a run to PDF files, and the folder chosen in the folder chooser it opens.
    static void ImprimirEn(FrmImOf* f, const QString& carpeta) {
        prueba::ElegirFichero([&] { Pulsar(f->btnAceptar); }, carpeta);
    }
    static std::array<bool, 5> Marcadas(FrmImOf* f) {
        std::array<bool, 5> r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = f->chkCopia[i]->isChecked();
        return r;
    }
    static std::array<bool, 5> Habilitadas(FrmImOf* f) {
        std::array<bool, 5> r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = f->chkCopia[i]->isEnabled();
        return r;
    }

    MDIQuelva* m_ = nullptr;
    std::shared_ptr<impresora::Grabacion> grabacion_ = std::make_shared<impresora::Grabacion>();
    impresora::ListaImpresoras impresoras_{{QStringLiteral("Oficina")}};
};

// The window in each language, as it opens, with the draft chosen, and while the run prints the
// sixth of its thirteen jobs: each picture shows the texts that tell the window and its language.
TEST_F(VentanaImOf, PicturesInBothLanguagesShowTheKeyTexts) {
    Sujetos(12);
    auto impresora = std::make_shared<ImpresoraAnotada>();
    Printer().setDestino(impresora);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        FrmImOf* f = Abrir("60A", 3);
        const bool es = *idioma == 'C';
        const QString nombre = es ? QStringLiteral("imprimir-castellano") : QStringLiteral("imprimir-euskera");
        EXPECT_EQ(prueba::NoMostrados(*f, es ? QStringList{"Imprimir", "Con Presentador", "Oficial", "Borrador",
                                                           "Copia Informática", "Copia Banco", "Aceptar", "Cancelar",
                                                           "Opciones Impresora"}
                                             : QStringList{"Inprimatu", "Aurkezlearekin", "Ofiziala", "Zirriborroa",
                                                           "Informatikarako kopia", "Diruetxearen kopia", "Ados", "Utzi",
                                                           "Inprimagailuaren aukerak"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        Pulsar(f->optTipoImpreso[1]);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-borrador")));
        Pulsar(f->optTipoImpreso[0]);
        impresora->alEnviar = [&] {
            if (impresora->Trabajos().size() % 13 != 6) return;
            EXPECT_EQ(prueba::NoMostrados(*f, {es ? "Imprimiendo 6 de 13: ejemplar para la administración, anexo 2"
                                                  : "Inprimatzen (6/13): administrazioarentzako alea, 2. eranskina"}),
                      QStringList())
                << idioma;
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-imprimiendo")));
        };
        Pulsar(f->btnAceptar);
        impresora->alEnviar = nullptr;
        EXPECT_FALSE(Abierta());
        // Closed, it went back to the declaration that opened it, which would stand under the next picture.
        Cerrar();
    }
}

// Opened from the 60X form: the official form with every copy and the presenter the declaration
// has. Enter prints nothing: the window has no default button, so a run of up to thirteen jobs
// starts only from Aceptar. Aceptar prints every copy, the window closes and the form learns it
// comes back from printing, without the "T" its Imprimir appended.
TEST_F(VentanaImOf, EnterNoImprimeYAceptarImprimeTodasLasCopias) {
    FrmImOf* f = Abrir("60A", 0);
    EXPECT_EQ(f->windowTitle(), "Imprimir");
    EXPECT_TRUE(f->optTipoImpreso[0]->isChecked());
    EXPECT_FALSE(f->optPresentador[0]->isEnabled());
    EXPECT_TRUE(f->optPresentador[1]->isChecked());
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{true, true, true, true, true}));
    for (QWidget* control : std::initializer_list<QWidget*>{f->chkCopia[0], f->optTipoImpreso[0], f->chkCopia[4]}) {
        for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
            control->setFocus();
            Tecla(tecla);
            ASSERT_TRUE(Abierta()) << control->objectName().toStdString();
        }
    }
    EXPECT_TRUE(grabacion_->Trabajos().empty());
    Pulsar(f->btnAceptar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(grabacion_->Trabajos().size(), 5u);
    EXPECT_EQ(oDecDatos60x().LISTA(), "S");
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "PI");
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// The about window opened over the print window and closed again: the menus and the toolbar
// stay closed, so no other declaration can be opened over the print window.
TEST_F(VentanaImOf, LosMenusSiguenCerradosTrasAcercaDe) {
    Abrir("60A");
    prueba::AlAparecer cerrar([] { return ui::Formularios().Buscar<frmAbout>(); }, [](QWidget& acerca) {
        QTest::keyClick(acerca.focusWidget() ? acerca.focusWidget() : &acerca, Qt::Key_Escape);
    });
    ASSERT_TRUE(prueba::ElegirMenu(m_->mnuacerca));
    EXPECT_TRUE(cerrar.Visto());
    EXPECT_EQ(ui::Formularios().Buscar<frmAbout>(), nullptr);
    for (QMenu* menu : {m_->mnuDeclaracion, m_->mnuContribuyente, m_->mnuPresentador, m_->mnuUtilidades})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    for (const char* boton : {"nuedec", "abrdec", "elidec", "salir"})
        EXPECT_FALSE(m_->Boton(boton)->isEnabled()) << boton;
    EXPECT_FALSE(prueba::ElegirMenu(m_->mnuDecla60A));
    EXPECT_EQ(ui::Formularios().Buscar(QStringLiteral("FrmDeclaracion60X")), nullptr);
    EXPECT_TRUE(Abierta());
}

// Escape closes the window without printing and hands control back all the same.
TEST_F(VentanaImOf, EscapeCierraSinImprimir) {
    FrmImOf* f = Abrir("60A");
    f->optTipoImpreso[0]->setFocus();
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(Abierta());
    EXPECT_TRUE(grabacion_->Trabajos().empty());
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "PI");
}

// The window's access keys act on it, not on the main window's menus that share the letter and
// stay closed while it is open: Cancelar's closes it, Aceptar's prints. A letter that none of its
// buttons has leaves the keyboard with the window, so Tab goes on among its controls and Escape
// still closes it. In both languages.
TEST_F(VentanaImOf, SusTeclasDeAccesoActuanSobreLaVentana) {
    enum class Efecto { Cierra, Imprime, Nada };
    struct Caso {
        const char* idioma;
        Qt::Key tecla;
        Efecto efecto;
    };
    const Caso casos[] = {
        {"C", Qt::Key_C, Efecto::Cierra},  {"C", Qt::Key_A, Efecto::Imprime}, {"C", Qt::Key_U, Efecto::Nada},
        {"C", Qt::Key_D, Efecto::Nada},    {"E", Qt::Key_U, Efecto::Cierra},  {"E", Qt::Key_A, Efecto::Imprime},
        {"E", Qt::Key_Z, Efecto::Nada},    {"E", Qt::Key_K, Efecto::Nada},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " Alt+" + QKeySequence(c.tecla).toString().toStdString());
        Idioma(c.idioma);
        m_->Anadir_captions();
        grabacion_ = std::make_shared<impresora::Grabacion>();
        Printer().setDestino(grabacion_);
        FrmImOf* f = Abrir("60A");
        f->chkCopia[0]->setFocus(Qt::TabFocusReason);
        Tecla(c.tecla, Qt::AltModifier);
        EXPECT_EQ(Abierta(), c.efecto == Efecto::Nada);
        EXPECT_EQ(grabacion_->Trabajos().size(), c.efecto == Efecto::Imprime ? 5u : 0u);
        EXPECT_EQ(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr) << "the menu bar took the keyboard";
        if (c.efecto == Efecto::Nada) {
            EXPECT_EQ(QApplication::focusWidget(), f->chkCopia[0]);
            Tecla(Qt::Key_Tab);
            EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget()));
            EXPECT_NE(QApplication::focusWidget(), f->chkCopia[0]);
            Tecla(Qt::Key_Escape);
            EXPECT_FALSE(Abierta());
        }
        Cerrar();
    }
}

// Opened by its access key from the list of declarations or from the 60A form, the window takes
// the keys at once, with nothing clicked or tabbed first: the first control of its tab order has
// the focus, Aceptar's access key starts the run (here to PDF files, which it then says) and
// Cancelar's closes it. In both languages.
TEST_F(VentanaImOf, AbiertaConSuTeclaTomaLasTeclasEnSeguida) {
    struct Caso {
        const char* idioma;
        bool desdeFormulario;
        Qt::Key tecla;
        bool imprime;
    };
    const Caso casos[] = {
        {"C", false, Qt::Key_A, true}, {"C", false, Qt::Key_C, false}, {"C", true, Qt::Key_A, true}, {"C", true, Qt::Key_C, false},
        {"E", false, Qt::Key_A, true}, {"E", false, Qt::Key_U, false}, {"E", true, Qt::Key_A, true}, {"E", true, Qt::Key_U, false},
    };
    const int32_t csde = oDecDatos60x().GuardarDeclaracion(partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z"));
    ASSERT_GT(csde, 0);
    ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(csde, "S", 1, 0, "12345678Z")));
    ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(csde, "T", 1, 0, "33333333P")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.desdeFormulario ? " from the 60A" : " from the list") + " Alt+" +
                     QKeySequence(c.tecla).toString().toStdString());
        Idioma(c.idioma);
        m_->Anadir_captions();
        QTemporaryDir carpeta;
        Printer().setDestino(std::make_shared<impresora::DestinoPdf>(carpeta.path(), QStringLiteral("prueba")));
        HabilitarMenus();
        ASSERT_TRUE(prueba::ElegirMenu(m_->mnuAbrirDeclaracion));
        auto* lista = ui::Formularios().Buscar<FrmDecLista>();
        ASSERT_TRUE(lista);
        if (c.desdeFormulario) {
            Pulsar(lista->cmdAceptar);
            ASSERT_TRUE(ui::Formularios().Buscar<FrmDeclaracion60X>());
        }
        Tecla(Qt::Key_I, Qt::AltModifier);
        FrmImOf* f = ui::Formularios().Buscar<FrmImOf>();
        ASSERT_TRUE(f) << "Alt+I opens the print window";
        EXPECT_EQ(QApplication::focusWidget(), f->optTipoImpreso[0]) << "the first control that takes the focus";
        Tecla(c.tecla, Qt::AltModifier);
        EXPECT_FALSE(Abierta());
        EXPECT_EQ(Pdfs(carpeta.path()).size(), c.imprime ? 5 : 0);
        // The run says where its files went, and nothing else is said.
        EXPECT_EQ(mensajes_.Mostrados().size(), c.imprime ? 1u : 0u);
        mensajes_.Olvidar();
        Printer().setDestino(grabacion_);
        Cerrar();
    }
}

// Unticking every copy closes Aceptar; ticking one opens it again. The draft unticks and closes
// every box and prints one page; the official form ticks them all again.
TEST_F(VentanaImOf, CopiasYBorradorConElRaton) {
    FrmImOf* f = Abrir("60A");
    for (QCheckBox* c : f->chkCopia) Pulsar(c);
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{}));
    EXPECT_FALSE(f->btnAceptar->isEnabled());
    Pulsar(f->chkCopia[4]);
    EXPECT_TRUE(f->btnAceptar->isEnabled());

    Pulsar(f->optTipoImpreso[1]);
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{}));
    EXPECT_EQ(Habilitadas(f), (std::array<bool, 5>{}));
    EXPECT_TRUE(f->btnAceptar->isEnabled());
    Pulsar(f->optTipoImpreso[0]);
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{true, true, true, true, true}));
    Pulsar(f->optTipoImpreso[1]);
    Pulsar(f->btnAceptar);
    EXPECT_FALSE(Abierta());
    ASSERT_EQ(grabacion_->Trabajos().size(), 1u);
}

// A 620: the registry box is closed and unticked; unticking the other four closes Aceptar.
TEST_F(VentanaImOf, El620NoTieneCopiaDeRegistro) {
    FrmImOf* f = Abrir("620");
    EXPECT_EQ(Marcadas(f), (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_FALSE(f->chkCopia[3]->isEnabled());
    for (size_t i : {0u, 1u, 2u, 4u}) Pulsar(f->chkCopia[i]);
    EXPECT_FALSE(f->btnAceptar->isEnabled());
    f->Descargar();
    Esperar();
    EXPECT_EQ(oDecDatos620().ENTRADA(), "PI");
}

// With no printer installed Aceptar offers to save the run as PDF files, in the user's language:
// the offer first says that nothing can be printed, in the program's own words for it, then asks.
// Declined, nothing more is said and the window stays for Cancelar; a folder chooser cancelled
// prints nothing and says no more. The hourglass stands over no message.
TEST_F(VentanaImOf, SinImpresorasElPdfRehusado) {
    struct Caso {
        const char* idioma;
        const char* oferta;
        const char* titulo;
        const char* selector;
    };
    const Caso casos[] = {
        {"C",
         "No es posible imprimir. No hay impresoras instaladas.\n\n"
         "¿Desea guardar los impresos como ficheros PDF en una carpeta?",
         "Imprimir", "Carpeta para los ficheros PDF"},
        {"E",
         "Ezin da inprimatu. Ez dago inprimagailurik instalatuta\n\n"
         "Inprimakiak PDF fitxategi gisa gorde nahi dituzu karpeta batean?",
         "Inprimatu", "PDF fitxategientzako karpeta"},
    };
    impresora::ListaImpresoras ninguna({});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        MensajesConPuntero mensajes;
        mensajes.Responder(ui::mb::No);
        FrmImOf* f = Abrir("60A");
        Pulsar(f->btnAceptar);
        EXPECT_TRUE(Abierta());
        ASSERT_EQ(mensajes.Mostrados().size(), 1u);
        const ui::Mensaje& oferta = mensajes.Mostrados()[0];
        EXPECT_EQ(oferta.texto, QString::fromUtf8(c.oferta));
        EXPECT_EQ(oferta.titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(oferta.estilo, ui::mb::YesNo + ui::mb::Question);
        EXPECT_EQ(mensajes.conReloj, (std::vector<bool>{false}));
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(oferta),
                                           QStringLiteral("imprimir-sin-impresoras-") + QLatin1String(c.idioma)));

        mensajes.Olvidar();
        EXPECT_EQ(prueba::ElegirFichero([&] { Pulsar(f->btnAceptar); }, QString()), QString::fromUtf8(c.selector));
        EXPECT_TRUE(Abierta());
        EXPECT_EQ(mensajes.Mostrados().size(), 1u);
        EXPECT_TRUE(grabacion_->Trabajos().empty());
        EXPECT_EQ(Mod().Valor("SELECT T00_CarpetaPdf FROM T00_GENERAL"), "");
        Pulsar(f->btnCancelar);
        EXPECT_FALSE(Abierta());
        Cerrar();
    }
}

// With no printer installed the user takes the offer and picks a folder: the full official run
// of a 60A with 12 subjects liable and 3 transferors is there as 13 PDF files named after the
// declaration and the copy, one page each, whose words stand where the same run recorded on a
// printer puts them; no pause was made and the window closed. The folder is remembered: the
// chooser opens there next time.
TEST_F(VentanaImOf, SinImpresorasLaTiradaSeGuardaEnPdf) {
    QTemporaryDir carpeta;
    DeclaracionConAnexos();
    int pausas = 0;
    Reloj::Escuchar([&pausas](double, bool) { ++pausas; });
    {
        impresora::ListaImpresoras ninguna({});
        FrmImOf* f = Abrir("60A", 0);
        ImprimirEn(f, carpeta.path());
        EXPECT_FALSE(Abierta());
        EXPECT_EQ(pausas, 0);
        EXPECT_EQ(Printer().DestinoActual(), grabacion_);
        EXPECT_EQ(Mod().Valor("SELECT T00_CarpetaPdf FROM T00_GENERAL"), carpeta.path().toStdString());

        Cerrar();
        f = Abrir("60A", 0);
        QString inicial;
        prueba::AlAparecer ver([] { return prueba::Modal<QFileDialog>(); }, [&](QWidget& w) {
            inicial = static_cast<QFileDialog&>(w).directory().absolutePath();
            static_cast<QFileDialog&>(w).reject();
        });
        Pulsar(f->btnAceptar);
        EXPECT_EQ(inicial, QDir(carpeta.path()).absolutePath());
        Pulsar(f->btnCancelar);
        Cerrar();
    }
    Reloj::Escuchar({});
    QStringList nombres;
    for (const char* copia : {"administracion", "informatica", "interesado", "registro"})
        for (const char* parte : {"", "-anexo-1", "-anexo-2"})
            nombres << QStringLiteral("60A-000005-%1%2.pdf").arg(QLatin1String(copia), QLatin1String(parte));
    nombres << QStringLiteral("60A-000005-banco.pdf");
    nombres.sort();
    EXPECT_EQ(Pdfs(carpeta.path()), nombres);

    // The same run on a printer, to compare each file with its job.
    Abrir("60A", 0);
    Pulsar(ui::Formularios().Buscar<FrmImOf>()->btnAceptar);
    ASSERT_EQ(grabacion_->Trabajos().size(), 13u);
    for (size_t i = 0; i < 13; ++i) {
        const QString titulo = grabacion_->Titulos()[static_cast<qsizetype>(i)];
        const QString fichero = QDir(carpeta.path()).filePath(titulo + QStringLiteral(".pdf"));
        SCOPED_TRACE(fichero.toStdString());
        EXPECT_EQ(PaginasPdf(fichero), 1);
        EXPECT_GT(CompararConPdf(grabacion_->Trabajos()[i], fichero), 30u);
    }
}

// On a printer (a recording stands in for one) the run pauses five seconds before each annex
// page and each 620 page, not before the others; the hourglass stands through the whole run and
// the line under the buttons says which job is printing. Afterwards the pointer is the usual one.
TEST_F(VentanaImOf, EnUnaImpresoraSeHacenLasPausasConElReloj) {
    struct Caso {
        const char* modelo;
        int sujetos;
        std::vector<int> copias;  // the boxes left ticked
        QStringList sucesos;
    };
    const Caso casos[] = {
        {"60A", 2, {0, 4},
         {"60A-000005-informatica, con reloj · Imprimiendo 1 de 3: ejemplar para informática",
          "pausa de 5 s, con reloj · Imprimiendo 2 de 3: ejemplar para informática, anexo 1",
          "60A-000005-informatica-anexo-1, con reloj · Imprimiendo 2 de 3: ejemplar para informática, anexo 1",
          "60A-000005-banco, con reloj · Imprimiendo 3 de 3: ejemplar para la entidad colaboradora"}},
        {"620", 1, {4},
         {"pausa de 5 s, con reloj · Imprimiendo 1 de 1: ejemplar para la entidad colaboradora",
          "620-000005-banco, con reloj · Imprimiendo 1 de 1: ejemplar para la entidad colaboradora"}},
    };
    auto impresora = std::make_shared<ImpresoraAnotada>();
    Printer().setDestino(impresora);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        Sujetos(c.sujetos);
        FrmImOf* f = Abrir(c.modelo);
        for (size_t i = 0; i < f->chkCopia.size(); ++i)
            if (f->chkCopia[i]->isChecked() && std::find(c.copias.begin(), c.copias.end(), int(i)) == c.copias.end())
                Pulsar(f->chkCopia[i]);
        Sucesos sucesos(f->lblImprimiendo);
        impresora->sucesos = &sucesos;
        Pulsar(f->btnAceptar);
        impresora->sucesos = nullptr;
        EXPECT_EQ(sucesos.lista, c.sucesos);
        EXPECT_FALSE(Abierta());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        Cerrar();
    }
}

// The printer button: a cancelled dialog prints nothing and keeps the window; an accepted one
// prints at once, without a second press of Aceptar.
TEST_F(VentanaImOf, OpcionesDeImpresora) {
    impresora::GuionDialogoImpresora dialogo;
    dialogo.Responder(impresora::RespuestaDialogo::Cancelado);
    FrmImOf* f = Abrir("60A");
    Pulsar(f->btnOpcionesImpresora);
    EXPECT_TRUE(Abierta());
    EXPECT_TRUE(grabacion_->Trabajos().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Pulsar(f->btnOpcionesImpresora);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(grabacion_->Trabajos().size(), 5u);
}

// The system's printer dialog offers printing to a PDF file, also with no printer installed.
// Chosen, the run goes beside the file named, each job a file of its own named after it and its
// copy; the program's printer is left as it was for the next run.
TEST_F(VentanaImOf, ElDialogoOfreceImprimirEnPdf) {
    QTemporaryDir carpeta;
    FrmImOf* f = Abrir("60A");
    bool ofrecido = false;
    prueba::AlAparecer dialogo([] { return prueba::Modal<QPrintDialog>(); }, [&](QWidget& w) {
        auto& d = static_cast<QPrintDialog&>(w);
        auto* impresoras = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fichero = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        ofrecido = d.testOption(QAbstractPrintDialog::PrintToFile) && impresoras && fichero &&
                   impresoras->itemText(impresoras->count() - 1).contains(QLatin1String("PDF"));
        if (!ofrecido) return d.reject();
        impresoras->setCurrentIndex(impresoras->count() - 1);
        fichero->setText(QDir(carpeta.path()).filePath(QStringLiteral("mio.pdf")));
        QTest::keyClick(fichero, Qt::Key_Return);
    });
    Pulsar(f->btnOpcionesImpresora);
    EXPECT_TRUE(dialogo.Visto());
    EXPECT_TRUE(ofrecido);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Pdfs(carpeta.path()), (QStringList{"mio-administracion.pdf", "mio-banco.pdf", "mio-informatica.pdf",
                                                 "mio-interesado.pdf", "mio-registro.pdf"}));
    EXPECT_EQ(PaginasPdf(QDir(carpeta.path()).filePath(QStringLiteral("mio-banco.pdf"))), 1);
    EXPECT_EQ(Printer().DestinoActual(), grabacion_);
    EXPECT_TRUE(grabacion_->Trabajos().empty());
}

// The printer's properties, opened from the printer dialog, name their pages in the language of
// the interface: in Basque each in Basque, in Spanish none in English.
TEST_F(VentanaImOf, LasPropiedadesDeLaImpresoraHablanElIdiomaDelPrograma) {
    const QStringList ingles{"Page", "Job Options", "Advanced"};
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        FrmImOf* f = Abrir("60A");
        QStringList hojas;
        prueba::AlAparecer dialogo([] { return prueba::Modal<QPrintDialog>(); }, [&](QWidget& d) {
            auto* propiedades = d.findChild<QPushButton*>(QStringLiteral("properties"));
            if (propiedades && propiedades->isEnabled()) {
                prueba::AlAparecer ver([] { return QApplication::activeModalWidget(); }, [&](QWidget& p) {
                    for (QTabWidget* t : p.findChildren<QTabWidget*>())
                        for (int i = 0; i < t->count(); ++i) hojas << prueba::capturas::SinMarca(t->tabText(i));
                    EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(p), QStringLiteral("imprimir-propiedades-") +
                                                                                 QLatin1String(idioma)));
                    QTest::keyClick(&p, Qt::Key_Escape);
                });
                propiedades->setFocus(Qt::TabFocusReason);
                QTest::keyClick(propiedades, Qt::Key_Space);
                Esperar();
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        f->btnOpcionesImpresora->setFocus(Qt::TabFocusReason);
        Tecla(Qt::Key_Space);
        EXPECT_TRUE(dialogo.Visto());
        ASSERT_FALSE(hojas.isEmpty()) << "no properties were shown";
        if (*idioma == 'E') {
            EXPECT_EQ(hojas, (QStringList{"Orrialdea", "Lanaren aukerak", "Aurreratua"}));
        } else {
            for (const QString& h : hojas) EXPECT_FALSE(ingles.contains(h)) << h.toStdString();
        }
        Pulsar(f->btnCancelar);
        Cerrar();
    }
}

// The printer dialog speaks the language of the interface, with its options open and on each of
// their pages, and so do the boxes it shows when the file named cannot be written: in Basque every
// text is the program's own translation and none of the Spanish ones is left.
TEST_F(VentanaImOf, ElDialogoDeLaImpresoraHablaElIdiomaDelPrograma) {
    struct Caja {
        const char* texto;  // %1 the file named
        QStringList botones;  // in alphabetical order
    };
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* opciones;  // the button that opens the options
        QStringList textos;
        Caja carpeta, sinCarpeta, existente;
    };
    const Caso casos[] = {
        {"C", "Imprimir", "Opciones >>",
         {"Impresora", "Nombre:", "Propiedades", "Ubicación:", "Tipo:", "Fichero de salida:", "Opciones <<", "Imprimir",
          "Cancelar", "Copias", "Opciones", "Imprimir el intervalo", "Imprimir todo", "Páginas desde", "a",
          "Configuración de salida", "Copias:", "Recopilar", "Inverso", "Modo de color", "Color", "Escala de grises",
          "Páginas", "Set de páginas:", "Todas las páginas", "Impresión a doble cara", "No",
          "Encuadernación por el lado largo", "Encuadernación por el lado corto", "Imprimir a archivo (PDF)"},
         {"%1 es un directorio.\nElija un nombre de fichero diferente.", {"Aceptar"}},
         {"No se puede escribir en el fichero %1.\nElija un nombre de fichero diferente.", {"Aceptar"}},
         {"%1 ya existe.\n¿Desea sobrescribirlo?", {"No", "Sí"}}},
        {"E", "Inprimatu", "Aukerak >>",
         {"Inprimagailua", "Izena:", "Propietateak", "Kokalekua:", "Mota:", "Irteerako fitxategia:", "Aukerak <<",
          "Inprimatu", "Utzi", "Kopiak", "Aukerak", "Inprimatzeko tartea", "Inprimatu dena", "Orrialdeak, hasiera:",
          "amaiera:", "Irteerako ezarpenak", "Kopiak:", "Bildu", "Alderantzizko ordena", "Kolore modua", "Koloretan",
          "Gris-eskalan", "Orrialdeak", "Orrialde multzoa:", "Orrialde guztiak", "Bi aldeetatik inprimatzea", "Ez",
          "Alde luzetik koadernatuta", "Alde laburretik koadernatuta", "Inprimatu fitxategian (PDF)"},
         {"%1 karpeta bat da.\nAukeratu beste fitxategi-izen bat.", {"Ados"}},
         {"Ezin da %1 fitxategian idatzi.\nAukeratu beste fitxategi-izen bat.", {"Ados"}},
         {"%1 badago dagoeneko.\nGainidatzi nahi duzu?", {"Bai", "Ez"}}},
    };
    QTemporaryDir carpeta;
    const QString existente = carpeta.filePath(QStringLiteral("ayer.pdf"));
    Escribir(existente, "el ejemplar de ayer");
    // A folder, a file in a folder that is not there, and a file that is.
    const QString rutas[] = {carpeta.path(), carpeta.filePath(QStringLiteral("no-hay/mio.pdf")), existente};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        FrmImOf* f = Abrir("60A");
        QString titulo;
        QStringList vistos;
        struct Dicho {
            QString titulo, texto;
            QStringList botones;
        };
        std::vector<Dicho> dichos;
        prueba::AlAparecer dialogo([] { return prueba::Modal<QPrintDialog>(); }, [&](QWidget& w) {
            auto& d = static_cast<QPrintDialog&>(w);
            titulo = d.windowTitle();
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->isVisible() && prueba::capturas::SinMarca(b->text()) == QLatin1String(c.opciones))
                    QTest::mouseClick(b, Qt::LeftButton);
            Esperar();
            for (QTabWidget* hojas : d.findChildren<QTabWidget*>()) {
                if (!hojas->isVisible()) continue;
                for (int i = 0; i < hojas->count(); ++i) {
                    QTest::mouseClick(hojas->tabBar(), Qt::LeftButton, {}, hojas->tabBar()->tabRect(i).center());
                    Esperar();
                    vistos << prueba::capturas::SinMarca(hojas->tabText(i)) << prueba::TextosALaVista(d);
                }
            }
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(d), QStringLiteral("imprimir-dialogo-") +
                                                                          QLatin1String(c.idioma)));
            auto* impresoras = d.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* fichero = d.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* botones = d.findChild<QDialogButtonBox*>();
            QPushButton* imprimir = botones ? botones->button(QDialogButtonBox::Ok) : nullptr;
            if (!impresoras || !fichero || !imprimir) return d.reject();
            impresoras->setCurrentIndex(impresoras->count() - 1);
            vistos << impresoras->currentText();
            for (const QString& ruta : rutas) {
                prueba::AlAparecer caja([] { return prueba::Modal<QMessageBox>(); }, [&](QWidget& m) {
                    auto& mensaje = static_cast<QMessageBox&>(m);
                    Dicho dicho{mensaje.windowTitle(), mensaje.text(), {}};
                    for (QAbstractButton* b : mensaje.buttons()) dicho.botones << prueba::capturas::SinMarca(b->text());
                    dicho.botones.sort();
                    dichos.push_back(dicho);
                    if (ruta == rutas[1]) {
                        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(mensaje), QStringLiteral("imprimir-dialogo-error-") +
                                                                                         QLatin1String(c.idioma)));
                    }
                    QTest::keyClick(&mensaje, Qt::Key_Escape);
                });
                fichero->setText(ruta);
                QTest::mouseClick(imprimir, Qt::LeftButton);
                Esperar();
                EXPECT_TRUE(caja.Visto()) << ruta.toStdString();
            }
            QTest::keyClick(fichero, Qt::Key_Escape);
        });
        Pulsar(f->btnOpcionesImpresora);
        EXPECT_TRUE(dialogo.Visto());
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        QStringList faltan;
        for (const QString& t : c.textos)
            if (!vistos.contains(t)) faltan << t;
        EXPECT_EQ(faltan, QStringList()) << vistos.join(QStringLiteral(" | ")).toStdString();
        if (*c.idioma == 'E') {
            QStringList castellano;
            for (const QString& t : casos[0].textos)
                if (vistos.contains(t)) castellano << t;
            EXPECT_EQ(castellano, QStringList());
        }
        const Caja* cajas[] = {&c.carpeta, &c.sinCarpeta, &c.existente};
        ASSERT_EQ(dichos.size(), 3u);
        for (size_t i = 0; i < dichos.size(); ++i) {
            EXPECT_EQ(dichos[i].titulo, QString::fromUtf8(c.titulo));
            EXPECT_EQ(dichos[i].texto, QString::fromUtf8(cajas[i]->texto).arg(rutas[i]));
            EXPECT_EQ(dichos[i].botones, cajas[i]->botones);
        }
        EXPECT_TRUE(Abierta());
        EXPECT_TRUE(grabacion_->Trabajos().empty());
        EXPECT_EQ(Contenido(existente), "el ejemplar de ayer");
        Pulsar(f->btnCancelar);
        Cerrar();
    }
}

// A second run into the folder of a first one asks before it replaces the files the first left
// there, naming them (five, then how many more): No leaves every file as it was and the window
// open; Sí replaces them. Each PDF run ends with one line that says where its files are. The
// hourglass stands over no message. In both languages.
TEST_F(VentanaImOf, UnaSegundaTiradaEnLaMismaCarpetaPreguntaAntesDeReemplazar) {
    struct Caso {
        const char* idioma;
        const char* banco;
        const char* guardados;
        const char* pregunta;
        const char* preguntaUno;
        const char* guardadoUno;
    };
    const Caso casos[] = {
        {"C", "60A-000005-banco.pdf", "Los 13 ficheros PDF se han guardado en la carpeta «%1».",
         "Estos 13 ficheros ya existen en la carpeta «%1»:\n\n60A-000005-informatica.pdf\n"
         "60A-000005-informatica-anexo-1.pdf\n60A-000005-informatica-anexo-2.pdf\n60A-000005-administracion.pdf\n"
         "60A-000005-administracion-anexo-1.pdf\ny 8 más.\n\n¿Desea reemplazarlos?",
         "El fichero 60A-000005-banco.pdf ya existe en la carpeta «%1».\n\n¿Desea reemplazarlo?",
         "El fichero PDF se ha guardado en la carpeta «%1»."},
        {"E", "60A-000005-diruetxea.pdf", "13 PDF fitxategiak «%1» karpetan gorde dira.",
         "«%1» karpetan badaude dagoeneko 13 fitxategi hauek:\n\n60A-000005-informatika.pdf\n"
         "60A-000005-informatika-eranskina-1.pdf\n60A-000005-informatika-eranskina-2.pdf\n"
         "60A-000005-administrazioa.pdf\n60A-000005-administrazioa-eranskina-1.pdf\neta beste 8.\n\nOrdeztu nahi dituzu?",
         "«%1» karpetan badago dagoeneko 60A-000005-diruetxea.pdf fitxategia.\n\nOrdeztu nahi duzu?",
         "PDF fitxategia «%1» karpetan gorde da."},
    };
    DeclaracionConAnexos();
    impresora::ListaImpresoras ninguna({});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        QTemporaryDir carpeta;
        const QString banco = carpeta.filePath(QLatin1String(c.banco));
        const auto texto = [&](const char* t) { return QString::fromUtf8(t).arg(carpeta.path()); };
        MensajesConPuntero mensajes;

        FrmImOf* f = Abrir("60A", 0);
        ImprimirEn(f, carpeta.path());
        EXPECT_FALSE(Abierta());
        EXPECT_EQ(Pdfs(carpeta.path()).size(), 13);
        ASSERT_EQ(mensajes.Mostrados().size(), 2u);
        EXPECT_EQ(mensajes.Mostrados()[1].texto, texto(c.guardados));
        EXPECT_EQ(mensajes.Mostrados()[1].estilo, ui::mb::Information);
        Cerrar();

        Escribir(banco, "el ejemplar de ayer");
        mensajes.Olvidar();
        mensajes.Responder(ui::mb::Yes);
        mensajes.Responder(ui::mb::No);
        f = Abrir("60A", 0);
        ImprimirEn(f, carpeta.path());
        EXPECT_TRUE(Abierta());
        ASSERT_EQ(mensajes.Mostrados().size(), 2u);
        EXPECT_EQ(mensajes.Mostrados()[1].texto, texto(c.pregunta));
        EXPECT_EQ(mensajes.Mostrados()[1].estilo, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(mensajes.Mostrados()[1]),
                                           QStringLiteral("imprimir-reemplazar-") + QLatin1String(c.idioma)));
        EXPECT_EQ(Contenido(banco), "el ejemplar de ayer");
        EXPECT_EQ(Pdfs(carpeta.path()).size(), 13);

        // Only the bank copy: the one file it would replace is named.
        for (size_t i : {0u, 1u, 2u, 3u}) Pulsar(f->chkCopia[i]);
        mensajes.Olvidar();
        mensajes.Responder(ui::mb::Yes);
        mensajes.Responder(ui::mb::Yes);
        ImprimirEn(f, carpeta.path());
        EXPECT_FALSE(Abierta());
        QStringList dichos;
        for (const ui::Mensaje& m : mensajes.Mostrados()) dichos << m.texto;
        ASSERT_EQ(dichos.size(), 3);
        EXPECT_EQ(dichos[1], texto(c.preguntaUno));
        EXPECT_EQ(dichos[2], texto(c.guardadoUno));
        EXPECT_EQ(PaginasPdf(banco), 1);
        EXPECT_EQ(Todo(carpeta.path()).size(), 13);
        for (bool reloj : mensajes.conReloj) EXPECT_FALSE(reloj);
        Cerrar();
    }
}

// A page of the run whose name in the folder is a link to a database a running copy of the
// program works on: the run is refused before anything is asked, in words and in the language of
// the interface, as the writer would refuse it; nothing prints, the window stays open and the
// database keeps its bytes and its file.
TEST_F(VentanaImOf, UnaPaginaQueEsUnaBaseEnUsoSeRehusaAntesDePreguntar) {
    struct Caso {
        const char* idioma;
        const char* banco;
        const char* aviso;
    };
    const Caso casos[] = {
        {"C", "60A-000005-banco.pdf",
         "No se ha podido guardar el fichero %1/60A-000005-banco.pdf: es una base de datos con la que trabaja una copia "
         "abierta del programa; no se ha escrito nada.\nLa impresión se ha detenido; si ya había un fichero con ese nombre, "
         "sigue como estaba."},
        {"E", "60A-000005-diruetxea.pdf",
         "Ezin izan da %1/60A-000005-diruetxea.pdf fitxategia gorde: programaren kopia ireki batek erabiltzen duen "
         "datu-basea da; ez da ezer idatzi.\nInprimaketa gelditu egin da; izen hori zuen fitxategirik bazegoen, lehen "
         "bezala dago."},
    };
    DeclaracionConAnexos();
    impresora::ListaImpresoras ninguna({});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        QTemporaryDir carpeta, datos;
        const QString base = datos.filePath(QStringLiteral("QuelvaMod.mdb"));
        ASSERT_TRUE(QFile::copy(RutaBDMod(), base));
        const auto enUso = vb::MarcarEnUso(QFile::encodeName(base).toStdString());
        ASSERT_TRUE(enUso);
        ASSERT_TRUE(QFile::link(base, carpeta.filePath(QLatin1String(c.banco))));
        const QByteArray antes = Contenido(base);
        const ino_t nodo = Nodo(base);
        // Yes to saving the run as PDF files, then to any question after it, which would have the
        // run go on to the writer.
        MensajesConPuntero mensajes;
        mensajes.Responder(ui::mb::Yes);
        mensajes.Responder(ui::mb::Yes);
        FrmImOf* f = Abrir("60A", 0);
        // Only the bank copy.
        for (size_t i : {0u, 1u, 2u, 3u}) Pulsar(f->chkCopia[i]);
        ImprimirEn(f, carpeta.path());
        QStringList dichos;
        for (const ui::Mensaje& m : mensajes.Mostrados()) dichos << m.texto;
        ASSERT_EQ(dichos.size(), 2) << dichos.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(dichos[1], QString::fromUtf8(c.aviso).arg(carpeta.path()));
        EXPECT_EQ(mensajes.Mostrados()[1].estilo, ui::mb::Critical);
        EXPECT_EQ(mensajes.Mostrados()[1].titulo, Texto(56));
        EXPECT_TRUE(Abierta());
        EXPECT_TRUE(grabacion_->Trabajos().empty());
        EXPECT_TRUE(Contenido(base) == antes) << "the database was replaced";
        EXPECT_EQ(Nodo(base), nodo);
        EXPECT_EQ(Todo(carpeta.path()), QStringList{QLatin1String(c.banco)});
        Pulsar(f->btnCancelar);
        Cerrar();
    }
}

// A disk that fills up during a PDF run: the user is told, in words and in the language of the
// interface, which file could not be saved and where; the run stops there, the window stays
// open and the earlier file of that name keeps what it held, with nothing else left in the
// folder.
TEST_F(VentanaImOf, UnDiscoLlenoSeDiceYNoRompeElFicheroAnterior) {
    struct Caso {
        const char* idioma;
        const char* fichero;
        const char* aviso;
    };
    const Caso casos[] = {
        {"C", "60A-000005-informatica.pdf",
         "No se ha podido guardar el fichero %1/60A-000005-informatica.pdf: el fichero ha llegado al "
         "tamaño máximo que el sistema permite.\nLa impresión se ha detenido; si ya había un fichero con ese nombre, sigue como estaba."},
        {"E", "60A-000005-informatika.pdf",
         "Ezin izan da %1/60A-000005-informatika.pdf fitxategia gorde: fitxategiak sistemak uzten duen gehieneko "
         "tamaina hartu du.\n"
         "Inprimaketa gelditu egin da; izen hori zuen fitxategirik bazegoen, lehen bezala dago."},
    };
    DeclaracionConAnexos();
    impresora::ListaImpresoras ninguna({});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        QTemporaryDir carpeta;
        const QString anterior = carpeta.filePath(QLatin1String(c.fichero));
        Escribir(anterior, "el ejemplar de ayer");
        // The disk fills up once the user agreed to replace the earlier file.
        struct LlenoAlReemplazar : MensajesConPuntero {
            int Mostrar(const ui::Mensaje& m) override {
                if (m.texto.contains(QLatin1String("60A-000005-")) && !lleno) lleno.emplace();
                return MensajesConPuntero::Mostrar(m);
            }
            std::optional<DiscoLleno> lleno;
        } mensajes;
        mensajes.Responder(ui::mb::Yes);
        mensajes.Responder(ui::mb::Yes);
        FrmImOf* f = Abrir("60A", 0);
        ImprimirEn(f, carpeta.path());
        mensajes.lleno.reset();
        EXPECT_TRUE(Abierta());
        ASSERT_EQ(mensajes.Mostrados().size(), 3u);
        EXPECT_EQ(mensajes.Mostrados()[2].texto, QString::fromUtf8(c.aviso).arg(carpeta.path()));
        EXPECT_EQ(mensajes.Mostrados()[2].titulo, Texto(56));
        EXPECT_EQ(mensajes.conReloj, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(Contenido(anterior), "el ejemplar de ayer");
        EXPECT_EQ(Todo(carpeta.path()), QStringList{QLatin1String(c.fichero)});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        Pulsar(f->btnCancelar);
        Cerrar();
    }
}

// Printing to a file from the printer dialog proposes the folder the program remembers; a file
// put in another folder there makes that folder the remembered one, where the folder chooser
// then opens.
TEST_F(VentanaImOf, ElDialogoProponeLaCarpetaRecordada) {
    QTemporaryDir recordada, otra;
    Mod().Ejecutar("UPDATE T00_GENERAL SET T00_CarpetaPdf = '" + recordada.path().toStdString() + "'");
    FrmImOf* f = Abrir("60A");
    QString propuesto;
    prueba::AlAparecer dialogo([] { return prueba::Modal<QPrintDialog>(); }, [&](QWidget& w) {
        auto& d = static_cast<QPrintDialog&>(w);
        auto* impresoras = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fichero = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!impresoras || !fichero) return d.reject();
        impresoras->setCurrentIndex(impresoras->count() - 1);
        propuesto = fichero->text();
        fichero->setText(QDir(otra.path()).filePath(QStringLiteral("mio.pdf")));
        QTest::keyClick(fichero, Qt::Key_Return);
    });
    Pulsar(f->btnOpcionesImpresora);
    EXPECT_TRUE(dialogo.Visto());
    EXPECT_EQ(propuesto, QDir(recordada.path()).filePath(QStringLiteral("60A-000005.pdf")));
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Pdfs(otra.path()).size(), 5);
    EXPECT_EQ(Mod().Valor("SELECT T00_CarpetaPdf FROM T00_GENERAL"), otra.path().toStdString());
    ASSERT_FALSE(mensajes_.Mostrados().empty());
    EXPECT_EQ(mensajes_.Mostrados().back().texto,
              QStringLiteral("Los 5 ficheros PDF se han guardado en la carpeta «%1».").arg(otra.path()));
    Cerrar();

    impresora::ListaImpresoras ninguna({});
    f = Abrir("60A");
    QString inicial;
    prueba::AlAparecer ver([] { return prueba::Modal<QFileDialog>(); }, [&](QWidget& w) {
        inicial = static_cast<QFileDialog&>(w).directory().absolutePath();
        static_cast<QFileDialog&>(w).reject();
    });
    Pulsar(f->btnAceptar);
    EXPECT_EQ(inicial, QDir(otra.path()).absolutePath());
    Pulsar(f->btnCancelar);
}

// The folder chooser closes and the run begins at once, taking no event until it ends: the print
// window is painted again whole before the files are written, so the closed chooser does not
// stay on the screen over it.
TEST_F(VentanaImOf, ElSelectorCerradoNoQuedaPintadoSobreLaVentana) {
    impresora::ListaImpresoras ninguna({});
    QTemporaryDir carpeta;
    FrmImOf* f = Abrir("60A");
    // What of the print window was painted while the hourglass stood.
    struct Pintado : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && QApplication::overrideCursor())
                region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
        QRegion region;
    } pintado;
    f->installEventFilter(&pintado);
    const QRegion visible = f->visibleRegion();
    ASSERT_FALSE(visible.isEmpty());
    ImprimirEn(f, carpeta.path());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Pdfs(carpeta.path()).size(), 5);
    EXPECT_TRUE(visible.subtracted(pintado.region).isEmpty()) << pintado.region.boundingRect().height();
    Cerrar();
}

}  // namespace
