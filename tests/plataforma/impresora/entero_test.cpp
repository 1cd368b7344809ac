// A PDF job reaches its file whole or not at all: on a full disk, when its writer is killed half
// way, and beside another copy of the program writing in the same folder. The full disk is a
// limit on the size of files in a child process (its writes then fail as on a full disk); the
// writer killed or stopped half way is a child process too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "comun/Procesos.h"
#include "impresora/FicheroEntero.h"
#include "impresora/Printer.h"
#include "vb/Error.h"

using namespace impresora;

inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("; ")).toStdString() << ']'; }

namespace {

// A page whose PDF file takes some time to write and is well over 100 KB: a picture of noise,
// which no compression makes small.
void PaginaPesada(Printer& p, int lado = 900) {
    QImage ruido(lado, lado, QImage::Format_RGB32);
    std::mt19937 azar(7);
    for (int y = 0; y < lado; ++y) {
        auto* fila = reinterpret_cast<uint32_t*>(ruido.scanLine(y));
        for (int x = 0; x < lado; ++x) fila[x] = azar();
    }
    p.setScaleMode(escala::Milimetros);
    p.Line(10, 10, 100, 100);
    p.PaintPicture(ruido, 0, 0);
}

// Sends one heavy job to a PDF destination in the folder and answers how it went: "ok", or the
// error's number, the system's error number when a file could not be written, and its
// description.
std::string ImprimirUno(const QString& carpeta) {
    try {
        Printer p(std::make_shared<DestinoPdf>(carpeta, QStringLiteral("60A-000005")));
        p.setTituloTrabajo({QStringLiteral("60A-000005"), QStringLiteral("interesado")});
        PaginaPesada(p);
        p.EndDoc();
        return "ok";
    } catch (const ErrorFichero& e) {
        return std::to_string(e.number()) + " " + std::to_string(e.Codigo()) + " " + e.description();
    } catch (const vb::Error& e) {
        return std::to_string(e.number()) + " " + e.description();
    }
}

QByteArray Contenido(const QString& fichero) {
    QFile f(fichero);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF file ends with its end-of-file mark, possibly followed by a line end.
bool Entero(const QByteArray& pdf) { return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"); }

// A writer holds the file locked while it writes it.
bool EnUso(const QString& fichero) {
    const int fd = open(QFile::encodeName(fichero).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool libre = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return !libre;
}

QStringList Todo(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// A disk that fills up while a job is written: the job raises the printer's error, naming the
// file; the earlier file of that name keeps what it held and nothing else is left in the folder.
// A job that fits is written whole over the earlier file.
TEST(PdfEntero, UnDiscoLlenoNoDejaUnFicheroRotoYLoDice) {
    QTemporaryDir carpeta;
    const QString fichero = carpeta.filePath(QStringLiteral("60A-000005-interesado.pdf"));
    const QByteArray anterior = "%PDF-1.4 la impresión de ayer\n%%EOF\n";
    {
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
    }
    const std::string respuesta = prueba::ConDiscoLleno(64 * 1024, [&] { return ImprimirUno(carpeta.path()); });
    EXPECT_EQ(respuesta.rfind("482 " + std::to_string(EFBIG) + " ", 0), 0u) << respuesta;
    EXPECT_NE(respuesta.find(fichero.toStdString()), std::string::npos) << respuesta;
    EXPECT_EQ(Contenido(fichero), anterior);
    EXPECT_EQ(Todo(carpeta.path()), QStringList{QStringLiteral("60A-000005-interesado.pdf")});

    EXPECT_EQ(ImprimirUno(carpeta.path()), "ok");
    EXPECT_TRUE(Entero(Contenido(fichero)));
    EXPECT_GT(QFileInfo(fichero).size(), 100 * 1024);
    EXPECT_EQ(Todo(carpeta.path()), QStringList{QStringLiteral("60A-000005-interesado.pdf")});
}

// A run killed at any moment leaves, under the names of its files, only whole files: those it
// finished, or the earlier ones.
TEST(PdfEntero, UnaTiradaMatadaNoDejaFicherosCortados) {
    QTemporaryDir carpeta;
    std::mt19937 azar(11);
    for (int vez = 0; vez < 12; ++vez) {
        SCOPED_TRACE(vez);
        prueba::ProcesoMatable hijo([&](int) {
            for (;;) ImprimirUno(carpeta.path());
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + azar() % 200));
        hijo.Matar();
        for (const QString& nombre : QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            EXPECT_TRUE(Entero(Contenido(carpeta.filePath(nombre)))) << nombre.toStdString();
    }
}


// Another copy of the program writing in the same folder, stopped half way, shows no file of its
// own there: what it writes has no name until it is whole. What a killed writer of a file with a
// name left goes with the next run; files of the user's that only look like such leftovers stay.
TEST(PdfEntero, UnaTiradaQuitaLosRestosDeLasMatadasYNadaMas) {
    QTemporaryDir carpeta;
    const QStringList ajenos = {QStringLiteral(".60A-000005-interesado.pdf.quelvaro-abc12"),
                                QStringLiteral("60A-000005-interesado.pdf.quelvaro-abc123"),
                                QStringLiteral(".60A-000005-interesado.pdf.quelvaro-abc123.bak"),
                                QStringLiteral(".quelvaro-abc123")};
    for (const QString& nombre : ajenos + QStringList{QStringLiteral(".60A-000005-interesado.pdf.quelvaro-Ab12cD")}) {
        QFile f(carpeta.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    prueba::ProcesoMatable hijo([&](int) {
        for (;;) ImprimirUno(carpeta.path());
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    hijo.Senal(SIGSTOP);
    QStringList quedan = ajenos;
    quedan << QStringLiteral("60A-000005-interesado.pdf");
    quedan.sort();
    EXPECT_EQ(ImprimirUno(carpeta.path()), "ok");
    // Unless it was stopped in the moment its file took a name on its way to its place, which it
    // holds, the stopped copy has nothing in the folder.
    QStringList conElParado = Todo(carpeta.path());
    if (conElParado.size() == quedan.size() + 1) {
        for (const QString& nombre : conElParado) {
            if (!quedan.contains(nombre)) {
                EXPECT_TRUE(EnUso(carpeta.filePath(nombre))) << nombre.toStdString();
            }
        }
    } else {
        EXPECT_EQ(conElParado, quedan);
    }
    hijo.Matar();
    EXPECT_EQ(ImprimirUno(carpeta.path()), "ok");
    EXPECT_EQ(Todo(carpeta.path()), quedan);
}
