#include "Escritorio.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "comun/Plazo.h"

// Xlib's names (Status, None, KeyPress...) clash with Qt's: its headers come after Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace prueba {

namespace {

Display* X(void* pantalla) { return static_cast<Display*>(pantalla); }

// Xlib reports a request on a window that went meanwhile as an error, which by default ends the
// process: here it only means the window is no longer there.
int SinFin(Display*, XErrorEvent*) { return 0; }

// The 32-bit values of a property of the window (Xlib hands them over as longs).
std::vector<unsigned long> Propiedad(Display* d, Window w, const char* nombre, Atom tipo) {
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    std::vector<unsigned long> valores;
    if (XGetWindowProperty(d, w, XInternAtom(d, nombre, False), 0, 4096, False, tipo, &real, &formato, &n, &resto, &datos) == Success &&
        datos && formato == 32) {
        const auto* v = reinterpret_cast<const unsigned long*>(datos);
        valores.assign(v, v + n);
    }
    if (datos) XFree(datos);
    return valores;
}

QString Titulo(Display* d, Window w) {
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    QString titulo;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False, XInternAtom(d, "UTF8_STRING", False), &real,
                           &formato, &n, &resto, &datos) == Success &&
        datos && formato == 8)
        titulo = QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n));
    if (datos) XFree(datos);
    return titulo;
}

// Waits until the condition holds or `ms` have passed, serving the test's own events meanwhile (its
// web server may be what the program waits for); whether it held.
template <class Condicion>
bool Durante(Condicion condicion, int ms) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condicion()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The same within the tests' bound: false once it has passed.
template <class Condicion>
bool Hasta(Condicion condicion) {
    return Durante(condicion, kPlazoMs);
}

// When the program of the window last read a key press of the user: Qt writes the press's time in
// the _NET_WM_USER_TIME of the window that took it, or of the small window that one names for it.
// A press that a menu took is written on the menu's window, which the window manager does not
// manage: the program's windows are looked for among both kinds.
unsigned long TiempoUsuario(Display* d, Window w) {
    const std::vector<unsigned long> proceso = Propiedad(d, w, "_NET_WM_PID", XA_CARDINAL);
    if (proceso.empty()) return 0;
    const Window raiz = DefaultRootWindow(d);
    std::vector<unsigned long> ventanas = Propiedad(d, raiz, "_NET_CLIENT_LIST", XA_WINDOW);
    Window r = 0, padre = 0;
    Window* hijas = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, raiz, &r, &padre, &hijas, &n) && hijas) ventanas.insert(ventanas.end(), hijas, hijas + n);
    if (hijas) XFree(hijas);
    unsigned long ultimo = 0;
    for (const unsigned long v : ventanas) {
        if (Propiedad(d, v, "_NET_WM_PID", XA_CARDINAL) != proceso) continue;
        const std::vector<unsigned long> propia = Propiedad(d, v, "_NET_WM_USER_TIME_WINDOW", XA_WINDOW);
        const std::vector<unsigned long> tiempo = Propiedad(d, propia.empty() ? v : propia.front(), "_NET_WM_USER_TIME", XA_CARDINAL);
        if (!tiempo.empty()) ultimo = std::max(ultimo, tiempo.front());
    }
    return ultimo;
}

// The window manager's own keys, which never reach the program.
bool DelGestor(const QString& tecla) { return tecla.compare(QStringLiteral("alt+F4"), Qt::CaseInsensitive) == 0; }

}  // namespace

