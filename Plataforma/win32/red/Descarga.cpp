// The exchange with a web server, by libcurl's multi interface driven from the event loop: the
// sockets libcurl names are watched by the event loop and libcurl's timer is one of its timers, so
// the wait sleeps until something comes or is due. The windows keep painting meanwhile, and the
// caller's wait holds the user's input back. The options set, and why:
//  - CURLOPT_TIMEOUT_MS: the one deadline of the whole exchange (the name lookup, the connection,
//    the secure handshake, the headers, the body and every redirection).
//  - the header and write callbacks: the headers (interim answers included) and the body each at
//    most kMaximoBytes; the callback that refuses ends the transfer at once.
//    CURLOPT_MAXFILESIZE_LARGE refuses a body whose declared length is already past that bound.
//  - CURLOPT_FOLLOWLOCATION with CURLOPT_MAXREDIRS 20: redirections followed as a browser follows
//    them; more than that is a loop. CURLOPT_FORBID_REUSE: each hop on a connection of its own, as
//    a server may close the one a redirection came on just as the next request goes on it.
//  - CURLOPT_HTTP_VERSION 1.1: the web library takes an HTTP/2 answer whose stream the server reset
//    before its end for a whole one, and the end of an HTTP/1.1 answer can be told; a small text
//    gains nothing from HTTP/2, and a server that offers it answers HTTP/1.1 as well.
//  - CURLOPT_PROTOCOLS_STR "http,https"; CURLOPT_REDIR_PROTOCOLS_STR "https" from a secure address,
//    and CURLOPT_PREREQFUNCTION, which hears every request before it goes: once one hop of the
//    exchange was secure, a later plain one is refused, so the answer never comes in clear after it.
//  - CURLOPT_SSL_VERIFYPEER and CURLOPT_SSL_VERIFYHOST: the server proves who it is against the
//    system's certificate authorities.
//  - proxies: none set here, so libcurl takes http_proxy, https_proxy and no_proxy from the
//    environment, a plain address going as a plain request to the proxy.
//  - CURLOPT_NOSIGNAL: no signals in a program with threads; CURLOPT_QUICK_EXIT: a name lookup that
//    hangs is left to its thread rather than waited for, at the deadline and when the program ends.
// An option libcurl refuses (an older libcurl, or one built on another TLS library) would drop one
// of these bounds or checks without a word, so the download fails instead.
//
// Only an answer of status 200 is read, and as whole only when its end is known to be its own: a
// length that was met or chunks that ended (an answer shorter than its length, or chunks cut short,
// is an error of libcurl's). An answer delimited by the close is given as such, plain or secure: a
// close by the server and a close by anyone on the way look the same, and the closing signal of a
// secure session says only that the TLS layer ended it (a secure front before a plain server sends
// it after a body the server behind it cut), so only the caller, who knows the form that tells a
// whole text, can judge it. A header folded onto the line before, a length given twice with two
// values, or one that is not written in digits, leave the answer's end in doubt, so it is not read.
// No answer, or one that is not whole within the time, is a failure, as an error status is; an
// answer that came and cannot be used is unusable.
//
// Left as they are: a name lookup that hangs leaves its resolver thread behind until the system's
// lookup returns (the price of never waiting for it), and credentials written in the address are
// sent as libcurl sends them.
#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include "Red.h"

