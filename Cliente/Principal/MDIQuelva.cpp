#include "MDIQuelva.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "Compartido.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/ListasDeclaraciones.h"
#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Declaraciones/cDecLista.h"
#include "Declaraciones/generalDeclaraciones.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "Imagenes.h"
#include "Recursos.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Contribuyentes/cConLista.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Presentadores/cPreLista.h"
#include "Registros.h"
#include "TraduccionQt.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "SvrOrbeLib/_cSaveAsRestore.h"
#include "cActOnline.h"
#include "cGeneral.h"
#include "com/Objeto.h"
#include "frmAbout.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "gAyudaVentana.h"
#include "general.h"
#include "Arranque/generalInicio.h"
#include "ui/Anfitrion.h"
#include "ui/Colores.h"
#include "ui/EstiloBarra.h"
#include "ui/Guardia.h"
#include "ui/Twips.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {


QString TextoDe(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

// The models in the order of the new-declaration menu and of the model chooser (from 1).
const std::array<QLatin1String, 4> kModelos = {QLatin1String("60A"), QLatin1String("60T"), QLatin1String("60S"),
                                               QLatin1String("620")};

// The toolbar's buttons, in their order: key (also the button's name and tag) and tooltip.
struct BotonBarra {
    const char* clave;
    int tooltip;
};
constexpr BotonBarra kBotones[] = {{"nuedec", 54}, {"abrdec", 202}, {"elidec", 62}, {"ayu", 333}, {"salir", 334}};

// A list opened from the menu, in open mode ("A") or delete mode ("E"), once it is part of the
// program.
void AbrirLista(cEstadoLista& estado, const char* entrada, const char* pantalla) {
    if (!ui::Formularios().PantallaRegistrada(QLatin1String(pantalla))) return;
    estado.ENTRADA(QLatin1String(entrada));
    ui::Formularios().MostrarPantalla(QLatin1String(pantalla));
}

void MostrarListaDeclaraciones(const char* entrada) { AbrirLista(oDecLista(), entrada, "FrmDecLista"); }

}  // namespace

MDIQuelva::MDIQuelva() : FormularioMDI(QStringLiteral("MDIQuelva")) {
    setWindowIcon(Imagenes::Programa());
    Area()->setBackground(ui::AColor(ui::SistemaEspacioTrabajo));
    CrearMenus();
    CrearBarra();
    ConectarMenus();
}

MDIQuelva::~MDIQuelva() {
    if (VentanaPrincipal::Actual() == this) VentanaPrincipal::Instalar(nullptr);
}

FrmDecNueva* MDIQuelva::frm() const { return frm_; }

QAction* MDIQuelva::Boton(const char* clave) const {
    for (QAction* b : botones_)
        if (b->objectName() == QLatin1String(clave)) return b;
    throw vb::Error(vb::err::InvalidProcedureCall, "MDIQuelva", std::string("Toolbar1 no tiene el botón ") + clave);
}

MDIQuelva* MDIQuelva::Actual() { return dynamic_cast<MDIQuelva*>(ui::Formularios().Principal()); }

