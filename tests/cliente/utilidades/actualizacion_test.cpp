// The look for a newer version against a small web server of the test's own: what each answer
// leads to, the two windows as the user meets them, and the three windows that start the look.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <utility>

#include "Actualizacion/ActualizacionOnline.h"
#include "Actualizacion/Pantallas/ComprobarActualizacion.h"
#include "General/Recursos.h"
#include "General/Reloj.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "Arranque/Pantallas/frmInicio.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "Arranque/generalInicio.h"
#include "Principal/Pantallas.h"
#include "comun/ServidorWeb.h"
#include "Utilidades/Pantallas/FrmSinConexion.h"
#include "Utilidades/Pantallas/FrmVersionCheck.h"
#include "cliente/ventanas/Programa.h"
#include "comun/Capturas.h"
#include "comun/CierreVentana.h"
#include "comun/Marcado.h"
#include "comun/Memoria.h"
#include "comun/ModuloRed.h"
#include "comun/Recortes.h"
#include "comun/SinPrivilegios.h"
#include "ui/Boton.h"

namespace {

const char* const kEsquemas[] = {"http", "https", "file", "javascript", "ftp"};
const QString kDescarga = QStringLiteral("https://descargas.example/quelvaro/");

// Stands in for the desktop's handler of addresses: keeps what would have been opened.
class Abridor : public QObject {
    Q_OBJECT
public:
    QStringList abiertas;
public slots:
    void Abrir(const QUrl& direccion) { abiertas << direccion.toString(); }
};

QByteArray Ini(const QString& version, const QString& direccion = kDescarga, const QString& descripcion = QStringLiteral("Nueva versión")) {
    return ("; respuesta\r\n[informacion]\r\ncurrentversion=" + version + "\r\ndownloadurl=" + direccion +
            "\r\ndescripcion=" + descripcion + "\r\n")
        .toUtf8();
}

// What the window's caption needs in its title bar, in pixels, and what the bar leaves it: the
// room the style lays out beside the icon and the three buttons a window manager draws whatever the
// window asks, against the caption in the bold face of the desktop's font, which a window manager's
// title is no smaller than. A caption that needs more is cut in the middle.
std::pair<int, int> Titulo(const QWidget& ventana) {
    QStyleOptionTitleBar o;
    o.initFrom(&ventana);
    o.subControls = QStyle::SC_All;
    o.text = ventana.windowTitle();
    o.icon = ventana.windowIcon();
    o.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    o.rect = QRect(0, 0, ventana.width(), ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &ventana));
    QFont fuente = QApplication::font();
    fuente.setBold(true);
    return {QFontMetrics(fuente).horizontalAdvance(ventana.windowTitle()),
            ventana.style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, &ventana).width()};
}

// What the user saw of the window the check ended in.
struct Visto {
    QString ventana;  // its name; empty when no window showed
    QString caption, arriba, abajo;  // the no-connection window's caption and texts; the version window's versions
    bool descarga = false;           // the download button was enabled
};

class Actualizacion : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        RegistrarPantallas();
        // The update address of the reference database is this test's server.
        Sqlite(bases_.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + web_.Direccion().toStdString() + "'");
        Reiniciar();
        for (const char* esquema : kEsquemas) QDesktopServices::setUrlHandler(QLatin1String(esquema), &abridor_, "Abrir");
    }
    void TearDown() override {
        for (const char* esquema : kEsquemas) QDesktopServices::unsetUrlHandler(QLatin1String(esquema));
        Valores().FinPedido = false;
        Reloj::FijarEscalaLimites(1);
        ConServidor::TearDown();
    }

    // The state of a program that just started, version 1.27.0.1, with the stored settings.
    void Reiniciar() {
        oActOnline() = cActOnline();
        cActOnline& a = oActOnline();
        a.ProgVer1 = QStringLiteral("1");
        a.ProgVer2 = QStringLiteral("27");
        a.ProgVer3 = QStringLiteral("1");
        a.ActFile = QStringLiteral("/opt/Quelvaro/Quelvar");
        a.ObtenerURLAct();
        a.LeerActOnline();
    }

    // Watches for the window the check shows: records it and hands it to `accion` (by default
    // the user presses Escape).
    using Accion = std::function<void(ui::Formulario&)>;
    static void Escape(ui::Formulario& f) { QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Escape); }
    void Vigilar(Visto& v, const Accion& accion) {
        vigia_.disconnect();
        vigia_.setInterval(5);
        QObject::connect(&vigia_, &QTimer::timeout, [this, &v, accion] {
            ui::Formulario* f = ui::Formularios().Buscar<FrmSinConexion>();
            if (!f) f = ui::Formularios().Buscar<FrmVersionCheck>();
            if (!f || !f->isVisible()) return;
            vigia_.stop();
            v.ventana = f->Nombre();
            v.caption = f->Caption();
            if (auto* s = qobject_cast<FrmSinConexion*>(f)) {
                v.arriba = s->lblTituloC->text();
                v.abajo = s->lblTituloE->text();
            } else if (auto* c = qobject_cast<FrmVersionCheck*>(f)) {
                v.arriba = c->LblActual->text();
                v.abajo = c->LblDisponible->text();
                v.descarga = c->CmdActualizar->isEnabled();
            }
            accion(*f);
            prueba::Esperar();
        });
        vigia_.start();
    }
    Visto Comprobar(const Accion& accion = Escape) {
        Visto v;
        Vigilar(v, accion);
        ComprobarActualizacion();
        vigia_.stop();
        prueba::Esperar();
        return v;
    }

    static void Clic(QWidget* w, QPoint donde = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, donde.isNull() ? QPoint(w->width() / 2, w->height() / 2) : donde);
        prueba::Esperar();
    }

    prueba::ServidorWeb web_;
    Abridor abridor_;
    QTimer vigia_;
};

QStringList Contenido(const QString& carpeta) {
    QStringList r;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        r << f.fileName() + QLatin1Char(' ') + QString::number(f.size()) + QLatin1Char(' ') + f.lastModified().toString(Qt::ISODateWithMs);
    return r;
}

// The office's settings file names the address before the reference database, whose address
// stands only when there is no such file. Read as an INI file with its usual rules; a file that is
// there and gives no address, or an address that may not be asked, is refused with the file and the
// cause in both languages, never replaced by the database's address.
struct CasoAjustes {
    const char* nombre;
    QByteArray texto;  // %1 the office's address; empty with `como` Ninguno: no file
    enum Como { Fichero, Utf16, Ninguno, Carpeta, Privado, EnCarpetaPrivada } como = Fichero;
    // The address used, or the cause of the refusal in each language.
    const char* direccion;
    const char* castellano = "";
    const char* euskera = "";
};

