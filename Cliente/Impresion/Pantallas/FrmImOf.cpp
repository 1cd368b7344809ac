#include "FrmImOf.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>

#include "General/Pantallas/MostrarPantalla.h"
#include "General/Pantallas/Puntero.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "Impresion/CarpetaPdf.h"
#include "Impresion/Instancias.h"
#include "impresora/DialogoImpresora.h"
#include "impresora/Errores.h"
#include "impresora/Printer.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/FormularioMDI.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace {

using ui::Clase;
namespace op = ui::op;

constexpr const char* kPresentador = "framePresentador";
constexpr const char* kTipo = "frameTipoImpreso";

// Places in twips, those inside a frame relative to it. The frames, the options and the copy
// boxes are wider than the form was first drawn, and the copy boxes stand a little further
// apart, so that every caption fits in either language. The window has no default button: Enter
// never starts a run of up to thirteen jobs. Aceptar and Cancelar carry their access keys, as on
// every other working screen. The line of progress lies under the buttons.
const ui::Control kControles[] = {
    {"framePresentador", Clase::Marco, {1440, 1080, 2600, 1215}, {.caption = 234}},
    {"optPresentador(0)", Clase::Opcion, {120, 360, 2400, 255}, {.caption = 137, .tab = 0, .padre = kPresentador}},
    {"optPresentador(1)", Clase::Opcion, {120, 720, 2400, 255}, {.caption = 235, .tab = 1, .padre = kPresentador}},
    {"frameTipoImpreso", Clase::Marco, {1440, 2760, 2600, 1215}, {.caption = 231}},
    {"optTipoImpreso(0)", Clase::Opcion, {120, 360, 2400, 255}, {.caption = 232, .tab = 2, .padre = kTipo}},
    {"optTipoImpreso(1)", Clase::Opcion, {120, 720, 2400, 255}, {.caption = 233, .tab = 3, .padre = kTipo}},
    {"chkCopiaInformatica", Clase::Casilla, {4320, 1320, 2550, 375}, {.caption = 230, .tab = 4}},
    {"chkCopiaAdministracion", Clase::Casilla, {6900, 1320, 2550, 375}, {.caption = 228, .tab = 5}},
    {"chkCopiaInteresado", Clase::Casilla, {4320, 2040, 2550, 375}, {.caption = 229, .tab = 6}},
    {"chkCopiaBanco", Clase::Casilla, {6900, 2040, 2550, 375}, {.caption = 227, .tab = 7}},
    {"chkCopiaRegistro", Clase::Casilla, {4320, 2685, 2550, 375}, {.caption = 414, .tab = 8}},
    {"btnAceptar", Clase::Boton, {1695, 4800, 1935, 495}, {.caption = 6, .tab = 9, .imagen = 1}},
    {"btnCancelar", Clase::Boton, {3840, 4800, 1845, 495}, {.caption = 4, .tab = 10, .opciones = op::Cancelar}},
    {"btnOpcionesImpresora", Clase::Boton, {5850, 4800, 2850, 495}, {.caption = 226, .tab = 11, .imagen = 6}},
    {"lblImprimiendo", Clase::Etiqueta, {1695, 5460, 7005, 285}, {.opciones = op::UnaLinea}},
};

// The copy boxes in the order of CopiaImOf.
constexpr const char* kCasillas[kCopiasImOf] = {"chkCopiaInformatica", "chkCopiaAdministracion", "chkCopiaInteresado",
                                               "chkCopiaRegistro", "chkCopiaBanco"};

// The folder proposed for PDF files, by the chooser and by the printer dialog: the one last
// chosen while it is there, else the user's documents.
QString CarpetaInicial() {
    const QString guardada = CarpetaPdf();
    if (!guardada.isEmpty() && QDir(guardada).exists()) return guardada;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documentos).exists() ? documentos : QDir::homePath();
}

// The offer begins with the program's own word that nothing can be printed, so that a user who
// declines it has been told why nothing was printed.
bool AceptaPdf() {
    const QString pregunta = SegunIdioma(QStringLiteral("¿Desea guardar los impresos como ficheros PDF en una carpeta?"),
                                         QStringLiteral("Inprimakiak PDF fitxategi gisa gorde nahi dituzu karpeta batean?"));
    return ui::MsgBox(Texto(367) + QStringLiteral("\n\n") + pregunta, ui::mb::YesNo + ui::mb::Question, Texto(56)) ==
           ui::mb::Yes;
}