void MDIQuelva::CrearMenus() {
    // A menu of the menu bar or a submenu: the menu and its item carry the name.
    auto menu = [](auto* padre, const char* nombre) {
        QMenu* m = padre->addMenu(QString());
        m->setObjectName(QLatin1String(nombre));
        m->menuAction()->setObjectName(QLatin1String(nombre));
        return m;
    };
    auto item = [](QMenu* padre, const char* nombre) {
        QAction* a = padre->addAction(QString());
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    auto raya = [](QMenu* padre, const char* nombre) {
        QAction* a = padre->addSeparator();
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    auto principal = [&](const char* nombre) { return menu(Menus(), nombre); };

    mnuDeclaracion = principal("mnuDeclaracion");
    mnuNuevaDeclaracion = menu(mnuDeclaracion, "mnuNuevaDeclaracion");
    mnuDecla60A = item(mnuNuevaDeclaracion, "mnuDecla60A");
    mnuDecla60T = item(mnuNuevaDeclaracion, "mnuDecla60T");
    mnuDecla60S = item(mnuNuevaDeclaracion, "mnuDecla60S");
    mnuDecla620 = item(mnuNuevaDeclaracion, "mnuDecla620");
    mnuAbrirDeclaracion = item(mnuDeclaracion, "mnuAbrirDeclaracion");
    mnuEliminarDeclaracion = item(mnuDeclaracion, "mnuEliminarDeclaracion");
    separa2 = raya(mnuDeclaracion, "separa2");
    for (size_t i = 0; i < d.size(); ++i) {
        d[i] = item(mnuDeclaracion, "d");
        d[i]->setObjectName(QStringLiteral("d%1").arg(i + 1));
        d[i]->setVisible(false);
    }
    sepa2 = raya(mnuDeclaracion, "sepa2");
    mnuSalir = item(mnuDeclaracion, "mnuSalir");

    mnuContribuyente = principal("mnuContribuyente");
    mnuNuevoContribuyente = item(mnuContribuyente, "mnuNuevoContribuyente");
    mnuAbrirContribuyente = item(mnuContribuyente, "mnuAbrirContribuyente");
    mnuEliminarContribuyente = item(mnuContribuyente, "mnuEliminarContribuyente");

    mnuPresentador = principal("mnuPresentador");
    mnuNuevoPresentador = item(mnuPresentador, "mnuNuevoPresentador");
    mnuAbrirPresentador = item(mnuPresentador, "mnuAbrirPresentador");
    mnuEliminarPresentador = item(mnuPresentador, "mnuEliminarPresentador");

    mnuUtilidades = principal("mnuUtilidades");
    mnuExport = item(mnuUtilidades, "mnuExport");
    mnuImport = item(mnuUtilidades, "mnuImport");
    separador = raya(mnuUtilidades, "separador");
    mnuBackup = item(mnuUtilidades, "mnuBackup");
    mnuRestore = item(mnuUtilidades, "mnuRestore");
    separa = raya(mnuUtilidades, "separa");
    mnuPreferencias = item(mnuUtilidades, "mnuPreferencias");
    separa3 = raya(mnuUtilidades, "separa3");
    mnutraspaso = item(mnuUtilidades, "mnutraspaso");

    mnuAsistenciaOnline = principal("mnuAsistenciaOnline");
    mnuDescripAsisOnline = item(mnuAsistenciaOnline, "mnuDescripAsisOnline");
    mnuAsisOnline = item(mnuAsistenciaOnline, "mnuAsisOnline");

    mnuAyuda = principal("mnuAyuda");
    mnucontind = item(mnuAyuda, "mnucontind");
    mnuacerca = item(mnuAyuda, "mnuacerca");
}

void MDIQuelva::CrearBarra() {
    Toolbar1 = new QToolBar(Ventana());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setStyle(ui::EstiloBarra());
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(Imagenes::kLadoBarra, Imagenes::kLadoBarra));
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    Ventana()->addToolBar(Qt::TopToolBarArea, Toolbar1);
    for (const BotonBarra& boton : kBotones) {
        const QString clave = QLatin1String(boton.clave);
        imglst1.Agregar(Imagenes::Barra(clave));
        QAction* b = Toolbar1->addAction(QIcon(imglst1.Imagen(imglst1.Cantidad())), QString());
        b->setObjectName(clave);
        b->setData(clave);
        botones_.push_back(b);
    }
    // The banners lie over the toolbar, right of its buttons, where the 60X form shows one. Each is
    // drawn when it first shows, not while the program starts: most sessions never show one.
    auto banner = [&](const char* nombre) {
        auto* l = new QLabel(Toolbar1);
        l->setObjectName(QLatin1String(nombre));
        l->setGeometry(ui::APixeles(2100), 0, Imagenes::kAnchoBanner, Imagenes::kAltoBanner);
        l->hide();
        l->installEventFilter(this);
        return l;
    };
    picTUACas = banner("picTUACas");
    pictua = banner("pictua");
    Toolbar1->setMinimumHeight(std::max(ui::APixeles(420), picTUACas->height()));
    Toolbar1->installEventFilter(this);
}

bool MDIQuelva::eventFilter(QObject* objeto, QEvent* evento) {
    // A banner gets its picture when it first shows.
    if ((objeto == picTUACas || objeto == pictua) && evento->type() == QEvent::Show) {
        auto* banner = static_cast<QLabel*>(objeto);
        if (banner->pixmap().isNull()) banner->setPixmap(Imagenes::Banner(banner == pictua));
    }
    // The banners keep clear of the buttons, however wide the style draws them.
    if (objeto == Toolbar1 && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show)) {
        const QWidget* ultimo = Toolbar1->widgetForAction(botones_.back());
        const int x = std::max(ui::APixeles(2100), ultimo ? ultimo->geometry().right() + 8 : 0);
        for (QLabel* banner : {picTUACas, pictua}) banner->move(x, (Toolbar1->height() - banner->height()) / 2);
    }
    return FormularioMDI::eventFilter(objeto, evento);
}

