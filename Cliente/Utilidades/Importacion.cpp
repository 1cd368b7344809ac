#include "Importacion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QByteArrayView>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Ansi.h"
#include "Clases.h"
#include "Compartido.h"
#include "Correcciones.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Intercambio.h"
#include "LectorLineas.h"
#include "Recursos.h"
#include "Registros.h"
#include "_cAmbitoSvr.h"
#include "_cContribSvr.h"
#include "com/Objeto.h"
#include "MotivoFallo.h"
#include "general.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"
#include "vb/Error.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"

namespace {

namespace I = SvrQuelva::vBufferDatosImportar;
namespace C = SvrQuelva::vBufferContribuyente;

constexpr int kCaption = 236;
constexpr int kSustituir = 252;
constexpr int kCorrectos = 259;
constexpr int kNoExiste = 260;
constexpr int kTodosErroneos = 255;
constexpr int kYaAbierto = 370;
constexpr int kLinea = 397;
constexpr int kIncompleta = 398;
constexpr int kDniCif = 26;

// The messages of the check's codes 1 to 29.
int IdCodigo(int codigo) {
    if (codigo == 1) return 28;
    if (codigo >= 2 && codigo <= 5) return 370 + codigo;
    if (codigo >= 6 && codigo <= 9) return 27 + codigo;
    if (codigo >= 10 && codigo <= 29) return 366 + codigo;
    return 0;
}

// A refused save, as the error file tells it.
QString MotivoGuardado(int16_t respuesta) {
    switch (respuesta) {
    case SvrQuelva::_cContribSvr::DniExistente:
        return SegunIdioma(QStringLiteral("Ya existe un contribuyente con ese DNI-CIF"),
                           QStringLiteral("Badago NA-IFK hori duen zergadun bat"));
    case SvrQuelva::_cContribSvr::DniDeOtro:
        return SegunIdioma(QStringLiteral("El DNI-CIF pertenece a otro contribuyente"),
                           QStringLiteral("NA-IFK beste zergadun batena da"));
    default:
        return SegunIdioma(QStringLiteral("El contribuyente no se ha podido guardar"),
                           QStringLiteral("Ezin izan da zergaduna gorde"));
    }
}

// "Linea 12" in Spanish, "12. lerroa" in Basque.
QString Prefijo(int32_t linea) {
    const QString n = QString::number(linea);
    return SegunIdioma(Texto(kLinea) + n, n + Texto(kLinea));
}

// "Linea 12 - DNI-CIF: 1234     : " in Spanish, "12. lerroa - NA-IFK: 1234     : " in Basque.
QString Cabecera(int32_t linea, const QString& dni) {
    return Prefijo(linea) + QStringLiteral(" - ") + Texto(kDniCif) + QStringLiteral(" ") + dni + QStringLiteral(": ");
}

void Aviso(const QString& texto, int estilo, const QString& titulo = QString()) { ui::MsgBox(texto, estilo, titulo); }

// The error file: lines in Windows-1252, each ended by CR LF, written whole or not at all
// (vb::EscritorEntero). A write that fails does not stop the run: the lines' reasons are then kept
// nowhere, the earlier file stays as it was, and the summary says so. The lines are written in
// blocks, so that a run of many refused lines is not one system call each.
class FicheroErroresAbierto {
public:
    explicit FicheroErroresAbierto(const QString& ruta) : ruta_(ruta) {}
    // False when it cannot be begun; Error() then tells the system's error number.
    bool Abrir() {
        try {
            escritor_.emplace(QFile::encodeName(ruta_).toStdString());
        } catch (const vb::FalloFichero& e) {
            error_ = e.code().value();
        }
        return escritor_.has_value();
    }
    int Error() const { return error_; }
    void Escribir(const QString& linea) {
        bloque_ += intercambio::LineaDeTexto(linea);
        if (bloque_.size() >= kBloque) Vaciar();
    }
    // Leaves the earlier file as it was: what was written goes.
    void Descartar() {
        bloque_.clear();
        escritor_.reset();
    }
    // Puts the file whole in its place; false, with Error() set, when it could not be written.
    bool Cerrar() {
        Vaciar();
        if (!escritor_) return false;
        try {
            escritor_->Terminar();
            escritor_->Poner();
        } catch (const vb::FalloFichero& e) {
            error_ = e.code().value();
        }
        escritor_.reset();
        return error_ == 0;
    }

private:
    static constexpr qsizetype kBloque = 64 * 1024;

