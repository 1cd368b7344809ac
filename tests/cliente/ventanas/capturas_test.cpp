#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include "General/Pantallas/FrmIdioma.h"
#include "Principal/MDIQuelva.h"
#include "Programa.h"

namespace {

// Pictures of the main window in each language, as the user sees it with a few declarations and
// the declaration menu open. They are written to docs/ when QUELVA_DOCS is set in the environment,
// and to a temporary folder otherwise.
class Capturas : public prueba::ConServidor {
protected:
    // The window with a title bar bearing its caption (the offscreen platform draws no frame) and
    // its first menu open over it.
    static QImage Captura(MDIQuelva& m) {
        const QImage ventana = m.grab().toImage();
        constexpr int titulo = 26;
        QImage imagen(ventana.width(), ventana.height() + titulo, QImage::Format_RGB32);
        QPainter p(&imagen);
        p.fillRect(0, 0, imagen.width(), titulo, QColor(0x1F, 0x5E, 0x8C));
        p.drawPixmap(6, 5, m.windowIcon().pixmap(16, 16));
        p.setPen(Qt::white);
        QFont negrita = p.font();
        negrita.setBold(true);
        p.setFont(negrita);
        p.drawText(QRect(28, 0, imagen.width() - 28, titulo), Qt::AlignVCenter | Qt::AlignLeft, m.Caption());
        p.drawImage(0, titulo, ventana);
        QMenuBar* barra = m.Menus();
        const QRect item = barra->actionGeometry(m.mnuDeclaracion->menuAction());
        m.mnuDeclaracion->popup(barra->mapToGlobal(item.bottomLeft()));
        QCoreApplication::processEvents();
        const QPoint donde = m.mapFromGlobal(m.mnuDeclaracion->pos()) + QPoint(0, titulo);
        p.drawImage(donde, m.mnuDeclaracion->grab().toImage());
        m.mnuDeclaracion->hide();
        return imagen;
    }
};

TEST_F(Capturas, TheMainWindowInEachLanguage) {
    Declaraciones({{1, "60A", "GARCÍA PÉREZ, ANA"}, {2, "620", "ETXEBERRIA LARRAÑAGA, JON"}, {3, "60T", "LÓPEZ RUIZ, MARÍA"}});
    Contribuyentes(3);
    auto* m = new MDIQuelva;
    m->Mostrar();
    m->setWindowState(Qt::WindowNoState);
    m->resize(900, 560);
    prueba::Esperar();
    const QString carpeta = qEnvironmentVariableIsSet("QUELVA_DOCS") ? QStringLiteral(QUELVA_DOCS) : QDir::tempPath();
    QDir().mkpath(carpeta);
    for (const char* idioma : {"C", "E"}) {
        CambiarIdiomaPrograma(QString::fromLatin1(idioma));
        HabilitarMenus();
        prueba::Esperar();
        const QImage imagen = Captura(*m);
        ASSERT_FALSE(imagen.isNull());
        const QString fichero = carpeta + (*idioma == 'C' ? QStringLiteral("/principal-castellano.png") : QStringLiteral("/principal-euskera.png"));
        EXPECT_TRUE(imagen.save(fichero, "PNG")) << fichero.toStdString();
    }
}

}  // namespace