void MDIQuelva::ConectarMenus() {
    auto al = [this](QAction* a, auto manejador) { ui::Conectar(a, &QAction::triggered, this, manejador); };
    ui::Conectar(mnuDeclaracion, &QMenu::aboutToShow, this, [this] { AbrirMenuDeclaracion(); });
    ui::Conectar(mnuContribuyente, &QMenu::aboutToShow, this, [this] { AbrirMenuContribuyente(); });
    ui::Conectar(mnuPresentador, &QMenu::aboutToShow, this, [this] { AbrirMenuPresentador(); });
    ui::Conectar(mnuUtilidades, &QMenu::aboutToShow, this, [this] { AbrirMenuUtilidades(); });
    const std::array<QAction*, 4> nuevas = {mnuDecla60A, mnuDecla60T, mnuDecla60S, mnuDecla620};
    for (size_t i = 0; i < nuevas.size(); ++i) al(nuevas[i], [this, i] { NuevaDeclaracion(kModelos[i]); });
    for (size_t i = 0; i < d.size(); ++i) al(d[i], [this, i] { d_Click(static_cast<int>(i)); });
    al(mnuSalir, [this] { Descargar(); });
    al(mnuBackup, [this] { mnuBackup_Click(); });
    al(mnuRestore, [this] { mnuRestore_Click(); });
    al(mnuPreferencias, [this] { mnuPreferencias_Click(); });
    al(mnuDescripAsisOnline, [this] { mnuDescripAsisOnline_Click(); });
    al(mnuAsisOnline, [this] { mnuAsisOnline_Click(); });
    al(mnucontind, [this] { mnucontind_Click(); });
    // F1, wherever the focus is in the main window, opens the help at the page of the working
    // screen on view, or at the contents.
    ui::Conectar(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                 [this] { MostrarAyudaDe(ui::Formularios().HijoActivo(), this); });
    al(mnuacerca, [this] { mnuacerca_Click(); });
    al(mnuNuevoPresentador, [this] { mnuNuevoPresentador_Click(); });
    al(mnuNuevoContribuyente, [this] { mnuNuevoContribuyente_Click(); });
    al(mnuAbrirContribuyente, [] { MostrarListaContribuyentes(QStringLiteral("A")); });
    al(mnuEliminarContribuyente, [] { MostrarListaContribuyentes(QStringLiteral("E")); });
    al(mnutraspaso, [] { ui::Formularios().MostrarPantalla(QStringLiteral("FrmTraspaso")); });
    al(mnuExport, [] { ui::Formularios().MostrarPantalla(QStringLiteral("FrmExportar")); });
    al(mnuImport, [] { ui::Formularios().MostrarPantalla(QStringLiteral("frmimport")); });
    ui::Conectar(Toolbar1, &QToolBar::actionTriggered, this, [this](QAction* a) { Toolbar1_ButtonClick(a); });
    al(mnuAbrirDeclaracion, [] { MostrarListaDeclaraciones("A"); });
    al(mnuEliminarDeclaracion, [] { MostrarListaDeclaraciones("E"); });
    al(mnuAbrirPresentador, [] { AbrirLista(oPreLista(), "A", "FrmPreLista"); });
    al(mnuEliminarPresentador, [] { AbrirLista(oPreLista(), "E", "FrmPreLista"); });
    // The items of the taxpayer and utility screens open those screens once they are part of the
    // program.
}