    void Vaciar() {
        if (escritor_ && !bloque_.isEmpty()) {
            try {
                escritor_->Anadir(std::string_view(bloque_.constData(), static_cast<size_t>(bloque_.size())));
            } catch (const vb::FalloFichero& e) {
                error_ = e.code().value();
                escritor_.reset();
            }
        }
        bloque_.clear();
    }

    QString ruta_;
    std::optional<vb::EscritorEntero> escritor_;
    QByteArray bloque_;
    int error_ = 0;
};

// The closing block: the fields of the format with their widths.
void EscribirFormato(FicheroErroresAbierto& errores) {
    errores.Escribir(QString());
    errores.Escribir(QStringLiteral("FORMATO: "));
    for (const intercambio::Campo& c : intercambio::Campos())
        errores.Escribir(QStringLiteral("         %1(%2)").arg(QString::fromLatin1(c.nombre)).arg(c.ancho));
}

// Closes the error file, the list of the format after the reasons when a line was not stored, and
// after it `cierre`, the paragraphs that end the file of a run that stopped; a file that could not
// be written is noted in the result.
void CerrarErrores(FicheroErroresAbierto& errores, ResultadoImportacion& r, const QString& cierre = QString()) {
    if (r.Incorrectos > 0) EscribirFormato(errores);
    if (!cierre.isEmpty()) errores.Escribir(QString());
    for (const QString& linea : cierre.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) errores.Escribir(linea);
    if (!errores.Cerrar()) r.falloErrores = errores.Error();
}

// Eight blanks at a time first: the wide fields of a line are mostly blanks.
QByteArrayView SinBlancosFinales(QByteArrayView t) {
    constexpr uint64_t kOchoBlancos = 0x2020202020202020ULL;
    const char* d = t.data();
    qsizetype n = t.size();
    for (uint64_t ocho; n >= 8; n -= 8) {
        std::memcpy(&ocho, d + n - 8, sizeof ocho);
        if (ocho != kOchoBlancos) break;
    }
    while (n > 0 && d[n - 1] == ' ') --n;
    return t.first(n);
}

// The fields of one line as the server takes them. A run keeps one and fills it again at each
// line, so that its arrays, and the room of its texts, are made once.
struct Registros {
    vb::Variant datos = vb::Variant::Array(0, I::Ultimo);
    vb::Variant contribuyente = vb::Variant::Array(0, C::Ultimo);
    QByteArrayView dni;  // the identity number's bytes, as the line holds them
    std::string campo;   // the field being read, in UTF-8

