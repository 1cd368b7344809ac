// Every save, every writer and every list tells why it failed in the one vocabulary of causes, in
// the user's language, and never in the engine's or the system's English: on a disk that is full
// (a small file system of its own, where the test may make one), where the temporary folder is
// full (the same, named by TMPDIR and the engine's own setting) and where a file may grow only so
// far (a limit on the size of files in a child process). What needs no room in the place that is
// full does its work and says nothing of it. And each writer stopped so, or killed in the middle of
// its writing, leaves the user's earlier file as it was and nothing of its own behind, once the
// program starts again. Each piece of work runs in a child process.
#include <sqlite3.h>
#include <sys/mount.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string_view>
#include <type_traits>

#include "comun/InsertarPorColumna.h"
#include "Contribuyentes/Instancias.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/Pantallas/FrmDeclaracion620.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Contribuyentes/ModeloConDatos.h"
#include "Contribuyentes/cConDatos.h"
#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Declaraciones/Guardado.h"
#include "Declaraciones/ModeloTerDatos.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "Arranque/generalInicio.h"
#include "General/Compartido.h"
#include "Formas/GuardadoFicha.h"
#include "General/cImOf.h"
#include "Impresion/Pantallas/FrmImOf.h"
#include "Impresion/TrabajosTirada.h"
#include "Intercambio.h"
#include "Utilidades/Exportacion.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Intercambio.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/TraspasoDatos.h"
#include "Utilidades/cExportar.h"
#include "comun/CajaDe.h"
#include "Presentadores/ModeloPreDatos.h"
#include "Presentadores/Pantallas/FrmPreLista.h"
#include "Principal/MDIQuelva.h"
#include "Principal/Pantallas.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "cliente/ventanas/Formularios.h"
#include "cliente/ventanas/Programa.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/Partes.h"
#include "comun/Procesos.h"
#include "dao/DBEngine.h"
#include "dao/Database.h"
#include "impresora/FicheroEntero.h"
#include "impresora/Printers.h"
#include "plataforma/SvrOrbeLib/EntornoGuion.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "vb/FicheroJunto.h"
#include "servidor/traspaso_datos/Anterior.h"

namespace {

namespace fs = std::filesystem;

// The words of the two causes a full place gives, in each language.
struct Palabras {
    const char* castellano;
    const char* euskera;
};
constexpr Palabras kDiscoLleno{"no queda espacio en el disco", "diskoan ez dago leku librerik"};
constexpr Palabras kFicheroGrande{"el fichero ha llegado al tamaño máximo que el sistema permite",
                                  "fitxategiak sistemak uzten duen gehieneko tamaina hartu du"};
constexpr Palabras kTemporalLleno{"no queda espacio en la carpeta temporal", "karpeta tenporalean ez dago leku librerik"};

// A phrase of the engine's or the system's English.
const QRegularExpression kIngles(QStringLiteral("\\b(disk|full|locked|permission|not a database|I/O|space|denied|large)\\b"),
                                 QRegularExpression::CaseInsensitiveOption);
// The program's raw error box: "Se ha producido el error N. Origen: ... Descripción: ...", or an
// error's number anywhere.
const QRegularExpression kCajaEnBruto(QStringLiteral("Origen:|Jatorria:|Se ha producido el error|errorea gertatu da|\\berror \\d|\\d errorea"),
                                      QRegularExpression::CaseInsensitiveOption);

class CausasDeFallo : public prueba::ConServidor {
public:
    void SetUp() override {
        ConServidor::SetUp();
        carpeta_ = bases_.Ruta("sitio");
        temporal_ = bases_.Ruta("temporal");
        fs::create_directories(carpeta_);
        fs::create_directories(temporal_);
    }
    void TearDown() override {
        for (const fs::path& p : {carpeta_, temporal_}) umount2(p.c_str(), MNT_DETACH);
        Valores().RutaBDMod = QString::fromStdString(bases_.Mod());
        Valores().RutaTablas = QString::fromStdString(bases_.Carpeta()) + QLatin1Char('/');
        ConServidor::TearDown();
    }

