// The exchange with a web server, by libcurl's multi interface driven from this module's own wait
// loop, so that the windows keep painting while the user's input waits. The options set, and why:
//  - CURLOPT_TIMEOUT_MS: the one deadline of the whole exchange (the name lookup, the connection,
//    the secure handshake, the headers, the body and every redirection).
//  - the header and write callbacks: the headers (interim answers included) and the body each at
//    most kMaximoBytes; the callback that refuses ends the transfer at once.
//    CURLOPT_MAXFILESIZE_LARGE refuses a body whose declared length is already past that bound.
//  - CURLOPT_FOLLOWLOCATION with CURLOPT_MAXREDIRS 20: redirections followed as a browser follows
//    them; more than that is a loop.
//  - CURLOPT_PROTOCOLS_STR "http,https"; CURLOPT_REDIR_PROTOCOLS_STR "https" from a secure address,
//    which is never followed to a plain one.
//  - CURLOPT_SSL_VERIFYPEER and CURLOPT_SSL_VERIFYHOST: the server proves who it is against the
//    system's certificate authorities.
//  - proxies: none set here, so libcurl takes http_proxy, https_proxy and no_proxy from the
//    environment, a plain address going as a plain request to the proxy.
//  - CURLOPT_NOSIGNAL: no signals in a program with threads; CURLOPT_QUICK_EXIT: a name lookup that
//    hangs is left to its thread rather than waited for, at the deadline and when the program ends.
// An answer that ends before its declared length, or a chunked one cut short, or one delimited by
// the close and cut by a reset, is an error of libcurl's, so never a read answer. Three rules libcurl
// lets pass are the module's own: a header folded onto the line before, and two different lengths
// of one answer, leave the answer's end in doubt, so it is not read; and an answer of a secure
// address delimited by the close is whole only when its server ended the session with its closing
// signal (CURLOPT_SSL_CTX_FUNCTION sets the TLS library's info callback that hears it), since
// anyone on the way can close the connection.
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <strings.h>

#include <memory>
#include <string>
#include <type_traits>

#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>

#include "Red.h"

namespace {

using win32::red::kMaximoBytes;
using win32::red::Resultado;

// As a browser: a server that redirects more often than this goes round in a loop.
constexpr long kMaximoRedirecciones = 20;
// How long libcurl waits for its sockets before the windows' events are served again.
constexpr int kPasoMs = 5;

// What has come of the answer so far.
struct Recibido {
    std::string cuerpo;
    size_t cabeceras = 0;
    bool excedida = false;  // past a bound of size: stopped, nothing of it kept
    bool avisoDeCierre = false;  // a secure server ended its session with the closing signal
};

// A size other than the one given ends the transfer at once.
size_t Cabecera(char* texto, size_t tamano, size_t cuantos, void* datos) {
    auto& recibido = *static_cast<Recibido*>(datos);
    const size_t largo = tamano * cuantos;
    recibido.cabeceras += largo;
    recibido.excedida = recibido.cabeceras > kMaximoBytes;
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

// Whether the last answer gave its length more than once, not always the same.
bool LargosDistintos(CURL* c) {
    curl_header* h = nullptr;
    if (curl_easy_header(c, "Content-Length", 0, CURLH_HEADER, -1, &h) != CURLHE_OK) return false;
    const std::string primero = h->value;
    const size_t cuantos = h->amount;
    for (size_t i = 1; i < cuantos; ++i)
        if (curl_easy_header(c, "Content-Length", i, CURLH_HEADER, -1, &h) == CURLHE_OK && primero != h->value) return true;
    return false;
}

// The TLS library tells of an alert read from the server: the closing signal is marked on the
// answer that the connection's context was given.
void AlAviso(const SSL* ssl, int donde, int valor) {
    if ((donde & SSL_CB_READ_ALERT) != SSL_CB_READ_ALERT || (valor & 0xff) != SSL3_AD_CLOSE_NOTIFY) return;
    if (auto* recibido = static_cast<Recibido*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)))) recibido->avisoDeCierre = true;
}

CURLcode PrepararSesion(CURL*, void* contexto, void* datos) {
    auto* ctx = static_cast<SSL_CTX*>(contexto);
    SSL_CTX_set_app_data(ctx, datos);
    SSL_CTX_set_info_callback(ctx, AlAviso);
    return CURLE_OK;
}