    // The identity number looked up and saved: the field without its trailing blanks.
    const std::string& Clave() const { return contribuyente(C::DNIC).str(); }
};

// The identity number as the messages show it: its nine characters, blanks included.
QString Dni(QByteArrayView bytes) {
    return DesdeWindows1252(bytes).leftJustified(intercambio::Campos()[1].ancho, QLatin1Char(' '));
}

// Fields are cut from the line's bytes (one a character, so the positions are the decoded
// text's) and go to UTF-8 straight from them. The blanks a short line lacks are only ever
// trimmed again, but for a kind, whose width is one character and where a blank is wrong and
// stays so for the check.
void Leer(QByteArrayView linea, Registros& r) {
    const auto campos = intercambio::Campos();
    for (const intercambio::Campo& c : campos) {
        const QByteArrayView tramo = intercambio::Tramo(linea, c);
        if (c.ancho == 1 && tramo.isEmpty()) r.campo.assign(1, ' ');
        else Windows1252AUtf8(c.ancho == 1 ? tramo : SinBlancosFinales(tramo), r.campo);
        if (c.datosImportar >= 0) r.datos(c.datosImportar).setString(r.campo);
        r.contribuyente(c.contribuyente).setString(r.campo);
    }
    r.dni = intercambio::Tramo(linea, campos[1]);
}

// Whether the file is plainly in UTF-8, not in the format's code page: it holds a valid multi-byte
// sequence, and nothing that UTF-8 does not take. Counts its lines. A file in the code page is told
// at its first line with an accented letter, which UTF-8 does not take alone.
bool EnUtf8(QIODevice& fichero, int32_t& lineas) {
    LectorLineas lector(fichero);
    bool multibyte = false;
    lineas = 0;
    while (const auto linea = lector.Siguiente()) {
        ++lineas;
        if (std::all_of(linea->begin(), linea->end(), [](char c) { return (c & 0x80) == 0; })) continue;
        if (!linea->isValidUtf8()) return false;
        multibyte = true;
    }
    return multibyte;
}

// Whether the file is in UTF-16: it opens with the byte-order mark, or half of the bytes at the
// even or at the odd places of its beginning are NULs, as the ASCII letters of UTF-16 are. Counts
// its lines, a line feed of the byte order found ending each.
bool EnUtf16(QIODevice& fichero, int32_t& lineas) {
    constexpr qsizetype kInicio = 4096;
    const QByteArray inicio = fichero.peek(kInicio);
    qsizetype nulos[2] = {0, 0};
    for (qsizetype i = 0; i < inicio.size(); ++i)
        if (inicio[i] == '\0') ++nulos[i % 2];
    const bool marcaLE = inicio.startsWith("\xFF\xFE"), marcaBE = inicio.startsWith("\xFE\xFF");
    const qsizetype pares = inicio.size() / 2;
    const bool esLE = marcaLE || (!marcaBE && pares > 0 && nulos[1] * 2 >= pares);
    if (!marcaLE && !marcaBE && !(pares > 0 && std::max(nulos[0], nulos[1]) * 2 >= pares)) return false;
    // The line feed's byte of its pair; the pairs stay aligned, the blocks being of even length.
    const qsizetype lugar = esLE ? 0 : 1;
    lineas = 0;
    bool abierta = false;
    for (QByteArray bloque; !(bloque = fichero.read(LectorLineas::kBloque)).isEmpty();) {
        for (qsizetype i = 0; i + 1 < bloque.size(); i += 2) {
            const bool lf = bloque[i + lugar] == '\n' && bloque[i + 1 - lugar] == '\0';
            if (lf) ++lineas;
            abierta = !lf;
        }
    }
    if (abierta) ++lineas;
    return true;
}

// The file is in another encoding than the format's code page.
QString TextoCodificacion(const QString& codificacion) {
    return SegunIdioma(QStringLiteral("El fichero está en %1, no en la página de códigos del formato de intercambio "
                                      "(Windows-1252): no se ha importado ningún contribuyente"),
                       QStringLiteral("Fitxategia %1 kodean dago, ez trukatze-formatuaren kode-orrian (Windows-1252): ez da "
                                      "zergadunik inportatu"))
        .arg(codificacion);
}

bool MismoFichero(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath() || (!ca.isEmpty() && ca == cb);
}

// What stopped the run, in words; the system's own text goes to the log.
void AvisarCausa(const QString& causa, const QString& sistema = QString()) {
    if (!sistema.isEmpty()) qWarning().noquote() << sistema;
    Aviso(causa, ui::mb::OKOnly);
}

// The file to import, opened for reading; nothing when it cannot be, and the user is told why. It
// is opened without waiting, so that a named pipe with nobody writing into it is told as what it is
// instead of holding the program; what it is comes from the file opened, not from a second look.
bool AbrirEntrada(const QString& ruta, QFile& entrada) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) AvisarCausa(Texto(kNoExiste));
        else AvisarCausa(FraseFallo(vb::Accion::Leer, vb::ClaseFichero::Fichero, ruta, vb::CausaDe(error)), qt_error_string(error));
        return false;
    }
    struct stat st {};
    fstat(fd, &st);
    const QString eleccion = QStringLiteral(": elija el fichero que desea importar"),
                  aukera = QStringLiteral(": aukeratu inportatu nahi duzun fitxategia");
    QString causa;
    if (S_ISDIR(st.st_mode))
        causa = SegunIdioma(QStringLiteral("El nombre elegido es una carpeta, no un fichero") + eleccion,
                            QStringLiteral("Hautatutako izena karpeta bat da, ez fitxategi bat") + aukera);
    else if (S_ISFIFO(st.st_mode))
        causa = SegunIdioma(QStringLiteral("El nombre elegido es una tubería con nombre, no un fichero") + eleccion,
                            QStringLiteral("Hautatutako izena izendun hodi bat da, ez fitxategi bat") + aukera);
    else if (!S_ISREG(st.st_mode))
        causa = SegunIdioma(QStringLiteral("El nombre elegido es un dispositivo del sistema, no un fichero") + eleccion,
                            QStringLiteral("Hautatutako izena sistemaren gailu bat da, ez fitxategi bat") + aukera);
    if (!causa.isEmpty()) {
        ::close(fd);
        AvisarCausa(causa);
        return false;
    }
    return entrada.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// A run the user database could not keep: why, in words, and what of it was stored (the lines