Escritorio::Escritorio() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (xvfb.isEmpty() || openbox.isEmpty() || bus.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        motivo_ = QStringLiteral("Xvfb, openbox, dbus-daemon or xdotool is not installed");
        return;
    }
    // A desktop's session message bus, which the toolkit's accessibility asks for as the program's
    // first label is drawn. Without one, the bus library starts a helper to look for one, from a
    // program with threads; a forked copy of the sanitized program can then wait for good on a lock
    // of its allocator, and with it the program's start.
    // Nothing reads what it or the services it starts say: a full pipe would hold them.
    bus_.setStandardErrorFile(QProcess::nullDevice());
    bus_.start(bus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QByteArray direccion;
    if (!bus_.waitForStarted(kPlazoMs) || !Hasta([&] {
            direccion += bus_.readAllStandardOutput();
            return direccion.contains('\n') || bus_.state() != QProcess::Running;
        }) ||
        !direccion.contains('\n')) {
        motivo_ = QStringLiteral("no session message bus could be started");
        return;
    }
    direccionBus_ = QString::fromLatin1(direccion.left(direccion.indexOf('\n')).trimmed());
    XSetErrorHandler(SinFin);
    // The server picks a free display itself and writes its number on its standard output once it
    // takes connections: tests started side by side never share one, as they could when each
    // looked for a free number before its server took it.
    servidor_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray salida;
    if (servidor_.waitForStarted(kPlazoMs) &&
        Hasta([&] {
            salida += servidor_.readAllStandardOutput();
            return salida.contains('\n') || servidor_.state() != QProcess::Running;
        }) &&
        salida.contains('\n')) {
        display_ = QStringLiteral(":") + QString::fromLatin1(salida.left(salida.indexOf('\n')).trimmed());
        const QByteArray nombre = display_.toLatin1();
        Hasta([&] { return servidor_.state() != QProcess::Running || (pantalla_ = XOpenDisplay(nombre.constData())) != nullptr; });
    }
    if (!pantalla_) {
        motivo_ = QStringLiteral("no X server could be started");
        return;
    }
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), display_);
    // The window manager's own settings, not the user's.
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::tempPath() + QStringLiteral("/quelvaro-sin-configuracion"));
    gestor_.setProcessEnvironment(entorno);
    gestor_.start(openbox, {QStringLiteral("--sm-disable")});
    Display* d = X(pantalla_);
    const bool gestionada = gestor_.waitForStarted(kPlazoMs) && Hasta([&] {
        return gestor_.state() == QProcess::Running && !Propiedad(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
    });
    if (!gestionada) motivo_ = QStringLiteral("the window manager did not start");
    listo_ = gestionada;
}

Escritorio::~Escritorio() {
    if (pantalla_) XCloseDisplay(X(pantalla_));
    for (QProcess* p : {&gestor_, &servidor_, &bus_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(kPlazoMs)) {
            p->kill();
            p->waitForFinished(kPlazoMs);
        }
    }
}

QString Escritura(const QString& texto) {
    // The keys whose character is not their name: enough for words, numbers and paths.
    static const std::map<QChar, QString> kNombres = {{u' ', QStringLiteral("space")},  {u'/', QStringLiteral("slash")},
                                                      {u'.', QStringLiteral("period")}, {u'-', QStringLiteral("minus")},
                                                      {u'_', QStringLiteral("underscore")}};
    QStringList teclas;
    for (QChar c : texto) {
        const auto nombre = kNombres.find(c);
        teclas << (nombre != kNombres.end() ? nombre->second : QString(c));
    }
    return teclas.join(QLatin1Char(' '));
}

std::vector<Escritorio::Ventana> Escritorio::Visibles(int64_t proceso) const {
    std::vector<Ventana> ventanas;
    if (!pantalla_) return ventanas;
    Display* d = X(pantalla_);
    XSync(d, False);
    for (unsigned long w : Propiedad(d, DefaultRootWindow(d), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> pid = Propiedad(d, w, "_NET_WM_PID", XA_CARDINAL);
        XWindowAttributes a{};
        if (pid.empty() || static_cast<int64_t>(pid.front()) != proceso || !XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
            continue;
        ventanas.push_back({w, Titulo(d, w), a.width, a.height});
    }
    return ventanas;
}

QStringList Escritorio::Clase(unsigned long ventana) const {
    if (!pantalla_) return {};
    XClassHint clase{};
    if (!XGetClassHint(X(pantalla_), ventana, &clase)) return {};
    const QStringList leida = {QString::fromLocal8Bit(clase.res_name), QString::fromLocal8Bit(clase.res_class)};
    XFree(clase.res_name);
    XFree(clase.res_class);
    return leida;
}

void Escritorio::PedirCierre(unsigned long ventana) const {
    Display* d = X(pantalla_);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = ventana;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, ventana, False, NoEventMask, &e);
    XFlush(d);
}

bool Escritorio::Lanzar(QProcess& programa, const QString& instalacion, const QString& carpeta,
                        const QProcessEnvironment& extra) const {
    return LanzarFichero(programa, QCoreApplication::applicationFilePath(), {QStringLiteral("--programa"), instalacion}, carpeta, extra);
}

bool Escritorio::LanzarFichero(QProcess& programa, const QString& fichero, const QStringList& argumentos, const QString& carpeta,
                               const QProcessEnvironment& extra) const {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.insert(QStringLiteral("DISPLAY"), display_);
    entorno.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), direccionBus_);
    // The desktop's message bus library, which the X11 platform opens, leaves a buffer behind
    // when the program ends as soon as it starts: the sanitized build's leak check is not to
    // count it as the program's.
    QFile supresiones(QDir(carpeta).filePath(QStringLiteral("fugas.supp")));
    if (supresiones.open(QIODevice::WriteOnly)) supresiones.write("leak:libdbus-1.so\n");
    supresiones.close();
    entorno.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + supresiones.fileName());
    entorno.insert(extra);
    programa.setProcessEnvironment(entorno);
    programa.setProcessChannelMode(QProcess::ForwardedChannels);
    programa.start(fichero, argumentos);
    return programa.waitForStarted(kPlazoMs);
}