const QString kOficina = QStringLiteral("https://actualizaciones.oficina.example/quelvaro/version?canal=1");
const char* const kNoIndica = "no indica ninguna dirección en la sección [actualizacion]";
const char* const kEzDu = "ez du helbiderik adierazten [actualizacion] atalean";

const CasoAjustes kCasosAjustes[] = {
    {"no file", "", CasoAjustes::Ninguno, "referencia"},
    {"an address", "[actualizacion]\ndireccion=%1\n", CasoAjustes::Fichero, "oficina"},
    {"CR LF, a comment, other case and blanks", "; la de la oficina\r\n[Actualizacion]\r\n  DIRECCION = %1  \r\n", CasoAjustes::Fichero, "oficina"},
    {"a byte order mark", "\xEF\xBB\xBF[actualizacion]\ndireccion=%1\n", CasoAjustes::Fichero, "oficina"},
    {"a comment after the address", "[actualizacion]\ndireccion=%1   ; servidor nuevo\n", CasoAjustes::Fichero, "oficina"},
    {"a comment with a hash", "# de la oficina\n[actualizacion]\ndireccion=%1\n", CasoAjustes::Fichero, "oficina"},
    {"another section first", "[otra]\nclave=1\n[actualizacion]\ndireccion=%1\n", CasoAjustes::Fichero, "oficina"},
    {"the section twice, the address in the second", "[actualizacion]\nx=1\n[otra]\n[actualizacion]\ndireccion=%1\n", CasoAjustes::Fichero,
     "oficina"},
    {"a name and a password over https", "[actualizacion]\ndireccion=https://ana:clave@oficina.example/v\n", CasoAjustes::Fichero,
     "https://ana:clave@oficina.example/v"},
    {"commas in the address", "[actualizacion]\ndireccion=https://oficina.example/v?a=1,2\n", CasoAjustes::Fichero,
     "https://oficina.example/v?a=1,2"},
    {"an empty file", "", CasoAjustes::Fichero, "", kNoIndica, kEzDu},
    {"an empty address", "[actualizacion]\ndireccion=\n", CasoAjustes::Fichero, "", kNoIndica, kEzDu},
    {"a commented address", "[actualizacion]\n;direccion=%1\n", CasoAjustes::Fichero, "", kNoIndica, kEzDu},
    {"another section only", "[otra]\ndireccion=%1\n", CasoAjustes::Fichero, "", "la clave direccion no está dentro de la sección [actualizacion]",
     "direccion gakoa ez dago [actualizacion] atalaren barruan"},
    {"no section", "direccion=%1\n", CasoAjustes::Fichero, "", "la clave direccion no está dentro de la sección [actualizacion]",
     "direccion gakoa ez dago [actualizacion] atalaren barruan"},
    {"a section left open", "[actualizacion\ndireccion=%1\n", CasoAjustes::Fichero, "", "no tiene la forma de un fichero INI",
     "ez du INI fitxategi baten itxurarik"},
    {"UTF-16", "[actualizacion]\r\ndireccion=%1\r\n", CasoAjustes::Utf16, "", "no está guardado como texto UTF-8", "ez dago UTF-8 testu gisa gordeta"},
    {"a folder at its name", "", CasoAjustes::Carpeta, "", "el nombre no es el de un fichero", "izena ez da fitxategi batena"},
    {"a file only root reads", "[actualizacion]\ndireccion=%1\n", CasoAjustes::Privado, "", "no tiene permiso para leer el fichero",
     "ez duzu fitxategia irakurtzeko baimenik"},
    {"in a folder only root enters", "[actualizacion]\ndireccion=%1\n", CasoAjustes::EnCarpetaPrivada, "",
     "no tiene permiso para leer el fichero", "ez duzu fitxategia irakurtzeko baimenik"},
    {"no scheme", "[actualizacion]\ndireccion=servidor.oficina.example/quelvaro\n", CasoAjustes::Fichero, "",
     "la dirección «servidor.oficina.example/quelvaro» no es una dirección http:// o https://",
     "«servidor.oficina.example/quelvaro» helbidea ez da http:// edo https:// helbide bat"},
    {"ftp", "[actualizacion]\ndireccion=ftp://oficina.example/v\n", CasoAjustes::Fichero, "",
     "la dirección «ftp://oficina.example/v» no es una dirección http:// o https://",
     "«ftp://oficina.example/v» helbidea ez da http:// edo https:// helbide bat"},
    {"a name and a password over http", "[actualizacion]\ndireccion=http://ana:clave@oficina.example/v\n", CasoAjustes::Fichero, "",
     "la dirección lleva un usuario o una contraseña, que solo se envían por https://",
     "helbideak erabiltzaile bat edo pasahitz bat darama, eta https:// bidez bakarrik bidaltzen dira"},
};

TEST_F(Actualizacion, TheOfficesSettingsNameTheAddressOrAreRefusedInWords) {
    const QString referencia = web_.Direccion();
    for (const CasoAjustes& c : kCasosAjustes) {
        SCOPED_TRACE(c.nombre);
        if (c.como >= CasoAjustes::Privado && geteuid() != 0) continue;  // root reads any file
        QTemporaryDir raiz;
        // Any account goes through the scratch folder to the settings' folder.
        ASSERT_EQ(chmod(QFile::encodeName(raiz.path()).constData(), 0755), 0);
        const QString etc = raiz.filePath(QStringLiteral("quelvaro")), fichero = etc + QStringLiteral("/actualizacion.ini");
        ASSERT_TRUE(QDir().mkpath(etc));
        QByteArray texto = QString::fromUtf8(c.texto).replace(QStringLiteral("%1"), kOficina).toUtf8();
        if (c.como == CasoAjustes::Utf16) {
            // As an editor saves "Unicode": little-endian, with its mark.
            const QString ini = QString::fromUtf8(texto);
            texto = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(ini.utf16()), ini.size() * 2);
        }
        if (c.como == CasoAjustes::Carpeta) {
            ASSERT_TRUE(QDir().mkpath(fichero));
        } else if (c.como != CasoAjustes::Ninguno) {
            QFile f(fichero);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size());
        }
        if (c.como != CasoAjustes::Ninguno) {
            ASSERT_EQ(chmod(QFile::encodeName(fichero).constData(), c.como == CasoAjustes::Privado ? 0600 : 0755), 0);
        }
        ASSERT_EQ(chmod(QFile::encodeName(etc).constData(), c.como == CasoAjustes::EnCarpetaPrivada ? 0700 : 0755), 0);
        if (c.como >= CasoAjustes::Privado) {
            prueba::SinPrivilegios otra;
            oActOnline().ObtenerURLAct(fichero);
        } else {
            oActOnline().ObtenerURLAct(fichero);
        }
        const QString usada = c.direccion == std::string("oficina")      ? kOficina
                              : c.direccion == std::string("referencia") ? referencia
                                                                         : QString::fromUtf8(c.direccion);
        EXPECT_EQ(oActOnline().URLAct, usada);
        const auto frases = *c.castellano ? std::pair(QStringLiteral("No se puede buscar una versión nueva (%1): %2.").arg(fichero, QString::fromUtf8(c.castellano)),
                                                      QStringLiteral("Ezin da bertsio berririk bilatu (%1): %2.").arg(fichero, QString::fromUtf8(c.euskera)))
                                          : cActOnline::Rechazo();
        EXPECT_EQ(oActOnline().Rechazada, frases);
    }
}