// before the last question, when it asked one). The engine's own text is for the log.
QString TextoDetenida(const vb::Error& causa, int32_t guardadas) {
    QString texto;
    if (FalloDeFichero(causa)) {
        texto = MotivoFallo(causa);
        texto[0] = texto[0].toUpper();
        texto += SegunIdioma(QStringLiteral(": la importación no se ha podido terminar."), QStringLiteral(": inportazioa ezin izan da amaitu."));
    } else {
        texto = SegunIdioma(QStringLiteral("No se ha podido guardar la importación en la base de datos de trabajo."),
                            QStringLiteral("Ezin izan da inportazioa lan datu basean gorde."));
    }
    texto += QStringLiteral("\n\n");
    texto += guardadas == 0
                 ? SegunIdioma(QStringLiteral("No se ha importado ningún contribuyente."), QStringLiteral("Ez da zergadunik inportatu."))
                 : SegunIdioma(QStringLiteral("Se han guardado los contribuyentes importados de las líneas 1 a %1; los de las líneas "
                                              "siguientes, no."),
                               QStringLiteral("1. lerrotik %1. lerrora arte inportatutako zergadunak gorde dira; hurrengo "
                                              "lerroetakoak, ez."))
                       .arg(guardadas);
    return texto;
}

// The error file that could not be written, and that the earlier one stays.
QString TextoErroresNoEscritos(const ResultadoImportacion& r) {
    return FraseFallo(vb::Accion::Escribir, vb::ClaseFichero::Errores, r.ficheroErrores, vb::CausaDe(r.falloErrores)) +
           SegunIdioma(QStringLiteral(" Los motivos de las %1 l\u00edneas no importadas no se han guardado; el fichero de "
                                      "errores anterior, si exist\u00eda, no ha cambiado."),
                       QStringLiteral(" Inportatu ez diren %1 lerroen arrazoiak ez dira gorde; aurreko akatsen fitxategia, "
                                      "baldin bazegoen, ez da aldatu."))
               .arg(r.Incorrectos);
}