bool Escritorio::Xdotool(const QStringList& argumentos) const {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), display_);
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral("xdotool"), argumentos);
    return p.waitForFinished(kPlazoMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool Escritorio::Teclear(unsigned long ventana, const QStringList& teclas) const {
    const QString id = QString::number(ventana);
    Display* d = X(pantalla_);
    XWindowAttributes a{};
    const auto ida = [&] { return !XGetWindowAttributes(d, ventana, &a); };
    // A window that just showed may not hold the focus yet, or not have given it to its box or
    // button, and a key it reads before then is lost. A Shift, which changes nothing, goes first,
    // and again with the window activated anew until the program reads one, so the keys come once
    // the program has got that far.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPlazoMs);
    for (;;) {
        if (!Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id})) return false;
        const unsigned long antes = TiempoUsuario(d, ventana);
        if (!Xdotool({QStringLiteral("key"), QStringLiteral("shift")})) return false;
        if (Durante([&] { return TiempoUsuario(d, ventana) != antes || ida(); }, kReenvioMs)) break;
        if (std::chrono::steady_clock::now() > fin) return false;
    }
    // Each piece once the program has read the one before, however busy the machine keeps it. A
    // window that went meanwhile has read all it will.
    for (const QString& pieza : teclas) {
        const unsigned long antes = TiempoUsuario(d, ventana);
        if (!Pulsar(pieza)) return false;
        if (!DelGestor(pieza) && !Hasta([&] { return TiempoUsuario(d, ventana) != antes || ida(); })) return false;
    }
    return true;
}

bool Escritorio::Pulsar(const QString& teclas) const { return Xdotool(QStringList{QStringLiteral("key")} + teclas.split(QLatin1Char(' '))); }

unsigned long Escritorio::Ahora() const {
    // The server stamps a change of a property with its time: a property of a window of the test's
    // own, never shown, is changed and the change's notice read back.
    Display* d = X(pantalla_);
    if (!reloj_) {
        reloj_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(d, reloj_, PropertyChangeMask);
    }
    const Atom hora = XInternAtom(d, "QUELVARO_HORA", False);
    XChangeProperty(d, reloj_, hora, XA_INTEGER, 32, PropModeReplace, nullptr, 0);
    XEvent e{};
    do XWindowEvent(d, reloj_, PropertyChangeMask, &e);
    while (e.xproperty.atom != hora);
    return e.xproperty.time;
}

bool Escritorio::Boton(unsigned long ventana, int x, int y, int boton, int veces, int pausaMs) const {
    const QString id = QString::number(ventana);
    return Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}) &&
           Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QString::number(x), QString::number(y), QStringLiteral("click"),
                    QStringLiteral("--repeat"), QString::number(veces), QStringLiteral("--delay"), QString::number(pausaMs), QString::number(boton)});
}

bool Escritorio::Clic(unsigned long ventana, int x, int y, int veces, int pausaMs) const { return Boton(ventana, x, y, 1, veces, pausaMs); }

bool Escritorio::Rueda(unsigned long ventana, int x, int y, bool abajo) const { return Boton(ventana, x, y, abajo ? 5 : 4, 1, 0); }

bool Escritorio::ClicEnPantalla(int x, int y) const {
    return Xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace prueba