// The words of the refusal reach the clerk who asks for the look in the preferences, in the
// clerk's language; nothing is asked.
TEST_F(Actualizacion, UpdateNowTellsWhyTheOfficesSettingsAreRefused) {
    QTemporaryDir etc;
    const QString fichero = etc.filePath(QStringLiteral("actualizacion.ini"));
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("direccion=" + web_.Direccion().toUtf8() + "\n");
    }
    for (const char* idioma : {"C", "E"}) {
        Ajustes(idioma, 0);
        Reiniciar();
        oActOnline().ObtenerURLAct(fichero);
        auto* p = new frmPreferencias;
        QTimer::singleShot(0, p, [p] {
            Clic(p->lblActAhora, QPoint(4, p->lblActAhora->height() / 2));
            Clic(p->cmdCancelar);
        });
        p->MostrarModal();
        prueba::Esperar();
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto,
                  (*idioma == 'C' ? QStringLiteral("No se puede buscar una versión nueva (%1): la clave direccion no está dentro de la sección [actualizacion].")
                                  : QStringLiteral("Ezin da bertsio berririk bilatu (%1): direccion gakoa ez dago [actualizacion] atalaren barruan."))
                      .arg(fichero));
        mensajes_.Olvidar();
    }
    EXPECT_TRUE(web_.Peticiones().isEmpty());
}

TEST_F(Actualizacion, EachAnswerLeadsToItsWindow) {
    const QString sinServidor = prueba::ServidorWeb::SinServidor();
    enum Direccion { Servidor, Nadie, Vacia };
    struct Caso {
        const char* nombre;
        Direccion direccion;
        int estado;
        QByteArray cuerpo;
        const char* ventana;
        int32_t sitAct, comVer;
        const char* disponible;
    };
    const QByteArray html = "<html><body>Quelvaro</body></html>";
    const Caso casos[] = {
        {"the same version", Servidor, 200, Ini("1.27.1"), "", 3, 0, ""},
        // Nothing is on offer: there is nothing to download.
        {"the same version without an address", Servidor, 200, Ini("1.27.1", ""), "", 3, 0, ""},
        {"blanks around the values", Servidor, 200, Ini("  1.27.1 ", "  " + kDescarga), "", 3, 0, ""},
        {"parts past the third", Servidor, 200, Ini("1.27.1.9"), "", 3, 0, ""},
        {"parts compared as texts", Servidor, 200, Ini("1.27.01"), "FrmVersionCheck", 3, 1, "1.27.01"},
        {"an older version", Servidor, 200, Ini("1.26.9"), "FrmVersionCheck", 3, 1, "1.26.9"},
        {"two parts", Servidor, 200, Ini("1.28"), "FrmSinConexion", 4, 0, ""},
        {"no version", Servidor, 200, Ini(""), "FrmSinConexion", 4, 0, ""},
        {"no section", Servidor, 200, html, "FrmSinConexion", 4, 0, ""},
        {"a local file to download", Servidor, 200, Ini("1.28.0", "file:///etc/passwd"), "FrmSinConexion", 4, 0, ""},
        {"a script to download", Servidor, 200, Ini("1.28.0", "javascript:x"), "FrmSinConexion", 4, 0, ""},
        {"a relative address", Servidor, 200, Ini("1.28.0", "quelvaro/descargas"), "FrmSinConexion", 4, 0, ""},
        {"no address", Servidor, 200, Ini("1.28.0", ""), "FrmSinConexion", 4, 0, ""},
        {"not found", Servidor, 404, html, "FrmSinConexion", 1, 0, ""},
        {"no server", Nadie, 200, Ini("1.28.0"), "FrmSinConexion", 1, 0, ""},
        // While no address is configured nothing is asked and nothing is shown.
        {"no update address", Vacia, 200, Ini("1.28.0"), "", 0, 0, ""},
    };
    const QString programa = CarpetaPrograma();
    const QStringList antes = Contenido(programa);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Reiniciar();
        if (c.direccion == Nadie) oActOnline().URLAct = sinServidor;
        if (c.direccion == Vacia) oActOnline().URLAct.clear();
        oActOnline().ActDescripcion = QStringLiteral("de antes");
        web_.Responder(c.estado, c.cuerpo);
        const Visto v = Comprobar();
        const cActOnline& a = oActOnline();
        EXPECT_EQ(v.ventana, QLatin1String(c.ventana));
        EXPECT_EQ(a.SitAct, c.sitAct);
        EXPECT_EQ(a.ComVer, c.comVer);
        if (v.ventana == QLatin1String("FrmVersionCheck")) {
            EXPECT_EQ(v.arriba, QStringLiteral("1.27.1"));
            EXPECT_EQ(v.abajo, QLatin1String(c.disponible));
            EXPECT_TRUE(v.descarga);
            EXPECT_EQ(a.ActDownloadURL, kDescarga);
        }
        // An answer that could not be used changes nothing of the state.
        EXPECT_EQ(a.ActDescripcion, c.sitAct == 3 ? QStringLiteral("Nueva versión") : QStringLiteral("de antes"));
        EXPECT_TRUE(mensajes_.Mostrados().empty());
    }
    // Nothing was opened, and nothing was written beside the program.
    EXPECT_TRUE(abridor_.abiertas.isEmpty()) << abridor_.abiertas.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Contenido(programa), antes);
    for (const char* fichero : {"version.ini", "temphtm.HTM"}) EXPECT_FALSE(QFileInfo::exists(programa + QLatin1Char('/') + fichero));
}