// The box of a run the user database could not keep: why, what was stored, and what became of the
// error file.
void AvisarDetenida(const vb::Error& causa, int32_t guardadas, const ResultadoImportacion& r) {
    if (!FalloDeFichero(causa)) AnotarError(causa);
    QString texto = TextoDetenida(causa, guardadas);
    const QString remedio = RemedioFallo(vb::CausaDeMotor(causa.number()));
    if (!remedio.isEmpty()) texto += QLatin1Char(' ') + remedio;
    texto += QStringLiteral("\n\n");
    if (guardadas == 0)
        texto += SegunIdioma(QStringLiteral("El fichero de errores anterior, si existía, no ha cambiado."),
                             QStringLiteral("Aurreko akatsen fitxategia, baldin bazegoen, ez da aldatu."));
    else if (r.falloErrores != 0)
        texto += TextoErroresNoEscritos(r);
    else
        texto += SegunIdioma(QStringLiteral("Los motivos de las líneas no importadas y dónde se ha detenido la importación están en "
                                            "el fichero de errores %1."),
                             QStringLiteral("Inportatu ez diren lerroen arrazoiak eta inportazioa non gelditu den %1 akatsen "
                                            "fitxategian daude."))
                     .arg(QDir::toNativeSeparators(r.ficheroErrores));
    Aviso(texto, ui::mb::Exclamation, Texto(kCaption));
}

// One run over the open files.
class Ejecucion {
public:
    Ejecucion(ResultadoImportacion& r, FicheroErroresAbierto& errores, bool automatico)
        : r_(r), errores_(errores), automatico_(automatico) {}

    // Begins the scope and makes the server object; raises when they cannot be had.
    void Empezar() {
        ambito_ = com::CreateObject<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
        Iniciar();
        svr_ = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
        svr_->mdbnameM(RutaBDMod().toStdString());
    }

    void Linea(QByteArrayView bytes) {
        ++r_.Total;
        const Procesada procesada(enLinea_);
        bool erronea = false;
        try {
            erronea = !Procesar(bytes);
        } catch (const Parada&) {
            return;
        } catch (const vb::Error& e) {
            if (Detiene(e)) return Detener(e);
            ultimoError_ = e;
            erronea = true;
        } catch (const std::exception&) {
            erronea = true;
        }
        if (erronea) ++r_.Incorrectos;
    }

    // Stores the scope's work; when that fails, the run stops there.
    void Confirmar() {
        if (!abierto_) return;
        abierto_ = false;
        try {
            ambito_->Confirmar();
        } catch (const vb::Error& e) {
            return Detener(e);
        }
        confirmado_ = r_;
        for (const auto& par : sustituciones_) oCorrecciones().Anotar(par.second);
        sustituciones_.clear();
        // Before a question, the line asked about is not stored yet.
        guardadas_ = r_.Total - (enLinea_ ? 1 : 0);
    }