void MDIQuelva::Form_Load() {
    VentanaPrincipal::Instalar(this);
    Anadir_captions();
    primeraActivacion_ = true;
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MDIQuelva::Form_Activate() {
    if (primeraActivacion_) {
        primeraActivacion_ = false;
        if (oActOnline().SinDecidir()) (new FrmIdioma)->MostrarModal();
    }
    HabilitarMenus();
}

// The user closing the program: the working screen has handed over the box being edited (as the
// main window goes, each of its screens does), then one question covers the changes not saved of
// its record and of a declaration handed to it; No keeps the program open on that screen as it
// stands. The working screens then go without asking again.
void MDIQuelva::Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) {
    if (modoDescarga != ui::modo::MenuControl) return;
    ui::Formulario* pantalla = ui::Formularios().HijoActivo();
    bool cambios = DeclaracionSinGuardar(pantalla ? pantalla->Nombre() : QString());
    for (ui::Formulario* f : ui::Formularios().Cargados()) {
        if (f->Tipo() != ui::TipoFormulario::Hijo) continue;
        if (auto* datos = qobject_cast<FormularioDatos*>(f)) cambios = datos->CambiosSinGuardar() || cambios;
    }
    if (cambios && !FormularioDatos::SalirSinGuardar(pantalla ? pantalla->Caption() : Caption())) cancelar = 1;
}

void MDIQuelva::Form_Unload(int16_t&) {
    DescargarTodosLosFormularios(QString());
    componente_.reset();
    VentanaPrincipal::Instalar(nullptr);
}

void MDIQuelva::DescargarTodosLosFormularios(const QString& excepto) { ui::Formularios().DescargarTodos(excepto); }

void MDIQuelva::Anadir_captions() {
    setCaption(Texto(332));
    for (const BotonBarra& boton : kBotones) Boton(boton.clave)->setToolTip(Texto(boton.tooltip));
    const std::pair<QAction*, int> textos[] = {
        {mnuDeclaracion->menuAction(), 335},   {mnuNuevaDeclaracion->menuAction(), 336},
        {mnuDecla60A, 337},                    {mnuDecla60T, 338},
        {mnuDecla60S, 339},                    {mnuDecla620, 340},
        {mnuAbrirDeclaracion, 341},            {mnuEliminarDeclaracion, 342},
        {d[0], 344},
        {d[1], 345},                           {d[2], 346},
        {d[3], 347},
        {mnuSalir, 253},                       {mnuContribuyente->menuAction(), 348},
        {mnuNuevoContribuyente, 349},          {mnuAbrirContribuyente, 350},
        {mnuEliminarContribuyente, 351},       {mnuPresentador->menuAction(), 352},
        {mnuNuevoPresentador, 353},            {mnuAbrirPresentador, 354},
        {mnuEliminarPresentador, 355},         {mnuUtilidades->menuAction(), 356},
        {mnuExport, 357},                      {mnuImport, 358},
        {mnuBackup, 429},                      {mnuRestore, 430},
        {mnuPreferencias, 420},
        {mnutraspaso, 401},                    {mnuAsistenciaOnline->menuAction(), 431},
        {mnuDescripAsisOnline, 432},           {mnuAsisOnline, 431},
        {mnuAyuda->menuAction(), 360},
    };
    // The separators' caption ("-") is what makes them separators; they show no text.
    for (const auto& [accion, id] : textos) accion->setText(Texto(id));
    mnucontind->setText(SegunIdioma(QStringLiteral("&Contenido e indice"), QStringLiteral("&Edukia eta aurkibidea")));
    mnuacerca->setText(SegunIdioma(QStringLiteral("&Acerca de Quelvaro"), QStringLiteral("B&ilortzen gaineko informazioa")));
    for (QAction* item : d) item->setData(QString());
}

// Opening a menu sets its items by the counts of the last HabilitarMenus.
void MDIQuelva::AbrirMenuDeclaracion() { HabilitarAbrirYEliminar(mnuAbrirDeclaracion, mnuEliminarDeclaracion, oGeneral().NUMDECLA()); }