TEST_F(Actualizacion, TheNoConnectionWindowSaysWhyInBothLanguagesAtOnce) {
    struct Caso {
        int estado;
        const char* caption;
        int c, e;
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const Caso& c : {Caso{404, "Konexio akatsa gertatu da / Fallo en la conexión", 423, 10423},
                              Caso{200, "Datu okerrak dira / Datos erroneos", 425, 10425}}) {
            Reiniciar();
            web_.Responder(c.estado, Ini("1.28"));
            const Visto v = Comprobar([&](ui::Formulario& f) {
                EXPECT_EQ(prueba::TextosRecortados(f), QStringList());
                const auto [necesita, tiene] = Titulo(f);
                EXPECT_LE(necesita, tiene) << "the caption's width in the title bar";
                EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(f), QStringLiteral("sinconexion-%1-%2")
                                                                            .arg(c.estado == 404 ? "conexion" : "datos")
                                                                            .arg(*idioma == 'C' ? "castellano" : "euskera")));
                // Enter continues.
                QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Return);
            });
            EXPECT_EQ(v.caption, QString::fromUtf8(c.caption));
            EXPECT_EQ(v.arriba, LoadResString(c.c));
            EXPECT_EQ(v.abajo, LoadResString(c.e));
            EXPECT_EQ(ui::Formularios().Buscar<FrmSinConexion>(), nullptr);
        }
    }
}

// An answer that is not UTF-8 is read in the code page of the platform's reader, Windows-1252: the
// euro sign, the quotes and the dash of a description come as they were written.
TEST_F(Actualizacion, AnAnswerNotInUtf8IsReadAsWindows1252) {
    web_.Responder(200, "[informacion]\r\ncurrentversion=1.27.01\r\ndownloadurl=" + kDescarga.toLatin1() +
                            "\r\ndescripcion=Versi\xf3n de 5 \x80 \x93nueva\x94 \x96 m\xe1s r\xe1pida\r\n");
    Comprobar();
    EXPECT_EQ(oActOnline().ActDescripcion, QStringLiteral("Versión de 5 € “nueva” – más rápida"));
}