    // The run stopped before its end, since the user database could not keep its work: what was
    // stored up to the last commit stays, nothing after it, and no more lines are read. Why.
    const std::optional<vb::Error>& Detenida() const { return detenida_; }
    // The lines whose work was stored before it stopped.
    int32_t LineasGuardadas() const { return guardadas_; }

private:
    // False when the line is not stored for a reason the error file tells.
    bool Procesar(QByteArrayView linea) {
        if (TieneControl(linea)) {
            errores_.Escribir(Prefijo(r_.Total) + QStringLiteral(": ") +
                              SegunIdioma(QStringLiteral("La línea contiene caracteres de control, que el formato no admite"),
                                          QStringLiteral("lerroak kontrol-karaktereak ditu, eta formatuak ez ditu onartzen")));
            return false;
        }
        Registros& reg = registros_;
        Leer(linea, reg);
        const int32_t clave = svr_->ExisteContribuyente(reg.Clave());
        reg.contribuyente(C::CSCO) = clave;
        if (!automatico_ && clave != 0 && !Sustituir(Dni(reg.dni))) {
            ++r_.Ignorados;
            return true;
        }
        if (linea.size() < intercambio::kLargoLinea) {
            errores_.Escribir(Prefijo(r_.Total) + QStringLiteral(": ") + Texto(kIncompleta));
            return false;
        }
        const vb::Variant fallos = oConDatos().ValidarDatosImportar(reg.datos);
        if (fallos.dims() == 2 && fallos.UBound(2) >= 1) {
            EscribirFallos(fallos, Dni(reg.dni));
            return false;
        }
        // A save the database refuses, by its answer or by an error, stores nothing: the line is
        // counted as neither imported nor replaced, and the error file says so.
        int16_t respuesta = SvrQuelva::_cContribSvr::NoGuardado;
        Correcciones::Correccion correccion;
        try {
            if (clave != 0) {
                correccion = Sustitucion(clave, reg);
            } else {
                reg.contribuyente(C::NUMSP) = int16_t{0};
                reg.contribuyente(C::NUMTR) = int16_t{0};
            }
            respuesta = svr_->GuardarContribuyente(reg.contribuyente);
        } catch (const vb::Error& e) {
            if (Detiene(e)) throw;
            ultimoError_ = e;
        }
        if (respuesta != SvrQuelva::_cContribSvr::Guardado) {
            errores_.Escribir(Cabecera(r_.Total, Dni(reg.dni)) + MotivoGuardado(respuesta));
            return false;
        }
        if (clave != 0) {
            ++r_.Sustituidos;
            Sustituido(correccion);
        }
        ++r_.Importados;
        return true;
    }

    // A taxpayer replaced under another identity number or name. No declaration is loaded while the
    // run goes on, so only his first identity and his last one matter: one entry for each of them.
    void Sustituido(const Correcciones::Correccion& c) {
        const auto it = sustituciones_.find(c.csco);
        if (it != sustituciones_.end()) {
            it->second.dniDespues = c.dniDespues;
            it->second.nombreDespues = c.nombreDespues;
        } else if (c.dniAntes != c.dniDespues || c.nombreAntes != c.nombreDespues) {
            sustituciones_.emplace(c.csco, c);
        }
    }
    // The stored taxpayer the line replaces, read once inside the run's scope, which holds the
    // file's write lock until the save. The line keeps his declaration counters: they are the
    // register's count of his parties, which a file from another installation cannot know. The
    // answer is whom his key names before the line and after it, so that a declaration being
    // edited that linked a party to him keeps him, under the name the line gives him.
    Correcciones::Correccion Sustitucion(int32_t clave, Registros& reg) {
        vb::Variant guardado;
        svr_->CargarContribuyente(clave, guardado);
        reg.contribuyente(C::NUMSP) = guardado(C::NUMSP);
        reg.contribuyente(C::NUMTR) = guardado(C::NUMTR);
        const auto texto = [](const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); };
        return {clave, texto(guardado(C::DNIC)), texto(guardado(C::NOMBREC)), texto(reg.contribuyente(C::DNIC)),
                texto(reg.contribuyente(C::NOMBREC))};
    }

    void EscribirFallos(const vb::Variant& fallos, const QString& dni) {
        for (int32_t k = 0; k < fallos.UBound(2); ++k) {
            const int codigo = static_cast<int>(vb::CLng(fallos(SvrQuelva::vErroresImportar::CODIGO, k)));
            errores_.Escribir(LineaFallo(r_.Total, dni, codigo));
        }
    }

    void Iniciar() {
        ambito_->Iniciar(RutaBDMod().toStdString());
        abierto_ = true;
        ultimoError_.reset();
        confirmado_ = r_;
    }

    // An error after which no line can be stored: the disk is full, or the engine undid the
    // scope's work (then the error that made it do so, when a line raised one, tells why).
    static bool Detiene(const vb::Error& e) {
        return vb::SinSitioMotor(e.number()) || e.number() == SvrQuelva::_cAmbitoSvr::Perdido;
    }
    void Detener(const vb::Error& e) {
        detenida_ = e.number() == SvrQuelva::_cAmbitoSvr::Perdido && ultimoError_ ? *ultimoError_ : e;
        if (abierto_) ambito_->Deshacer();
        abierto_ = false;
        sustituciones_.clear();
        r_.Importados = confirmado_.Importados;
        r_.Sustituidos = confirmado_.Sustituidos;
    }

    // The question whether to replace a stored taxpayer; the scope's work is stored before it,
    // and a scope begun again after it. When either fails, the run stops without asking.
    bool Sustituir(const QString& dni) {
        Confirmar();
        if (detenida_) throw Parada{};
        const QString texto = SegunIdioma(QStringLiteral("El contribuyente con dni-cif ") + dni + QStringLiteral(" ya existe "),
                                          dni + QStringLiteral(" zk.ko NA/IFK duen zergaduna lehenagotik dago ")) +
                              QLatin1Char('\r') + Texto(kSustituir);
        const bool si = ui::MsgBox(texto, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, Texto(kCaption)) == ui::mb::Yes;
        try {
            Iniciar();
        } catch (const vb::Error& e) {
            Detener(e);
            throw Parada{};
        }
        return si;
    }

    // The line ends, the run having stopped on its way.
    struct Parada {};
    // While a line is processed, however it ends.
    struct Procesada {
        explicit Procesada(bool& en) : en_(en) { en_ = true; }
        ~Procesada() { en_ = false; }
        bool& en_;
    };

    ResultadoImportacion& r_;
    FicheroErroresAbierto& errores_;
    bool automatico_;
    std::shared_ptr<SvrQuelva::_cAmbitoSvr> ambito_;
    std::shared_ptr<SvrQuelva::_cContribSvr> svr_;
    Registros registros_;
    bool abierto_ = false;
    // The counts at the last commit.
    ResultadoImportacion confirmado_;
    // The last error a line raised since then.
    std::optional<vb::Error> ultimoError_;
    // The replacements since then, noted among this copy's corrections once they are stored.
    std::map<int32_t, Correcciones::Correccion> sustituciones_;
    std::optional<vb::Error> detenida_;
    bool enLinea_ = false;
    int32_t guardadas_ = 0;
};