void MDIQuelva::AbrirMenuContribuyente() {
    HabilitarAbrirYEliminar(mnuAbrirContribuyente, mnuEliminarContribuyente, oGeneral().NUMCONTRI());
}

void MDIQuelva::AbrirMenuPresentador() {
    HabilitarAbrirYEliminar(mnuAbrirPresentador, mnuEliminarPresentador, oGeneral().NUMPRESEN());
}

// Opening and deleting need something to open or delete.
void MDIQuelva::HabilitarAbrirYEliminar(QAction* abrir, QAction* eliminar, int32_t filas) {
    abrir->setEnabled(filas > 0);
    eliminar->setEnabled(filas > 0);
}

void MDIQuelva::AbrirMenuUtilidades() {
    const cGeneral& g = oGeneral();
    mnuExport->setEnabled(g.NUMCONTRI() > 0);
    mnutraspaso->setEnabled(g.NUMCONTRI() == 0 && g.NUMDECLA() == 0 && g.NUMPRESEN() == 0);
}

void MDIQuelva::Toolbar1_ButtonClick(QAction* boton) {
    const QString clave = boton->data().toString();
    // The buttons keep their own state: the menu's items are set only when the menu opens.
    if (clave == QLatin1String("abrdec")) MostrarListaDeclaraciones("A");
    else if (clave == QLatin1String("elidec")) MostrarListaDeclaraciones("E");
    else if (clave == QLatin1String("ayu")) mnucontind_Click();
    else if (clave == QLatin1String("salir")) Descargar();
    else if (clave == QLatin1String("nuedec")) AbrirSelectorDeModelo();
}

void MDIQuelva::AbrirSelectorDeModelo() {
    auto* selector = new FrmDecNueva;
    frm_ = selector;
    ui::Conectar(selector, &FrmDecNueva::ClickOption, this, [this](int16_t Index) { frm_ClickOption(Index); });
    // A chooser closed late (after a newer one was opened) must not forget the newer one.
    ui::Conectar(selector, &FrmDecNueva::unload, this, [this, selector] {
        if (frm_ == selector) frm_unload();
    });
    // Under its button, wherever the main window stands on the screen.
    const QWidget* boton = Toolbar1->widgetForAction(Boton("nuedec"));
    const QPoint debajo = boton ? boton->mapToGlobal(QPoint(0, boton->height())) : mapToGlobal(QPoint(0, 0));
    selector->showNow(ui::ATwips(debajo.x()), ui::ATwips(debajo.y()));
}

void MDIQuelva::frm_ClickOption(int16_t Index) {
    if (frm_) frm_->Descargar();
    if (Index >= 1 && Index <= static_cast<int16_t>(kModelos.size())) NuevaDeclaracion(kModelos[static_cast<size_t>(Index - 1)]);
}

void MDIQuelva::frm_unload() { frm_ = nullptr; }

namespace {

// Hands a declaration to the entry form of its model, opened from the main window: new ("A") or
// stored ("C", with its key). MODO "A" empties the record, so it is written before the model.
template <class Registro>
void Entregar(Registro& d, const QString& modelo, const char* modo, int32_t csde) {
    d.ENTRADA(QStringLiteral("A"));
    d.MODO(QLatin1String(modo));
    d.MODELO(modelo);
    d.LISTA(QString());
    if (csde != 0) d.CSDE(csde);
}

// The entry form of the model shows the declaration, once that form is part of the program.
void MostrarDeclaracion(const QString& modelo, const char* modo, int32_t csde) {
    const bool es620 = modelo == QLatin1String("620");
    const QString pantalla = es620 ? QStringLiteral("FrmDeclaracion620") : QStringLiteral("FrmDeclaracion60X");
    if (!ui::Formularios().PantallaRegistrada(pantalla)) return;
    if (es620) Entregar(oDecDatos620(), modelo, modo, csde);
    else Entregar(oDecDatos60x(), modelo, modo, csde);
    ui::Formularios().MostrarPantalla(pantalla);
}

}  // namespace

void MDIQuelva::NuevaDeclaracion(const QString& modelo) { MostrarDeclaracion(modelo, "A", 0); }