    // A file system of its own in the folder, with room for `ocupar` (files copied into it) and what
    // the work puts there before it begins; false where the test may not make one.
    bool Montar(const std::vector<std::string>& ocupar) {
        uintmax_t tamano = 4 << 20;
        for (const std::string& f : ocupar) tamano += fs::file_size(f);
        const std::string opciones = "size=" + std::to_string(tamano);
        if (mount("tmpfs", carpeta_.c_str(), "tmpfs", 0, opciones.c_str()) != 0) return false;
        montado_ = true;
        for (const std::string& f : ocupar) fs::copy_file(f, carpeta_ / fs::path(f).filename());
        return true;
    }
    // Leaves only `libres` bytes free: the rest is taken by a file of its own.
    static void Rellenar(const fs::path& carpeta, uintmax_t libres) {
        std::ofstream relleno(carpeta / "relleno");
        const std::string trozo(4096, 'x');
        while (fs::space(carpeta).available > libres + trozo.size() && relleno.write(trozo.data(), trozo.size())) relleno.flush();
    }
    void Rellenar(uintmax_t libres) { Rellenar(carpeta_, libres); }
    // A temporary folder with no room left, made once; false where the test may not make one.
    bool TemporalSinSitio() {
        if (!temporalMontado_) {
            if (mount("tmpfs", temporal_.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
            temporalMontado_ = true;
            Rellenar(temporal_, 0);
        }
        return true;
    }
    // In the child: the temporary folder of the toolkit, of the system's calls and of the engine.
    void UsarTemporal() const {
        setenv("TMPDIR", temporal_.c_str(), 1);
        setenv("SQLITE_TMPDIR", temporal_.c_str(), 1);
        sqlite3_temp_directory = sqlite3_mprintf("%s", temporal_.c_str());
    }
    void Vaciar() {
        if (montado_) umount2(carpeta_.c_str(), MNT_DETACH);
        montado_ = false;
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    QString En(const char* nombre) const { return QString::fromStdString((carpeta_ / nombre).string()); }
    // A file beside the databases, out of the full place.
    QString Aparte(const char* nombre) const { return QString::fromStdString(bases_.Ruta(nombre)); }
    // The user database the work uses: in the full place, or where it was.
    void BaseEn(const fs::path& carpeta) {
        Valores().RutaTablas = QString::fromStdString(carpeta.string()) + QLatin1Char('/');
        Valores().RutaBDMod = QString::fromStdString((carpeta / "QuelvaMod.mdb").string());
    }
    // The main window, made once, for the work started from its menus.
    MDIQuelva& Principal() {
        if (!principal_) {
            RegistrarPantallas();
            principal_ = AbrirPrincipal();
        }
        return *principal_;
    }
    // The user, scripted, picks `fichero` in the file chooser of the backup component and says Yes.
    void Elegir(const QString& fichero) {
        usuario_.ficheros.push_back(fichero.toStdString());
        usuario_.respuestas.push_back(true);
    }

    // What the user was shown, run in a child process, each message on a line of its own; then,
    // after kHecho, whether the work was done: `hacer` said so and no error was told.
    static constexpr char kHecho = '\x1e';
    std::string Mostrado(const std::function<bool()>& hacer) {
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        usuario_.avisos.clear();
        bool hecho = hacer();
        QString r;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) r += m.texto + QLatin1Char('\n');
        for (const EntornoGuion::Aviso& a : usuario_.avisos) {
            r += QString::fromStdString(a.texto) + QLatin1Char('\n');
            hecho = hecho && !a.error;
        }
        return r.toStdString() + kHecho + (hecho ? '1' : '0');
    }

    using ConServidor::bases_;
    fs::path carpeta_, temporal_;
    bool montado_ = false;
    bool temporalMontado_ = false;
    std::string anterior_;  // the earlier installation's database the data copy reads
    MDIQuelva* principal_ = nullptr;
    EntornoGuion usuario_;
};

// Lines in the interchange format: sound ones, or ones whose identity number is wrong.
QByteArray Lineas(int32_t n, bool sanas) {
    QByteArray r;
    for (int32_t i = 0; i < n; ++i) {
        QString nif = prueba::Nif(32000000 + i);
        if (!sanas) nif[8] = nif[8] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        RegistroContribuyente c = prueba::Contribuyente();
        c.DNI = nif;
        r += std::get<QByteArray>(intercambio::Linea(c));
    }
    return r;
}

void Poner(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
}

// A write the engine cannot finish: a row larger than the room left.
void EscribirEnLaBase() {
    auto base = dao::DBEngine::OpenDatabase(RutaBDMod().toStdString());
    base->Execute("CREATE TABLE IF NOT EXISTS RELLENO (A TEXT)");
    base->Execute("INSERT INTO RELLENO VALUES ('" + std::string(256 * 1024, 'x') + "')");
}

// The name typed into the form of a new taxpayer or presenter and Aceptar pressed, both run as the
// window runs its handlers: true when the form may close.
template <class Modelo>
bool AceptarNuevo(const char* nombre) {
    Modelo m;
    m.Cargar();
    m.Salir(QLatin1String(nombre), QStringLiteral("LOPEZ RUIZ MAIA"));
    bool cerrada = false;
    ui::Proteger([&] { cerrada = m.Aceptar(); });
    return cerrada;
}

// A piece of work: what it needs before the place fills (`preparar`) and the work itself
// (`hacer`, true when it went through), whose messages are what the user is shown.
struct Camino {
    const char* nombre;  // the test's name
    bool enLaBase;       // it works on the user database, which then lies in the full place
    std::function<void(CausasDeFallo&)> preparar;
    std::function<bool(CausasDeFallo&)> hacer;
    bool escribe = true;       // it writes, and so fails where there is no room to write
    bool usaTemporal = false;  // it needs room in the temporary folder
    // The file-size limit it is given (1: not a byte of the database nor of its journal); 0: a
    // little more than the database, or 4 KB of a file of its own.
    uintmax_t limite = 0;
    // A writer: the user's file it would replace, in the folder it writes in.
    const char* anterior = nullptr;
    // Where a killed writer is killed (its files may grow only so far); 0: at its limit.
    uintmax_t (*matarEn)(const CausasDeFallo&) = nullptr;
    // What the user keeps, which work that did not go through leaves as it was.
    std::string (*guardado)(const CausasDeFallo&) = nullptr;
};

// Every stored row of the user database the work uses.
std::string Filas(const CausasDeFallo&) { return testing::PrintToString(Sqlite(RutaBDMod().toStdString()).Tablas()); }

// A box of the open form typed over and left with Tab, and a click on a button, as the user does.
void Teclear(QLineEdit* caja, const QString& texto) {
    caja->setFocus(Qt::MouseFocusReason);
    prueba::Esperar();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
    prueba::Esperar();
}
void Pulsar(QAbstractButton* boton) {
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() / 2, boton->height() / 2));
    prueba::Esperar();
}

// A stored declaration (key 1) of the register's taxpayers 1 and 2, its parties, of the model:
// 60A (a mortgage) or 620 (a car).
void DeclaracionGuardada(const char* modelo) {
    Sqlite base(RutaBDMod().toStdString(), true);
    partes::ContribuyenteDirecto(base, 1, "11111111H", 1, 0);
    partes::ContribuyenteDirecto(base, 2, "22222222J", 0, 1);
    const bool es620 = std::string_view(modelo) == "620";
    base.Ejecutar(insertar::T03 + "(1, 'REF', 0, '" + modelo + "', '11111111H', 'CONTRIBUYENTE 1', " +
                  (es620 ? "20050315, 240" : "20100615, 6") + ", 'E')");
    if (es620) {
        base.Ejecutar("INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, "
                      "T05_NBASTIDOR, T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) "
                      "VALUES (1, 'SEAT', 75, 'X', '', 1600, 'VSSZZZ6JZ9R123456', '1234BCD', 19990420, 5, 5000, '', 6000, 4)");
    } else {
        base.Ejecutar(insertar::T04 + "(1, 'HIP', '1', 'NOTARIO', '1234', 'FINCA', 20, 69, '1234567', ' ', ' ', "
                      "' ', ' ', ' ', 1000, ' ', ' ', ' ', 1200, 0, 0, 1200, 0.5, 6, 0, 0)");
    }
    for (const char* parte : {"'S', 1, 1, 'O', '11111111H', 'CONTRIBUYENTE 1'", "'T', 1, 2, 'O', '22222222J', 'CONTRIBUYENTE 2'"}) {
        if (!es620 && std::string_view(parte).starts_with("'T'")) continue;
        base.Ejecutar(insertar::T06 + "(1, " + parte +
                      ", 'AV', 'LUNA', 4, 'B', ' ', '3', 'D', 'N', '', 20, 'ARVENZA', 20005, 69, 'PUEBLO', 100)");
    }
}

// A list opened from its item of the main menu, as the menu opens it: true when it showed.
template <class Lista>
bool AbrirDelMenu(CausasDeFallo& t, QMenu* MDIQuelva::*menu, QAction* MDIQuelva::*item) {
    HabilitarMenus();
    emit(t.Principal().*menu)->aboutToShow();
    (t.Principal().*item)->trigger();
    prueba::Esperar();
    return ui::Formularios().Buscar<Lista>() != nullptr;
}

// The stored declaration opened from the list of declarations of the main menu, its reference
// typed over and Aceptar pressed on the form: true when the form closed with the change stored.
template <class Forma>
bool AceptarDeclaracion(CausasDeFallo& t) {
    oDecDatos60x() = cDecDatos60x();
    oDecDatos620() = cDecDatos620();
    colSujetosPasivos().Nothing();
    colTransmitentes().Nothing();
    if (!AbrirDelMenu<FrmDecLista>(t, &MDIQuelva::mnuDeclaracion, &MDIQuelva::mnuAbrirDeclaracion)) return false;
    Pulsar(ui::Formularios().Buscar<FrmDecLista>()->cmdAceptar);
    Forma* f = ui::Formularios().Buscar<Forma>();
    if (!f) return false;
    const char* referencia = std::is_same_v<Forma, FrmDeclaracion620> ? cajas620::kReferencia : cajas60x::kReferencia;
    Teclear(prueba::CajaDe(f, referencia), QStringLiteral("nueva"));
    Pulsar(f->cmdAceptar);
    return !ui::Formularios().Buscar<Forma>() &&
           Sqlite(RutaBDMod().toStdString()).Valor("SELECT T03_REFERENCIA FROM T03_COMUNDECLA WHERE T03_CSDE = 1") == "NUEVA";
}

// Aceptar on a declaration form, pressed as the user presses it, on a stored declaration of the
// model opened from the list, whose reference was changed.
template <class Forma>
Camino AceptarEnLaForma(const char* nombre, const char* modelo) {
    return {.nombre = nombre,
            .enLaBase = true,
            .preparar =
                [modelo](CausasDeFallo& t) {
                    DeclaracionGuardada(modelo);
                    t.Principal();
                },
            .hacer = [](CausasDeFallo& t) { return AceptarDeclaracion<Forma>(t); },
            .limite = 1,
            .guardado = Filas};
}

// The files of the folder that are not whole printed pages: any file but a PDF that ends as one
// does, hidden ones too, and but for what fills the disk.
std::string NoEnteros(const CausasDeFallo& t) {
    std::string r;
    for (const auto& e : fs::directory_iterator(t.carpeta_)) {
        const std::string nombre = e.path().filename().string();
        if (nombre == "relleno") continue;
        std::ifstream f(e.path(), std::ios::binary);
        const std::string contenido{std::istreambuf_iterator<char>(f), {}};
        if (!nombre.ends_with(".pdf") || contenido.find("%%EOF", contenido.size() < 16 ? 0 : contenido.size() - 16) == std::string::npos)
            r += nombre + " ";
    }
    return r;
}

const Camino kCaminos[] = {
    {"Export", false,
     [](CausasDeFallo&) {
         oExportar().TablaContriCLEAR();
         oExportar().TablaContriExpCLEAR();
         for (int32_t i = 1; i <= 100; ++i) {
             RegistroContribuyente r = prueba::Contribuyente();
             r.CSCO = i;
             oExportar().TablaContriANADIR(r);
             oExportar().COPIARELEMENTOENTRETABLAS(i);
         }
     },
     [](CausasDeFallo& t) { return ExportarContribuyentes(t.En("Contri.txt")); }, true, false, 0, "Contri.txt"},
    {"ImportErrorFile", false, [](CausasDeFallo& t) { Poner(t.En("Contri.txt"), Lineas(300, false)); },
     [](CausasDeFallo& t) {
         const ResultadoImportacion r = ImportarContribuyentes(t.En("Contri.txt"), true);
         MensajeResumen(r);
         return r.hecho && r.falloErrores == 0;
     },
     true, false, 0, "Errores.txt"},
    {"ImportTaxpayers", true, [](CausasDeFallo& t) { Poner(t.Aparte("Contri.txt"), Lineas(3000, true)); },
     [](CausasDeFallo& t) {
         const ResultadoImportacion r = ImportarContribuyentes(t.Aparte("Contri.txt"), true);
         if (r.hecho) MensajeResumen(r);
         return r.hecho;
     }},
    {"DataCopy", true,
     [](CausasDeFallo& t) {
         if (!t.anterior_.empty()) return;
         // An earlier installation with more taxpayers than the room left takes, two of them with one
         // identity number: a notice for the error file.
         BaseAnterior b(t.bases_);
         anterior::Presentadores(b);
         Sqlite base(b.Ruta(), true);
         base.Ejecutar("BEGIN");
         for (int32_t i = 1; i <= 3000; ++i) prueba::Guardar(base, i);
         base.Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_DNIC = (SELECT T02_DNIC FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 1) "
                       "WHERE T02_CSCO = 2");
         base.Ejecutar("COMMIT");
         t.anterior_ = b.Ruta();
     },
     [](CausasDeFallo& t) {
         const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(t.anterior_), RutaBDMod());
         if (!r.Hecho()) ui::MsgBox(MensajeFallo(r), ui::mb::Exclamation);
         return r.Hecho();
     },
     true, false, 0, "ErroresTraspaso.txt"},
    {"PrintedPage", false, [](CausasDeFallo&) {},
     [](CausasDeFallo& t) {
         try {
             impresora::EscribirEntero(t.En("60A-000001.pdf"), QByteArray(256 * 1024, 'x'));
             return true;
         } catch (const impresora::ErrorFichero& e) {
             ui::MsgBox(TextoFicheroNoGuardado(e.Fichero(), e.Codigo(), e.TextoSistema()), ui::mb::Critical);
             return false;
         }
     },
     true, false, 0, "60A-000001.pdf"},
    // The print window's run of a 60A with no printer installed: Aceptar, the folder chosen, and
    // its copies saved there as PDF files.
    {.nombre = "PrintWindow",
     .enLaBase = false,
     .preparar = [](CausasDeFallo& t) { t.Principal(); },
     .hacer =
         [](CausasDeFallo& t) {
             impresora::ListaImpresoras ninguna({});
             oDecDatos60x() = cDecDatos60x();
             colSujetosPasivos().Nothing();
             colTransmitentes().Nothing();
             cDecDatos60x& d = oDecDatos60x();
             d.CSDE(5);
             d.MODELO(QStringLiteral("60A"));
             d.MONEDA(QStringLiteral("E"));
             d.LISTA(QStringLiteral("ST"));
             oImOf().CSDE(5);
             oImOf().MODELO(QStringLiteral("60A"));
             oImOf().ENTRADA(QStringLiteral("A"));
             ui::Formularios().MostrarPantalla(QStringLiteral("FrmImOf"));
             prueba::Esperar();
             auto* f = ui::Formularios().Buscar<FrmImOf>();
             if (!f) return false;
             const QString carpeta = QString::fromStdString(t.carpeta_.string());
             prueba::ElegirFichero([f] { Pulsar(f->btnAceptar); }, carpeta);
             return !ui::Formularios().Buscar<FrmImOf>() && QDir(carpeta).entryList({QStringLiteral("*.pdf")}).size() == 5;
         },
     .guardado = NoEnteros},
    {"DeclarationSave", true, [](CausasDeFallo&) {},
     [](CausasDeFallo&) {
         // The engine's error as the save's own scope would meet it, raised inside the save.
         std::optional<vb::Error> error;
         try {
             EscribirEnLaBase();
         } catch (const vb::Error& e) {
             error = e;
         }
         return guardado::TodoONada(QStringLiteral("No se ha guardado la declaración."), QStringLiteral("60A"), [&error] {
             if (error) throw *error;
         });
     }},
    {"TaxpayerOrPresenterSave", true, [](CausasDeFallo&) {},
     [](CausasDeFallo&) {
         return ficha::Guardar(ficha::Textos{QStringLiteral("No se han guardado los datos del contribuyente"), 0, 0, QStringLiteral("T")},
                               [] {
                                   EscribirEnLaBase();
                                   return ficha::Guardado;
                               },
                               [] {}) == ficha::Guardado;
     }},
    // The taxpayer form's Aceptar on a new taxpayer, run as the window runs its handlers.
    {"TaxpayerFormSave", true, [](CausasDeFallo&) {},
     [](CausasDeFallo&) {
         prueba::NuevoContribuyenteConDomicilio();
         return AceptarNuevo<ModeloConDatos>("txtnombrec");
     },
     true, false, 1},
    // The presenter form's Aceptar on a new presenter, run as the window runs its handlers.
    {"PresenterFormSave", true, [](CausasDeFallo&) {},
     [](CausasDeFallo&) {
         prueba::ParaNuevoPresentador();
         cPreDatos& r = oPreDatos();
         r.DNIP(QStringLiteral("87654321X"));
         r.DOMICILIOP(QStringLiteral("NAGUSIA"));
         r.CODMUNP(QStringLiteral("69"));
         r.CODPOSP(QStringLiteral("20069"));
         return AceptarNuevo<ModeloPreDatos>("txtnombrep");
     },
     true, false, 1},
    // The party form's Aceptar, which stores the party's taxpayer: the first party of a new 60A,
    // a taxpayer of the register with a changed house number.
    {"PartyFormSave", true,
     [](CausasDeFallo&) {
         Sqlite base(RutaBDMod().toStdString(), true);
         partes::ContribuyenteDirecto(base, 7, "11111111H", 0, 0);
         oGeneral().NUMCONTRI(oGeneral().NUMCONTRI() + 1);
     },
     [](CausasDeFallo&) {
         oTerDatos() = cTerDatos();
         prueba::ParaNuevaParte();
         ModeloTerDatos a;
         a.Cargar();
         a.CargarContribuyente(a.Salir(QStringLiteral("txtdnit"), QStringLiteral("11111111H")));
         a.ComprobarPorcentaje(a.TomarPorcentaje(10000));
         a.Salir(QStringLiteral("txtnumerot"), QStringLiteral("25"));
         ui::Proteger([&] { a.Aceptar(); });
         // A new party stays on the form for the next one: the stored taxpayer tells.
         return Sqlite(RutaBDMod().toStdString()).Valor("SELECT T02_NUMEROC FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 7") == "25";
     },
     true, false, 1},
    AceptarEnLaForma<FrmDeclaracion60X>("Declaration60XFormSave", "60A"),
    AceptarEnLaForma<FrmDeclaracion620>("Declaration620FormSave", "620"),
    // The taxpayer list from the main menu: it reads, and opens wherever there is no room to write.
    {"TaxpayerList", true,
     [](CausasDeFallo& t) {
         Sqlite base(RutaBDMod().toStdString(), true);
         for (int32_t csco = 1; csco <= 3; ++csco) partes::ContribuyenteDirecto(base, csco, prueba::Nif(32000000 + csco).toStdString(), 0, 0);
         t.Principal();
     },
     [](CausasDeFallo& t) {
         HabilitarMenus();
         emit t.Principal().mnuContribuyente->aboutToShow();
         t.Principal().mnuAbrirContribuyente->trigger();
         prueba::Esperar();
         return ui::Formularios().Buscar<FrmConLista>() != nullptr;
     },
     false},
    // The presenter list and the list of all declarations from the main menu: they read.
    {"PresenterList", true,
     [](CausasDeFallo& t) {
         Sqlite base(RutaBDMod().toStdString(), true);
         for (int32_t cspr = 1; cspr <= 3; ++cspr)
             base.Ejecutar(insertar::T01 + "(" + std::to_string(cspr) + ", '" + prueba::Nif(33000000 + cspr).toStdString() +
                           "', 'PRESENTADOR " + std::to_string(cspr) + "', 'PZ', 'SOL', 15, 'B', '2', '3', 'IZQ', 20, 20001, 69, 'ARVENZA', 0)");
         t.Principal();
     },
     [](CausasDeFallo& t) { return AbrirDelMenu<FrmPreLista>(t, &MDIQuelva::mnuPresentador, &MDIQuelva::mnuAbrirPresentador); },
     false},
    {"DeclarationList", true,
     [](CausasDeFallo& t) {
         DeclaracionGuardada("60A");
         t.Principal();
     },
     [](CausasDeFallo& t) { return AbrirDelMenu<FrmDecLista>(t, &MDIQuelva::mnuDeclaracion, &MDIQuelva::mnuAbrirDeclaracion); },
     false},
    // The preferences from the main menu: the look at every start turned on, Aceptar pressed; true
    // when the window closed with the setting stored. A refused window is left with Cancelar.
    {"Preferences", true,
     [](CausasDeFallo& t) {
         Sqlite(RutaBDMod().toStdString(), true).Ejecutar("UPDATE T00_GENERAL SET T00_ActOnline = 0");
         t.Principal();
     },
     [](CausasDeFallo& t) {
         bool cerrada = false;
         QTimer::singleShot(0, [&] {
             auto* p = ui::Formularios().Buscar<frmPreferencias>();
             if (!p) return;
             p->chkActOnline->setChecked(false);
             Pulsar(p->chkActOnline);
             Pulsar(p->cmdAceptar);
             if (auto* queda = ui::Formularios().Buscar<frmPreferencias>(); queda && queda->isVisible()) Pulsar(queda->cmdCancelar);
             else cerrada = true;
         });
         t.Principal().mnuPreferencias->trigger();
         prueba::Esperar();
         return cerrada && Sqlite(RutaBDMod().toStdString()).Valor("SELECT T00_ActOnline FROM T00_GENERAL") == "1";
     },
     true, false, 1, nullptr, nullptr, Filas},
    // A backup from the main menu, into a file the user chose.
    {"Backup", false, [](CausasDeFallo& t) { t.Principal(); },
     [](CausasDeFallo& t) {
         t.Elegir(t.En("QuelvaMod_bak.mdb"));
         t.Principal().mnuBackup->trigger();
         prueba::Esperar();
         return true;
     },
     true, false, 0, "QuelvaMod_bak.mdb"},
    // A restore from the main menu of a sound backup: its check copies it into the temporary folder,
    // then the data it replaces, more than the backup holds, are set aside beside them.
    {"Restore", true,
     [](CausasDeFallo& t) {
         QFile::remove(t.Aparte("Copia.mdb"));
         QFile::copy(QString::fromStdString(t.bases_.Mod()), t.Aparte("Copia.mdb"));
         Sqlite base(RutaBDMod().toStdString(), true);
         base.Ejecutar("BEGIN");
         for (int32_t i = 1; i <= 300; ++i) prueba::Guardar(base, i);
         base.Ejecutar("COMMIT");
         t.Principal();
     },
     [](CausasDeFallo& t) {
         t.Elegir(t.Aparte("Copia.mdb"));
         t.Principal().mnuRestore->trigger();
         prueba::Esperar();
         return true;
     },
     true, true, 4096, "QuelvaMod.mdb",
     // Once the backup is checked: where the data are set aside.
     [](const CausasDeFallo& t) { return static_cast<uintmax_t>(fs::file_size(t.Aparte("Copia.mdb").toStdString()) + 8 * 1024); }},
};