// A file in UTF-8 or UTF-16 is not read: in the format's code page, its accented letters would shift
// or garble the fields, and the NULs of UTF-16 read as control characters. Its every line is counted
// as not stored, and the one reason is told once.
void RechazarCodificacion(ResultadoImportacion& r, FicheroErroresAbierto& errores, const QString& codificacion,
                          int32_t lineas) {
    r.otraCodificacion = codificacion;
    r.Total = r.Incorrectos = lineas;
    errores.Escribir(TextoCodificacion(codificacion));
    CerrarErrores(errores, r);
    r.hecho = true;
}

}  // namespace

QString LineaFallo(int32_t linea, const QString& dni, int codigo) {
    const int id = IdCodigo(codigo);
    return Cabecera(linea, dni) + (id ? Texto(id) : QString());
}

QString FicheroErrores(const QString& ruta) { return ObtenerRuta(ruta) + QStringLiteral("Errores.txt"); }

ResultadoImportacion ImportarContribuyentes(const QString& ruta, bool automatico) {
    ResultadoImportacion r;
    r.ficheroErrores = FicheroErrores(ruta);
    QFile entrada;
    if (!AbrirEntrada(ruta, entrada)) return r;
    if (MismoFichero(ruta, r.ficheroErrores)) {
        Aviso(Texto(kYaAbierto), ui::mb::OKOnly);
        return r;
    }
    int32_t lineas = 0;
    QString codificacion;
    if (EnUtf16(entrada, lineas)) codificacion = QStringLiteral("UTF-16");
    else if (entrada.seek(0) && EnUtf8(entrada, lineas)) codificacion = QStringLiteral("UTF-8");
    if (!entrada.seek(0)) {
        AvisarCausa(SegunIdioma(QStringLiteral("No se ha podido leer el fichero que desea importar"),
                                QStringLiteral("Ezin izan da irakurri inportatu nahi duzun fitxategia")),
                    entrada.errorString());
        return r;
    }
    FicheroErroresAbierto errores(r.ficheroErrores);
    if (!errores.Abrir()) {
        AvisarCausa(FraseFallo(vb::Accion::Crear, vb::ClaseFichero::Errores, r.ficheroErrores, vb::CausaDe(errores.Error())));
        return r;
    }
    if (!codificacion.isEmpty()) {
        RechazarCodificacion(r, errores, codificacion, lineas);
        return r;
    }
    Ejecucion ejecucion(r, errores, automatico);
    try {
        ejecucion.Empezar();
    } catch (const vb::Error& e) {
        // Nothing was read: the earlier error file stays.
        AvisarCausa(SegunIdioma(QStringLiteral("No se ha podido abrir la base de datos de trabajo para guardar la importación: "),
                                QStringLiteral("Ezin izan da lan datu basea ireki inportazioa gordetzeko: ")) +
                    MotivoFallo(e) + QLatin1Char('.'));
        return r;
    }
    LectorLineas lector(entrada);
    while (!ejecucion.Detenida()) {
        const auto linea = lector.Siguiente();
        if (!linea) break;
        ejecucion.Linea(*linea);
    }
    ejecucion.Confirmar();
    if (const auto& causa = ejecucion.Detenida()) {
        // Not a finished run: the window stays as it was, so that the file can be imported again.
        // With nothing stored the earlier error file is still the one the user works from; with
        // some lines stored the new one takes its place whole, ending where and why the run stopped.
        const int32_t guardadas = ejecucion.LineasGuardadas();
        if (guardadas == 0) errores.Descartar();
        else CerrarErrores(errores, r, TextoDetenida(*causa, guardadas));
        AvisarDetenida(*causa, guardadas, r);
        return r;
    }
    // The lines read before the failure are counted and stored: the user is told the rest was not read.
    if (lector.Fallo())
        AvisarCausa(SegunIdioma(QStringLiteral("No se ha podido leer el fichero hasta el final: solo se han leído sus primeras %1 líneas."),
                                QStringLiteral("Ezin izan da fitxategia bukaeraraino irakurri: bere lehen %1 lerroak bakarrik irakurri dira."))
                        .arg(r.Total),
                    entrada.errorString());
    CerrarErrores(errores, r);
    r.hecho = true;
    return r;
}

