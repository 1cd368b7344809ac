// Every save and every writer tells why it failed in the one vocabulary of causes, in the user's
// language, and never in the engine's or the system's English: on a disk that is full (a small
// file system of its own, where the test may make one) and where a file may grow only so far (a
// limit on the size of files in a child process). Each piece of work runs in a child process.
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "Declaraciones/Guardado.h"
#include "General/GuardadoFicha.h"
#include "Impresion/TrabajosTirada.h"
#include "Intercambio.h"
#include "Utilidades/Exportacion.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Intercambio.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/TraspasoDatos.h"
#include "Utilidades/cExportar.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Procesos.h"
#include "dao/DBEngine.h"
#include "dao/Database.h"
#include "impresora/FicheroEntero.h"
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

// A phrase of the engine's or the system's English.
const QRegularExpression kIngles(QStringLiteral("\\b(disk|full|locked|permission|not a database|I/O|space|denied|large)\\b"),
                                 QRegularExpression::CaseInsensitiveOption);
// The program's raw error box: "Se ha producido el error N. Origen: ... Descripción: ...".
const QRegularExpression kCajaEnBruto(QStringLiteral("Origen:|Jatorria:|Se ha producido el error|errorea gertatu da"));

class CausasDeFallo : public prueba::ConServidor {
public:
    void SetUp() override {
        ConServidor::SetUp();
        carpeta_ = bases_.Ruta("sitio");
        fs::create_directories(carpeta_);
    }
    void TearDown() override {
        if (montado_) umount2(carpeta_.c_str(), MNT_DETACH);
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
    void Rellenar(uintmax_t libres) {
        std::ofstream relleno(carpeta_ / "relleno");
        const std::string trozo(4096, 'x');
        while (fs::space(carpeta_).available > libres + trozo.size() && relleno.write(trozo.data(), trozo.size())) relleno.flush();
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

    // What the user was shown, run in a child process, each message on a line of its own.
    std::string Mostrado(const std::function<void()>& hacer) {
        mensajes_.Olvidar();
        mensajes_.Responder(ui::mb::Yes);
        hacer();
        QString r;
        for (const ui::Mensaje& m : mensajes_.Mostrados()) r += m.texto + QLatin1Char('\n');
        return r.toStdString();
    }

    using ConServidor::bases_;
    fs::path carpeta_;
    bool montado_ = false;
    std::string anterior_;  // the earlier installation's database the data copy reads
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

// A piece of work that writes: what it needs before the disk fills (`preparar`) and the work
// itself (`hacer`), whose messages are what the user is shown.
struct Camino {
    const char* nombre;  // the test's name
    bool enLaBase;       // it writes the user database, which then lies in the full place
    std::function<void(CausasDeFallo&)> preparar;
    std::function<void(CausasDeFallo&)> hacer;
};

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
     [](CausasDeFallo& t) { ExportarContribuyentes(t.En("Contri.txt")); }},
    {"ImportErrorFile", false, [](CausasDeFallo& t) { Poner(t.En("Contri.txt"), Lineas(300, false)); },
     [](CausasDeFallo& t) { MensajeResumen(ImportarContribuyentes(t.En("Contri.txt"), true)); }},
    {"ImportTaxpayers", true, [](CausasDeFallo& t) { Poner(t.Aparte("Contri.txt"), Lineas(3000, true)); },
     [](CausasDeFallo& t) {
         const ResultadoImportacion r = ImportarContribuyentes(t.Aparte("Contri.txt"), true);
         if (r.hecho) MensajeResumen(r);
     }},
    {"DataCopy", true,
     [](CausasDeFallo& t) {
         if (!t.anterior_.empty()) return;
         // An earlier installation with more taxpayers than the room left takes.
         BaseAnterior b(t.bases_);
         anterior::Presentadores(b);
         Sqlite base(b.Ruta(), true);
         base.Ejecutar("BEGIN");
         for (int32_t i = 1; i <= 3000; ++i) prueba::Guardar(base, i);
         base.Ejecutar("COMMIT");
         t.anterior_ = b.Ruta();
     },
     [](CausasDeFallo& t) {
         const ResultadoTraspaso r = TraspasarDatos(QString::fromStdString(t.anterior_), RutaBDMod());
         if (!r.Hecho()) ui::MsgBox(MensajeFallo(r), ui::mb::Exclamation);
     }},
    {"PrintedPage", false, [](CausasDeFallo&) {},
     [](CausasDeFallo& t) {
         try {
             impresora::EscribirEntero(t.En("60A-000001.pdf"), QByteArray(256 * 1024, 'x'));
         } catch (const impresora::ErrorFichero& e) {
             ui::MsgBox(TextoFicheroNoGuardado(e.Fichero(), e.Codigo(), e.TextoSistema()), ui::mb::Critical);
         }
     }},
    {"DeclarationSave", true, [](CausasDeFallo&) {},
     [](CausasDeFallo&) {
         // The engine's error as the save's own scope would meet it, raised inside the save.
         std::optional<vb::Error> error;
         try {
             EscribirEnLaBase();
         } catch (const vb::Error& e) {
             error = e;
         }
         guardado::TodoONada(QStringLiteral("No se ha guardado la declaración."), QStringLiteral("60A"), [&error] {
             if (error) throw *error;
         });
     }},
    {"TaxpayerOrPresenterSave", true, [](CausasDeFallo&) {},
     [](CausasDeFallo&) {
         ficha::Guardar(ficha::Textos{QStringLiteral("No se han guardado los datos del contribuyente"), 0, 0, QStringLiteral("T")},
                        [] {
                            EscribirEnLaBase();
                            return ficha::Guardado;
                        },
                        [] {});
     }},
};

// Each piece of work on a full disk and at a file-size limit, in both languages: the cause the
// system gave, in words, and none of the engine's or the system's English.
class CadaCamino : public CausasDeFallo, public testing::WithParamInterface<std::tuple<size_t, bool>> {};

TEST_P(CadaCamino, SaysTheCauseInWordsAndNoEnglish) {
    const Camino& k = kCaminos[std::get<0>(GetParam())];
    const bool lleno = std::get<1>(GetParam());
    const std::string mod = bases_.Mod();
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(std::string(k.nombre) + (lleno ? ", full disk " : ", file size limit ") + idioma);
        Idioma(idioma);
        Vaciar();
        std::string dicho;
        if (lleno) {
            if (!Montar(k.enLaBase ? std::vector<std::string>{mod} : std::vector<std::string>{})) {
                GTEST_SKIP() << "no file system of its own can be made here";
            }
            k.preparar(*this);
            Rellenar(2 * 1024);
            Valores().RutaBDMod = k.enLaBase ? En("QuelvaMod.mdb") : QString::fromStdString(mod);
            dicho = prueba::EnOtroProceso([&] { return Mostrado([&] { k.hacer(*this); }); });
        } else {
            k.preparar(*this);
            const uintmax_t limite = k.enLaBase ? fs::file_size(mod) + 8 * 1024 : 4096;
            dicho = prueba::ConDiscoLleno(limite, [&] { return Mostrado([&] { k.hacer(*this); }); });
        }
        Valores().RutaBDMod = QString::fromStdString(mod);
        const QString texto = QString::fromStdString(dicho);
        const Palabras& causa = lleno ? kDiscoLleno : kFicheroGrande;
        const QString palabras = QString::fromUtf8(*idioma == 'C' ? causa.castellano : causa.euskera);
        EXPECT_TRUE(texto.contains(palabras, Qt::CaseInsensitive)) << dicho;
        EXPECT_FALSE(kIngles.match(texto).hasMatch()) << kIngles.match(texto).captured().toStdString() << ": " << dicho;
        EXPECT_FALSE(kCajaEnBruto.match(texto).hasMatch()) << dicho;
    }
}

INSTANTIATE_TEST_SUITE_P(CausasDeFallo, CadaCamino,
                         testing::Combine(testing::Range(size_t{0}, std::size(kCaminos)), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<size_t, bool>>& i) {
                             return std::string(kCaminos[std::get<0>(i.param)].nombre) +
                                    (std::get<1>(i.param) ? "OnAFullDisk" : "AtAFileSizeLimit");
                         });

}  // namespace