enum class Sitio { DiscoLleno, TemporalLleno, Limite };

// Each piece of work on a full disk, with a full temporary folder and at a file-size limit, in both
// languages: the cause the system gave, in words, where the work needed room there, and none of the
// engine's or the system's English, nor the program's raw error box; where it needed none, the
// work done.
class CadaCamino : public CausasDeFallo, public testing::WithParamInterface<std::tuple<size_t, Sitio>> {};

TEST_P(CadaCamino, SaysTheCauseInWordsAndNoEnglish) {
    const Camino& k = kCaminos[std::get<0>(GetParam())];
    const Sitio sitio = std::get<1>(GetParam());
    const std::string mod = bases_.Mod();
    // Each language starts from the user database as it was: what the first stored stays out.
    const std::string limpia = bases_.Ruta("Limpia.mdb");
    fs::copy_file(mod, limpia, fs::copy_options::overwrite_existing);
    const Palabras* causa = sitio == Sitio::DiscoLleno      ? (k.escribe ? &kDiscoLleno : nullptr)
                            : sitio == Sitio::TemporalLleno ? (k.usaTemporal ? &kTemporalLleno : nullptr)
                                                            : (k.escribe ? &kFicheroGrande : nullptr);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(std::string(k.nombre) + " " + idioma);
        fs::copy_file(limpia, mod, fs::copy_options::overwrite_existing);
        oGeneral().InicializarContadores();
        Idioma(idioma);
        Vaciar();
        std::string dicho, antes;
        const auto hacer = [&] { return Mostrado([&] { return k.hacer(*this); }); };
        const auto guardado = [&] { return k.guardado ? k.guardado(*this) : std::string(); };
        if (sitio == Sitio::DiscoLleno) {
            if (!Montar(k.enLaBase ? std::vector<std::string>{mod} : std::vector<std::string>{})) {
                GTEST_SKIP() << "no file system of its own can be made here";
            }
            if (k.enLaBase) BaseEn(carpeta_);
            k.preparar(*this);
            Rellenar(2 * 1024);
            antes = guardado();
            dicho = prueba::EnOtroProceso(hacer);
        } else if (sitio == Sitio::TemporalLleno) {
            if (!TemporalSinSitio()) GTEST_SKIP() << "no file system of its own can be made here";
            k.preparar(*this);
            antes = guardado();
            dicho = prueba::EnOtroProceso([&] {
                UsarTemporal();
                return hacer();
            });
        } else {
            k.preparar(*this);
            antes = guardado();
            const uintmax_t limite = k.limite ? k.limite : k.enLaBase ? fs::file_size(mod) + 8 * 1024 : 4096;
            dicho = prueba::ConDiscoLleno(limite, hacer);
        }
        const std::string despues = guardado();
        BaseEn(fs::path(mod).parent_path());
        ASSERT_NE(dicho.find(kHecho), std::string::npos) << "the child ended without an answer: " << dicho;
        const QString texto = QString::fromStdString(dicho.substr(0, dicho.rfind(kHecho)));
        const bool hecho = dicho.back() == '1';
        if (!hecho) {
            EXPECT_EQ(despues, antes) << "what the user kept changed: " << dicho;
        }
        if (causa) {
            EXPECT_FALSE(hecho) << dicho;
            const QString palabras = QString::fromUtf8(*idioma == 'C' ? causa->castellano : causa->euskera);
            EXPECT_TRUE(texto.contains(palabras, Qt::CaseInsensitive)) << dicho;
        } else {
            EXPECT_TRUE(hecho) << dicho;
            for (const Palabras* otra : {&kDiscoLleno, &kTemporalLleno, &kFicheroGrande}) {
                EXPECT_FALSE(texto.contains(QString::fromUtf8(*idioma == 'C' ? otra->castellano : otra->euskera), Qt::CaseInsensitive))
                    << dicho;
            }
        }
        EXPECT_FALSE(kIngles.match(texto).hasMatch()) << kIngles.match(texto).captured().toStdString() << ": " << dicho;
        EXPECT_FALSE(kCajaEnBruto.match(texto).hasMatch()) << dicho;
    }
}