namespace {

using win32::red::kMaximoBytes;
using win32::red::Resultado;

// As a browser: a server that redirects more often than this goes round in a loop.
constexpr long kMaximoRedirecciones = 20;
// Past the exchange's own deadline, which libcurl keeps, the wait ends by itself after this much:
// the bound holds even if libcurl never said its time was up.
constexpr int kHolguraMs = 500;

// What has come of the exchange so far.
struct Recibido {
    CURL* facil = nullptr;
    std::string cuerpo;
    size_t cabeceras = 0;
    bool excedida = false;        // past a bound of size: stopped, nothing of it kept
    bool nuevaRespuesta = true;   // the next header line is the status line of an answer
    long estado = 0;              // the status of the answer of the request; 0 until it comes
    bool reenvia = false;         // the answer being heard names another address
    bool huboSegura = false;      // a hop of the exchange went to a secure address
};

// The status of an answer's status line ("HTTP/1.1 200 OK"); 0 when it is no status line.
long Estado(std::string_view linea) {
    if (linea.substr(0, 5) != "HTTP/") return 0;
    const size_t blanco = linea.find(' ');
    if (blanco == std::string_view::npos || linea.size() < blanco + 4) return 0;
    const std::string_view cifras = linea.substr(blanco + 1, 3);
    if (!std::all_of(cifras.begin(), cifras.end(), [](unsigned char ch) { return std::isdigit(ch); })) return 0;
    return std::stol(std::string(cifras));
}

// A size other than the one given ends the transfer at once.
size_t Cabecera(char* texto, size_t tamano, size_t cuantos, void* datos) {
    auto& recibido = *static_cast<Recibido*>(datos);
    const size_t largo = tamano * cuantos;
    recibido.cabeceras += largo;
    recibido.excedida = recibido.cabeceras > kMaximoBytes;
    // Each answer (an interim one, a redirection, the final one) is heard from its status line.
    if (recibido.nuevaRespuesta) {
        recibido.estado = Estado(std::string_view(texto, largo));
        recibido.reenvia = false;
    } else if (largo >= 9 && strncasecmp(texto, "location:", 9) == 0) {
        recibido.reenvia = true;
    }
    // The blank line ends the headers of one answer.
    recibido.nuevaRespuesta = largo <= 2 && std::all_of(texto, texto + largo, [](char ch) { return ch == '\r' || ch == '\n'; });
    // An interim answer, or a redirection that is followed, is not the request's answer: that one
    // is still to come.
    if (recibido.nuevaRespuesta && ((recibido.estado >= 100 && recibido.estado < 200) || (recibido.estado >= 300 && recibido.estado < 400 && recibido.reenvia)))
        recibido.estado = 0;
    // A header that goes on from the line before.
    const bool plegada = largo > 0 && (texto[0] == ' ' || texto[0] == '\t');
    return recibido.excedida || plegada ? 0 : largo;
}

size_t Escribir(char* texto, size_t tamano, size_t cuantos, void* datos) {
    auto& recibido = *static_cast<Recibido*>(datos);
    const size_t largo = tamano * cuantos;
    recibido.excedida = recibido.cuerpo.size() + largo > kMaximoBytes;
    if (recibido.excedida) return 0;
    recibido.cuerpo.append(texto, largo);
    return largo;
}

// Whether the last answer's length is in doubt: given more than once, not always the same, or not
// written in digits (libcurl would take "0x26" as 0).
bool LargoEnDuda(CURL* c) {
    curl_header* h = nullptr;
    if (curl_easy_header(c, "Content-Length", 0, CURLH_HEADER, -1, &h) != CURLHE_OK) return false;
    const std::string primero = h->value;
    const size_t cuantos = h->amount;
    if (primero.empty() || !std::all_of(primero.begin(), primero.end(), [](unsigned char ch) { return std::isdigit(ch); })) return true;
    for (size_t i = 1; i < cuantos; ++i)
        if (curl_easy_header(c, "Content-Length", i, CURLH_HEADER, -1, &h) == CURLHE_OK && primero != h->value) return true;
    return false;
}

// Whether an address is a secure one, as libcurl reads it.
bool EsSegura(const char* direccion) {
    CURLU* u = curl_url();
    char* esquema = nullptr;
    const bool segura = u && curl_url_set(u, CURLUPART_URL, direccion, 0) == CURLUE_OK &&
                        curl_url_get(u, CURLUPART_SCHEME, &esquema, 0) == CURLUE_OK && strcasecmp(esquema, "https") == 0;
    curl_free(esquema);
    curl_url_cleanup(u);
    return segura;
}

// Before each request of the exchange, the first one and each redirection's: a plain one after a
// secure one is refused.
int AntesDePedir(void* datos, char*, char*, int, int) {
    auto& recibido = *static_cast<Recibido*>(datos);
    const char* direccion = nullptr;
    if (curl_easy_getinfo(recibido.facil, CURLINFO_EFFECTIVE_URL, &direccion) != CURLE_OK || !direccion) return CURL_PREREQFUNC_ABORT;
    const bool segura = EsSegura(direccion);
    if (recibido.huboSegura && !segura) return CURL_PREREQFUNC_ABORT;
    recibido.huboSegura = recibido.huboSegura || segura;
    return CURL_PREREQFUNC_OK;
}

// Whether the end of the last answer is known to be its own: not when only the close told it.
bool Entera(CURL* c) {
    curl_off_t largo = -1;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &largo) == CURLE_OK && largo >= 0) return true;
    curl_header* h = nullptr;
    if (curl_easy_header(c, "Transfer-Encoding", 0, CURLH_HEADER, -1, &h) == CURLHE_OK) {
        // Chunks frame the answer only as its last coding.
        curl_easy_header(c, "Transfer-Encoding", h->amount - 1, CURLH_HEADER, -1, &h);
        const QByteArray codigos = QByteArray(h->value).toLower();
        if (codigos.mid(codigos.lastIndexOf(',') + 1).trimmed() == "chunked") return true;
    }
    return false;
}

