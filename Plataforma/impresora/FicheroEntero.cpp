#include "FicheroEntero.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "Errores.h"

namespace impresora {

namespace {

const QLatin1String kMarca(".quelvaro-");
constexpr int kLetrasAzar = 6;

std::string TextoDelSistema(int codigo) { return std::generic_category().message(codigo); }

std::string Descripcion(const QString& fichero, int codigo) {
    return QStringLiteral("No se ha podido escribir el fichero %1. / Ezin izan da %1 fitxategia idatzi.\n")
               .arg(fichero)
               .toStdString() +
           TextoDelSistema(codigo);
}

bool EsResto(const QString& nombre) {
    static const QRegularExpression patron(QStringLiteral("^\\..+\\.quelvaro-[A-Za-z0-9]{%1}$").arg(kLetrasAzar));
    return patron.match(nombre).hasMatch();
}

QString NombreTemporal(const QString& destino) {
    static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString azar;
    for (int i = 0; i < kLetrasAzar; ++i)
        azar += QLatin1Char(kLetras[QRandomGenerator::global()->bounded(int(sizeof kLetras) - 1)]);
    const QFileInfo f(destino);
    return f.dir().filePath(QLatin1Char('.') + f.fileName() + kMarca + azar);
}

// The temporary file of one write: created new, locked from the moment it has its name, removed
// unless it took the final name.
class Temporal {
public:
    explicit Temporal(const QString& destino) : destino_(destino) {
        for (;;) {
            nombre_ = QFile::encodeName(NombreTemporal(destino));
            fd_ = ::open(nombre_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0) {
                if (errno == EEXIST) continue;
                Fallo();
            }
            if (flock(fd_, LOCK_EX) != 0) Fallo();
            // A cleaner may have taken the file for a leftover between its creation and the lock.
            if (SigueConSuNombre()) return;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Temporal() {
        if (fd_ >= 0) {
            ::unlink(nombre_.constData());
            ::close(fd_);
        }
    }
    Temporal(const Temporal&) = delete;
    Temporal& operator=(const Temporal&) = delete;

    void Escribir(const QByteArray& contenido) {
        const char* datos = contenido.constData();
        qint64 quedan = contenido.size();
        while (quedan > 0) {
            const ssize_t n = ::write(fd_, datos, static_cast<size_t>(quedan));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fallo(n < 0 ? errno : ENOSPC);
            datos += n;
            quedan -= n;
        }
        if (::fsync(fd_) != 0) Fallo();
        struct stat s {};
        if (::fstat(fd_, &s) != 0) Fallo();
        if (s.st_size != contenido.size()) Fallo(EIO);
        // Some file systems tell a failed write only when a handle is closed. A copy of the
        // handle is closed for that, so that the lock holds until the file has its final name.
        const int copia = ::dup(fd_);
        if (copia < 0 || ::close(copia) != 0) Fallo();
    }

    // The file takes the final name; the lock goes with the last handle.
    void Terminar() {
        if (::rename(nombre_.constData(), QFile::encodeName(destino_).constData()) != 0) Fallo();
        const int fd = fd_;
        fd_ = -1;
        ::close(fd);
    }

private:
    bool SigueConSuNombre() const {
        struct stat abierto {}, nombrado {};
        return ::fstat(fd_, &abierto) == 0 && ::stat(nombre_.constData(), &nombrado) == 0 &&
               abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
    }
    [[noreturn]] void Fallo(int codigo = errno) const { throw ErrorFichero(destino_, codigo); }

    QString destino_;
    QByteArray nombre_;
    int fd_ = -1;
};

}  // namespace

ErrorFichero::ErrorFichero(QString fichero, int codigo)
    : vb::Error(err::ErrorImpresora, "Printer", Descripcion(fichero, codigo)), fichero_(std::move(fichero)), codigo_(codigo) {}

QString ErrorFichero::TextoSistema() const { return QString::fromLocal8Bit(TextoDelSistema(codigo_)); }

void EscribirEntero(const QString& destino, const QByteArray& contenido) {
    Temporal temporal(destino);
    temporal.Escribir(contenido);
    temporal.Terminar();
}

void QuitarRestos(const QString& carpeta) {
    const QDir dir(carpeta);
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!EsResto(nombre)) continue;
        const QByteArray ruta = QFile::encodeName(dir.filePath(nombre));
        const int fd = ::open(ruta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat s {};
        // Held by no writer: the writer's lock goes only with its process or its file's final name.
        if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(ruta.constData());
        ::close(fd);
    }
}

}  // namespace impresora
