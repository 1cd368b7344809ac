#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "General/Pantallas/FrmIdioma.h"
#include "General/Pantallas/frmAbout.h"
#include "General/Pantallas/frmInicio.h"
#include "General/Pantallas/frmPreferencias.h"
#include "Principal/MDIQuelva.h"
#include "Programa.h"
#include "comun/Recortes.h"

namespace {

class Recortes : public prueba::ConServidor {
protected:
    // Shows the window, measures its texts and unloads it.
    void Medir(ui::Formulario* f, const char* idioma) {
        if (!f->isVisible()) f->Mostrar();
        prueba::Esperar();
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << f->Nombre().toStdString() << ", " << idioma;
        f->Descargar();
        prueba::Esperar();
    }
};

TEST_F(Recortes, NoTextOfTheShellsWindowsIsCutInEitherLanguage) {
    Declaraciones({{1, "60A", "GARCÍA PÉREZ, ANA"}});
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        delete new MDIQuelva;
        Medir(new frmInicio, idioma);
        MDIQuelva* m = AbrirPrincipal();
        EXPECT_EQ(prueba::TextosRecortados(*m), QStringList()) << idioma;
        auto* acerca = new frmAbout;
        acerca->Cargar();
        acerca->setCaption(m->Caption());
        Medir(acerca, idioma);
        Medir(new frmPreferencias, idioma);
        Medir(new FrmIdioma, idioma);
        auto* selector = new FrmDecNueva;
        selector->showNow(60, 1500);
        Medir(selector, idioma);
        m->Descargar();
        prueba::Esperar();
    }
}

// The measure itself: a label too small for its text, a button too narrow for its caption, and a
// check box whose text runs past its box are each told; the same controls at their size are not.
TEST(MedidaDeRecortes, TellsEachKindOfControlThatCutsItsText) {
    QWidget ventana;
    ventana.resize(400, 300);
    auto* etiqueta = new QLabel(QStringLiteral("Un texto bastante largo que necesita varias líneas para caber"), &ventana);
    etiqueta->setObjectName(QStringLiteral("lblLarga"));
    etiqueta->setWordWrap(true);
    etiqueta->setGeometry(0, 0, 120, 20);
    auto* boton = new QPushButton(QStringLiteral("&Restaurar copia de seguridad"), &ventana);
    boton->setObjectName(QStringLiteral("cmdEstrecho"));
    boton->setGeometry(0, 100, 60, 28);
    auto* casilla = new QCheckBox(QStringLiteral("Activar actualizaciones al iniciar programa"), &ventana);
    casilla->setObjectName(QStringLiteral("chkCorta"));
    casilla->setGeometry(0, 140, 80, 20);
    auto* fuera = new QLabel(QStringLiteral("Fuera"), &ventana);
    fuera->setObjectName(QStringLiteral("lblFuera"));
    fuera->setGeometry(380, 280, 100, 40);
    ventana.show();
    const QStringList cortados = prueba::TextosRecortados(ventana);
    for (const char* nombre : {"lblLarga", "cmdEstrecho", "chkCorta", "lblFuera"})
        EXPECT_TRUE(cortados.filter(QLatin1String(nombre)).size() > 0) << nombre << ": " << cortados.join(QLatin1Char('\n')).toStdString();

    etiqueta->setGeometry(0, 0, 400, 90);
    boton->setGeometry(0, 100, 300, 28);
    casilla->setGeometry(0, 140, 390, 24);
    fuera->setGeometry(300, 250, 100, 40);
    EXPECT_EQ(prueba::TextosRecortados(ventana), QStringList());
}

}  // namespace