// The request names the program and the language of the interface, whatever the stored address
// holds around it: blanks, which go, a part after '#', which the request does not carry, or a query
// of its own, sent as it is written before the program's keys, which take the place of its own.
TEST_F(Actualizacion, TheRequestCarriesTheLanguage) {
    struct Caso {
        const char* nombre;
        QString direccion;
        QString consulta;  // what the request carries before the program's keys
    };
    const Caso casos[] = {
        {"the address", web_.Direccion(), {}},
        {"blanks around the address", QStringLiteral("  ") + web_.Direccion() + QStringLiteral(" "), {}},
        {"a part after '#'", web_.Direccion() + QStringLiteral("#novedades"), {}},
        {"a query", web_.Direccion() + QStringLiteral("?canal=2"), QStringLiteral("canal=2&")},
        {"a query and a part after '#'", web_.Direccion() + QStringLiteral("?canal=2#novedades"), QStringLiteral("canal=2&")},
        {"a query with other separators", web_.Direccion() + QStringLiteral("?x=1;y=2"), QStringLiteral("x=1;y=2&")},
        {"a query with the program's keys", web_.Direccion() + QStringLiteral("?Programa=OTRO&canal=2&idioma=z"), QStringLiteral("canal=2&")},
    };
    web_.Responder(200, Ini("1.27.1"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sqlite(bases_.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + c.direccion.toStdString() + "'");
        const auto antes = web_.Peticiones().size();
        for (const char* idioma : {"C", "E"}) {
            Idioma(idioma);
            Reiniciar();
            const Visto v = Comprobar();
            EXPECT_EQ(v.ventana, QString());
            EXPECT_EQ(oActOnline().SitAct, 3);
        }
        EXPECT_EQ(web_.Peticiones().mid(antes), (QStringList{QStringLiteral("/quelvaro/version?") + c.consulta + QStringLiteral("Programa=QUELVARO&idioma=c"),
                                                             QStringLiteral("/quelvaro/version?") + c.consulta + QStringLiteral("Programa=QUELVARO&idioma=e")}));
    }
}

// An office's own server may answer in HTTP/1.0, the end of its answer told only by the close: the
// answer is read when its form is whole, the section with every key the check reads, with or
// without the end of its last line; cut before a key, or inside the section's first lines, it is
// unusable. Cut inside the description written last, it cannot be told from a whole answer, and
// the description is read as it came.
TEST_F(Actualizacion, AnAnswerEndedOnlyByTheCloseIsReadWhenItsFormIsWhole) {
    const QByteArray ini = Ini("1.27.1");
    struct Caso {
        const char* nombre;
        QByteArray cuerpo;
        const char* ventana;
        int32_t sitAct;
        const char* descripcion;
    };
    const Caso casos[] = {
        {"whole", ini, "", 3, "Nueva versión"},
        {"whole without the end of its last line", ini.chopped(2), "", 3, "Nueva versión"},
        {"cut before a key", ini.left(ini.indexOf("descripcion")), "FrmSinConexion", 4, "de antes"},
        {"cut inside the section's name", ini.left(ini.indexOf("[informacion]") + 6), "FrmSinConexion", 4, "de antes"},
        {"cut inside the section's first line", ini.left(ini.indexOf("currentversion") + 7), "FrmSinConexion", 4, "de antes"},
        {"cut inside the last value", ini.left(ini.indexOf("descripcion=") + 17), "", 3, "Nueva"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Reiniciar();
        oActOnline().ActDescripcion = QStringLiteral("de antes");
        web_.Crudo("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + c.cuerpo, prueba::ServidorWeb::Cierre::Fin);
        const Visto v = Comprobar();
        EXPECT_EQ(v.ventana, QLatin1String(c.ventana));
        EXPECT_EQ(oActOnline().SitAct, c.sitAct);
        EXPECT_EQ(v.caption, c.sitAct == 4 ? QStringLiteral("Datu okerrak dira / Datos erroneos") : QString());
        EXPECT_EQ(oActOnline().ActDescripcion, QString::fromUtf8(c.descripcion));
    }
}

// The same answer told only by the close and cut after each of its bytes, with each key written
// last in turn, from a server in HTTP/1.0 and from one in HTTP/1.1 that says it closes and gives no
// length, plain and secure, the secure one closing with its TLS closing signal and without it (a
// secure front before a plain server sends the signal after whatever body it got): the version and
// the address on offer are always the whole ones, or the answer is the wrong-data window. A
// description written last may come cut, as above.
TEST_F(Actualizacion, AnAnswerEndedOnlyByTheCloseAndCutAnywhereNeverOffersACutVersionOrAddress) {
    prueba::ConfiarEnAutoridadPrueba();
    prueba::ServidorWeb segura(true);
    struct Servidor {
        const char* nombre;
        prueba::ServidorWeb& web;
        prueba::ServidorWeb::Cierre cierre;
    };
    const Servidor servidores[] = {{"plain", web_, prueba::ServidorWeb::Cierre::Fin},
                                   {"secure, with the closing signal", segura, prueba::ServidorWeb::Cierre::Fin},
                                   {"secure, without the closing signal", segura, prueba::ServidorWeb::Cierre::SinAviso}};
    const QString version = QStringLiteral("1.28.10");
    const QString direccion = kDescarga + QStringLiteral("setup-1.28.10.exe");
    const QString descripcion = QStringLiteral("Nueva version 1.28.10");
    const QByteArray lineas[] = {"currentversion=" + version.toUtf8() + "\r\n", "downloadurl=" + direccion.toUtf8() + "\r\n",
                                 "descripcion=" + descripcion.toUtf8() + "\r\n"};
    const char* const cabeceras[] = {"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n",
                                     "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"};
    for (const auto& [nombre, web, cierre] : servidores) {
        for (const char* cabecera : cabeceras) {
            for (int ultima = 0; ultima < 3; ++ultima) {
                QByteArray cuerpo = "[informacion]\r\n";
                for (int i = 1; i <= 3; ++i) cuerpo += lineas[(ultima + i) % 3];
                for (qsizetype corte = 0; corte <= cuerpo.size(); ++corte) {
                    SCOPED_TRACE(std::string(nombre) + ", " + QByteArray(cabecera).left(8).toStdString() + ": " +
                                 cuerpo.left(corte).replace("\r\n", "|").toStdString());
                    Reiniciar();
                    oActOnline().URLAct = web.Direccion();
                    web.Crudo(cabecera + cuerpo.left(corte), cierre);
                    const VentanaActualizacion ventana = BuscarActualizacion(false);
                    const cActOnline& a = oActOnline();
                    if (corte == cuerpo.size()) {
                        EXPECT_EQ(ventana, VentanaActualizacion::Version) << "the whole answer";
                    }
                    if (ventana == VentanaActualizacion::Version) {
                        EXPECT_EQ(a.ActVer1 + QLatin1Char('.') + a.ActVer2 + QLatin1Char('.') + a.ActVer3, version);
                        EXPECT_EQ(a.ActDownloadURL, direccion);
                        EXPECT_TRUE(ultima == 2 ? descripcion.startsWith(a.ActDescripcion) : a.ActDescripcion == descripcion)
                            << a.ActDescripcion.toStdString();
                    } else {
                        EXPECT_EQ(ventana, VentanaActualizacion::SinConexion);
                        EXPECT_EQ(a.SitAct, 4);
                    }
                }
            }
        }
    }
}

// The check waits for its answer as long as the program's bound of 15 seconds, and no longer:
// under a clock that makes the bound a tenth, an answer that comes a little before it is read, and
// one that comes a little after it is the no-connection window.
TEST_F(Actualizacion, TheAnswerIsWaitedForAsLongAsTheBound) {
    constexpr double kEscala = 0.1;
    constexpr int kLimiteMs = static_cast<int>(15000 * kEscala);
    struct Caso {
        double cuando;  // the answer's delay, in parts of the bound
        const char* ventana;
        int32_t sitAct;
    };
    Reloj::FijarEscalaLimites(kEscala);
    for (const Caso& c : {Caso{0.6, "", 3}, Caso{1.15, "FrmSinConexion", 1}}) {
        SCOPED_TRACE(c.cuando);
        Reiniciar();
        web_.Responder(200, Ini("1.27.1"), prueba::ServidorWeb::Modo::Tarde);
        web_.Retraso(static_cast<int>(kLimiteMs * c.cuando));
        const Visto v = Comprobar();
        EXPECT_EQ(v.ventana, QLatin1String(c.ventana));
        EXPECT_EQ(oActOnline().SitAct, c.sitAct);
    }
}

TEST_F(Actualizacion, TheVersionWindowShowsBothVersionsAndDownloads) {
    web_.Responder(200, Ini("1.27.01", kDescarga, QStringLiteral("<b>Cambios</b> de la versión")));
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        Reiniciar();
        const Visto v = Comprobar([&](ui::Formulario& f) {
            auto& c = static_cast<FrmVersionCheck&>(f);
            EXPECT_EQ(c.TxtPath->toPlainText(), QStringLiteral("/opt/Quelvaro/Quelvar"));
            EXPECT_EQ(c.TxtUrl->toPlainText(), kDescarga);
            // The description is shown as the text it is.
            EXPECT_EQ(c.TxtInfo->toPlainText(), QStringLiteral("<b>Cambios</b> de la versión"));
            EXPECT_EQ(prueba::TextosRecortados(f), QStringList());
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(f), QStringLiteral("versioncheck-%1").arg(*idioma == 'C' ? "castellano" : "euskera")));
            Clic(c.CmdActualizar);
        });
        EXPECT_EQ(v.caption, QStringLiteral("Actualizar versión"));
        EXPECT_EQ(v.arriba, QStringLiteral("1.27.1"));
        EXPECT_EQ(v.abajo, QStringLiteral("1.27.01"));
        EXPECT_EQ(ui::Formularios().Buscar<FrmVersionCheck>(), nullptr);
        EXPECT_EQ(oActOnline().SitAct, 3);
    }
    EXPECT_EQ(abridor_.abiertas, (QStringList{kDescarga, kDescarga}));
    // Continuar, Enter and Escape only close it.
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_unknown}) {
        Reiniciar();
        Comprobar([tecla](ui::Formulario& f) {
            auto& c = static_cast<FrmVersionCheck&>(f);
            if (tecla == Qt::Key_unknown) Clic(c.CmdContinuar);
            else QTest::keyClick(c.CmdContinuar, tecla);
        });
        EXPECT_EQ(ui::Formularios().Buscar<FrmVersionCheck>(), nullptr);
    }
    EXPECT_EQ(abridor_.abiertas.size(), 2);
}

// What the answer says is shown as it came, markup and all, never read as markup.
TEST_F(Actualizacion, TheAnswerShowsAsTyped) {
    const QString descripcion = QStringLiteral("<img src=\"nada.png\"><b>Cambios</b> &amp; <i>arreglos</i>");
    web_.Responder(200, Ini(QStringLiteral("<b>1</b>.27.<i>2</i>"), kDescarga, descripcion));
    Comprobar([&](ui::Formulario& f) {
        auto& c = static_cast<FrmVersionCheck&>(f);
        EXPECT_EQ(prueba::Mostrado(*c.LblDisponible), QStringLiteral("<b>1</b>.27.<i>2</i>"));
        EXPECT_EQ(prueba::Mostrado(*c.LblActual), QStringLiteral("1.27.1"));
        EXPECT_EQ(c.TxtInfo->toPlainText(), descripcion);
        Escape(f);
    });
}