// Whether the answer of a secure address ran to the close of its connection (HTTP/1, neither a
// length nor chunks) and that close came without the server's closing signal: it may be cut.
bool CortadaSinAviso(CURL* c, const Recibido& recibido) {
    const char* esquema = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_SCHEME, &esquema) != CURLE_OK || !esquema || strcasecmp(esquema, "https") != 0)
        return false;
    if (recibido.avisoDeCierre) return false;
    long version = 0;
    curl_easy_getinfo(c, CURLINFO_HTTP_VERSION, &version);
    if (version >= CURL_HTTP_VERSION_2_0) return false;
    curl_off_t largo = -1;
    curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &largo);
    if (largo >= 0) return false;
    curl_header* h = nullptr;
    return curl_easy_header(c, "Transfer-Encoding", 0, CURLH_HEADER, -1, &h) != CURLHE_OK ||
           !QByteArray(h->value).toLower().contains("chunked");
}

// The file of certificate authorities the tests trust in place of the system's; empty in the program.
std::string& AutoridadesPrueba() {
    static std::string archivo;
    return archivo;
}

struct LiberarFacil {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LiberarMulti {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

void Preparar(CURL* c, const std::string& direccion, bool segura, int plazoMs, Recibido& recibido) {
    curl_easy_setopt(c, CURLOPT_URL, direccion.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, segura ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaximoRedirecciones);
    // A bound of nothing would be no bound at all for libcurl.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(plazoMs > 0 ? plazoMs : 1));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaximoBytes));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, Cabecera);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &recibido);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Escribir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &recibido);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, PrepararSesion);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &recibido);
    if (!AutoridadesPrueba().empty()) curl_easy_setopt(c, CURLOPT_CAINFO, AutoridadesPrueba().c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Quelvaro");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
}

// Runs the transfer to its end while the event loop serves everything but the user's input; the
// transfer's own code, or a failure of the multi interface's.
CURLcode Transferir(CURLM* multi) {
    for (int activas = 1;;) {
        if (curl_multi_perform(multi, &activas) != CURLM_OK) return CURLE_FAILED_INIT;
        if (activas == 0) break;
        if (curl_multi_poll(multi, nullptr, 0, kPasoMs, nullptr) != CURLM_OK) return CURLE_FAILED_INIT;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    CURLcode codigo = CURLE_FAILED_INIT;
    int quedan = 0;
    while (const CURLMsg* m = curl_multi_info_read(multi, &quedan))
        if (m->msg == CURLMSG_DONE) codigo = m->data.result;
    return codigo;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] Resultado quelva_DescargarURL(const char* direccion, int plazoMs, std::string* contenido) {
    if (!QCoreApplication::instance()) return Resultado::Fallida;
    const QUrl url(QString::fromUtf8(direccion), QUrl::StrictMode);
    if (!win32::red::DireccionWeb(url)) return Resultado::Fallida;
    static const bool iniciada = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // Outlives the handles: the TLS library may still tell of an alert as they close.
    Recibido recibido;
    const std::unique_ptr<CURLM, LiberarMulti> multi(iniciada ? curl_multi_init() : nullptr);
    const std::unique_ptr<CURL, LiberarFacil> facil(iniciada ? curl_easy_init() : nullptr);
    if (!multi || !facil) return Resultado::Fallida;
    Preparar(facil.get(), url.toEncoded().toStdString(), url.scheme().toLower() == QLatin1String("https"), plazoMs, recibido);
    if (curl_multi_add_handle(multi.get(), facil.get()) != CURLM_OK) return Resultado::Fallida;
    const CURLcode codigo = Transferir(multi.get());
    curl_multi_remove_handle(multi.get(), facil.get());
    if (recibido.excedida || codigo == CURLE_FILESIZE_EXCEEDED || codigo == CURLE_TOO_MANY_REDIRECTS) return Resultado::Inservible;
    long status = 0;
    curl_easy_getinfo(facil.get(), CURLINFO_RESPONSE_CODE, &status);
    // No whole answer within the bound, or an error status: the server could not be reached, did
    // not answer in time, broke off, or has no such page.
    if (codigo != CURLE_OK || status < 200 || status > 299 || LargosDistintos(facil.get()) ||
        CortadaSinAviso(facil.get(), recibido))
        return Resultado::Fallida;
    *contenido = std::move(recibido.cuerpo);
    return Resultado::Leida;
}

// For the tests only, which trust an authority of their own.
extern "C" [[gnu::visibility("default")]] void quelva_AutoridadesPrueba(const char* archivo) { AutoridadesPrueba() = archivo; }

// The module's types are checked against the ones the program and the tests call it by.
static_assert(std::is_same_v<decltype(&quelva_DescargarURL), win32::red::FuncionDescarga>);
static_assert(std::is_same_v<decltype(&quelva_AutoridadesPrueba), win32::red::FuncionAutoridades>);