void MDIQuelva::AbrirDeclaracion(const QString& modelo, int32_t csde) { MostrarDeclaracion(modelo, "C", csde); }

void MDIQuelva::BannerConcepto(bool visible) {
    if (visible) {
        (Idioma() != 0 ? pictua : picTUACas)->show();
        return;
    }
    for (QLabel* banner : {picTUACas, pictua}) banner->hide();
}

void MDIQuelva::d_Click(int indice) {
    const QString caption = d[static_cast<size_t>(indice)]->text();
    const qsizetype guion = caption.indexOf(QLatin1Char('-'));
    if (guion < 0) return;
    const QString modelo = caption.mid(guion + 2, 3);
    const std::string tag = d[static_cast<size_t>(indice)]->data().toString().toStdString();
    const int32_t csde = vb::CLng(vb::Variant(tag));
    // Another running copy may have deleted it since the menu was filled: nothing opens, and the
    // menu is filled again without it. A stored one that names no model is said so.
    if (!DeclaracionGuardada(csde)) {
        HabilitarMenus();
        return;
    }
    if (std::find(kModelos.begin(), kModelos.end(), modelo) == kModelos.end()) return;
    AbrirDeclaracion(modelo, csde);
}

int32_t MDIQuelva::Manejador() { return static_cast<int32_t>(winId()); }

// The backup component between the user database in Tablas and its copy in the backups folder,
// held while the operation runs.
std::shared_ptr<SvrOrbeLib::_cSaveAsRestore> MDIQuelva::Copia(bool restaurar) {
    SvrOrbeLib::RegistrarClases();
    auto c = com::CreateObject<SvrOrbeLib::_cSaveAsRestore>("SvrOrbeLib.cSaveAsRestore");
    componente_ = c;
    const std::string tablas = RutaTablas().toStdString();
    const std::string copias = CarpetaCopias(CarpetaPrograma()).toStdString();
    c->ArchivoOrigen(restaurar ? kCopiaDatos : "QuelvaMod.mdb");
    c->ArchivoDestino(restaurar ? "QuelvaMod.mdb" : kCopiaDatos);
    c->RutaOrigen(restaurar ? copias : tablas);
    c->RutaDestino(restaurar ? tablas : copias);
    c->Filtro(SegunIdioma(QStringLiteral("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb"),
                          QStringLiteral("mdb fitxategiak (*.mdb;*.mdb)|*.mdb;mdb"))
                  .toStdString());
    c->Idioma(Idioma());
    c->Parent(Manejador());
    c->BDLectura(RutaBDLec().toStdString());
    c->BDTabla("T10_GENERAL");
    c->BDCampo("T10_BACKUP_TVC");
    if (restaurar) {
        c->Comprobacion([](const std::string& fichero) -> std::optional<std::string> {
            if (const auto motivo = MotivoBaseNoValida(QString::fromStdString(fichero))) return motivo->toStdString();
            return std::nullopt;
        });
        // The restored database is upgraded and its settings read, as at start-up.
        c->Apertura([] {
            ComprobarBDVersion();
            LeerConfiguracion();
        });
    }
    return c;
}

void MDIQuelva::mnuBackup_Click() {
    Copia(false)->CrearBackup();
    componente_.reset();
}

void MDIQuelva::mnuRestore_Click() {
    if (Copia(true)->CrearRestore()) {
        TraducirQt();
        Anadir_captions();
        // The recent items of the replaced database would open declarations it no longer holds.
        for (QAction* item : d) item->setVisible(false);
        HabilitarMenus();
    }
    componente_.reset();
}

// The on-line assistance component in the program's language, held while it works.
std::shared_ptr<SvrOrbeLib::_cMiscelaneos> MDIQuelva::Asistencia() {
    SvrOrbeLib::RegistrarClases();
    auto c = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    componente_ = c;
    c->Idioma(Idioma());
    return c;
}

void MDIQuelva::mnuAsisOnline_Click() {
    Asistencia()->AccesoAyuOnline();
    componente_.reset();
}

void MDIQuelva::mnuDescripAsisOnline_Click() {
    auto c = Asistencia();
    c->Parent(Manejador());
    c->MostrarOnlineInfo();
    componente_.reset();
}