// The file of certificate authorities the tests trust in place of the system's; empty in the program.
std::string& AutoridadesPrueba() {
    static std::string archivo;
    return archivo;
}

// The option the tests have the library refuse; none in the program.
CURLoption& RehusadaPrueba() {
    static CURLoption opcion = CURLOPT_LASTENTRY;
    return opcion;
}

// Sets an option; false when libcurl refused it.
template <class T>
bool Poner(CURL* c, CURLoption opcion, T valor) {
    if (opcion == RehusadaPrueba()) return false;
    return curl_easy_setopt(c, opcion, valor) == CURLE_OK;
}

struct LiberarFacil {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberarMulti {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

// Whether every option was taken.
bool Preparar(CURL* c, const std::string& direccion, bool segura, int plazoMs, Recibido& recibido) {
    recibido.facil = c;
    bool puestas = Poner(c, CURLOPT_URL, direccion.c_str());
    puestas = puestas && Poner(c, CURLOPT_PROTOCOLS_STR, "http,https");
    puestas = puestas && Poner(c, CURLOPT_REDIR_PROTOCOLS_STR, segura ? "https" : "http,https");
    puestas = puestas && Poner(c, CURLOPT_PREREQFUNCTION, AntesDePedir);
    puestas = puestas && Poner(c, CURLOPT_PREREQDATA, &recibido);
    puestas = puestas && Poner(c, CURLOPT_FOLLOWLOCATION, 1L);
    puestas = puestas && Poner(c, CURLOPT_MAXREDIRS, kMaximoRedirecciones);
    puestas = puestas && Poner(c, CURLOPT_FORBID_REUSE, 1L);
    puestas = puestas && Poner(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // A bound of nothing would be no bound at all for libcurl.
    puestas = puestas && Poner(c, CURLOPT_TIMEOUT_MS, static_cast<long>(plazoMs > 0 ? plazoMs : 1));
    puestas = puestas && Poner(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaximoBytes));
    puestas = puestas && Poner(c, CURLOPT_HEADERFUNCTION, Cabecera);
    puestas = puestas && Poner(c, CURLOPT_HEADERDATA, &recibido);
    puestas = puestas && Poner(c, CURLOPT_WRITEFUNCTION, Escribir);
    puestas = puestas && Poner(c, CURLOPT_WRITEDATA, &recibido);
    puestas = puestas && Poner(c, CURLOPT_SSL_VERIFYPEER, 1L);
    puestas = puestas && Poner(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!AutoridadesPrueba().empty()) puestas = puestas && Poner(c, CURLOPT_CAINFO, AutoridadesPrueba().c_str());
    puestas = puestas && Poner(c, CURLOPT_USERAGENT, "Quelvaro");
    puestas = puestas && Poner(c, CURLOPT_NOSIGNAL, 1L);
    return puestas && Poner(c, CURLOPT_QUICK_EXIT, 1L);
}

// Runs a transfer to its end while the event loop serves every event, waking only for them: the
// sockets libcurl asks to be watched, libcurl's timer, the wait's own bound, or anything else the
// program is to hear. The caller's wait holds the user's input back and keeps the closes asked
// meanwhile: a loop that excluded the user's input would leave the window system's closes, which
// X11 counts as input, in its queue, where the next window's modal loop drops them.
class Vigilancia {
public:
    Vigilancia(CURLM* multi, CURL* facil, int plazoMs) : multi_(multi), facil_(facil) {
        for (QTimer* t : {&reloj_, &limite_}) {
            t->setSingleShot(true);
            t->setTimerType(Qt::PreciseTimer);
        }
        QObject::connect(&reloj_, &QTimer::timeout, [this] { Actuar(CURL_SOCKET_TIMEOUT, 0); });
        QObject::connect(&limite_, &QTimer::timeout, [this] {
            codigo_ = CURLE_OPERATION_TIMEDOUT;
            terminada_ = true;
        });
        limite_.start(std::max(plazoMs, 1) + kHolguraMs);
        preparada_ = curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, AlSocket) == CURLM_OK &&
                     curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this) == CURLM_OK &&
                     curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, AlReloj) == CURLM_OK &&
                     curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this) == CURLM_OK;
    }
    // libcurl is told of this wait no more: a connection it closes later is no longer watched.
    ~Vigilancia() {
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, nullptr);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, nullptr);
    }
    Vigilancia(const Vigilancia&) = delete;
    Vigilancia& operator=(const Vigilancia&) = delete;

    // The transfer's own code, or a failure of the multi interface's.
    CURLcode Transferir() {
        if (!preparada_ || curl_multi_add_handle(multi_, facil_) != CURLM_OK) return CURLE_FAILED_INIT;
        while (!terminada_) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        curl_multi_remove_handle(multi_, facil_);
        return codigo_;
    }

