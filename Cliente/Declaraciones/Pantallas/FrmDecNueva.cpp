#include "FrmDecNueva.h"

#include <QMouseEvent>

#include "General/Compartido.h"
#include "General/Imagenes.h"
#include "General/Pantallas/TablaPrograma.h"
#include "ui/Guardia.h"
#include "ui/ListaSeleccion.h"
#include "ui/Twips.h"

namespace {

const ui::Control kControles[] = {
    {"LstModelos", ui::Clase::Lista, {0, 0, 1665, 1425}, {.tab = 0}},
};

}  // namespace

FrmDecNueva::FrmDecNueva() : Formulario(QStringLiteral("FrmDecNueva"), ui::TipoFormulario::Emergente) {
    setFixedSize(ui::APixeles(1650), ui::APixeles(1155));
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(LstModelos, "LstModelos");
    LstModelos->setIconSize(QSize(Imagenes::kLadoBoton, Imagenes::kLadoBoton));
    LstModelos->setSelectionMode(QAbstractItemView::SingleSelection);
    LstModelos->setFrameShape(QFrame::Box);
    LstModelos->viewport()->installEventFilter(this);
    // Enter picks the selected entry; Escape closes the chooser without a pick.
    ui::Conectar(LstModelos, &ui::ListaSeleccion::Elegir, this, [this] { Elegir(); });
    ui::Conectar(LstModelos, &ui::ListaSeleccion::Cancelar, this, [this] { Descargar(); });
}

void FrmDecNueva::Form_Load() {
    Anadir_captions();
    CargarListaModelos();
}

void FrmDecNueva::Form_Unload(int16_t&) { emit unload(); }

void FrmDecNueva::showNow(int x, int y) {
    Cargar();
    Mover(x, y);
    Mostrar();
    LstModelos->setFocus();
}

void FrmDecNueva::CargarListaModelos() {
    // Chosen by the language, not from the string table; the order, hence the index, is the same
    // in both languages.
    const bool castellano = Idioma() == 0;
    const char* textos[][2] = {
        {"Modelo 60A", "60A eredua"}, {"Modelo 60T", "60T eredua"}, {"Modelo 60S", "60S eredua"}, {"Modelo 620", "620 eredua"}};
    LstModelos->clear();
    for (int k = 1; k <= 4; ++k)
        LstModelos->addItem(new QListWidgetItem(QIcon(Imagenes::Modelo(k)), QString::fromUtf8(textos[k - 1][castellano ? 0 : 1])));
    LstModelos->setCurrentRow(0);
}

void FrmDecNueva::Elegir() { emit ClickOption(static_cast<int16_t>(LstModelos->currentRow() + 1)); }

// A click anywhere in the list picks the entry then selected: the one under the pointer, or the one
// selected before when the click hits no entry.
bool FrmDecNueva::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == LstModelos->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ui::Proteger([this] { Elegir(); });
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}