// The piece of work and the place that is full, as a test's name.
std::string NombreDeCaso(const testing::TestParamInfo<std::tuple<size_t, Sitio>>& i) {
    static const char* const kSitios[] = {"OnAFullDisk", "WithAFullTemporaryFolder", "AtAFileSizeLimit"};
    return std::string(kCaminos[std::get<0>(i.param)].nombre) + kSitios[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(CausasDeFallo, CadaCamino,
                         testing::Combine(testing::Range(size_t{0}, std::size(kCaminos)),
                                          testing::Values(Sitio::DiscoLleno, Sitio::TemporalLleno, Sitio::Limite)),
                         NombreDeCaso);

// ---- What a writer stopped or killed half way leaves -------------------------------------------

enum class Parada { DiscoLleno, Limite, Matado };

// An installation of the program: its program file and its data folder Tablas, where the data copy
// and the restore write; the other writers write in a folder the user chose beside it.
class Instalado : public CausasDeFallo {
protected:
    void SetUp() override {
        CausasDeFallo::SetUp();
        programa_ = bases_.Ruta("App");
        fs::create_directories(programa_ / "Tablas");
        fs::create_symlink(BasesPrueba::TablasConstruidas().parent_path() / "Quelvar", programa_ / "Quelvar");
    }
    // The databases of the installation in its Tablas, where they are not yet.
    void Datos() const {
        for (const std::string& f : {bases_.Lec(), bases_.Mod()}) {
            const fs::path en = programa_ / "Tablas" / fs::path(f).filename();
            if (!fs::exists(en)) fs::copy_file(f, en);
        }
    }
    // The names in the folder the writer writes in, hidden ones too, but for the engine's empty
    // journal, which it keeps beside the database between its writes, and the lock files of the
    // program's marks, which stay beside the databases it worked on.
    std::set<std::string> Nombres() const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta_)) {
            const std::string nombre = e.path().filename().string();
            if (nombre.ends_with(".quelvaro-en-uso") || (nombre == "QuelvaMod.mdb-journal" && e.file_size() == 0)) continue;
            r.insert(nombre);
        }
        return r;
    }
    static std::string Leer(const fs::path& fichero) {
        std::ifstream f(fichero, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    std::string Contribuyentes() const {
        return Sqlite((programa_ / "Tablas" / "QuelvaMod.mdb").string()).Valor("SELECT count(*) FROM T02_CONTRIBUYENTES");
    }
    // The program's next start on the installation, up to its main window, in a child process:
    // true when it went through.
    bool Arrancar() const {
        return prueba::EnOtroProceso([this] {
                   PasosPrevios previos(QString::fromStdString(programa_.string()));
                   const PasosPrevios::Avance& a = previos.Esperar();
                   return std::string(a.datos && !a.error ? "1" : "0");
               }) == "1";
    }

    fs::path programa_;
};

class Restos : public Instalado, public testing::WithParamInterface<std::tuple<size_t, Parada>> {};

// Each writer stopped by a full disk or by a file-size limit, or killed with SIGKILL in the middle
// of its writing: the user's earlier file, which it would have replaced, holds what it held; the
// folder holds what it held, but for a killed writer's temporary file with a name (the engine's
// copies of a database, which it opens by their names), which the next start of the program
// removes; and a stopped writer says why in words.
TEST_P(Restos, TheEarlierFileStaysAndNothingIsLeftInTheFolder) {
    const Camino& k = kCaminos[std::get<0>(GetParam())];
    const Parada parada = std::get<1>(GetParam());
    Idioma("C");
    carpeta_ = programa_ / (k.enLaBase ? "Tablas" : "Elegida");
    Vaciar();
    if (parada == Parada::DiscoLleno &&
        !Montar(k.enLaBase ? std::vector<std::string>{bases_.Lec(), bases_.Mod()} : std::vector<std::string>{})) {
        GTEST_SKIP() << "no file system of its own can be made here";
    }
    Datos();
    if (k.enLaBase) BaseEn(carpeta_);
    k.preparar(*this);
    const fs::path anterior = carpeta_ / k.anterior;
    if (!fs::exists(anterior)) {
        if (anterior.extension() == ".mdb") fs::copy_file(bases_.Mod(), anterior);
        else std::ofstream(anterior, std::ios::binary) << "ANTERIOR\r\n";
    }
    if (parada == Parada::DiscoLleno) Rellenar(2 * 1024);
    const std::string antes = Leer(anterior), contribuyentes = Contribuyentes();
    const std::set<std::string> nombres = Nombres();

    const auto hacer = [&] { return Mostrado([&] { return k.hacer(*this); }); };
    const uintmax_t limite = k.limite ? k.limite : k.enLaBase ? fs::file_size(bases_.Mod()) + 8 * 1024 : 4096;
    std::string dicho;
    if (parada == Parada::DiscoLleno) dicho = prueba::EnOtroProceso(hacer);
    else if (parada == Parada::Limite) dicho = prueba::ConDiscoLleno(limite, hacer);
    else ASSERT_TRUE(prueba::MatarAlEscribir(k.matarEn ? k.matarEn(*this) : limite, [&] { hacer(); })) << "it was not killed at a write";
    BaseEn(bases_.Carpeta());
    if (parada != Parada::Matado) {
        const Palabras& causa = parada == Parada::DiscoLleno ? kDiscoLleno : kFicheroGrande;
        EXPECT_NE(dicho.find(causa.castellano), std::string::npos) << dicho;
    }

    EXPECT_EQ(Leer(anterior), antes);
    std::set<std::string> despues = Nombres();
    if (parada == Parada::Matado) {
        // A copy of a database the engine was writing under its temporary name, with its journal;
        // the engine's journal of the user database; the data copy's notices, kept until the next
        // start finds whether the copy was stored. Any other file is written with no name until
        // it is whole.
        static const std::regex kTemporal(
            R"(\..+\.mdb\.quelvaro-[A-Za-z0-9]{6}(-journal)?|QuelvaMod\.mdb-journal|\.ErroresTraspaso\.txt\.pendiente)");
        std::erase_if(despues, [](const std::string& n) { return std::regex_match(n, kTemporal); });
    }
    EXPECT_EQ(despues, nombres);

    ASSERT_TRUE(Arrancar());
    EXPECT_EQ(Nombres(), nombres);
    EXPECT_EQ(Leer(anterior), antes);
    EXPECT_EQ(Contribuyentes(), contribuyentes);
}

// A restore killed while it checks the backup, which it copies into the temporary folder for that:
// the copy, the user's whole data, is not left there past the next start.
TEST_F(Restos, ARestoreKilledWhileItChecksTheBackupLeavesNoCopyInTheTemporaryFolder) {
    const Camino& k = *std::find_if(std::begin(kCaminos), std::end(kCaminos),
                                    [](const Camino& c) { return std::string_view(c.nombre) == "Restore"; });
    Idioma("C");
    carpeta_ = programa_ / "Tablas";
    Vaciar();
    Datos();
    BaseEn(carpeta_);
    k.preparar(*this);
    const auto vacia = [this] { return fs::is_empty(temporal_); };
    ASSERT_TRUE(vacia());
    ASSERT_TRUE(prueba::MatarAlEscribir(4096, [&] {
        UsarTemporal();
        Mostrado([&] { return k.hacer(*this); });
    })) << "it was not killed at a write";
    BaseEn(bases_.Carpeta());
    EXPECT_FALSE(vacia()) << "the check was not under way when it was killed";
    setenv("TMPDIR", temporal_.c_str(), 1);
    const bool arrancado = Arrancar();
    unsetenv("TMPDIR");
    ASSERT_TRUE(arrancado);
    std::vector<std::string> quedan;
    for (const auto& e : fs::recursive_directory_iterator(temporal_)) quedan.push_back(e.path().string());
    EXPECT_TRUE(quedan.empty()) << testing::PrintToString(quedan);
}

// The writers of the table of causes.
std::vector<size_t> Escritores() {
    std::vector<size_t> r;
    for (size_t i = 0; i < std::size(kCaminos); ++i)
        if (kCaminos[i].anterior) r.push_back(i);
    return r;
}

// The writer and what stopped it, as a test's name.
std::string NombreDeParada(const testing::TestParamInfo<std::tuple<size_t, Parada>>& i) {
    static const char* const kParadas[] = {"OnAFullDisk", "AtAFileSizeLimit", "KilledAtItsWrite"};
    return std::string(kCaminos[std::get<0>(i.param)].nombre) + kParadas[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Restos, Restos,
                         testing::Combine(testing::ValuesIn(Escritores()),
                                          testing::Values(Parada::DiscoLleno, Parada::Limite, Parada::Matado)),
                         NombreDeParada);

// ---- The databases of a running copy ------------------------------------------------------------

constexpr Palabras kBaseAbierta{"es una base de datos con la que trabaja una copia abierta del programa; no se ha escrito nada",
                                "programaren kopia ireki batek erabiltzen duen datu-basea da; ez da ezer idatzi"};

// Where another running copy of the program was started: from the same desktop session, from
// another one (a runtime folder of its own), with no session folder, or by another account.
struct Sesion {
    const char* nombre;
    enum { Misma, Otra, Ninguna, OtraCuenta } tipo;
};

// Another running copy of the program, in a process of its own: started as the program starts (up
// to its main window) on its installation, in its session, then at work as its user asks it, each
// answer on a line: it lists its taxpayers (their count), saves one more (the count after), begins
// the save of one and holds it unfinished, or finishes that save.
class OtraCopia {
public:
    OtraCopia(const fs::path& programa, const Sesion& sesion, const fs::path& carpetaSesion) {
        if (pipe(orden_) != 0 || pipe(respuesta_) != 0) return;
        hijo_ = fork();
        if (hijo_ == 0) {
            close(orden_[1]);
            close(respuesta_[0]);
            if (sesion.tipo == Sesion::Otra || sesion.tipo == Sesion::OtraCuenta) setenv("XDG_RUNTIME_DIR", carpetaSesion.c_str(), 1);
            if (sesion.tipo == Sesion::Ninguna) unsetenv("XDG_RUNTIME_DIR");
            if (sesion.tipo == Sesion::OtraCuenta && (setgid(kNadie) != 0 || setuid(kNadie) != 0)) _exit(1);
            Trabajar(programa);
            _exit(0);
        }
        close(orden_[0]);
        close(respuesta_[1]);
        listo_ = hijo_ > 0 && Respuesta() == "listo";
    }
    ~OtraCopia() {
        close(orden_[1]);
        if (hijo_ > 0) {
            kill(hijo_, SIGKILL);
            waitpid(hijo_, nullptr, 0);
        }
        close(respuesta_[0]);
    }
    OtraCopia(const OtraCopia&) = delete;
    OtraCopia& operator=(const OtraCopia&) = delete;

    bool Listo() const { return listo_; }
    std::string Listar() { return Pedir('L'); }
    std::string Guardar() { return Pedir('G'); }
    std::string EmpezarGuardado() { return Pedir('E'); }
    std::string TerminarGuardado() { return Pedir('T'); }

    static constexpr unsigned kNadie = 65534;

private:
    void Trabajar(const fs::path& programa) {
        PasosPrevios previos(QString::fromStdString(programa.string()));
        const PasosPrevios::Avance& a = previos.Esperar();
        Responder(a.datos && !a.error ? "listo" : "fallo");
        std::optional<Sqlite> guardando;
        int32_t siguiente = 900;
        auto cuenta = [] { return Sqlite(RutaBDMod().toStdString()).Valor("SELECT count(*) FROM T02_CONTRIBUYENTES"); };
        for (char c; read(orden_[0], &c, 1) == 1;) {
            if (c == 'G') {
                Sqlite base(RutaBDMod().toStdString(), true);
                prueba::Guardar(base, ++siguiente);
            } else if (c == 'E') {
                guardando.emplace(RutaBDMod().toStdString(), true);
                guardando->Ejecutar("BEGIN IMMEDIATE");
                prueba::Guardar(*guardando, ++siguiente);
            } else if (c == 'T' && guardando) {
                guardando->Ejecutar("COMMIT");
                guardando.reset();
            }
            Responder(c == 'E' ? std::string("guardando") : cuenta());
        }
    }
    void Responder(const std::string& texto) const { (void)!write(respuesta_[1], (texto + "\n").data(), texto.size() + 1); }
    std::string Respuesta() const {
        std::string r;
        for (char c; read(respuesta_[0], &c, 1) == 1 && c != '\n';) r += c;
        return r;
    }
    std::string Pedir(char orden) {
        if (write(orden_[1], &orden, 1) != 1) return {};
        return Respuesta();
    }

    int orden_[2] = {-1, -1};
    int respuesta_[2] = {-1, -1};
    pid_t hijo_ = 0;
    bool listo_ = false;
};

const Sesion kSesiones[] = {
    {"InTheSameSession", Sesion::Misma},
    {"InAnotherSession", Sesion::Otra},
    {"WithoutASessionFolder", Sesion::Ninguna},
    {"RunByAnotherAccount", Sesion::OtraCuenta},
};

// This copy of the program, at work beside another running copy whose installation is `programa_`.
class JuntoAOtraCopia : public Instalado {
protected:
    void SetUp() override {
        Instalado::SetUp();
        Datos();
        // Any account may reach the installation and its data, as in a folder the office shares.
        for (const fs::path& p : {fs::path(bases_.Carpeta()), programa_, programa_ / "Tablas"}) fs::permissions(p, fs::perms::all);
        for (const char* base : {"QuelvaMod.mdb", "QuelvaLec.mdb"})
            fs::permissions(programa_ / "Tablas" / base, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        sesion_ = bases_.Ruta("sesion");
        fs::create_directories(sesion_);
        carpeta_ = bases_.Ruta("Elegida");
        Vaciar();
    }
    // Whether a copy run by `sesion` can be started here: another account only by root.
    static bool Posible(const Sesion& sesion) { return sesion.tipo != Sesion::OtraCuenta || geteuid() == 0; }

    // What the user was shown while `hacer` ran, each message on a line of its own, and whether
    // anything was asked of him.
    std::pair<std::string, bool> Dicho(const std::function<void()>& hacer) {
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        usuario_.avisos.clear();
        usuario_.preguntas.clear();
        hacer();
        std::string texto;
        bool preguntado = !usuario_.preguntas.empty();
        for (const ui::Mensaje& m : mensajes_.Mostrados()) {
            texto += m.texto.toStdString() + "\n";
            preguntado = preguntado || m.respuestas().size() > 1;
        }
        for (const EntornoGuion::Aviso& a : usuario_.avisos) texto += a.texto + "\n";
        return {texto, preguntado};
    }
    static std::string Contenido(const fs::path& fichero) { return Leer(fichero); }
    static ino_t Nodo(const fs::path& fichero) {
        struct stat s {};
        return stat(fichero.c_str(), &s) == 0 ? s.st_ino : 0;
    }
    // The writer made ready in the user's language, the file it would replace in the folder it
    // writes in being a symbolic link, or a second hard link, to `destino`: that file's name.
    fs::path Apuntar(const Camino& k, const char* idioma, const fs::path& destino, bool simbolico) {
        Idioma(idioma);
        Vaciar();
        // The writers that work on this copy's own data find them in the folder.
        if (k.enLaBase) {
            fs::copy_file(bases_.Mod(), carpeta_ / "QuelvaMod.mdb");
            BaseEn(carpeta_);
        }
        k.preparar(*this);
        const fs::path nombre = carpeta_ / k.anterior;
        fs::remove(nombre);
        if (simbolico) fs::create_symlink(destino, nombre);
        else fs::create_hard_link(destino, nombre);
        return nombre;
    }

    fs::path sesion_;
};

class EscritoresJuntoAOtraCopia : public JuntoAOtraCopia, public testing::WithParamInterface<size_t> {};

// Every writer the user points at a database of another running copy of the program, by a
// symbolic link or a second hard link of it where the writer writes, however that copy was started:
// refused before any question, in the vocabulary's words in the user's language; the database
// keeps its bytes and its file, and the other copy still lists its taxpayers and saves one more.
TEST_P(EscritoresJuntoAOtraCopia, NoWriterReplacesItsDatabases) {
    const Sesion& sesion = kSesiones[GetParam()];
    if (!Posible(sesion)) GTEST_SKIP() << "another account needs root here";
    OtraCopia otra(programa_, sesion, sesion_);
    ASSERT_TRUE(otra.Listo());
    int32_t contribuyentes = std::stoi(otra.Listar());
    for (size_t i : Escritores()) {
        const Camino& k = kCaminos[i];
        if (std::string_view(k.nombre) == "Restore") continue;
        for (const char* base : {"QuelvaMod.mdb", "QuelvaLec.mdb"}) {
            const fs::path destino = programa_ / "Tablas" / base;
            for (const bool simbolico : {true, false}) {
                for (const char* idioma : {"C", "E"}) {
                    SCOPED_TRACE(std::string(k.nombre) + " onto " + base + (simbolico ? " by a symbolic link" : " by a hard link") +
                                 " " + idioma);
                    Apuntar(k, idioma, destino, simbolico);
                    const std::string antes = Contenido(destino);
                    const ino_t nodo = Nodo(destino);
                    const auto [texto, preguntado] = Dicho([&] { k.hacer(*this); });
                    BaseEn(bases_.Carpeta());
                    EXPECT_FALSE(preguntado) << texto;
                    EXPECT_NE(texto.find(*idioma == 'C' ? kBaseAbierta.castellano : kBaseAbierta.euskera), std::string::npos) << texto;
                    EXPECT_TRUE(Contenido(destino) == antes) << "the database was replaced";
                    EXPECT_EQ(Nodo(destino), nodo);
                    EXPECT_EQ(otra.Listar(), std::to_string(contribuyentes));
                    EXPECT_EQ(otra.Guardar(), std::to_string(++contribuyentes));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EnUso, EscritoresJuntoAOtraCopia, testing::Range(size_t{0}, std::size(kSesiones)),
                         [](const testing::TestParamInfo<size_t>& i) { return std::string(kSesiones[i.param].nombre); });

constexpr Palabras kSinPermiso{"no tiene permiso para escribir en el fichero o en su carpeta",
                               "ez duzu fitxategian edo haren karpetan idazteko baimenik"};

// Every file and folder under `carpeta` may be read and written by any account, as in a folder an
// office shares.
void ParaCualquiera(const fs::path& carpeta) {
    constexpr auto kFichero = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                              fs::perms::others_read | fs::perms::others_write;
    fs::permissions(carpeta, fs::perms::all);
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
        if (e.is_symlink()) continue;
        fs::permissions(e.path(), e.is_directory() ? fs::perms::all : kFichero);
    }
}

// Every writer of another account pointed, by a symbolic link, at the database of a running copy
// that only the copy's account may open (0600), in a folder any account may write (an office's
// shared folder, without the sticky bit), where a file is replaced by a rename that needs only the
// folder: refused before any question, in the words of a database a running copy works on (the lock
// file beside it, which any account may open, tells so) in the user's language;
// the database keeps its bytes and its file, and the copy lists its taxpayers.
TEST_F(JuntoAOtraCopia, AnotherAccountsWriterDoesNotReplaceADatabaseItCannotOpen) {
    if (geteuid() != 0) GTEST_SKIP() << "another account needs root here";
    const fs::path destino = programa_ / "Tablas" / "QuelvaMod.mdb";
    OtraCopia otra(programa_, kSesiones[0], sesion_);
    ASSERT_TRUE(otra.Listo());
    const std::string contribuyentes = otra.Listar();
    for (size_t i : Escritores()) {
        const Camino& k = kCaminos[i];
        if (std::string_view(k.nombre) == "Restore") continue;
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(k.nombre) + " " + idioma);
            Apuntar(k, idioma, destino, true);
            ParaCualquiera(bases_.Carpeta());
            fs::permissions(destino, fs::perms::owner_read | fs::perms::owner_write);
            const std::string antes = Contenido(destino);
            const ino_t nodo = Nodo(destino);
            const std::string dicho = prueba::EnOtroProceso([&] {
                if (setgid(OtraCopia::kNadie) != 0 || setuid(OtraCopia::kNadie) != 0) return std::string("no account");
                const auto [texto, preguntado] = Dicho([&] { k.hacer(*this); });
                return std::string(preguntado ? "asked\n" : "") + texto;
            });
            BaseEn(bases_.Carpeta());
            EXPECT_EQ(dicho.find("asked\n"), std::string::npos) << dicho;
            EXPECT_NE(dicho.find(*idioma == 'C' ? kBaseAbierta.castellano : kBaseAbierta.euskera), std::string::npos) << dicho;
            EXPECT_TRUE(Contenido(destino) == antes) << "the database was replaced";
            EXPECT_EQ(Nodo(destino), nodo);
            EXPECT_EQ(otra.Listar(), contribuyentes);
        }
    }
}

constexpr Palabras kDelPrograma{"es uno de los ficheros del propio programa; no se ha escrito nada",
                                "programaren beraren fitxategietako bat da; ez da ezer idatzi"};

// Every writer pointed, by a symbolic link where it writes, at the installed program's reference
// database or a page of its help, with no copy running: refused before any question, in the words
// of one of the program's own files in the user's language, the file unchanged. Another account may
// not write the installed folder; root may, but the program's own files are no writer's target,
// whatever the account.
TEST_F(JuntoAOtraCopia, NoWriterReplacesTheInstalledReferenceDatabase) {
    if (geteuid() != 0) GTEST_SKIP() << "another account needs root here";
    const fs::path instalado = bases_.Ruta("usr/share/quelvaro");
    fs::create_directories(instalado / "Tablas");
    fs::create_directories(instalado / "Ayuda");
    std::ofstream(instalado / "Ayuda" / "indice.htm") << "<html></html>";
    fs::copy_file(bases_.Lec(), instalado / "Tablas" / "QuelvaLec.mdb");
    struct Caso {
        fs::path destino;
        bool otraCuenta;
    };
    const fs::path referencia = instalado / "Tablas" / "QuelvaLec.mdb", ayuda = instalado / "Ayuda" / "indice.htm";
    for (const Caso& c : {Caso{referencia, true}, Caso{referencia, false}, Caso{ayuda, true}, Caso{ayuda, false}}) {
        const fs::path& destino = c.destino;
        const bool otraCuenta = c.otraCuenta;
        for (size_t i : Escritores()) {
            const Camino& k = kCaminos[i];
            if (std::string_view(k.nombre) == "Restore") continue;
            for (const char* idioma : {"C", "E"}) {
                SCOPED_TRACE(std::string(k.nombre) + " onto " + destino.filename().string() +
                             (otraCuenta ? " by another account " : " by root ") + idioma);
                Apuntar(k, idioma, destino, true);
                ParaCualquiera(bases_.Carpeta());
                // An installed tree: any account reads it, root alone writes it.
                for (fs::path p = destino.parent_path(); p != fs::path(bases_.Carpeta()); p = p.parent_path())
                    fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
                fs::permissions(destino, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
                const std::string antes = Contenido(destino);
                const std::string dicho = prueba::EnOtroProceso([&] {
                    // What the installed program's start counts as its own.
                    vb::ReservarAlPrograma(instalado.string());
                    if (otraCuenta && (setgid(OtraCopia::kNadie) != 0 || setuid(OtraCopia::kNadie) != 0)) return std::string("no account");
                    const auto [texto, preguntado] = Dicho([&] { k.hacer(*this); });
                    return std::string(preguntado ? "asked\n" : "") + texto;
                });
                BaseEn(bases_.Carpeta());
                EXPECT_EQ(dicho.find("asked\n"), std::string::npos) << dicho;
                EXPECT_NE(dicho.find(*idioma == 'C' ? kDelPrograma.castellano : kDelPrograma.euskera), std::string::npos) << dicho;
                EXPECT_TRUE(Contenido(destino) == antes) << "the program's own file was replaced";
            }
        }
    }
}

constexpr Palabras kSoloLectura{"el disco o la carpeta es de solo lectura", "diskoa edo karpeta irakurtzeko soilik da"};

// Every writer that replaces a file of the user's choosing, pointed at a target it may not write for
// a reason of the place: a database in a folder of another account's that this one may not even
// look into (0700), by a symbolic link where it writes, and a file on a read-only file system.
// Refused before any question, in the vocabulary's words for that cause in the user's language, with
// no error box and no system text; the file unchanged.
TEST_F(JuntoAOtraCopia, AWriterOntoAPlaceItMayNotWriteSaysTheCauseBeforeAnyQuestion) {
    if (geteuid() != 0) GTEST_SKIP() << "another account and a read-only file system need root here";
    const fs::path privada = bases_.Ruta("privada");
    fs::create_directories(privada);
    const fs::path base = privada / "QuelvaMod.mdb";
    fs::copy_file(bases_.Mod(), base);
    const QRegularExpression kSistema(QStringLiteral("filesystem error|Permission denied|Permiso denegado|Read-only file system"));
    for (size_t i : Escritores()) {
        const Camino& k = kCaminos[i];
        if (k.enLaBase) continue;
        for (const char* idioma : {"C", "E"}) {
            {
                SCOPED_TRACE(std::string(k.nombre) + " by another account onto a database in a folder it may not look into " + idioma);
                Apuntar(k, idioma, base, true);
                ParaCualquiera(bases_.Carpeta());
                fs::permissions(privada, fs::perms::owner_all);
                const std::string antes = Contenido(base);
                const std::string dicho = prueba::EnOtroProceso([&] {
                    if (setgid(OtraCopia::kNadie) != 0 || setuid(OtraCopia::kNadie) != 0) return std::string("no account");
                    const auto [texto, preguntado] = Dicho([&] { k.hacer(*this); });
                    return std::string(preguntado ? "asked\n" : "") + texto;
                });
                EXPECT_EQ(dicho.find("asked\n"), std::string::npos) << dicho;
                EXPECT_NE(dicho.find(*idioma == 'C' ? kSinPermiso.castellano : kSinPermiso.euskera), std::string::npos) << dicho;
                EXPECT_FALSE(QString::fromStdString(dicho).contains(kCajaEnBruto)) << dicho;
                EXPECT_FALSE(QString::fromStdString(dicho).contains(kSistema)) << dicho;
                EXPECT_TRUE(Contenido(base) == antes) << "the database was replaced";
            }
            {
                SCOPED_TRACE(std::string(k.nombre) + " onto a file on a read-only file system " + idioma);
                Idioma(idioma);
                Vaciar();
                if (!Montar({})) GTEST_SKIP() << "no file system of its own can be made here";
                k.preparar(*this);
                std::ofstream(carpeta_ / k.anterior, std::ios::app) << "ANTERIOR\r\n";
                const std::string antes = Contenido(carpeta_ / k.anterior);
                if (mount(nullptr, carpeta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                    GTEST_SKIP() << "the file system cannot be made read-only here";
                const std::string dicho = prueba::EnOtroProceso([&] {
                    const auto [texto, preguntado] = Dicho([&] { k.hacer(*this); });
                    return std::string(preguntado ? "asked\n" : "") + texto;
                });
                EXPECT_EQ(dicho.find("asked\n"), std::string::npos) << dicho;
                EXPECT_NE(dicho.find(*idioma == 'C' ? kSoloLectura.castellano : kSoloLectura.euskera), std::string::npos) << dicho;
                EXPECT_FALSE(QString::fromStdString(dicho).contains(kCajaEnBruto)) << dicho;
                EXPECT_TRUE(Contenido(carpeta_ / k.anterior) == antes) << "the file was replaced";
            }
        }
    }
}

// A copy whose lock file beside its user database it cannot open (a link, a folder put at its name)
// does not start on unmarked data: it says so in both languages, naming the lock file, the cause
// and what to do.
TEST_F(Instalado, AStartThatCannotMarkItsDataSaysWhichFileAndWhy) {
    Datos();
    const fs::path junto = programa_ / "Tablas" / ".QuelvaMod.mdb.quelvaro-en-uso";
    struct Caso {
        const char* que;
        std::function<void()> poner;
        Palabras causa;
    };
    const Caso casos[] = {
        {"a symbolic link", [&] { fs::create_symlink("/dev/null", junto); }, {"el nombre no es el de un fichero", "izena ez da fitxategi batena"}},
        {"a folder", [&] { fs::create_directory(junto); }, {"el nombre no es el de un fichero", "izena ez da fitxategi batena"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(junto);
        c.poner();
        const std::string dicho = prueba::EnOtroProceso([this] {
            PasosPrevios previos(QString::fromStdString(programa_.string()));
            const PasosPrevios::Avance& a = previos.Esperar();
            try {
                if (a.error) std::rethrow_exception(a.error);
            } catch (const BaseInutilizable& e) {
                return MensajeArranqueFallido(e).toStdString();
            } catch (...) {
                return std::string("another error");
            }
            return std::string("started");
        });
        for (const char* esperado : {"No se puede iniciar el programa", "Ezin da programa abiarazi", c.causa.castellano, c.causa.euskera,
                                     "borre ese fichero", "ezabatu fitxategi hori"})
            EXPECT_NE(dicho.find(esperado), std::string::npos) << esperado << "\n" << dicho;
        EXPECT_NE(dicho.find(junto.string()), std::string::npos) << dicho;
    }
}

// An export pointed at the database of another running copy while that copy is in the middle of a
// save: refused, the file not replaced, and the save, once finished, stored.
TEST_F(JuntoAOtraCopia, AnExportOntoADatabaseInTheMiddleOfASaveReplacesNothing) {
    OtraCopia otra(programa_, kSesiones[1], sesion_);
    ASSERT_TRUE(otra.Listo());
    const int32_t contribuyentes = std::stoi(otra.Listar());
    const Camino& exportar = kCaminos[0];
    ASSERT_EQ(std::string_view(exportar.nombre), "Export");
    Idioma("C");
    exportar.preparar(*this);
    const fs::path destino = programa_ / "Tablas" / "QuelvaMod.mdb";
    fs::create_symlink(destino, carpeta_ / exportar.anterior);
    ASSERT_EQ(otra.EmpezarGuardado(), "guardando");
    const std::string antes = Contenido(destino);
    const ino_t nodo = Nodo(destino);
    const auto [texto, preguntado] = Dicho([&] { exportar.hacer(*this); });
    EXPECT_FALSE(preguntado) << texto;
    EXPECT_NE(texto.find(kBaseAbierta.castellano), std::string::npos) << texto;
    EXPECT_TRUE(Contenido(destino) == antes) << "the database was replaced";
    EXPECT_EQ(Nodo(destino), nodo);
    EXPECT_EQ(otra.TerminarGuardado(), std::to_string(contribuyentes + 1));
    EXPECT_EQ(Sqlite(destino.string()).Valor("SELECT count(*) FROM T02_CONTRIBUYENTES"), std::to_string(contribuyentes + 1));
}

// A restore of the data another running copy works on as well (one office database) is refused in
// words, which say to close the other copies; the data stay as they were, and the other copy
// lists and saves. Once it is closed, the restore goes through.
TEST_F(JuntoAOtraCopia, ARestoreWhileAnotherCopyWorksOnTheDataIsRefused) {
    const Camino& restaurar = *std::find_if(std::begin(kCaminos), std::end(kCaminos),
                                            [](const Camino& c) { return std::string_view(c.nombre) == "Restore"; });
    const Palabras kCerrar{"No se ha podido restaurar la copia de seguridad: otra copia abierta del programa trabaja con estos "
                           "datos: ciérrela y vuelva a intentarlo.\nSus datos no se han modificado.",
                           "Ezin izan da segurtasun kopia leheneratu: programaren beste kopia ireki bat datu hauekin ari da: "
                           "itxi ezazu eta saiatu berriro.\nZure datuak ez dira aldatu."};
    const fs::path datos = programa_ / "Tablas" / "QuelvaMod.mdb";
    {
        OtraCopia otra(programa_, kSesiones[1], sesion_);
        ASSERT_TRUE(otra.Listo());
        int32_t contribuyentes = std::stoi(otra.Listar());
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(idioma);
            Idioma(idioma);
            BaseEn(datos.parent_path());
            restaurar.preparar(*this);
            contribuyentes = std::stoi(otra.Listar());
            const std::string antes = Contenido(datos);
            const auto [texto, preguntado] = Dicho([&] { restaurar.hacer(*this); });
            BaseEn(bases_.Carpeta());
            EXPECT_FALSE(preguntado) << texto;
            EXPECT_EQ(texto, std::string(*idioma == 'C' ? kCerrar.castellano : kCerrar.euskera) + "\n");
            EXPECT_TRUE(Contenido(datos) == antes) << "the data were replaced";
            EXPECT_EQ(otra.Listar(), std::to_string(contribuyentes));
            EXPECT_EQ(otra.Guardar(), std::to_string(contribuyentes + 1));
        }
    }
    Idioma("C");
    BaseEn(datos.parent_path());
    const auto [texto, preguntado] = Dicho([&] { restaurar.hacer(*this); });
    BaseEn(bases_.Carpeta());
    EXPECT_TRUE(preguntado);
    EXPECT_NE(texto.find("Se ha restaurado la copia de seguridad"), std::string::npos) << texto;
    const std::string contar = "SELECT count(*) FROM T02_CONTRIBUYENTES";
    EXPECT_EQ(Sqlite(datos.string()).Valor(contar), Sqlite(Aparte("Copia.mdb").toStdString()).Valor(contar));
}

}  // namespace