private:
    // The watchers of one socket, each enabled while libcurl waits for that way.
    struct Vigias {
        std::unique_ptr<QSocketNotifier> lectura, escritura;
    };

    static int AlSocket(CURL*, curl_socket_t socket, int que, void* datos, void*) {
        static_cast<Vigilancia*>(datos)->Vigilar(socket, que);
        return 0;
    }
    static int AlReloj(CURLM*, long ms, void* datos) {
        auto& v = *static_cast<Vigilancia*>(datos);
        if (ms < 0) v.reloj_.stop();
        else v.reloj_.start(static_cast<int>(std::min<long>(ms, INT_MAX)));
        return 0;
    }

    void Vigilar(curl_socket_t socket, int que) {
        if (que == CURL_POLL_REMOVE) {
            const auto v = vigias_.find(socket);
            if (v == vigias_.end()) return;
            // The watcher that told of it may be telling still: it is disabled now, and goes with
            // the wait. The socket, closed next, may come back under the same number.
            for (std::unique_ptr<QSocketNotifier>* n : {&v->second.lectura, &v->second.escritura}) {
                (*n)->setEnabled(false);
                retirados_.push_back(std::move(*n));
            }
            vigias_.erase(v);
            return;
        }
        Vigias& v = vigias_[socket];
        if (!v.lectura) {
            v.lectura = Vigia(socket, QSocketNotifier::Read, CURL_CSELECT_IN);
            v.escritura = Vigia(socket, QSocketNotifier::Write, CURL_CSELECT_OUT);
        }
        v.lectura->setEnabled(que == CURL_POLL_IN || que == CURL_POLL_INOUT);
        v.escritura->setEnabled(que == CURL_POLL_OUT || que == CURL_POLL_INOUT);
    }
    std::unique_ptr<QSocketNotifier> Vigia(curl_socket_t socket, QSocketNotifier::Type tipo, int evento) {
        auto n = std::make_unique<QSocketNotifier>(static_cast<qintptr>(socket), tipo);
        n->setEnabled(false);
        QObject::connect(n.get(), &QSocketNotifier::activated, [this, socket, evento] { Actuar(socket, evento); });
        return n;
    }

    // libcurl does what is due on that socket, or at its timer's call; the transfer may end there.
    void Actuar(curl_socket_t socket, int eventos) {
        if (terminada_) return;
        int activas = 0;
        if (curl_multi_socket_action(multi_, socket, eventos, &activas) != CURLM_OK) {
            terminada_ = true;
            return;
        }
        int quedan = 0;
        while (const CURLMsg* m = curl_multi_info_read(multi_, &quedan)) {
            if (m->msg != CURLMSG_DONE) continue;
            codigo_ = m->data.result;
            terminada_ = true;
        }
        terminada_ = terminada_ || activas == 0;
    }

    CURLM* multi_;
    CURL* facil_;
    bool preparada_ = false;
    bool terminada_ = false;
    CURLcode codigo_ = CURLE_FAILED_INIT;
    QTimer reloj_;   // libcurl's
    QTimer limite_;  // the wait's own bound
    std::map<curl_socket_t, Vigias> vigias_;
    std::vector<std::unique_ptr<QSocketNotifier>> retirados_;
};