// The address is opened only when it is a web address, however it reached the window.
TEST_F(Actualizacion, OnlyAWebAddressIsEverOpened) {
    for (const char* direccion : {"file:///etc/passwd", "javascript:x", "", "https://"}) {
        FrmVersionCheck::LanzarExplorador(nullptr, QLatin1String(direccion));
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << direccion;
        EXPECT_EQ(mensajes_.Mostrados().back().icono(), ui::mb::Exclamation);
        mensajes_.Olvidar();
    }
    EXPECT_TRUE(abridor_.abiertas.isEmpty());
    FrmVersionCheck::LanzarExplorador(nullptr, kDescarga);
    EXPECT_EQ(abridor_.abiertas, QStringList{kDescarga});
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// "Actualizar Ahora" shows the version window even when the versions are equal, with nothing to
// download; the preferences stay open and the pointer is the usual one after.
TEST_F(Actualizacion, UpdateNowFromThePreferences) {
    web_.Responder(200, Ini("1.27.1"));
    MDIQuelva* m = AbrirPrincipal();
    Visto v;
    bool preferencias = false;
    QTimer::singleShot(0, [&] {
        auto* p = ui::Formularios().Buscar<frmPreferencias>();
        ASSERT_TRUE(p);
        Vigilar(v, [](ui::Formulario& f) { Clic(static_cast<FrmVersionCheck&>(f).CmdContinuar); });
        Clic(p->lblActAhora, QPoint(4, p->lblActAhora->height() / 2));
        preferencias = p->isVisible();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        Clic(p->cmdCancelar);
    });
    m->mnuPreferencias->trigger();
    prueba::Esperar();
    EXPECT_EQ(v.ventana, QStringLiteral("FrmVersionCheck"));
    EXPECT_FALSE(v.descarga);
    EXPECT_TRUE(preferencias);
    EXPECT_EQ(oActOnline().SitAct, 3);
    EXPECT_EQ(web_.Peticiones().size(), 1);
}

// The preferences' close box pressed while "Actualizar Ahora" waits for a slow answer is not lost
// behind the version window that tells the outcome: once that window is answered, the preferences
// close, and the main window stays.
TEST_F(Actualizacion, ThePreferencesClosedDuringTheCheckCloseOnceItIsOver) {
    web_.Responder(200, Ini("1.27.1"), prueba::ServidorWeb::Modo::Tarde);
    web_.Retraso(600);
    MDIQuelva* m = AbrirPrincipal();
    Visto v;
    bool pedido = false;
    bool quedaba = false;
    // The download is under way once the server has the request.
    QTimer pedir;
    pedir.setInterval(5);
    QObject::connect(&pedir, &QTimer::timeout, [&] {
        auto* p = ui::Formularios().Buscar<frmPreferencias>();
        if (!p || web_.Peticiones().isEmpty()) return;
        pedir.stop();
        prueba::PedirCierre(*p);
        pedido = true;
    });
    QTimer::singleShot(0, &pedir, [&] {
        auto* p = ui::Formularios().Buscar<frmPreferencias>();
        ASSERT_TRUE(p);
        Vigilar(v, [](ui::Formulario& f) { Clic(static_cast<FrmVersionCheck&>(f).CmdContinuar); });
        pedir.start();
        Clic(p->lblActAhora, QPoint(4, p->lblActAhora->height() / 2));
        // Left open, it is closed by hand so that the test goes on.
        if (auto* queda = ui::Formularios().Buscar<frmPreferencias>(); queda && queda->isVisible()) {
            quedaba = true;
            Clic(queda->cmdCancelar);
        }
    });
    m->mnuPreferencias->trigger();
    prueba::Esperar();
    vigia_.stop();
    EXPECT_TRUE(pedido);
    EXPECT_EQ(v.ventana, QStringLiteral("FrmVersionCheck"));
    EXPECT_FALSE(quedaba);
    EXPECT_EQ(ui::Formularios().Buscar<frmPreferencias>(), nullptr);
    EXPECT_EQ(ui::Formularios().Principal(), m);
    EXPECT_TRUE(m->isVisible());
}

// Without an update address, "Actualizar Ahora" asks nothing and says why, in the user's language;
// the splash, at a start with the setting 1, asks nothing and shows nothing.
TEST_F(Actualizacion, WithoutAnAddressNothingIsAskedAndUpdateNowSaysWhy) {
    Sqlite(bases_.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = ''");
    MDIQuelva* m = AbrirPrincipal();
    for (const char* idioma : {"C", "E"}) {
        Ajustes(idioma, 1);
        Reiniciar();
        Visto v;
        Vigilar(v, Escape);
        QTimer::singleShot(0, [&] {
            auto* p = ui::Formularios().Buscar<frmPreferencias>();
            ASSERT_TRUE(p);
            Clic(p->lblActAhora, QPoint(4, p->lblActAhora->height() / 2));
            Clic(p->cmdCancelar);
        });
        m->mnuPreferencias->trigger();
        prueba::Esperar();
        vigia_.stop();
        EXPECT_EQ(v.ventana, QString());
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto,
                  *idioma == 'C' ? QStringLiteral("No se puede buscar una versión nueva: no hay configurada ninguna dirección de actualizaciones.")
                                 : QStringLiteral("Ezin da bertsio berririk bilatu: ez dago eguneratzeen helbiderik konfiguratuta."));
        mensajes_.Olvidar();
    }
    m->Descargar();
    prueba::Esperar();
    auto* inicio = new frmInicio;
    Visto v;
    Vigilar(v, Escape);
    inicio->Mostrar();
    vigia_.stop();
    inicio->Descargar();
    prueba::Esperar();
    EXPECT_EQ(v.ventana, QString());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_TRUE(web_.Peticiones().isEmpty());
    EXPECT_EQ(oActOnline().SitAct, 0);
}

// At the first start the language window opens over the main window with its box ticked; the
// language chosen with the box left as it opened looks for a newer version and the setting becomes
// 1; ticked again after clearing it, the setting is 1 as the click stored it and nothing is asked
// now; chosen with the box cleared, nothing is asked and the setting is 0. In both languages, each
// choosing the other.
TEST_F(Actualizacion, TheLanguageChosenLooksForANewerVersionWhileTheBoxIsTicked) {
    struct Caso {
        const char* idioma;
        int clics;  // on the box before choosing
        int peticiones;
        int16_t guardado;
    };
    const Caso casos[] = {
        {"E", 0, 1, 1}, {"E", 1, 0, 0}, {"E", 2, 0, 1},
        {"C", 0, 1, 1}, {"C", 1, 0, 0}, {"C", 2, 0, 1},
    };
    web_.Responder(200, Ini("1.27.1"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.clics));
        Ajustes(c.idioma, -1);
        Reiniciar();
        const int antes = static_cast<int>(web_.Peticiones().size());
        const bool aEuskera = *c.idioma == 'C';
        bool vista = false;
        QTimer::singleShot(0, [&] {
            auto* idioma = ui::Formularios().Buscar<FrmIdioma>();
            ASSERT_NE(idioma, nullptr);
            vista = idioma->chkActOnline->isChecked();
            for (int i = 0; i < c.clics; ++i) Clic(idioma->chkActOnline, QPoint(8, idioma->chkActOnline->height() / 2));
            Clic(aEuskera ? idioma->cmdeuskera : idioma->cmdcastellano);
        });
        MDIQuelva* m = AbrirPrincipal();
        EXPECT_TRUE(vista) << "the box opens ticked";
        EXPECT_EQ(ui::Formularios().Buscar<FrmIdioma>(), nullptr);
        EXPECT_EQ(static_cast<int>(web_.Peticiones().size()) - antes, c.peticiones);
        EXPECT_EQ(ActOnline(), c.guardado);
        EXPECT_EQ(IdiomaGuardado(), aEuskera ? "E" : "C");
        m->Descargar();
        prueba::Esperar();
    }
}