void MensajeResumen(const ResultadoImportacion& r) {
    QString texto;
    int estilo = ui::mb::Information;
    QString titulo = Texto(kCaption);
    const int32_t d = r.Total - r.Ignorados;
    if (!r.otraCodificacion.isEmpty()) {
        texto = TextoCodificacion(r.otraCodificacion);
        estilo = ui::mb::Exclamation;
    } else if (r.Incorrectos == d && d != 0) {
        texto = Texto(kTodosErroneos);
    } else if (r.Incorrectos == 1) {
        texto = SegunIdioma(QStringLiteral("Hay 1 contribuyente erroneo"), QStringLiteral("Zergadun bat okerra da"));
    } else if (r.Incorrectos > 1) {
        texto = SegunIdioma(QStringLiteral("Hay %1 contribuyentes erroneos"), QStringLiteral("%1 zergadun okerrak dira")).arg(r.Incorrectos);
    } else if (r.Importados >= 1) {
        texto = Texto(kCorrectos);
        estilo = ui::mb::OKOnly;
        titulo.clear();
    }
    if (r.falloErrores != 0) {
        // The reasons the error file would have given are nowhere: the user is told so, and how many
        // lines they were for.
        if (!texto.isEmpty()) texto += QStringLiteral("\n\n");
        texto += TextoErroresNoEscritos(r);
        estilo = ui::mb::Exclamation;
        titulo = Texto(kCaption);
    }
    if (!texto.isEmpty()) Aviso(texto, estilo, titulo);
}