void MDIQuelva::mnucontind_Click() {
    MostrarAyuda(SegunIdioma(QStringLiteral("cap.html"), QStringLiteral("kap.html")), this);
}

void MDIQuelva::mnuacerca_Click() {
    auto* acerca = new frmAbout;
    acerca->Cargar();
    acerca->setCaption(Caption());
    acerca->MostrarModal();
}

// A new presenter: the record is reset first ("A"), then told it comes from the menu.
void MDIQuelva::mnuNuevoPresentador_Click() {
    cPreDatos& presentador = oPreDatos();
    presentador.MODO(QStringLiteral("A"));
    presentador.LISTA(QString());
    presentador.CSPR(0);
    ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreDatos"));
}

// A new taxpayer: the record is reset first ("A"), then told it comes from the menu.
void MDIQuelva::mnuNuevoContribuyente_Click() {
    cConDatos& contribuyente = oConDatos();
    contribuyente.MODO(QStringLiteral("A"));
    contribuyente.LISTA(QString());
    contribuyente.CSCO(0);
    ui::Formularios().MostrarPantalla(QStringLiteral("frmConDatos"));
}

// The taxpayer list in open ("A") or delete ("E") mode, started afresh.
void MDIQuelva::MostrarListaContribuyentes(const QString& entrada) {
    oConLista().ENTRADA(entrada);
    ui::Formularios().MostrarPantalla(QStringLiteral("FrmConLista"));
}

// By its registration, which gives it its page of the help.
void MDIQuelva::mnuPreferencias_Click() { ui::Formularios().Pantalla(QStringLiteral("frmPreferencias"))->MostrarModal(); }

void MDIQuelva::CerrarMenus() {
    MDIQuelva* m = this;
    for (QMenu* menu : {m->mnuDeclaracion, m->mnuPresentador, m->mnuContribuyente, m->mnuUtilidades})
        menu->menuAction()->setEnabled(false);
    for (const char* boton : {"nuedec", "abrdec", "elidec", "salir"}) m->Boton(boton)->setEnabled(false);
    for (QAction* item : m->d) item->setVisible(false);
}

void MDIQuelva::AbrirMenus(bool recientes) {
    const cGeneral& g = oGeneral();
    MDIQuelva* m = this;
    for (QMenu* menu : {m->mnuDeclaracion, m->mnuContribuyente, m->mnuPresentador, m->mnuUtilidades})
        menu->menuAction()->setEnabled(true);
    m->mnuacerca->setEnabled(true);
    m->Boton("salir")->setEnabled(true);
    vb::Variant ultimas;
    if (recientes && g.NUMDECLA() > 0) LeerUltimasDeclaraciones(ultimas);
    m->Boton("abrdec")->setEnabled(g.NUMDECLA() > 0);
    m->Boton("elidec")->setEnabled(g.NUMDECLA() > 0);
    // Another running copy may have deleted declarations since the last fill: every item past the
    // declarations answered now is hidden, not left pointing at one that is gone.
    namespace campo = SvrQuelva::vBufferUltimasDeclaraciones;
    const int32_t filas = ultimas.isArray() ? std::min<int32_t>(g.NUMDECLA(), ultimas.UBound(1) + 1) : 0;
    for (int32_t i = 0; i < static_cast<int32_t>(m->d.size()); ++i) {
        QAction* item = m->d[static_cast<size_t>(i)];
        const bool hay = i < filas && !ultimas(i, campo::CSDE).isEmpty();
        item->setVisible(hay);
        if (!hay) continue;
        // A name such as "ROS & HIJOS" shows its ampersand instead of taking it as an access key.
        const QString nombre = TextoDe(ultimas(i, campo::NOMBRESP)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        item->setText(TextoDe(ultimas(i, campo::CSDE)) + QStringLiteral(" - ") + TextoDe(ultimas(i, campo::MODELO)) +
                      QStringLiteral(" - ") + nombre);
        item->setData(TextoDe(ultimas(i, campo::CSDE)));
    }
    m->Boton("nuedec")->setEnabled(true);
}
