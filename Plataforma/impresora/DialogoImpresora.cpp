#include "DialogoImpresora.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "Errores.h"
#include "Printer.h"
#include "vb/Error.h"

namespace impresora {

namespace {

// The file the dialog proposes: the document's name in the folder given, when there are both.
void ProponerFichero(QPrintDialog& dialogo, const QString& carpeta, const QString& documento) {
    auto* fichero = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (fichero && !carpeta.isEmpty() && !documento.isEmpty())
        fichero->setText(QDir(carpeta).filePath(documento + QStringLiteral(".pdf")));
}

// The system's dialog on the settings of a printer of the system; when the printer prints
// elsewhere (a file), the dialog starts from the default printer. Its list of printers ends
// with printing to a PDF file, proposed under the document's name in the folder given. Every
// job being a file of its own, a file chosen there makes the printer write each job beside it,
// named after it and the job's part (<name>-interesado.pdf); the system printer's settings do
// not keep the file.
class DialogoSistema : public DialogoImpresora {
public:
    RespuestaDialogo Mostrar(Printer& impresora, const QString& carpeta) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return RespuestaDialogo::Fallido;
        auto destino = std::dynamic_pointer_cast<DestinoSistema>(impresora.DestinoActual());
        const bool nuevo = !destino;
        if (nuevo) destino = std::make_shared<DestinoSistema>();
        QPrinter& configuracion = destino->Configuracion();
        configuracion.setDocName(impresora.TituloTrabajo().documento);
        QPrintDialog dialogo(&configuracion, QApplication::activeWindow());
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (configuracion.outputFileName().isEmpty()) ProponerFichero(dialogo, carpeta, impresora.TituloTrabajo().documento);
        if (dialogo.exec() != QDialog::Accepted) return RespuestaDialogo::Cancelado;
        if (!configuracion.outputFileName().isEmpty()) {
            const QFileInfo fichero(configuracion.outputFileName());
            configuracion.setOutputFileName(QString());
            impresora.setDestino(std::make_shared<DestinoPdf>(fichero.absolutePath(), fichero.completeBaseName()));
        } else if (nuevo) {
            impresora.setDestino(destino);
        }
        return RespuestaDialogo::Aceptado;
    }
};

DialogoImpresora*& EnUso() {
    static DialogoImpresora* enUso = nullptr;
    return enUso;
}

DialogoImpresora& Dialogo() {
    static DialogoSistema sistema;
    return EnUso() ? *EnUso() : sistema;
}

}  // namespace

DialogoImpresora* InstalarDialogoImpresora(DialogoImpresora* dialogo) {
    DialogoImpresora* anterior = EnUso();
    EnUso() = dialogo;
    return anterior;
}

void ShowPrinter(Printer& impresora, bool cancelError, const QString& carpeta) {
    switch (Dialogo().Mostrar(impresora, carpeta)) {
    case RespuestaDialogo::Aceptado:
        return;
    case RespuestaDialogo::Cancelado:
        if (cancelError) throw vb::Error(err::DialogoCancelado, "CommonDialog", "Cancel was selected.");
        return;
    case RespuestaDialogo::Fallido:
        throw vb::Error(err::DialogoFallido, "CommonDialog", "The printer dialog could not be shown.");
    }
}

GuionDialogoImpresora::GuionDialogoImpresora() : anterior_(InstalarDialogoImpresora(this)) {}

GuionDialogoImpresora::~GuionDialogoImpresora() { InstalarDialogoImpresora(anterior_); }

void GuionDialogoImpresora::Responder(RespuestaDialogo respuesta, std::shared_ptr<Destino> elegido) {
    respuestas_.emplace_back(respuesta, std::move(elegido));
}

RespuestaDialogo GuionDialogoImpresora::Mostrar(Printer& impresora, const QString&) {
    ++mostrado_;
    if (respuestas_.empty()) return RespuestaDialogo::Aceptado;
    auto [respuesta, elegido] = respuestas_.front();
    respuestas_.pop_front();
    if (respuesta == RespuestaDialogo::Aceptado && elegido) impresora.setDestino(elegido);
    return respuesta;
}

}  // namespace impresora