// The folder chooser: "" when it is cancelled.
QString ElegirCarpeta(QWidget* padre) {
    QFileDialog dialogo(padre, SegunIdioma(QStringLiteral("Carpeta para los ficheros PDF"),
                                           QStringLiteral("PDF fitxategientzako karpeta")),
                        CarpetaInicial());
    dialogo.setObjectName(QStringLiteral("dlgCarpetaPdf"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setFileMode(QFileDialog::Directory);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

FrmImOf::FrmImOf() : Formulario(QStringLiteral("FrmImOf"), ui::TipoFormulario::Hijo) {
    Dimensionar(9495, 8670);
    // The places are those of a form drawn in an 8-point font.
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(framePresentador, "framePresentador");
    controles_.Tomar(optPresentador[0], "optPresentador(0)");
    controles_.Tomar(optPresentador[1], "optPresentador(1)");
    controles_.Tomar(frameTipoImpreso, "frameTipoImpreso");
    controles_.Tomar(optTipoImpreso[0], "optTipoImpreso(0)");
    controles_.Tomar(optTipoImpreso[1], "optTipoImpreso(1)");
    for (int i = 0; i < kCopiasImOf; ++i) controles_.Tomar(chkCopia[static_cast<size_t>(i)], kCasillas[i]);
    controles_.Tomar(btnAceptar, "btnAceptar");
    controles_.Tomar(btnCancelar, "btnCancelar");
    controles_.Tomar(btnOpcionesImpresora, "btnOpcionesImpresora");
    controles_.Tomar(lblImprimiendo, "lblImprimiendo");

    // Only the user's clicks reach the rules; the window's own writes into the controls do not.
    for (int i = 0; i < kCopiasImOf; ++i) {
        QCheckBox* casilla = chkCopia[static_cast<size_t>(i)];
        ui::Conectar(casilla, &QCheckBox::clicked, this, [this, i, casilla] {
            modelo_.MarcarCopia(static_cast<CopiaImOf>(i), casilla->isChecked());
            Presentar();
        });
    }
    for (QRadioButton* opcion : optPresentador)
        ui::Conectar(opcion, &QRadioButton::clicked, this, [this] {
            modelo_.ElegirPresentador(optPresentador[0]->isChecked());
            Presentar();
        });
    for (QRadioButton* opcion : optTipoImpreso)
        ui::Conectar(opcion, &QRadioButton::clicked, this, [this] {
            modelo_.ElegirOficial(optTipoImpreso[0]->isChecked());
            Presentar();
        });
    ui::Conectar(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptar_Click(); });
    ui::Conectar(btnCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    ui::Conectar(btnOpcionesImpresora, &QPushButton::clicked, this, [this] { btnOpcionesImpresora_Click(); });
}

FrmImOf::~FrmImOf() = default;

void FrmImOf::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    modelo_.Cargar();
    Presentar();
}

void FrmImOf::Form_Activate() { DeshabilitarMenus(); }

void FrmImOf::Anadir_captions() {
    setCaption(Texto(56));
    controles_.Captions();
}

void FrmImOf::Presentar() {
    const ControlesImOf& c = modelo_.Controles();
    for (QRadioButton* opcion : optPresentador) opcion->setEnabled(c.presentadorHabilitado);
    optPresentador[c.conPresentador ? 0 : 1]->setChecked(true);
    optTipoImpreso[c.oficial ? 0 : 1]->setChecked(true);
    for (size_t i = 0; i < chkCopia.size(); ++i) {
        chkCopia[i]->setEnabled(c.habilitada[i]);
        chkCopia[i]->setChecked(c.marcada[i]);
    }
    btnAceptar->setEnabled(c.aceptarHabilitado);
}

void FrmImOf::btnAceptar_Click() {
    if (!ModeloImOf::SinImpresora(Printer())) {
        Imprimir();
        return;
    }
    const QString carpeta = CarpetaParaPdf();
    if (!carpeta.isEmpty()) ImprimirEn(std::make_shared<impresora::DestinoPdf>(carpeta, ModeloImOf::NombreDocumento()));
}

// Declined, the offer has said all there is to say: there is no printer.
QString FrmImOf::CarpetaParaPdf() {
    if (!AceptaPdf()) return {};
    const QString carpeta = ElegirCarpeta(this);
    if (!carpeta.isEmpty()) GuardarCarpetaPdf(carpeta);
    return carpeta;
}

// A file chosen in the printer dialog serves the run it starts, and its folder is remembered; a
// printer chosen there stays the program's printer.
void FrmImOf::btnOpcionesImpresora_Click() {
    impresora::Printer& p = Printer();
    const auto anterior = p.DestinoActual();
    p.setTituloTrabajo({ModeloImOf::NombreDocumento(), {}});
    try {
        impresora::ShowPrinter(p, true, CarpetaInicial());
    } catch (const vb::Error& e) {
        if (e.number() == impresora::err::DialogoCancelado) return;
        // A dialog that could not be shown leaves the printer as it was; the print goes on.
    }
    const auto elegido = p.DestinoActual();
    if (elegido == anterior || elegido->EsImpresora()) {
        btnAceptar_Click();
        return;
    }
    p.setDestino(anterior);
    if (const auto* pdf = dynamic_cast<const impresora::DestinoPdf*>(elegido.get())) GuardarCarpetaPdf(pdf->Carpeta());
    ImprimirEn(elegido);
}

void FrmImOf::Imprimir() {
    // However the run ends, also by an error that rises past the window.
    const auto alFinal = qScopeGuard([this] { Terminar(); });
    if (modelo_.Imprimir(Printer(), this)) Descargar();
}

void FrmImOf::ImprimirEn(std::shared_ptr<impresora::Destino> destino) {
    impresora::Printer& p = Printer();
    const auto anterior = p.DestinoActual();
    p.setDestino(std::move(destino));
    const auto devolver = qScopeGuard([&p, anterior] { p.setDestino(anterior); });
    Imprimir();
}

// The run takes no event until it ends, so the screen would go on showing whatever stood over
// the window until now (the folder chooser, a question): the window is painted again at once.
// A repaint leaves out the opaque pieces that cover a widget (the working area, the print
// window's frame), so each of them is repainted, from the print window up to the main window.
void FrmImOf::Empezar() {
    PunteroReloj();
    for (QWidget* w = this; w; w = w->isWindow() ? nullptr : w->parentWidget()) w->repaint();
}

// The run processes no events: the line is painted at once.
void FrmImOf::Avanzar(const QString& texto) {
    lblImprimiendo->setText(texto);
    lblImprimiendo->repaint();
}

void FrmImOf::Terminar() {
    lblImprimiendo->clear();
    PunteroNormal();
}

void FrmImOf::Form_Unload(int16_t&) {
    HabilitarMenus();
    const QString pantalla = ModeloImOf::Devolver();
    MostrarSiRegistrada(pantalla);
}