// "Actualizar Ahora" is reached from the keyboard as well, in both languages: by Tab from the box
// above it and then Space or Enter, and by its own access key, which no other control of the
// window has.
TEST_F(Actualizacion, UpdateNowFromThePreferencesByTheKeyboard) {
    web_.Responder(200, Ini("1.27.1"));
    MDIQuelva* m = AbrirPrincipal();
    struct Idioma {
        const char* codigo;
        Qt::Key tecla;
    };
    struct Via {
        const char* que;
        std::function<void(frmPreferencias&, const Idioma&)> pulsar;
    };
    // From the window as it opens: the focus on the stored language. The link with the focus is
    // pictured.
    const auto tabulando = [](frmPreferencias& p, const Idioma& idioma, Qt::Key tecla) {
        EXPECT_EQ(p.focusWidget(), *idioma.codigo == 'C' ? p.optCast : p.optEusk);
        QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(p.focusWidget(), p.chkActOnline);
        QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(p.focusWidget(), p.lblActAhora);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(p), QStringLiteral("preferencias-enlace-") + QLatin1String(idioma.codigo)));
        QTest::keyClick(p.focusWidget(), tecla);
    };
    const Via vias[] = {
        {"Tab and Space", [&](frmPreferencias& p, const Idioma& i) { tabulando(p, i, Qt::Key_Space); }},
        {"Tab and Enter", [&](frmPreferencias& p, const Idioma& i) { tabulando(p, i, Qt::Key_Return); }},
        {"its access key", [](frmPreferencias& p, const Idioma& i) { QTest::keyClick(p.focusWidget(), i.tecla, Qt::AltModifier); }},
    };
    for (const Idioma& idioma : {Idioma{"C", Qt::Key_H}, Idioma{"E", Qt::Key_E}}) {
        Ajustes(idioma.codigo, 0);
        for (const Via& via : vias) {
            SCOPED_TRACE(std::string(idioma.codigo) + ", " + via.que);
            Visto v;
            bool abierta = false;
            QStringList teclas;
            QTimer::singleShot(0, [&] {
                auto* p = ui::Formularios().Buscar<frmPreferencias>();
                ASSERT_TRUE(p);
                // The window the user opened is the active one.
                QApplication::setActiveWindow(p);
                prueba::Esperar();
                for (const QAbstractButton* b : p->findChildren<QAbstractButton*>())
                    if (const QKeySequence k = QKeySequence::mnemonic(b->text()); !k.isEmpty()) teclas << k.toString();
                Vigilar(v, [](ui::Formulario& f) { Clic(static_cast<FrmVersionCheck&>(f).CmdContinuar); });
                const QPointer<frmPreferencias> ventana(p);
                via.pulsar(*p, idioma);
                prueba::Esperar();
                abierta = ventana && ventana->isVisible();
                if (abierta) Clic(ventana->cmdCancelar);
            });
            m->mnuPreferencias->trigger();
            prueba::Esperar();
            vigia_.stop();
            EXPECT_EQ(v.ventana, QStringLiteral("FrmVersionCheck"));
            EXPECT_TRUE(abierta);
            EXPECT_EQ(teclas.count(QKeySequence(Qt::ALT | idioma.tecla).toString()), 1) << teclas.join(u' ').toStdString();
            EXPECT_EQ(teclas.removeDuplicates(), 0) << teclas.join(u' ').toStdString();
        }
    }
}

// A click on the address opens it and ends the program as closing its main window does: every
// window unloads and the event loop ends.
TEST_F(Actualizacion, AClickOnTheAddressEndsTheProgramThroughItsUsualClosing) {
    web_.Responder(200, Ini("1.27.1"));
    MDIQuelva* m = AbrirPrincipal();
    Visto v;
    // The preferences open from the program's own event loop, and the user works in them once
    // they show.
    QTimer::singleShot(0, m, [&] {
        QTimer::singleShot(0, [&] {
            auto* p = ui::Formularios().Buscar<frmPreferencias>();
            ASSERT_TRUE(p);
            Vigilar(v, [](ui::Formulario& f) { Clic(static_cast<FrmVersionCheck&>(f).TxtUrl->viewport()); });
            Clic(p->lblActAhora, QPoint(4, p->lblActAhora->height() / 2));
        });
        m->mnuPreferencias->trigger();
    });
    // A guard against a program that would not end, gone with the test: it must not end the event
    // loops of the tests after it.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guarda.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    prueba::Esperar();
    EXPECT_EQ(v.ventana, QStringLiteral("FrmVersionCheck"));
    EXPECT_EQ(abridor_.abiertas, QStringList{kDescarga});
    EXPECT_EQ(ui::Formularios().Principal(), nullptr);
    EXPECT_TRUE(ui::Formularios().Cargados().empty());
}

// The splash looks only when the setting is 1, showing its label meanwhile; a click on the
// address there keeps the main window from opening.
TEST_F(Actualizacion, TheSplashLooksWhenTheSettingIsOne) {
    delete new MDIQuelva;
    web_.Responder(200, Ini("1.27.01"));
    for (int16_t act : {0, 1}) {
        Ajustes("C", act);
        Reiniciar();
        auto* inicio = new frmInicio;
        bool etiqueta = false;
        Visto v;
        Vigilar(v, [&](ui::Formulario& f) {
            etiqueta = inicio->LblAct->isVisible();
            Clic(static_cast<FrmVersionCheck&>(f).TxtUrl->viewport());
        });
        inicio->Mostrar();
        vigia_.stop();
        EXPECT_FALSE(inicio->LblAct->isVisible());
        EXPECT_EQ(web_.Peticiones().size(), act);
        EXPECT_EQ(v.ventana, act == 1 ? QStringLiteral("FrmVersionCheck") : QString());
        EXPECT_EQ(etiqueta, act == 1);
        EXPECT_EQ(Valores().FinPedido, act == 1);
        inicio->Descargar();
        prueba::Esperar();
    }
    EXPECT_EQ(abridor_.abiertas, QStringList{kDescarga});
}