// What came of the transfer that ended with that code.
Resultado Juzgar(CURL* c, CURLcode codigo, const Recibido& recibido) {
    if (recibido.excedida || codigo == CURLE_FILESIZE_EXCEEDED || codigo == CURLE_TOO_MANY_REDIRECTS) return Resultado::Inservible;
    // Nothing whole within the bound, or no answer at all: the server could not be reached or did not
    // answer in time. An error status: the server has no such page.
    if (codigo == CURLE_OPERATION_TIMEDOUT || recibido.estado != 200) return Resultado::Fallida;
    // The answer came, but broke off or leaves its end in doubt.
    if (codigo != CURLE_OK || LargoEnDuda(c)) return Resultado::Inservible;
    return Entera(c) ? Resultado::Leida : Resultado::AlCierre;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] Resultado quelva_DescargarURL(const char* direccion, int plazoMs, std::string* contenido) {
    if (!QCoreApplication::instance()) return Resultado::Fallida;
    const QUrl url(QString::fromUtf8(direccion), QUrl::StrictMode);
    if (!win32::red::DireccionWeb(url)) return Resultado::Fallida;
    static const bool iniciada = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // Outlives the handles, whose callbacks write into it.
    Recibido recibido;
    const std::unique_ptr<CURLM, LiberarMulti> multi(iniciada ? curl_multi_init() : nullptr);
    const std::unique_ptr<CURL, LiberarFacil> facil(iniciada ? curl_easy_init() : nullptr);
    if (!multi || !facil) return Resultado::Fallida;
    if (!Preparar(facil.get(), url.toEncoded().toStdString(), url.scheme().toLower() == QLatin1String("https"), plazoMs, recibido))
        return Resultado::Fallida;
    const CURLcode codigo = Vigilancia(multi.get(), facil.get(), plazoMs).Transferir();
    const Resultado resultado = Juzgar(facil.get(), codigo, recibido);
    if (resultado == Resultado::Leida || resultado == Resultado::AlCierre) *contenido = std::move(recibido.cuerpo);
    return resultado;
}

// For the tests only, which trust an authority of their own.
extern "C" [[gnu::visibility("default")]] void quelva_AutoridadesPrueba(const char* archivo) { AutoridadesPrueba() = archivo; }

// For the tests only, which have the library refuse an option.
extern "C" [[gnu::visibility("default")]] void quelva_RehusarOpcionPrueba(const char* opcion) {
    const curl_easyoption* o = opcion && *opcion ? curl_easy_option_by_name(opcion) : nullptr;
    RehusadaPrueba() = o ? o->id : CURLOPT_LASTENTRY;
}

// The module's types are checked against the ones the program and the tests call it by.
static_assert(std::is_same_v<decltype(&quelva_DescargarURL), win32::red::FuncionDescarga>);
static_assert(std::is_same_v<decltype(&quelva_AutoridadesPrueba), win32::red::FuncionAutoridades>);
static_assert(std::is_same_v<decltype(&quelva_RehusarOpcionPrueba), win32::red::FuncionRehusar>);