// The splash stays 4 s only when it looks for a newer version (the look's second of wait counted
// in them), 3 s otherwise: with the setting 0, and with the setting 1 but no update address.
TEST_F(Actualizacion, TheSplashStaysLongerOnlyWhenItLooks) {
    delete new MDIQuelva;
    web_.Responder(200, Ini("1.27.1"));
    struct Caso {
        int16_t act;
        bool direccion;
        std::vector<double> esperas;
    };
    const Caso casos[] = {{0, true, {3}}, {1, true, {4, 1}}, {1, false, {3}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.act) + (c.direccion ? " with an address" : " without an address"));
        Sqlite(bases_.Lec(), true)
            .Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + (c.direccion ? web_.Direccion().toStdString() : std::string()) + "'");
        Ajustes("C", c.act);
        Reiniciar();
        std::vector<double> esperas;
        Reloj::Escuchar([&esperas](double segundos, bool) { esperas.push_back(segundos); });
        auto* inicio = new frmInicio;
        Visto v;
        Vigilar(v, Escape);
        inicio->Mostrar();
        vigia_.stop();
        Reloj::Escuchar({});
        inicio->Descargar();
        prueba::Esperar();
        EXPECT_EQ(esperas, c.esperas);
    }
}

// An answer past the bounds of size (a body without end, a body of 10 MB, headers without end),
// redirections in a loop and an answer with markup in every field are each unusable: the check
// stops at the no-connection window with the wrong-data texts. A server that never answers, or
// whose answer is not whole within the bound (late, or trickling in a byte a second), is a failed
// connection, told with the connection texts. Either way the check stops within its bound (a
// short one here), taking little memory meanwhile, and the program goes on, from the splash as
// from the preferences.
TEST_F(Actualizacion, AnAnswerPastItsBoundsIsUnusableAndTheProgramGoesOn) {
    using Modo = prueba::ServidorWeb::Modo;
    struct Caso {
        const char* nombre;
        Modo modo;
        QByteArray cuerpo;
        int32_t sitAct;
    };
    const Caso casos[] = {
        {"a body without end", Modo::SinFin, {}, 4},
        {"a body of 10 MB", Modo::Texto, Ini("1.28.0") + QByteArray(10 << 20, ';'), 4},
        {"headers without end", Modo::Inundacion, {}, 4},
        {"redirections in a loop", Modo::Redireccion, {}, 4},
        {"markup in every field", Modo::Texto,
         Ini(QStringLiteral("<b>1</b>.<i>28</i>.<img src=\"/dev/zero\">"), QStringLiteral("<a href=\"https://x.example\">x</a>"),
             QStringLiteral("<img src=\"/dev/zero\">")),
         4},
        {"a server that never answers", Modo::Mudo, {}, 1},
        {"an answer after the bound", Modo::Tarde, Ini("1.28.0"), 1},
        {"a body that trickles in", Modo::Goteo, {}, 1},
    };
    // The download's bound, a tenth of its length here, and the windows' own time.
    Reloj::FijarEscalaLimites(0.1);
    constexpr qint64 kPlazoMs = 1500 + 1500;
    web_.Retraso(2 * 1500);
    constexpr qint64 kMemoria = qint64{100} << 20;
    MDIQuelva* m = nullptr;
    for (const bool desdeInicio : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (desdeInicio ? " at the splash" : " in the preferences"));
            Ajustes("C", desdeInicio ? 1 : 0);
            Reiniciar();
            web_.Responder(200, c.cuerpo, c.modo);
            Visto v;
            QElapsedTimer reloj;
            qint64 tardado = -1;
            const auto continuar = [&](ui::Formulario& f) {
                tardado = reloj.elapsed();
                Escape(f);
            };
            qint64 memoria = 0;
            bool usable = false;
            if (desdeInicio) {
                auto* inicio = new frmInicio;
                Vigilar(v, continuar);
                memoria = prueba::MemoriaTomada([&] {
                    reloj.start();
                    inicio->Mostrar();
                });
                vigia_.stop();
                // Nothing stops the main window from opening.
                usable = !Valores().FinPedido;
                inicio->Descargar();
            } else {
                if (!m) m = AbrirPrincipal();
                QTimer::singleShot(0, [&] {
                    auto* p = ui::Formularios().Buscar<frmPreferencias>();
                    ASSERT_TRUE(p);
                    Vigilar(v, continuar);
                    memoria = prueba::MemoriaTomada([&] {
                        reloj.start();
                        Clic(p->lblActAhora, QPoint(4, p->lblActAhora->height() / 2));
                    });
                    usable = p->isVisible();
                    Clic(p->cmdCancelar);
                });
                m->mnuPreferencias->trigger();
            }
            prueba::Esperar();
            EXPECT_EQ(v.ventana, QStringLiteral("FrmSinConexion"));
            EXPECT_EQ(v.caption, c.sitAct == 1 ? QStringLiteral("Konexio akatsa gertatu da / Fallo en la conexión")
                                               : QStringLiteral("Datu okerrak dira / Datos erroneos"));
            EXPECT_EQ(oActOnline().SitAct, c.sitAct);
            EXPECT_GE(tardado, 0);
            EXPECT_LE(tardado, kPlazoMs);
            if (prueba::kMemoriaMedible) {
                EXPECT_LT(memoria, kMemoria) << (memoria >> 20) << " MB";
            }
            EXPECT_TRUE(usable);
            EXPECT_TRUE(abridor_.abiertas.isEmpty());
        }
    }
}

// Its box stops the look at start-up (0); cleared, the look goes on (1), and never turns the setting
// back into the undecided -1 that shows the language window at every start.
TEST_F(Actualizacion, TheNoConnectionBoxStoresTheSettingAtOnce) {
    struct Caso {
        int16_t act;
        bool marcada;
        std::vector<int16_t> tras;  // the stored setting after each click
    };
    for (const Caso& c : {Caso{0, true, {1, 0}}, Caso{1, false, {0, 1}}, Caso{-1, false, {0, 1}}}) {
        Ajustes("C", c.act);
        Reiniciar();
        oActOnline().URLAct = prueba::ServidorWeb::SinServidor();
        bool marcada = false;
        std::vector<int16_t> tras;
        Comprobar([&](ui::Formulario& f) {
            auto& s = static_cast<FrmSinConexion&>(f);
            marcada = s.ChkNoPreg->isChecked();
            for (int i = 0; i < 2; ++i) {
                Clic(s.ChkNoPreg, QPoint(6, s.ChkNoPreg->height() / 2));
                tras.push_back(ActOnline());
            }
            Clic(s.CmdContinuar);
        });
        EXPECT_EQ(marcada, c.marcada) << c.act;
        EXPECT_EQ(tras, c.tras) << c.act;
    }
}

}  // namespace

#include "actualizacion_test.moc"
